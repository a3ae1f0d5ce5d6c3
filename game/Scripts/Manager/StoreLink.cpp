/*
 * Open picks an address, the remote value before the setting, and passes it to a replaceable
 * opener. Both sources go through the same check, so an unusable remote value falls back to the
 * setting instead of blocking it. The default opener starts the desktop's handler and waits for
 * its exit code.
 */
#include "game/Scripts/Manager/StoreLink.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"

// POSIX leaves this declaration to the program; it hands the child the current environment.
extern char** environ;

namespace StoreLink {
namespace {

// The desktop's handler, without a shell between (the address is passed as one argument).
bool OpenWithSystem(const std::string& url) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        engine::Log::Info("No desktop to open " + url + " in");
        return false;
    }
    // The argument array needs writable char pointers, so both strings are local copies that live
    // until the call is over.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns an error number, not -1, hence the test against zero.
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("The store page could not be opened: no xdg-open");
        return false;
    }
    // xdg-open hands the address over and returns at once.
    int status = 0;
    // Waiting collects the child, which would otherwise stay as a zombie, and fetches its status.
    // The calling thread is held until then.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener = OpenWithSystem;
    return opener;
}

}  // namespace

bool IsUsableUrl(std::string_view url) {
    if (!(url.substr(0, 8) == "https://" || url.substr(0, 7) == "http://")) {
        return false;
    }
    for (const char c : url) {
        // Where char is signed, UTF-8 bytes are negative and would count as below a space; the
        // cast makes 0xC3 read as 195, which passes.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) {
            return false;
        }
    }
    return true;
}

std::string Url() {
    const std::string remote = engine::PlayerPrefs::GetString(kRemoteKey, "");
    if (IsUsableUrl(remote)) {
        return remote;
    }
    if (!remote.empty()) {
        engine::Log::Warning("The remote store page \"" + remote +
                             "\" is not an address; the setting is used");
    }
    const std::string& setting = QuenloSDK::SdkServices::Get().settings.storePageUrl;
    if (IsUsableUrl(setting)) {
        return setting;
    }
    if (!setting.empty()) {
        engine::Log::Warning("The store page setting \"" + setting + "\" is not an address");
    }
    return {};
}

void SetRemoteUrl(std::string_view url) {
    // Stored as it comes; Url checks it at each reading.
    engine::PlayerPrefs::SetString(kRemoteKey, url);
}

bool Open() {
    const std::string url = Url();
    if (url.empty()) {
        engine::Log::Warning("No store page is set; nothing to open");
        return false;
    }
    engine::Log::Info("Open store page: " + url);
    return Opener()(url);
}

void SetOpener(std::function<bool(const std::string&)> opener) {
    Opener() = opener ? std::move(opener) : OpenWithSystem;
}

}  // namespace StoreLink
