/*
 * Runs house ads as a small state machine: a unit, keyed by format and id, goes from loading to
 * loaded or failed, and a full-screen one goes on to showing and back to idle. Load and CreateView
 * only start a countdown, which Update runs down before it fires the load callbacks. Show needs a
 * loaded unit and an empty showingKey_, the single slot for a full-screen ad. Update then advances
 * that ad's clock, and Finish empties the slot whether the player or the clock closes it.
 */
#include "engine/services/AdsMediationService.h"

#include "engine/core/Log.h"

namespace engine::services {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Mrec:
            return "MREC";
        case AdFormat::AppOpen:
            return "APPOPEN";
    }
    return "UNKNOWN";
}

LocalAdsMediation::LocalAdsMediation(const ServiceSettings& settings) : settings_(settings) {}

// The format is part of the key, so the same id under two formats makes two units: "BANNER/x" and
// "MREC/x".
std::string LocalAdsMediation::Key(AdFormat format, const std::string& adUnitId) {
    return std::string(AdFormatName(format)) + "/" + adUnitId;
}

void LocalAdsMediation::Initialize(std::function<void()> onInitialized) {
    // As the real service, the answer comes later (on the next update), never inside the call.
    if (onInitialized) {
        pendingInitialized_.push_back(std::move(onInitialized));
    } else {
        // With nobody waiting for the answer, the flag can be set at once.
        initialized_ = true;
    }
}

// One set serves all units of the format; a second call replaces the whole set, so callbacks left
// empty in it stop firing.
void LocalAdsMediation::SetCallbacks(AdFormat format, AdCallbacks callbacks) {
    callbacks_[format] = std::move(callbacks);
}

const AdCallbacks& LocalAdsMediation::CallbacksOf(AdFormat format) const {
    // The static empty set gives formats without callbacks something to refer to; callers test
    // each function before calling it.
    static const AdCallbacks none;
    const auto found = callbacks_.find(format);
    return found == callbacks_.end() ? none : found->second;
}

AdInfo LocalAdsMediation::InfoOf(const Unit& unit) const {
    return {.adUnitId = unit.id,
            .format = AdFormatName(unit.format),
            .networkName = "HouseAds",
            .placement = unit.placement,
            .revenue = settings_.adsRevenuePerImpression};
}

void LocalAdsMediation::Load(AdFormat format, const std::string& adUnitId) {
    Unit& unit = units_[Key(format, adUnitId)];
    unit.format = format;
    unit.id = adUnitId;
    // An ad already loaded or up is kept and gets no second onLoaded. A load under way starts
    // over: with a load time of 2 s, calls at 0 s and 1.5 s end at 3.5 s.
    if (unit.state == State::Showing || unit.state == State::Loaded) {
        return;
    }
    unit.state = State::Loading;
    unit.loadLeft = settings_.adsLoadSeconds;
}

bool LocalAdsMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    const auto found = units_.find(Key(format, adUnitId));
    return initialized_ && found != units_.end() && found->second.state == State::Loaded;
}

void LocalAdsMediation::Show(AdFormat format, const std::string& adUnitId,
                             const std::string& placement) {
    const std::string key = Key(format, adUnitId);
    auto found = units_.find(key);
    if (found == units_.end() || found->second.state != State::Loaded || showingKey_) {
        // A temporary unit carries the details of the refused call, so an unknown id adds nothing
        // to units_ and an ad that is up keeps its own placement.
        Unit unit;
        unit.format = format;
        unit.id = adUnitId;
        unit.placement = placement;
        if (const auto& failed = CallbacksOf(format).onDisplayFailed) {
            failed({-23, showingKey_ ? "another ad is showing" : "ad not ready"}, InfoOf(unit));
        }
        return;
    }
    Unit& unit = found->second;
    unit.placement = placement;
    unit.state = State::Showing;
    // The slot is taken before the callbacks run, so a Show made from onDisplayed is refused.
    showingKey_ = key;
    showingElapsed_ = 0.0;
    showingRewarded_ = false;
    const AdCallbacks& callbacks = CallbacksOf(format);
    // Copied before the callbacks, so onRevenuePaid reports the same values whatever onDisplayed
    // did to the unit.
    const AdInfo info = InfoOf(unit);
    if (callbacks.onDisplayed) {
        callbacks.onDisplayed(info);
    }
    if (callbacks.onRevenuePaid) {
        callbacks.onRevenuePaid(info);
    }
}

void LocalAdsMediation::CreateView(AdFormat format, const std::string& adUnitId,
                                   const std::string& /*position*/) {
    // Creating a view again hides it and restarts its load, unlike Load, which keeps a loaded ad;
    // extra parameters already set stay.
    Unit& unit = units_[Key(format, adUnitId)];
    unit.format = format;
    unit.id = adUnitId;
    unit.view = true;
    unit.visible = false;
    unit.state = State::Loading;
    unit.loadLeft = settings_.adsLoadSeconds;
}

void LocalAdsMediation::DestroyView(AdFormat format, const std::string& adUnitId) {
    units_.erase(Key(format, adUnitId));
}

// Pays each time a loaded view goes from hidden to visible: show, hide, show pays twice, while two
// shows in a row pay once.
void LocalAdsMediation::ShowView(AdFormat format, const std::string& adUnitId) {
    const auto found = units_.find(Key(format, adUnitId));
    if (found != units_.end() && found->second.view) {
        Unit& unit = found->second;
        // A view that was up without its ad counts its impression when the ad arrives.
        const bool impression = !unit.visible && unit.state == State::Loaded;
        unit.visible = true;
        if (impression) {
            if (const auto& paid = CallbacksOf(format).onRevenuePaid) {
                paid(InfoOf(unit));
            }
        }
    }
}

void LocalAdsMediation::HideView(AdFormat format, const std::string& adUnitId) {
    const auto found = units_.find(Key(format, adUnitId));
    if (found != units_.end()) {
        // Only visibility changes: a load under way goes on, and a loaded view can be shown again
        // without a new one.
        found->second.visible = false;
    }
}

void LocalAdsMediation::SetViewExtraParameter(AdFormat format, const std::string& adUnitId,
                                              const std::string& key, const std::string& value) {
    // Makes the unit if there is none, so parameters may be set before CreateView, which then
    // fills in format and id.
    units_[Key(format, adUnitId)].extra[key] = value;
}

void LocalAdsMediation::Update(double realSeconds) {
    if (!pendingInitialized_.empty()) {
        // Set before the callbacks run, so they already see IsInitialized() as true.
        initialized_ = true;
        // The list is moved out first: an Initialize made from a callback then queues for the next
        // update instead of growing the vector being walked.
        const auto waiting = std::move(pendingInitialized_);
        pendingInitialized_.clear();
        for (const auto& done : waiting) {
            done();
        }
    }
    // Loads that end this update; their callbacks may start new loads.
    std::vector<std::string> ended;
    // Only keys are gathered here, since a callback that adds or erases units would disturb a walk
    // over the map. Even a load time of 0 ends here, not in the call that began it.
    for (auto& [key, unit] : units_) {
        if (unit.state == State::Loading) {
            unit.loadLeft -= realSeconds;
            if (unit.loadLeft <= 0.0) {
                ended.push_back(key);
            }
        }
    }
    for (const std::string& key : ended) {
        const auto found = units_.find(key);
        // A callback earlier in this loop may have destroyed the unit, so it is looked up afresh.
        if (found == units_.end() || found->second.state != State::Loading) {
            continue;
        }
        Unit& unit = found->second;
        const AdCallbacks& callbacks = CallbacksOf(unit.format);
        if (settings_.adsFailLoads) {
            unit.state = State::Failed;
            if (callbacks.onLoadFailed) {
                callbacks.onLoadFailed(unit.id, {204, "No fill (house ads set to fail)"});
            }
        } else {
            // The state changes before onLoaded, so that callback can call Show straight away;
            // this update's realSeconds then already count towards the new ad's time.
            unit.state = State::Loaded;
            if (callbacks.onLoaded) {
                callbacks.onLoaded(InfoOf(unit));
            }
            if (unit.view && unit.visible && callbacks.onRevenuePaid) {
                callbacks.onRevenuePaid(InfoOf(unit));
            }
        }
    }
    if (!showingKey_) {
        return;
    }
    const auto found = units_.find(*showingKey_);
    // The unit was erased while its ad was up: the slot is freed for the next Show, and no
    // onHidden is sent.
    if (found == units_.end()) {
        showingKey_.reset();
        return;
    }
    Unit& unit = found->second;
    showingElapsed_ += realSeconds;
    // showingRewarded_ limits the reward to one per showing. This step precedes the automatic
    // close, so a long update that passes both times still rewards before onHidden.
    if (unit.format == AdFormat::Rewarded && !showingRewarded_ &&
        showingElapsed_ >= settings_.adsRewardedSeconds) {
        showingRewarded_ = true;
        if (const auto& reward = CallbacksOf(unit.format).onRewardReceived) {
            reward(InfoOf(unit));
        }
    }
    // CanClose() is true for a rewarded ad from the start, so the maximum is what holds it open:
    // with an auto-close of 3 s and a reward time of 5 s, it closes at 5 s.
    if (!playerCanClose_ && CanClose() &&
        showingElapsed_ >= std::max(settings_.adsAutoCloseSeconds, Showing()->closeDelay)) {
        Finish(unit);
    }
}

std::optional<LocalAdsMediation::FullScreen> LocalAdsMediation::Showing() const {
    if (!showingKey_) {
        return std::nullopt;
    }
    const auto found = units_.find(*showingKey_);
    if (found == units_.end()) {
        return std::nullopt;
    }
    const Unit& unit = found->second;
    const double delay = unit.format == AdFormat::Rewarded ? settings_.adsRewardedSeconds
                         : unit.format == AdFormat::Interstitial
                             ? settings_.adsInterstitialCloseDelay
                             : 0.0;
    return FullScreen{unit.format, unit.id, showingElapsed_, delay, showingRewarded_};
}

bool LocalAdsMediation::CanClose() const {
    const auto showing = Showing();
    // A rewarded ad may be closed early too: then it pays nothing.
    return showing &&
           (showing->format == AdFormat::Rewarded || showing->elapsed >= showing->closeDelay);
}

void LocalAdsMediation::Close() {
    if (!CanClose()) {
        return;
    }
    // CanClose() has just shown that the key is set and its unit exists, so at() finds it.
    Finish(units_.at(*showingKey_));
}

void LocalAdsMediation::Click() {
    if (const auto showing = Showing()) {
        if (const auto& clicked = CallbacksOf(showing->format).onClicked) {
            clicked(InfoOf(units_.at(*showingKey_)));
        }
    }
}

void LocalAdsMediation::Finish(Unit& unit) {
    unit.state = State::Idle;
    // Freed before onHidden, so the callback can load this unit again or show another at once.
    showingKey_.reset();
    if (const auto& hidden = CallbacksOf(unit.format).onHidden) {
        hidden(InfoOf(unit));
    }
}

std::vector<std::pair<AdFormat, std::string>> LocalAdsMediation::VisibleViews() const {
    std::vector<std::pair<AdFormat, std::string>> views;
    for (const auto& [key, unit] : units_) {
        if (unit.view && unit.visible && unit.state == State::Loaded) {
            views.emplace_back(unit.format, unit.id);
        }
    }
    return views;
}

}  // namespace engine::services
