/*
 * Puts the play screen's rules in front of OperationHistory: which operations are recorded, when a
 * roll back may run and how far it may go. Recorded snapshots leave as text through toString() and
 * come back through load(), which feeds them to addOperation() so that the same rules apply. Other
 * operations are not written, so they do not survive a save.
 */
#include "game/play/PWKOperationController.h"

#include "game/cards/PokerCard.h"
#include "game/play/TextTag.h"
#include "game/resources/DecimalText.h"

#include <algorithm>

bool PWKOperationController::addOperation(CardOperation* operation) {
    if (!operation) {
        return false;
    }
    if (operation->getregion() == RegionAll) {
        bool recorded = OperationHistory::addOperation(operation);
        hasChanged = true;
        return recorded;
    }
    if (operation->getregion() == RegionNone || operation->getoperation() == OperationNone) {
        return false;
    }
    return OperationHistory::addOperation(operation);
}

int PWKOperationController::snapshotCount() const {
    return static_cast<int>(
        std::count_if(historyList.begin(), historyList.end(),
                      [](const auto& entry) { return entry->getregion() == RegionAll; }));
}

engine::RefPtr<CardOperation> PWKOperationController::rollBack(bool keep) {
    if (isDealing || isSnapshotting) {
        return nullptr;
    }
    int snapshots = snapshotCount();
    hasChanged = true;
    // With exactly two snapshots keep is forced: from S1, S2, move, the move goes and S2 is
    // returned but stays, so the next call returns S2 again. With three, the caller's keep decides
    // whether the newest goes.
    return OperationHistory::rollBack(snapshots == 2 ? true : keep);
}

std::string PWKOperationController::toString() const {
    std::string text;
    for (const auto& entry : historyList) {
        // A snapshot whose tag is not a TextTag has no text to write and is left out.
        auto* snapshot = dynamic_cast<const TextTag*>(entry->gettag());
        if (entry->getregion() != RegionAll || !snapshot) {
            continue;
        }
        // The snapshot's text must contain neither '#' nor '$', because load() splits on both.
        text += std::to_string(entry->getregion()) + "#" + std::to_string(entry->getoperation()) +
                "#" + snapshot->text + "$";
    }
    return text;
}

void PWKOperationController::load(const std::string* text) {
    if (!text) {
        // Without a text the present history stays as it is, whereas any text, even an empty one,
        // replaces it.
        return;
    }
    auto pieces = PokerCard::componentByChar(text->c_str(), '$');
    historyList.clear();
    isLoading = true;
    for (const std::string& piece : pieces) {
        auto parts = PokerCard::componentByChar(piece.c_str(), '#');
        if (parts.size() != 3) {
            continue;
        }
        // A region that cannot be read becomes RegionNone, which addOperation() then turns away.
        auto operation =
            engine::makeRef<CardOperation>(readDecimalPrefix(parts[0]).value_or(RegionNone),
                                           readDecimalPrefix(parts[1]).value_or(OperationNone),
                                           engine::makeRef<TextTag>(parts[2]));
        operation->settagType(3);
        addOperation(operation.get());
    }
    isLoading = false;
}
