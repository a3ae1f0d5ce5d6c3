/*
 * Forwards a behaviour's routines and delayed calls to the running engine's scheduler, passing the
 * behaviour as their owner so that they can be stopped or cancelled together.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Behaviour::~Behaviour() {
    // A behaviour can be destroyed after the engine has cleared its current pointer; the scheduler
    // is then out of reach and the clean-up is skipped.
    if (Engine::Exists()) {
        auto& scheduler = Engine::Instance().scheduler();
        scheduler.StopAll(*this);
        scheduler.CancelInvoke(*this, nullptr);
    }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // A pending destroy on the component or on its object refuses the routine just as inactivity
    // does, with the same message.
    if (!gameObject().activeInHierarchy() || IsDestroyPending() ||
        gameObject().IsDestroyPending()) {
        Log::Error("Coroutine couldn't be started because the game object '" + gameObject().name() +
                   "' is inactive!");
        return {};
    }
    return Engine::Instance().scheduler().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    Engine::Instance().scheduler().Stop(routine);
}

void Behaviour::StopAllCoroutines() {
    Engine::Instance().scheduler().StopAll(*this);
}

void Behaviour::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
    // The negative repeat interval asks for a single call; InvokeRepeating passes its own interval
    // in this place.
    Engine::Instance().scheduler().Invoke(*this, std::move(name), delaySeconds, -1.0,
                                          std::move(call));
}

void Behaviour::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                                std::function<void()> call) {
    Engine::Instance().scheduler().Invoke(*this, std::move(name), delaySeconds, repeatSeconds,
                                          std::move(call));
}

void Behaviour::CancelInvoke() {
    // The null name stands for all of this behaviour's delayed calls; the overload below picks
    // them by name.
    Engine::Instance().scheduler().CancelInvoke(*this, nullptr);
}
void Behaviour::CancelInvoke(const std::string& name) {
    Engine::Instance().scheduler().CancelInvoke(*this, &name);
}
bool Behaviour::IsInvoking() const {
    return Engine::Instance().scheduler().IsInvoking(*this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& name) const {
    return Engine::Instance().scheduler().IsInvoking(*this, &name);
}

}  // namespace engine
