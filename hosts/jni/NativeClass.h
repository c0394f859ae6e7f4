#pragma once

namespace hosts {

// The Java class that declares the library's natives and receives its log and its sound
// (hosts/jni/java). The natives' exported names spell the same path
// (Java_com_tableau_game_TableauNative_...).
inline constexpr const char* kNativeClassPath = "com/tableau/game/TableauNative";

} // namespace hosts
