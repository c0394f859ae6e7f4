#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFontLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/play/ScreenRoles.h"
#include "game/cards/CardList.h"
#include "game/cards/CardOperation.h"
#include "game/cards/CommonRegion.h"
#include "game/cards/InputState.h"
#include "game/cards/PWKBuildRegion.h"
#include "game/cards/PWKMovingCardGroup.h"
#include "game/cards/PWKStackRegion.h"
#include "game/cards/PWKTransRegion.h"
#include "game/play/OperationHint.h"
#include "game/play/PWKOperationController.h"
#include "game/play/RewindSearch.h"
#include "game/play/TableLayoutKey.h"
#include "game/table/Table.h"
#include "game/table/TableShape.h"

#include "engine/scene/ColourLayer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The play screen: the whole table (52 cards, eight columns, four cells, four foundations and
// the group of cards being moved), its undo history, its clock and counters, and its buttons.
//
// Sections, one file each:
//   PWKPlayLayer.cpp            creation, the table set-up, the deal, the tick, restart
//   PWKPlayLayerRules.cpp       which card may go where, and how many cards one move carries
//   PWKPlayLayerInput.cpp       touches, double taps, the routing of a touch through the regions
//   PWKPlayLayerOperations.cpp  carrying out the recorded operations; z-order of the cards
//   PWKPlayLayerCollect.cpp     sending cards to the foundations on a double tap
//   PWKPlayLayerHints.cpp       the hint search and its display
//   PWKPlayLayerSavedGame.cpp   the table as text, snapshots, undo and continue
//   PWKPlayLayerEnd.cpp         clock and counters, the won and lost checks, the clock face
//   PWKPlayLayerView.cpp        decoration, labels, the button strip and its handlers
//   PWKPlayLayerKeys.cpp        a computer's keys: the buttons' keys and typed moves
//   PWKPlayLayerResize.cpp      the table laid out again for a window of another size
//   PWKPlayLayerRewind.cpp      rewind to where a win still exists, and redo
class PWKPlayLayer : public engine::Layer, public PlayScreenRole {
public:
    static constexpr int columnCount = table::columnCount;
    static constexpr int cellCount = table::cellCount;
    static constexpr int foundationCount = table::foundationCount;
    static constexpr int cardZOrder = 9000;
    static constexpr int loseLayerZOrder = 10000;
    // Tags of the hint outlines: columns 80001-80008, cells 80009-80012, any foundation 80013.
    static constexpr int firstOutlineTag = 80001;
    static constexpr int foundationOutlineTag = 80013;

    PWKPlayLayer();
    ~PWKPlayLayer() override;

    static engine::RefPtr<engine::Scene> scene();

    // -- table set-up and frame loop
    void initCardData();
    void dealAll(float dt);
    void startTick();
    void stopTick();
    void tick(float dt);
    // How long the table stays as it is unless the player acts; 0 while anything is under way.
    double secondsOfQuiet() const;
    void update(float dt);
    void restartGame();
    void onEnter() override;
    void onExit() override;
    void windowResized(engine::Size previous) override;

    // -- move rules
    // The table as the model's values, which the rules and the text are asked of.
    table::Table tableModel() const;
    bool suitIsSame(int a, int b) const;
    bool linkCard(const PokerCard* base, const PokerCard* card) const;
    bool attachCard(const PokerCard* base, const PokerCard* card) const;
    bool cardCanPutToStack(const PokerCard* card, PWKStackRegion* foundation) const;
    bool cardCanAddToStack(const PokerCard* card, PWKStackRegion* foundation) const;
    bool cardCanAddToBuild(const PokerCard* above, const PokerCard* card,
                           PWKBuildRegion* column) const;
    engine::RefPtr<CardList> getSuitCardList(PWKBuildRegion* column) const;
    int getMoveCardNum() const;
    // True when some card of the table could legally go somewhere else (a loss needs none).
    bool hasLegalMove() const;

    // -- touch input
    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void touchesCancelled(const engine::TouchSet& touches) override;
    void handleInput(InputState* state);
    bool doubleClick(engine::Point point);
    bool isCardSteady() const;
    bool isCardMoving() const;

    // -- carrying out operations
    void handleOperations();
    void moveAroundCurOp(CardOperation* target, CardOperation* source);
    void reLayoutCards();
    // The tick's layout: reLayoutCards unless the table is at rest (TableLayoutKey).
    void reLayoutCardsUnlessAtRest();
    void adjustRegionCardZorder(DrawableRegion* region, int flag);
    // Brings the card's sprite in front of every other child of its parent.
    void swithLastCardToTop(PokerCard* card);
    // Brings node to the front: one z-order above the highest among parent's children.
    void bingChild(engine::Node* node, engine::Node* parent);

    // -- automatic collection
    bool autoCollectCard(PokerCard* card, DrawableRegion* region);
    bool autoCollectAllCards();

    // -- hints
    std::vector<engine::RefPtr<OperationHint>> createHintArray() const;
    bool operateHint();
    void setHighlightedCardBg(int region);
    void removeHighlightedCardBg();

    // -- saved game
    std::string getRestoreStringLayout() const;
    std::string getRestoreString() const;
    void setRestorePoint();
    std::string getCurrentStateString() override;
    void saveCurrentGame() override;
    static bool checkSubStrInString(const std::string& part, const std::string& whole);
    bool restoreLastPoint();

    // -- rewind and redo
    // False when refused (while dealt, moving, over, or a rewind already runs).
    bool rewindPress();
    bool redoPress();
    bool getisRewinding() const { return rewindSearch != nullptr; }
    // The text on the table, nullptr when none is shown.
    engine::BitmapFontLabel* getrewindLabel() const { return rewindLabel.get(); }
    std::size_t redoCount() const { return redoSnapshots.size(); }
    void setrewindLimits(RewindSearch::Limits limits) { rewindLimits = limits; }
    // The tables of the history one undo apart, the dealt one first, the current one last.
    std::vector<std::string> historyPositions() const;

    // -- clock, counters and end of game
    // "mm:ss", or "hh:mm:ss" from the first hour on.
    static std::string clockText(double elapsedMs);
    void updateShowedData();
    void adjustStates(float dt);
    void updateGameStates();
    void gameWin();
    void gameLose();
    void showLosePanel();
    void clockAnimation();
    void setClockFaceForTime();
    // Until the clock's next second or the strip's next timer; infinite once the game is over.
    double secondsUntilClockOrStripChanges() const;

    // -- view and buttons
    void initViewWithImage();
    void createButtonLayer();
    void pausePress(engine::MenuItemImage* sender);
    void undoPress(engine::MenuItemImage* sender);
    void hintPress(engine::MenuItemImage* sender);
    void showButtonBtnPress(engine::MenuItemImage* sender);
    void showButtonBarForKey();
    void slideButtonBar();
    void setBtnEnable();
    void backKeyPressed() override;

    // -- keys
    bool keyPressed(const engine::KeyPress& press) override;
    bool secondaryClicked(engine::Point at) override;

    // -- what the tests and the script host read
    PWKOperationController* getoperationController() const { return operationController.get(); }
    bool getisGameEnded() const { return isGameEnded; }
    double getelapsedTime() const { return elapsedTime; }
    void setelapsedTime(double ms) { elapsedTime = ms; }
    bool getisContinueGame() const { return isContinueGame; }
    int getdealIndex() const { return dealIndex; }
    CardList* getpokerCardList() const { return pokerCardList.get(); }
    const std::vector<engine::RefPtr<PWKBuildRegion>>& getbuildRegionList() const {
        return buildRegionList;
    }
    const std::vector<engine::RefPtr<PWKTransRegion>>& gettransRegionList() const {
        return transRegionList;
    }
    const std::vector<engine::RefPtr<PWKStackRegion>>& getstackRegionList() const {
        return stackRegionList;
    }
    PWKMovingCardGroup* getmovingCardGroup() const { return movingCardGroup.get(); }
    // The sixteen regions in layout order: columns, cells, foundations.
    std::vector<DrawableRegion*> allRegions() const;
    DrawableRegion* regionById(int operationRegion) const;
    engine::BitmapFontLabel* gettimeLabel() const { return timeLabel.get(); }
    engine::BitmapFontLabel* getmoveCountLabel() const { return moveCountLabel.get(); }
    engine::Sprite* getclockSprite() const { return clockSprite.get(); }
    engine::Sprite* getbuttonBar() const { return buttonBar.get(); }
    engine::MenuItemImage* getpauseButton() const { return pauseButton.get(); }
    engine::MenuItemImage* getundoButton() const { return undoButton.get(); }
    engine::MenuItemImage* gethintButton() const { return hintButton.get(); }
    engine::MenuItemImage* getshowButtonItem() const { return showButtonItem.get(); }
    bool getisButtonBarShown() const { return isButtonBarShown; }
    float getviewScale() const { return viewScale; }
    // Whether this game is already in the statistics; the lose panel's continue takes it out.
    bool getisGameCounted() const { return isGameCounted; }
    void setisGameCounted(bool value) { isGameCounted = value; }

private:
    DrawableRegion* tapRegionAt(engine::Point point) const;
    std::vector<DrawableRegion*> foundationTargets(PokerCard* card, NULL_Type& type) const;
    bool isUsableSnapshot(const std::vector<std::string>& parts) const;
    // A move counted as undo and redo count it, or the counter and clock of the snapshot.
    void restoreTable(const std::vector<std::string>& parts, bool countsMove);
    void takeRewindAnswer();
    void rewindSteps(const std::string& target, std::size_t steps);
    void showRewindText(const std::string& text, bool fades);
    void hideRewindText();
    void showRewindTextAgain();
    void fadeRewindText(float dt);
    // 0 while a rewind searches; until its text starts to fade; infinite with no such text.
    double secondsUntilRewindTextChanges() const;
    void cancelRewind();
    void restartByKey();
    void pressLosePanelRewind();
    static engine::Point offTablePoint();
    // The regions for the window's size, around the card lists they already have, if any.
    void createRegions();
    bool removeAllButCards(std::vector<std::pair<engine::RefPtr<engine::Node>, int>>& cards);
    void forgetHint();
    void fitCardsToView();
    void createCards();
    void continueSavedGame();
    void startCleanGame();
    void clearTable();
    void putIntoMovingGroup(CardOperation* operation);
    void endPlayingOn();
    bool placeOnFoundation(PWKStackRegion* foundation, CardList* cards);
    bool placeInCell(PWKTransRegion* cell, CardList* cards);
    bool placeInColumn(PWKBuildRegion* column, CardList* cards, bool isRun);
    void removeFromSource(int region, CardList* cards, bool isRun);
    void saveForPause();
    void askForScene(engine::RefPtr<engine::Scene> scene, bool push);
    // The pause button's work; the pause scene about to be shown, none when leaving already.
    engine::RefPtr<engine::Scene> openPauseScreen();
    bool pressByKey(engine::MenuItemImage* button);
    void newDealByKey();
    bool putDownTypedCards();
    void putDownPickedCards();
    void refuseTypedKey(const char* why);
    void playTypedPlaces();
    DrawableRegion* regionOfKey(char place) const;
    void tapAt(engine::Point point);
    void pickUpByKey(char place);
    DrawableRegion* pickedUpSource() const;
    std::size_t runLengthOnto(DrawableRegion* source, DrawableRegion* target) const;
    std::size_t runAtFoot(DrawableRegion* source) const;
    bool pickUpRunOf(DrawableRegion* source, std::size_t length);
    void pickUpRunFor(DrawableRegion* target);
    engine::Point targetPointOfKey(char place) const;
    void putByKey(char place);
    bool waitsForRunCount(DrawableRegion* target) const;
    void takeRunCountKey(char key);
    void carryPendingMove();
    void forgetRunCount();
    void tapOntoByKey(char place);

    engine::RefPtr<PWKOperationController> operationController;
    // The table's layout key now, and the one a layout last left as it found it.
    TableLayoutKey layoutKeyNow;
    TableLayoutKey restingLayoutKey;
    bool isGameEnded = false;
    float viewScale = 1;
    float dealTimer = 0;
    // Milliseconds; a double so that the clock stays exact over days of play.
    double elapsedTime = 0;
    bool isUndoRequested = false;
    int dealColumn = 0;
    engine::RefPtr<CardList> pokerCardList;
    std::vector<engine::RefPtr<CardList>> buildCardLists;
    std::vector<engine::RefPtr<PWKBuildRegion>> buildRegionList;
    std::vector<engine::RefPtr<CardList>> transCardLists;
    std::vector<engine::RefPtr<PWKTransRegion>> transRegionList;
    std::vector<engine::RefPtr<CardList>> stackCardLists;
    std::vector<engine::RefPtr<PWKStackRegion>> stackRegionList;
    engine::RefPtr<CardList> movingCardList;
    engine::RefPtr<PWKMovingCardGroup> movingCardGroup;
    int hintIndex = 0;
    int hintTargetIndex = 0;
    engine::RefPtr<CommonRegion> transArea;
    engine::RefPtr<CommonRegion> buildArea;
    engine::RefPtr<CommonRegion> stackArea;
    bool isContinueGame = false;
    engine::RefPtr<engine::BitmapFontLabel> moveCountLabel;
    engine::RefPtr<engine::BitmapFontLabel> timeLabel;
    // The clock's text as last laid out and nudged; empty until the first update.
    std::string nudgedClockText;
    engine::RefPtr<engine::Sprite> clockSprite;
    engine::RefPtr<engine::Sprite> buttonBar;
    engine::RefPtr<engine::MenuItemImage> pauseButton;
    engine::RefPtr<engine::MenuItemImage> undoButton;
    engine::RefPtr<engine::MenuItemImage> hintButton;
    engine::RefPtr<engine::MenuItemImage> showButtonItem;
    engine::RefPtr<engine::Sprite> showButtonNormalSprite;
    engine::RefPtr<engine::Sprite> showButtonSelectedSprite;
    bool isButtonBarShown = true;
    float barHiddenTime = 0;
    float barShownTime = 0;
    int dealIndex = 0;
    std::int64_t lastTouchBeganTime = 0;
    std::int64_t lastTouchEndedTime = 0;
    std::vector<engine::RefPtr<OperationHint>> hintList;
    // The last clock-face mark that started its animation, so each fires once.
    double lastClockMark = 0;
    // The region that the first of two taps landed in, so a double tap acts within one region.
    DrawableRegion* lastTapRegion = nullptr;
    // Set once a scene change was asked for; later buttons and the back key wait for it.
    bool isLeaving = false;
    // Whether this dealt game has been counted as played (won, lost or abandoned).
    bool isGameCounted = false;
    // Places typed for moves and not yet carried out: they wait while cards fly.
    std::deque<char> typedPlaces;
    // An empty column typed as a target, waiting for 'x' and the run's count; 0 when none.
    char pendingColumn = 0;
    bool isRunCountMarked = false;
    std::size_t typedRunCount = 0;
    // The rewind under way, and the positions it was given; none when idle.
    std::unique_ptr<RewindSearch> rewindSearch;
    std::vector<std::string> rewindPositions;
    RewindSearch::Limits rewindLimits;
    engine::RefPtr<engine::BitmapFontLabel> rewindLabel;
    engine::RefPtr<engine::ColourLayer> rewindBacking;
    float rewindTextAge = 0;
    bool isRewindTextFading = false;
    // The snapshots that undo took back, the newest last; a new move forgets them.
    std::vector<std::string> redoSnapshots;
    bool isRestoringTable = false;
};
