#pragma once
// A timeline track of markers that emit signals as the play head passes them. The director
// hands each signal to the SignalReceivers on the track's bound object (or on the director's
// own object when the track is unbound). A marker at time t fires in the frame whose advance
// reaches t, once per pass; a jump of the time (SetTime) fires nothing. Retroactive markers
// also fire when play starts past them; emit-once markers fire only on the first loop.
#include <memory>
#include <vector>

#include "engine/anim/SignalAsset.h"
#include "engine/anim/TrackAsset.h"

namespace engine {

struct SignalEmitter {
    double time = 0.0;
    std::shared_ptr<const SignalAsset> signal;
    bool retroactive = false;
    bool emitOnce = false;
};

class SignalTrack : public TrackAsset {
public:
    // Kept in time order; the returned marker is valid until the next one is added.
    SignalEmitter& AddSignal(double time, std::shared_ptr<const SignalAsset> signal);
    const std::vector<SignalEmitter>& markers() const { return markers_; }

    double duration() const override;

private:
    std::vector<SignalEmitter> markers_;
};

}  // namespace engine
