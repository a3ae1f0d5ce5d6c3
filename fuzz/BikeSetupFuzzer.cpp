// A bike set-up file (content/bikes/<id>.json) as the vehicle package reads it: ParseBikeSetup.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/Library/Torvel/Scripts/Balance/BikeSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    (void)Mek::ParseBikeSetup(fuzz::AsText(data, size), "fuzz.json");
    return 0;
}
