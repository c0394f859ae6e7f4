#pragma once

#include "tools/solver/Board.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace solver {

// The positions the search has seen, each stored once in canonical form with the move that
// first reached it. Positions are numbered in the order they were added; an open-addressing
// index finds a key's number. Grows on demand up to a fixed number of positions.
class PositionTable {
public:
    struct Entry {
        Board::Key key;
        std::uint32_t parent;
        std::uint16_t depth; // steps from the first position along the parents
        Card card;           // the card moved to reach this position
        std::uint8_t onto;   // 0..51 onto that card, or one of the targets below
    };
    static constexpr std::uint8_t ontoFoundation = 52;
    static constexpr std::uint8_t ontoCell = 53;
    static constexpr std::uint8_t ontoEmptyColumn = 54;
    static constexpr std::uint32_t none = 0xFFFFFFFF;

    static_assert(sizeof(Entry) == 72, "the memory limit counts 72 bytes an entry");

    explicit PositionTable(std::size_t capacity);

    // Adds a position unless it is known; returns its number, or none when it was known or the
    // table is full (see full()).
    std::uint32_t add(const Entry& entry);
    // Here, to be inlined: the search reads an entry for every position it looks at.
    const Entry& at(std::uint32_t number) const {
        return chunks_[number / chunkSize][number % chunkSize];
    }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    // What the entries and the index take now.
    std::size_t bytes() const;
    bool full() const { return full_; }

private:
    // Entries live in fixed chunks so that growing never copies them or doubles the memory.
    static constexpr std::size_t chunkSize = 1 << 14;

    static std::uint64_t hash(const Board::Key& key);
    static std::uint16_t tagOf(std::uint64_t hash);
    void grow();

    std::size_t capacity_;
    std::size_t size_ = 0;
    bool full_ = false;
    std::vector<std::unique_ptr<Entry[]>> chunks_;
    std::vector<std::uint32_t> slots_; // number + 1, 0 for an empty slot; at most half in use
    // Bits of each slot's hash that the index slot does not use: a probe reads an entry, far in
    // memory, only when they match.
    std::vector<std::uint16_t> tags_;
};

} // namespace solver
