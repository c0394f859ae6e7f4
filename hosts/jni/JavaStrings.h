#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace hosts {

// Java strings are UTF-16; ours are UTF-8. JNI's own "UTF" functions use a modified UTF-8 that
// differs for zero bytes and characters beyond 16 bits, and some machines abort on bytes that
// are not UTF-8 at all, so the conversion is done here. Bytes that are not UTF-8 become U+FFFD.
std::u16string utf16FromUtf8(std::string_view utf8);
std::string utf8FromUtf16(std::u16string_view utf16);

// A new local reference; nullptr (and no pending exception) when Java is out of memory.
jstring javaString(JNIEnv* env, std::string_view utf8);
// The text of a Java string; empty for null.
std::string nativeString(JNIEnv* env, jstring text);

} // namespace hosts
