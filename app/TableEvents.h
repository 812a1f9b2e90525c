// TableEvents.h: what happens at the card table, told to listeners that only watch (a record of play, sounds, speech).
#pragma once

#include <cstdint>
#include <string>

#include "engine/CardCode.h"
#include "engine/OneBasedArray.h"

// Cards as the engine holds them: 1..5 the hand, 6..10 the reserve.
using TTenCards = TOneBasedArray<TCardCode, 10>;
// The five hand cards, in the order the engine holds them.
using TFiveCards = TOneBasedArray<TCardCode, 5>;

enum class TTableSide : std::uint8_t { User, Computer };

enum class TBetKind : std::uint8_t { Pass, Bet, Call, Raise, Fold };

// How a hand's pot went: the two showdown results, and no winner after the user's fold.
enum class THandResult : std::uint8_t { UserWins, ComputerWins, Split, NoWinner };

enum class THandEnding : std::uint8_t { Showdown, UserFolded, ComputerFolded };

// The action buttons, as flags in TTableChoices::Buttons.
enum TTableButton : std::uint8_t {
  tbDeal = 1,
  tbDraw = 2,
  tbPass = 4,
  tbBet = 8,
  tbCall = 16,
  tbRaise = 32,
  tbFold = 64,
};
using TTableButtons = std::uint8_t;

// A new hand has been dealt (its cards are still hidden; the deal animation follows).
struct THandDealt {
  std::int32_t HandNo = 0;                   // 0 for the first hand of a run
  TTableSide Opener = TTableSide::Computer;  // gets the first card, opens both exchanges, draws first
  TTenCards UserCards{};                     // the hand sorted, the reserve in deal order
  TTenCards ComputerCards{};
  std::int32_t Pot = 0;             // the two antes
  std::int32_t BankrollBefore = 0;  // the user's bankroll before the ante
  std::int32_t Bankroll = 0;        // after the ante
  // Told again to a listener added after the deal (the first hand is dealt while the window is
  // created); the events of the hand that came before it are not told again.
  bool Replayed = false;
};

enum class TRevealAnimation : std::uint8_t { Deal, Draw };

// An animation turned a card control visible.
struct TCardRevealed {
  TRevealAnimation Animation = TRevealAnimation::Deal;
  int Position = 0;  // 1..5 the user's row, 6..10 the computer's
};

// One action of either side in a betting exchange.
struct TBettingAction {
  TTableSide Side = TTableSide::User;
  TBetKind Kind = TBetKind::Pass;
  std::int32_t Amount = 0;  // put into the pot with this action (for a raise the call and the raise)
  std::int32_t Raise = 0;   // the raise part of a raise, else 0
  std::int32_t PotAfter = 0;
  int Exchange = 1;           // 1 before the draw, 2 after it
  std::int32_t Bankroll = 0;  // the user's, after the action
};

// What the user may do now: the action buttons just shown.
struct TTableChoices {
  TTableButtons Buttons = 0;
  std::int32_t Chip = 0;    // the chosen chip's amount, what Bet and Raise put in
  std::int32_t ToCall = 0;  // what Call puts in, when it is offered
};

// The user held or released a card before the draw.
struct TCardHeld {
  int Position = 0;  // 1..5
  bool Held = false;
};

enum class TChipReason : std::uint8_t {
  User,             // a click or key of the user
  FollowsComputer,  // the chips follow the computer's amount
  Deal,             // every deal chooses the 10 chip
};

struct TChipChosen {
  std::int32_t Value = 0;
  TChipReason Reason = TChipReason::User;
};

// The user pressed Draw; the new cards come in by the draw animation.
struct TUserDraw {
  TOneBasedArray<bool, 5> Replaced{};  // by hand position
  int Changed = 0;
  TFiveCards Cards{};  // after the replacement, not yet sorted
};

// The computer drew; the number shows, the cards stay face down.
struct TComputerDraw {
  int Changed = 0;
  TFiveCards Before{};
  TFiveCards After{};  // sorted
};

// The computer's cards turned over and the pot was settled.
struct TShowdownSeen {
  TFiveCards UserHand{};
  TFiveCards ComputerHand{};
  std::string UserHandName;  // "a pair of aces"
  std::string ComputerHandName;
  std::uint8_t UserCategory = 0;  // 0 no pair .. 8 straight flush
  std::uint8_t ComputerCategory = 0;
  THandResult Result = THandResult::Split;
  std::int32_t Pot = 0;
  std::int32_t MoneyMoved = 0;  // added to the user's bankroll
  std::int32_t Bankroll = 0;    // after the settlement
};

struct TFoldSeen {
  TTableSide Side = TTableSide::User;
  int Exchange = 1;
  std::int32_t Pot = 0;
};

// The hand is over, by a showdown or a fold: everything a record of the hand needs.
struct THandEnded {
  std::int32_t HandNo = 0;
  TTableSide Opener = TTableSide::Computer;
  THandEnding Ending = THandEnding::Showdown;
  THandResult Result = THandResult::Split;
  TTenCards UserCards{};  // as the engine holds them at the end, the hand sorted
  TTenCards ComputerCards{};
  std::string UserHandName;
  std::string ComputerHandName;
  std::uint8_t UserCategory = 0;
  std::uint8_t ComputerCategory = 0;
  int UserChanged = 0;      // cards the user drew, 0 when the hand ended before the draw
  int ComputerChanged = 0;  // the same for the computer
  bool UserDrew = false;
  bool ComputerDrew = false;
  std::int32_t Pot = 0;  // the pot of the hand, as the table shows it
  std::int32_t MoneyMoved = 0;
  std::int32_t BankrollBefore = 0;  // before this hand's ante
  std::int32_t Bankroll = 0;        // after the settlement
};

// Watches the table. Every call comes on the table's thread, after the table has done what the
// event tells, and the hand must not be changed from it. A listener should not throw: the table
// reports what escapes on standard error and plays on.
class TTableListener {
 public:
  virtual ~TTableListener() = default;

  virtual void OnHandDealt(const THandDealt&) {}
  virtual void OnCardRevealed(const TCardRevealed&) {}
  virtual void OnBettingAction(const TBettingAction&) {}
  virtual void OnChoicesOffered(const TTableChoices&) {}
  virtual void OnCardHeld(const TCardHeld&) {}
  virtual void OnChipChosen(const TChipChosen&) {}
  virtual void OnUserDraw(const TUserDraw&) {}
  virtual void OnComputerDraw(const TComputerDraw&) {}
  virtual void OnShowdown(const TShowdownSeen&) {}
  virtual void OnFold(const TFoldSeen&) {}
  virtual void OnHandEnded(const THandEnded&) {}
};
