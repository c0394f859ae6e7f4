// The hint search, which also tells a stuck table, and the display of one hint a press.
#include "game/play/PWKPlayLayer.h"

#include "game/cards/TableContext.h"
#include "game/resources/PWKResourceManager.h"

#include "engine/files/FileUtils.h"

namespace {

// Searches the table for moves and shows them one press at a time. createHintArray walks the
// columns and cells and asks the rule checks which places take each card or run; addHint drops a
// move without targets, so operateHint can index a hint's targets without checking for none.
// operateHint keeps the list and its two indexes between presses and searches again only after the
// operation controller reports a change. The outlines are children of the layer found again by
// tag, which lets both the next press and the touch handling clear them.
void addHint(std::vector<engine::RefPtr<OperationHint>>& hints, const CardList& cards,
             std::vector<DrawableRegion*> targets, NULL_Type type) {
    if (!targets.empty()) {
        hints.push_back(engine::makeRef<OperationHint>(cards, std::move(targets), type));
    }
}

CardList listOf(PokerCard* card) {
    CardList cards;
    cards.add(card);
    return cards;
}

} // namespace

// The foundations that take the card, or else the first empty one for an ace (NULL_STACK).
std::vector<DrawableRegion*> PWKPlayLayer::foundationTargets(PokerCard* card,
                                                             NULL_Type& type) const {
    std::vector<DrawableRegion*> targets;
    // Reset before the search, so that a caller never reads a kind left from an earlier card.
    type = NULL_NONE;
    for (const auto& foundation : stackRegionList) {
        if (cardCanAddToStack(card, foundation.get())) {
            targets.push_back(foundation.get());
        }
    }
    if (!targets.empty()) {
        return targets;
    }
    for (const auto& foundation : stackRegionList) {
        if (cardCanPutToStack(card, foundation.get())) {
            type = NULL_STACK;
            targets.push_back(foundation.get());
            // One empty foundation is enough: with three empty, an ace gets one target instead of
            // three presses showing the same move.
            break;
        }
    }
    return targets;
}

// The order of the passes is the order in which presses show the hints. The table is only read
// here, so the search can run at any time without disturbing a drag.
std::vector<engine::RefPtr<OperationHint>> PWKPlayLayer::createHintArray() const {
    std::vector<engine::RefPtr<OperationHint>> hints;
    for (const auto& column : buildRegionList) {
        CardList* cards = column->getcardList();
        if (cards->empty()) {
            continue;
        }
        PokerCard* card = cards->last();
        // The card that the move would uncover, or nullptr when the foot card lies alone; the
        // column rule is given it along with the moving card.
        PokerCard* above = cards->count() > 1 ? cards->at(cards->count() - 2) : nullptr;
        NULL_Type type = NULL_NONE;
        auto targets = foundationTargets(card, type);
        for (const auto& other : buildRegionList) {
            if (other != column && cardCanAddToBuild(above, card, other.get())) {
                targets.push_back(other.get());
            }
        }
        addHint(hints, listOf(card), std::move(targets), type);
    }
    // Runs of two or more cards; a run of one is skipped because the pass above has already tried
    // every foot card alone.
    for (const auto& column : buildRegionList) {
        CardList* cards = column->getcardList();
        if (cards->count() < 2) {
            continue;
        }
        auto run = getSuitCardList(column.get());
        if (run->count() <= 1) {
            continue;
        }
        // Index of the run's top card: in a column of 7 with a run of 3 it is 4, and the card
        // above is at 3. A run that fills the column gives 0 and has no card above.
        std::size_t first = cards->count() - run->count();
        PokerCard* above = first > 0 ? cards->at(first - 1) : nullptr;
        std::vector<DrawableRegion*> targets;
        for (const auto& other : buildRegionList) {
            if (other != column && cardCanAddToBuild(above, run->first(), other.get())) {
                targets.push_back(other.get());
            }
        }
        addHint(hints, *run, std::move(targets), NULL_NONE);
    }
    for (const auto& cell : transRegionList) {
        if (PokerCard* card = cell->getcardList()->last()) {
            NULL_Type type = NULL_NONE;
            addHint(hints, listOf(card), foundationTargets(card, type), type);
        }
    }
    // A separate hint from the foundation one, so a cell's card may appear twice in the list.
    // Nothing lies above a card in a cell, hence the nullptr.
    for (const auto& cell : transRegionList) {
        if (PokerCard* card = cell->getcardList()->last()) {
            std::vector<DrawableRegion*> targets;
            for (const auto& column : buildRegionList) {
                if (cardCanAddToBuild(nullptr, card, column.get())) {
                    targets.push_back(column.get());
                }
            }
            addHint(hints, listOf(card), std::move(targets), NULL_TRANS);
        }
    }
    // Empty places are offered only when no other move was found. The hint carries no cards, just
    // the places; if there are none either, addHint adds nothing and the list stays empty.
    if (hints.empty()) {
        std::vector<DrawableRegion*> targets;
        for (const auto& cell : transRegionList) {
            if (cell->getcardList()->empty()) {
                targets.push_back(cell.get());
            }
        }
        for (const auto& column : buildRegionList) {
            if (column->getcardList()->empty()) {
                targets.push_back(column.get());
            }
        }
        addHint(hints, CardList(), std::move(targets), NULL_SPACE);
    }
    return hints;
}

// One press: the hint's cards lit and raised over a darkened table, one of its targets lit or
// outlined. Kinds that show all their targets at once jump to the last one, so the next press
// moves on to the next hint.
bool PWKPlayLayer::operateHint() {
    // Clearing the flag is what lets repeated presses step through one list; left set, each press
    // would search again and show the first hint for ever.
    if (operationController->gethasChanged()) {
        hintList = createHintArray();
        hintIndex = 0;
        hintTargetIndex = 0;
        operationController->sethasChanged(false);
    }
    // One hint at a time: the outlines of the previous press go.
    removeHighlightedCardBg();
    // Everything is darkened first and the hint's cards are lit afterwards, so nothing stays lit
    // from the previous press. The next touch that handleInput accepts lifts the darkness.
    for (const auto& card : *pokerCardList) {
        card->setisDark(true);
        card->setisSelected(false);
    }
    movingCardGroup->dump();
    // The previous press may have stepped past the last hint: with 3 hints, index 3 wraps to 0. An
    // empty list also gets 0 and must return before it is indexed.
    if (hintIndex >= static_cast<int>(hintList.size())) {
        hintIndex = 0;
    }
    if (hintList.empty()) {
        return true;
    }
    OperationHint* hint = hintList[static_cast<std::size_t>(hintIndex)].get();
    for (const auto& card : *hint->gethintCardList()) {
        card->setisDark(false);
        card->setisSelected(true);
    }
    const auto& targets = hint->gethintRegionList();
    int n = static_cast<int>(targets.size());
    if (hintTargetIndex >= n) {
        hintTargetIndex = 0;
    }
    DrawableRegion* target = targets[static_cast<std::size_t>(hintTargetIndex)];
    for (const auto& card : *target->getcardList()) {
        card->setisDark(false);
    }
    switch (hint->getnullType()) {
    case NULL_TRANS:
        for (DrawableRegion* region : targets) {
            for (const auto& card : *region->getcardList()) {
                card->setisDark(false);
            }
        }
        // All targets are shown already, so the index goes to the last one and the increment below
        // leaves this hint: with 4 targets, 3 becomes 4.
        hintTargetIndex = n - 1;
        break;
    case NULL_STACK:
        // Only the current target is outlined. For an ace that is the empty foundation first, then
        // any columns that createHintArray appended after it.
        setHighlightedCardBg(target->getoperationRegion());
        break;
    case NULL_SPACE:
        for (DrawableRegion* region : targets) {
            setHighlightedCardBg(region->getoperationRegion());
        }
        hintTargetIndex = n - 1;
        break;
    case NULL_NONE:
        break;
    }
    // A NULL_NONE hint with 3 targets takes three presses, showing targets 0, 1 and 2, before the
    // next hint starts at its own target 0.
    if (++hintTargetIndex >= n) {
        ++hintIndex;
        hintTargetIndex = 0;
    }
    return true;
}

// The outline pictures are drawn at the size a card has on a window 288 points high (at the
// table's scale 0.6), so they scale as the cards do.
void PWKPlayLayer::setHighlightedCardBg(int region) {
    DrawableRegion* target = regionById(region);
    if (!target) {
        return;
    }
    const char* picture = "play_card_araelight_normal";
    // Columns and cells each get a tag of their own by their distance from RegionBuild1, while the
    // foundations share one. The tags must stay between firstOutlineTag and foundationOutlineTag,
    // or removeHighlightedCardBg will not find them.
    int tag = firstOutlineTag + (region - RegionBuild1);
    if (region >= RegionStack1) {
        picture = "play_bg_arae1light_normal";
        tag = foundationOutlineTag;
    } else if (region >= RegionTrans1) {
        picture = "play_bg_araelight_normal";
    }
    if (getChildByTag(tag)) {
        return;
    }
    const std::string* file = PWKResourceManager::defaultResourceManager()->getImageName(picture);
    if (!file) {
        return;
    }
    auto outline = engine::Sprite::createWithFile(engine::FileUtils::fullPathForName(*file));
    // At the table scale 0.6 this gives 0.6 * 480 / 288 = 1, the picture's own size; at 1.2 it
    // gives 2.
    outline->setScale(tableViewScale() * 480 / 288);
    outline->setPosition(target->getbasePosition());
    addChild(outline, 0, tag);
}

void PWKPlayLayer::removeHighlightedCardBg() {
    for (int tag = firstOutlineTag; tag <= foundationOutlineTag; ++tag) {
        while (getChildByTag(tag)) {
            removeChildByTag(tag);
        }
    }
}
