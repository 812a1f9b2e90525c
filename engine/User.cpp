// User.cpp: the user's stake operations; each sets only what it names, so FPassed and FCalled
// stay set until the next deal.
#include "engine/User.h"

void TUserPlayer::Bet(int32_t amount) {
  FBet = amount;
  FRaised = false;
  FMoney -= amount;
}

void TUserPlayer::RaiseBy(const TPokerPlayer& computer, int32_t amount) {
  FBet = amount + computer.CallAmount();
  FRaise = amount;
  FRaised = true;
  FMoney -= FBet;
}

void TUserPlayer::CallBet(const TPokerPlayer& computer) {
  FBet = computer.CallAmount();
  FCalled = true;
  FMoney -= FBet;
}

void TUserPlayer::Pass() {
  FPassed = true;
  FBet = 0;
}
