// WindowScaleTest.cpp: the whole-number factor the real window is shown at.
#include <gtest/gtest.h>

#include "sdl/SdlBackend.h"

namespace {

TEST(WindowScale, GrowsOnlyWhereTheTableWouldLookTinyAndAlwaysFits) {
  struct Case {
    int width, height, displayWidth, displayHeight, scale;
  };
  const Case cases[] = {
      {524, 528, 1280, 1024, 1},
      {524, 528, 1920, 1080, 1},
      {524, 528, 2560, 1440, 1},
      {524, 528, 3840, 2120, 2},
      {524, 528, 5120, 2840, 2},
      {524, 528, 7680, 4280, 4},
      // Tall but narrow: twice as wide would not fit.
      {524, 528, 1000, 2100, 1},
      // Smaller than the window: never below 1.
      {524, 528, 800, 600, 1},
      {0, 0, 3840, 2160, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.displayWidth << " x " << c.displayHeight);
    EXPECT_EQ(ChooseWindowScale(c.width, c.height, c.displayWidth, c.displayHeight), c.scale);
  }
}

}  // namespace
