/*
 * Converts text between UTF-8 and UTF-16 by way of whole code points, and carries it across JNI as
 * plain UTF-16 units. Going to Java, decodeOne reads one character at a time and utf16FromUtf8
 * splits the large ones into surrogate pairs. Coming back, utf8FromUtf16 joins the pairs and
 * appendUtf8 writes the bytes. Malformed input in either direction is replaced and never stops the
 * conversion.
 */
#include "hosts/jni/JavaStrings.h"

namespace hosts {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The character starting at utf8[at], and how many bytes it took; a malformed sequence gives
// the replacement character for its first byte only.
char32_t decodeOne(std::string_view utf8, std::size_t at, std::size_t* length) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    unsigned char lead = byte(at);
    *length = 1;
    if (lead < 0x80) {
        return lead;
    }
    // The number of continuation bytes the lead promises. Zero here means a stray continuation
    // byte, 0x80 to 0xBF, as ASCII has already returned.
    std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // Leads above 0xF4 could only encode values past 0x10FFFF. The last test keeps the loop inside
    // the text: two bytes left of a three-byte character give 0 + 2 >= 2, so it is refused.
    if (extra == 0 || lead > 0xF4 || at + extra >= utf8.size()) {
        return kReplacement;
    }
    // Keeps the payload bits of the lead: five, four or three for one, two or three extra bytes.
    // For E2 82 AC that is 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x3F >> extra);
    for (std::size_t i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return kReplacement;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // The least value each length may encode. C0 80 decodes to 0, below 0x80, so this overlong
    // form is refused, as are surrogates written as UTF-8.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return kReplacement;
    }
    *length = extra + 1;
    return code;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::u16string utf16FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no byte yields more than one unit, and four-byte characters yield two.
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = 1;
        char32_t code = decodeOne(utf8, at, &length);
        at += length;
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // Twenty bits remain, ten for each surrogate: 0x1F600 becomes 0xF600, giving 0xD83D
            // and 0xDE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 | (code >> 10));
            out += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
        }
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        char32_t unit = utf16[at];
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // A pair is consumed only when the low half really follows; otherwise the lone half is
        // replaced and the next unit is read on its own.
        if (high && at + 1 < utf16.size() && utf16[at + 1] >= 0xDC00 && utf16[at + 1] <= 0xDFFF) {
            char32_t next = utf16[++at];
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        } else {
            appendUtf8(out, high || low ? kReplacement : unit);
        }
    }
    return out;
}

jstring javaString(JNIEnv* env, std::string_view utf8) {
    std::u16string text = utf16FromUtf8(utf8);
    jstring result = env->NewString(reinterpret_cast<const jchar*>(text.data()),
                                    static_cast<jsize>(text.size()));
    // NewString leaves an exception pending when it fails, which would upset the caller's next JNI
    // call.
    if (result == nullptr) {
        env->ExceptionClear();
    }
    return result;
}

std::string nativeString(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    // Copies the units into our own buffer, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf8FromUtf16(units);
}

} // namespace hosts
