#pragma once
// Camera-facing particles (tyre smoke, exhaust, sparks, dust) simulated in Update on scaled
// time and drawn as one batch. Emission by rate over time and over distance travelled, or one
// particle at a time with Emit. Each system owns its seeded random source, so a run replays.
// Stop stops emitting (live particles run out) or, with StopEmittingAndClear, removes them.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct ParticleSystemMainModule {
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    float gravityModifier = 0.0f;  // times 9.81 m/s^2 downwards
    int maxParticles = 1000;
    bool playOnAwake = true;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.0f;
};

struct ParticleSystemEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;     // per second
    float rateOverDistance = 0.0f;  // per metre the system's object moves
};

// Particles leave in a cone around the object's forward (+Z) from a disc of this radius.
struct ParticleSystemShapeModule {
    bool enabled = true;
    float angle = 25.0f;  // degrees from the axis
    float radius = 1.0f;
};

// Size factor and colour over each particle's life (0 at birth, 1 at death).
struct ParticleSystemLifetimeModule {
    float startSizeFactor = 1.0f;
    float endSizeFactor = 1.0f;
    bool colorEnabled = false;
    Gradient color;
};

struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float startSize = 1.0f;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    Color startColor = Color::white;
};

class ParticleSystem final : public Renderer {
public:
    // Values left empty take the main module's start values.
    struct EmitParams {
        std::optional<Vector3> position;  // in the simulation space
        std::optional<Vector3> velocity;
        std::optional<float> startSize;
        std::optional<float> startLifetime;
        std::optional<Color> startColor;
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    ParticleSystemMainModule main;
    ParticleSystemEmissionModule emission;
    ParticleSystemShapeModule shape;
    ParticleSystemLifetimeModule lifetime;

    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause() { paused_ = true; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    void Emit(const EmitParams& params, int count);
    // Runs the simulation forward by seconds at once (warming a system up).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && !paused_ && !stopEmitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds since Play, wrapping at duration when looping.
    float time() const { return time_; }
    void SetRandomSeed(std::uint64_t seed) { random_.InitState(seed); }

    void Start() override;
    void Update() override;

protected:
    Bounds ComputeWorldBounds() const override;
    const Mesh* PrepareGeometry(const RenderCameraInfo& camera, Matrix4x4& localToWorld) override;
    const char* defaultShaderName() const override { return "Particle"; }

private:
    void Step(float dt);
    void EmitOne(const EmitParams& params);
    Vector3 ToSimulationSpace(const Vector3& world) const;

    std::vector<Particle> particles_;
    Random random_{0x5EED5EEDull};
    bool playing_ = false;
    bool paused_ = false;
    bool stopEmitting_ = false;
    float time_ = 0.0f;
    float timeCarry_ = 0.0f;
    float distanceCarry_ = 0.0f;
    std::optional<Vector3> lastPosition_;
    Mesh quads_{"Particles"};
};

}  // namespace engine
