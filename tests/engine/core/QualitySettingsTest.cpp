/*
 * Drives the static quality settings: choosing a level applies its values, and the setters clamp
 * what they are given. The settings are shared by the whole process, so the fixture restores the
 * defaults both before and after each test.
 */
#include "engine/core/QualitySettings.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/LogCapture.h"

namespace {

using engine::QualitySettings;

class QualitySettingsTest : public ::testing::Test {
protected:
    QualitySettingsTest() { QualitySettings::ResetToDefaults(); }
    ~QualitySettingsTest() override { QualitySettings::ResetToDefaults(); }
};

TEST_F(QualitySettingsTest, LevelsApplyTheirValues) {
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(QualitySettings::pixelLightCount(), 0);
    QualitySettings::SetQualityLevel(2, false);
    EXPECT_EQ(QualitySettings::vSyncCount(), 1);
    EXPECT_EQ(QualitySettings::lodBias(), 1.5f);
    EXPECT_EQ(QualitySettings::pixelLightCount(), 2);
}

TEST_F(QualitySettingsTest, OutOfRangeValuesAreClamped) {
    struct LevelCase {
        int requested;
        int level;
    };
    // With three levels the valid indices are 0 to 2, so -1 goes up to 0, and 3 and 99 come down
    // to 2.
    for (const LevelCase c : {LevelCase{-1, 0}, LevelCase{3, 2}, LevelCase{99, 2}}) {
        QualitySettings::SetQualityLevel(c.requested);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level) << c.requested;
    }
    QualitySettings::SetVSyncCount(9);
    EXPECT_EQ(QualitySettings::vSyncCount(), 4);
    QualitySettings::SetVSyncCount(-1);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    QualitySettings::SetPixelLightCount(-3);
    EXPECT_EQ(QualitySettings::pixelLightCount(), 0);
    // NaN fails every ordered comparison, so a simple clamp could let it through; the bias must
    // still end up positive.
    QualitySettings::SetLodBias(std::numeric_limits<float>::quiet_NaN());
    EXPECT_GT(QualitySettings::lodBias(), 0.0f);
}

TEST_F(QualitySettingsTest, ReplacingTheLevelsKeepsTheLevelInRange) {
    QualitySettings::SetQualityLevel(2);
    // Index 2 no longer exists with two levels, so it drops to 1 and the values of Fancy apply at
    // once, giving a bias of 2.
    QualitySettings::SetLevels({{"Fast", 0, 0.4f, 0}, {"Fancy", 1, 2.0f, 4}});
    EXPECT_EQ(QualitySettings::levelCount(), 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::lodBias(), 2.0f);
    test::LogCapture log;
    // An empty list is refused with a warning and the two levels stay, so the current index still
    // points at a level.
    QualitySettings::SetLevels({});
    EXPECT_EQ(QualitySettings::levelCount(), 2);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"empty"}));
}

}  // namespace
