#pragma once

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"

enum Operation { OperationNone = 0, OperationSelect = 1, OperationPut = 2 };

enum OperationRegion {
    RegionAll = 0,
    RegionNone = 1,
    RegionBuild1 = 3,
    RegionBuild2,
    RegionBuild3,
    RegionBuild4,
    RegionBuild5,
    RegionBuild6,
    RegionBuild7,
    RegionBuild8,
    RegionTrans1 = 11,
    RegionTrans2,
    RegionTrans3,
    RegionTrans4,
    RegionStack1 = 15,
    RegionStack2,
    RegionStack3,
    RegionStack4,
};

// One answer of a region to a touch (cards picked up in it, or the finger let go over it),
// or a snapshot of the whole table. tagType says what the tag holds: 0 nothing of use, 1 one
// PokerCard, 2 a CardList, 3 a text.
class CardOperation : public engine::RefCounted {
public:
    // The empty operation: no region, no operation, a plain object as tag.
    CardOperation() : tag(engine::makeRef<engine::RefCounted>()) {}
    CardOperation(int region, int operation, engine::RefPtr<engine::RefCounted> tag)
        : operation(operation), region(region), tag(std::move(tag)) {}

    int getoperation() const { return operation; }
    void setoperation(int value) { operation = value; }
    int getregion() const { return region; }
    void setregion(int value) { region = value; }
    int gettagType() const { return tagType; }
    void settagType(int value) { tagType = value; }
    engine::RefCounted* gettag() const { return tag.get(); }
    void settag(engine::RefPtr<engine::RefCounted> value) { tag = std::move(value); }

private:
    int operation = OperationNone;
    int region = RegionNone;
    int tagType = 0;
    engine::RefPtr<engine::RefCounted> tag;
};
