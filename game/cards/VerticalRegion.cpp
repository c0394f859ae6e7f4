#include "game/cards/VerticalRegion.h"

#include "game/cards/TableContext.h"

#include <cmath>

// The gaps move in steps of 5 % of the configured values. Each loop stops when the last
// card's target, cut to whole points, no longer moves, so both always end.
//
//   squeeze: the face-down gap falls to 0, the face-up gap stops at 20-25 % of its value;
//   widen:   both grow to their caps, then step back once, leaving the face-up gap at 95 %.

namespace {
constexpr float stepShare = 0.05f;

struct Gaps {
    float notShown;
    float shown;
};

// The configured gaps at the view's scale, so that a face-up card shows as much of itself on
// every window as on the one the pictures are drawn for.
Gaps configuredGaps() {
    const PWKConfig& config = currentConfig();
    float scale = tableViewScale();
    return {config.getverticalNotShowSpace() * scale,
            config.getverticalDescendingShowSpace() * scale};
}
} // namespace

float VerticalRegion::lastTargetY() const {
    return cardList->last()->gettargetPosition().y;
}

void VerticalRegion::rearrangeCards() {
    Gaps full = configuredGaps();
    if (notShowSpace < 0.025f * full.notShown) {
        notShowSpace = 0;
    }
    if (descendingShowSpace < 0.04f * full.shown) {
        descendingShowSpace = 0;
    }
    if (notShowSpace > full.notShown) {
        notShowSpace = full.notShown;
    }
    if (descendingShowSpace > full.shown) {
        descendingShowSpace = full.shown;
    }
    engine::Point p = basePosition;
    PokerCard* below = nullptr;
    for (const auto& card : *cardList) {
        if (below) {
            p.y -= below->getisShow() ? descendingShowSpace : notShowSpace;
        }
        card->settargetPosition(p);
        card->settexType(TexureTypeBuild);
        below = card.get();
    }
}

void VerticalRegion::layout() {
    if (cardList->empty()) {
        Gaps full = configuredGaps();
        notShowSpace = full.notShown;
        descendingShowSpace = full.shown;
        return;
    }
    const PWKConfig& config = currentConfig();
    // Half a card above the lowest bottom: the last card stays whole on the table.
    float limit = static_cast<float>(minBottom) +
                  config.getcardHeight() * 0.5f * config.getscale() * tableViewScale();
    rearrangeCards();
    if (lastTargetY() < limit) {
        squeeze(limit);
    } else {
        widen(limit);
    }
}

void VerticalRegion::squeeze(float limit) {
    Gaps full = configuredGaps();
    while (lastTargetY() < limit) {
        if (notShowSpace > 0) {
            notShowSpace -= stepShare * full.notShown;
        }
        if (descendingShowSpace > 0.25f * full.shown) {
            descendingShowSpace -= stepShare * full.shown;
        }
        float before = std::trunc(lastTargetY());
        rearrangeCards();
        if (std::trunc(lastTargetY()) == before) {
            return;
        }
    }
}

void VerticalRegion::widen(float limit) {
    Gaps full = configuredGaps();
    while (lastTargetY() > limit) {
        notShowSpace += stepShare * full.notShown;
        descendingShowSpace += stepShare * full.shown;
        float before = std::trunc(lastTargetY());
        rearrangeCards();
        if (std::trunc(lastTargetY()) == before) {
            break;
        }
    }
    if (notShowSpace > 0) {
        notShowSpace -= stepShare * full.notShown;
    }
    if (descendingShowSpace > 0.25f * full.shown) {
        descendingShowSpace -= stepShare * full.shown;
    }
    rearrangeCards();
}
