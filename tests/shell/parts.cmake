# Tests of the colour bar and the typed value boxes. Included by this folder's CMakeLists.txt.
kromvi_add_qtest(test_color_bar
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_color_bar.cpp
  LIBS kromvi_editor_parts)
kromvi_add_qtest(test_typed_values
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_typed_values.cpp
  LIBS kromvi_editor_parts)
