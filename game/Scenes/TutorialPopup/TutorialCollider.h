#pragma once
// The brake lesson's trigger "prefab/TutorialCollider": a box across the road that the race
// screen places under the second level; the player's bike opens the brake step on entering it.
namespace TutorialCollider {

constexpr const char* kPath = "prefab/TutorialCollider";
constexpr const char* kTag = "TutorialCollider";

void RegisterTemplate();

}  // namespace TutorialCollider
