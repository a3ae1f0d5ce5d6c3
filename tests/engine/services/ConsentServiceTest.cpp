/*
 * Runs the consent flow and the loading of service settings against a temporary data folder. The
 * consent tests go through one helper, which asks for the consent information, then for the form,
 * and answers the form if one is waiting. The answer lives in PlayerPrefs, so a second
 * LocalConsent in the same test sees what the first one stored. The settings test needs no flow:
 * it writes a file, loads it, then lays environment variables over it.
 */
#include "engine/services/ConsentService.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/core/PlayerPrefs.h"
#include "engine/services/ServiceSettings.h"
#include "support/TestWorld.h"

namespace {

using engine::services::ConsentAnswer;
using engine::services::LocalConsent;

class ConsentServiceTest : public ::testing::Test {
protected:
    // The world member is built before this body runs and destroyed after the destructor's body.
    // PlayerPrefs therefore points at the folder only while it exists, and Reset() keeps answers
    // from reaching the next test.
    ConsentServiceTest() { engine::PlayerPrefs::UseFolder(world.dataFolder()); }
    ~ConsentServiceTest() override { engine::PlayerPrefs::Reset(); }

    // Runs the whole flow; the form's error (none when it was answered).
    std::optional<std::string> Flow(LocalConsent& consent, bool answer = true) {
        // This start value stands until a callback replaces it, so a flow that never finishes
        // cannot pass for one without an error.
        std::optional<std::string> error = "not run";
        // The lambdas refer to local variables of this function, so they have to run before it
        // returns; the steps below give them the time. An error here ends the flow before any form
        // is asked for.
        consent.RequestInfoUpdate({}, [&](std::optional<std::string> e) {
            if (e) {
                error = e;
                return;
            }
            consent.LoadAndShowFormIfRequired([&](std::optional<std::string> f) { error = f; });
        });
        world.Step(2);
        // Only a flow with a dialog leaves a form pending. An automatic or stored answer skips
        // this, and the answer argument then has no effect.
        if (consent.PendingForm()) {
            consent.Answer(answer);
        }
        world.Step(2);
        return error;
    }
    testing_support::TestWorld world;
};

TEST_F(ConsentServiceTest, TheAnswerIsStoredAndAskedOnlyOnce) {
    LocalConsent consent("");
    consent.SetDialogPresent(true);
    EXPECT_EQ(consent.Answer(), ConsentAnswer::Unknown);
    EXPECT_EQ(Flow(consent, false), std::nullopt);
    EXPECT_EQ(consent.Answer(), ConsentAnswer::Denied);
    EXPECT_FALSE(consent.CanRequestAds());
    // Its automatic answer is "granted", but the stored "denied" wins, so ads stay off.
    LocalConsent later("granted");  // a later run: no form, the stored answer stands
    EXPECT_EQ(Flow(later), std::nullopt);
    EXPECT_FALSE(later.CanRequestAds());
}

TEST_F(ConsentServiceTest, WithoutADialogTheAutoAnswerOrAFormError) {
    LocalConsent automatic("granted");
    EXPECT_EQ(Flow(automatic), std::nullopt);
    EXPECT_TRUE(automatic.CanRequestAds());
    // Without this the stored "granted" would settle the next flow, and the error for having no
    // dialog would never show.
    engine::PlayerPrefs::DeleteKey(LocalConsent::kAnswerKey);
    LocalConsent nobody("");
    EXPECT_EQ(Flow(nobody), std::optional<std::string>("no consent dialog to show"));
    EXPECT_EQ(nobody.Answer(), ConsentAnswer::Unknown);
    LocalConsent unreachable("granted");
    unreachable.SetFailInfoUpdate(true);
    // The information request fails first, so the automatic answer is not reached.
    EXPECT_EQ(Flow(unreachable), std::optional<std::string>("consent information unavailable"));
}

TEST(ServiceSettingsTest, ReadsTheFileThenTheEnvironmentAndKeepsDefaultsForBadValues) {
    testing_support::TestWorld world;
    std::ofstream(world.dataFolder() / "services.json")
        << R"({"remoteConfigUrl": "http://127.0.0.1:1/a", "adsLoadSeconds": "slow",
              "analyticsBatchSize": 0, "consentAutoAnswer": "denied"})";
    auto settings = engine::services::ServiceSettings::Load(world.dataFolder());
    EXPECT_EQ(settings.remoteConfigUrl, "http://127.0.0.1:1/a");
    // A value of the wrong type is logged and the default of 0.5 stays; the other keys of the file
    // are still read.
    EXPECT_EQ(settings.adsLoadSeconds, 0.5);
    // The 0 has the right type but is too small, so it is raised to 1 instead of being replaced by
    // the default.
    EXPECT_EQ(settings.analyticsBatchSize, 1);
    EXPECT_EQ(settings.consentAutoAnswer, "denied");
    EXPECT_TRUE(world.Logged("adsLoadSeconds has the wrong type"));
    ::setenv("BIKERACE_REMOTE_CONFIG_URL", "http://127.0.0.1:2/b", 1);
    ::setenv("BIKERACE_ADS_FAIL", "1", 1);
    // The file still holds its own URL, so the new value shows that the environment is applied
    // after it.
    settings = engine::services::ServiceSettings::Load(world.dataFolder());
    ::unsetenv("BIKERACE_REMOTE_CONFIG_URL");
    ::unsetenv("BIKERACE_ADS_FAIL");
    EXPECT_EQ(settings.remoteConfigUrl, "http://127.0.0.1:2/b");
    EXPECT_TRUE(settings.adsFailLoads);
    // A folder without the file gives the defaults. The variables have to be unset before this, or
    // the URL would not be empty.
    EXPECT_TRUE(engine::services::ServiceSettings::Load(world.dataFolder() / "none")
                    .remoteConfigUrl.empty());
}

}  // namespace
