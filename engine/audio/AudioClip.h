#pragma once
// A sound in memory: mono or interleaved stereo float samples at a frequency. Made in code
// (Create) or read from a 16-bit PCM WAV file (Load). Clips are shared read-only by every
// source that plays them; a source keeps its clip alive.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Null when the samples do not fill whole frames, or frequency or channels are not usable.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency);
    // Null (after a log line) when the file is missing or not 16-bit PCM WAV.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel each).
    int samples() const { return static_cast<int>(data_.size()) / channels_; }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    const std::vector<float>& data() const { return data_; }

private:
    AudioClip(std::string name, std::vector<float> data, int channels, int frequency);

    std::string name_;
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 44100;
};

// Writes a clip as 16-bit PCM WAV (the sound baker's output); false when it cannot be written.
bool SaveWav(const AudioClip& clip, const std::filesystem::path& path);

}  // namespace engine
