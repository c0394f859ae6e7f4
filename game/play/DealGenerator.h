#pragma once

#include "game/table/TableShape.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Turns a deal number into the order in which the 52 cards are dealt, the same on every device.
// Card number c: suit c % 4 (0 heart, 1 spade, 2 club, 3 diamond), value c / 4 + 1 (1 ace ... 13
// king). Position i of the deal order lands in column i % 8 as its (i / 8)-th card from the top,
// so columns 0 to 3 get seven cards and columns 4 to 7 six.
class DealGenerator {
public:
    static constexpr int deckSize = table::deckSize;
    static constexpr int columnCount = table::columnCount;

    void srand_custom(unsigned seed);
    // Advances the state and returns a number from 0 to 32767.
    int rand_custom();

    // Card numbers in deal order. The number's 32-bit pattern is the seed, so any int is a deal.
    std::array<int, deckSize> dealOrder(int playNumber);
    // The same deal as two lists of decimal text: element 0 the suits, element 1 the values.
    std::vector<std::vector<std::string>> washPokerWithPlayNumber(int playNumber);

private:
    std::uint32_t state_ = 0;
};
