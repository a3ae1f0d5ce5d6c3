#pragma once
// Keeps the kit save record on disk: loads it when created (and pushes the stored graphics and
// preferences into the engine and the settings groups), sets the mixer volumes when it starts,
// and writes it when a race is torn down, when the application is paused and, when the
// general settings ask for it, when it quits. The file is SaveData/Profiles/<saveFileName> under
// the persistent data folder. A scene singleton on a persistent object.
#include <filesystem>
#include <string>

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace VOXA {

class SaveManager : public Singleton<SaveManager> {
public:
    // The file name last loaded; empty until the first load.
    std::string _filePath;

    std::string saveFileName() const;
    bool enableSaveSystem() const;
    bool encryptData() const;
    std::filesystem::path SaveFilePath() const;

    void Load(const std::string& fileName);
    // True when the save file was written; false (logged) when the save system is off, no file
    // was loaded yet, or the file could not be written. A backup that could not be written is
    // only a warning.
    bool Save();
    // Deletes the file (and its backup) and loads again: the in-memory record stays, so the
    // next save writes it anew.
    void DeleteSaveFile();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // A save file name must be a plain name: no folders, nothing that leaves the profiles folder.
    static bool IsPlainFileName(std::string_view name);

private:
    void ApplyGraphics();
    void PushPreferences();
    void PullPreferences();
};

}  // namespace VOXA
