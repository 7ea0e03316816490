# The colour bar and the typed value boxes: parts of the main window that build and test on their
# own. Included by this folder's CMakeLists.txt.
add_library(kromvi_editor_parts STATIC
  ${CMAKE_CURRENT_LIST_DIR}/set_text.h
  ${CMAKE_CURRENT_LIST_DIR}/color_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/color_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typed_values.h
  ${CMAKE_CURRENT_LIST_DIR}/typed_values.cpp
)
target_link_libraries(kromvi_editor_parts PUBLIC kromvi_core kromvi_shell_shared Qt6::Widgets)
set_target_properties(kromvi_editor_parts PROPERTIES AUTOMOC ON)
