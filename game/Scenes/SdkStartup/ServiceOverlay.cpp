/*
 * Shows the state of the local ad and consent services on screen and passes the player's key
 * presses back to them. Build makes four hidden panels on a canvas that survives scene loads.
 * Update then reads both services and shows or hides the panels to match, so the state lives in
 * the services and the panels mirror it. Y and N answer the consent form, and X closes a
 * full-screen ad.
 */
#include "game/Scenes/SdkStartup/ServiceOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// With both anchors on one point, size is the panel's full size; with anchors spread from 0 to 1
// it is added to the parent's size, so the full-screen ad passes zero to fill the canvas. Raycasts
// are off because the overlay is answered by keys, not by the pointer.
GameObject& Box(GameObject& parent, const char* name, const Vector2& anchorMin,
                const Vector2& anchorMax, const Vector2& size, const engine::Color& colour) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(colour);
    image.SetRaycastTarget(false);
    return object;
}

engine::Text& Caption(GameObject& parent, const std::string& text, int size) {
    GameObject& object = GameObject::Create("Text");
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Makes the text area 24 units smaller than its panel each way: the 728 by 90 banner leaves
    // 704 by 66.
    rect.SetSizeDelta({-24.0f, -24.0f});
    auto& label = object.AddComponent<engine::Text>();
    label.SetFontSize(size);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

// Looked up on each call instead of being kept, so a service replaced later is picked up. The
// result is null when the mediation is not the local one.
engine::services::LocalAdsMediation* HouseAds() {
    return dynamic_cast<engine::services::LocalAdsMediation*>(
        QuenloSDK::SdkServices::Get().mediation.get());
}
engine::services::LocalConsent* Consent() {
    return dynamic_cast<engine::services::LocalConsent*>(
        QuenloSDK::SdkServices::Get().consent.get());
}

}  // namespace

ServiceOverlay& ServiceOverlay::Build() {
    GameObject& root = GameObject::Create("ServiceOverlay");
    engine::DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<engine::Canvas>();
    // Draws the overlay above canvases with a lower sorting order.
    canvas.SetSortingOrder(100);
    root.AddComponent<engine::CanvasScaler>();
    auto& overlay = root.AddComponent<ServiceOverlay>();

    GameObject& banner = Box(root, "Banner", {0.5f, 0.0f}, {0.5f, 0.0f}, {728.0f, 90.0f},
                             {0.95f, 0.75f, 0.2f, 0.95f});
    // The pivot is at the centre and the anchor on the bottom edge, so raising the banner by 45,
    // half its height of 90, rests it on the bottom of the screen.
    banner.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, 45.0f});
    Caption(banner, "House ad - Bike Race: ride the whole campaign!", 22);
    GameObject& mrec =
        Box(root, "Mrec", {0.5f, 0.5f}, {0.5f, 0.5f}, {300.0f, 250.0f}, {0.2f, 0.55f, 0.9f, 0.95f});
    Caption(mrec, "House ad\nNew skins in the garage", 22);
    GameObject& full = Box(root, "FullScreenAd", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f},
                           {0.04f, 0.05f, 0.08f, 0.97f});
    engine::Text& fullText = Caption(full, "", 30);
    GameObject& consent = Box(root, "ConsentDialog", {0.5f, 0.5f}, {0.5f, 0.5f}, {640.0f, 300.0f},
                              {0.08f, 0.09f, 0.13f, 0.97f});
    Caption(consent,
            "Bike Race shows ads to stay free.\nMay we use your data to choose them?\n\n"
            "Y: agree      N: decline",
            24);
    // Hidden until Update finds something to show.
    for (GameObject* part : {&banner, &mrec, &full, &consent}) {
        part->SetActive(false);
    }
    overlay.banner_ = banner;
    overlay.mrec_ = mrec;
    overlay.fullScreen_ = full;
    overlay.fullScreenText_ = fullText;
    overlay.consent_ = consent;
    return overlay;
}

void ServiceOverlay::Update() {
    engine::services::LocalConsent* consent = Consent();
    // False without a local consent service too, which keeps the dialog hidden.
    const bool asking = consent != nullptr && consent->PendingForm();
    if (GameObject* dialog = consent_.get()) {
        dialog->SetActive(asking);
    }
    // The keys count only while a form is pending. If both go down in the same frame, Y wins.
    if (asking) {
        if (engine::Input::GetKeyDown(engine::Key::Y)) {
            consent->Answer(true);
        } else if (engine::Input::GetKeyDown(engine::Key::N)) {
            consent->Answer(false);
        }
    }
    engine::services::LocalAdsMediation* ads = HouseAds();
    if (ads == nullptr) {
        return;
    }
    // Several views can be visible at once, so the flags are gathered over the whole list first;
    // one view of a format is enough to show its panel.
    bool bannerUp = false;
    bool mrecUp = false;
    for (const auto& [format, unit] : ads->VisibleViews()) {
        bannerUp = bannerUp || format == engine::services::AdFormat::Banner;
        mrecUp = mrecUp || format == engine::services::AdFormat::Mrec;
    }
    if (GameObject* banner = banner_.get()) {
        banner->SetActive(bannerUp);
    }
    if (GameObject* mrec = mrec_.get()) {
        mrec->SetActive(mrecUp);
    }
    const auto showing = ads->Showing();
    if (GameObject* full = fullScreen_.get()) {
        full->SetActive(showing.has_value());
    }
    // The full-screen panel has just been hidden, and with no ad showing there is no text to write
    // and no X key to read.
    if (!showing) {
        return;
    }
    std::string text = "House ad\n\nBike Race - the knock-out challenge awaits\n\n";
    // Rounded up, so a started second still counts: a delay of 5 with 3.2 elapsed leaves 1.8 and
    // shows 2.
    const int left = static_cast<int>(std::ceil(showing->closeDelay - showing->elapsed));
    // A rewarded ad counts down to its reward and offers X throughout, at the cost of the reward;
    // other formats offer X once the service says they can close.
    if (showing->format == engine::services::AdFormat::Rewarded) {
        text += showing->rewarded
                    ? "Reward earned!  X: close"
                    : "Reward in " + std::to_string(left) + " s  (X: close, no reward)";
    } else {
        text += ads->CanClose() ? "X: close" : "Close in " + std::to_string(left) + " s";
    }
    // The countdown text changes about once a second while Update runs far more often, so the
    // label is written only when the text differs.
    if (engine::Text* label = fullScreenText_.get(); label && label->text() != text) {
        label->SetText(text);
    }
    if (engine::Input::GetKeyDown(engine::Key::X)) {
        ads->Close();
    }
}
