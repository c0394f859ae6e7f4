# Fails when a file of engine/ or game/ includes a header of another folder on its own floor or
# on a floor above it. From the ground up, the engine's folders, then the game's, which stand on
# the whole engine: render draws and knows no node, the scene runs actions only through the
# Action it defines, and the actions stand above it; hosts/ and tools/ stand above them all, so
# nothing here includes them.
#   cmake -DROOT=<source folder> -P include-floors.cmake
# A file of a folder not listed here is refused until its folder is given a floor; an include
# that names no listed folder (a library's, say) is not looked at.

cmake_minimum_required(VERSION 3.25)
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(floors
  "engine/base engine/time"
  "engine/files engine/storage engine/input engine/host"
  "engine/render engine/audio"
  "engine/scene"
  "engine/actions engine/text engine/ui engine/headless"
  "game/table"
  "game/config"
  "game/resources"
  "game/cards"
  "game/play"
  "game/screens"
  "game/app"
  "hosts tools")

# Sets <out>_floor to the number of the floor on which the path stands (from 1), and
# <out>_folder to its folder; both empty when no listed folder holds the path.
function(place_of path out)
  set(number 0)
  foreach(floor ${floors})
    math(EXPR number "${number} + 1")
    string(REPLACE " " ";" folders "${floor}")
    foreach(folder ${folders})
      if(path MATCHES "^${folder}/")
        set(${out}_floor ${number} PARENT_SCOPE)
        set(${out}_folder ${folder} PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${out}_floor "" PARENT_SCOPE)
  set(${out}_folder "" PARENT_SCOPE)
endfunction()

set(include_line "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")

file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp)
set(found "")
foreach(source ${sources})
  place_of(${source} own)
  if(own_floor STREQUAL "")
    string(APPEND found "  ${source}: its folder stands on no floor\n")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} lines REGEX "${include_line}")
  foreach(line ${lines})
    string(REGEX REPLACE "${include_line}.*" "\\1" included "${line}")
    place_of(${included} used)
    if(used_floor STREQUAL "" OR used_folder STREQUAL own_folder OR used_floor LESS own_floor)
      continue()
    endif()
    string(APPEND found "  ${source} (${own_folder}, floor ${own_floor}): ${line}"
      " (${used_folder}, floor ${used_floor})\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "includes that do not point down a floor:\n${found}")
endif()
