/*
 * Seeds a small generator with the deal number and uses its draws to shuffle an ordered deck, so
 * the same number gives the same deal.
 */
#include "game/play/DealGenerator.h"

void DealGenerator::srand_custom(unsigned seed) {
    state_ = seed;
}

int DealGenerator::rand_custom() {
    // The deals depend on the 32-bit wrap-around and on this exact step: seed 1 gives state
    // 2745024, and its upper bits yield 41.
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

std::array<int, DealGenerator::deckSize> DealGenerator::dealOrder(int playNumber) {
    std::array<int, deckSize> deck{};
    for (int j = 0; j < deckSize; ++j) {
        deck[j] = j;
    }
    srand_custom(static_cast<unsigned>(playNumber));
    // Each draw takes a card from what is left; the last card left fills the gap.
    std::array<int, deckSize> order{};
    for (int i = 0; i < deckSize; ++i) {
        // For deal 1 the first draw is 41 % 52 = 41, so card 41 comes first and card 51 moves into
        // its slot; the next draw picks among 51.
        const int r = rand_custom() % (deckSize - i);
        order[i] = deck[r];
        deck[r] = deck[deckSize - 1 - i];
    }
    return order;
}

std::vector<std::vector<std::string>> DealGenerator::washPokerWithPlayNumber(int playNumber) {
    std::vector<std::vector<std::string>> lists(2);
    for (const int card : dealOrder(playNumber)) {
        lists[0].push_back(std::to_string(card % 4));
        lists[1].push_back(std::to_string(card / 4 + 1));
    }
    return lists;
}
