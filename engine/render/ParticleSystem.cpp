/*
 * Moves particles on the CPU and turns them into one mesh of camera-facing quads. Update scales
 * the frame time and hands it to Step, which ages and removes particles first and then emits new
 * ones through EmitOne; Simulate drives the same Step in fixed slices. Positions and velocities
 * are kept in the simulation space chosen in main, so bounds and geometry convert local ones to
 * world space when they read them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

ParticleSystem::ParticleSystem() {
    SetShadowCastingMode(ShadowCastingMode::Off);
    quads_.MarkDynamic();
}

// Copies the settings and the random source, but no live particles, clocks or play state: the copy
// begins stopped and empty.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      lifetime(other.lifetime),
      random_(other.random_) {
    quads_.MarkDynamic();
}

void ParticleSystem::Start() {
    if (main.playOnAwake && !playing_) {
        Play();
    }
}

void ParticleSystem::Play() {
    // Resuming from a pause keeps the clock and the fractions carried over, while a fresh start or
    // a restart after Stop resets them. Forgetting the last position keeps the distance moved in
    // between from being emitted as one burst.
    if (!playing_ || stopEmitting_) {
        time_ = 0.0f;
        timeCarry_ = 0.0f;
        distanceCarry_ = 0.0f;
        lastPosition_.reset();
    }
    playing_ = true;
    paused_ = false;
    stopEmitting_ = false;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    stopEmitting_ = true;
    paused_ = false;
    // A plain stop leaves playing_ set, so Update goes on ageing the live particles and clears the
    // flag once none are left.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        particles_.clear();
        playing_ = false;
    }
}

void ParticleSystem::Emit(int count) {
    Emit(EmitParams{}, count);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne(params);
    }
}

Vector3 ParticleSystem::ToSimulationSpace(const Vector3& world) const {
    return main.simulationSpace == ParticleSystemSimulationSpace::World
               ? world
               : transform().InverseTransformPoint(world);
}

void ParticleSystem::EmitOne(const EmitParams& params) {
    // At the limit the new particle is dropped and the old ones stay; a negative limit counts as
    // zero.
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) {
        return;
    }
    Particle p;
    // A direction in the cone about +Z, and a start point on the disc, in local space.
    Vector3 direction = Vec3::Forward;
    Vector3 origin{0.0f};
    if (shape.enabled) {
        const float spread = random_.Range(0.0f, shape.angle) * Mathf::Deg2Rad;
        const float turn = random_.Range(0.0f, 360.0f) * Mathf::Deg2Rad;
        // The spread tilts away from +Z and the turn goes round it: 30 and 0 degrees give about
        // (0.5, 0, 0.87), already of unit length.
        direction = Vector3{std::sin(spread) * std::cos(turn), std::sin(spread) * std::sin(turn),
                            std::cos(spread)};
        const Vector2 disc = random_.InsideUnitCircle() * shape.radius;
        origin = Vector3{disc.x, disc.y, 0.0f};
    }
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform& t = transform();
    p.position = params.position.value_or(world ? t.TransformPoint(origin) : origin);
    const Vector3 localVelocity = direction * main.startSpeed;
    p.velocity =
        params.velocity.value_or(world ? t.TransformDirection(localVelocity) : localVelocity);
    p.startSize = params.startSize.value_or(main.startSize);
    // The lower limit keeps the division by startLifetime in PrepareGeometry from being by zero.
    p.startLifetime = std::max(1e-4f, params.startLifetime.value_or(main.startLifetime));
    p.remainingLifetime = p.startLifetime;
    p.startColor = params.startColor.value_or(main.startColor);
    particles_.push_back(p);
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    // Gravity pulls down the world; in local space that is the world's down turned into it.
    Vector3 gravity = Vec3::Down * (kGravity * main.gravityModifier);
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local) {
        gravity = transform().InverseTransformDirection(gravity);
    }
    for (Particle& p : particles_) {
        // Velocity changes before position, so a particle already moves by this step's gravity.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());

    if (!isEmitting()) {
        return;
    }
    time_ += dt;
    if (time_ > main.duration) {
        if (main.loop && main.duration > 0.0f) {
            // Keeps the overshoot, so loops don't drift: with a duration of 5, a time of 5.02
            // becomes 0.02.
            time_ = std::fmod(time_, main.duration);
        } else {
            // A system that doesn't loop ends as if by a plain Stop: nothing more is emitted, and
            // live particles run out.
            stopEmitting_ = true;
            return;
        }
    }
    if (!emission.enabled) {
        return;
    }
    // Fractions of a particle wait here between steps: at 10 per second, a step of 1/60 s adds
    // about 0.17, so one leaves roughly every sixth step.
    timeCarry_ += emission.rateOverTime * dt;
    const Vector3 here = transform().position();
    // The first step after a reset has no earlier position and only records one.
    if (lastPosition_) {
        distanceCarry_ += emission.rateOverDistance * Vec3::Distance(*lastPosition_, here);
    }
    lastPosition_ = here;
    // Each carry is floored by itself and keeps its own remainder: 2.3 by time and 1.6 by distance
    // emit 3 and leave 0.3 and 0.6.
    const int due =
        static_cast<int>(std::floor(timeCarry_)) + static_cast<int>(std::floor(distanceCarry_));
    timeCarry_ -= std::floor(timeCarry_);
    distanceCarry_ -= std::floor(distanceCarry_);
    Emit(due);
}

void ParticleSystem::Update() {
    if (!playing_ || paused_) {
        return;
    }
    Step(Time::deltaTime() * main.simulationSpeed);
    if (stopEmitting_ && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (!playing_) {
        Play();
    }
    const float step = 1.0f / 60.0f;
    // The last slice is whatever is left: 0.04 s runs as two steps of 1/60 s and one of about
    // 0.0067 s. simulationSpeed is not applied here, only in Update.
    for (float left = seconds; left > 0.0f; left -= step) {
        Step(std::min(step, left));
    }
}

Bounds ParticleSystem::ComputeWorldBounds() const {
    const Transform& t = transform();
    Bounds box(t.position(), Vector3{0.0f});
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    float largest = 0.0f;
    for (const Particle& p : particles_) {
        box.Encapsulate(world ? p.position : t.TransformPoint(p.position));
        // Takes the larger of the two size factors, since the size at any age lies between them.
        largest = std::max(
            largest, p.startSize * std::max(lifetime.startSizeFactor, lifetime.endSizeFactor));
    }
    box.Expand(largest);
    return box;
}

const Mesh* ParticleSystem::PrepareGeometry(const RenderCameraInfo& camera,
                                            Matrix4x4& localToWorld) {
    // The vertices below are already in world space, so the object's own matrix must not be
    // applied again.
    localToWorld = Matrix4x4{1.0f};
    const Transform& t = transform();
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    const std::size_t n = particles_.size();
    std::vector<Vector3> vertices;
    std::vector<Color32> colors;
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> indices;
    vertices.reserve(n * 4);
    colors.reserve(n * 4);
    uv.reserve(n * 4);
    normals.reserve(n * 4);
    indices.reserve(n * 6);
    const Vector3 toCamera = -camera.forward;
    for (const Particle& p : particles_) {
        // Runs from 0 at birth towards 1: with 1 s left of 4 s, the age is 0.75.
        const float age = 1.0f - p.remainingLifetime / p.startLifetime;
        const float size =
            p.startSize * Mathf::Lerp(lifetime.startSizeFactor, lifetime.endSizeFactor, age);
        Color color = p.startColor;
        if (lifetime.colorEnabled) {
            color = color * lifetime.color.Evaluate(age);
        }
        const Vector3 centre = world ? p.position : t.TransformPoint(p.position);
        const Vector3 r = camera.right * (size * 0.5f);
        const Vector3 u = camera.up * (size * 0.5f);
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(),
                        {centre - r - u, centre - r + u, centre + r + u, centre + r - u});
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        const Color32 c(color);
        colors.insert(colors.end(), {c, c, c, c});
        normals.insert(normals.end(), {toCamera, toCamera, toCamera, toCamera});
        // Two triangles share the corners base and base + 2; the second particle has base 4 and
        // gives 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    quads_.Clear();
    quads_.SetVertices(std::move(vertices));
    quads_.SetNormals(std::move(normals));
    quads_.SetColors(std::move(colors));
    quads_.SetUVs(std::move(uv));
    quads_.SetTriangles(std::move(indices));
    // The mesh belongs to this system and is refilled by each call, so the returned pointer shows
    // only the latest camera's quads.
    return n > 0 ? &quads_ : nullptr;
}

}  // namespace engine
