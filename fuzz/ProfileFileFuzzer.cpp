// The profile file as the game reads it at start: FileDataHandler::Load with the rollback to
// the backup. Input: one byte of options (bit 0: scrambled; bit 1: the rest is split in two,
// the data file and its backup), then the file's bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/Scripts/DataPersistence/FileDataHandler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    if (size == 0) {
        return 0;
    }
    const fuzz::ScratchFolder& scratch = fuzz::Scratch();
    scratch.Clear();
    const bool scrambled = (data[0] & 1) != 0;
    const bool withBackup = (data[0] & 2) != 0;
    const std::string_view bytes = fuzz::AsText(data + 1, size - 1);
    const std::string id = "fuzz";
    const FileDataHandler handler(scratch.path(), "UserData.json", scrambled);
    const std::filesystem::path file = handler.DataFilePath(id);
    fuzz::WriteSaveFiles(file, file.string() + ".bak", bytes, withBackup);
    if (const auto record = handler.Load(id, true)) {
        // What loads must save again and read back the same, or every save would change it.
        if (!handler.Save(*record, id)) {
            __builtin_trap();
        }
        const auto again = handler.Load(id, false);
        if (!again || UserDataToJson(*again) != UserDataToJson(*record)) {
            __builtin_trap();
        }
    }
    handler.LoadAllProfiles();
    return 0;
}
