#pragma once
// A vehicle as a thing in the scene: its root object and that object's transform. A component
// implementing it answers with its own object (Component's gameObject()/transform()).
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace VOXA {

class ISceneObject {
public:
    virtual ~ISceneObject() = default;
    virtual engine::GameObject& gameObject() const = 0;
    virtual engine::Transform& transform() const = 0;
};

}  // namespace VOXA
