# Fails when a program loads a shared library beyond the C++ runtime, the C library, libm and
# pthread (and the sanitizers' runtimes in their builds), or more than ten in all: `tableau`
# deals and solves without the game's window, sound, GL, font or storage libraries.
#   cmake -DPROGRAM=<tableau> -DLDD=<ldd> -P lean-commands.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${LDD} ${PROGRAM} OUTPUT_VARIABLE loaded RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot list the libraries of ${PROGRAM}")
endif()
# One library a line, named first, the loader by its full path.
string(REGEX MATCHALL "[^\n]*\\.so[^\n]*" lines "${loaded}")
set(libraries "")
foreach(line ${lines})
  string(REGEX MATCH "[^\t ]+" path "${line}")
  get_filename_component(library ${path} NAME)
  list(APPEND libraries ${library})
endforeach()
list(LENGTH libraries count)
set(allowed "^(linux-vdso|ld-linux[^.]*|libstdc\\+\\+|libgcc_s|libc|libm|libpthread|libasan|libubsan)\\.so")
set(found "")
foreach(library ${libraries})
  if(NOT library MATCHES "${allowed}")
    string(APPEND found "  loads ${library}\n")
  endif()
endforeach()
if(count GREATER 10)
  string(APPEND found "  loads ${count} libraries\n")
endif()
if(found)
  message(FATAL_ERROR "${PROGRAM} is not lean:\n${found}")
endif()
