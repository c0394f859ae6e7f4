#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Deals first to last, both included, as typed: "A-B" with A <= B, each a deal number as
// parseDealNumber reads it ("-5--1" is five deals).
struct DealRange {
    int first = 0;
    int last = 0;

    std::int64_t count() const { return std::int64_t{last} - first + 1; }
};

std::optional<DealRange> parseDealRange(const std::string& text);
