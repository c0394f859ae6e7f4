#pragma once

#include "game/play/OperationHistory.h"

#include <string>

// The play screen's history: operations worth recording, the table snapshots, and the flags that
// tell the rest of the screen that a deal, a snapshot or a load is under way. Its text form
// (the snapshots only, "0#0#<snapshot>$" each) is the saved game.
class PWKOperationController : public OperationHistory {
public:
    // Snapshots always; other operations only when they name a region and do something.
    bool addOperation(CardOperation* operation) override;
    // Nothing while dealing or snapshotting; the first two snapshots are never removed.
    engine::RefPtr<CardOperation> rollBack(bool keep) override;
    std::string toString() const;
    // Replaces the history with the one written in the text; malformed pieces are skipped.
    void load(const std::string* text);
    int snapshotCount() const;

    bool getisDealing() const { return isDealing; }
    void setisDealing(bool value) { isDealing = value; }
    bool getisLoading() const { return isLoading; }
    void setisLoading(bool value) { isLoading = value; }
    bool getisSnapshotting() const { return isSnapshotting; }
    void setisSnapshotting(bool value) { isSnapshotting = value; }
    bool gethasChanged() const { return hasChanged; }
    void sethasChanged(bool value) { hasChanged = value; }

private:
    bool isDealing = false;
    bool isLoading = false;
    bool isSnapshotting = false;
    bool hasChanged = false;
};
