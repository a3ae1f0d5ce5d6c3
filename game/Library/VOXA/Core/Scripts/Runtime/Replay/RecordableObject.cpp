/*
 * Moves the state of one object into frames and back: CaptureFrame reads the pose, body and
 * vehicle, and PlayFrame writes them. Each of the three sources is optional and is checked at
 * every use, so an object may lack a body or a vehicle or lose them later. AllocateFrames has to
 * run before frames are added, played by index or deleted, since it makes the list they work on.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecordableObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"

namespace VOXA {

RecordableObject::RecordableObject(engine::GameObject& object)
    : gameObject(object),
      body(object.GetComponent<IRigidbody>()),
      vehicle(object.GetComponent<IVehicle>()) {}

// A step of 0.02 s gives 1 / 0.02 * 60 = 3000 frames. A step of zero gives 0 instead of a division
// by zero, and a fraction is cut off.
int RecordableObject::FramesPerMinute() {
    const float step = engine::Time::fixedDeltaTime();
    return step > 0.0f ? static_cast<int>(1.0f / step * 60.0f) : 0;
}

// Both sizes are turned from minutes into frames: at 3000 a minute, 2 minutes become 6000. A
// further call replaces the list, and the frames in it are lost.
void RecordableObject::AllocateFrames(int mins, int expandMins) {
    const int perMinute = FramesPerMinute();
    _frameData = std::make_unique<FrameList>(perMinute * mins, perMinute * expandMins);
}

// Values whose source is missing keep the defaults of FrameData.
VOXA::FrameData RecordableObject::CaptureFrame() const {
    VOXA::FrameData frame;
    if (const engine::GameObject* object = gameObject.get()) {
        const engine::Transform& transform = object->transform();
        frame.position = transform.position();
        frame.rotation = transform.rotation();
    }
    if (const IRigidbody* rigidbody = body.get()) {
        frame.velocity = rigidbody->velocity();
        frame.angularVelocity = rigidbody->angularVelocity();
    }
    if (const IVehicle* recorded = vehicle.get()) {
        frame.throttleInput = recorded->ThrottleInput();
        frame.brakeInput = recorded->BrakeInput();
        frame.steerInput = recorded->SteerInput();
        frame.handbrakeInput = recorded->HandbrakeInput();
        frame.nitrousInput = recorded->NitrousInput();
        frame.engineRPM = recorded->EngineRPM();
        frame.nitrousCapacity = recorded->NitrousCapacity();
        frame.engineOn = recorded->IsEngineOn();
        frame.headlightsOn = recorded->HeadlightsOn();
        frame.hornOn = recorded->HornOn();
    }
    return frame;
}

void RecordableObject::CreateFrame() {
    _frameData->Add(CaptureFrame());
}

void RecordableObject::CreateFrame(const VOXA::FrameData& frame) {
    _frameData->Add(frame);
}

// An index outside the list is ignored, which GhostRecorder::Playback relies on when its last step
// goes past the end.
void RecordableObject::PlayFrame(int index) {
    if (index < 0 || index >= _frameData->Count()) {
        return;
    }
    PlayFrame((*_frameData)[index]);
}

void RecordableObject::PlayFrame(const VOXA::FrameData& frame) {
    if (engine::GameObject* object = gameObject.get()) {
        // Bit for bit: a replayed race is the race that was ridden.
        object->transform().RestorePose(frame.position, frame.rotation);
    }
    // A kinematic body is moved by its pose alone, so its velocities are left out; this is the
    // case for the ghost.
    if (IRigidbody* rigidbody = body.get(); rigidbody && !rigidbody->isKinematic()) {
        rigidbody->SetVelocity(frame.velocity);
        rigidbody->SetAngularVelocity(frame.angularVelocity);
    }
    IVehicle* played = vehicle.get();
    if (played == nullptr) {
        return;
    }
    if (!played->HasControl()) {
        played->EnableControl();
    }
    // The engine is switched only when its state differs from the frame's, so it is not started
    // anew on every step.
    if (frame.engineOn && !played->IsEngineOn()) {
        played->StartEngine(0.0f);
    } else if (!frame.engineOn && played->IsEngineOn()) {
        played->StopEngine();
    }
    played->SetThrottleInput(frame.throttleInput);
    played->SetBrakeInput(frame.brakeInput);
    played->SetSteerInput(frame.steerInput);
    played->SetHandbrakeInput(frame.handbrakeInput);
    played->SetNitrousInput(frame.nitrousInput);
    // Set after the engine switch above, so the recorded value is what remains if starting or
    // stopping changes the revs.
    played->SetEngineRPM(frame.engineRPM);
    played->SetNitrousCapacity(frame.nitrousCapacity);
    played->SetHeadlightsOn(frame.headlightsOn);
    played->SetHornOn(frame.hornOn);
}

// Empties the list but keeps it, so new frames can be added without another AllocateFrames.
void RecordableObject::DeleteFrameData() {
    _frameData->Clear();
}

}  // namespace VOXA
