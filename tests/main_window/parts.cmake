# Tests of the colour bar and the typed value boxes. Included by this folder's CMakeLists.txt.
kromvi_add_qtest(test_color_bar
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_color_bar.cpp
  LIBS kromvi_editor_parts)
kromvi_add_qtest(test_typed_values
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_typed_values.cpp
  LIBS kromvi_editor_parts kromvi_test_support)
# The bar once more on a 1.25x screen, where cell edges fall between device pixels.
add_test(NAME test_color_bar_scaled COMMAND test_color_bar)
set_tests_properties(test_color_bar_scaled PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=1.25;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp;ASAN_OPTIONS=detect_leaks=1")
# And at the other common scales of high-DPI screens.
foreach(scale 1.5 1.75 2)
  add_test(NAME test_color_bar_x${scale} COMMAND test_color_bar)
  set_tests_properties(test_color_bar_x${scale} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp;ASAN_OPTIONS=detect_leaks=1")
endforeach()
