/*
 * Runs the consent steps in sequence: refresh the consent information, show the form if one is
 * required, then call back to the caller. InitConsent stores the three functions and starts the
 * sequence; the answers arrive in nested callbacks that check whether this object still exists.
 */
#include "game/QuenloSDK/Scripts/ConsentManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/QuenloSDK/Scripts/QN_Utils.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"

namespace QuenloSDK {

void ConsentManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    Instance = this;
}

void ConsentManager::InitConsent(std::function<void()> callback, std::function<void()> pauseFunc,
                                 std::function<void()> resumeFunc) {
    // Stored before Init, since the service's answer uses them. A second call replaces the
    // functions of the first, and empty ones are skipped.
    _callback = std::move(callback);
    _pauseFunc = std::move(pauseFunc);
    _resumeFunc = std::move(resumeFunc);
    Init();
}

void ConsentManager::PauseGame() {
    if (_pauseFunc) {
        _pauseFunc();
    }
}

void ConsentManager::ResumeGame() {
    if (_resumeFunc) {
        _resumeFunc();
    }
}

void ConsentManager::Init() {
    engine::services::ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    // The debug geography and test devices are sent only in debug mode, so normal requests carry
    // neither.
    if (_isDebug) {
        request.debugGeographyEea = true;
        request.testDeviceIds = _testDeviceIds;
    }
    engine::Ref<ConsentManager> self(this);
    SdkServices::Get().consent->RequestInfoUpdate(
        request, [self](std::optional<std::string> error) {
            ConsentManager* me = self.get();
            if (me == nullptr) {
                return;
            }
            // This path ends before PauseGame, so there is nothing to resume and the caller
            // continues without a form.
            if (error) {
                QN_Utils::Log("Consent info update failed: " + *error, engine::LogType::Warning);
                if (me->_callback) {
                    me->_callback();
                }
                return;
            }
            me->PauseGame();
            SdkServices::Get().consent->LoadAndShowFormIfRequired(
                [self](std::optional<std::string> formError) {
                    ConsentManager* again = self.get();
                    if (again == nullptr) {
                        return;
                    }
                    // Resumes before the error check and the callback, so a failed form does not
                    // leave the game paused and the callback runs with time restored.
                    again->ResumeGame();
                    if (formError) {
                        QN_Utils::Log("Consent form: " + *formError, engine::LogType::Warning);
                    }
                    if (formError || SdkServices::Get().consent->CanRequestAds()) {
                        if (again->_callback) {
                            again->_callback();
                        }
                    }
                });
        });
}

}  // namespace QuenloSDK
