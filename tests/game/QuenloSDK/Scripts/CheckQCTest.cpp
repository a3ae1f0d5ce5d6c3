/*
 * Checks the start-up gate that turns the remote config result and the player's consent into a
 * decision on ads. A test sets up the simulated services, creates a gate with Gate, raises
 * OnRemoteConfigFetched by hand in place of a real fetch and steps some frames. The outcome is
 * read from the notifications posted, the stored preferences, the time scale and the state of the
 * ads service.
 */
#include "game/QuenloSDK/Scripts/CheckQC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/QuenloSDK/Scripts/AppOpenAdManager.h"
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"
#include "game/QuenloSDK/Scripts/ConsentManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/support/SdkWorld.h"

namespace {

using QuenloSDK::CheckQC;
using QuenloSDK::CloudServicesManager;
using QuenloSDK::MediationManager;

class CheckQCTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* subject : {"InitCompleted", "OnAOAOpened"}) {
            // The tag tells the two delegates of this owner apart: InitCompleted gets 0 and
            // OnAOAOpened gets 1, following the order of the list.
            NotificationCenter::Instance().Add(
                subject, NotificationCenter::UpdateDelegator::Bind(
                             this, tag++, [this, subject] { posts.emplace_back(subject); }));
        }
    }
    void TearDown() override {
        // The delegates are rebuilt from the same owner and tag, with no function. Reordering the
        // subjects in SetUp means changing these numbers too.
        NotificationCenter::Instance().Remove(
            "InitCompleted", NotificationCenter::UpdateDelegator::Bind(this, 0, nullptr));
        NotificationCenter::Instance().Remove(
            "OnAOAOpened", NotificationCenter::UpdateDelegator::Bind(this, 1, nullptr));
    }
    // The consent manager is added and the switch set while the object is inactive, so both are in
    // place when the gate wakes.
    CheckQC& Gate(bool enabled) {
        auto& object = engine::GameObject::Create("CheckQC");
        object.SetActive(false);
        object.AddComponent<QuenloSDK::ConsentManager>();
        auto& gate = object.AddComponent<CheckQC>();
        gate._isEnableQC = enabled;
        object.SetActive(true);
        return gate;
    }
    testing_support::SdkWorld w;
    std::vector<std::string> posts;
    int tag = 0;
};

// The first fetch result starts the gate even though it reports a failure, since cached or default
// values will do. The second result must not start it again, which the single InitCompleted
// confirms.
TEST_F(CheckQCTest, TheFirstResultRunsTheGateOnceAfterConsent) {
    w.settings.consentAutoAnswer = "granted";
    w.MakeServices();
    CheckQC& gate = Gate(true);
    CloudServicesManager::OnRemoteConfigFetched.Raise(false);
    CloudServicesManager::OnRemoteConfigFetched.Raise(true);
    EXPECT_TRUE(gate.ran());
    w.Step(5);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(w.world.Logged("Check QC Done, value t"));
    EXPECT_TRUE(w.ads().hasUserConsent());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("consent_answer"), 1);
    // First launch: the app-open ad is not for it; start-up is done once ads have initialised.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isNewUser"), 1);
    EXPECT_EQ(posts, (std::vector<std::string>{"InitCompleted"}));
    EXPECT_TRUE(MediationManager::IsInitialize);
}

// With ads off no ad start-up will ever report back, so the gate has to post InitCompleted itself
// or the loading screen would keep waiting.
TEST_F(CheckQCTest, AdsSwitchedOffTellsTheLoadingScreenAtOnce) {
    w.settings.consentAutoAnswer = "granted";
    w.MakeServices();
    Gate(false);
    CloudServicesManager::OnRemoteConfigFetched.Raise(true);
    w.Step(5);
    EXPECT_EQ(posts, (std::vector<std::string>{"InitCompleted"}));
    EXPECT_TRUE(w.world.Logged("Check QC Done, value f"));
    EXPECT_FALSE(MediationManager::IsInitialize);
}

TEST_F(CheckQCTest, AConsentThatForbidsAdsStartsNothingAndTheGamePausesOnlyForTheForm) {
    w.settings.consentAutoAnswer = "";
    w.MakeServices();
    w.consent().SetDialogPresent(true);
    Gate(true);
    CloudServicesManager::OnRemoteConfigFetched.Raise(true);
    w.Step(3);
    // Asserted, because the answer given below needs a form that is waiting for it.
    ASSERT_TRUE(w.consent().PendingForm());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // paused while the form shows
    w.consent().Answer(false);
    w.Step(3);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Unlike the case with ads switched off, a refusal posts nothing at all.
    EXPECT_TRUE(posts.empty());
    EXPECT_FALSE(MediationManager::IsInitialize);
    // A refusal is stored as 2 and an agreement as 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("consent_answer"), 2);
}

// If the consent service fails, the gate goes on with its own switch, here on. The ads service is
// still told that there is no consent.
TEST_F(CheckQCTest, AConsentServiceErrorLetsTheSwitchDecide) {
    w.consent().SetFailInfoUpdate(true);
    Gate(true);
    CloudServicesManager::OnRemoteConfigFetched.Raise(true);
    w.Step(5);
    EXPECT_TRUE(w.world.Logged("Check QC Done, value t"));
    EXPECT_FALSE(w.ads().hasUserConsent());  // nobody agreed: reported as such
}

TEST_F(CheckQCTest, TheSecondLaunchShowsTheAppOpenAdOnTheLoadingScreenOnly) {
    // Both values must be stored before the gate is created: together they stand for a returning
    // player who has already agreed.
    engine::PlayerPrefs::SetInt("isNewUser", 1);
    engine::PlayerPrefs::SetInt("consent_answer", 1);
    Gate(true);
    CloudServicesManager::OnRemoteConfigFetched.Raise(true);
    w.StepSeconds(1.0);
    // No loading screen is current (no navigation): the loaded ad hands over.
    EXPECT_EQ(posts, (std::vector<std::string>{"InitCompleted"}));
    // The ad has loaded but isn't displayed, and InitCompleted is posted all the same, so start-up
    // doesn't hang on it.
    EXPECT_TRUE(QuenloSDK::AppOpenAdManager::Instance().hasAd());
    EXPECT_FALSE(QuenloSDK::AppOpenAdManager::Instance().isDisplayed());
}

}  // namespace
