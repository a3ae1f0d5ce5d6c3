#pragma once
// The kit's sound groups. Their volumes are kept linear (0..1) in the kit save and applied to
// the mixer as decibels; the names are the save file's volume keys.
#include "engine/core/EnumNameTable.h"

namespace VOXA {

enum class AudioGroup { Master = 0, Music = 1, SFX = 2, Vehicle = 3, UI = 4 };

inline constexpr auto kAudioGroupNames = engine::MakeEnumNames<AudioGroup>({
    {AudioGroup::Master, "Master"},
    {AudioGroup::Music, "Music"},
    {AudioGroup::SFX, "SFX"},
    {AudioGroup::Vehicle, "Vehicle"},
    {AudioGroup::UI, "UI"},
});

}  // namespace VOXA
