// A sheet of the game's data as the sheet baker reads it: a set of sheets, one of them replaced
// by the input, baked and written as the container text. Input: one byte choosing
// the sheet (in the container's order), then the sheet's CSV text.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "tools/bake_sheets/MinimalSheets.h"
#include "tools/bake_sheets/SheetBaker.h"
#include "tools/bake_sheets/SheetSchema.h"

namespace {

// A small set of sheets that bakes cleanly, so that each input is baked in little time; the
// shipped sheets are in the seed corpus.
std::map<std::string, bake::SheetSource> SmallSheets() {
    const std::map<std::string, std::string> texts = bake::ValidSheets();
    std::map<std::string, bake::SheetSource> sources;
    for (const auto& [name, text] : texts) {
        sources.emplace(name, bake::SheetSource{name + ".csv", text});
    }
    return sources;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto& schema = bake::ContainerSchema();
    const bake::SheetSchema& sheet = schema[data[0] % schema.size()];
    static const std::map<std::string, bake::SheetSource> small = SmallSheets();
    std::map<std::string, bake::SheetSource> sources = small;
    sources[sheet.name].text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    const bake::BakeResult result = bake::BakeSheets(sources);
    if (result.container) {
        // The tool writes what was baked; the writer must accept every value the checks let by.
        (void)result.container->dump(1);
    } else if (result.errors.empty()) {
        __builtin_trap();  // refused without a word
    }
    return 0;
}
