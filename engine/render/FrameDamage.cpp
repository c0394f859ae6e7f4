#include "engine/render/FrameDamage.h"

#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// The largest table of the common subsequence worth filling; past it every quad that differs
// between the common head and tail counts as damage (a new screen differs nearly everywhere).
constexpr std::size_t kMaxTableCells = 1u << 20;
// Beyond this many rectangles one box round them all costs less than the scissor passes.
constexpr std::size_t kMaxRects = 16;

// Marks in `keptBefore` and `keptAfter` the quads of a longest common subsequence of the
// ranges [b0, b1) and [a0, a1).
void markCommon(const std::vector<RecordedQuad>& before, std::size_t b0, std::size_t b1,
                const std::vector<RecordedQuad>& after, std::size_t a0, std::size_t a1,
                std::vector<bool>& keptBefore, std::vector<bool>& keptAfter) {
    const std::size_t n = b1 - b0;
    const std::size_t m = a1 - a0;
    if (n == 0 || m == 0 || (n + 1) * (m + 1) > kMaxTableCells) {
        return;
    }
    // length(i, j): the common subsequence of before[b0 + i ..] and after[a0 + j ..].
    std::vector<std::uint32_t> length((n + 1) * (m + 1), 0);
    auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& {
        return length[i * (m + 1) + j];
    };
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            at(i, j) = before[b0 + i].looksLike(after[a0 + j])
                           ? at(i + 1, j + 1) + 1
                           : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n && j < m) {
        if (before[b0 + i].looksLike(after[a0 + j])) {
            keptBefore[b0 + i++] = true;
            keptAfter[a0 + j++] = true;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
}

void addUnkept(const std::vector<RecordedQuad>& quads, const std::vector<bool>& kept,
               std::vector<PixelRect>& out) {
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (!kept[i] && !quads[i].bounds.empty()) {
            out.push_back(quads[i].bounds);
        }
    }
}

} // namespace

std::vector<PixelRect> frameDamage(const std::vector<RecordedQuad>& before,
                                   const std::vector<RecordedQuad>& after) {
    std::vector<bool> keptBefore(before.size(), false);
    std::vector<bool> keptAfter(after.size(), false);
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head].looksLike(after[head])) {
        keptBefore[head] = keptAfter[head] = true;
        ++head;
    }
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail].looksLike(after[after.size() - 1 - tail])) {
        keptBefore[before.size() - 1 - tail] = keptAfter[after.size() - 1 - tail] = true;
        ++tail;
    }
    markCommon(before, head, before.size() - tail, after, head, after.size() - tail, keptBefore,
               keptAfter);
    std::vector<PixelRect> damage;
    addUnkept(before, keptBefore, damage);
    addUnkept(after, keptAfter, damage);
    return disjointCover(std::move(damage));
}

std::vector<PixelRect> disjointCover(std::vector<PixelRect> rects) {
    std::erase_if(rects, [](const PixelRect& r) { return r.empty(); });
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (rects[i].overlaps(rects[j])) {
                    rects[i] = rects[i].unionWith(rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    if (rects.size() > kMaxRects) {
        PixelRect all = rects.front();
        for (const PixelRect& r : rects) {
            all = all.unionWith(r);
        }
        rects = {all};
    }
    return rects;
}

} // namespace engine
