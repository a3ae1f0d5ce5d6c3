#include "game/Art/ShowcaseHud.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Art/ShowcaseReplay.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using VOXA::Helpers::UIHelper;

VOXA::SpeedUnit SpeedUnitShown() {
    const VOXA::VOXACore* core = VOXA::VOXACore::Instance();
    return core ? core->UISettings().speedUnit : VOXA::SpeedUnit::KMH;
}

constexpr const char* kPanelSprite = "UI/ShowcasePanel";

RectTransform& Rect(GameObject& parent, const std::string& name, const Vector2& anchor,
                    const Vector2& pivot, const Vector2& position, const Vector2& size) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Text& Label(GameObject& parent, const std::string& name, const Vector2& anchor,
                    const Vector2& pivot, const Vector2& position, const Vector2& size,
                    int fontSize, engine::TextAnchor alignment, bool bold = false) {
    RectTransform& rect = Rect(parent, name, anchor, pivot, position, size);
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    text.SetRaycastTarget(false);
    return text;
}

GameObject& Panel(GameObject& parent, const std::string& name, const Vector2& anchor,
                  const Vector2& pivot, const Vector2& position, const Vector2& size) {
    RectTransform& rect = Rect(parent, name, anchor, pivot, position, size);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetSprite(kPanelSprite, {32.0f, 32.0f});
    image.SetType(engine::Image::Type::Sliced);
    image.SetColor(Color{0.05f, 0.06f, 0.09f, 0.62f});
    image.SetRaycastTarget(false);
    return rect.gameObject();
}

// The rider's name from its profile, else the racer's object's.
std::string RiderName(const engine::GameObject& racer) {
    const auto* definer = racer.GetComponent<VOXA::ProfileDefiner>();
    if (definer == nullptr || !definer->definition) {
        return racer.name();
    }
    const VOXA::ProfileDefinition& profile = *definer->definition;
    return profile.lastName.empty() ? profile.firstName
                                    : profile.firstName + " " + profile.lastName;
}

// How long "GO!" stays up after the start.
constexpr float kGoSeconds = 1.0f;

const std::string& TextOf(const engine::Ref<engine::Text>& text) {
    static const std::string none;
    return text ? text->text() : none;
}

}  // namespace

void RegisterShowcaseSprites() {
    engine::Resources::Register<engine::Sprite>(kPanelSprite, [] {
        constexpr int kSize = 32;
        constexpr float kRadius = 10.0f;
        auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, false);
        texture->SetName("Showcase Panel");
        texture->SetWrapMode(engine::TextureWrapMode::Clamp);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Distance outside the rounded rectangle, antialiased over a pixel.
                const float cx = std::clamp(static_cast<float>(x) + 0.5f, kRadius, kSize - kRadius);
                const float cy = std::clamp(static_cast<float>(y) + 0.5f, kRadius, kSize - kRadius);
                const float d = std::hypot(static_cast<float>(x) + 0.5f - cx,
                                           static_cast<float>(y) + 0.5f - cy);
                const float alpha = std::clamp(kRadius - d + 0.5f, 0.0f, 1.0f);
                texture->SetPixel(
                    x, y,
                    engine::Color32{255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f)});
            }
        }
        texture->Apply();
        return engine::Sprite::Create(texture, {0, 0, kSize, kSize}, {0.5f, 0.5f}, 100.0f,
                                      engine::Vector4{kRadius + 1.0f});
    });
}

ShowcaseHud& ShowcaseHud::Build(ShowcaseRace& race) {
    RegisterShowcaseSprites();
    GameObject& root = GameObject::Create("HUD");
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(10);
    root.AddComponent<engine::CanvasScaler>();
    auto& hud = root.AddComponent<ShowcaseHud>();
    hud.race_ = race;

    GameObject& info = Panel(root, "Info", {0, 1}, {0, 1}, {18, -18}, {380, 86});
    hud.title_ = Label(info, "Title", {0, 1}, {0, 1}, {16, -10}, {350, 36}, 26,
                       engine::TextAnchor::UpperLeft, true);
    hud.detail_ = Label(info, "Detail", {0, 1}, {0, 1}, {16, -48}, {350, 28}, 19,
                        engine::TextAnchor::UpperLeft);
    GameObject& gauge = Panel(root, "Speed", {1, 0}, {1, 0}, {-18, 18}, {230, 96});
    hud.speed_ = Label(gauge, "Value", {0, 0.5f}, {0, 0.5f}, {10, 4}, {136, 80}, 60,
                       engine::TextAnchor::MiddleRight, true);
    Label(gauge, "Unit", {1, 0.5f}, {1, 0.5f}, {-12, -12}, {66, 30}, 20,
          engine::TextAnchor::MiddleLeft)
        .SetText(UIHelper::GetSpeedUnitSymbol(SpeedUnitShown()));
    hud.gear_ = Label(gauge, "Gear", {1, 0.5f}, {1, 0.5f}, {-12, 18}, {66, 34}, 26,
                      engine::TextAnchor::MiddleLeft, true);
    hud.countdown_ = Label(root, "Countdown", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 140}, {600, 140}, 110,
                           engine::TextAnchor::MiddleCenter, true);
    hud.countdown_->SetColor(Color{1.0f, 0.85f, 0.2f, 1.0f});
    if (race.playerRides()) {
        // The keys of the input definition the player rides with.
        GameObject& help = Panel(root, "Keys", {0, 0}, {0, 0}, {18, 18}, {600, 66});
        engine::Text& keys = Label(help, "Text", {0, 0.5f}, {0, 0.5f}, {14, 0}, {580, 56}, 17,
                                   engine::TextAnchor::MiddleLeft);
        keys.SetText(
            "<b>W/S</b> throttle, brake   <b>A/D</b> steer (or arrows)   <b>Shift</b> nitro   "
            "<b>Space</b> handbrake\n<b>Q/E</b> gears   <b>R</b> hold: respawn   <b>Esc</b> "
            "pause   <b>C</b> camera   <b>-/=</b> rider   <b>1-8</b> pick");
        keys.SetColor(Color{1.0f, 1.0f, 1.0f, 0.85f});
    } else {
        GameObject& help = Panel(root, "Keys", {0, 0}, {0, 0}, {18, 18}, {430, 40});
        engine::Text& keys = Label(help, "Text", {0, 0.5f}, {0, 0.5f}, {14, 0}, {410, 30}, 18,
                                   engine::TextAnchor::MiddleLeft);
        keys.SetText(
            "<b>C</b> camera    <b>-/=</b> rider    <b>Tab</b> next rider    <b>Esc</b> quit");
        keys.SetColor(Color{1.0f, 1.0f, 1.0f, 0.85f});
    }
    GameObject& replay = Panel(root, "Replay", {0.5f, 1}, {0.5f, 1}, {0, -18}, {720, 40});
    hud.replay_ = Label(replay, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 30}, 18,
                        engine::TextAnchor::MiddleCenter);
    hud.replay_->SetColor(Color{1.0f, 1.0f, 1.0f, 0.9f});
    hud.replayPanel_ = replay;
    replay.SetActive(false);
    hud.LateUpdate();
    return hud;
}

const std::string& ShowcaseHud::title() const {
    return TextOf(title_);
}
const std::string& ShowcaseHud::detail() const {
    return TextOf(detail_);
}
const std::string& ShowcaseHud::speed() const {
    return TextOf(speed_);
}
const std::string& ShowcaseHud::countdown() const {
    return TextOf(countdown_);
}

const std::string& ShowcaseHud::gear() const {
    return TextOf(gear_);
}

const std::string& ShowcaseHud::replayHint() const {
    return TextOf(replay_);
}

void ShowcaseHud::LateUpdate() {
    const ShowcaseRace* show = race_.get();
    if (const ShowcaseReplay* replay = show ? show->replay() : nullptr; replay && replay_) {
        const std::string hint = replay->Hint();
        if (hint != replay_->text()) {
            replay_->SetText(hint);
        }
        if (engine::GameObject* panel = replayPanel_.get()) {
            panel->SetActive(!hint.empty());
        }
    }
    const VOXA::Competitor* racer = show ? show->followedRacer() : nullptr;
    if (!racer || !title_ || !detail_ || !speed_ || !countdown_) {
        return;
    }
    const engine::GameObject& entity = racer->gameObject();
    Shown now;
    now.racer = racer;
    now.field = show->racerCount();
    if (racer->IsFinished() || racer->IsDisqualified) {
        now.status = racer->IsDisqualified ? 2 : 1;
        now.place = racer->FinalPosition >= 1 ? racer->FinalPosition : racer->Position;
    } else {
        now.status = 0;
        // Before the positions are first sorted, the grid's order.
        now.place = racer->Position >= 1 ? racer->Position : racer->StartingPosition + 1;
        now.laps = racer->TotalLaps;
        now.lap = racer->TotalLaps > 0 ? std::clamp(racer->CurrentLap, 1, racer->TotalLaps)
                                       : std::max(1, racer->CurrentLap);
    }
    const auto* vehicle = entity.GetComponent<VOXA::IVehicle>();
    now.kmh = static_cast<int>(std::lround(vehicle ? vehicle->CurrentSpeed() : 0.0f));
    now.gear = vehicle ? vehicle->CurrentGear() : -1;
    const VOXA::HeadlessRace& race = show->race();
    const VOXA::RaceManager* manager = race.Manager();
    if (const std::optional<float> toGo = race.CountdownRemaining(); toGo && *toGo > 0.0f) {
        now.countdown = static_cast<int>(std::ceil(*toGo));
    } else if (manager && manager->CurrentState() == VOXA::RaceState::Racing &&
               manager->GetRaceTime() < kGoSeconds && racer->IsRacing()) {
        now.countdown = 0;
    } else {
        now.countdown = -1;
    }
    if (VOXA::PauseManager::IsPaused()) {
        now.countdown = -3;
    }

    if (now.racer != shown_.racer) {
        title_->SetText(RiderName(entity));
    }
    if (!now.SameDetail(shown_)) {
        const std::string place = UIHelper::FormatOrdinalText(now.place, -1.0f);
        const std::string field = " of " + std::to_string(now.field);
        if (now.status == 2) {
            detail_->SetText("<color=#FF7A5C>Out</color>   " + place + field);
        } else if (now.status == 1) {
            detail_->SetText("<color=#7CFF8A>Finished " + place + "</color>" + field);
        } else {
            std::string lap = "Lap " + std::to_string(now.lap);
            if (now.laps > 0) {
                lap += "/" + std::to_string(now.laps);
            }
            detail_->SetText(place + field + "   <color=#FFD54A>" + lap + "</color>");
        }
    }
    if (now.kmh != shown_.kmh) {
        speed_->SetText(UIHelper::FormatSpeedText(static_cast<float>(now.kmh), false));
    }
    if (now.countdown != shown_.countdown) {
        countdown_->SetText(now.countdown > 0     ? std::to_string(now.countdown)
                            : now.countdown == 0  ? std::string("GO!")
                            : now.countdown == -3 ? std::string("PAUSED")
                                                  : std::string());
    }
    if (now.gear != shown_.gear && gear_) {
        gear_->SetText(now.gear < 0 ? std::string() : UIHelper::FormatGearText(now.gear));
    }
    shown_ = now;
}

}  // namespace game
