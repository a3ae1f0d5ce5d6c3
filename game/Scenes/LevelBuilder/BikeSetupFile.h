#pragma once
// The level builder's bike update: a bike set-up file (content/bikes/<id>.json) is read and
// checked as the game reads it (Mek::ParseBikeSetup) and, when sound, written back in the
// standard indented form; a file the game could not ride is reported and left as it is.
#include <filesystem>
#include <string>

enum class BikeSetupRestore { Unchanged, Rewritten, Failed };

// A bike set-up's file name: "<id>.json" with a plain id, other than the bike templates list
// ("templates.json") and the ground surfaces ("ground.json").
bool IsBikeSetupFileName(const std::string& name);

BikeSetupRestore RestoreBikeSetupFile(const std::filesystem::path& file);
