// The property-list reader on any text. Invariant: what it reads, written back as a property
// list, reads back the same.
#include "FuzzCheck.h"

#include "engine/files/PropertyList.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Every character that XML gives a meaning to, and every control character, as a reference.
std::string escaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == '<' || c == '>' || c == '&' || c == '"' || c == '\'') {
            out += "&#" + std::to_string(c) + ";";
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string written(const std::map<std::string, std::string>& entries) {
    std::string xml = "<plist><dict>";
    for (const auto& [key, value] : entries) {
        xml += "<key>" + escaped(key) + "</key><string>" + escaped(value) + "</string>";
    }
    return xml + "</dict></plist>";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto entries = engine::parsePropertyList(text);
    FUZZ_CHECK(engine::parsePropertyList(written(entries)) == entries);
    return 0;
}
