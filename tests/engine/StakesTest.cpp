// StakesTest.cpp: the user's stake operations and the computer's four actions.
#include <gtest/gtest.h>

#include "engine/ChipValue.h"
#include "engine/Computer.h"
#include "engine/User.h"

namespace {

class Stakes : public testing::Test {
 protected:
  void SetUp() override { ChipValue = 10; }
  void TearDown() override { ChipValue = 10; }

  TUserPlayer User;
  TComputerPlayer Computer;
};

}  // namespace

TEST_F(Stakes, BetTakesTheAmountEvenBelowZero) {
  User.SetMoney(-10);
  User.FRaised = true;
  User.Bet(20);
  EXPECT_EQ(User.FMoney, -30);
  EXPECT_EQ(User.FBet, 20);
  EXPECT_FALSE(User.FRaised) << "a plain bet after a raise is no raise";
}

TEST_F(Stakes, RaiseByAddsTheCallOfAPlainBet) {
  Computer.FBet = 20;
  User.RaiseBy(Computer, 50);
  EXPECT_EQ(User.FBet, 70);
  EXPECT_EQ(User.FRaise, 50);
  EXPECT_TRUE(User.FRaised);
  EXPECT_EQ(User.FMoney, -70);
}

TEST_F(Stakes, RaiseByAfterARaiseCallsOnlyItsRaisePart) {
  Computer.FBet = 30;
  Computer.FRaise = 20;
  Computer.FRaised = true;
  User.SetMoney(100);
  User.RaiseBy(Computer, 10);
  EXPECT_EQ(User.FBet, 30);
  EXPECT_EQ(User.FMoney, 70);
}

TEST_F(Stakes, CallBetAfterARaisePutsInTheRaisePart) {
  Computer.FBet = 30;
  Computer.FRaise = 20;
  Computer.FRaised = true;
  User.CallBet(Computer);
  EXPECT_EQ(User.FBet, 20);
  EXPECT_TRUE(User.FCalled);
  EXPECT_EQ(User.FMoney, -20);
}

TEST_F(Stakes, CallBetAfterABetPutsInTheBet) {
  Computer.FBet = 50;
  User.CallBet(Computer);
  EXPECT_EQ(User.FBet, 50);
  EXPECT_EQ(User.FMoney, -50);
}

TEST_F(Stakes, PassKeepsTheMoneyAndStaysSetThroughLaterBets) {
  User.SetMoney(40);
  User.FBet = 20;
  User.Pass();
  EXPECT_EQ(User.FMoney, 40);
  EXPECT_EQ(User.FBet, 0);
  EXPECT_TRUE(User.FPassed);
  User.Bet(10);
  EXPECT_TRUE(User.FPassed) << "only the next deal clears the pass";
}

TEST_F(Stakes, APlainBetAfterARaiseIsCalledInFull) {
  Computer.FBet = 20;
  User.RaiseBy(Computer, 50);
  User.Bet(10);
  Computer.Call(User);
  EXPECT_EQ(Computer.FBet, 10);
}

TEST_F(Stakes, ComputerCallsTheUsersBetOrRaisePart) {
  User.Bet(10);
  Computer.Call(User);
  EXPECT_EQ(Computer.FBet, 10);
  EXPECT_TRUE(Computer.FCalled);

  User.FBet = 60;
  User.FRaise = 50;
  User.FRaised = true;
  Computer.Call(User);
  EXPECT_EQ(Computer.FBet, 50);
}

TEST_F(Stakes, ComputerRaiseAddsTheCallAndCountsTheRaise) {
  User.Bet(10);
  Computer.FRaises = 2;
  Computer.RaiseBy(User, 50);
  EXPECT_EQ(Computer.FBet, 60);
  EXPECT_EQ(Computer.FRaise, 50);
  EXPECT_TRUE(Computer.FRaised);
  EXPECT_EQ(Computer.FRaises, 3);
}

TEST_F(Stakes, ComputerNeverRaisesByLessThanTheChosenChip) {
  ChipValue = 50;
  User.Bet(10);
  Computer.RaiseBy(User, 20);
  EXPECT_EQ(Computer.FRaise, 50);
  EXPECT_EQ(Computer.FBet, 60);
  Computer.RaiseBy(User, 100);
  EXPECT_EQ(Computer.FRaise, 100) << "a larger raise stays as it is";
}

TEST_F(Stakes, ComputerPassAndFoldPutInNothing) {
  Computer.FBet = 40;
  Computer.Pass();
  EXPECT_EQ(Computer.FBet, 0);
  EXPECT_TRUE(Computer.FPassed);
  Computer.FBet = 40;
  Computer.Fold();
  EXPECT_EQ(Computer.FBet, 0);
  EXPECT_TRUE(Computer.FFolded);
}
