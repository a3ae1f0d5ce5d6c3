#pragma once
// Level template files: a level template as JSON ("Level_{n}.json"), written by the level_builder
// tool and read by the game. Reading checks every member and every cross-reference; a faulty
// file gives no template and a message naming the file and each fault. Nothing throws.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"

inline constexpr int kLevelTemplateFormat = 1;

// "Level_" + level + ".json": the only name a template file is written under.
std::string LevelTemplateFileName(int level);

engine::Json LevelTemplateToJson(const LevelTemplate& level);
std::optional<LevelTemplate> ParseLevelTemplate(std::string_view text, std::string_view source,
                                                std::string& error);
std::optional<LevelTemplate> LoadLevelTemplateFile(const std::filesystem::path& path,
                                                   std::string& error);
// Writes the template into `folder` (made when missing) under LevelTemplateFileName, atomically.
// Returns the file written, or nothing with the reason in `error`.
std::optional<std::filesystem::path> SaveLevelTemplateFile(const LevelTemplate& level,
                                                           const std::filesystem::path& folder,
                                                           std::string& error);
