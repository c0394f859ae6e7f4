/*
 * Builds the property list that leads from logical picture names to stored files. mappingPlist()
 * skips pictures named by their file and writes one entry for each of the others, in the order
 * given, with the value mappingValue() shortens where it can.
 */
#include "tools/assetgen/ImageMapping.h"

#include "game/resources/ImageNames.h"
#include "tools/assetgen/Manifest.h"

#include <sstream>

namespace assetgen {

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    // The size test comes first so that the subtraction cannot wrap around.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string escaped(const std::string& text) {
    std::string out;
    // Working from the original text character by character keeps an inserted ampersand from being
    // escaped again.
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

} // namespace

std::string mappingValue(const Picture& picture) {
    std::string stem;
    if (endsWith(picture.file, "480.png"))
        stem = picture.file.substr(0, picture.file.size() - 7);
    else if (endsWith(picture.file, "480.jpg"))
        stem = picture.file.substr(0, picture.file.size() - 7) + ".jpg";
    // The stem is used only if the game's own resolver turns it back into the same file; an empty
    // stem, from a file without either ending, falls back to the full name.
    return !stem.empty() && imageNames::resolvedImageName(stem) == picture.file ? stem
                                                                                : picture.file;
}

std::string mappingPlist(const std::vector<Picture>& pictures) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n";
    for (const Picture& picture : pictures) {
        if (isDirect(picture)) continue;
        out << "\t<key>" << escaped(picture.name) << "</key>\n\t<string>"
            << escaped(mappingValue(picture)) << "</string>\n";
    }
    out << "</dict>\n</plist>\n";
    return out.str();
}

} // namespace assetgen
