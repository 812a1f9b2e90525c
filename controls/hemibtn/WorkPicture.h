// WorkPicture.h: a bitmap that lives only while one routine runs, counted so tests can see it go.
#pragma once

#include "graphics/Bitmap.h"

// A fresh picture (every pixel white) owned by the routine that makes it. The
// count of live ones lets tests check that a failing step released them all.
class TWorkPicture {
 public:
  TWorkPicture(int width, int height);
  ~TWorkPicture();
  TWorkPicture(const TWorkPicture&) = delete;
  TWorkPicture& operator=(const TWorkPicture&) = delete;

  TBitmap& operator*() { return bitmap_; }
  TBitmap* operator->() { return &bitmap_; }

  static int Alive();

 private:
  TBitmap bitmap_;
};
