# Fails when the phone's library needs a desktop library (SDL, X11, desktop GL) or the JVM's own,
# or lacks an entry point the Java host calls.
#   cmake -DLIBRARY=<libtableau.so> -DREADELF=<readelf> -DNM=<nm> -P phone-library.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read ${LIBRARY}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]]+\\]" needed "${dynamic}")
set(found "")
foreach(entry ${needed})
  if(entry MATCHES "\\[(libSDL|libX11|libxcb|libGL\\.|libGLX|libOpenGL|libjvm)[^]]*\\]")
    string(APPEND found "  needs ${CMAKE_MATCH_0}\n")
  endif()
endforeach()

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols)
foreach(entry JNI_OnLoad setDirectories init frame touchesBegan touchesMoved touchesEnded
        touchesCancelled backKey pause resume)
  if(NOT entry STREQUAL "JNI_OnLoad")
    set(entry Java_com_tableau_game_TableauNative_${entry})
  endif()
  if(NOT symbols MATCHES " T ${entry}\n")
    string(APPEND found "  does not export ${entry}\n")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "${LIBRARY} is not ready for a phone:\n${found}")
endif()
