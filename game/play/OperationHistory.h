#pragma once

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"
#include "game/cards/CardOperation.h"

#include <vector>

// The recorded operations of a table, oldest first. A snapshot (region RegionAll) wipes the
// selects and puts recorded since the one before it. The first entry is never rolled back.
class OperationHistory : public engine::RefCounted {
public:
    using List = std::vector<engine::RefPtr<CardOperation>>;

    virtual ~OperationHistory() = default;

    virtual bool addOperation(CardOperation* operation);
    // The last entry, or nullptr for an empty list.
    CardOperation* currentOperation() const;
    // The entry before the last, or nullptr when there is none.
    CardOperation* lastOperation() const;
    // Walks back from the last entry to the second, dropping what it passes (unless keep holds
    // for the snapshot it stops at). Gives the newest snapshot above the first entry, the empty
    // operation when there is none, and nullptr while the list is locked.
    virtual engine::RefPtr<CardOperation> rollBack(bool keep);
    // Takes the entry out of the list wherever it is.
    void removeOperation(CardOperation* operation);
    void removeAll() { historyList.clear(); }

    const List& gethistoryList() const { return historyList; }
    void sethistoryList(List list) { historyList = std::move(list); }
    bool getisLocked() const { return isLocked; }

protected:
    bool isLocked = false;
    List historyList;
};
