# Every subsystem folder builds two targets from the files it holds, so adding a file needs no
# change here: <name>_core from the folder without its ui/ subfolder (no QtWidgets), and <name>_ui
# from ui/. Core targets may depend on one another in a cycle; CMake repeats static libraries on
# the link line for that.

set(QVC_CORE_TARGETS "")
set(QVC_UI_TARGETS "")

function(qvc_subsystem name)
  set(dir ${PROJECT_SOURCE_DIR}/src/${name})
  file(GLOB_RECURSE core_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER core_sources EXCLUDE REGEX "/src/${name}/ui/")
  file(GLOB_RECURSE ui_sources CONFIGURE_DEPENDS ${dir}/ui/*.cpp ${dir}/ui/*.h)
  file(GLOB_RECURSE qrc_sources CONFIGURE_DEPENDS ${dir}/*.qrc)

  add_library(${name}_core STATIC ${core_sources} ${qrc_sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name}_core PUBLIC Qt6::Core Qt6::Gui)
  set_target_properties(${name}_core PROPERTIES LINK_INTERFACE_MULTIPLICITY 6)

  add_library(${name}_ui STATIC ${ui_sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(${name}_ui PUBLIC ${name}_core Qt6::Widgets)
  set_target_properties(${name}_ui PROPERTIES LINK_INTERFACE_MULTIPLICITY 6)

  set(QVC_CORE_TARGETS ${QVC_CORE_TARGETS} ${name}_core PARENT_SCOPE)
  set(QVC_UI_TARGETS ${QVC_UI_TARGETS} ${name}_ui PARENT_SCOPE)
endfunction()
