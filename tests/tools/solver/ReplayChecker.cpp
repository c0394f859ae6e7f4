/*
 * Replays written moves on columns, cells and foundations that hold plain card numbers. A single
 * card is lifted by take and laid down by put, while a run is checked as a whole by playRun before
 * any card of it moves. Both routes leave the reason for a refusal in error_, to which playAll
 * adds the move's number.
 */
#include "ReplayChecker.h"

#include "game/play/DealGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Hearts (0) and diamonds (3) are red. Card 41 has suit 41 % 4 = 1, a spade, and value 41 / 4 + 1
// = 11, so it is the black jack.
bool red(int card) {
    return card % 4 == 0 || card % 4 == 3;
}
int value(int card) {
    return card / 4 + 1;
}

} // namespace

ReplayChecker::ReplayChecker(int playNumber) {
    const auto order = DealGenerator().dealOrder(playNumber);
    // Cards are dealt in rows across the eight columns: 52 = 6 * 8 + 4, so the first four columns
    // get seven cards and the others six.
    for (int i = 0; i < 52; ++i) {
        columns_[i % 8].push_back(order[i]);
    }
}

// The card leaves its place before put judges the target, so after a refused move the table may
// lack it and the replay should not go on. Foundations give no card back.
bool ReplayChecker::take(char place, int& card) {
    if (place >= '1' && place <= '8') {
        std::vector<int>& column = columns_[place - '1'];
        if (column.empty()) {
            return false;
        }
        card = column.back();
        column.pop_back();
        return true;
    }
    if (place >= 'a' && place <= 'd') {
        card = std::exchange(cells_[place - 'a'], -1);
        return card >= 0;
    }
    return false;
}

bool ReplayChecker::put(char place, int card) {
    if (place >= '1' && place <= '8') {
        std::vector<int>& column = columns_[place - '1'];
        if (!column.empty() &&
            (value(column.back()) != value(card) + 1 || red(column.back()) == red(card))) {
            return false;
        }
        column.push_back(card);
        return true;
    }
    if (place >= 'a' && place <= 'd') {
        if (cells_[place - 'a'] >= 0) {
            return false;
        }
        cells_[place - 'a'] = card;
        const auto used = std::count_if(cells_.begin(), cells_.end(), [](int c) { return c >= 0; });
        mostCellsUsed_ = std::max(mostCellsUsed_, static_cast<int>(used));
        return true;
    }
    // The digit of a foundation is not written, so the card looks for its own: an ace takes the
    // first empty one, and card 5, the two of spades, goes onto card 1.
    if (place == 'h') {
        for (std::vector<int>& foundation : foundations_) {
            const bool fits = foundation.empty() ? value(card) == 1
                                                 : foundation.back() % 4 == card % 4 &&
                                                       value(card) == value(foundation.back()) + 1;
            if (fits) {
                foundation.push_back(card);
                return true;
            }
        }
    }
    return false;
}

bool ReplayChecker::playRun(const std::string& move) {
    // play has made sure of more than three characters, so there is text after the "x". Comparing
    // it with the parsed count below refuses forms such as "03" or "3a".
    const int count = std::atoi(move.c_str() + 3);
    if (move[0] < '1' || move[0] > '8' || move[1] < '1' || move[1] > '8' || move[0] == move[1] ||
        count < 2 || move.substr(3) != std::to_string(count)) {
        error_ = "not a run move: \"" + move + "\"";
        return false;
    }
    std::vector<int>& source = columns_[move[0] - '1'];
    std::vector<int>& target = columns_[move[1] - '1'];
    const auto empty = [](const std::vector<int>& c) { return c.empty(); };
    // With two empty cells and one empty column, four cards may move at once.
    const int capacity = 1 + static_cast<int>(std::count(cells_.begin(), cells_.end(), -1)) +
                         static_cast<int>(std::count_if(columns_.begin(), columns_.end(), empty));
    const int size = static_cast<int>(source.size());
    // The count is held against the column's size first, since the loop and the top card index
    // from size - count. For seven cards and a run of three, pairs 4-5 and 5-6 are compared and
    // card 4 is the top.
    bool sequence = count <= size && count <= capacity;
    for (int i = size - count + 1; sequence && i < size; ++i) {
        sequence =
            value(source[i - 1]) == value(source[i]) + 1 && red(source[i - 1]) != red(source[i]);
    }
    const int top = sequence ? source[size - count] : -1;
    if (!sequence || (!target.empty() &&
                      (value(target.back()) != value(top) + 1 || red(target.back()) == red(top)))) {
        error_ = "the game refuses \"" + move + "\"";
        return false;
    }
    // Source and target are different columns, as checked above, so growing one leaves the other's
    // iterators valid.
    target.insert(target.end(), source.end() - count, source.end());
    source.resize(source.size() - count);
    return true;
}

bool ReplayChecker::play(const std::string& move) {
    if (move.size() > 3 && move[2] == 'x') {
        return playRun(move);
    }
    int card = -1;
    // take comes last in the condition, so a malformed move lifts no card.
    if (move.size() != 2 || move[0] == move[1] || !take(move[0], card)) {
        error_ = "no card to move in \"" + move + "\"";
        return false;
    }
    if (!put(move[1], card)) {
        error_ = "the game refuses \"" + move + "\"";
        return false;
    }
    return true;
}

bool ReplayChecker::playAll(const std::vector<std::string>& moves) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!play(moves[i])) {
            error_ += " at move " + std::to_string(i + 1);
            return false;
        }
    }
    return true;
}

bool ReplayChecker::won() const {
    return std::all_of(foundations_.begin(), foundations_.end(),
                       [](const std::vector<int>& f) { return f.size() == 13; });
}
