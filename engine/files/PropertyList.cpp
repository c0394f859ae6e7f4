/*
 * Reads the XML text of a property list into a flat map of strings with tinyxml2. Control runs
 * from parsePropertyList through parse, which checks that the plist holds one dict and nothing
 * beside it, to readDict, which walks that dict's children in pairs of key and value. The first
 * fault ends the reading: the entries gathered so far are dropped and the reason travels back in
 * the trouble string.
 */
#include "engine/files/PropertyList.h"

#include <tinyxml2.h>

#include <cstring>
#include <optional>
#include <utility>

namespace engine {

namespace {

using tinyxml2::XMLElement;

bool named(const XMLElement* element, const char* name) {
    return std::strcmp(element->Name(), name) == 0;
}

std::string textOf(const XMLElement* element) {
    // GetText gives null for an element without text, such as an empty string element, and a
    // std::string must not be built from null.
    const char* text = element->GetText();
    return text ? text : "";
}

// The value as text, nothing for a container (which is skipped), or an error for an element
// that a property list cannot hold.
enum class ValueKind { Text, Container, Invalid };

ValueKind kindOf(const XMLElement* value) {
    for (const char* name : {"string", "integer", "real", "date", "data", "true", "false"}) {
        if (named(value, name)) {
            return ValueKind::Text;
        }
    }
    return named(value, "dict") || named(value, "array") ? ValueKind::Container
                                                         : ValueKind::Invalid;
}

std::string valueText(const XMLElement* value) {
    // A boolean has no text of its own: its element name is the value.
    if (named(value, "true") || named(value, "false")) {
        return value->Name();
    }
    return textOf(value);
}

std::optional<std::map<std::string, std::string>> readDict(const XMLElement* dict,
                                                           std::string& trouble) {
    std::map<std::string, std::string> entries;
    const XMLElement* key = dict->FirstChildElement();
    while (key) {
        // Null when the key is the last child, which the check below reports before kindOf would
        // use it.
        const XMLElement* value = key->NextSiblingElement();
        if (!named(key, "key")) {
            trouble = std::string("a <") + key->Name() + "> where a <key> belongs";
            return std::nullopt;
        }
        if (!value) {
            trouble = "the key " + textOf(key) + " has no value";
            return std::nullopt;
        }
        switch (kindOf(value)) {
        case ValueKind::Text:
            // Assignment lets the last text value of a repeated key win.
            entries[textOf(key)] = valueText(value);
            break;
        case ValueKind::Container:
            break;
        case ValueKind::Invalid:
            trouble = "the value of " + textOf(key) + " is a <" + value->Name() + ">";
            return std::nullopt;
        }
        // Steps over the value too, so the next turn starts at a key. For key a, string 1, key b,
        // array, the two turns leave only a = 1.
        key = value->NextSiblingElement();
    }
    return entries;
}

std::optional<std::map<std::string, std::string>> parse(const std::string& xml,
                                                        std::string& trouble) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        trouble = std::string("not XML: ") + document.ErrorStr();
        return std::nullopt;
    }
    const XMLElement* plist = document.RootElement();
    if (!plist || !named(plist, "plist")) {
        trouble = "no <plist> at its root";
        return std::nullopt;
    }
    const XMLElement* dict = plist->FirstChildElement();
    // Only sibling elements count here, so a comment beside the dict does no harm while a second
    // dict is refused.
    if (!dict || !named(dict, "dict") || dict->NextSiblingElement()) {
        trouble = "its <plist> holds something other than one <dict>";
        return std::nullopt;
    }
    return readDict(dict, trouble);
}

} // namespace

std::map<std::string, std::string> parsePropertyList(const std::string& xml, std::string* trouble) {
    std::string why;
    auto entries = parse(xml, why);
    // Written on success too, as an empty string, so a caller can tell an empty dictionary from a
    // refused document.
    if (trouble) {
        *trouble = std::move(why);
    }
    return entries.value_or(std::map<std::string, std::string>{});
}

} // namespace engine
