#pragma once

#include <optional>
#include <string>
#include <vector>

namespace table {

// Pieces between separators; an empty text is one empty piece, and a separator at the end is
// followed by one.
std::vector<std::string> splitText(const std::string& text, char separator);

// The move counter of a snapshot: plain decimal digits within int.
std::optional<int> readMoveCount(const std::string& text);

// The clock of a snapshot in milliseconds: a finite number of zero or more, nothing after it.
std::optional<double> readElapsedTime(const std::string& text);

// The clock as a snapshot writes it: at most six significant digits ("1.23457e+06").
std::string elapsedTimeText(double ms);

} // namespace table
