#pragma once

#include <map>
#include <string>

namespace engine {

// The top dictionary of an XML property list:
//   <plist><dict><key>k</key><string>v</string>...</dict></plist>
// Strings, numbers, dates and data keep their text, booleans read "true" or "false"; nested
// arrays and dictionaries are skipped. A document of any other shape gives an empty map, and
// `trouble`, when given, says why.
std::map<std::string, std::string> parsePropertyList(const std::string& xml,
                                                     std::string* trouble = nullptr);

} // namespace engine
