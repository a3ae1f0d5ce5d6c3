/*
 * Gives a vehicle's collisions their sound, sparks and controller rumble. Initialize creates one
 * source for hits, one looping source for scraping and one particle copy per surface.
 * CollisionEnter picks the surface from the other collider's material and keeps it in
 * _currentSurface. CollisionStay relies on that choice while contact lasts, and CollisionExit
 * silences the scraping.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleCollisionFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/CollisionSurface.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"

namespace VOXA {

void VehicleCollisionFX::Initialize(VehicleController& vc) {
    VehicleComponent::Initialize(vc);
    using Helpers::AudioHelper;
    _collisionAudiosource = AudioHelper::CreateAudioSource(nullptr, false, false, false, 1.0f, 1.0f,
                                                           "Vehicle", &vc.transform(), "hit");
    _scrapeAudiosource = AudioHelper::CreateAudioSource(nullptr, false, true, false, 1.0f, 1.0f,
                                                        "Vehicle", &vc.transform(), "scrape");
    // Emptied before the settings check, so without settings no particles from an earlier call
    // remain in the map.
    _particles.clear();
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr) {
        return;
    }
    const VOXAVehicleSettings& settings = core->VehicleSettings();
    // Makes at most one copy per surface: one that is listed twice, or is both listed and the
    // fallback, is found in the map the second time. A surface without a prefab is passed over,
    // and Particles then gives null for it.
    auto add = [&](const std::shared_ptr<CollisionSurface>& surface) {
        engine::GameObject* prefab = surface ? surface->hitParticles.Get() : nullptr;
        if (prefab == nullptr || _particles.count(surface.get()) != 0) {
            return;
        }
        // Parented to the vehicle so the copy travels with it; EmitParticles moves it to the
        // contact point when needed.
        engine::GameObject& copy = engine::Instantiate(*prefab, &vc.transform());
        copy.transform().SetPosition(vc.transform().position());
        copy.transform().SetRotation(engine::Quat::Identity);
        if (engine::ParticleSystem* particles = copy.GetComponent<engine::ParticleSystem>()) {
            // Stopped so that nothing shows before the first hit.
            particles->Stop();
            _particles[surface.get()] = *particles;
        }
    };
    for (const auto& surface : settings.collisionSurfaces) {
        add(surface);
    }
    // The fallback surface throws its particles too, also when the list does not name it.
    add(settings.fallbackCollisionSurface);
}

// Null for an unknown surface, for a null one, and when the particle object no longer exists.
engine::ParticleSystem* VehicleCollisionFX::Particles(const CollisionSurface* surface) const {
    const auto found = _particles.find(surface);
    return found == _particles.end() ? nullptr : found->second.get();
}

void VehicleCollisionFX::CollisionEnter(const engine::Collision& collision) {
    ++_hits;
    // Cleared so that a surface from an earlier collision cannot carry over when no settings are
    // available.
    _currentSurface = nullptr;
    if (const VOXACore* core = VOXACore::Instance()) {
        const VOXAVehicleSettings& settings = core->VehicleSettings();
        const engine::Collider* other = collision.collider();
        const engine::PhysicMaterial* material = other ? other->sharedMaterial().get() : nullptr;
        for (const auto& surface : settings.collisionSurfaces) {
            // Compares identity, not properties. The first match in list order wins, and a
            // collider without a material matches a surface that has none set.
            if (surface && surface->physicMaterial.get() == material) {
                _currentSurface = surface;
                break;
            }
        }
        if (!_currentSurface) {
            _currentSurface = settings.fallbackCollisionSurface;
        }
    }
    engine::AudioSource* hit = _collisionAudiosource.get();
    engine::AudioSource* scrape = _scrapeAudiosource.get();
    // A collision may report no contacts, in which case the sources stay where they were.
    if (collision.contactCount() > 0) {
        const engine::Vector3 point = collision.GetContact(0).point;
        if (hit) {
            hit->transform().SetPosition(point);
        }
        if (scrape) {
            scrape->transform().SetPosition(point);
        }
    }
    engine::Random& random = engine::Random::Shared();
    if (hit && scrape) {
        // Both clips are reset first, so a surface without sounds does not replay those of the
        // last one.
        hit->SetClip(nullptr);
        scrape->SetClip(nullptr);
        if (_currentSurface) {
            const auto& sounds = _currentSurface->hitSounds;
            if (!sounds.empty()) {
                // A random choice keeps repeated hits from sounding alike. The index is valid only
                // because the integer range leaves out its upper end.
                hit->SetClip(sounds[static_cast<std::size_t>(
                    random.Range(0, static_cast<int>(sounds.size())))]);
            }
            scrape->SetClip(_currentSurface->scrapeSound);
        }
        const float speed = engine::Vec3::Magnitude(collision.relativeVelocity());
        // Volume grows with impact speed: 5 m/s gives 0.5. The pitch varies by up to a tenth
        // either way.
        hit->SetVolume(speed * 0.1f);
        hit->SetPitch(random.Range(0.9f, 1.1f));
        hit->Play();
    }
    // Comes after the surface is chosen, since the particles are looked up by _currentSurface.
    EmitParticles(collision);
    // Vehicle is checked because it is dereferenced for the call. The strength is scaled far below
    // the volume: 20 m/s gives 0.02.
    if (PlayerVehicleInput* input = PlayerVehicleInput::Instance(); input && Vehicle) {
        input->Rumble(*Vehicle, engine::Vec3::Magnitude(collision.relativeVelocity()) * 0.001f,
                      0.5f);
    }
}

void VehicleCollisionFX::EmitParticles(const engine::Collision& collision) {
    engine::ParticleSystem* particles = Particles(_currentSurface.get());
    if (particles == nullptr) {
        return;
    }
    if (collision.contactCount() > 0) {
        particles->transform().SetPosition(collision.GetContact(0).point);
    }
    particles->Play();
    // Counts only bursts that were really played; _hits counts every collision, with or without
    // particles.
    ++_emissions;
}

// Starts the scraping sound on the first call and afterwards only adjusts it, so the loop is not
// restarted each time. The clip was set in CollisionEnter.
void VehicleCollisionFX::CollisionStay(const engine::Collision& collision) {
    engine::AudioSource* scrape = _scrapeAudiosource.get();
    const float speed = engine::Vec3::Magnitude(collision.relativeVelocity());
    if (scrape != nullptr) {
        if (!scrape->isPlaying()) {
            scrape->Play();
        }
        scrape->SetPitch(engine::Random::Shared().Range(0.9f, 1.1f));
        scrape->SetVolume(speed * 0.1f);
    }
    // Resting against something or sliding slowly makes no sparks; above 2 m/s each call triggers
    // them again at the current contact point.
    if (speed > 2.0f) {
        EmitParticles(collision);
    }
}

void VehicleCollisionFX::CollisionExit(const engine::Collision& /*collision*/) {
    if (engine::AudioSource* scrape = _scrapeAudiosource.get()) {
        scrape->Stop();
    }
}

}  // namespace VOXA
