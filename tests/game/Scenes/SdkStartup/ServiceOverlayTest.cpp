/*
 * Checks that the overlay follows the consent and ad services: a part appears while its dialog or
 * ad is up and goes away afterwards. The test changes the services directly and then steps the
 * world, since the overlay catches up only when a frame runs.
 */
#include "game/Scenes/SdkStartup/ServiceOverlay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/support/SdkWorld.h"

namespace {

using engine::services::AdFormat;

// False means either that the part does not exist or that it is switched off. Only the part's own
// flag counts, not its parents'.
bool Shown(ServiceOverlay& overlay, const std::string& part) {
    engine::Transform* found = overlay.transform().Find(part);
    return found != nullptr && found->gameObject().activeSelf();
}

TEST(ServiceOverlayTest, DrawsTheConsentDialogAndTheHouseAdsWhileTheyAreUp) {
    testing_support::SdkWorld w;
    ServiceOverlay& overlay = ServiceOverlay::Build();
    w.Step();
    EXPECT_FALSE(Shown(overlay, "ConsentDialog"));
    EXPECT_FALSE(Shown(overlay, "FullScreenAd"));

    w.consent().SetDialogPresent(true);
    bool updated = false;
    // The form is requested inside the update's callback, so it comes up only after the consent
    // information has arrived.
    w.consent().RequestInfoUpdate({}, [&](std::optional<std::string> error) {
        updated = !error;
        w.consent().LoadAndShowFormIfRequired([](std::optional<std::string>) {});
    });
    w.Step(3);
    ASSERT_TRUE(updated);
    ASSERT_TRUE(w.consent().PendingForm());
    EXPECT_TRUE(Shown(overlay, "ConsentDialog"));
    w.consent().Answer(true);
    w.Step(2);
    EXPECT_FALSE(Shown(overlay, "ConsentDialog"));

    auto& ads = w.ads();
    ads.SetPlayerCanClose(true);
    ads.Initialize({});
    ads.CreateView(AdFormat::Banner, "banner", "BottomCenter");
    ads.ShowView(AdFormat::Banner, "banner");
    ads.Load(AdFormat::Interstitial, "inter");
    ads.Update(1.0);
    w.Step();
    EXPECT_TRUE(Shown(overlay, "Banner"));
    EXPECT_FALSE(Shown(overlay, "Mrec"));
    ads.Show(AdFormat::Interstitial, "inter", "test");
    w.Step();
    ASSERT_TRUE(Shown(overlay, "FullScreenAd"));
    // The text component is looked up once and read again later, as the countdown rewrites it in
    // place.
    const auto* text =
        overlay.transform().Find("FullScreenAd/Text")->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find("Close in 3 s"), std::string::npos) << text->text();
    // Three seconds use up the countdown, and only then does the text offer the close.
    ads.Update(3.0);
    w.Step();
    EXPECT_NE(text->text().find("X: close"), std::string::npos) << text->text();
    ads.Close();
    w.Step();
    EXPECT_FALSE(Shown(overlay, "FullScreenAd"));
}

}  // namespace
