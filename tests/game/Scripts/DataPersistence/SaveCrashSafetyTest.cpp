// The game's three save files (the profile, the kit save and the preferences) against a process
// killed at any moment, a data folder that cannot be written and a full disk: every file then
// loads and holds the last completed save or the one in flight, and a save that cannot be made
// is reported as failed with the old file kept.
//
// The kill test runs BIKERACE_KILL_ROUNDS rounds (default 40; say 1000 for a long run) with
// random kill moments from BIKERACE_KILL_SEED (default 1).
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/PreferenceStore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SerializationManager.h"
#include "game/Scripts/DataPersistence/FileDataHandler.h"
#include "support/KitWorld.h"

namespace {

namespace fs = std::filesystem;
using VOXA::SaveData;
using VOXA::SaveManager;
using VOXA::SerializationManager;

constexpr const char* kProfileFile = "UserData.json";
constexpr const char* kProfileId = "player";
constexpr const char* kPrefKey = "counter";

enum class Kind : std::int32_t { Profile, Kit, Prefs };
constexpr int kKinds = 3;

// What a save loop reports after each save that returned: which file and the value it holds.
struct Done {
    Kind kind;
    std::int32_t value;
};

long FromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

class SaveCrashSafety : public testing::Test {
protected:
    SaveCrashSafety() : hub(kit.UseCodeHub()), general(*hub.generalSettings) {
        general.encryptSaveData = true;
        engine::PlayerPrefs::UseFolder(folder());
        engine::GameObject& object = engine::GameObject::Create("[VOXA Persistent] SaveManager");
        manager = &object.AddComponent<SaveManager>();
    }
    ~SaveCrashSafety() override { engine::PlayerPrefs::Reset(); }

    const fs::path& folder() const { return kit.world.dataFolder(); }
    FileDataHandler Profile() const { return FileDataHandler(folder(), kProfileFile, true); }

    // The save the game makes of each file, with the value written into it.
    bool Save(Kind kind, int value) const {
        switch (kind) {
            case Kind::Profile: {
                UserData record;
                record.Cash = value;
                return Profile().Save(record, std::string(kProfileId));
            }
            case Kind::Kit:
                SaveData::Instance().playerData.currency = value;
                return manager->Save();
            case Kind::Prefs:
                engine::PlayerPrefs::SetInt(kPrefKey, value);
                return engine::PlayerPrefs::Save();
        }
        return false;
    }
    bool SaveAll(int value) const {
        bool saved = true;
        for (int k = 0; k < kKinds; ++k) {
            saved = Save(static_cast<Kind>(k), value) && saved;
        }
        return saved;
    }

    // What a fresh start reads from each file (restoring from backups as the game does); -1
    // when nothing could be read.
    int Load(Kind kind) const {
        switch (kind) {
            case Kind::Profile: {
                const auto record = Profile().Load(std::string(kProfileId), true);
                return record ? record->Cash : -1;
            }
            case Kind::Kit: {
                const auto record = SerializationManager::Load<SaveData>(
                    manager->SaveFilePath(), general.encryptSaveData,
                    SerializationManager::UsableKey(general.saveEncryptionKey));
                return record ? record->playerData.currency : -1;
            }
            case Kind::Prefs:
                return engine::PreferenceStore(folder() / engine::PreferenceStore::kFileName)
                    .GetInt(kPrefKey, -1);
        }
        return -1;
    }

    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;
    VOXA::VOXAGeneralSettings& general;
    SaveManager* manager = nullptr;
};

TEST_F(SaveCrashSafety, AProcessKilledAtRandomMomentsLeavesTheLastOrTheInFlightSave) {
    const long rounds = FromEnvironment("BIKERACE_KILL_ROUNDS", 40);
    const long seed = FromEnvironment("BIKERACE_KILL_SEED", 1);
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    // A kill comes after a random number of completed saves and then a random part of a save
    // cycle (timed here, as the disk is as fast or slow as it is), so that kills land in every
    // step of a save of each file.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(SaveAll(0));
    const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
    std::uniform_int_distribution<int> savesBeforeKill(0, 2 * kKinds);
    std::uniform_int_distribution<long> delayMicroseconds(0, std::max<long>(cycle, 1000));

    int before[kKinds] = {0, 0, 0};
    int inFlightSeen = 0;
    int completedSaves = 0;
    for (long round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + " of seed " + std::to_string(seed));
        const int base = static_cast<int>(round) * 1'000'000;
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            for (int value = base + 1;; ++value) {
                for (int k = 0; k < kKinds; ++k) {
                    if (Save(static_cast<Kind>(k), value)) {
                        const Done done{static_cast<Kind>(k), value};
                        if (::write(pipeEnds[1], &done, sizeof done) != sizeof done) {
                            ::_exit(3);
                        }
                    }
                }
            }
        }
        ::close(pipeEnds[1]);
        int last[kKinds] = {before[0], before[1], before[2]};
        Done done{};
        const auto receive = [&] {
            if (::read(pipeEnds[0], &done, sizeof done) != sizeof done) {
                return false;
            }
            last[static_cast<int>(done.kind)] = done.value;
            ++completedSaves;
            return true;
        };
        for (int wait = savesBeforeKill(random); wait > 0 && receive(); --wait) {
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save loop stopped by itself: " << status;
        while (receive()) {
        }
        ::close(pipeEnds[0]);

        for (int k = 0; k < kKinds; ++k) {
            const int inFlight = last[k] == before[k] ? base + 1 : last[k] + 1;
            const int loaded = Load(static_cast<Kind>(k));
            EXPECT_TRUE(loaded == last[k] || loaded == inFlight)
                << "file " << k << " holds " << loaded << ", the last completed save was "
                << last[k] << " and the one in flight " << inFlight;
            inFlightSeen += loaded == inFlight ? 1 : 0;
            before[k] = loaded;
        }
        if (HasFailure()) {
            break;
        }
    }
    std::cout << "kill test: " << rounds << " kills, " << completedSaves << " saves completed ("
              << cycle << " us for the three at the start), " << inFlightSeen
              << " files found holding the save in flight\n";
}

// Runs `work` in a child process with a mount namespace of its own (so that what it mounts
// disappears with it); the child's report comes back as text. Empty when mounting is not
// allowed here, with the reason in `skipped`.
std::string InOwnMountNamespace(const std::function<std::string()>& work, std::string& skipped) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        skipped = "no pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string report;
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            report = std::string("skip: no mount namespace: ") + std::strerror(errno);
        } else {
            report = work();
        }
        const ssize_t written = ::write(pipeEnds[1], report.data(), report.size());
        ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (report.rfind("skip: ", 0) == 0) {
        skipped = report.substr(6);
        return {};
    }
    return report;
}

// "saved=k,k,k loaded=v,v,v" for a second save of the value 2 over files holding 1.
std::string SaveAgainAndLoad(const std::function<bool(Kind, int)>& save,
                             const std::function<int(Kind)>& load) {
    std::ostringstream report;
    report << "saved=";
    for (int k = 0; k < kKinds; ++k) {
        report << (k ? "," : "") << save(static_cast<Kind>(k), 2);
    }
    report << " loaded=";
    for (int k = 0; k < kKinds; ++k) {
        report << (k ? "," : "") << load(static_cast<Kind>(k));
    }
    return report.str();
}

TEST_F(SaveCrashSafety, AReadOnlyDataFolderFailsEverySaveAndKeepsTheOldFiles) {
    ASSERT_TRUE(SaveAll(1));
    // Root writes through permission bits, so the folder is made read-only by a bind mount.
    std::string skipped;
    const std::string report = InOwnMountNamespace(
        [&]() -> std::string {
            const std::string data = folder().string();
            if (::mount(data.c_str(), data.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
                ::mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                        nullptr) != 0) {
                return std::string("skip: no read-only bind mount: ") + std::strerror(errno);
            }
            return SaveAgainAndLoad([&](Kind kind, int value) { return Save(kind, value); },
                                    [&](Kind kind) { return Load(kind); });
        },
        skipped);
    if (!skipped.empty()) {
        GTEST_SKIP() << skipped;
    }
    EXPECT_EQ(report, "saved=0,0,0 loaded=1,1,1");
    for (int k = 0; k < kKinds; ++k) {
        EXPECT_EQ(Load(static_cast<Kind>(k)), 1) << "file " << k << " outside the namespace";
    }
}

TEST_F(SaveCrashSafety, AFullDiskFailsEverySaveAndKeepsTheOldFiles) {
    std::string skipped;
    const std::string report = InOwnMountNamespace(
        [&]() -> std::string {
            const std::string data = folder().string();
            if (::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=256k") != 0) {
                return std::string("skip: no tmpfs: ") + std::strerror(errno);
            }
            if (!SaveAll(1)) {
                return "the first saves failed on an empty disk";
            }
            // Fill every block that is left.
            {
                std::ofstream filler(folder() / "filler", std::ios::binary);
                const std::string block(4096, 'x');
                while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
                    filler.flush();
                }
            }
            return SaveAgainAndLoad([&](Kind kind, int value) { return Save(kind, value); },
                                    [&](Kind kind) { return Load(kind); });
        },
        skipped);
    if (!skipped.empty()) {
        GTEST_SKIP() << skipped;
    }
    EXPECT_EQ(report, "saved=0,0,0 loaded=1,1,1");
}

}  // namespace
