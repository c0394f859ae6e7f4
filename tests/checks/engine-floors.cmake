# Fails when an engine folder includes one of its own floor or of a floor above it. The engine's
# folders stand on floors, each using only those below: render draws and knows no node, the
# scene runs actions only through the Action it defines, and the actions stand above it.
#   cmake -DROOT=<source folder> -P engine-floors.cmake
# Looks at ROOT/engine; a folder not listed here is refused until it is given a floor.

cmake_minimum_required(VERSION 3.25)
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(floor_1 base time)
set(floor_2 files storage input host)
set(floor_3 render audio)
set(floor_4 scene)
set(floor_5 actions text ui headless)
set(floors 1 2 3 4 5)

function(floor_of folder out)
  foreach(floor ${floors})
    if(folder IN_LIST floor_${floor})
      set(${out} ${floor} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(engine_include "^[ \t]*#[ \t]*include[ \t]*\"engine/[^/\"]+/")

file(GLOB_RECURSE sources RELATIVE ${ROOT}/engine ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp)
set(found "")
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" folder ${source})
  floor_of(${folder} floor)
  if(floor STREQUAL "")
    string(APPEND found "  engine/${source}: the folder ${folder} stands on no floor\n")
    continue()
  endif()
  file(STRINGS ${ROOT}/engine/${source} lines REGEX "${engine_include}")
  foreach(line ${lines})
    string(REGEX REPLACE "^[^\"]*\"engine/([^/\"]+)/.*$" "\\1" used "${line}")
    if(used STREQUAL folder)
      continue()
    endif()
    floor_of(${used} used_floor)
    if(used_floor STREQUAL "" OR NOT used_floor LESS floor)
      string(APPEND found "  engine/${source} (floor ${floor}): ${line}\n")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "engine includes that do not point down a floor:\n${found}")
endif()
