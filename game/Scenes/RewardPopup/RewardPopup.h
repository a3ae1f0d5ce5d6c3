#pragma once
// The reward popup "RewardPopup": shows what the player has just been given (the grant has
// already happened) with a title, a description, one line per item and a button; its data's
// callback runs when the button closes it. An empty list never shows: the callback runs and the
// popup closes at once.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/Data/Model/RewardItem.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scenes/RewardPopup/RewardPopupData.h"

class RewardPopup : public ZebController {
public:
    static constexpr const char* kSceneName = "RewardPopup";
    static constexpr const char* kDefaultTitle = "CONGRATULATION !";
    static constexpr const char* kDefaultDesc = "You have received !";
    static constexpr const char* kDefaultButton = "NEXT";

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Text> nameBtn;
    engine::Ref<engine::Transform> rewardContainer;
    // The line template (a RewardItemView, kept inactive).
    engine::Ref<engine::GameObject> itemPrefab;
    std::vector<Data::Model::RewardItem> rewardItems;

    void OnSet(const std::any& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClose();
    void InitList();
    void RemapReferences(const engine::ObjectRemap& remap) override;

    const std::optional<RewardPopupData>& data() const { return _data; }

    static void BuildScene();
    static void RegisterScene();

private:
    std::optional<RewardPopupData> _data;
};
