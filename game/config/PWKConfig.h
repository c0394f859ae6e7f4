/*
 * Builds the configuration class from one macro line per value, each expanding to a public virtual
 * getter and setter and a private member. The constructor sets the defaults and derives the card
 * spacings from them. Code that reads through currentConfig() gets a const reference, so it can
 * call the getters but not the setters; whoever changes a value must hold the object itself. A
 * setter stores what it is given, without a range check and without touching other fields.
 */
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"

#include <string>

// A field with its getter and setter, spelt as the game names them.
// clang-format off
#define PWK_CONFIG_FIELD(Type, name)                                                               \
public:                                                                                            \
    virtual Type get##name() const { return name; }                                                \
    virtual void set##name(Type value) { name = value; }                                           \
                                                                                                   \
private:                                                                                           \
    Type name{};
// clang-format on

// Every size, spacing, speed and animation time of the table, in design units (a 480 x 320
// landscape screen) and seconds. Built once by the application; only isGameContinue changes
// during a run.
class PWKConfig : public engine::RefCounted {
public:
    // Takes no arguments, so that currentConfig() can build its fallback from nothing.
    PWKConfig();

    // The order of these lines is the order in which the members are initialised, and the
    // constructor's list keeps to it; a new field with a default goes to the same place in both. A
    // type with a bare comma, such as a map's, needs an alias first, because the preprocessor
    // would read it as two arguments. Each line leaves the class in private access, so a public
    // declaration placed after them has to open its own section.
    PWK_CONFIG_FIELD(bool, isPlaySound)
    PWK_CONFIG_FIELD(std::string, displayOrientation)
    PWK_CONFIG_FIELD(std::string, gameMode)
    PWK_CONFIG_FIELD(std::string, gameLevel)
    PWK_CONFIG_FIELD(int, ratingCount)
    PWK_CONFIG_FIELD(bool, isShowiAd)
    PWK_CONFIG_FIELD(int, gameUserNameMaxLength)
    PWK_CONFIG_FIELD(int, advertisingHeight)
    PWK_CONFIG_FIELD(bool, isNewgamesMenuEntryCompleteIng)
    PWK_CONFIG_FIELD(bool, isNewgamesMenuEntryComplete)
    PWK_CONFIG_FIELD(int, newgamesReflashTimeTotal)
    PWK_CONFIG_FIELD(int, newgamesReflashTime)
    PWK_CONFIG_FIELD(int, menuAlterTime)
    PWK_CONFIG_FIELD(int, baseWidth)
    PWK_CONFIG_FIELD(int, baseHeight)
    PWK_CONFIG_FIELD(int, backWidth)
    PWK_CONFIG_FIELD(int, backHeight)
    PWK_CONFIG_FIELD(int, score_Per_Collect)
    PWK_CONFIG_FIELD(float, scale)
    PWK_CONFIG_FIELD(float, scaleCollect)
    PWK_CONFIG_FIELD(float, cardWidth)
    PWK_CONFIG_FIELD(float, cardHeight)
    PWK_CONFIG_FIELD(float, stackCardWidth)
    PWK_CONFIG_FIELD(float, stackCardHeight)
    PWK_CONFIG_FIELD(float, transCardWidth)
    PWK_CONFIG_FIELD(float, transCardHeight)
    PWK_CONFIG_FIELD(float, cardBuildXSpace)
    PWK_CONFIG_FIELD(float, cardStackXSpace)
    PWK_CONFIG_FIELD(float, cardTransYSpace)
    PWK_CONFIG_FIELD(float, cardStackScale)
    PWK_CONFIG_FIELD(float, cardTransScale)
    PWK_CONFIG_FIELD(float, scaleSpeed)
    PWK_CONFIG_FIELD(float, cardMoveSpeed)
    PWK_CONFIG_FIELD(float, cardCompleteMoveSpeed)
    PWK_CONFIG_FIELD(float, card_SelectScaleTime)
    PWK_CONFIG_FIELD(float, card_FlipTime)
    PWK_CONFIG_FIELD(float, card_highlightScaleTime)
    PWK_CONFIG_FIELD(std::string, cardType_NotDeal)
    PWK_CONFIG_FIELD(std::string, cardType_Deal)
    PWK_CONFIG_FIELD(std::string, cardType_Collect)
    PWK_CONFIG_FIELD(engine::Point, card_NotDeal_Position)
    PWK_CONFIG_FIELD(float, notDeal_Position_X_Shift)
    PWK_CONFIG_FIELD(float, deal_WidthSpace)
    PWK_CONFIG_FIELD(engine::Point, pokerCardList_Deal_IntialPosition)
    PWK_CONFIG_FIELD(float, pokerCardList_Deal_PositionSpace)
    PWK_CONFIG_FIELD(float, card_DealCollectDelay)
    PWK_CONFIG_FIELD(float, verticalNotShowSpace)
    PWK_CONFIG_FIELD(float, verticalShowSpace)
    PWK_CONFIG_FIELD(float, verticalDescendingShowSpace)
    PWK_CONFIG_FIELD(float, horizontalNotShowSpace)
    PWK_CONFIG_FIELD(float, horizontalShowSpace)
    PWK_CONFIG_FIELD(float, horizontalDescendingShowSpace)
    PWK_CONFIG_FIELD(engine::Point, card_Collect_Position)
    PWK_CONFIG_FIELD(float, collect_Position_X_Shift)
    PWK_CONFIG_FIELD(float, card_CollectDelay)
    PWK_CONFIG_FIELD(std::string, operation_DealCard)
    PWK_CONFIG_FIELD(std::string, operation_MoveCard)
    PWK_CONFIG_FIELD(std::string, operation_CollectCard)
    PWK_CONFIG_FIELD(std::string, operation_ShowCard)
    PWK_CONFIG_FIELD(bool, hasMusicControl)
    PWK_CONFIG_FIELD(bool, isPlaying)
    PWK_CONFIG_FIELD(float, card_DealDelay)
    PWK_CONFIG_FIELD(float, cardScaleAnimationSpeed)
    PWK_CONFIG_FIELD(float, cardPinewickYSpace)
    PWK_CONFIG_FIELD(float, number_Button_Space_X)
    PWK_CONFIG_FIELD(float, number_Button_Space_Y)
    PWK_CONFIG_FIELD(float, btnShowDelayTime)
    PWK_CONFIG_FIELD(float, btnAnimationTimeDeley)
    PWK_CONFIG_FIELD(bool, isGameContinue)

#undef PWK_CONFIG_FIELD

private:
    // Reads cardWidth, cardHeight and scale and writes the six vertical and horizontal spacings.
    // These have setters of their own: after setcardHeight(80), verticalDescendingShowSpace still
    // holds 32, half of the default 64, until a caller sets it.
    void computeDerivedSpacings();
};
