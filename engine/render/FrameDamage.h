#pragma once

#include "engine/render/PixelRect.h"
#include "engine/render/RecordedQuad.h"

#include <vector>

namespace engine {

// The pixels where two frames of quads may differ, as rectangles that never overlap, so that
// each can be cleared and drawn again on its own without drawing any pixel twice.
//
// The quads both frames draw in the same order (their longest common subsequence) draw the
// same pixels; every other quad, of either frame, is damage. So a pixel outside the damage is
// covered by the same quads in the same order in both frames, and keeps its colour.
std::vector<PixelRect> frameDamage(const std::vector<RecordedQuad>& before,
                                   const std::vector<RecordedQuad>& after);

// Merges rectangles until none overlaps another; each result holds the inputs it grew from.
std::vector<PixelRect> disjointCover(std::vector<PixelRect> rects);

} // namespace engine
