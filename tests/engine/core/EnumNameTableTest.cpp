/*
 * Pins a name table built at compile time, in both directions and in listing order. The
 * static_asserts repeat some lookups so that the build itself breaks if they give another answer
 * or stop being usable in constant expressions.
 */
#include "engine/core/EnumNameTable.h"

#include <gtest/gtest.h>

namespace {

enum class AudioGroup { Master = 0, Music = 1, SFX = 2, Vehicle = 3, UI = 4 };

constexpr auto kAudioGroupNames = engine::MakeEnumNames<AudioGroup>({
    {AudioGroup::Master, "Master"},
    {AudioGroup::Music, "Music"},
    {AudioGroup::SFX, "SFX"},
    {AudioGroup::Vehicle, "Vehicle"},
    {AudioGroup::UI, "UI"},
});

static_assert(kAudioGroupNames.size() == 5);
static_assert(kAudioGroupNames.Name(AudioGroup::SFX) == "SFX");
static_assert(kAudioGroupNames.Find("UI") == AudioGroup::UI);

TEST(EnumNameTable, NamesAndValuesBothWays) {
    EXPECT_EQ(kAudioGroupNames.Name(AudioGroup::Music), "Music");
    // The table has no entry for 9, so Name gives its fallback: an empty string unless the second
    // argument supplies another.
    EXPECT_EQ(kAudioGroupNames.Name(static_cast<AudioGroup>(9)), "");
    EXPECT_EQ(kAudioGroupNames.Name(static_cast<AudioGroup>(9), "?"), "?");
    EXPECT_EQ(kAudioGroupNames.NameOrNumber(AudioGroup::Vehicle), "Vehicle");
    // Without an entry the number itself is printed, sign included.
    EXPECT_EQ(kAudioGroupNames.NameOrNumber(static_cast<AudioGroup>(-3)), "-3");
    EXPECT_EQ(kAudioGroupNames.Find("Master"), AudioGroup::Master);
    EXPECT_EQ(kAudioGroupNames.Find("master"), std::nullopt);  // names are exact
}

TEST(EnumNameTable, EntriesKeepTheirOrder) {
    std::string joined;
    for (const auto& [value, name] : kAudioGroupNames) {
        joined += std::string(name) + "=" + std::to_string(static_cast<int>(value)) + " ";
    }
    EXPECT_EQ(joined, "Master=0 Music=1 SFX=2 Vehicle=3 UI=4 ");
}

}  // namespace
