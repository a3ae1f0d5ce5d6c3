#pragma once
// The position, rotation and scale of a game object, and its place in the hierarchy. Every game
// object has exactly one; children are owned through it, in sibling order. World values are
// derived from the parent chain on demand.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
public:
    Transform* parent() const { return parent_; }
    Transform& root();
    // Re-parents (nullptr makes it a root of its scene); keeps the world pose unless told not to.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by path "a/b/c" relative to this transform.
    Transform* Find(std::string_view path) const;
    // The first descendant with this name, depth-first.
    Transform* FindDeep(std::string_view name) const;

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // Puts back a world pose read earlier from position() and rotation(), bit for bit: the
    // rotation is taken as the unit quaternion it already is, not normalised again (normalising
    // a unit quaternion can change its last bits). Exact under a parent of identity rotation and
    // unit scale at the origin, as the run-time objects are; a replay relies on it.
    void RestorePose(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& forward);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0));

    // Set whenever the pose changes; whoever reads it clears it.
    bool hasChanged = false;
    // Run-wide counter value of this transform's last local pose, scale or parent change. A
    // system that caches world poses (physics) compares the largest stamp along the parent
    // chain with the one it saw, without clearing anything game code reads.
    std::uint64_t poseStamp() const { return poseStamp_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class Cloner;
    friend class SceneManagerState;
    friend class RoutineScheduler;
    friend class Behaviour;

    Transform();
    Transform(const Transform& other);
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    void MarkChanged();

    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = Quat::Identity;
    Vector3 localScale_{1.0f};
    std::uint64_t poseStamp_ = 0;

    // The world matrix and its inverse as last worked out, kept while neither this pose, the
    // parent, nor the parent's world matrix has changed since (the pose queries of a physics
    // step ask for the same transforms many times). Same arithmetic as working it out afresh.
    std::uint64_t RefreshWorld() const;
    mutable Matrix4x4 world_{1.0f};
    mutable Matrix4x4 inverseWorld_{1.0f};
    mutable std::uint64_t worldKey_ = 0;  // 0: not worked out; else unique per world_ value
    mutable std::uint64_t worldOwnStamp_ = 0;
    mutable std::uint64_t worldParentKey_ = 0;
    mutable const Transform* worldParent_ = nullptr;
    mutable std::uint64_t inverseKey_ = 0;
};

}  // namespace engine
