// The table as text, the snapshots of the undo history, undo and continue.
#include "game/play/PWKPlayLayer.h"

#include "game/resources/GameContext.h"
#include "game/cards/TableContext.h"
#include "game/play/TextTag.h"
#include "game/resources/PWKResourceManager.h"
#include "game/resources/StoreKeys.h"
#include "game/table/TableLayout.h"
#include "game/table/TableText.h"

#include "engine/base/Log.h"

#include <set>

namespace {

// A snapshot's parts: the regions, then the move counter and the clock.
constexpr std::size_t regionParts = table::regionCount;
constexpr std::size_t movesPart = regionParts;
constexpr std::size_t timePart = regionParts + 1;
constexpr std::size_t snapshotParts = regionParts + 2;

} // namespace

std::string PWKPlayLayer::getRestoreStringLayout() const {
    return table::layoutText(tableModel());
}

std::string PWKPlayLayer::getRestoreString() const {
    return table::snapshotText(tableModel(), GameContext::current()->getplayStep(), elapsedTime);
}

void PWKPlayLayer::setRestorePoint() {
    // A table that no undo or redo brought back is a new move: the moves undone are gone.
    if (!isRestoringTable && !redoSnapshots.empty()) {
        CardOperation* newest = nullptr;
        for (const auto& entry : operationController->gethistoryList()) {
            if (entry->getregion() == RegionAll) {
                newest = entry.get();
            }
        }
        auto* tag = newest ? dynamic_cast<const TextTag*>(newest->gettag()) : nullptr;
        if (!tag || !checkSubStrInString(getRestoreStringLayout(), tag->text)) {
            redoSnapshots.clear();
        }
    }
    removeHighlightedCardBg();
    for (const auto& card : *pokerCardList) {
        card->setisDark(false);
    }
    operationController->setisSnapshotting(true);
    auto snapshot = engine::makeRef<CardOperation>(RegionAll, OperationNone,
                                                   engine::makeRef<TextTag>(getRestoreString()));
    snapshot->settagType(3);
    operationController->addOperation(snapshot.get());
    operationController->setisSnapshotting(false);
}

std::string PWKPlayLayer::getCurrentStateString() {
    return operationController->toString();
}

// Nothing to continue while the deal is under way or before it is recorded.
void PWKPlayLayer::saveCurrentGame() {
    bool playable =
        !operationController->getisDealing() && operationController->gethistoryList().size() > 1;
    PWKResourceManager::defaultResourceManager()->saveLastGame(
        playable ? getCurrentStateString() : std::string(storeKeys::noSavedGame),
        playable && isGameCounted);
}

bool PWKPlayLayer::checkSubStrInString(const std::string& part, const std::string& whole) {
    return whole.find(part) != std::string::npos;
}

// A snapshot comes from the saved game, which is outside input: it is used only if it has its
// eighteen parts, holds every card of this deal exactly once, a move counter within int and a
// finite time of zero or more.
bool PWKPlayLayer::isUsableSnapshot(const std::vector<std::string>& parts) const {
    if (parts.size() != snapshotParts || !table::readMoveCount(parts[movesPart]) ||
        !table::readElapsedTime(parts[timePart])) {
        return false;
    }
    std::set<int> seen;
    for (std::size_t i = 0; i < regionParts; ++i) {
        if (parts[i] == "@") {
            continue;
        }
        for (const std::string& piece : PokerCard::componentByChar(parts[i].c_str(), ',')) {
            int found = -1;
            for (const auto& card : *pokerCardList) {
                if (card->equels(piece)) {
                    found = card->getiIndex();
                    break;
                }
            }
            if (found < 0 || !seen.insert(found).second) {
                return false;
            }
        }
    }
    return seen.size() == pokerCardList->count();
}

bool PWKPlayLayer::restoreLastPoint() {
    GameContext& app = *GameContext::current();
    app.setisGameOver(false);
    isGameEnded = false;
    app.setisLoseContinue(false);

    std::string layout = getRestoreStringLayout();
    auto textOf = [](CardOperation* operation) -> const std::string* {
        auto* tag = operation ? dynamic_cast<const TextTag*>(operation->gettag()) : nullptr;
        return tag ? &tag->text : nullptr;
    };
    engine::RefPtr<CardOperation> snapshot = operationController->rollBack(false);
    // Skip the snapshots that show the table as it is (the newest always does after a move, and
    // a pause adds one more): stop at the first that differs, or when the roll-back gives the
    // same kept snapshot again.
    while (textOf(snapshot.get()) && checkSubStrInString(layout, *textOf(snapshot.get()))) {
        engine::RefPtr<CardOperation> older = operationController->rollBack(false);
        if (!older || older == snapshot) {
            break;
        }
        snapshot = older;
    }
    const std::string* text = textOf(snapshot.get());
    if (text && !checkSubStrInString(layout, *text)) {
        auto parts = PokerCard::componentByChar(text->c_str(), ';');
        if (isUsableSnapshot(parts)) {
            if (isUndoRequested) {
                redoSnapshots.push_back(getRestoreString());
            }
            restoreTable(parts, isUndoRequested);
            return true;
        }
        engine::Log::warning("refused a table snapshot that is not a whole deal: ",
                             text->substr(0, 120));
    }
    isContinueGame = false;
    return false;
}

void PWKPlayLayer::restoreTable(const std::vector<std::string>& parts, bool countsMove) {
    GameContext& app = *GameContext::current();
    auto current = PokerCard::componentByChar(getRestoreStringLayout().c_str(), ';');
    for (std::size_t i = 0; i < buildRegionList.size(); ++i) {
        if (i < current.size() && parts[i] == current[i]) {
            continue;
        }
        PWKBuildRegion* column = buildRegionList[i].get();
        column->load(pokerCardList.get(), parts[i]);
        buildCardLists[i] = engine::RefPtr<CardList>(column->getcardList());
        for (const auto& card : *column->getcardList()) {
            if (card->getisShow()) {
                swithLastCardToTop(card.get());
            }
        }
    }
    for (std::size_t i = 0; i < transRegionList.size(); ++i) {
        transRegionList[i]->load(pokerCardList.get(), parts[columnCount + i]);
    }
    for (std::size_t i = 0; i < stackRegionList.size(); ++i) {
        stackRegionList[i]->load(pokerCardList.get(), parts[columnCount + cellCount + i]);
    }
    for (const auto& card : *pokerCardList) {
        card->setisSelected(false);
    }
    if (countsMove) {
        countTableMove();
    } else {
        app.setplayStep(*table::readMoveCount(parts[movesPart]));
        elapsedTime = *table::readElapsedTime(parts[timePart]);
    }
    // A restored table is a dealt table: the following ticks must not deal again.
    dealIndex = static_cast<int>(pokerCardList->count());
    isContinueGame = false;
    movingCardGroup->dump();
    reLayoutCards();
    isRestoringTable = true;
    setRestorePoint();
    isRestoringTable = false;
}
