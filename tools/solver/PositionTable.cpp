/*
 * Stores each distinct position once and numbers it by order of arrival. An insertion hashes the
 * key, walks the index from the slot the hash picks, and either meets the same key or takes the
 * first empty slot. Entries stay where they were written; only the index is rebuilt when it grows.
 */
#include "tools/solver/PositionTable.h"

#include <cstring>

namespace solver {

PositionTable::PositionTable(std::size_t capacity)
    : capacity_(capacity), slots_(1 << 12, 0), tags_(1 << 12, 0) {}

std::size_t PositionTable::bytes() const {
    // Counts whole chunks, even when the last is partly filled.
    return chunks_.size() * chunkSize * sizeof(Entry) +
           slots_.capacity() * (sizeof(std::uint32_t) + sizeof(std::uint16_t));
}

std::uint64_t PositionTable::hash(const Board::Key& key) {
    std::uint64_t h = 0x243F6A8885A308D3ull;
    // Reads eight bytes at a time, so the key's length must be a multiple of eight.
    for (std::size_t i = 0; i < key.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, key.data() + i, 8);
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    return h;
}

std::uint16_t PositionTable::tagOf(std::uint64_t hash) {
    return static_cast<std::uint16_t>(hash >> 48);
}

std::uint32_t PositionTable::add(const Entry& entry) {
    // The slot count is a power of two, starting at 4096 and doubling, so the mask picks a slot
    // from the low bits.
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t h = hash(entry.key);
    const std::uint16_t tag = tagOf(h);
    std::size_t slot = h & mask;
    // Ends because at least half of the slots are empty.
    while (slots_[slot] != 0) {
        if (tags_[slot] == tag && at(slots_[slot] - 1).key == entry.key) {
            return none;
        }
        slot = (slot + 1) & mask;
    }
    // Checked after the lookup, so a known position does not mark a table at capacity as full.
    if (size_ >= capacity_) {
        full_ = true;
        return none;
    }
    if (size_ % chunkSize == 0) {
        chunks_.push_back(std::make_unique_for_overwrite<Entry[]>(chunkSize));
    }
    const auto number = static_cast<std::uint32_t>(size_++);
    chunks_.back()[number % chunkSize] = entry;
    slots_[slot] = number + 1;
    tags_[slot] = tag;
    // The first growth comes with entry 2049, as 4098 exceeds 4096.
    if (size_ * 2 > slots_.size()) {
        grow();
    }
    return number;
}

void PositionTable::grow() {
    std::vector<std::uint32_t> slots(slots_.size() * 2, 0);
    std::vector<std::uint16_t> tags(slots.size(), 0);
    const std::size_t mask = slots.size() - 1;
    // Stored keys are all different, so a free slot is enough and no keys are compared.
    for (std::uint32_t number = 0; number < size_; ++number) {
        const std::uint64_t h = hash(at(number).key);
        std::size_t slot = h & mask;
        while (slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots[slot] = number + 1;
        tags[slot] = tagOf(h);
    }
    slots_.swap(slots);
    tags_.swap(tags);
}

} // namespace solver
