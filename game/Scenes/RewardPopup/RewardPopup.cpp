/*
 * Shows the rewards a player has been given and runs a follow-up step when they move on. OnSet
 * stores the data, then either has InitList fill the card or, with no items, runs the callback and
 * closes the popup. The button wired in BuildScene leads to OnClose, which asks for the close
 * first and runs the callback after it. BuildScene also makes the hidden line template that
 * InitList copies once per item.
 */
#include "game/Scenes/RewardPopup/RewardPopup.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/ResultPopup/PopupWidgets.h"
#include "game/Scenes/RewardPopup/RewardItemView.h"
#include "game/Scripts/Common/GlobalFunction.h"

namespace {

void PlayUiSound(const std::string& key) {
    if (VOXA::AudioManager* audio = VOXA::AudioManager::Instance()) {
        audio->Play(key, VOXA::AudioGroup::UI);
    }
}

// By name: this popup, even while another opens over it.
void CloseTop() {
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->ClosePopUp(RewardPopup::kSceneName, false);
    }
}

// Returns one of its arguments by reference. The defaults below are passed as temporary strings,
// so the result has to be used within the same statement, as InitList does.
const std::string& OrDefault(const std::string& text, const std::string& fallback) {
    return text.empty() ? fallback : text;
}

}  // namespace

void RewardPopup::OnSet(const std::any& data) {
    ZebController::OnSet(data);
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so both cases land in the else branch.
    if (const auto* given = std::any_cast<RewardPopupData>(&data)) {
        _data = *given;
        rewardItems = _data->items;
    } else {
        // Opening with no data at all is accepted quietly; a value of the wrong type is what gets
        // logged.
        if (data.has_value()) {
            engine::Log::Warning("RewardPopup: the data is not a reward list; nothing to show");
        }
        _data.reset();
        rewardItems.clear();
    }
    if (!rewardItems.empty()) {
        InitList();
        return;
    }
    if (_data && _data->cb) {
        // A copy: the step may open another reward popup, which sets new data here.
        const std::function<void()> cb = _data->cb;
        cb();
    }
    CloseTop();
}

void RewardPopup::InitList() {
    // Stands in for a text when there is no data. Being empty, it makes OrDefault pick the default
    // caption.
    const std::string none;
    if (engine::Text* text = title.get()) {
        text->SetText(OrDefault(_data ? _data->title : none, kDefaultTitle));
    }
    if (engine::Text* text = desc.get()) {
        text->SetText(OrDefault(_data ? _data->desc : none, kDefaultDesc));
    }
    if (engine::Text* text = nameBtn.get()) {
        text->SetText(OrDefault(_data ? _data->nameBtn : none, kDefaultButton));
    }
    engine::Transform* list = rewardContainer.get();
    const engine::GameObject* prefab = itemPrefab.get();
    // The three texts are already set by now, so a popup without a container or template still
    // shows its captions, just no lines.
    if (list == nullptr || prefab == nullptr) {
        return;
    }
    // Lines from an earlier OnSet go first, otherwise the new items would be added after the old
    // ones.
    GlobalFunction::DestroyAllChild(*list, true);
    for (const Data::Model::RewardItem& item : rewardItems) {
        engine::GameObject& line = GlobalFunction::AddChild(*list, *prefab);
        // The template is kept inactive, so its copy has to be switched on. That happens before
        // Init, which the view allows for by drawing nothing until it has an item.
        line.SetActive(true);
        if (RewardItemView* view = line.GetComponent<RewardItemView>()) {
            view->Init(item);
        }
    }
}

void RewardPopup::OnEnable() {
    ZebController::OnEnable();
    PlayUiSound("claim_reward");
}

void RewardPopup::OnDisable() {
    ZebController::OnDisable();
    PlayUiSound("hide_popup");
}

void RewardPopup::OnClose() {
    // The close is asked for first; the navigation serves it before anything the step opens.
    CloseTop();
    if (_data && _data->cb) {
        // A copy: the step may open another reward popup, which sets new data here.
        const std::function<void()> cb = _data->cb;
        // Once per close: a second press while the popup closes runs nothing.
        _data->cb = nullptr;
        cb();
    }
}

void RewardPopup::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    title = remap.Remap(title);
    desc = remap.Remap(desc);
    nameBtn = remap.Remap(nameBtn);
    rewardContainer = remap.Remap(rewardContainer);
    itemPrefab = remap.Remap(itemPrefab);
}

void RewardPopup::BuildScene() {
    using engine::Color;
    using PopupWidgets::Label;
    using PopupWidgets::Panel;
    engine::GameObject& canvas = PopupWidgets::SceneCanvas(kSceneName);
    engine::GameObject& card =
        Panel(canvas, "Card", {0.28f, 0.15f}, {0.72f, 0.85f}, Color{0.05f, 0.06f, 0.09f, 0.94f})
            .gameObject();

    engine::GameObject& controllerObject = engine::GameObject::Create("Controller");
    controllerObject.transform().SetParent(canvas.transform().parent(), false);
    // Inactive while the references are filled in; the last line of this method switches it on, so
    // the popup is enabled with its widgets and template in place.
    controllerObject.SetActive(false);
    auto& popup = controllerObject.AddComponent<RewardPopup>();
    // The button's handler captures this reference rather than a raw pointer and tests it on each
    // press, so a press after the popup is gone does nothing.
    const engine::Ref<RewardPopup> self(popup);

    popup.title = Label(card, "Title", {0.0f, 0.84f}, {1.0f, 0.98f}, 40);
    popup.title->SetFontStyle(engine::FontStyle::Bold);
    popup.desc = Label(card, "Desc", {0.05f, 0.72f}, {0.95f, 0.84f}, 26);

    engine::GameObject& list =
        PopupWidgets::Child(card, "RewardContainer", {0.1f, 0.2f}, {0.9f, 0.7f}).gameObject();
    auto& layout = list.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 12.0f;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    popup.rewardContainer = list.transform();

    // The template is a child of the card, not of the reward container, so clearing the container
    // in InitList does not destroy it.
    engine::Image& lineBg =
        Panel(card, "RewardItem", {0.0f, 0.0f}, {0.0f, 0.0f}, Color{0.2f, 0.24f, 0.34f, 1.0f});
    // Both anchors sit on the same point, so the size delta is the line's whole size, 150 by 170
    // units.
    lineBg.rectTransform().SetSizeDelta({150.0f, 170.0f});
    engine::GameObject& line = lineBg.gameObject();
    auto& view = line.AddComponent<RewardItemView>();
    view.rarityBackground = lineBg;
    view.icon = Panel(line, "Icon", {0.15f, 0.3f}, {0.85f, 0.9f}, Color{1, 1, 1, 1});
    view.typeLabel = Label(line, "Type", {0.0f, 0.0f}, {1.0f, 0.28f}, 22);
    // Its band, 0.3 to 0.5, covers the lower third of the icon's 0.3 to 0.9; creating it after the
    // icon puts it on top.
    view.rewardAmountLabel = Label(line, "Amount", {0.0f, 0.3f}, {1.0f, 0.5f}, 26);
    view.rewardAmountLabel->SetFontStyle(engine::FontStyle::Bold);
    line.SetActive(false);
    popup.itemPrefab = line;

    engine::Button& button =
        PopupWidgets::CaptionButton(card, "Next", {0.3f, 0.04f}, {0.7f, 0.16f}, kDefaultButton,
                                    Color{0.2f, 0.65f, 0.3f, 1.0f}, [self] {
                                        if (RewardPopup* me = self.get()) {
                                            me->OnClose();
                                        }
                                    });
    // Keeps the caption inside the button, so InitList can replace the default text with the one
    // from the data.
    popup.nameBtn = button.GetComponentInChildren<engine::Text>();
    controllerObject.SetActive(true);
}

void RewardPopup::RegisterScene() {
    engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene&) { BuildScene(); });
}
