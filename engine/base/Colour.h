/*
 * Plain 8-bit colour values, without and with alpha, that default to opaque white and compare
 * channel by channel.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Colour3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend bool operator==(Colour3 a, Colour3 b) = default;
};

struct Colour4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(Colour4 a, Colour4 b) = default;
};

} // namespace engine
