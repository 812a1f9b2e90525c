// HistoryRecorder.cpp: the table's events turned into the history's plain record.
#include "app/HistoryRecorder.h"

#include <algorithm>
#include <vector>

#include "engine/PokerPlayer.h"
#include "engine/Showdown.h"

namespace {

THistoryCard Card(const TCardCode& card) { return THistoryCard{card.Suit, card.Value}; }

template <int N, std::size_t M>
void CopyCards(const TOneBasedArray<TCardCode, N>& from, std::array<THistoryCard, M>& to) {
  static_assert(M <= N, "more cards asked for than there are");
  for (std::size_t i = 0; i < M; ++i) to[i] = Card(from[static_cast<int>(i) + 1]);
}

TSide Side(TTableSide side) { return side == TTableSide::User ? TSide::User : TSide::Computer; }

THistoryActionKind Kind(TBetKind kind) {
  switch (kind) {
    case TBetKind::Pass: return THistoryActionKind::Pass;
    case TBetKind::Bet: return THistoryActionKind::Bet;
    case TBetKind::Call: return THistoryActionKind::Call;
    case TBetKind::Raise: return THistoryActionKind::Raise;
    case TBetKind::Fold: return THistoryActionKind::Fold;
  }
  return THistoryActionKind::Pass;
}

// The number that orders the final hand, as the showdown compares hands.
std::uint32_t Strength(const TTenCards& cards) {
  TPokerPlayer player;
  player.FCards = cards;
  player.SortCards(1, 5);
  player.Evaluate();
  return HandStrength(player);
}

}  // namespace

void THistoryRecorder::OnHandDealt(const THandDealt& dealt) {
  hand_.emplace();
  hand_->HandNo = dealt.HandNo;
  hand_->Opener = Side(dealt.Opener);
  CopyCards(dealt.UserCards, hand_->User.Dealt);
  CopyCards(dealt.ComputerCards, hand_->Computer.Dealt);
  // A fault found by the writer since the last hand is told now, not only at the next write.
  history_.Kept();
}

void THistoryRecorder::OnBettingAction(const TBettingAction& action) {
  if (!hand_) return;
  hand_->Actions.push_back({action.Exchange, Side(action.Side), Kind(action.Kind), action.Amount, action.PotAfter});
}

// Nothing changes the user's hand between the deal and the draw, so the replaced positions name
// dealt cards.
void THistoryRecorder::OnUserDraw(const TUserDraw& draw) {
  if (!hand_) return;
  std::vector<THistoryCard> thrown;
  for (int i = 1; i <= 5; ++i)
    if (draw.Replaced[i]) thrown.push_back(hand_->User.Dealt[static_cast<std::size_t>(i - 1)]);
  hand_->User.Discards = thrown;
}

void THistoryRecorder::OnComputerDraw(const TComputerDraw& draw) {
  if (!hand_) return;
  std::vector<THistoryCard> thrown;
  for (int i = 1; i <= 5; ++i) {
    const bool kept = std::find(draw.After.begin(), draw.After.end(), draw.Before[i]) != draw.After.end();
    if (!kept) thrown.push_back(Card(draw.Before[i]));
  }
  hand_->Computer.Discards = thrown;
}

void THistoryRecorder::OnHandEnded(const THandEnded& ended) {
  if (!hand_ || ended.HandNo != hand_->HandNo) return;
  THandRecord hand = std::move(*hand_);
  hand_.reset();
  CopyCards(ended.UserCards, hand.User.Final);
  CopyCards(ended.ComputerCards, hand.Computer.Final);
  hand.User.HandName = ended.UserHandName;
  hand.Computer.HandName = ended.ComputerHandName;
  hand.User.Strength = Strength(ended.UserCards);
  hand.Computer.Strength = Strength(ended.ComputerCards);
  hand.Pot = ended.Pot;
  switch (ended.Ending) {
    case THandEnding::UserFolded:
      hand.Winner = TWinner::Computer;
      hand.FoldedBy = TSide::User;
      break;
    case THandEnding::ComputerFolded:
      hand.Winner = TWinner::User;
      hand.FoldedBy = TSide::Computer;
      break;
    case THandEnding::Showdown:
      hand.Winner = ended.Result == THandResult::UserWins       ? TWinner::User
                    : ended.Result == THandResult::ComputerWins ? TWinner::Computer
                                                                : TWinner::Split;
      break;
  }
  if (!ended.UserDrew) hand.User.Discards.reset();
  if (!ended.ComputerDrew) hand.Computer.Discards.reset();
  hand.Bankroll = ended.Bankroll;
  history_.Record(std::move(hand));
}
