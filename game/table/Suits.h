#pragma once

// The four suits as the game numbers them, in the deal, the saved game and the card pictures.
// The resource generator draws the cards by the same numbers.
enum Suit { SuitHeart = 0, SuitSpade = 1, SuitClub = 2, SuitDiamond = 3 };

inline constexpr int kSuitCount = 4;

constexpr bool isKnownSuit(int suit) {
    return suit >= 0 && suit < kSuitCount;
}

// Hearts and diamonds are red, spades and clubs black.
constexpr bool isRedSuit(int suit) {
    return suit == SuitHeart || suit == SuitDiamond;
}

// Any suit number outside 0..3 counts as the same colour as anything, so it never fits.
constexpr bool isSameColour(int a, int b) {
    if (!isKnownSuit(a) || !isKnownSuit(b)) {
        return true;
    }
    return isRedSuit(a) == isRedSuit(b);
}
