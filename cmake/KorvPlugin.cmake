# korv_add_plugin(NAME SOURCES ... [DESIGN file] [LIBS ...])
# Builds an applet plug-in NAME.so that exports exactly the 32 entry points, binds its
# own symbols first (several applets and the host share function names in one process),
# embeds the design image and copies it beside the library as NAME.hap.
function(korv_add_plugin name)
  cmake_parse_arguments(P "" "DESIGN" "SOURCES;LIBS" ${ARGN})
  set(sources ${P_SOURCES} $<TARGET_OBJECTS:korv_exports>)
  if(P_DESIGN)
    set(embedded ${CMAKE_CURRENT_BINARY_DIR}/${name}_embedded_design.cpp)
    add_custom_command(
      OUTPUT ${embedded}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${P_DESIGN} -DOUTPUT=${embedded}
              -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
      DEPENDS ${P_DESIGN} ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
      COMMENT "Embedding design image of ${name}")
    list(APPEND sources ${embedded})
    add_custom_command(
      OUTPUT ${KORV_BIN_DIR}/${name}.hap
      COMMAND ${CMAKE_COMMAND} -E copy ${P_DESIGN} ${KORV_BIN_DIR}/${name}.hap
      DEPENDS ${P_DESIGN})
    add_custom_target(${name}_hap ALL DEPENDS ${KORV_BIN_DIR}/${name}.hap)
  endif()
  add_library(${name} MODULE ${sources})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so")
  target_link_libraries(${name} PRIVATE ${P_LIBS} korv_framework korv_framework_imports)
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/plugin-exports.map
    -Wl,-Bsymbolic -Wl,--no-undefined)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/plugin-exports.map)
  if(P_DESIGN)
    add_dependencies(${name} ${name}_hap)
  endif()
endfunction()
