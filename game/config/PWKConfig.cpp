/*
 * Fills a new configuration in two steps: the initialiser list sets the independent defaults, then
 * computeDerivedSpacings() works out the card gaps from them. No other configuration is consulted,
 * so the result is the same each time.
 */
#include "game/config/PWKConfig.h"

// Fields missing from this list, such as deal_WidthSpace and isPlaying, start from the empty
// braces of their declaration: 0 and false.
PWKConfig::PWKConfig()
    : isPlaySound(true), displayOrientation("LandscapeLeft"), gameMode("Default"),
      gameLevel("DrawOne"), ratingCount(5), isShowiAd(true), gameUserNameMaxLength(240),
      advertisingHeight(32), newgamesReflashTimeTotal(60000), menuAlterTime(600), baseWidth(480),
      baseHeight(320), backWidth(480), backHeight(320), score_Per_Collect(100), scale(1.0f),
      scaleCollect(0.8f), cardWidth(42), cardHeight(64), stackCardWidth(25), stackCardHeight(38),
      transCardWidth(34), transCardHeight(52), cardBuildXSpace(6), cardStackXSpace(6),
      cardTransYSpace(6), cardStackScale(1.0f), cardTransScale(1.0f), scaleSpeed(0.3f),
      cardMoveSpeed(30), cardCompleteMoveSpeed(10), card_SelectScaleTime(0.03f),
      card_FlipTime(0.3f), card_highlightScaleTime(1.0f), cardType_NotDeal("CardType_NotDeal"),
      cardType_Deal("CardType_Deal"), cardType_Collect("CardType_Collect"),
      notDeal_Position_X_Shift(0.1f), collect_Position_X_Shift(2.0f), card_CollectDelay(0.04f),
      operation_DealCard("DealCard"), operation_MoveCard("MoveCard"),
      operation_CollectCard("CollectCard"), operation_ShowCard("ShowCard"), hasMusicControl(true),
      card_DealDelay(0.1f), cardScaleAnimationSpeed(0.02f), cardPinewickYSpace(5.0f),
      number_Button_Space_X(5.0f), number_Button_Space_Y(5.0f), btnShowDelayTime(10.0f),
      btnAnimationTimeDeley(0.5f), isGameContinue(false) {
    // Has to stay in the body, where the card size and scale already hold their values.
    computeDerivedSpacings();
}

// Computed once from the defaults: later changes to the card size or scale leave them alone.
void PWKConfig::computeDerivedSpacings() {
    // With a card of 42 x 64 at scale 1 the vertical gaps come to 3.2, 14.08 and 32, the
    // horizontal ones to 0, 9.24 and 16.8.
    verticalNotShowSpace = cardHeight * scale / 20;
    verticalShowSpace = cardHeight * 0.22f * scale;
    verticalDescendingShowSpace = cardHeight * scale / 2;
    horizontalNotShowSpace = 0;
    horizontalShowSpace = cardWidth * 0.22f * scale;
    horizontalDescendingShowSpace = cardWidth * 0.8f * scale / 2;
}
