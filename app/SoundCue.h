// SoundCue.h: the table's sounds by what they tell the player, and the sink they are played into.
#pragma once

#include <cstdint>

enum class TSoundCue : std::uint8_t {
  CardDealt,   // a card lands face up or face down: the deal, the draws
  CardTurned,  // the computer's cards turn over at the showdown
  CardHeld,
  CardReleased,
  Knock,  // a pass
  Chips10,
  Chips20,
  Chips50,
  Chips100,
  Chips200,
  PotWon,
  PotLost,
  PotSplit,
  Fold,
};

// The chips an amount put into the pot sounds like: the largest of 10, 20, 50,
// 100 and 200 that it reaches (10 below that), so a call of 150 sounds as 100.
TSoundCue ChipsFor(std::int32_t amount);

// "card dealt", "chips 50", ...: how tests and logs write a cue.
const char* CueName(TSoundCue cue);

class TSoundCueSink {
 public:
  virtual ~TSoundCueSink() = default;
  virtual void Play(TSoundCue cue) = 0;
  // Ends what still plays, for the moment the player turns the sound off.
  virtual void Silence() = 0;
};
