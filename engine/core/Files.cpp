/*
 * Replaces and loads whole files. WriteFileAtomic sends the bytes through an OutputFile to a
 * temporary neighbour, syncs and closes it, renames it over the target and then syncs the folder.
 * The order matters: a rename ahead of the sync could expose a name whose data never reached the
 * device. ReadFile checks type and size before it loads anything, and failures end as a log line
 * plus a false or empty result.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::function<void()>& MidWriteHook() {
    static std::function<void()> hook;
    return hook;
}

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// The only platform calls of this file: an fd so that the data can be forced to the device
// before the rename (a stream cannot be synced). POSIX, so the same on Linux and Android.
class OutputFile {
public:
    // O_TRUNC drops whatever an interrupted earlier write left under the same name. A failed open
    // leaves fd_ at -1.
    explicit OutputFile(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {}
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    bool IsOpen() const { return fd_ >= 0; }

    bool Write(std::string_view bytes) {
        while (!bytes.empty()) {
            // A call may take fewer bytes than offered: with 10 bytes and a result of 4, the next
            // pass offers the remaining 6. EINTR means a signal came before any byte was taken, so
            // the same bytes are offered again.
            const ::ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    bool SyncAndClose() {
        const bool synced = ::fsync(fd_) == 0;
        // close may overwrite errno, so the sync error is kept and put back for the caller's
        // message.
        const int syncError = errno;
        const bool closed = ::close(fd_) == 0;
        // Cleared even when close failed, so that the destructor does not close a number that may
        // by then belong to another file.
        fd_ = -1;
        if (!synced) {
            errno = syncError;
        }
        return synced && closed;
    }

private:
    int fd_;
};

// After a rename the folder entry itself must reach the device for the new name to survive a
// power cut. Best effort: some file systems refuse to sync a folder.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const auto fail = [&](const std::string& reason) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        Log::Error("Files: could not write " + Quoted(path) + ": " + reason);
        return false;
    };

    OutputFile file(temporary);
    if (!file.IsOpen()) {
        // errno becomes text before fail runs, since removing the temporary file could change it.
        return fail(ErrnoText(errno));
    }
    // Five bytes split into 2 and 3; for a single byte the first half is empty and Write succeeds
    // without a system call.
    const std::string_view firstHalf = bytes.substr(0, bytes.size() / 2);
    if (!file.Write(firstHalf)) {
        return fail(ErrnoText(errno));
    }
    if (MidWriteHook()) {
        MidWriteHook()();
    }
    if (!file.Write(bytes.substr(firstHalf.size())) || !file.SyncAndClose()) {
        return fail(ErrnoText(errno));
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        return fail(error.message());
    }
    SyncFolder(path.parent_path());
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Tested ahead of the error code, which may also be set for a missing file.
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    if (error || status.type() != std::filesystem::file_type::regular) {
        Log::Warning("Files: could not read " + Quoted(path) + ": " +
                     (error ? error.message() : std::string("not a regular file")));
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A file of exactly kMaxReadBytes passes. When the size cannot be had, the read is still
    // tried.
    if (!error && size > kMaxReadBytes) {
        Log::Warning("Files: could not read " + Quoted(path) + ": " + std::to_string(size) +
                     " bytes, more than any file of the game holds (" +
                     std::to_string(kMaxReadBytes) + ")");
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (!stream.is_open() || stream.bad()) {
        Log::Warning("Files: could not read " + Quoted(path));
        return std::nullopt;
    }
    return content;
}

bool MakeDirectories(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::error_code ignored;
    // Judged by what is on disk, because create_directories also returns false for a folder that
    // already existed.
    if (std::filesystem::is_directory(folder, ignored)) {
        return true;
    }
    Log::Error("Files: could not create folder " + Quoted(folder) + ": " +
               (error ? error.message() : std::string("a file is in the way")));
    return false;
}

void SetMidWriteHookForTests(std::function<void()> hook) {
    MidWriteHook() = std::move(hook);
}

}  // namespace engine
