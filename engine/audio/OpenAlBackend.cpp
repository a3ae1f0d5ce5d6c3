/*
 * Plays clips on OpenAL sources. State owns the device, the context, the voices by id and a cache
 * of uploaded clip buffers. Start attaches one cached buffer or, for a long clip, fills a queue of
 * stream buffers from a cursor. Apply sets gain, pitch, position, looping and filter on the
 * source. EndFrame refills the stream buffers that have been played, so it must be called
 * regularly while a stream plays; Render does so itself before mixing into memory.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Clips longer than this are streamed rather than uploaded whole (music).
constexpr float kStreamAbove = 8.0f;
// Four buffers of 8192 frames hold 32768 frames, about 0.74 s at 44100 Hz and pitch 1. A longer
// gap between EndFrame calls lets a stream run dry, and a higher pitch shortens that time.
constexpr int kStreamBuffers = 4;
constexpr int kStreamFrames = 8192;

std::vector<std::int16_t> ToPcm16(const float* samples, std::size_t count) {
    std::vector<std::int16_t> pcm(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Clamping comes before scaling so that a loud sample saturates instead of wrapping: 1.5
        // gives 32767, -1 gives -32767 and 0.5 gives 16384 (16383.5 rounded away from zero).
        pcm[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    }
    return pcm;
}

ALenum FormatOf(const AudioClip& clip) {
    return clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

}  // namespace

struct OpenAlBackend::State {
    struct Stream {
        ALuint buffers[kStreamBuffers] = {};
        int cursor = 0;  // next frame to queue
        bool loop = false;
        bool finished = false;
    };
    struct Voice {
        ALuint source = 0;
        // Shared ownership keeps the samples alive for FillStream, and keeps the clip's entry in
        // buffers from expiring while a source may still be using that buffer.
        std::shared_ptr<const AudioClip> clip;
        std::unique_ptr<Stream> stream;
        // Stays 0 when the device has no EFX extension; Apply and Release test for that.
        ALuint filter = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    LPALGENFILTERS genFilters = nullptr;
    LPALDELETEFILTERS deleteFilters = nullptr;
    LPALFILTERI filteri = nullptr;
    LPALFILTERF filterf = nullptr;
    std::map<int, Voice> voices;
    // Keyed by address, which a new clip may reuse after an old one dies. The weak_ptr tells the
    // two apart, and does not itself keep the clip alive.
    std::map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, ALuint>> buffers;
    int nextVoice = 0;

    // Also runs after a failed Init, hence the null checks. Sources go before the cached buffers
    // because AL refuses to delete a buffer still attached to a source, and the context goes
    // before its device.
    ~State() {
        if (context) {
            alcMakeContextCurrent(context);
            for (auto& [id, voice] : voices) {
                Release(voice);
            }
            for (auto& [clip, entry] : buffers) {
                alDeleteBuffers(1, &entry.second);
            }
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }

    bool Init() {
        if (!device) {
            return false;
        }
        // A null attribute list asks for the device's defaults; a loopback device has to be told
        // its output format here.
        context = alcCreateContext(device, loopbackAttributes());
        if (!context || !alcMakeContextCurrent(context)) {
            return false;
        }
        // Roll-off and Doppler are the audio system's: sources arrive listener-relative.
        alDistanceModel(AL_NONE);
        alDopplerFactor(0.0f);
        // The filter functions are looked up once the context is current. Without the extension
        // the pointers stay null and voices are made without a filter.
        if (alcIsExtensionPresent(device, "ALC_EXT_EFX")) {
            genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
            deleteFilters =
                reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
            filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
            filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
        }
        return true;
    }

    int frequency = 44100;
    // Three key and value pairs plus the closing 0. A member, not a local, because
    // loopbackAttributes returns a pointer to it.
    ALCint attributes[7] = {};
    const ALCint* loopbackAttributes() {
        if (!loopback) {
            return nullptr;
        }
        attributes[0] = ALC_FORMAT_CHANNELS_SOFT;
        attributes[1] = ALC_STEREO_SOFT;
        attributes[2] = ALC_FORMAT_TYPE_SOFT;
        attributes[3] = ALC_FLOAT_SOFT;
        attributes[4] = ALC_FREQUENCY;
        attributes[5] = frequency;
        attributes[6] = 0;
        return attributes;
    }

    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        auto found = buffers.find(clip.get());
        // An expired entry belongs to a dead clip that had the same address, so its buffer holds
        // other samples and is replaced below.
        if (found != buffers.end() && !found->second.first.expired()) {
            return found->second.second;
        }
        if (found != buffers.end()) {
            alDeleteBuffers(1, &found->second.second);
            buffers.erase(found);
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const auto pcm = ToPcm16(clip->data().data(), clip->data().size());
        alBufferData(buffer, FormatOf(*clip), pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->frequency());
        buffers[clip.get()] = {clip, buffer};
        return buffer;
    }

    // Fills one stream buffer from the cursor; false when nothing is left to queue.
    bool FillStream(Voice& voice, ALuint buffer) {
        Stream& stream = *voice.stream;
        const AudioClip& clip = *voice.clip;
        // The end is handled on the call after the last chunk. A clip of 400000 frames gives 48
        // full chunks and one of 6784; the next call then rewinds to frame 0 or reports the end.
        if (stream.cursor >= clip.samples()) {
            if (!stream.loop) {
                return false;
            }
            stream.cursor = 0;
        }
        const int frames = std::min(kStreamFrames, clip.samples() - stream.cursor);
        // The cursor counts frames while the data is interleaved samples: frame 8192 of a stereo
        // clip starts at sample 16384.
        const auto first = static_cast<std::size_t>(stream.cursor * clip.channels());
        const auto pcm =
            ToPcm16(clip.data().data() + first, static_cast<std::size_t>(frames * clip.channels()));
        alBufferData(buffer, FormatOf(clip), pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.frequency());
        stream.cursor += frames;
        return true;
    }

    // Stopping and clearing AL_BUFFER empties the queue, without which the stream's buffers could
    // not be deleted. A cached clip buffer is left alone, as it belongs to the buffers map. The
    // caller removes the voice from voices.
    void Release(Voice& voice) {
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        alDeleteSources(1, &voice.source);
        if (voice.stream) {
            alDeleteBuffers(kStreamBuffers, voice.stream->buffers);
        }
        if (voice.filter && deleteFilters) {
            deleteFilters(1, &voice.filter);
        }
    }
};

OpenAlBackend::OpenAlBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here because unique_ptr needs the complete State to destroy it, and the header only
// declares that type.
OpenAlBackend::~OpenAlBackend() = default;

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDefault() {
    auto state = std::make_unique<State>();
    state->device = alcOpenDevice(nullptr);
    if (!state->Init()) {
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(state)));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int frequency) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        return nullptr;
    }
    // The loopback functions are an extension, fetched with a null device because none is open
    // yet.
    const auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto state = std::make_unique<State>();
    state->renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !state->renderSamples) {
        return nullptr;
    }
    // Both fields must be set before Init, which reads them through loopbackAttributes when it
    // creates the context.
    state->loopback = true;
    state->frequency = frequency;
    state->device = open(nullptr);
    if (!state->Init()) {
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(state)));
}

int OpenAlBackend::CreateVoice() {
    ALuint source = 0;
    // Clears any older error, so the check below reports on alGenSources alone. The usual failure
    // is running out of sources, which gives -1.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        return -1;
    }
    // Ids count up from 0 and are not reused, so a stale id finds no voice and the other methods
    // ignore it.
    const int id = state_->nextVoice++;
    State::Voice voice;
    voice.source = source;
    if (state_->genFilters) {
        state_->genFilters(1, &voice.filter);
        // The type has to be set first: a new filter is of the null type and has no low-pass
        // parameters for Apply to set.
        state_->filteri(voice.filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }
    state_->voices.emplace(id, std::move(voice));
    return id;
}

void OpenAlBackend::DestroyVoice(int voice) {
    const auto found = state_->voices.find(voice);
    if (found == state_->voices.end()) {
        return;
    }
    state_->Release(found->second);
    state_->voices.erase(found);
}

void OpenAlBackend::Start(int voiceId, const std::shared_ptr<const AudioClip>& clip,
                          float offsetSeconds) {
    const auto found = state_->voices.find(voiceId);
    if (found == state_->voices.end() || !clip) {
        return;
    }
    State::Voice& voice = found->second;
    // The source must be stopped before its buffer or queue can be cleared, and cleared before the
    // old clip is let go, since that clip's cached buffer may then be replaced.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.clip = clip;
    if (clip->length() > kStreamAbove) {
        if (!voice.stream) {
            voice.stream = std::make_unique<State::Stream>();
            alGenBuffers(kStreamBuffers, voice.stream->buffers);
        }
        // Seconds become frames, 2.5 s at 44100 Hz being frame 110250, held within the clip.
        voice.stream->cursor =
            std::clamp(static_cast<int>(offsetSeconds * static_cast<float>(clip->frequency())), 0,
                       clip->samples());
        voice.stream->finished = false;
        // AL's own looping would repeat the queued buffers and never mark them processed;
        // FillStream rewinds the cursor instead.
        alSourcei(voice.source, AL_LOOPING, AL_FALSE);
        for (const ALuint buffer : voice.stream->buffers) {
            if (state_->FillStream(voice, buffer)) {
                alSourceQueueBuffers(voice.source, 1, &buffer);
            }
        }
    } else {
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(state_->BufferFor(clip)));
        alSourcef(voice.source, AL_SEC_OFFSET, offsetSeconds);
    }
    alSourcePlay(voice.source);
}

void OpenAlBackend::Stop(int voice) {
    const auto found = state_->voices.find(voice);
    if (found != state_->voices.end()) {
        alSourceStop(found->second.source);
    }
}

void OpenAlBackend::SetPaused(int voice, bool paused) {
    const auto found = state_->voices.find(voice);
    if (found == state_->voices.end()) {
        return;
    }
    // The state is checked because alSourcePlay restarts a playing source from its beginning and
    // would also start a stopped one; resuming is for paused sources.
    ALint current = 0;
    alGetSourcei(found->second.source, AL_SOURCE_STATE, &current);
    if (paused && current == AL_PLAYING) {
        alSourcePause(found->second.source);
    } else if (!paused && current == AL_PAUSED) {
        alSourcePlay(found->second.source);
    }
}

void OpenAlBackend::Apply(int voiceId, const VoiceOutput& output) {
    const auto found = state_->voices.find(voiceId);
    if (found == state_->voices.end()) {
        return;
    }
    State::Voice& voice = found->second;
    const ALuint source = voice.source;
    // AL rejects a negative gain and would keep the previous one.
    alSourcef(source, AL_GAIN, std::max(0.0f, output.gain));
    // OpenAL Soft accepts pitches in (0, 10]; a stopped clock is heard as the lowest pitch.
    alSourcef(source, AL_PITCH, std::clamp(output.pitch, 0.01f, 10.0f));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (output.positional) {
        // OpenAL is right-handed (-Z forward); our listener space looks down +Z.
        alSource3f(source, AL_POSITION, output.position.x, output.position.y, -output.position.z);
    } else {
        // Positions are relative to the listener, so the origin places the sound at the listener's
        // head.
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
    if (voice.stream) {
        // Read by FillStream when the cursor reaches the end, so a change takes effect at a later
        // refill.
        voice.stream->loop = output.loop;
    } else {
        alSourcei(source, AL_LOOPING, output.loop ? AL_TRUE : AL_FALSE);
    }
    if (voice.filter && state_->filterf) {
        state_->filterf(voice.filter, AL_LOWPASS_GAIN, 1.0f);
        state_->filterf(voice.filter, AL_LOWPASS_GAINHF,
                        std::clamp(output.lowpassGainHF, 0.0f, 1.0f));
        // Attaching copies the filter's settings into the source, so it has to be repeated after
        // each change to them.
        alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(voice.filter));
    }
}

void OpenAlBackend::EndFrame() {
    for (auto& [id, voice] : state_->voices) {
        if (!voice.stream || voice.stream->finished) {
            continue;
        }
        ALint processed = 0;
        alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(voice.source, 1, &buffer);
            if (state_->FillStream(voice, buffer)) {
                alSourceQueueBuffers(voice.source, 1, &buffer);
            } else {
                // Later calls skip this voice, and the buffers still queued play out.
                voice.stream->finished = true;
            }
        }
        ALint playing = 0;
        // Read after the refill, so queued includes the buffers just added.
        alGetSourcei(voice.source, AL_SOURCE_STATE, &playing);
        ALint queued = 0;
        alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
        // An underrun (a long frame) stops the source with data still to come: carry on.
        if (playing == AL_STOPPED && queued > 0) {
            alSourcePlay(voice.source);
        }
    }
}

bool OpenAlBackend::Render(std::span<float> out) {
    if (!state_->loopback) {
        return false;
    }
    EndFrame();
    // The size is in frames, not floats: a span of 1024 floats asks for 512 stereo frames,
    // matching the float stereo format given to the context.
    state_->renderSamples(state_->device, out.data(), static_cast<ALCsizei>(out.size() / 2));
    return true;
}

}  // namespace engine
