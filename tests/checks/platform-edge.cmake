# Fails when code below hosts/ includes a platform header: SDL, X11, desktop GL or JNI.
# The engine and the game build for a phone unchanged; only hosts/ may name the platform.
#   cmake -DROOT=<source folder> -P platform-edge.cmake
# Looks at ROOT/engine and ROOT/game.

cmake_minimum_required(VERSION 3.25)

set(platform_header "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL[^>\"]*|SDL2/[^>\"]*|X11/[^>\"]*|GL/[^>\"]*|glad/[^>\"]*|epoxy/[^>\"]*|jni\\.h)[>\"]")

file(GLOB_RECURSE sources ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp)
set(found "")
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "${platform_header}")
  foreach(line ${lines})
    file(RELATIVE_PATH name ${ROOT} ${source})
    string(APPEND found "  ${name}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "platform headers below hosts/ (move the code to a host):\n${found}")
endif()
