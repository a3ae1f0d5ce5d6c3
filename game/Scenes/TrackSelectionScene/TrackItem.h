#pragma once
// One level tile of the track selection: the level's name, its first-place cash and its
// recommended power (red when the current bike is below it, green otherwise; it only informs),
// and its status: completed, open (the player's current level, highlighted) or locked. A locked
// tile still answers a tap, so the screen can say why it is locked.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Model/Level.h"
#include "game/Scripts/Common/UIButton.h"

enum class TrackStatus { Locked = 0, Unlocked = 1, Completed = 2 };

class TrackItem : public engine::Behaviour {
public:
    static constexpr engine::Color kPowerShort{1.0f, 0.333f, 0.333f, 1.0f};
    static constexpr engine::Color kPowerEnough{0.333f, 1.0f, 0.361f, 1.0f};

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> powerReqText;
    engine::Ref<engine::GameObject> availableIcon;
    engine::Ref<engine::GameObject> lockedIcon;
    engine::Ref<engine::GameObject> completedMask;
    engine::Ref<engine::GameObject> completedIcon;
    engine::Ref<engine::GameObject> activeBorder;
    engine::Ref<engine::GameObject> notify;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> lockedImage;
    engine::Ref<UIButton> button;
    std::function<void(const Data::Model::Level&)> callback;

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void SetData(std::shared_ptr<const Data::Model::Level> level, TrackStatus status, int currentPR,
                 bool isLast);
    // The tile's button: the callback with the tile's level.
    void OnClick();

    TrackStatus status() const { return _status; }
    const Data::Model::Level* level() const { return _level.get(); }

private:
    void ShowStatus();

    std::shared_ptr<const Data::Model::Level> _level;
    TrackStatus _status = TrackStatus::Locked;
    int _currentPowerRate = 0;
};
