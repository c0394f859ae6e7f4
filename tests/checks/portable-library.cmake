# Builds the phone's library in the portable profile (its own build folder, BUILD) and fails
# when it needs a shared library that a phone does not have: only libc (with its dynamic
# loader), libm, libdl, the C++ library, GLES 2 and EGL may be needed.
#   cmake -DSOURCE=<tree> -DBUILD=<folder> -DREADELF=<readelf> [-DCACHE=<sources cache>]
#         [-DCC=..] [-DCXX=..] -P portable-library.cmake
#   cmake -DLIBRARY=<libtableau.so> -DREADELF=<readelf> -P portable-library.cmake   (check only)

cmake_minimum_required(VERSION 3.25)

function(build_portable_library)
  set(configure ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -DTABLEAU_PORTABLE=ON
    -DCMAKE_BUILD_TYPE=RelWithDebInfo)
  if(CACHE)
    list(APPEND configure -DTABLEAU_PORTABLE_CACHE=${CACHE})
  endif()
  if(CC)
    list(APPEND configure -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX})
  endif()
  execute_process(COMMAND ${configure} OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the portable profile does not configure")
  endif()
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target tableau_phone -j ${cores}
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the portable profile does not build:\n${log}")
  endif()
endfunction()

if(NOT LIBRARY)
  build_portable_library()
  set(LIBRARY ${BUILD}/libtableau.so)
endif()
execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read ${LIBRARY}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]]+\\]" needed "${dynamic}")
set(allowed "^(libc|libm|libdl|libstdc\\+\\+|libc\\+\\+|libc\\+\\+_shared|libGLESv2|libEGL)\\.so(\\.[0-9]+)*$|^ld-linux[-a-z0-9_]*\\.so\\.[0-9]+$")
set(found "")
foreach(entry ${needed})
  string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" name "${entry}")
  message(STATUS "needs ${name}")
  if(NOT name MATCHES "${allowed}")
    string(APPEND found "  needs ${name}\n")
  endif()
endforeach()
if(found)
  # The full path goes last: CMake wraps a long first line, which would split the words.
  get_filename_component(name ${LIBRARY} NAME)
  message(FATAL_ERROR "${name} needs what a phone does not have:\n${found}  (${LIBRARY})")
endif()
