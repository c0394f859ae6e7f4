/*
 * Checks the default settings and the conversion from design coordinates to window coordinates.
 * PWKConfig is read through its getters, first untouched and then after its sizes have changed.
 * PosUtil is one shared object that multiplies a coordinate by the window size and divides it by
 * the design size, for each axis on its own. The window comes from the headless driver or the game
 * world a test creates, so one of them must exist before the conversion is called.
 */
#include "tests/game/app/GameWorld.h"

#include "game/config/PWKConfig.h"
#include "game/config/PosUtil.h"

#include "engine/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A row of the table of defaults. The std::function is built from a pointer to a getter and calls
// it on the config it is given, so one loop can check them all.
struct FloatDefault {
    const char* name;
    std::function<float(const PWKConfig&)> read;
    float expected;
};

TEST(PWKConfig, FreshConfigHoldsTheDefaultsAndDerivedSpacings) {
    const PWKConfig config;
    // The spacings follow from the card size. With height 64 the vertical ones are 0.05 * 64 =
    // 3.2, 0.22 * 64 = 14.08 and 0.5 * 64 = 32; with width 42 the horizontal ones include 0.22 *
    // 42 = 9.24 and 0.4 * 42 = 16.8.
    const FloatDefault cases[] = {
        {"scale", &PWKConfig::getscale, 1.0f},
        {"cardWidth", &PWKConfig::getcardWidth, 42},
        {"cardHeight", &PWKConfig::getcardHeight, 64},
        {"stackCardWidth", &PWKConfig::getstackCardWidth, 25},
        {"stackCardHeight", &PWKConfig::getstackCardHeight, 38},
        {"transCardWidth", &PWKConfig::gettransCardWidth, 34},
        {"transCardHeight", &PWKConfig::gettransCardHeight, 52},
        {"cardBuildXSpace", &PWKConfig::getcardBuildXSpace, 6},
        {"cardMoveSpeed", &PWKConfig::getcardMoveSpeed, 30},
        {"card_SelectScaleTime", &PWKConfig::getcard_SelectScaleTime, 0.03f},
        {"card_FlipTime", &PWKConfig::getcard_FlipTime, 0.3f},
        {"card_highlightScaleTime", &PWKConfig::getcard_highlightScaleTime, 1.0f},
        {"card_DealDelay", &PWKConfig::getcard_DealDelay, 0.1f},
        {"cardScaleAnimationSpeed", &PWKConfig::getcardScaleAnimationSpeed, 0.02f},
        {"btnShowDelayTime", &PWKConfig::getbtnShowDelayTime, 10.0f},
        {"btnAnimationTimeDeley", &PWKConfig::getbtnAnimationTimeDeley, 0.5f},
        {"number_Button_Space_X", &PWKConfig::getnumber_Button_Space_X, 5.0f},
        {"verticalNotShowSpace", &PWKConfig::getverticalNotShowSpace, 3.2f},
        {"verticalShowSpace", &PWKConfig::getverticalShowSpace, 14.08f},
        {"verticalDescendingShowSpace", &PWKConfig::getverticalDescendingShowSpace, 32},
        {"horizontalNotShowSpace", &PWKConfig::gethorizontalNotShowSpace, 0},
        {"horizontalShowSpace", &PWKConfig::gethorizontalShowSpace, 9.24f},
        {"horizontalDescendingShowSpace", &PWKConfig::gethorizontalDescendingShowSpace, 16.8f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.read(config), c.expected) << c.name;
    }
    EXPECT_EQ(config.getbaseWidth(), 480);
    EXPECT_EQ(config.getbaseHeight(), 320);
    EXPECT_EQ(config.getdisplayOrientation(), "LandscapeLeft");
    EXPECT_EQ(config.getgameLevel(), "DrawOne");
    EXPECT_EQ(config.getoperation_ShowCard(), "ShowCard");
    EXPECT_FALSE(config.getisGameContinue());
    EXPECT_TRUE(config.getisPlaySound());
}

TEST(PWKConfig, LaterSizeChangesLeaveTheDerivedSpacings) {
    PWKConfig config;
    // Spacings worked out again from this height would be 22 and 50. They keep their first values,
    // so whoever changes the card size has to set the spacings too.
    config.setcardHeight(100);
    config.setscale(2);
    EXPECT_FLOAT_EQ(config.getverticalShowSpace(), 14.08f);
    EXPECT_FLOAT_EQ(config.getverticalDescendingShowSpace(), 32);
}

struct Mapping {
    float design;
    float expectedX;
    float expectedY;
};

TEST(PosUtil, ScalesDesignCoordinatesToTheWindowPerAxis) {
    engine::HeadlessDriver driver({800, 480});
    // The design size is 480 x 320 here, so x grows by 800 / 480 and y by 480 / 320 = 1.5: 160
    // becomes about 266.7 across and 240 up. The last row gives y 720, beyond the window, because
    // results are not clamped.
    const Mapping cases[] = {{0, 0, 0},
                             {160, 800.0f / 3, 240},
                             {240, 400, 360},
                             {320, 1600.0f / 3, 480},
                             {480, 800, 720}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(PosUtil::sharePosutil()->getNewX(c.design), c.expectedX) << c.design;
        EXPECT_FLOAT_EQ(PosUtil::sharePosutil()->getNewY(c.design), c.expectedY) << c.design;
    }
    EXPECT_EQ(PosUtil::sharePosutil(), PosUtil::sharePosutil());
}

TEST(PosUtil, DividesByTheDesignSizeOfTheApplicationsConfiguration) {
    testing_world::GameWorld world({800, 480});
    PWKConfig* config = world.app().getConfig();
    // The new sizes take effect with no further call: 400 * 800 / 400 = 800 and 120 * 480 / 240 =
    // 240. With the default width the first would be about 666.7.
    config->setbaseWidth(400);
    config->setbaseHeight(240);
    EXPECT_FLOAT_EQ(PosUtil::sharePosutil()->getNewX(400), 800);
    EXPECT_FLOAT_EQ(PosUtil::sharePosutil()->getNewY(120), 240);
}

} // namespace
