// The preferences file as PlayerPrefs reads it: a PreferenceStore made on the file, then the
// values read back and saved again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const fuzz::ScratchFolder& scratch = fuzz::Scratch();
    scratch.Clear();
    const std::filesystem::path file = scratch.path() / engine::PreferenceStore::kFileName;
    fuzz::WriteBytes(file, fuzz::AsText(data, size));
    engine::PreferenceStore store(file);
    store.GetInt("Quality");
    store.GetFloat("music");
    store.GetString("name");
    if (!store.Save()) {
        __builtin_trap();
    }
    // What it wrote, it reads again and writes the same.
    const std::optional<std::string> written = engine::ReadFile(file);
    const engine::PreferenceStore again(file);
    if (!again.Save() || engine::ReadFile(file) != written) {
        __builtin_trap();
    }
    return 0;
}
