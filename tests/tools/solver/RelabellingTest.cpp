#include "SolverFixtures.h"

#include "tools/solver/Relabelling.h"

#include <gtest/gtest.h>

namespace {

using solver::Board;
using solver::Place;

struct RelabelCase {
    Place from;
    Place to;
};

class RelabellingSmallTable : public testing::TestWithParam<RelabelCase> {};

// The small table, and the same table with the king and queen moved from column 3 to column 6
// and the five of hearts in cell c, where the first has it in cell a.
TEST_P(RelabellingSmallTable, PlacesGoWhereTheirCardsAre) {
    Board from = smallTable();
    from.apply({{Place::Column, 0}, {Place::Cell, 0}});
    Board to = smallTable();
    to.apply({{Place::Column, 0}, {Place::Cell, 2}});
    to.apply({{Place::Column, 2}, {Place::Column, 5}, 2});
    EXPECT_EQ(solver::Relabelling(from, to).of(GetParam().from), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    RelabellingTest, RelabellingSmallTable,
    testing::Values(RelabelCase{{Place::Column, 0}, {Place::Column, 0}},
                    RelabelCase{{Place::Column, 2}, {Place::Column, 5}},
                    // The empty columns, in order: column 3 of `to` is now the first of them.
                    RelabelCase{{Place::Column, 4}, {Place::Column, 2}},
                    RelabelCase{{Place::Column, 5}, {Place::Column, 4}},
                    RelabelCase{{Place::Column, 6}, {Place::Column, 6}},
                    RelabelCase{{Place::Cell, 0}, {Place::Cell, 2}},
                    RelabelCase{{Place::Cell, 1}, {Place::Cell, 0}},
                    RelabelCase{{Place::Cell, 2}, {Place::Cell, 1}},
                    RelabelCase{{Place::Foundation, 0}, {Place::Foundation, 0}}));

} // namespace
