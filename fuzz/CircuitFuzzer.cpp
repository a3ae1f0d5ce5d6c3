// A circuit file as the level builder reads it: ParseCircuit.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/Scenes/LevelBuilder/CircuitFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::string error;
    const auto circuit = ParseCircuit(fuzz::AsText(data, size), "fuzz.json", error);
    if (!circuit && error.empty()) {
        __builtin_trap();  // refused without a word
    }
    return 0;
}
