#pragma once
// A small panel over one of the kit's recorders (the replay's or the ghost's): buttons to
// record, stop, play back and delete, and the recorder's status and recorded time, in red while
// recording and green while playing.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VOXA {

class Recorder;

class RecorderControlPanel : public engine::Behaviour {
public:
    enum class RecorderType { Replay = 0, Ghost = 1 };

    RecorderType recorderType = RecorderType::Replay;
    engine::Ref<engine::Button> startRecordingButton;
    engine::Ref<engine::Button> stopRecordingButton;
    engine::Ref<engine::Button> startPlaybackButton;
    engine::Ref<engine::Button> deleteRecordingButton;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Text> recordTimeText;
    engine::Ref<engine::Image> statusImage;
    engine::Color statusNotRecording{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color statusRecording{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color statusPlayback{0.0f, 1.0f, 0.0f, 1.0f};

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    Recorder* Selected() const;

    bool _bound = false;
};

}  // namespace VOXA
