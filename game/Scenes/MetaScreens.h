#pragma once
// The screens around the races: daily rewards, shop and its two offer popups, survey, settings,
// rating and the confirm popup, registered with the scene manager (each replaces its
// placeholder); and the local store, which asks through the confirm popup.
namespace MetaScreens {

void Register();

}  // namespace MetaScreens
