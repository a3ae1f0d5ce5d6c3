#include "game/Scenes/ResultPopup/ResultPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using VOXA::Helpers::UIHelper;

RectTransform& Child(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                     const Vector2& anchorMax) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

engine::Text& Label(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                    const Vector2& anchorMax, int size, engine::TextAnchor alignment) {
    auto& text =
        Child(parent, name, anchorMin, anchorMax).gameObject().AddComponent<engine::Text>();
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

std::string Line(const VOXA::Competitor& racer, int place) {
    const VOXA::VOXAEntity* entity = racer.Entity();
    const auto* definer = entity ? entity->ProfileDefiner() : nullptr;
    const std::string name = UIHelper::FormatNameText(definer ? definer->definition.get() : nullptr,
                                                      VOXA::NameDisplayMode::FullName);
    std::string result;
    if (racer.IsDisqualified) {
        result = "DNF";
    } else if (racer.IsFinished()) {
        result = UIHelper::FormatTimeText(racer.TotalRaceTime, VOXA::TimeFormat::MinSecMs, false);
    } else {
        result = "racing";
    }
    std::string line = UIHelper::FormatOrdinalText(place, -1.0f) + "   " + name + "   " + result;
    return entity && entity->IsPlayer() ? "<color=#FFD54A>" + line + "</color>" : line;
}

}  // namespace

void ResultPopup::OnSet(const std::any& data) {
    const bool* flag = std::any_cast<bool>(&data);
    _isFirstWin = flag != nullptr && *flag;
}

void ResultPopup::OnShow() {
    _standings.clear();
    std::vector<const VOXA::Competitor*> racers;
    if (const VOXA::RaceManager* race = VOXA::RaceManager::Instance()) {
        if (VOXA::EntityRuntimeSet* entities = race->Entities()) {
            for (const engine::Ref<VOXA::VOXAEntity>& entry : entities->Items()) {
                if (const VOXA::VOXAEntity* entity = entry.get(); entity && entity->Competitor()) {
                    racers.push_back(entity->Competitor());
                }
            }
        }
    }
    const auto placeOf = [](const VOXA::Competitor* racer) {
        const int place = racer->FinalPosition > 0 ? racer->FinalPosition : racer->Position;
        return place > 0 ? place : 1 << 20;
    };
    std::stable_sort(racers.begin(), racers.end(),
                     [&](const auto* a, const auto* b) { return placeOf(a) < placeOf(b); });
    std::string table;
    for (std::size_t i = 0; i < racers.size(); ++i) {
        _standings.push_back(Line(*racers[i], static_cast<int>(i) + 1));
        table += (i == 0 ? "" : "\n") + _standings.back();
    }
    if (engine::Text* title = titleText.get()) {
        title->SetText(_isFirstWin ? "LEVEL COMPLETE" : "RACE RESULT");
    }
    if (engine::Text* text = standingsText.get()) {
        text->SetText(table);
    }
}

void ResultPopup::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    titleText = remap.Remap(titleText);
    standingsText = remap.Remap(standingsText);
}

void ResultPopup::BuildScene() {
    GameObject& root = GameObject::Create(kSceneName);
    root.AddComponent<ZebRoot>();
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.transform().SetParent(&root.transform(), false);
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.matchWidthOrHeight = 1.0f;
    RectTransform& panel = Child(canvasObject, "Panel", {0.3f, 0.12f}, {0.7f, 0.88f});
    auto& background = panel.gameObject().AddComponent<engine::Image>();
    background.SetColor(engine::Color{0.05f, 0.06f, 0.09f, 0.85f});
    GameObject& controllerObject = GameObject::Create("Controller");
    controllerObject.transform().SetParent(&root.transform(), false);
    auto& popup = controllerObject.AddComponent<ResultPopup>();
    popup.titleText = Label(panel.gameObject(), "Title", {0.0f, 0.85f}, {1.0f, 1.0f}, 40,
                            engine::TextAnchor::MiddleCenter);
    popup.titleText->SetFontStyle(engine::FontStyle::Bold);
    popup.standingsText = Label(panel.gameObject(), "Standings", {0.08f, 0.04f}, {0.92f, 0.84f}, 26,
                                engine::TextAnchor::UpperLeft);
}

void ResultPopup::RegisterScene() {
    engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene&) { BuildScene(); });
}
