// A sheet of the game's data as the sheet baker reads it: the shipped sheets, one of them
// replaced by the input, baked and written as the container text. Input: one byte choosing
// the sheet (in the container's order), then the sheet's CSV text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "tools/bake_sheets/SheetBaker.h"
#include "tools/bake_sheets/SheetSchema.h"

namespace {

const std::map<std::string, bake::SheetSource>& ShippedSheets() {
    static const std::map<std::string, bake::SheetSource> sheets = [] {
        std::map<std::string, bake::SheetSource> read;
        for (const bake::SheetSchema& sheet : bake::ContainerSchema()) {
            const std::filesystem::path file =
                std::filesystem::path(BIKERACE_CONTENT_DIR) / "sheets" / (sheet.name + ".csv");
            std::ifstream stream(file, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(stream)),
                             std::istreambuf_iterator<char>());
            read.emplace(sheet.name, bake::SheetSource{file.string(), std::move(text)});
        }
        return read;
    }();
    return sheets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto& schema = bake::ContainerSchema();
    const bake::SheetSchema& sheet = schema[data[0] % schema.size()];
    std::map<std::string, bake::SheetSource> sources = ShippedSheets();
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
