// Creation, the table set-up, the deal one card a frame, the tick and restart.
#include "game/play/PWKPlayLayer.h"

#include "game/play/PlayScreenDialogs.h"
#include "game/resources/GameContext.h"
#include "game/cards/TableContext.h"
#include "game/config/ScreenPlacement.h"
#include "game/play/DealGenerator.h"
#include "game/resources/DecimalText.h"
#include "game/resources/PWKResourceManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

#include <algorithm>

using screen_place::stretchedY;
using screen_place::X;

namespace {

constexpr const char* tickTimer = "tick";
constexpr float tickInterval = 0.016666668f;

// The list of region `i`, made the first time: a table laid out again keeps its cards.
engine::RefPtr<CardList> regionCards(std::vector<engine::RefPtr<CardList>>& lists, int i) {
    auto index = static_cast<std::size_t>(i);
    while (lists.size() <= index) {
        lists.push_back(engine::makeRef<CardList>());
    }
    return lists[index];
}

} // namespace

PWKPlayLayer::PWKPlayLayer() {
    initViewWithImage();
    initCardData();
    setTouchEnabled(true);
    GameContext& app = *GameContext::current();
    app.showOrCloseAdMob(false, {25, 0});
    app.setisNeedShowAdMob(false);
    app.isGamePaused = false;
    setBackKeyEnabled(true);
    setKeysEnabled(true);
}

PWKPlayLayer::~PWKPlayLayer() = default;

// Cards wait above the top edge of the design screen, centred, until they are dealt.
engine::Point PWKPlayLayer::offTablePoint() {
    return {X(240), stretchedY(400)};
}

engine::RefPtr<engine::Scene> PWKPlayLayer::scene() {
    auto scene = engine::makeRef<engine::Scene>();
    scene->addChild(engine::makeRef<PWKPlayLayer>());
    return scene;
}

void PWKPlayLayer::initCardData() {
    GameContext& app = *GameContext::current();
    dealIndex = 0;
    dealTimer = 0;
    dealColumn = 0;
    isGameEnded = false;
    isUndoRequested = false;
    hintIndex = 0;
    hintTargetIndex = 0;
    hintList.clear();
    operationController = engine::makeRef<PWKOperationController>();
    pokerCardList = engine::makeRef<CardList>();

    app.setisGameOver(false);
    app.setisLoseContinue(false);
    isContinueGame = currentConfig().getisGameContinue();

    createRegions();
    createCards();
    if (isContinueGame) {
        continueSavedGame();
    }
    if (!isContinueGame) {
        app.setplayStep(0);
    }
    setRestorePoint();
    elapsedTime = 0;
}

// The rectangles are those of the design screen scaled to the window. A column keeps the
// rectangle of its placeholder as its touch area from the start, so that an empty column takes
// cards even if it never held one while a touch was tested.
void PWKPlayLayer::createRegions() {
    const PWKConfig& config = currentConfig();
    buildRegionList.clear();
    transRegionList.clear();
    stackRegionList.clear();
    stackArea = engine::makeRef<CommonRegion>(X(315), X(465), stretchedY(306), stretchedY(275));
    buildArea = engine::makeRef<CommonRegion>(X(13), X(400), stretchedY(260), stretchedY(0));
    transArea = engine::makeRef<CommonRegion>(X(410), X(480), stretchedY(224), stretchedY(10));

    float left = 13;
    for (int i = 0; i < columnCount; ++i) {
        float right = left + config.getcardWidth() * config.getscale();
        float top = 200 + config.getcardHeight() * config.getscale();
        engine::RefPtr<CardList> cards = regionCards(buildCardLists, i);
        auto column = engine::makeRef<PWKBuildRegion>(
            cards.get(), i + 1, X(left), X(right), X(right), stretchedY(top), stretchedY(200), 0);
        column->setoperationRegion(RegionBuild1 + i);
        buildRegionList.push_back(column);
        left = right + config.getcardBuildXSpace();
    }
    float top = 224;
    for (int i = 0; i < cellCount; ++i) {
        float bottom = top - config.gettransCardHeight();
        float right = 422 + config.gettransCardWidth() + 15;
        engine::RefPtr<CardList> cards = regionCards(transCardLists, i);
        auto cell = engine::makeRef<PWKTransRegion>(cards.get(), i + 1, X(422), X(right), X(right),
                                                    stretchedY(top), stretchedY(bottom),
                                                    stretchedY(bottom));
        cell->setoperationRegion(RegionTrans1 + i);
        transRegionList.push_back(cell);
        top = bottom - config.getcardTransYSpace();
    }
    left = 351.5f;
    for (int i = 0; i < foundationCount; ++i) {
        float right = left + config.getstackCardWidth();
        float bottom = 306 - config.getstackCardHeight();
        engine::RefPtr<CardList> cards = regionCards(stackCardLists, i);
        auto foundation = engine::makeRef<PWKStackRegion>(cards.get(), i + 1, X(left), X(right),
                                                          X(right), stretchedY(306),
                                                          stretchedY(bottom), stretchedY(bottom));
        foundation->setoperationRegion(RegionStack1 + i);
        stackRegionList.push_back(foundation);
        left = right + config.getcardStackXSpace();
    }

    if (!movingCardList) {
        movingCardList = engine::makeRef<CardList>();
    }
    movingCardGroup = engine::makeRef<PWKMovingCardGroup>(movingCardList.get(), 0);
    movingCardGroup->setoperationRegion(RegionNone);
    float widthScale = tableWindowSize().width / 480;
    for (const auto& column : buildRegionList) {
        column->setmovingGroup(movingCardGroup.get());
        column->setnotShowSpace(config.getverticalNotShowSpace() * widthScale);
        column->setdescendingShowSpace(config.getverticalDescendingShowSpace() * widthScale);
    }
    for (const auto& cell : transRegionList) {
        cell->setmovingGroup(movingCardGroup.get());
    }
    for (const auto& foundation : stackRegionList) {
        foundation->setmovingGroup(movingCardGroup.get());
    }
}

void PWKPlayLayer::createCards() {
    DealGenerator generator;
    int number = PWKResourceManager::defaultResourceManager()->getCurGamePlayNum();
    GameContext::current()->setplayedDeal(number);
    auto deal = generator.washPokerWithPlayNumber(number);
    auto back = PWKResourceManager::defaultResourceManager()->getPokerCardBg();
    for (int i = 0; i < DealGenerator::deckSize; ++i) {
        auto card = engine::makeRef<PokerCard>(back, offTablePoint());
        card->setiIndex(i);
        card->setcardValue(readDecimalPrefix(deal[1][i]).value_or(0));
        card->setcardSuit(readDecimalPrefix(deal[0][i]).value_or(0));
        card->settexType(TexureTypeBuild);
        card->loadContent();
        card->setisShow(true);
        pokerCardList->add(card.get());
    }
    for (const auto& card : *pokerCardList) {
        card->setposition(offTablePoint());
        addChild(engine::RefPtr<engine::Node>(card->getcardSprite()), cardZOrder);
    }
}

// Fewer than two pieces at "$" is no saved game: the deal of the current number is played.
void PWKPlayLayer::continueSavedGame() {
    std::optional<std::string> saved = PWKResourceManager::defaultResourceManager()->loadLastGame();
    if (!saved || PokerCard::componentByChar(saved->c_str(), '$').size() < 2) {
        isContinueGame = false;
        return;
    }
    operationController->load(&*saved);
    isGameCounted = PWKResourceManager::defaultResourceManager()->getisLastGameCounted();
}

void PWKPlayLayer::dealAll(float dt) {
    if (!pokerCardList->empty()) {
        dealTimer += dt;
    }
    if (dealTimer < currentConfig().getcard_DealDelay()) {
        return;
    }
    dealColumn %= columnCount;
    PokerCard* card = pokerCardList->at(static_cast<std::size_t>(dealIndex));
    card->setisShow(true);
    swithLastCardToTop(card);
    buildRegionList[static_cast<std::size_t>(dealColumn)]->addCard(card);
    ++dealIndex;
    if (dealColumn == 0 || dealColumn == 3 || dealColumn == 7) {
        playTableSound(&PWKSound::playSoundDealOner);
    }
    elapsedTime = 0;
    ++dealColumn;
}

void PWKPlayLayer::startTick() {
    schedule(
        tickTimer, [this](float dt) { tick(dt); }, tickInterval);
    setTimerRest(tickTimer, [this] { return secondsOfQuiet(); });
}

void PWKPlayLayer::stopTick() {
    unschedule(tickTimer);
}

void PWKPlayLayer::update(float) {}

void PWKPlayLayer::tick(float dt) {
    GameContext& app = *GameContext::current();
    reLayoutCardsUnlessAtRest();
    update(dt);
    for (DrawableRegion* region : allRegions()) {
        region->update(dt);
    }
    if (!movingCardList->empty()) {
        movingCardGroup->update(dt);
    }
    for (DrawableRegion* region : allRegions()) {
        region->draw(dt);
    }

    if (isUndoRequested) {
        restoreLastPoint();
        isUndoRequested = false;
    } else if (!isContinueGame) {
        if (dealIndex < static_cast<int>(pokerCardList->count())) {
            app.setdealCard(true);
            operationController->setisDealing(true);
            dealAll(dt);
            app.setdealCard(false);
        } else if (operationController->getisDealing()) {
            operationController->setisDealing(false);
            setRestorePoint();
        }
    } else if (!operationController->gethistoryList().empty()) {
        if (!restoreLastPoint()) {
            startCleanGame();
        }
        setClockFaceForTime();
    }

    if (!app.getisGameOver()) {
        setBtnEnable();
        elapsedTime += static_cast<double>(dt) * 1000;
    }
    updateShowedData();
    if (!isGameEnded) {
        adjustStates(dt);
    }
    if (!movingCardList->empty()) {
        reLayoutCardsUnlessAtRest();
    }
    if (!app.getisLoseContinue() && !app.getisGameOver() && !isGameEnded && isCardSteady()) {
        updateGameStates();
    }
    clockAnimation();
    playTypedPlaces();
    takeRewindAnswer();
    fadeRewindText(dt);
}

// Until then the tick changes nothing that a player could see or that a host is told, unless
// the player acts: nothing moves, is dealt, restored, typed or searched, and the clock, the
// strip's timers and the rewind's text have their next change then. Asked between frames.
double PWKPlayLayer::secondsOfQuiet() const {
    const bool busy = !isCardSteady() || isCardMoving() || isUndoRequested || isLeaving ||
                      dealIndex < static_cast<int>(pokerCardList->count()) ||
                      operationController->getisDealing() ||
                      (isContinueGame && !operationController->gethistoryList().empty()) ||
                      !typedPlaces.empty();
    if (busy) {
        return 0;
    }
    return std::min(secondsUntilClockOrStripChanges(), secondsUntilRewindTextChanges());
}

// A continued game whose saved text gave no usable table: the deal of the current number is
// played from the start, with a history that holds only the empty table.
void PWKPlayLayer::startCleanGame() {
    engine::Log::warning("the saved game could not be restored; deal ",
                         PWKResourceManager::defaultResourceManager()->getCurGamePlayNum(),
                         " starts afresh");
    operationController->removeAll();
    clearTable();
    GameContext::current()->setplayStep(0);
    isGameCounted = false;
    setRestorePoint();
}

void PWKPlayLayer::clearTable() {
    for (const auto& card : *pokerCardList) {
        card->setposition(offTablePoint());
        card->settargetPosition(offTablePoint());
        card->setisShow(true);
        card->setisSelected(false);
        card->setisDark(false);
        card->setisHighLight(false);
        reorderChild(card->getcardSprite(), cardZOrder);
    }
    for (DrawableRegion* region : allRegions()) {
        region->getcardList()->removeAll();
    }
    movingCardGroup->dump();
    reLayoutCards();
    dealColumn = 0;
    dealIndex = 0;
    dealTimer = 0;
    elapsedTime = 0;
    lastClockMark = 0;
}

// The round given up is stored as a deal in progress is, as nothing to continue: a kill
// during the new deal must not offer it again.
void PWKPlayLayer::restartGame() {
    GameContext& app = *GameContext::current();
    cancelRewind();
    hideRewindText();
    redoSnapshots.clear();
    app.setisGameOver(false);
    isGameEnded = false;
    operationController->removeAll();
    clearTable();
    setRestorePoint();
    saveCurrentGame();
    app.setisGameOver(false);
    app.setisLoseContinue(false);
    isGameEnded = false;
    isGameCounted = false;
    isContinueGame = false;
    app.setplayStep(0);
    setClockFaceForTime();
}

// The very first game shows the help's demonstration over the table first. The help is told
// before it is made, so that it shows the demonstration even on a first launch straight into a
// deal, before its pages were ever shown.
void PWKPlayLayer::onEnter() {
    engine::Layer::onEnter();
    isLeaving = false;
    startTick();
    PWKResourceManager* resources = PWKResourceManager::defaultResourceManager();
    if (resources->getisFirstPlay()) {
        GameContext::current()->setisPrePlay(true);
        askForScene(PlayScreenDialogs::current()->helpScene(), true);
        resources->setisFirstPlay(false);
    }
}

void PWKPlayLayer::onExit() {
    stopTick();
    engine::Layer::onExit();
}

std::vector<DrawableRegion*> PWKPlayLayer::allRegions() const {
    std::vector<DrawableRegion*> regions;
    for (const auto& column : buildRegionList) {
        regions.push_back(column.get());
    }
    for (const auto& cell : transRegionList) {
        regions.push_back(cell.get());
    }
    for (const auto& foundation : stackRegionList) {
        regions.push_back(foundation.get());
    }
    return regions;
}

DrawableRegion* PWKPlayLayer::regionById(int operationRegion) const {
    for (DrawableRegion* region : allRegions()) {
        if (region->getoperationRegion() == operationRegion) {
            return region;
        }
    }
    return nullptr;
}
