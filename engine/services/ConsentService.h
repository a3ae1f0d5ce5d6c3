#pragma once
// The user-consent service as the game uses it: update the consent information, load and show
// the consent form when one is required, then ask whether ads may be requested.
// IConsentService is what a phone build replaces. LocalConsent keeps the player's answer in the
// preference store ("consent_answer": 1 granted, 2 denied); its form is the game's own dialog,
// which reads PendingForm() and answers with Answer(). With nobody to answer (no window) the
// auto answer of the settings is taken, and without one the form fails (the answer stays
// unknown). Callbacks run on the main loop. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::services {

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    bool debugGeographyEea = false;
    std::vector<std::string> testDeviceIds;
};

enum class ConsentAnswer { Unknown = 0, Granted = 1, Denied = 2 };

class IConsentService {
public:
    virtual ~IConsentService() = default;
    // `done` gets an error text, or none.
    virtual void RequestInfoUpdate(const ConsentRequest& request,
                                   std::function<void(std::optional<std::string>)> done) = 0;
    virtual void LoadAndShowFormIfRequired(
        std::function<void(std::optional<std::string>)> done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual ConsentAnswer Answer() const = 0;
};

class LocalConsent final : public IConsentService {
public:
    static constexpr const char* kAnswerKey = "consent_answer";
    explicit LocalConsent(std::string autoAnswer);

    void RequestInfoUpdate(const ConsentRequest& request,
                           std::function<void(std::optional<std::string>)> done) override;
    void LoadAndShowFormIfRequired(std::function<void(std::optional<std::string>)> done) override;
    bool CanRequestAds() const override;
    ConsentAnswer Answer() const override;

    // The dialog's side: a form is waiting for the player's answer.
    bool PendingForm() const { return static_cast<bool>(formDone_); }
    void Answer(bool granted);
    // A dialog exists to answer the form (the auto answer is not taken).
    void SetDialogPresent(bool present) { dialogPresent_ = present; }
    // Makes the next info update fail (the service unreachable).
    void SetFailInfoUpdate(bool fail) { failInfoUpdate_ = fail; }

private:
    std::string autoAnswer_;
    bool dialogPresent_ = false;
    bool failInfoUpdate_ = false;
    bool updated_ = false;
    std::function<void(std::optional<std::string>)> formDone_;
};

}  // namespace engine::services
