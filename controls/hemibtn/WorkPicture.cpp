// WorkPicture.cpp: the live count of work pictures.
#include "hemibtn/WorkPicture.h"

#include <atomic>

namespace {
std::atomic<int> alive{0};
}  // namespace

TWorkPicture::TWorkPicture(int width, int height) : bitmap_(width, height) { ++alive; }

TWorkPicture::~TWorkPicture() { --alive; }

int TWorkPicture::Alive() { return alive.load(); }
