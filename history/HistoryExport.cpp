// HistoryExport.cpp: one CSV line per stored hand, written through a temporary file.
#include "history/HistoryExport.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/SysUtils.h"
#include "history/CardText.h"
#include "history/CsvWriter.h"
#include "history/RecordText.h"

namespace {

std::string DiscardsText(const TSideRecord& side) { return side.Discards ? CardCodes(*side.Discards) : ""; }

}  // namespace

std::string ActionsText(const std::vector<TBettingAction>& actions) {
  std::string text;
  for (const TBettingAction& action : actions) {
    if (!text.empty()) text += "; ";
    text += std::to_string(action.Round) + ": " + std::string(SideText(action.Actor)) + ' ' +
            std::string(BetKindText(action.Kind));
    if (action.Kind != TBetKind::Pass && action.Kind != TBetKind::Fold) text += ' ' + std::to_string(action.Amount);
  }
  return text;
}

void ExportCsv(THistoryStore& store, std::ostream& out) {
  TCsvWriter csv(out);
  csv.Row({"run", "run_started", "hand", "ended", "opener", "user_dealt", "computer_dealt", "user_discards",
           "computer_discards", "user_cards", "computer_cards", "user_hand", "computer_hand", "actions", "pot",
           "winner", "folded_by", "bankroll"});
  store.ForEachHand([&](const TStoredHand& stored) {
    const THandRecord& hand = stored.Hand;
    csv.Row({std::to_string(stored.Run), stored.RunStarted, std::to_string(hand.HandNo), hand.Ended,
             SideText(hand.Opener), stored.Complete ? CardCodes(hand.User.Dealt) : "",
             stored.Complete ? CardCodes(hand.Computer.Dealt) : "", DiscardsText(hand.User),
             DiscardsText(hand.Computer), CardCodesHighFirst(hand.User.Final), CardCodesHighFirst(hand.Computer.Final),
             hand.User.HandName, hand.Computer.HandName, ActionsText(hand.Actions), std::to_string(hand.Pot),
             WinnerText(hand.Winner), hand.FoldedBy ? SideText(*hand.FoldedBy) : "", std::to_string(hand.Bankroll)});
  });
}

void ExportCsvFile(THistoryStore& store, const std::string& csvPath) {
  const std::string temporary = csvPath + ".part-" + std::to_string(getpid());
  try {
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      if (!out) throw EFCreateError("Cannot create file \"" + csvPath + "\"");
      ExportCsv(store, out);
      out.flush();
      if (!out) throw EFCreateError("Cannot write file \"" + csvPath + "\"");
    }
    std::error_code error;
    std::filesystem::rename(temporary, csvPath, error);
    if (error) throw EFCreateError("Cannot create file \"" + csvPath + "\": " + error.message());
  } catch (...) {
    std::remove(temporary.c_str());
    throw;
  }
}
