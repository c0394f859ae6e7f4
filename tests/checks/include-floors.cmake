# Fails when a file includes a header of a floor above its own. From the bottom up: engine/,
# then the game's folders table/, config/, resources/, cards/, play/, screens/, app/; hosts/ and
# tools/ stand above them all, so nothing below includes them either.
#   cmake -DROOT=<source folder> -P include-floors.cmake
# Looks at ROOT/engine and ROOT/game.

cmake_minimum_required(VERSION 3.25)

set(floors engine game/table game/config game/resources game/cards game/play game/screens game/app hosts tools)

function(floor_of path out)
  set(found -1)
  set(index 0)
  foreach(floor ${floors})
    if(path MATCHES "^${floor}/")
      set(found ${index})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(include_line "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")

file(GLOB_RECURSE sources ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp)
set(found "")
foreach(source ${sources})
  file(RELATIVE_PATH name ${ROOT} ${source})
  floor_of(${name} own)
  file(STRINGS ${source} lines REGEX "${include_line}")
  foreach(line ${lines})
    string(REGEX REPLACE "${include_line}.*" "\\1" included "${line}")
    floor_of(${included} target)
    if(target GREATER own)
      string(APPEND found "  ${name}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "includes of a floor above the including file's own:\n${found}")
endif()
