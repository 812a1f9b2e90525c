// User.h: the human player, a poker player with a bankroll and the stake operations of its buttons.
#pragma once

#include <cstdint>

#include "engine/PokerPlayer.h"

class TUserPlayer : public TPokerPlayer {
 public:
  void SetMoney(int32_t money) { FMoney = money; }

  // None of these checks the bankroll, which has no floor.
  void Bet(int32_t amount);
  void RaiseBy(const TPokerPlayer& computer, int32_t amount);
  void CallBet(const TPokerPlayer& computer);
  void Pass();

  int32_t FMoney = 0;
};
