#pragma once

#include "tools/assetgen/Picture.h"

#include <string>
#include <vector>

namespace assetgen {

// The value "ImageFileMapping.plist" holds for a picture: the stem of its file ("x" for
// "x480.png", "x.jpg" for "x480.jpg"), or the whole file name when the game's resolution rules
// would not turn the stem back into the file (a stem ending in "0" before ".jpg").
std::string mappingValue(const Picture& picture);

// The whole property-list text mapping every picture the game asks for by logical name.
std::string mappingPlist(const std::vector<Picture>& pictures);

} // namespace assetgen
