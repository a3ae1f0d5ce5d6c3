#pragma once
// The base of the game's behaviours: a component that can run routines and delayed calls.
// Routines end when the object is deactivated or destroyed (disabling the behaviour alone does
// not end them); delayed calls run on scaled time and end with the behaviour.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Runs the routine at once up to its first co_await. An inactive object starts nothing (an
    // error is logged) and an empty handle comes back.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    void Invoke(std::string name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                         std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) = default;
};

}  // namespace engine
