#include "ReplayChecker.h"

#include "game/play/DealGenerator.h"

#include <algorithm>
#include <utility>

namespace {

bool red(int card) {
    return card % 4 == 0 || card % 4 == 3;
}
int value(int card) {
    return card / 4 + 1;
}

} // namespace

ReplayChecker::ReplayChecker(int playNumber) {
    const auto order = DealGenerator().dealOrder(playNumber);
    for (int i = 0; i < 52; ++i) {
        columns_[i % 8].push_back(order[i]);
    }
}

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

bool ReplayChecker::play(const std::string& move) {
    int card = -1;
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
