// The kit save as the save manager reads it: SerializationManager::Load of SaveData, with the
// retry under the other scrambling setting, the backup and the keeping aside of a damaged file.
// Input: one byte of options (bit 0: scrambled; bit 1: the rest is split in two, the file and
// its backup), then the file's bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SerializationManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using VOXA::SerializationManager;
    fuzz::QuietLog();
    if (size == 0) {
        return 0;
    }
    const fuzz::ScratchFolder& scratch = fuzz::Scratch();
    scratch.Clear();
    const bool scrambled = (data[0] & 1) != 0;
    const bool withBackup = (data[0] & 2) != 0;
    const std::string_view bytes = fuzz::AsText(data + 1, size - 1);
    const std::filesystem::path file = scratch.path() / "SaveData" / "Profiles" / "profile1";
    fuzz::WriteSaveFiles(file, SerializationManager::BackupPath(file), bytes, withBackup);
    const std::string key = VOXA::VOXAGeneralSettings::kDefaultSaveEncryptionKey;
    if (const auto record = SerializationManager::Load<VOXA::SaveData>(file, scrambled, key)) {
        // What loads must save again and read back the same, or every save would change it.
        if (!SerializationManager::Save(*record, file, scrambled, key)) {
            __builtin_trap();
        }
        const auto again = SerializationManager::Load<VOXA::SaveData>(file, scrambled, key);
        if (!again || engine::DumpCompact(ToJson(*again)) != engine::DumpCompact(ToJson(*record))) {
            __builtin_trap();
        }
    }
    return 0;
}
