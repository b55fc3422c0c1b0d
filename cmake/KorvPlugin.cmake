# korv_add_plugin(NAME SOURCES ... [DESIGN file] [ICON file] [LIBS ...])
# Builds an applet plug-in NAME.so that exports exactly the 32 entry points, binds its
# own symbols first (several applets and the host share function names in one process),
# embeds the design image (korvEmbeddedDesign) and the icon (korvEmbeddedIcon), and
# copies the design beside the library as NAME.hap.
function(korv_embed target symbol file out)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_${symbol}.cpp)
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${generated} -DSYMBOL=${symbol}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
    COMMENT "Embedding ${symbol} of ${target}")
  set(${out} ${generated} PARENT_SCOPE)
endfunction()

function(korv_add_plugin name)
  cmake_parse_arguments(P "" "DESIGN;ICON" "SOURCES;LIBS" ${ARGN})
  set(sources ${P_SOURCES} $<TARGET_OBJECTS:korv_exports>)
  if(P_DESIGN)
    korv_embed(${name} korvEmbeddedDesign ${P_DESIGN} design_source)
    list(APPEND sources ${design_source})
    add_custom_command(
      OUTPUT ${KORV_BIN_DIR}/${name}.hap
      COMMAND ${CMAKE_COMMAND} -E copy ${P_DESIGN} ${KORV_BIN_DIR}/${name}.hap
      DEPENDS ${P_DESIGN})
    add_custom_target(${name}_hap ALL DEPENDS ${KORV_BIN_DIR}/${name}.hap)
  endif()
  if(P_ICON)
    korv_embed(${name} korvEmbeddedIcon ${P_ICON} icon_source)
    list(APPEND sources ${icon_source})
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
