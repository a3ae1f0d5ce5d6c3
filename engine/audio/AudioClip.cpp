/*
 * Converts between 16-bit PCM WAV bytes and the float samples a clip holds. Load walks the RIFF
 * chunks, remembers the format, converts the data chunk and hands the samples to Create, which
 * checks the layout before the private constructor runs. SaveWav goes the other way behind a fixed
 * 44-byte header. Multi-byte integers are built and split byte by byte, lowest first, so the
 * host's byte order does not matter.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Does no bounds check: the caller must know that at + 4 bytes exist. The cast to uint8_t keeps a
// negative char from spreading its sign over the higher bytes. Bytes 10 00 00 00 (hex) give 16.
std::uint32_t ReadU32(const std::vector<char>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::uint16_t ReadU16(const std::vector<char>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

void PutU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xffu));
    out.push_back(static_cast<char>(value >> 8));
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(data)), channels_(channels), frequency_(frequency) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency) {
    // samples() and length() divide by the channel count and the frequency, so neither may be
    // zero. Five samples with two channels are refused, as the last frame would be half full.
    if ((channels != 1 && channels != 2) || frequency <= 0 || samples.empty() ||
        samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::Warning("Audio clip '" + name + "': unusable sample layout, not created");
        return nullptr;
    }
    // make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields no bytes and so fails the size test below.
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    const auto fail = [&](const char* why) {
        Log::Warning("Audio clip '" + path.string() + "': " + why);
        return std::shared_ptr<AudioClip>();
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return fail("not a WAV file");
    }
    int channels = 0;
    int frequency = 0;
    int bits = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Tested before the body is read, because ReadU16 and ReadU32 do not check the end.
        if (body + size > bytes.size()) {
            return fail("truncated chunk");
        }
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (ReadU16(bytes, body) != 1) {
                return fail("not PCM");
            }
            channels = ReadU16(bytes, body + 2);
            frequency = static_cast<int>(ReadU32(bytes, body + 4));
            bits = ReadU16(bytes, body + 14);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // bits is still 0 when no usable format chunk came first, so that order is refused
            // here too.
            if (bits != 16) {
                return fail("not 16-bit PCM");
            }
            std::vector<float> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                const auto raw = static_cast<std::int16_t>(ReadU16(bytes, body + 2 * i));
                // -32768 becomes -1.0 and 32767 becomes about 0.99997.
                samples[i] = static_cast<float>(raw) / 32768.0f;
            }
            auto clip = Create(path.stem().string(), std::move(samples), channels, frequency);
            return clip ? clip : fail("bad format");
        }
        // Chunks start at even offsets: a body at 20 with size 5 is followed by one pad byte, so
        // the next header is at 26.
        at = body + size + (size & 1u);
    }
    return fail("no data chunk");
}

bool SaveWav(const AudioClip& clip, const std::filesystem::path& path) {
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto frequency = static_cast<std::uint32_t>(clip.frequency());
    const auto dataBytes = static_cast<std::uint32_t>(clip.data().size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, channels);
    PutU32(out, frequency);
    PutU32(out, frequency * channels * 2);
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (const float sample : clip.data()) {
        // Clamping first keeps the scaled value within 16 bits. 1.0 is written as 32767, which
        // Load reads back as slightly less than 1.
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        PutU16(out, static_cast<std::uint16_t>(
                        static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
    }
    return WriteFileAtomic(path, out);
}

}  // namespace engine
