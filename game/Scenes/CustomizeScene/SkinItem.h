#pragma once
// The tile of one bike skin in the customise screen's list, made from "UI/Garage/SkinItem":
// shows the skin's icon, whether it is the one on view and whether the bike owns it.
#include "game/Data/Model/BikeSkin.h"
#include "game/Scenes/CustomizeScene/CustomizeBaseItem.h"
#include "game/Scenes/CustomizeScene/TileMarks.h"
#include "game/Scripts/Common/NotificationData.h"

class SkinItem : public CustomizeBaseItem<Data::Model::BikeSkin> {
public:
    static constexpr const char* kTemplatePath = "UI/Garage/SkinItem";

    TileMarks marks;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { marks.Remap(remap); }

    using CustomizeBaseItem::Init;
    void Init(std::shared_ptr<const Data::Model::BikeSkin> data, int userBikeId,
              Callback onSelect) override;
    void OnSelectItem() override;
    void UpdateUI(int selectedId) override;
    void OnSelectSkin(const NotificationData& data);
    void OnUnlockSkin(const NotificationData& data);

    // Registers the tile template with the resources.
    static void RegisterTemplate();
};
