/*
 * Estimates a neighbouring position by correcting the known one's column total for the columns a
 * step touched. The board and weights are held by reference and must outlive the object.
 */
#include "tools/solver/NearEstimate.h"

namespace solver {

int NearEstimate::of(const Step& step, const Board& next) {
    // A card sent up changes what every column covers.
    if (next.cardsHome() != cardsHome_) {
        return estimate(next, weights_);
    }
    int score = columnsShare_ + tableShare(next, weights_);
    for (const Place& place : {step.move.from, step.move.to}) {
        if (place.kind == Place::Column) {
            // If a column's share goes from 12 to 7, the total drops by 5.
            score += columnShare(next, place.index, weights_) - share(place.index);
        }
    }
    return score;
}

int NearEstimate::share(int column) {
    if (!known_[column]) {
        shares_[column] = columnShare(board_, column, weights_);
        known_[column] = true;
    }
    return shares_[column];
}

} // namespace solver
