#pragma once

#include <map>
#include <string>

namespace engine {

// One row of the settings table as read: the kind the store wrote it as, and the SQLite type
// and content it holds (a damaged or edited file may hold a type the kind does not match).
struct StoredValue {
    enum class Kind { Int = 0, Bool = 1, String = 2 };

    long long kind = 0;
    int type = 0; // SQLITE_INTEGER, SQLITE_TEXT, ...
    long long number = 0;
    std::string text;
};

using StoredValues = std::map<std::string, StoredValue>;

} // namespace engine
