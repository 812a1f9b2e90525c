// Computer.h: the computer opponent, with its draw strategy and its betting strategy.
#pragma once

#include <cstdint>

#include "engine/PokerPlayer.h"

class TUserPlayer;

class TComputerPlayer : public TPokerPlayer {
 public:
  // The inherited deal, then a fresh memory for the hand.
  void Deal(TPack& pack) override;

  // Replaces the cards the strategy throws away, then sorts and evaluates again. Once per hand,
  // after the table has stored the pot in FPotAtDraw.
  void Draw();

  // The computer puts money in first: a bet in FBet, or a pass.
  void OpenBet(const TUserPlayer& user);

  // The computer answers the user's bet or raise: raise, call or fold.
  void Answer(const TUserPlayer& user);

  // The four actions the strategies end in, on the computer's stake fields.
  void Pass();
  void Call(const TPokerPlayer& user);
  // Raises by x, but never by less than the chosen chip.
  void RaiseBy(const TPokerPlayer& user, int32_t x);
  void Fold();

  bool FRaisedTens = false;   // check-raised before the draw holding a pair of tens
  bool FRaisedNines = false;  // the same with a pair of nines
  bool FDrawn = false;        // the computer has drawn: the second exchange
  int32_t FPotAtDraw = 0;     // the pot when the computer drew, stored by the table
  int32_t FRaises = 0;        // raises the computer made in the current exchange

 private:
  enum class TRule { A, B, C };

  void ReplaceChosenCards();
  void ReplaceOnePair();
  void ReplaceThreeOfAKind();

  int32_t OpeningAmount(const TUserPlayer& user) const;
  TRule OpeningChoice(const TUserPlayer& user) const;
  int32_t OpeningRule(TRule rule) const;
  void FinalCheck(int32_t amount);

  bool CheckRaise(const TUserPlayer& user, bool passedBefore);
  void AnswerBeforeDraw(const TUserPlayer& user, bool passedBefore);
  void AnswerAfterDraw(const TUserPlayer& user);
  void AnswerChoice(const TUserPlayer& user);
  void AnswerRule(TRule rule, const TUserPlayer& user);
  void AnswerNoPair(TRule rule, const TUserPlayer& user);
  void AnswerOnePair(TRule rule, const TUserPlayer& user);
  void AnswerTwoPair(TRule rule, const TUserPlayer& user);
  void AnswerThreeOrBetter(TRule rule, const TUserPlayer& user);
};
