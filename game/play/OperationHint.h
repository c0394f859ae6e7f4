#pragma once

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"
#include "game/cards/CardList.h"
#include "game/cards/DrawableRegion.h"

#include <vector>

enum NULL_Type { NULL_NONE = 0, NULL_STACK = 1, NULL_SPACE = 2, NULL_TRANS = 3 };

// One hint: the card or run that could move (deepest card first) and the regions that could
// take it, in the order found. A NULL_SPACE hint names no card, only empty cells and columns.
class OperationHint : public engine::RefCounted {
public:
    OperationHint() : hintCardList(engine::makeRef<CardList>()) {}
    OperationHint(const CardList& cards, std::vector<DrawableRegion*> regions, NULL_Type type)
        : hintCardList(engine::makeRef<CardList>(cards)), hintRegionList(std::move(regions)),
          nullType(type) {}

    CardList* gethintCardList() const { return hintCardList.get(); }
    const std::vector<DrawableRegion*>& gethintRegionList() const { return hintRegionList; }
    NULL_Type getnullType() const { return nullType; }

private:
    engine::RefPtr<CardList> hintCardList;
    // Borrowed: the play screen owns its regions and outlives its hints.
    std::vector<DrawableRegion*> hintRegionList;
    NULL_Type nullType = NULL_NONE;
};
