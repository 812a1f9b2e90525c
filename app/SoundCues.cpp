// SoundCues.cpp: which sound each event of the table makes.
#include "app/SoundCues.h"

void TSoundCues::SetEnabled(bool enabled) {
  if (enabled_ && !enabled) sink_.Silence();
  enabled_ = enabled;
}

bool TSoundCues::KeyReleased(TKey key, TShiftState shift) {
  if (key != 'M' || (shift & (ssCtrl | ssAlt)) != 0) return false;
  SetEnabled(!enabled_);
  if (OnToggled) OnToggled(enabled_);
  return true;
}

void TSoundCues::Play(TSoundCue cue) {
  if (enabled_) sink_.Play(cue);
}

// The player's ante goes in as the cards come out. A deal told again to a
// listener that came late happened before anyone could hear it.
void TSoundCues::OnHandDealt(const THandDealt& dealt) {
  if (!dealt.Replayed) Play(TSoundCue::Chips10);
}

// The deal's cards and each card of either draw, as it shows.
void TSoundCues::OnCardRevealed(const TCardRevealed&) { Play(TSoundCue::CardDealt); }

// Money into the pot sounds by its amount, a pass is a knock; a fold has its own event.
void TSoundCues::OnBettingAction(const TBettingAction& action) {
  switch (action.Kind) {
    case TBetKind::Pass: Play(TSoundCue::Knock); break;
    case TBetKind::Bet:
    case TBetKind::Call:
    case TBetKind::Raise:
      if (action.Amount > 0) Play(ChipsFor(action.Amount));
      break;
    case TBetKind::Fold: break;
  }
}

void TSoundCues::OnCardHeld(const TCardHeld& held) { Play(held.Held ? TSoundCue::CardHeld : TSoundCue::CardReleased); }

void TSoundCues::OnShowdown(const TShowdownSeen&) { Play(TSoundCue::CardTurned); }

void TSoundCues::OnFold(const TFoldSeen&) { Play(TSoundCue::Fold); }

// The pot's way: to the player (also when the computer folded), to the
// computer, or shared. After the player's own fold the fold said it all.
void TSoundCues::OnHandEnded(const THandEnded& ended) {
  switch (ended.Result) {
    case THandResult::UserWins: Play(TSoundCue::PotWon); break;
    case THandResult::ComputerWins: Play(TSoundCue::PotLost); break;
    case THandResult::Split: Play(TSoundCue::PotSplit); break;
    case THandResult::NoWinner: break;
  }
}
