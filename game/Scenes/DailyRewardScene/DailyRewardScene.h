#pragma once
// "DailyRewardScene": the calendar of the sheet's daily-reward rows in a horizontal recycling
// list, opening at the first claimable day. Home decides when the calendar unlocks and starts.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingListView.h"
#include "game/Data/Model/DailyReward.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class DailyRewardScene final : public ZebController {
public:
    static constexpr float kCellSize = 280.0f;

    engine::Ref<engine::RecyclingListView> listView;

    int JumpIndex() const;
    // Empty: nothing calls it.
    void OnFail() {}
    const std::vector<std::shared_ptr<const Data::Model::DailyReward>>& rows() const {
        return _data;
    }

    void Start() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    static void BuildScene();
    static void RegisterScene();

private:
    void BindCell(engine::GameObject& cell, int index);

    std::vector<std::shared_ptr<const Data::Model::DailyReward>> _data;
    bool _isFirstLoad = false;
};
