// ResultLineTest.cpp: the hand's result on the table between the Deal and Draw buttons, for every way
// a hand ends; where it stands; and the names of two hands of one kind at a showdown.
#include <gtest/gtest.h>

#include <string>

#include "app/HandResultLine.h"
#include "tests/app/ScriptedHands.h"
#include "tests/app/TableTestSupport.h"

namespace {

std::string ResultShown(const TFormDrawPoker& form) {
  const TShadowLabel& note = form.Notes().Result();
  return note.Visible() ? note.Caption() : std::string();
}

struct TResultCase {
  const TScriptedHand& Hand;
  const char* Result;
  const char* Caption;  // the title's own text stays as it was
};

class ResultLine : public ::testing::TestWithParam<TResultCase> {};

// The line comes with the end of the hand, stays while time goes on and goes with the next deal.
TEST_P(ResultLine, ShowsHowTheHandEndedUntilTheNextDeal) {
  const TResultCase& c = GetParam();
  auto table = c.Hand.Start();
  c.Hand.Play(*table);
  table->VerifyScript();
  EXPECT_EQ(ResultShown(table->Form()), c.Result);
  EXPECT_EQ(table->Caption(), c.Caption);
  table->Wait(5000);
  EXPECT_EQ(ResultShown(table->Form()), c.Result);
  table->ScriptDeal(kOddLoss);
  table->Click(table->Form().HemBtnDeal);
  EXPECT_EQ(ResultShown(table->Form()), "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryEnding, ResultLine,
    ::testing::Values(TResultCase{EvenHandWonAtTheShowdown(), "You win 220", "     YOU WIN"},
                      TResultCase{OddHandLostAtTheShowdown(), "Computer wins 100", "     YOU LOSE"},
                      TResultCase{SplitPot(), "Split pot: 30 each", "     EQUAL HANDS  SPLIT POT"},
                      TResultCase{UserFoldsAfterSayingNoOnce(), "You folded: the pot stays", "ZINDLE'S DRAW POKER"},
                      TResultCase{ComputerFoldsToABet(), "Computer folded: you win 120", "     YOU WIN"}),
    [](const auto& info) { return std::string(info.param.Hand.Name); });

TEST(ResultLineWords, SayTheAmountThatMoved) {
  EXPECT_EQ(HandResultLine(THandEnding::Showdown, THandResult::UserWins, 220, 220), "You win 220");
  EXPECT_EQ(HandResultLine(THandEnding::Showdown, THandResult::ComputerWins, 120, 0), "Computer wins 120");
  EXPECT_EQ(HandResultLine(THandEnding::Showdown, THandResult::Split, 61, 30), "Split pot: 30 each");
  EXPECT_EQ(HandResultLine(THandEnding::UserFolded, THandResult::NoWinner, 80, 0), "You folded: the pot stays");
  EXPECT_EQ(HandResultLine(THandEnding::ComputerFolded, THandResult::UserWins, 60, 60), "Computer folded: you win 60");
}

// The widest lines stand between the Deal and Draw buttons above the widest pot, inside the window,
// clear of every control and of the other notes.
TEST(ResultLineLayout, StandsAboveThePotBetweenTheButtons) {
  TTableDriver table(kAcesOpenFifty);
  TFormDrawPoker& form = table.Form();
  form.LblPot->SetCaption("-2147483648");
  TTableNotes notes(form, *form.Card6, *form.Card1, *form.HemBtnDeal);
  notes.ShowNames("two pair, eights and sevens, queen kicker", "two pair, eights and sevens, jack kicker");
  notes.ShowComputerDraw(5);
  for (const char* line : {"Computer folded: you win 2147483647", "Split pot: 1073741823 each",
                           "You folded: the pot stays", "Computer wins 2147483647"}) {
    notes.ShowResult(line);
    const TRect r = notes.Result().BoundsRect();
    SCOPED_TRACE(line);
    EXPECT_EQ(r.Intersect(form.ClientRect()), r);
    EXPECT_GE(r.Left, form.HemBtnDeal->Left() + form.HemBtnDeal->Width());
    EXPECT_LE(r.Right, form.HemBtnDraw->Left());
    EXPECT_GE(r.Top, form.HemBtnDeal->Top());
    EXPECT_LE(r.Bottom, form.LblPot->Top());
    for (int i = 0; i < form.ComponentCount(); ++i)
      if (auto* control = dynamic_cast<const TControl*>(form.Components(i))) {
        EXPECT_TRUE(r.Intersect(control->BoundsRect()).IsEmpty()) << control->Name();
      }
    for (const TShadowLabel* other : {&notes.ComputerHand(), &notes.UserHand(), &notes.ComputerDraw()})
      EXPECT_TRUE(r.Intersect(other->BoundsRect()).IsEmpty()) << other->Caption();
  }
}

// Two ace-high flushes that only the last card tells apart, both kept whole: the table names the
// card that decided, and the result says who won.
const TDeal kFlushes{"2h 7h 9h Jh Ah", "2c 3c 4c Kd Qc", "3s 7s 9s Js As", "2d 3d 4d Ks 5c"};

TEST(ShowdownNotes, NameTheCardThatDecided) {
  auto table = OddHand(kFlushes);
  TFormDrawPoker& form = table->Form();
  BetTwentyStandPatAndPass(*table);
  table->VerifyScript();
  EXPECT_EQ(form.Notes().ComputerHand().Caption(), "Computer: ace-high flush, three fifth");
  EXPECT_EQ(form.Notes().UserHand().Caption(), "You: ace-high flush, two fifth");
  EXPECT_EQ(table->Caption(), "     YOU LOSE");
}

}  // namespace
