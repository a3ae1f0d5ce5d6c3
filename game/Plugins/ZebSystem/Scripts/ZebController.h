#pragma once
// The base of every screen and popup controller. The manager drives the hooks: opening calls
// OnSet(data), plays the show motion, then OnFocus(true) and OnShow(); closing calls
// OnFocus(false) and OnHide(), plays the hide motion and deactivates the scene. Subclasses
// call the base hook from their overrides. One-shot OnActive/OnDeactive callbacks are stored
// by the manager's open step.
#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/Plugins/ZebSystem/Scripts/ZebTypes.h"

class ZebController : public engine::Behaviour {
public:
    ZebCallBackDelegate OnActive;
    ZebCallBackDelegate OnDeactive;

    Bgm BgmType() const { return _BgmType; }
    void SetBgmType(Bgm type) { _BgmType = type; }
    const std::string& BgmName() const { return _BgmName; }
    void SetBgmName(std::string name) { _BgmName = std::move(name); }
    // The scene stays loaded (cached) when it closes.
    bool IsCache() const { return _IsCache; }
    void SetIsCache(bool cache) { _IsCache = cache; }
    const std::string& CurrentBgm() const { return _CurrentBgm; }
    void SetCurrentBgm(std::string name) { _CurrentBgm = std::move(name); }
    bool IsStarted() const { return _IsStarted; }

    void Awake() override;
    void Start() override;
    // Lets a scene run on its own, without a manager.
    virtual void OnStartWithoutSceneManager() {}
    // Runs once the controller has started and again at every later enable.
    virtual void OnEnableFS() {}
    void OnEnable() override;
    virtual void OnSet(const std::any& /*data*/) {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    void OnDisable() override {}
    virtual void OnFocus(bool /*isFocus*/) {}
    virtual void OnKeyBack();
    virtual void OnAnimEnded() {}

private:
    Bgm _BgmType = Bgm::NONE;
    std::string _BgmName;
    bool _IsCache = true;
    std::string _CurrentBgm;
    bool _IsStarted = false;
};
