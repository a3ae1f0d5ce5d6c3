/*
 * Makes sounds as float samples by arithmetic alone, with no recorded input. Recipes pairs each
 * name with a function, and samples are computed only when that function runs. Apart from the
 * engine loops and the music, a recipe builds a raw buffer and passes it to Finished, which treats
 * the ends and then sets the peak. Noise is seeded from fixed text within each call and filters
 * start from zero, so running a recipe twice gives the same samples. Waves and envelopes are
 * called once per frame in time order, and some keep state between frames.
 */
#include "tools/bake_sounds/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sound_synth {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// A float copy, so that times and frequencies divide without integer truncation.
constexpr float kRate = static_cast<float>(kSampleRate);

// A small seeded source of noise: every sound owns one, seeded from its name.
class Noise {
public:
    // Xor and shift can never leave a zero state, so a zero seed would repeat one value for ever;
    // 1 takes its place.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state onto -1 to 1; a state of 2147483648 gives 0.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// FNV-1a hash. The cast to an unsigned byte makes characters above 127 hash alike whether char is
// signed or not. Changing the text changes the noise of the sound seeded with it.
std::uint32_t SeedOf(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    return hash;
}

// One-pole low-pass; high-pass is the input minus it.
struct OnePole {
    float a = 0.0f;
    float y = 0.0f;
    // The share of the gap to the input that is closed on each frame: near 0 for a low cutoff,
    // nearer 1 for a high one.
    explicit OnePole(float cutoff) : a(1.0f - std::exp(-kTau * cutoff / kRate)) {}
    float Low(float x) { return y += a * (x - y); }
    // Runs through Low and so advances the same state; call one of the two once per sample, not
    // both.
    float High(float x) { return x - Low(x); }
};

// A resonant band-pass (state-variable filter).
struct BandPass {
    float f;
    float q;
    float low = 0.0f;
    float band = 0.0f;
    // A centre above a sixth of the sample rate is held there, where f is 2 * sin(pi / 6) = 1,
    // because this form of filter becomes unstable when f grows too large. Less damping gives a
    // narrower band that rings longer.
    BandPass(float centre, float damping)
        : f(2.0f * std::sin(std::numbers::pi_v<float> * std::min(centre, kRate / 6.0f) / kRate)),
          q(damping) {}
    float Run(float x) {
        // Uses the band value of the previous frame, while the band update below already sees the
        // new low. Updating both from old values would make the filter less stable.
        low += f * band;
        const float high = x - low - q * band;
        band += f * high;
        return band;
    }
};

// Drops any fraction of a frame. Equal lengths give equal sizes, which the recipes that mix two
// buffers by index depend on.
std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// Scales up as well as down: with a loudest sample of 2.5 and a peak of 0.5, everything is
// multiplied by 0.2.
void Normalise(std::vector<float>& samples, float peak) {
    float top = 0.0f;
    for (const float s : samples) {
        top = std::max(top, std::abs(s));
    }
    // Silence is left alone, since dividing by a zero top would turn the samples into NaN.
    if (top > 0.0f) {
        for (float& s : samples) {
            s *= peak / top;
        }
    }
}

// Short fades at both ends so one-shots never click.
void Edges(std::vector<float>& samples, float seconds = 0.004f) {
    // Stopping at half the buffer keeps the two fades from overlapping in a very short sound; an
    // empty buffer gives n = 0.
    const std::size_t n = std::min(Frames(seconds), samples.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        // Starts at 0, so the first and last samples become exactly zero.
        const float g = static_cast<float>(i) / static_cast<float>(n);
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
}

// A loop whose end flows into its start: the last part is cross-faded over the first.
void MakeLoopable(std::vector<float>& samples, float seconds = 0.05f) {
    const std::size_t n = std::min(Frames(seconds), samples.size() / 2);
    const std::size_t tail = samples.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        // At i = 0 this is samples[tail], the frame that followed samples[tail - 1], and that one
        // becomes the last after the resize. Wrapping round therefore carries the waveform on
        // without a jump.
        samples[i] = samples[i] * g + samples[tail + i] * (1.0f - g);
    }
    // The tail now lives in the start, so it is cut off and the loop comes out shorter than asked
    // for: 2 s become 1.95 s.
    samples.resize(tail);
}

// Filtered noise with an envelope: the raw material of tyres, wind, scrapes and hits.
std::vector<float> NoiseBand(const std::string& name, float seconds, float centre, float damping,
                             const std::function<float(float)>& envelope) {
    Noise noise(SeedOf(name));
    BandPass band(centre, damping);
    std::vector<float> out(Frames(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The gain is applied after the filter, so a sudden change in it is not smoothed away by
        // the filter's ringing. One call per frame lets an envelope draw from a Noise of its own.
        out[i] = band.Run(noise.Next()) * envelope(t);
    }
    return out;
}

std::vector<float> Tone(float seconds, const std::function<float(float)>& wave) {
    std::vector<float> out(Frames(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The skid and engine-start waves change captured state on each call, so this must stay
        // one call per frame in rising time.
        out[i] = wave(static_cast<float>(i) / kRate);
    }
    return out;
}

std::vector<float> Finished(std::vector<float> samples, float peak, bool loop) {
    // Fading a loop to zero at both ends would leave a gap at every turn, so only one-shots get
    // Edges.
    if (loop) {
        MakeLoopable(samples);
    } else {
        Edges(samples);
    }
    // Comes last because the cross-fade and the fades can both alter the loudest sample.
    Normalise(samples, peak);
    return samples;
}

// Falls to about 37 % after 1 / rate seconds: 17 ms at a rate of 60, 167 ms at a rate of 6.
float Decay(float t, float rate) {
    return std::exp(-t * rate);
}

// --- interface and race cues: little chimes and clicks ---
std::vector<float> Chime(const std::vector<float>& notes, float step, float length) {
    // Notes start `step` apart and ring on over each other. Two notes with step 0.06 and length
    // 0.25 make 0.37 s: the second starts at 0.06 and has 0.31 s to die away.
    return Finished(Tone(step * static_cast<float>(notes.size()) + length,
                         [&](float t) {
                             float sum = 0.0f;
                             for (std::size_t n = 0; n < notes.size(); ++n) {
                                 const float local = t - step * static_cast<float>(n);
                                 // A note that has not started has a negative local time, for
                                 // which Decay would grow above 1 instead of falling.
                                 if (local >= 0.0f) {
                                     sum += (std::sin(kTau * notes[n] * local) +
                                             0.3f * std::sin(2.0f * kTau * notes[n] * local)) *
                                            Decay(local, 6.0f / length);
                                 }
                             }
                             return sum;
                         }),
                    0.5f, false);
}

std::vector<float> Click(float hertz, float length) {
    return Finished(Tone(length,
                         [=](float t) {
                             // The second partial sits at 2.7 times the pitch, off the harmonic
                             // series, and dies twice as fast, which gives a hard attack and not a
                             // musical note.
                             return std::sin(kTau * hertz * t) * Decay(t, 60.0f) +
                                    0.4f * std::sin(kTau * 2.7f * hertz * t) * Decay(t, 120.0f);
                         }),
                    0.45f, false);
}

// --- music: chords, bass and drums from a seed, at a tempo ---
std::vector<float> Track(const std::string& name, float bpm, const std::vector<int>& roots,
                         float seconds, float drive) {
    // Snare and hats draw from this one source in turn, so a change to when the snare draws also
    // changes the hats after it.
    Noise noise(SeedOf(name));
    const float beat = 60.0f / bpm;
    std::vector<float> out(Frames(seconds));
    OnePole padFilter(1800.0f);
    OnePole hatFilter(7000.0f);
    // Note 69 is 440 Hz and each 12 steps double it, so 57 gives 220 Hz.
    const auto freq = [](int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); };
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const int beatIndex = static_cast<int>(t / beat);
        const float inBeat = t - static_cast<float>(beatIndex) * beat;
        const int bar = beatIndex / 4;
        // One root per bar of four beats, repeating when the list runs out. The list must not be
        // empty, or the modulo divides by zero.
        const int root = roots[static_cast<std::size_t>(bar) % roots.size()];
        // A minor-ish pad: root, third and fifth, softly saturated.
        float pad = 0.0f;
        // The pad sounds an octave above the root, and the 12 doubles that root one octave higher
        // still.
        for (const int interval : {0, 3, 7, 12}) {
            const float f = freq(root + 12 + interval);
            pad += std::sin(kTau * f * t) + 0.25f * std::sin(kTau * 2.0f * f * t + 0.3f);
        }
        pad = padFilter.Low(std::tanh(pad * 0.4f)) * 0.5f;
        // Eighth-note bass.
        const float eighth = std::fmod(t, beat / 2.0f);
        // An octave below the root, with the fifth on the last beat of each bar: root 57 plays 110
        // Hz for three beats, then about 165 Hz.
        const float bassF = freq(root - 12 + ((beatIndex % 4 == 3) ? 7 : 0));
        const float bass =
            std::tanh(2.0f * std::sin(kTau * bassF * t)) * Decay(eighth, 6.0f) * 0.6f;
        // Kick on every beat, snare on two and four, hats on the eighths.
        const float kick =
            std::sin(kTau * (50.0f + 90.0f * Decay(inBeat, 30.0f)) * inBeat) * Decay(inBeat, 9.0f);
        const float snare =
            (beatIndex % 2 == 1) ? noise.Next() * Decay(inBeat, 18.0f) * 0.5f : 0.0f;
        // A new noise value is drawn on every frame and the envelope shapes it, so the high-pass
        // keeps running between hits.
        const float hat = hatFilter.High(noise.Next()) * Decay(eighth, 60.0f) * 0.25f;
        // Only the drums are scaled by `drive`. Because the mix is normalised afterwards, it sets
        // their balance against pad and bass and not the overall loudness.
        out[i] = pad + bass + drive * (kick + snare + hat);
    }
    Edges(out, 0.05f);
    Normalise(out, 0.6f);
    return out;
}

}  // namespace

// These speeds also form recipe names: 1500 yields engine_on_1500 and engine_off_1500, so changing
// a value renames two sounds.
const std::vector<int>& EngineLoopRpms() {
    static const std::vector<int> rpms = {1500, 4000, 7000, 11000};
    return rpms;
}

// Needs an rpm above zero, since it divides by the firing rate. At 1500 rpm there are 50 firings a
// second, a cycle lasts 0.08 s and ten cycles make a 0.8 s loop.
std::vector<float> EngineLoop(int rpm, bool onLoad) {
    // An inline four fires twice per revolution; each firing is an exhaust pulse that rings
    // the pipe and pushes a puff of gas noise. The ring is tied to the firing rate (a third of
    // the way up its harmonics) and dies within one firing, so the pulse train, not a pipe tone,
    // sets the pitch. The four cylinders differ a little and each firing a little more, which
    // gives the burble of a real engine rather than a buzz.
    const float firing = static_cast<float>(rpm) / 60.0f * 2.0f;
    const float cycle = 4.0f / firing;  // all four cylinders: two revolutions
    // Only whole cycles are kept, so the four-cylinder pattern closes on itself. At 11000 rpm,
    // 73.3 cycles would fit in 0.8 s and 73 are used; very low speeds still get one.
    const int cycles = std::max(1, static_cast<int>(std::round(0.8f / cycle)));
    const std::size_t frames = static_cast<std::size_t>(std::round(cycle * cycles * kRate));
    Noise noise(SeedOf("engine" + std::to_string(rpm) + (onLoad ? "on" : "off")));
    std::vector<float> out(frames, 0.0f);
    constexpr float kCylinder[4] = {1.0f, 0.88f, 0.95f, 0.82f};
    const float ring = 3.0f * firing;
    // Measured in firings, so the pulse keeps its shape at any speed: after one firing it is down
    // to about 2 % on load and 0.25 % off load.
    const float decay = (onLoad ? 4.0f : 6.0f) * firing;
    // A pulse runs for one and a half firings, by when it has all but died, and overlaps the next
    // one. The limit of `frames` keeps it from wrapping onto itself.
    const std::size_t span = std::min(frames, static_cast<std::size_t>(1.5f * kRate / firing));
    for (int c = 0; c < cycles; ++c) {
        for (int k = 0; k < 4; ++k) {
            const float start = (static_cast<float>(c) + static_cast<float>(k) / 4.0f) * cycle;
            // The random factor lies between 0.84 and 1. Halving the strength off load mostly
            // lessens the later saturation, since Normalise sets the final level anyway.
            const float strength =
                (onLoad ? 1.0f : 0.5f) * kCylinder[k] * (0.92f + 0.08f * noise.Next());
            const auto first = static_cast<std::size_t>(start * kRate);
            // A fresh filter for each firing, so no gas noise carries over from the pulse before.
            OnePole gas(2.0f * ring);
            for (std::size_t j = 0; j < span; ++j) {
                const float t = static_cast<float>(j) / kRate;
                const float envelope = strength * Decay(t, decay);
                const float pulse =
                    envelope * (std::sin(kTau * ring * t) + 0.6f * std::sin(kTau * firing * t) +
                                0.35f * gas.Low(noise.Next()));
                // The tail of the last firings wraps round to the start of the buffer. This makes
                // the loop seamless by construction, so it needs no cross-fade and does not go
                // through Finished.
                out[(first + j) % frames] += pulse;
            }
        }
    }
    // Body: saturation gives the growl, a low-pass takes the edge off; coasting is duller.
    OnePole body(onLoad ? 5000.0f : 2000.0f);
    // Two passes so the filter's state at the loop point matches its start.
    for (int pass = 0; pass < 2; ++pass) {
        for (float& s : out) {
            const float shaped = body.Low(std::tanh(1.5f * s));
            // The first pass only warms up the filter. Writing in it would make the second pass
            // saturate samples that are already shaped.
            if (pass == 1) {
                s = shaped;
            }
        }
    }
    Normalise(out, onLoad ? 0.8f : 0.5f);
    return out;
}

// The list is built once, on first use, and building it makes no sound. The stored functions
// outlive the building lambda, so they must capture its locals by value.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = [] {
        std::vector<Recipe> list;
        for (const int rpm : EngineLoopRpms()) {
            list.push_back(
                {"engine_on_" + std::to_string(rpm), [rpm] { return EngineLoop(rpm, true); }});
            list.push_back(
                {"engine_off_" + std::to_string(rpm), [rpm] { return EngineLoop(rpm, false); }});
        }
        // A constant gain of 1, for sounds that are plain filtered noise. It is captured by copy
        // in the recipes that use it.
        const auto steady = [](float) { return 1.0f; };
        // Tyres: rolling roar per ground, a squeal on tarmac, crunch on gravel.
        list.push_back({"tyre_asphalt", [=] {
                            return Finished(NoiseBand("tyre_asphalt", 2.0f, 300.0f, 0.6f, steady),
                                            0.5f, true);
                        }});
        list.push_back({"tyre_grass", [=] {
                            return Finished(NoiseBand("tyre_grass", 2.0f, 160.0f, 1.2f, steady),
                                            0.5f, true);
                        }});
        list.push_back({"tyre_dirt", [=] {
                            return Finished(NoiseBand("tyre_dirt", 2.0f, 220.0f, 0.9f, steady),
                                            0.5f, true);
                        }});
        list.push_back({"tyre_gravel", [] {
                            Noise noise(SeedOf("gravel"));
                            auto base = NoiseBand("tyre_gravel", 2.0f, 900.0f, 0.7f, [&](float) {
                                // Values spread evenly over -1 to 1 pass 0.97 about 1.5 % of the
                                // time, so a few scattered frames are 7.5 times louder than the
                                // rest. The gate has its own seed, so it does not follow the noise
                                // it shapes.
                                return noise.Next() > 0.97f ? 3.0f : 0.4f;  // stones cracking
                            });
                            return Finished(std::move(base), 0.5f, true);
                        }});
        list.push_back(
            {"tyre_skid", [] {
                 Noise wobble(SeedOf("skid"));
                 float drift = 0.0f;
                 auto squeal = Tone(2.0f, [&](float t) {
                     // A random walk in phase, at most 0.0005 radians a frame, which keeps the
                     // squeal from sounding perfectly steady.
                     drift += 0.0005f * wobble.Next();
                     return std::sin(kTau * (950.0f + 40.0f * std::sin(kTau * 3.0f * t)) * t +
                                     drift) +
                            0.3f * std::sin(kTau * 1900.0f * t);
                 });
                 auto hiss =
                     NoiseBand("skid_hiss", 2.0f, 1500.0f, 0.5f, [](float) { return 0.6f; });
                 // Both layers are 2 s long, so the index is valid in each; change one length and
                 // the other must follow.
                 for (std::size_t i = 0; i < squeal.size(); ++i) {
                     squeal[i] = 0.6f * squeal[i] + hiss[i];
                 }
                 return Finished(std::move(squeal), 0.5f, true);
             }});
        list.push_back(
            {"wind", [=] {
                 return Finished(
                     NoiseBand("wind", 3.0f, 500.0f, 1.5f,
                               [](float t) { return 0.7f + 0.3f * std::sin(kTau * 0.7f * t); }),
                     0.5f, true);
             }});
        list.push_back({"scrape", [=] {
                            Noise noise(SeedOf("scrape_am"));
                            // The low damping makes a narrow metallic ring, and the gain jumps
                            // between 0.2 and 1 from frame to frame to roughen it.
                            return Finished(
                                NoiseBand("scrape", 1.5f, 2600.0f, 0.15f,
                                          [&](float) { return 0.6f + 0.4f * noise.Next(); }),
                                0.6f, true);
                        }});
        list.push_back({"impact_light", [] {
                            auto thud = Tone(0.4f, [](float t) {
                                return std::sin(kTau * (90.0f + 60.0f * Decay(t, 20.0f)) * t) *
                                       Decay(t, 14.0f);
                            });
                            // The crack dies much faster than the thud: after 0.1 s it is down to
                            // about 2 %, the thud to about 25 %. The ear gets the hit first and
                            // then the body.
                            const auto crack = NoiseBand("impact_light", 0.4f, 1800.0f, 0.8f,
                                                         [](float t) { return Decay(t, 40.0f); });
                            for (std::size_t i = 0; i < thud.size(); ++i)
                                thud[i] += 0.6f * crack[i];
                            return Finished(std::move(thud), 0.7f, false);
                        }});
        list.push_back({"impact_heavy", [] {
                            auto thud = Tone(0.9f, [](float t) {
                                return std::sin(kTau * (55.0f + 80.0f * Decay(t, 12.0f)) * t) *
                                       Decay(t, 6.0f);
                            });
                            // Decays at 10 against the thud's 6, so here the noise lasts through
                            // much more of the sound than in the light impact.
                            const auto crunch = NoiseBand("impact_heavy", 0.9f, 1200.0f, 0.5f,
                                                          [](float t) { return Decay(t, 10.0f); });
                            for (std::size_t i = 0; i < thud.size(); ++i)
                                thud[i] += 0.8f * crunch[i];
                            return Finished(std::move(thud), 0.85f, false);
                        }});
        list.push_back(
            {"glass_break", [] {
                 // Many small shards, each a short bright ping at its own pitch and moment.
                 Noise noise(SeedOf("glass"));
                 std::vector<float> out(Frames(1.2f), 0.0f);
                 for (int shard = 0; shard < 60; ++shard) {
                     // The product of two random values leans towards zero, so shards crowd near
                     // the start: the mean start is about 0.125 s and the latest 0.5 s.
                     const float at = 0.5f * std::abs(noise.Next()) * std::abs(noise.Next());
                     const float f = 2500.0f + 4000.0f * std::abs(noise.Next());
                     const auto first = Frames(at);
                     // A ping lasts 0.25 s, by when it has decayed to about 0.2 %. The last can
                     // end at 0.75 s, inside the 1.2 s buffer; the size test guards the write if
                     // these times change.
                     for (std::size_t j = 0; first + j < out.size() && j < Frames(0.25f); ++j) {
                         const float t = static_cast<float>(j) / kRate;
                         out[first + j] += std::sin(kTau * f * t) * Decay(t, 25.0f) *
                                           (0.3f + 0.7f * std::abs(noise.Next()));
                     }
                 }
                 const auto crash = NoiseBand("glass_crash", 1.2f, 5000.0f, 0.6f,
                                              [](float t) { return Decay(t, 12.0f); });
                 for (std::size_t i = 0; i < out.size(); ++i)
                     out[i] += 2.0f * crash[i];
                 return Finished(std::move(out), 0.6f, false);
             }});
        list.push_back({"turbo_whine", [] {
                            // After the cross-fade the loop lasts 0.95 s, which holds 1140 turns
                            // of the 1200 Hz tone and 3420 of the 3600 Hz one. The blended parts
                            // are thus in step and do not cancel.
                            return Finished(Tone(1.0f,
                                                 [](float t) {
                                                     return std::sin(kTau * 1200.0f * t) +
                                                            0.2f * std::sin(kTau * 3600.0f * t);
                                                 }),
                                            0.3f, true);
                        }});
        list.push_back({"nitrous", [=] {
                            return Finished(NoiseBand("nitrous", 2.0f, 3500.0f, 0.7f, steady), 0.5f,
                                            true);
                        }});
        list.push_back({"backfire", [] {
                            auto pop = Tone(0.25f, [](float t) {
                                return std::sin(kTau * (70.0f + 200.0f * Decay(t, 50.0f)) * t) *
                                       Decay(t, 22.0f);
                            });
                            const auto crack = NoiseBand("backfire", 0.25f, 900.0f, 0.6f,
                                                         [](float t) { return Decay(t, 35.0f); });
                            // The crack outweighs the pop at first but decays at 35 against 22,
                            // leaving the low pop at the end.
                            for (std::size_t i = 0; i < pop.size(); ++i)
                                pop[i] += 1.5f * crack[i];
                            return Finished(std::move(pop), 0.8f, false);
                        }});
        list.push_back(
            {"engine_start", [] {
                 // The starter cranks, then the engine catches and settles to idle.
                 Noise noise(SeedOf("start"));
                 return Finished(
                     Tone(1.2f,
                          [&](float t) {
                              // The 14 Hz sine swells twice per turn, once with its sign reversed,
                              // so the 420 Hz tone comes in 28 bursts a second, 14 of them before
                              // the engine catches.
                              const float crank = t < 0.5f ? std::sin(kTau * 14.0f * t) *
                                                                 std::sin(kTau * 420.0f * t) * 0.5f
                                                           : 0.0f;
                              const float rpm =
                                  t < 0.5f ? 0.0f : 1500.0f + 3000.0f * Decay(t - 0.5f, 5.0f);
                              // Two firings per revolution, as in EngineLoop: 1500 rpm gives 50 a
                              // second.
                              const float fire = rpm / 30.0f;
                              // The absolute value gives one peak for each half turn of the sine,
                              // so a steady `fire` of 50 means 50 peaks a second, and the eighth
                              // power narrows them into separate pulses.
                              const float caught =
                                  t < 0.5f ? 0.0f
                                           : std::pow(std::abs(std::sin(std::numbers::pi_v<float> *
                                                                        fire * t)),
                                                      8.0f) *
                                                 (1.0f + 0.2f * noise.Next());
                              return crank + caught;
                          }),
                     0.6f, false);
             }});
        list.push_back({"engine_stop", [] {
                            return Finished(
                                Tone(0.8f,
                                     [](float t) {
                                         // Falls from 55 at the start to about 12 at 0.8 s. The
                                         // volume is then still near 4 %, and the end fade takes
                                         // it to zero.
                                         const float fire = 50.0f * Decay(t, 2.5f) + 5.0f;
                                         return std::pow(std::abs(std::sin(
                                                             std::numbers::pi_v<float> * fire * t)),
                                                         8.0f) *
                                                Decay(t, 4.0f);
                                     }),
                                0.5f, false);
                        }});
        list.push_back({"gear_shift", [] { return Click(180.0f, 0.12f); }});
        list.push_back(
            {"suspension", [] {
                 return Finished(
                     Tone(0.3f,
                          [](float t) { return std::sin(kTau * 70.0f * t) * Decay(t, 18.0f); }),
                     0.5f, false);
             }});
        // Interface and race cues.
        list.push_back({"button_click", [] { return Click(1400.0f, 0.08f); }});
        // At 0.05 s the main tone still stands at about 5 %, so this short click relies on the end
        // fade to finish cleanly.
        list.push_back({"button_hover", [] { return Click(2200.0f, 0.05f); }});
        list.push_back({"show_popup", [] { return Chime({660.0f, 880.0f}, 0.06f, 0.25f); }});
        // The notes of show_popup in reverse, so opening rises and closing falls; switch_scene and
        // switch_back are paired the same way.
        list.push_back({"hide_popup", [] { return Chime({880.0f, 660.0f}, 0.06f, 0.25f); }});
        list.push_back({"bike_change", [] { return Chime({440.0f, 660.0f}, 0.05f, 0.3f); }});
        list.push_back({"claim_reward", [] {
                            return Chime({523.0f, 659.0f, 784.0f, 1046.0f}, 0.08f, 0.5f);
                        }});
        list.push_back({"switch_scene", [] { return Chime({392.0f, 587.0f}, 0.07f, 0.3f); }});
        list.push_back({"switch_scene2", [] { return Chime({587.0f, 784.0f}, 0.07f, 0.3f); }});
        list.push_back({"switch_back", [] { return Chime({587.0f, 392.0f}, 0.07f, 0.3f); }});
        list.push_back({"power_up", [] {
                            return Chime({440.0f, 554.0f, 659.0f, 880.0f, 1108.0f}, 0.05f, 0.4f);
                        }});
        list.push_back({"checkpoint", [] { return Chime({988.0f, 1318.0f}, 0.07f, 0.35f); }});
        list.push_back(
            {"race_finish", [] {
                 // Six notes 0.12 s apart plus 0.8 s of ringing make 1.52 s.
                 return Chime({523.0f, 659.0f, 784.0f, 1046.0f, 784.0f, 1046.0f}, 0.12f, 0.8f);
             }});
        list.push_back({"race_dq", [] {
                            return Chime({392.0f, 370.0f, 349.0f, 330.0f}, 0.18f, 0.6f);
                        }});
        // Music.
        list.push_back({"music_menu", [] {
                            return Track("music_menu", 100.0f, {57, 53, 60, 55}, 24.0f, 0.5f);
                        }});
        // The repeated 52 holds the first chord for two bars before the harmony moves.
        list.push_back({"music_prerace", [] {
                            return Track("music_prerace", 110.0f, {52, 52, 55, 50}, 20.0f, 0.6f);
                        }});
        list.push_back({"music_race_1", [] {
                            return Track("music_race_1", 140.0f, {50, 53, 48, 55}, 30.0f, 1.0f);
                        }});
        list.push_back({"music_race_2", [] {
                            return Track("music_race_2", 150.0f, {45, 48, 43, 50}, 30.0f, 1.0f);
                        }});
        list.push_back({"music_postrace", [] {
                            return Track("music_postrace", 90.0f, {60, 57, 53, 55}, 20.0f, 0.4f);
                        }});
        return list;
    }();
    return recipes;
}

}  // namespace sound_synth
