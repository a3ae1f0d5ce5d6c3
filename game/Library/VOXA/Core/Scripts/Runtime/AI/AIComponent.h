#pragma once
// One part of an AI rider's physics step (input, avoidance, recovery): a plain object created
// with its AIController and living inside it. Only the controller initialises and steps it.
namespace VOXA {

class AIController;

class AIComponent {
public:
    virtual ~AIComponent() = default;

    virtual void Initialize(AIController& controller) { Controller = &controller; }
    virtual void Update() = 0;

    // The owning controller (it outlives its parts).
    AIController* Controller = nullptr;
};

}  // namespace VOXA
