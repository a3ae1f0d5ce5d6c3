// The engine's JSON helper, under every loader: TryParse, the writers, FindMember and the
// typed readers.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Offers one value to the typed readers for ten different target types, whatever kind the value
// really is. A string therefore also meets the number readers, and a large number meets the one
// for unsigned char. The results are thrown away, since the reads themselves are the test.
void ReadEverything(const engine::Json& value) {
    bool flag = false;
    int integer = 0;
    unsigned char small = 0;
    std::int64_t wide = 0;
    std::uint64_t unsignedWide = 0;
    float single = 0.0f;
    double number = 0.0;
    std::string text;
    std::optional<int> maybe;
    std::vector<float> list;
    (void)engine::ReadValue(value, flag);
    (void)engine::ReadValue(value, integer);
    (void)engine::ReadValue(value, small);
    (void)engine::ReadValue(value, wide);
    (void)engine::ReadValue(value, unsignedWide);
    (void)engine::ReadValue(value, single);
    (void)engine::ReadValue(value, number);
    (void)engine::ReadValue(value, text);
    (void)engine::ReadValue(value, maybe);
    (void)engine::ReadValue(value, list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::string error;
    const std::optional<engine::Json> json = engine::TryParse(fuzz::AsText(data, size), &error);
    // Text that does not parse is an ordinary outcome and ends the run; only accepted text goes on
    // to the round trip.
    if (!json) {
        return 0;
    }
    const std::string indented = engine::DumpIndented(*json);
    const std::string compact = engine::DumpCompact(*json);
    // What the writers make, the parser reads.
    if (!engine::TryParse(indented) || !engine::TryParse(compact)) {
        __builtin_trap();
    }
    // The root is read before its kind is looked at, so a bare number or string as the whole
    // document still reaches the readers.
    ReadEverything(*json);
    if (json->is_object()) {
        // The walk goes one level down: a nested object is handed to the readers as a value, but
        // its own members are not visited.
        for (const auto& [key, member] : json->items()) {
            (void)engine::FindMember(*json, key);
            ReadEverything(member);
        }
        (void)engine::FindMember(*json, "Name");
    } else if (json->is_array()) {
        for (const engine::Json& element : *json) {
            ReadEverything(element);
        }
    }
    return 0;
}
