/*
 * Mirrors one transform hierarchy onto another by list position. Start flattens both trees once,
 * and LateUpdate pairs the two lists by index, so children added or a reference assigned after
 * Start are not picked up.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/HandPoseSync.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

namespace VOXA {

namespace {

// The transform and every transform below it, in hierarchy order.
void Collect(engine::Transform& root, std::vector<engine::Ref<engine::Transform>>& into) {
    // Parent before children puts the root at index 0; a root with children A (child A1) and B
    // gives root, A, A1, B.
    into.emplace_back(root);
    for (int i = 0; i < root.childCount(); ++i) {
        Collect(root.GetChild(i), into);
    }
}

}  // namespace

void HandPoseSync::Start() {
    if (engine::Transform* source = reference.get()) {
        _fingers.clear();
        _fingersReference.clear();
        Collect(transform(), _fingers);
        Collect(*source, _fingersReference);
    }
}

void HandPoseSync::LateUpdate() {
    const std::size_t count = std::min(_fingers.size(), _fingersReference.size());
    // Starting at 1 skips both roots. With 16 and 20 transforms, indexes 1 to 15 are copied; with
    // no reference at Start, both lists are empty and nothing runs.
    for (std::size_t i = 1; i < count; ++i) {
        engine::Transform* finger = _fingers[i].get();
        const engine::Transform* pose = _fingersReference[i].get();
        if (finger && pose) {
            finger->SetLocalRotation(pose->localRotation());
        }
    }
}

void HandPoseSync::RemapReferences(const engine::ObjectRemap& remap) {
    reference = remap.Remap(reference);
}

}  // namespace VOXA
