#include "tools/solver/NearEstimate.h"

#include "tools/solver/Solver.h"
#include "tools/solver/Steps.h"

#include <gtest/gtest.h>

namespace {

using solver::Board;

// Every step from every position a solution passes through, with and without eager collection
// and under weights that stress the columns' and the cells' shares: the estimate worked out from
// the position left behind equals the one worked out afresh.
TEST(NearEstimateTest, EqualsTheFullEstimateOfEveryNextPosition) {
    const solver::Weights weightSets[] = {
        {8, 2, 2, 4, 3, 2, 2}, {7, 1, 2, 8, 3, 2, 0}, {6, 4, 3, 2, 5, 4, 3}};
    for (const int deal : {1, 5, 285, 617, 11982}) {
        solver::Limits limits;
        limits.maxSeconds = 30;
        const solver::Solution solution = solver::solve(Board::fromDeal(deal), limits);
        Board board = Board::fromDeal(deal);
        std::vector<solver::Step> steps;
        for (std::size_t at = 0; at <= solution.moves.size(); ++at) {
            for (const bool eager : {false, true}) {
                solver::Rules rules;
                rules.eagerCollection = eager;
                solver::candidateSteps(board, rules, steps);
                for (const solver::Weights& weights : weightSets) {
                    solver::NearEstimate near(board, solver::estimate(board, weights), weights);
                    for (const solver::Step& step : steps) {
                        Board next = board;
                        next.apply(step);
                        next.collectAfter(step, eager);
                        ASSERT_EQ(near.of(step, next), solver::estimate(next, weights))
                            << "deal " << deal << ", move " << at << ", step "
                            << solver::notation(step.move);
                    }
                }
            }
            if (at < solution.moves.size()) {
                board.apply(solution.moves[at]);
            }
        }
    }
}

} // namespace
