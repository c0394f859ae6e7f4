#pragma once

class PWKMovingCardGroup;

// What the table's columns, cells and foundations add alike to the region they are: the
// frame update of that region, and the moving group that the play screen hands each of them.
template <class Region> class TableRegion : public Region {
public:
    using Region::Region;

    void update(float dt) override { Region::update(dt); }

    PWKMovingCardGroup* getmovingGroup() const { return movingGroup; }
    void setmovingGroup(PWKMovingCardGroup* group) { movingGroup = group; }

private:
    // The table's group, borrowed: the play screen owns it.
    PWKMovingCardGroup* movingGroup = nullptr;
};
