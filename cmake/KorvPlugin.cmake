# korv_add_plugin(NAME SOURCES ... [DESIGN file] [ICON file] [LIBS ...])
# Builds an applet plug-in NAME.so (NAME.dll on Windows) that exports exactly the 32
# entry points, binds its own symbols first (several applets and the host share function
# names in one process), embeds the design image (korvEmbeddedDesign) and the icon
# (korvEmbeddedIcon), and copies the design beside the library as NAME.hap. The names
# of all plug-ins are listed in <build>/plugins.txt.

# The 32 exports are listed once, in plugin-exports.map; Windows links take them as a
# module-definition file made from that list.
set(KORV_PLUGIN_EXPORTS_MAP ${CMAKE_CURRENT_LIST_DIR}/plugin-exports.map)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KORV_PLUGIN_EXPORTS_MAP})
if(WIN32)
  file(READ ${KORV_PLUGIN_EXPORTS_MAP} _map)
  string(REGEX REPLACE ".*global:(.*)local:.*" "\\1" _names "${_map}")
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" _names "${_names}")
  list(JOIN _names "\n  " _names)
  set(KORV_PLUGIN_EXPORTS_DEF ${CMAKE_BINARY_DIR}/plugin-exports.def)
  file(CONFIGURE OUTPUT ${KORV_PLUGIN_EXPORTS_DEF} CONTENT "EXPORTS\n  ${_names}\n")
  set(KORV_PLUGIN_SUFFIX .dll)
else()
  set(KORV_PLUGIN_SUFFIX .so)
endif()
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
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ${KORV_PLUGIN_SUFFIX})
  target_link_libraries(${name} PRIVATE ${P_LIBS} korv_framework korv_framework_imports)
  if(WIN32)
    # A DLL binds its own symbols anyway; the .def fixes the export table.
    target_sources(${name} PRIVATE ${KORV_PLUGIN_EXPORTS_DEF})
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  else()
    target_link_options(${name} PRIVATE
      -Wl,--version-script=${KORV_PLUGIN_EXPORTS_MAP}
      -Wl,-Bsymbolic -Wl,--no-undefined)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${KORV_PLUGIN_EXPORTS_MAP})
  endif()
  set_property(GLOBAL APPEND PROPERTY KORV_PLUGINS ${name})
  if(P_DESIGN)
    add_dependencies(${name} ${name}_hap)
  endif()
endfunction()
