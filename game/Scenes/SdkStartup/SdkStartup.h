#pragma once
// Brings the maker's SDK and the game's services up for the run, as the boot scene will: the
// cloud bridge and the SDK's event layer, the mediation manager with its four formats, the ads
// gate with the consent flow, the notification manager, the connectivity watchdog and the
// analytics hub's receiver; then the static data loads (its "LoadDataCompleted" starts the
// reminders). Every object is kept across scene loads. Calling it again does nothing.
namespace SdkStartup {

struct Options {
    // Load the static sheet data when no data manager has loaded it.
    bool loadStaticData = true;
    // Register the analytics hub's receiver now; false leaves it to the loading screen, which
    // registers it once the data and the profile are there (metrics wait in the hub till then).
    bool initAnalyticsReceiver = true;
    // The program has a window: the consent dialog and the house ads are drawn and answered by
    // the player; without one the ads close by themselves and consent takes its auto answer.
    bool interactive = false;
};

void Start(const Options& options);
bool Started();
// Forgets that it ran (tests).
void ResetForTests();

}  // namespace SdkStartup
