# Fails when a C++ file of the tree differs from what clang-format makes of it with the tree's
# .clang-format, and names each such file; with -DFIX=ON formats them in place instead.
#   cmake -DROOT=<source folder> [-DCLANG_FORMAT=<clang-format>] [-DFIX=ON] -P format.cmake
# Looks at the .h and .cpp files of ROOT's code folders; the checks' fixtures are left as they
# are, since they show what the checks refuse.

cmake_minimum_required(VERSION 3.25)

if(NOT CLANG_FORMAT)
  find_program(CLANG_FORMAT clang-format)
  if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format not found (scripts/install-deps installs it)")
  endif()
endif()

set(files "")
foreach(folder game engine hosts tools tests bench)
  file(GLOB_RECURSE found ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file ${found})
    file(RELATIVE_PATH name ${ROOT} ${file})
    if(NOT name MATCHES "-fixture/|/node_modules/")
      list(APPEND files ${name})
    endif()
  endforeach()
endforeach()
if(NOT files)
  message(FATAL_ERROR "no C++ files under ${ROOT}")
endif()

# --fallback-style=none: a file that finds no .clang-format fails rather than taking a default.
if(FIX)
  execute_process(COMMAND ${CLANG_FORMAT} --style=file --fallback-style=none -i ${files}
    WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "clang-format could not format the tree")
  endif()
  return()
endif()

execute_process(COMMAND ${CLANG_FORMAT} --style=file --fallback-style=none --dry-run --Werror
    ${files}
  WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE failed ERROR_VARIABLE complaints)
if(NOT failed)
  return()
endif()
# One complaint per changed spot, "file:line:column: error: ..."; each file is named once.
string(REGEX MATCHALL "[^\n:]+:[0-9]+:[0-9]+: error" spots "${complaints}")
set(misformatted "")
foreach(spot ${spots})
  string(REGEX REPLACE ":[0-9]+:[0-9]+: error$" "" name "${spot}")
  list(APPEND misformatted ${name})
endforeach()
list(REMOVE_DUPLICATES misformatted)
if(NOT misformatted)
  message(FATAL_ERROR "clang-format failed:\n${complaints}")
endif()
list(LENGTH misformatted count)
list(JOIN misformatted "\n  " listed)
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version
  OUTPUT_STRIP_TRAILING_WHITESPACE)
message(FATAL_ERROR "files that differ from ${version}'s format: ${count} (make format "
  "fixes them)\n  ${listed}")
