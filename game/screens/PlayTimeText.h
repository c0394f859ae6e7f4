#pragma once

#include <cstdint>
#include <string>

// A play time as the win screen shows it: "MM:SS", or "HH:MM:SS" from one hour on, each field
// of two digits at least. A time below zero reads as 00:00.
std::string playTimeText(std::int64_t milliseconds);
