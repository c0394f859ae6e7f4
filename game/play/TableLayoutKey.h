#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <vector>

namespace engine {
class Node;
}
class DrawableRegion;

// Everything the play screen's card layout (PWKPlayLayer::reLayoutCards) reads and writes:
// the window's size, and for every region its base point, lowest bottom and gaps, and its
// cards in order with their face, target, texture kind and sprite z-order. The layout is a
// function of these alone, so when one layout leaves the key as it found it, the table is at
// rest and laying it out again would change nothing until the key changes.
class TableLayoutKey {
public:
    // Takes the key of `regions` (the moving group last) on `layer`, the cards' parent.
    void take(engine::Size window, const std::vector<DrawableRegion*>& regions,
              const engine::Node* layer);
    // No key: equal to no taken one.
    void forget() { words_.clear(); }
    friend bool operator==(const TableLayoutKey&, const TableLayoutKey&) = default;

private:
    void add(float value);
    void add(const void* pointer);
    void add(std::int64_t value) { words_.push_back(static_cast<std::uint64_t>(value)); }
    void addRegion(const DrawableRegion& region, const engine::Node* layer);

    std::vector<std::uint64_t> words_;
};
