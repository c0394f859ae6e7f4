/*
 * Scores a position as a weighted sum: one share for the foundations and cells, and one for each
 * column. The shares are separate functions so that a caller can recompute just those a step
 * changed.
 */
#include "tools/solver/Estimate.h"

namespace solver {

int columnShare(const Board& board, int index, const Weights& weights) {
    const Board::Column& column = board.column(index);
    if (column.empty()) {
        return -weights.emptyColumn;
    }
    int score = 0;
    // One above a king, so the first card always becomes the lowest so far.
    int lowest = 14;
    int lowestAt = 0;
    for (int i = 0; i < column.size; ++i) {
        const Card card = column.cards[i];
        const int value = valueOf(card);
        const int covering = column.size - 1 - i;
        if (value > lowest) {
            score += weights.aboveLower;
        }
        if (i > 0 && !fitsOnColumn(column.cards[i - 1], card)) {
            score += weights.offSequence;
        }
        // The foundation's top value plus one is the card it takes next; every card above that one
        // is in the way.
        if (board.home(suitOf(card)) + 1 == value) {
            score += weights.overNextCard * covering;
        }
        // Updated after the test above, so a card is compared only with those under it. Equal
        // values keep the deeper one, which has more cards to clear.
        if (value < lowest) {
            lowest = value;
            lowestAt = i;
        }
    }
    // With seven cards and the lowest at index 2, 7 - 1 - 2 = 4 cards cover it.
    return score + weights.overLowest * (column.size - 1 - lowestAt);
}

int tableShare(const Board& board, const Weights& weights) {
    return weights.cardLeft * (52 - board.cardsHome()) + weights.cellInUse * board.cellsInUse();
}

int estimate(const Board& board, const Weights& weights) {
    int score = tableShare(board, weights);
    for (int c = 0; c < Board::columnCount; ++c) {
        score += columnShare(board, c, weights);
    }
    return score;
}

} // namespace solver
