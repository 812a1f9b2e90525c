// ScriptedHands.h: whole hands of each kind played on the headless table with scripted deals and
// computer choices, shared by the tests that watch what the table tells as a hand goes.
#pragma once

#include <functional>
#include <memory>

#include "tests/app/TableDriver.h"

struct TScriptedHand {
  const char* Name;
  // The table just before the hand: its first hand being dealt, or a later one not yet dealt.
  std::function<std::unique_ptr<TTableDriver>()> Start;
  // Plays the hand to its end.
  std::function<void(TTableDriver&)> Play;
};

// An odd hand dealt and played by the user betting 20, which the computer calls, both holding
// all five cards and both passing after the draw (the computer's choices scripted).
void BetTwentyStandPatAndPass(TTableDriver& table);

const TScriptedHand& EvenHandWonAtTheShowdown();
const TScriptedHand& OddHandLostAtTheShowdown();
const TScriptedHand& SplitPot();
const TScriptedHand& UserFoldsAfterSayingNoOnce();
const TScriptedHand& ComputerFoldsToABet();
const TScriptedHand& UserDrawsFive();
