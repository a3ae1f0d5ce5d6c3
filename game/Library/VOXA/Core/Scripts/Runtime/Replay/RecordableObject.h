#pragma once
// One object a recorder records or plays: the object, its rigid body and vehicle when it has
// them, and its frames, one per physics step. The frame list is owned here; its storage is kept
// when the frames are deleted, so a new race records into the same memory. The object is held
// weakly: once it is destroyed, capturing and playing do nothing.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/FrameData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/ListNonAlloc.h"

namespace VOXA {

class IRigidbody;
class IVehicle;

class RecordableObject {
public:
    using FrameList = ListNonAlloc<VOXA::FrameData>;

    RecordableObject() = default;
    // The object's rigid body and vehicle are looked up now.
    explicit RecordableObject(engine::GameObject& object);
    RecordableObject(const RecordableObject&) = delete;
    RecordableObject& operator=(const RecordableObject&) = delete;

    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<IRigidbody> body;
    engine::Ref<IVehicle> vehicle;

    FrameList& FrameData() { return *_frameData; }
    const FrameList& FrameData() const { return *_frameData; }

    // Physics steps per minute at the current fixed step, truncated.
    static int FramesPerMinute();
    // A new, empty frame list with room for `mins` minutes of steps, growing by `expandMins`
    // minutes' worth whenever it is full.
    void AllocateFrames(int mins, int expandMins);

    // Appends a frame captured from the object now.
    void CreateFrame();
    void CreateFrame(const VOXA::FrameData& frame);
    // The frame captured from the object now, without keeping it.
    VOXA::FrameData CaptureFrame() const;

    // Ignored outside the recorded range.
    void PlayFrame(int index);
    void PlayFrame(const VOXA::FrameData& frame);

    // Empties the frame list; its storage stays.
    void DeleteFrameData();

private:
    std::unique_ptr<FrameList> _frameData = std::make_unique<FrameList>(0, 1);
};

}  // namespace VOXA
