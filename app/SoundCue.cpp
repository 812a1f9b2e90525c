// SoundCue.cpp: the chips for an amount and the cues' names.
#include "app/SoundCue.h"

TSoundCue ChipsFor(std::int32_t amount) {
  if (amount >= 200) return TSoundCue::Chips200;
  if (amount >= 100) return TSoundCue::Chips100;
  if (amount >= 50) return TSoundCue::Chips50;
  if (amount >= 20) return TSoundCue::Chips20;
  return TSoundCue::Chips10;
}

const char* CueName(TSoundCue cue) {
  switch (cue) {
    case TSoundCue::CardDealt: return "card dealt";
    case TSoundCue::CardTurned: return "cards turned";
    case TSoundCue::CardHeld: return "card held";
    case TSoundCue::CardReleased: return "card released";
    case TSoundCue::Knock: return "knock";
    case TSoundCue::Chips10: return "chips 10";
    case TSoundCue::Chips20: return "chips 20";
    case TSoundCue::Chips50: return "chips 50";
    case TSoundCue::Chips100: return "chips 100";
    case TSoundCue::Chips200: return "chips 200";
    case TSoundCue::PotWon: return "pot won";
    case TSoundCue::PotLost: return "pot lost";
    case TSoundCue::PotSplit: return "pot split";
    case TSoundCue::Fold: return "fold";
  }
  return "?";
}
