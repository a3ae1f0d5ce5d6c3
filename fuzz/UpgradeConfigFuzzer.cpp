// The upgrade configuration (content/Config/UpgradeConfig.json) as the game reads it:
// UpgradeConfig::ReadFile.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "game/Data/Config/UpgradeConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::filesystem::path file = fuzz::Scratch().path() / "UpgradeConfig.json";
    fuzz::WriteBytes(file, fuzz::AsText(data, size));
    (void)Data::Config::UpgradeConfig::ReadFile(file);
    return 0;
}
