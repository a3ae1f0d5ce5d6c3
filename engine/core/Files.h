#pragma once
// Whole-file reads and writes for the game's own files (saves, preferences). A write never
// leaves a half-written target: the bytes go to "<target>.tmp" in the same folder, are flushed
// to the device, and the temporary file is renamed over the target. Failures are logged and
// reported by the return value; nothing here throws.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces `path` with `bytes` atomically. The folder must exist (see MakeDirectories).
// Returns false, logs the reason and leaves any old file untouched on failure.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Largest file ReadFile reads: far above any save, setting or level, and small enough that a
// damaged or hostile file cannot take the memory of a phone.
inline constexpr std::uintmax_t kMaxReadBytes = 16u * 1024 * 1024;

// The whole content of a regular file; nullopt when there is none (silently) or it cannot be
// read or is larger than kMaxReadBytes (with a warning).
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Creates the folder and its missing parents; true when it exists afterwards. Logs failures.
bool MakeDirectories(const std::filesystem::path& folder);

// Test seam: called by WriteFileAtomic after the first half of the bytes has been written to
// the temporary file, before the rest, the flush and the rename. Empty to clear. Lets a test
// end the process mid-write and show the target is still whole.
void SetMidWriteHookForTests(std::function<void()> hook);

}  // namespace engine
