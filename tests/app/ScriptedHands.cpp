// ScriptedHands.cpp: the deals and the play of the scripted hands.
#include "tests/app/ScriptedHands.h"

#include "tests/app/TableTestSupport.h"

// The first hand (even): the computer bets, the user calls, holds three and wins with trips.
const TScriptedHand& EvenHandWonAtTheShowdown() {
  static const TScriptedHand hand{
      "EvenHandWonAtTheShowdown",
      [] { return std::make_unique<TTableDriver>(kEvenWin, std::vector<TScriptedDraw>{Choice::Opening(5)}); },
      [](TTableDriver& table) {
        TFormDrawPoker& form = table.Form();
        table.WaitForDeal();
        table.Script({});
        table.Click(form.HemBtnCall);
        table.Wait(1200);
        table.ClickCard(1);
        table.ClickCard(4);
        table.ClickCard(5);
        table.ClickCard(1);
        table.Script({Choice::Opening(0), Choice::BelowChip(1)});
        table.Click(form.HemBtnDraw);
        table.Wait(1200);
        table.Script({Choice::Answer(2)});
        table.Click(form.HemBtnBet);
      }};
  return hand;
}

// An odd hand: the user bets and is called, draws three, passes, raises and loses to two pair.
const TScriptedHand& OddHandLostAtTheShowdown() {
  static const TScriptedHand hand{"OddHandLostAtTheShowdown", [] { return TableAtFoldedFirstHand(); },
                                  [](TTableDriver& table) {
                                    TFormDrawPoker& form = table.Form();
                                    PlayOddLossToTheDraw(table);
                                    table.Wait(2 * 1200);
                                    table.Script({Choice::Opening(2)});
                                    table.Click(form.HemBtnPass);
                                    table.Click(form.HemBtn20);
                                    table.Script({Choice::Answer(0)});
                                    table.Click(form.HemBtnRaize);
                                  }};
  return hand;
}

void BetTwentyStandPatAndPass(TTableDriver& table) {
  TFormDrawPoker& form = table.Form();
  table.Click(form.HemBtnDeal);
  table.WaitForDeal();
  table.Click(form.HemBtn20);
  table.Script({Choice::Answer(1)});
  table.Click(form.HemBtnBet);
  for (int k = 1; k <= 5; ++k) table.ClickCard(k);
  table.Click(form.HemBtnDraw);
  table.Wait(2 * 1200);
  table.Script({Choice::Opening(1), Choice::BelowChip(2)});
  table.Click(form.HemBtnPass);
}

// An odd hand of two equal straights: both hold all five (draws of none) and pass to a split.
const TScriptedHand& SplitPot() {
  static const TScriptedHand hand{"SplitPot", [] { return OddHand(kSplit); }, BetTwentyStandPatAndPass};
  return hand;
}

// The first hand: the computer bets, the user says No to the fold question once, then folds.
const TScriptedHand& UserFoldsAfterSayingNoOnce() {
  static const TScriptedHand hand{
      "UserFoldsAfterSayingNoOnce",
      [] { return std::make_unique<TTableDriver>(kAcesOpenFifty, std::vector<TScriptedDraw>{Choice::Opening(4)}); },
      [](TTableDriver& table) {
        table.WaitForDeal();
        table.Script({});
        table.Fold(mrNo);
        table.Fold(mrYes);
      }};
  return hand;
}

// The first hand: the computer passes, the user bets 100 and the computer folds.
const TScriptedHand& ComputerFoldsToABet() {
  static const TScriptedHand hand{
      "ComputerFoldsToABet",
      [] { return std::make_unique<TTableDriver>(kComputerHighCard, std::vector<TScriptedDraw>{Choice::Opening(4)}); },
      [](TTableDriver& table) {
        TFormDrawPoker& form = table.Form();
        table.WaitForDeal();
        table.Click(form.HemBtn100);
        table.Script({Choice::Answer(0)});
        table.Click(form.HemBtnBet);
      }};
  return hand;
}
// An odd hand: the user bets and is called, holds nothing and draws all five, passes, calls the
// computer's bet and loses to two pair.
const TScriptedHand& UserDrawsFive() {
  static const TScriptedHand hand{"UserDrawsFive", [] { return OddHand(kOddLoss); },
                                  [](TTableDriver& table) {
                                    TFormDrawPoker& form = table.Form();
                                    table.Click(form.HemBtnDeal);
                                    table.WaitForDeal();
                                    table.Script({Choice::Answer(0)});
                                    table.Click(form.HemBtnBet);
                                    table.Script({});
                                    table.Click(form.HemBtnDraw);
                                    table.Wait(2 * 1200);
                                    table.Script({Choice::Opening(2)});
                                    table.Click(form.HemBtnPass);
                                    table.Click(form.HemBtnCall);
                                  }};
  return hand;
}
