#pragma once
// The tile of one helmet or suit in the rider screen's lists, made from
// "UI/Garage/RiderPartItem": the part's icon, whether it is on view and whether it is owned.
#include "game/Data/Model/RiderPart.h"
#include "game/Scenes/CustomizeScene/CustomizeBaseItem.h"
#include "game/Scenes/CustomizeScene/TileMarks.h"
#include "game/Scripts/Common/NotificationData.h"

class RiderPartItem : public CustomizeBaseItem<Data::Model::RiderPart> {
public:
    static constexpr const char* kTemplatePath = "UI/Garage/RiderPartItem";

    TileMarks marks;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { marks.Remap(remap); }

    using CustomizeBaseItem::Init;
    void Init(std::shared_ptr<const Data::Model::RiderPart> data, Callback onSelect) override;
    void OnSelectItem() override;
    void UpdateUI(int selectedId) override;
    void OnSelectRiderPart(const NotificationData& data);
    void OnUnlockRiderPart(const NotificationData& data);

    static void RegisterTemplate();
};
