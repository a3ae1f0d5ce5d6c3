#pragma once
// The two volumes of the settings popup: music, and sound effects together with the interface
// sounds. A change goes at once onto the kit's mixer (in decibels) and into the kit's save
// record; Save writes that record to its file. The vehicle and master volumes are never touched.
namespace SettingsVolumes {

// A slider value as a linear volume: held to 0..1, and 0 for a value that is not a number.
float Sanitize(float value);
float SavedMusic();
float SavedSound();
void SetMusic(float value);
void SetSound(float value);
// Writes the kit's save record when its save manager runs; false otherwise.
bool Save();

}  // namespace SettingsVolumes
