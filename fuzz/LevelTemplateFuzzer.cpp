// A level template file as the game reads it (Level_{n}.json): ParseLevelTemplate; what reads
// is written again and must read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "fuzz/FuzzSupport.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::string error;
    const auto level = ParseLevelTemplate(fuzz::AsText(data, size), "Level_1.json", error);
    if (!level) {
        if (error.empty()) {
            __builtin_trap();  // refused without a word
        }
        return 0;
    }
    const std::string text = engine::DumpIndented(LevelTemplateToJson(*level));
    const auto again = ParseLevelTemplate(text, "again.json", error);
    if (!again || engine::DumpIndented(LevelTemplateToJson(*again)) != text) {
        __builtin_trap();
    }
    return 0;
}
