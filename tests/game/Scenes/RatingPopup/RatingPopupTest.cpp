// The rating popup's store page: the remote value when it holds an address, else the setting;
// the rate button closes the popup and opens that page.
#include "game/Scenes/RatingPopup/RatingPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"
#include "game/Scripts/Manager/StoreLink.h"
#include "game/support/MenuWorld.h"

namespace {

class RatingPopupTest : public ::testing::Test {
protected:
    RatingPopupTest() {
        // Records each address instead of opening it, so the tests can check what would have been
        // opened. Returning true reports success to StoreLink.
        StoreLink::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener captures this fixture, so it must be removed before the fixture is gone. The
    // store page setting is shared as well and would otherwise carry over into later tests.
    ~RatingPopupTest() override {
        StoreLink::SetOpener(nullptr);
        QuenloSDK::SdkServices::Get().settings.storePageUrl.clear();
    }

    game_test::MenuWorld menu;
    std::vector<std::string> opened;
};

TEST_F(RatingPopupTest, TheLinkComesFromTheRemoteValueOrTheSetting) {
    struct Case {
        const char* remote;
        const char* setting;
        const char* url;
    };
    // A usable remote address wins over the setting, as with remote.example. One with a javascript
    // scheme is passed over and the setting is used instead.
    const Case cases[] = {
        {"", "", ""},
        {"", "https://store.example/bikerace", "https://store.example/bikerace"},
        {"https://remote.example/app", "https://store.example/bikerace",
         "https://remote.example/app"},
        {"javascript:alert(1)", "https://store.example/bikerace", "https://store.example/bikerace"},
        {"https://bad.example/a b", "", ""},
        {"", "file:///etc/passwd", ""},
    };
    for (const Case& c : cases) {
        // Both sources are written for every case, so nothing is left over from the one before.
        StoreLink::SetRemoteUrl(c.remote);
        QuenloSDK::SdkServices::Get().settings.storePageUrl = c.setting;
        EXPECT_EQ(StoreLink::Url(), c.url) << c.remote << " / " << c.setting;
    }
}

TEST_F(RatingPopupTest, RateClosesThePopupAndOpensTheStorePage) {
    StoreLink::SetRemoteUrl("https://remote.example/app");
    menu.Open();
    menu.navigation->PopUp(ScenePath::RatingPopup);
    menu.Settle();
    // The press below needs the popup on top, so the test stops here if it did not open.
    ASSERT_EQ(menu.TopPopup(), ScenePath::RatingPopup);
    ASSERT_TRUE(menu.Press(ScenePath::RatingPopup, "BtnRate"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://remote.example/app"});
    EXPECT_NE(menu.TopPopup(), ScenePath::RatingPopup);

    StoreLink::SetRemoteUrl("");
    EXPECT_FALSE(StoreLink::Open()) << "no page set: nothing opened";
    // Still the single address from the button press: had the failed Open reached the recorder,
    // there would be two.
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
