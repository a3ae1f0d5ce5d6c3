/*
 * Takes consent through three gates: the info update has to succeed, a stored answer then ends the
 * matter without a form, and otherwise formDone_ holds the callback until Answer(bool) settles it.
 * Results go out through MainThread::Post, not by direct call.
 */
#include "engine/services/ConsentService.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PlayerPrefs.h"

namespace engine::services {

LocalConsent::LocalConsent(std::string autoAnswer) : autoAnswer_(std::move(autoAnswer)) {}

void LocalConsent::RequestInfoUpdate(const ConsentRequest& /*request*/,
                                     std::function<void(std::optional<std::string>)> done) {
    const bool fail = failInfoUpdate_;
    // Set at once, before `done` runs; a failed update also takes back an earlier success.
    updated_ = !fail;
    MainThread::Post([done = std::move(done), fail] {
        if (done) {
            done(fail ? std::optional<std::string>("consent information unavailable")
                      : std::nullopt);
        }
    });
}

void LocalConsent::LoadAndShowFormIfRequired(std::function<void(std::optional<std::string>)> done) {
    if (!updated_) {
        MainThread::Post([done = std::move(done)] {
            if (done) {
                done("consent information not updated");
            }
        });
        return;
    }
    if (Answer() != ConsentAnswer::Unknown) {
        MainThread::Post([done = std::move(done)] {
            if (done) {
                done(std::nullopt);
            }
        });
        return;
    }
    // Stored before the auto answer is tried, because Answer(bool) does nothing while no form is
    // waiting.
    formDone_ = std::move(done);
    if (dialogPresent_) {
        return;
    }
    if (autoAnswer_ == "granted" || autoAnswer_ == "denied") {
        Answer(autoAnswer_ == "granted");
        return;
    }
    // Nobody can see a form (no window) and no answer is set: the form fails, as a phone's does
    // when it cannot show; the answer stays unknown and is asked again on the next start.
    auto failed = std::move(formDone_);
    formDone_ = nullptr;
    MainThread::Post([failed = std::move(failed)] { failed("no consent dialog to show"); });
}

void LocalConsent::Answer(bool granted) {
    if (!formDone_) {
        return;
    }
    PlayerPrefs::SetInt(kAnswerKey,
                        static_cast<int>(granted ? ConsentAnswer::Granted : ConsentAnswer::Denied));
    PlayerPrefs::Save();
    Log::Info(std::string("Consent: the player ") + (granted ? "agreed" : "declined"));
    auto done = std::move(formDone_);
    // A moved-from std::function has no guaranteed state; clearing it makes PendingForm() false
    // and a second answer a no-op.
    formDone_ = nullptr;
    MainThread::Post([done = std::move(done)] { done(std::nullopt); });
}

bool LocalConsent::CanRequestAds() const {
    return Answer() == ConsentAnswer::Granted;
}

// A stored number other than 1 or 2 reads as Unknown, so the form is asked for again.
ConsentAnswer LocalConsent::Answer() const {
    const int stored = PlayerPrefs::GetInt(kAnswerKey, 0);
    return stored == 1   ? ConsentAnswer::Granted
           : stored == 2 ? ConsentAnswer::Denied
                         : ConsentAnswer::Unknown;
}

}  // namespace engine::services
