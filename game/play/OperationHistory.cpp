/*
 * Keeps the operations in one list and guards its changes with isLocked: addOperation and rollBack
 * refuse to start while the flag is set, and clear it on each way out once they have set it.
 */
#include "game/play/OperationHistory.h"

#include <algorithm>

bool OperationHistory::addOperation(CardOperation* operation) {
    if (!operation || isLocked) {
        return false;
    }
    isLocked = true;
    if (operation->getregion() == RegionAll) {
        // Earlier snapshots stay: with S1 and two moves in the list, adding S2 leaves S1, S2.
        std::erase_if(historyList,
                      [](const auto& entry) { return entry->getregion() != RegionAll; });
    }
    historyList.emplace_back(operation);
    isLocked = false;
    return true;
}

CardOperation* OperationHistory::currentOperation() const {
    return historyList.empty() ? nullptr : historyList.back().get();
}

CardOperation* OperationHistory::lastOperation() const {
    return historyList.size() < 2 ? nullptr : historyList[historyList.size() - 2].get();
}

engine::RefPtr<CardOperation> OperationHistory::rollBack(bool keep) {
    if (isLocked) {
        return nullptr;
    }
    auto result = engine::makeRef<CardOperation>();
    isLocked = true;
    // Stops before index 0, and an empty list never enters the loop. From S1, S2, move with keep
    // false, the move and S2 go, S2 is returned and S1 remains.
    for (std::size_t i = historyList.size(); i-- > 1;) {
        // A reference of its own keeps the entry alive after the erase, so it can still be
        // returned.
        engine::RefPtr<CardOperation> entry = historyList[i];
        if (entry->getregion() == RegionAll) {
            if (!keep && historyList.size() > 1) {
                historyList.erase(historyList.begin() + static_cast<std::ptrdiff_t>(i));
            }
            isLocked = false;
            return entry;
        }
        if (historyList.size() > 1) {
            historyList.erase(historyList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    isLocked = false;
    return result;
}

// Compares addresses, not contents, and does not look at isLocked.
void OperationHistory::removeOperation(CardOperation* operation) {
    std::erase_if(historyList, [operation](const auto& entry) { return entry.get() == operation; });
}
