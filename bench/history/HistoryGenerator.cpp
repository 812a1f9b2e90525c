// HistoryGenerator.cpp: whole hands of the engine (deal, two exchanges, the draw, the showdown)
// turned into history records and written a run at a time.
#include "bench/history/HistoryGenerator.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/ChipValue.h"
#include "engine/Computer.h"
#include "engine/HandCategory.h"
#include "engine/HandName.h"
#include "engine/Pack.h"
#include "engine/Showdown.h"
#include "engine/User.h"
#include "history/HistoryStore.h"
#include "history/Timestamp.h"
#include "runtime/Random.h"

namespace {

constexpr std::int32_t kAnte = 10;

THistoryCard Card(const TCardCode& card) { return THistoryCard{card.Suit, card.Value}; }

THistoryActionKind ComputerKind(const TComputerPlayer& computer) {
  if (computer.FFolded) return THistoryActionKind::Fold;
  if (computer.FPassed) return THistoryActionKind::Pass;
  if (computer.FCalled) return THistoryActionKind::Call;
  if (computer.FRaised) return THistoryActionKind::Raise;
  return THistoryActionKind::Bet;
}

// The cards of `before` (hand cards 1..5) that are not in `after`: what a draw threw away.
std::vector<THistoryCard> Discards(const TPokerPlayer& before, const TPokerPlayer& after) {
  std::vector<THistoryCard> thrown;
  for (int i = 1; i <= 5; ++i) {
    bool kept = false;
    for (int j = 1; j <= 5; ++j) kept = kept || before.FCards[i] == after.FCards[j];
    if (!kept) thrown.push_back(Card(before.FCards[i]));
  }
  return thrown;
}

enum class TEnd { Open, UserFolded, ComputerFolded };

// One hand as the table plays it, the user's choices made by a few rules and the generator.
class THandPlayer {
 public:
  THandPlayer(TPack& pack, TUserPlayer& user, TComputerPlayer& computer)
      : pack_(pack), user_(user), computer_(computer) {}

  THandRecord Play(std::int32_t handNo) {
    record_ = THandRecord{};
    record_.HandNo = handNo;
    record_.Opener = handNo % 2 == 0 ? TSide::Computer : TSide::User;
    ChipValue = 10;
    pack_.Shuffle();
    user_.Deal(pack_);
    user_.SetMoney(user_.FMoney - kAnte);
    computer_.Deal(pack_);
    pot_ = 2 * kAnte;
    Side(TSide::User).Dealt = Ten(user_);
    Side(TSide::Computer).Dealt = Ten(computer_);
    TEnd end = Exchange(1);
    if (end == TEnd::Open) {
      Draw();
      end = Exchange(2);
    }
    Settle(end);
    return record_;
  }

 private:
  TSideRecord& Side(TSide side) { return side == TSide::User ? record_.User : record_.Computer; }

  static std::array<THistoryCard, 10> Ten(const TPokerPlayer& player) {
    std::array<THistoryCard, 10> cards{};
    for (int i = 1; i <= 10; ++i) cards[static_cast<std::size_t>(i - 1)] = Card(player.FCards[i]);
    return cards;
  }

  void Note(int round, TSide actor, THistoryActionKind kind, std::int32_t amount) {
    pot_ += amount;
    record_.Actions.push_back({round, actor, kind, amount, pot_});
  }

  void ComputerActs(int round, bool opens) {
    if (opens)
      computer_.OpenBet(user_);
    else
      computer_.Answer(user_);
    // The table makes the computer's amount the chosen chip.
    const std::int32_t amount = computer_.FRaised ? computer_.FRaise : computer_.FBet;
    if (computer_.FBet > 10 && (amount == 20 || amount == 50 || amount == 100 || amount == 200)) ChipValue = amount;
    Note(round, TSide::Computer, ComputerKind(computer_), computer_.FBet);
  }

  bool Strong() const { return user_.FCategory >= HandCategory::OnePair; }

  // The user answers a bet or raise until the exchange ends.
  TEnd FacingBet(int round) {
    for (int raises = 0;; ++raises) {
      const int choice = Random(10);
      if (!Strong() && choice < 3) {
        Note(round, TSide::User, THistoryActionKind::Fold, 0);
        return TEnd::UserFolded;
      }
      if (raises >= 2 || choice < 8) {
        user_.CallBet(computer_);
        Note(round, TSide::User, THistoryActionKind::Call, user_.FBet);
        return TEnd::Open;
      }
      user_.RaiseBy(computer_, ChipValue);
      Note(round, TSide::User, THistoryActionKind::Raise, user_.FBet);
      if (const TEnd end = AfterUserBet(round); end != TEnd::Open || !computer_.FRaised) return end;
    }
  }

  TEnd AfterUserBet(int round) {
    ComputerActs(round, false);
    return computer_.FFolded ? TEnd::ComputerFolded : TEnd::Open;
  }

  TEnd UserOpens(int round) {
    if (Strong() || Random(10) < 3) {
      user_.Bet(ChipValue);
      Note(round, TSide::User, THistoryActionKind::Bet, user_.FBet);
      const TEnd end = AfterUserBet(round);
      return end == TEnd::Open && computer_.FRaised ? FacingBet(round) : end;
    }
    user_.Pass();
    Note(round, TSide::User, THistoryActionKind::Pass, 0);
    return TEnd::Open;
  }

  TEnd Exchange(int round) {
    if (record_.Opener == TSide::Computer) {
      ComputerActs(round, true);
      return computer_.FPassed ? UserOpens(round) : FacingBet(round);
    }
    const TEnd end = UserOpens(round);
    if (end != TEnd::Open || !user_.FPassed || record_.Actions.back().Kind != THistoryActionKind::Pass) return end;
    ComputerActs(round, true);
    return computer_.FPassed ? TEnd::Open : FacingBet(round);
  }

  // The user keeps every card whose value shows twice or more, and stands pat on a straight or better.
  void Draw() {
    const TComputerPlayer computerBefore = computer_;
    computer_.FPotAtDraw = pot_;
    computer_.Draw();
    const TUserPlayer userBefore = user_;
    if (user_.FCategory < HandCategory::Straight) {
      std::map<int, int> count;
      for (int i = 1; i <= 5; ++i) ++count[user_.CardValue(i)];
      for (int i = 1; i <= 5; ++i)
        if (count[userBefore.CardValue(i)] == 1) user_.ReplaceCard(i);
      user_.SortCards(1, 5);
      user_.Evaluate();
    }
    record_.User.Discards = Discards(userBefore, user_);
    record_.Computer.Discards = Discards(computerBefore, computer_);
  }

  void Settle(TEnd end) {
    record_.Pot = pot_;
    for (TSide side : {TSide::User, TSide::Computer}) {
      const TPokerPlayer& player = side == TSide::User ? static_cast<const TPokerPlayer&>(user_) : computer_;
      for (int i = 1; i <= 5; ++i) Side(side).Final[static_cast<std::size_t>(i - 1)] = Card(player.FCards[i]);
      Side(side).Strength = HandStrength(player);
      Side(side).HandName = HandName(player);
    }
    const TPokerPlayer* better = BetterHand(user_, computer_);
    if (end == TEnd::UserFolded) {
      record_.Winner = TWinner::Computer;
      record_.FoldedBy = TSide::User;
    } else if (end == TEnd::ComputerFolded || better == &user_) {
      record_.Winner = TWinner::User;
      if (end == TEnd::ComputerFolded) record_.FoldedBy = TSide::Computer;
      user_.SetMoney(user_.FMoney + pot_);
    } else if (better == &computer_) {
      record_.Winner = TWinner::Computer;
    } else {
      record_.Winner = TWinner::Split;
      user_.SetMoney(user_.FMoney + pot_ / 2);
    }
    record_.Bankroll = user_.FMoney;
  }

  TPack& pack_;
  TUserPlayer& user_;
  TComputerPlayer& computer_;
  THandRecord record_;
  std::int32_t pot_ = 0;
};

}  // namespace

std::vector<THandRecord> PlayHands(int hands, std::uint32_t seed) {
  SeedRandom(seed);
  TPack pack;
  TUserPlayer user;
  TComputerPlayer computer;
  THandPlayer player(pack, user, computer);
  std::vector<THandRecord> records;
  records.reserve(static_cast<std::size_t>(std::max(hands, 0)));
  for (int n = 0; n < hands; ++n) records.push_back(player.Play(n));
  return records;
}

void GenerateHistory(const std::string& path, int hands, int handsPerRun, std::uint32_t seed) {
  THistoryStore store(path, THistoryStore::TAccess::Keep);
  auto moment = std::chrono::system_clock::now() - std::chrono::seconds(30) * hands;
  for (int first = 0, run = 0; first < hands; first += handsPerRun, ++run) {
    THistoryRun stored{{UtcTimestamp(moment), "generated", seed + run}};
    std::vector<THandRecord> records = PlayHands(std::min(handsPerRun, hands - first), seed + run);
    for (THandRecord& record : records) {
      moment += std::chrono::seconds(30);
      record.Ended = UtcTimestamp(moment);
    }
    store.WriteHands(stored, records);
  }
}
