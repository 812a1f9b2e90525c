# Bitmaps, canvases, colours, fonts and resources (the BMP codec has its own file).
drawpoker_test(platform_graphics_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BitmapTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasTest.cpp
  LIBS platform_graphics)
