# Precompiled Qt and standard headers, made once and used by every program and library of the
# project that is built on Qt Widgets or QtTest: parsing these headers was most of the time of a
# clean build. Three headers: one for the tests built on Qt Widgets, one for the other tests and
# one for everything else built on Qt Widgets. Targets are found by walking the build tree once
# everything has been added (kromvi_use_precompiled_headers at the end of the top-level
# CMakeLists.txt), so a new test or library gets its header without a line of its own.
#
# A target is left out when it sets compile options of its own (they would not match the header's;
# the libFuzzer target, say), or when it says so:
#   set_target_properties(name PROPERTIES KROMVI_NO_PCH ON)
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, to check that every file includes
# what it uses.
#
# The headers hold no QtTest header: QtTest reads QT_TESTCASE_BUILDDIR and QT_TESTCASE_SOURCEDIR,
# which differ from one test folder to the next, and GCC only takes a precompiled header where
# every macro defined when it was made is defined the same way, and no macro it tests is defined
# anew. For the same reason the hosts have only the definitions every Qt target has (those of
# Qt6::Core), and the include folders of QtGui and QtWidgets without their definitions. GCC checks
# the rest and says so (-Winvalid-pch; an error with KROMVI_WERROR).

# The standard headers alone.
set(kromvi_pch_standard_headers <algorithm> <array> <cmath> <cstdint> <cstdlib> <functional> <map>
  <memory> <optional> <stdexcept> <string> <string_view> <utility> <vector>)

# The Qt Widgets and standard headers that nearly every file includes.
set(kromvi_pch_headers
  <QAction>
  <QApplication>
  <QButtonGroup>
  <QClipboard>
  <QGroupBox>
  <QIcon>
  <QImage>
  <QKeyEvent>
  <QLabel>
  <QLineEdit>
  <QMainWindow>
  <QMenu>
  <QMenuBar>
  <QMouseEvent>
  <QPainter>
  <QPixmap>
  <QPushButton>
  <QRadioButton>
  <QScrollBar>
  <QStyle>
  <QToolBar>
  <QWidget>
  ${kromvi_pch_standard_headers})

# Hosts: `name` makes the header of the headers given; an object library of one empty file. With
# WIDGETS it sees the include folders of QtGui and QtWidgets.
function(kromvi_add_pch_host name)
  cmake_parse_arguments(ARG "WIDGETS" "" "" ${ARGN})
  set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The host of a precompiled header.\n")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE Qt6::Core)
  if(ARG_WIDGETS)
    target_include_directories(${name} SYSTEM PRIVATE
      $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>
      $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
  endif()
  target_precompile_headers(${name} PRIVATE ${ARG_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF KROMVI_NO_PCH ON)
endfunction()

kromvi_add_pch_host(kromvi_pch WIDGETS ${kromvi_pch_headers})
# The tests' headers add all of QtCore, which QtTest includes whole; twice the size, so only for
# the tests (a larger header costs every file that loads it). A test that is not built on Qt
# Widgets gets no widget header: declared but not linked, its classes can still be asked for
# (the sanitizers' type checks ask for their type information).
kromvi_add_pch_host(kromvi_test_pch WIDGETS <QtCore> ${kromvi_pch_headers})
kromvi_add_pch_host(kromvi_qtcore_test_pch <QtCore> ${kromvi_pch_standard_headers})

# Whether `target` compiles against one of `qt_targets` (Qt6::Widgets, ...): through its own links
# or, for the project's libraries, theirs.
function(kromvi_builds_on target qt_targets out)
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY" OR NOT links)
    set(links "")
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  foreach(link IN LISTS links)
    if(link IN_LIST qt_targets)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${link} AND NOT link MATCHES "::")
      kromvi_builds_on(${link} "${qt_targets}" found)
      if(found)
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

function(kromvi_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    kromvi_targets_under(${subdir} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(kromvi_use_precompiled_headers)
  # The options every target has from add_compile_options; a target with more or other options
  # of its own is left out.
  get_target_property(pch_options kromvi_pch COMPILE_OPTIONS)
  kromvi_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(skip ${target} KROMVI_NO_PCH)
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$" OR skip
       OR NOT "${options}" STREQUAL "${pch_options}")
      continue()
    endif()
    kromvi_builds_on(${target} Qt6::Test on_qt_test)
    kromvi_builds_on(${target} Qt6::Widgets on_qt_widgets)
    if(on_qt_test AND on_qt_widgets)
      target_precompile_headers(${target} REUSE_FROM kromvi_test_pch)
    elseif(on_qt_test)
      target_precompile_headers(${target} REUSE_FROM kromvi_qtcore_test_pch)
    elseif(on_qt_widgets)
      target_precompile_headers(${target} REUSE_FROM kromvi_pch)
    else()
      continue()
    endif()
    # A program's moc file is empty where its classes' moc code is included in their own files
    # (every test): loading the header would be all its work.
    get_target_property(automoc ${target} AUTOMOC)
    if(type STREQUAL "EXECUTABLE" AND automoc)
      get_target_property(binary_dir ${target} BINARY_DIR)
      set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
