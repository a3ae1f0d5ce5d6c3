#pragma once
// The menu screens built so far and the garage stage's template, registered with the scene
// manager and the resources under their names; a screen registered here replaces its
// placeholder.
namespace MenuScreens {

void Register();

}  // namespace MenuScreens
