# Every subsystem folder builds its targets from the files it holds, so adding a file needs no
# change here: <name>_core from the folder without its ui/ folders (no QtWidgets), and <name>_ui
# from every ui/ folder in it, at the top or in a room. A folder that holds no sources yet makes
# no target; one that holds no ui/ makes only the core.
#
# Links run one way, after the layer order of the top CMakeLists.txt: a core links the cores of
# the layers below it, a ui target its own core and the ui targets below it.

set(QVC_CORE_TARGETS "")
set(QVC_UI_TARGETS "")

# below: the subsystems of the lower layers that already have targets.
function(qvc_subsystem name below)
  set(dir ${PROJECT_SOURCE_DIR}/src/${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  set(core_sources ${sources})
  set(ui_sources ${sources})
  list(FILTER core_sources EXCLUDE REGEX "(^|/)ui/")
  list(FILTER ui_sources INCLUDE REGEX "(^|/)ui/")
  list(TRANSFORM core_sources PREPEND ${dir}/)
  list(TRANSFORM ui_sources PREPEND ${dir}/)
  if(NOT core_sources AND NOT ui_sources)
    return()
  endif()

  add_library(${name}_core STATIC ${core_sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name}_core PUBLIC Qt6::Core Qt6::Gui)
  foreach(lower ${below})
    target_link_libraries(${name}_core PUBLIC ${lower}_core)
  endforeach()
  set(QVC_CORE_TARGETS ${QVC_CORE_TARGETS} ${name}_core PARENT_SCOPE)

  if(ui_sources)
    add_library(${name}_ui STATIC ${ui_sources})
    target_link_libraries(${name}_ui PUBLIC ${name}_core Qt6::Widgets)
    foreach(lower ${below})
      if(TARGET ${lower}_ui)
        target_link_libraries(${name}_ui PUBLIC ${lower}_ui)
      endif()
    endforeach()
    set(QVC_UI_TARGETS ${QVC_UI_TARGETS} ${name}_ui PARENT_SCOPE)
  endif()
endfunction()
