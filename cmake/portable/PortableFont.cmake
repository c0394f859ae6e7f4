# The font text labels draw with in the portable profile: DejaVu Sans from Debian's
# fonts-dejavu-core (a free licence, copied beside it), into the resource folder at build time.

set(TABLEAU_PORTABLE_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(TABLEAU_PORTABLE_FONT_LICENCE /usr/share/doc/fonts-dejavu-core/copyright)
foreach(file ${TABLEAU_PORTABLE_FONT} ${TABLEAU_PORTABLE_FONT_LICENCE})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: scripts/install-deps installs fonts-dejavu-core")
  endif()
endforeach()
set(font_dir ${TABLEAU_RESOURCE_DIR}/fonts)
add_custom_command(OUTPUT ${font_dir}/DejaVuSans.ttf ${font_dir}/DejaVuSans.LICENSE
  COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${TABLEAU_PORTABLE_FONT} ${font_dir}/DejaVuSans.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${TABLEAU_PORTABLE_FONT_LICENCE} ${font_dir}/DejaVuSans.LICENSE
  DEPENDS ${TABLEAU_PORTABLE_FONT} ${TABLEAU_PORTABLE_FONT_LICENCE})
add_custom_target(portable_font DEPENDS ${font_dir}/DejaVuSans.ttf ${font_dir}/DejaVuSans.LICENSE)

# engine_text takes the resources' font instead of fontconfig's lookup, once engine/ made it.
function(tableau_portable_text)
  get_target_property(sources engine_text SOURCES)
  list(FILTER sources EXCLUDE REGEX "/engine/text/FontLocator\\.cpp$")
  list(APPEND sources ${PROJECT_SOURCE_DIR}/engine/text/portable/FontLocator.cpp)
  set_target_properties(engine_text PROPERTIES SOURCES "${sources}")
  add_dependencies(engine_text portable_font)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL tableau_portable_text)
