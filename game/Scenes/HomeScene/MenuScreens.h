#pragma once
// The menu screens built so far and the garage stage's template, registered with the running
// engine's scene manager and the resources under their names; a screen registered here replaces
// its placeholder. Needs a running engine (scenes are registered per engine).
namespace MenuScreens {

void Register();

}  // namespace MenuScreens
