// SoundBoardTest.cpp: the board that plays the built-in sounds: a sound of its own for every cue,
// the deal's takes in turn, and a device made ready only once the loop runs.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "app/SoundBoard.h"

namespace {

class TFakeDevice : public TSoundDevice {
 public:
  int Prepared = 0;
  int Stopped = 0;
  std::vector<const TWaveSound*> Played;
  std::vector<const void*> Kinds;
  void Prepare() override { ++Prepared; }
  void Play(const TWaveSound& sound, const void* kind) override {
    Played.push_back(&sound);
    Kinds.push_back(kind);
  }
  void StopAll() override { ++Stopped; }
};

class SoundBoard : public ::testing::Test {
 protected:
  SoundBoard() {
    auto device = std::make_unique<TFakeDevice>();
    device_ = device.get();
    board_ = std::make_unique<TSoundBoard>(std::move(device));
  }

  TFakeDevice* device_ = nullptr;
  std::unique_ptr<TSoundBoard> board_;
};

constexpr TSoundCue kLastCue = TSoundCue::Fold;

TEST_F(SoundBoard, PlaysASoundOfItsOwnForEveryCue) {
  std::set<const TWaveSound*> sounds;
  for (int i = 0; i <= static_cast<int>(kLastCue); ++i) {
    board_->Play(static_cast<TSoundCue>(i));
    ASSERT_EQ(device_->Played.size(), static_cast<std::size_t>(i + 1));
    const TWaveSound& sound = *device_->Played.back();
    EXPECT_EQ(sound.SampleRate, TSoundBoard::kSampleRate) << CueName(static_cast<TSoundCue>(i));
    EXPECT_FALSE(sound.Samples.empty()) << CueName(static_cast<TSoundCue>(i));
    EXPECT_TRUE(sounds.insert(&sound).second) << CueName(static_cast<TSoundCue>(i)) << " sounds like another cue";
  }
}

TEST_F(SoundBoard, DealsTheCardsWithThreeTakesInTurn) {
  for (int i = 0; i < 7; ++i) board_->Play(TSoundCue::CardDealt);
  const auto& p = device_->Played;
  ASSERT_EQ(p.size(), 7u);
  EXPECT_EQ(std::set<const TWaveSound*>(p.begin(), p.begin() + 3).size(), 3u);
  for (std::size_t i = 3; i < p.size(); ++i) EXPECT_EQ(p[i], p[i - 3]) << i;
  EXPECT_NE(p[0]->Samples, p[1]->Samples);
  // One kind, so that a burst of cards keeps the mixer's repeat gap across the takes.
  EXPECT_EQ(std::set<const void*>(device_->Kinds.begin(), device_->Kinds.end()).size(), 1u);
}

TTimeMs fake_now = 0;
TTimeMs FakeNow() { return fake_now; }

// The device is made ready from the loop after the first frame, not while the window is built.
TEST_F(SoundBoard, PreparesTheDeviceOnlyOnceTheLoopRuns) {
  TTimerQueue::Instance().SetClock(FakeNow);
  board_->PrepareSoon();
  EXPECT_EQ(device_->Prepared, 0);
  for (int pass = 0; pass < 20; ++pass) {
    fake_now += 10;
    TTimerQueue::Instance().FireDue();
  }
  TTimerQueue::Instance().SetClock(nullptr);
  EXPECT_EQ(device_->Prepared, 1);
  EXPECT_TRUE(device_->Played.empty());
}

}  // namespace
