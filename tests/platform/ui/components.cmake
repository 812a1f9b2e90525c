# Components, controls, forms and labels.
drawpoker_test(ui_components_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ComponentTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MouseTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PaintTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ControlTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/KeyBindingTest.cpp
  LIBS platform_ui)
