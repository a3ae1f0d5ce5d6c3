/*
 * Keeps each object's local pose and its place in the tree, and derives world values by walking up
 * the parents. Setters that take world values convert them through the parent and end in the local
 * setters, which call MarkChanged for a new stamp. RefreshWorld compares such stamps to decide
 * whether the cached world matrix still holds. SetParent moves ownership of the object between a
 * parent's child list and the scene's roots, then restores the pose and tells the engine about a
 * change of activity.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManagerState.h"

namespace engine {
namespace {

// Counts from 1, which leaves 0 free to mean "not worked out" in the cache keys. Pose stamps and
// world keys share this counter, so no value is handed out twice.
std::uint64_t NextPoseStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Transform::Transform() : poseStamp_(NextPoseStamp()) {}

// Copies the local pose but no parent, children or cached matrices; those start at their defaults,
// and the copy gets its own stamp.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_),
      poseStamp_(NextPoseStamp()) {}

// Marks this transform alone. Descendants are not visited; they notice the move when RefreshWorld
// finds a different parent key.
void Transform::MarkChanged() {
    hasChanged = true;
    poseStamp_ = NextPoseStamp();
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_) {
        at = at->parent_;
    }
    return *at;
}

// Starts at this transform, so it also answers true for itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->parent_) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

// Throws std::out_of_range for a bad index; a negative one becomes a huge unsigned value and
// throws too.
Transform& Transform::GetChild(int index) const {
    return children_.at(index)->transform();
}

// Passes ownership to the caller, so dropping the result destroys the child. Returns null, with
// nothing changed, when the object is not a direct child.
std::unique_ptr<GameObject> Transform::DetachChild(GameObject& child) {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&](const auto& owned) { return owned.get() == &child; });
    if (found == children_.end()) {
        return nullptr;
    }
    auto owned = std::move(*found);
    children_.erase(found);
    owned->transform_->parent_ = nullptr;
    return owned;
}

namespace {

void AssignScene(GameObject& object, Scene* scene) {
    object.Walk(true, [scene](GameObject& each) {
        Engine::Instance().scenes().SetSceneOf(each, scene);
        return true;
    });
}

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // Parenting to itself is refused here as well, since IsChildOf includes the transform itself.
    // Accepting either case would close the ownership chain into a loop.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot make a transform the child of its own descendant.");
        return;
    }
    GameObject& self = gameObject();
    // World values and activity are read while the old parent is still linked, because DetachChild
    // clears parent_ and the getters depend on it.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = self.activeInHierarchy();

    auto& scenes = Engine::Instance().scenes();
    std::unique_ptr<GameObject> owned =
        parent_ ? parent_->DetachChild(self) : scenes.DetachRoot(self);
    if (!owned) {
        return;
    }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
        if (parent->gameObject().scene() != self.scene()) {
            AssignScene(self, parent->gameObject().scene());
        }
    } else {
        scenes.AttachRoot(std::move(owned), self.scene());
    }

    // The setters convert through parent_, so the new parent must be linked by now. Scale is
    // divided per axis: a world scale of 2 under a parent scale of 4 becomes 0.5, and an axis
    // where the parent has 0 gets 0 instead of a division by zero.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1.0f);
        SetLocalScale(Vector3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                              parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                              parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f));
    }
    // Needed even when the local values were kept, since a new parent alone can move the object in
    // the world.
    MarkChanged();

    const bool nowActive = self.activeInHierarchy();
    // Compared last, so that the engine is told only once hierarchy and pose are settled.
    if (self.IsLive() && wasActive != nowActive) {
        if (nowActive) {
            Engine::Instance().Activate(self);
        } else {
            Engine::Instance().Deactivate(self);
        }
    }
}

int Transform::GetSiblingIndex() const {
    const auto& siblings =
        parent_ ? parent_->children_ : Engine::Instance().scenes().RootsOf(gameObject());
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &gameObject()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings =
        parent_ ? parent_->children_ : Engine::Instance().scenes().RootsOf(gameObject());
    const int from = GetSiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int to = std::clamp(index, 0, last);
    if (from == to) {
        return;
    }
    // The target is the final index, counted after removal: moving 0 to 2 in A B C D leaves B C D,
    // then gives B C A D.
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Takes one name per step: "a/b" looks for "a", then for "b" below it. The first child with a
// matching name is followed without backtracking, so a second "a" is not tried if the first has no
// "b". An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name() == part) {
                next = &child->transform();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

// Searches a child's whole subtree before its next sibling. This transform's own name is not
// tested.
Transform* Transform::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) {
            return &child->transform();
        }
        if (Transform* found = child->transform().FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkChanged();
}
void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Normalised so that rounding errors do not build up over repeated rotations.
    localRotation_ = glm::normalize(rotation);
    MarkChanged();
}
void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkChanged();
}
Vector3 Transform::localEulerAngles() const {
    return Quat::EulerAngles(localRotation_);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Quat::Euler(degrees));
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}
Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}
Vector3 Transform::eulerAngles() const {
    return Quat::EulerAngles(rotation());
}
// Multiplies axis by axis and ignores rotation, so under a rotated, unevenly scaled parent it can
// differ from the stretch in the world matrix.
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}
void Transform::SetRotation(const Quaternion& rotation) {
    // Undoes the parent's rotation first: with both about the same axis, a parent at 90 degrees
    // and a target of 120 give a local 30.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}
void Transform::RestorePose(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    // Written directly to avoid the normalising in SetLocalRotation.
    localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation;
    MarkChanged();
}
void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Quat::Euler(degrees));
}
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::forward() const {
    return rotation() * Vector3(0, 0, 1);
}
Vector3 Transform::right() const {
    return rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::up() const {
    return rotation() * Vector3(0, 1, 0);
}
void Transform::SetForward(const Vector3& forward) {
    SetRotation(Quat::LookRotation(forward, Vector3(0, 1, 0)));
}

std::uint64_t Transform::RefreshWorld() const {
    // Refreshes the ancestors first, up to the root, so parent_->world_ is current when it is used
    // below. A root uses 0 as its parent key.
    const std::uint64_t parentKey = parent_ ? parent_->RefreshWorld() : 0;
    if (worldKey_ == 0 || worldOwnStamp_ != poseStamp_ || worldParent_ != parent_ ||
        worldParentKey_ != parentKey) {
        const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) *
                                glm::mat4_cast(localRotation_) *
                                glm::scale(Matrix4x4(1.0f), localScale_);
        // Scale applies first, then rotation, then translation, then the parent. A local x of 1
        // under an unrotated parent at x 10 with scale 2 lands at 12.
        world_ = parent_ ? parent_->world_ * local : local;
        worldOwnStamp_ = poseStamp_;
        worldParent_ = parent_;
        worldParentKey_ = parentKey;
        // The new key makes the children's stored parent key differ, so they recompute on their
        // next query.
        worldKey_ = NextPoseStamp();
    }
    return worldKey_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    RefreshWorld();
    return world_;
}
Matrix4x4 Transform::worldToLocalMatrix() const {
    const std::uint64_t key = RefreshWorld();
    // The inverse has its own key, so it is worked out only when asked for and after the world
    // matrix changed.
    if (inverseKey_ != key) {
        inverseWorld_ = glm::inverse(world_);
        inverseKey_ = key;
    }
    return inverseWorld_;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}
Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
    // A fourth component of 0 drops the translation but keeps scale, unlike TransformDirection,
    // which only rotates.
    return Vector3(localToWorldMatrix() * glm::vec4(vector, 0.0f));
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return Vector3(worldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Self turns the offset by the rotation without scaling it, so a length of 1 stays 1 in world
    // units.
    SetPosition(position() +
                (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quat::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion delta = Quat::AngleAxis(degrees, axis);
    // Swings the offset from the pivot: at x 2, half a turn about the y axis through the origin
    // gives x -2. The object then turns by the same amount.
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // A target at this very position gives no direction, so the rotation is left as it was.
    if (glm::dot(direction, direction) > 0.0f) {
        SetRotation(Quat::LookRotation(direction, worldUp));
    }
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

}  // namespace engine
