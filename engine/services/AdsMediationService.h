#pragma once
// The ads-mediation service as the game uses it: start-up with consent and user id, then per
// format (banner, interstitial, rewarded, MREC, app-open) load, ready, show and hide, with the
// format's callbacks and the revenue of each impression. IAdsMediation is what a phone build
// replaces. LocalAdsMediation serves the game's own house ads: loads take a set time and fail
// on purpose when the settings say so; a shown full-screen ad stays up until the player closes
// it (after the interstitial's close delay, or once a rewarded ad's countdown has paid) or, with
// nobody to close it, by itself. Time passes through Update (real seconds); every callback runs
// inside Update or a call on the main thread. Main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ServiceSettings.h"

namespace engine::services {

enum class AdFormat { Banner, Interstitial, Rewarded, Mrec, AppOpen };
const char* AdFormatName(AdFormat format);

struct AdError {
    int code = 0;
    std::string message;
};

struct AdInfo {
    std::string adUnitId;
    std::string format;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;
};

struct AdCallbacks {
    std::function<void(const AdInfo&)> onLoaded;
    std::function<void(const std::string& adUnitId, const AdError&)> onLoadFailed;
    std::function<void(const AdInfo&)> onDisplayed;
    std::function<void(const AdError&, const AdInfo&)> onDisplayFailed;
    std::function<void(const AdInfo&)> onClicked;
    std::function<void(const AdInfo&)> onHidden;
    std::function<void(const AdInfo&)> onRewardReceived;
    std::function<void(const AdInfo&)> onRevenuePaid;
};

class IAdsMediation {
public:
    virtual ~IAdsMediation() = default;
    // The service's name, sent as "ad_platform".
    virtual std::string Name() const = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetCallbacks(AdFormat format, AdCallbacks callbacks) = 0;
    // Full-screen formats.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId,
                      const std::string& placement) = 0;
    // Banner and MREC views: made (and loaded) at a position, then shown and hidden.
    virtual void CreateView(AdFormat format, const std::string& adUnitId,
                            const std::string& position) = 0;
    virtual void DestroyView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void ShowView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void HideView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void SetViewExtraParameter(AdFormat format, const std::string& adUnitId,
                                       const std::string& key, const std::string& value) = 0;
    virtual void Update(double realSeconds) = 0;
};

class LocalAdsMediation final : public IAdsMediation {
public:
    explicit LocalAdsMediation(const ServiceSettings& settings);

    std::string Name() const override { return "HouseAds"; }
    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }

    void SetCallbacks(AdFormat format, AdCallbacks callbacks) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    void CreateView(AdFormat format, const std::string& adUnitId,
                    const std::string& position) override;
    void DestroyView(AdFormat format, const std::string& adUnitId) override;
    void ShowView(AdFormat format, const std::string& adUnitId) override;
    void HideView(AdFormat format, const std::string& adUnitId) override;
    void SetViewExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                               const std::string& value) override;
    void Update(double realSeconds) override;

    // What the house-ad UI draws, and what its buttons do.
    struct FullScreen {
        AdFormat format;
        std::string adUnitId;
        double elapsed = 0.0;
        double closeDelay = 0.0;  // seconds before close is offered
        bool rewarded = false;    // the reward has been paid
    };
    std::optional<FullScreen> Showing() const;
    bool CanClose() const;
    // Closes the full-screen ad (ignored before it may close).
    void Close();
    void Click();
    // Banner and MREC views that are up now, with their unit ids.
    std::vector<std::pair<AdFormat, std::string>> VisibleViews() const;
    // A UI that lets the player close ads: the ads no longer close by themselves.
    void SetPlayerCanClose(bool can) { playerCanClose_ = can; }
    void SetFailLoads(bool fail) { settings_.adsFailLoads = fail; }

    bool hasUserConsent() const { return consent_; }
    const std::string& userId() const { return userId_; }

private:
    enum class State { Idle, Loading, Loaded, Failed, Showing };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        std::string id;
        State state = State::Idle;
        double loadLeft = 0.0;
        bool view = false;
        bool visible = false;
        std::string placement;
        std::map<std::string, std::string> extra;
    };
    static std::string Key(AdFormat format, const std::string& adUnitId);
    AdInfo InfoOf(const Unit& unit) const;
    const AdCallbacks& CallbacksOf(AdFormat format) const;
    void Finish(Unit& unit);

    ServiceSettings settings_;
    std::string sdkKey_;
    bool consent_ = false;
    bool doNotSell_ = false;
    std::string userId_;
    bool initialized_ = false;
    std::vector<std::function<void()>> pendingInitialized_;
    bool playerCanClose_ = false;
    std::map<AdFormat, AdCallbacks> callbacks_;
    std::map<std::string, Unit> units_;
    std::optional<std::string> showingKey_;
    double showingElapsed_ = 0.0;
    bool showingRewarded_ = false;
};

}  // namespace engine::services
