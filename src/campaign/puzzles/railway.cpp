/*
 * Moves a puzzle piece between slots when a lever is thrown. The lever calls the callback that
 * Railway gave it in OnStart. Railway saves the new slot first and then sends the piece to
 * whichever slot is saved, so a later visit starts from the same place.
 */
#include "campaign/puzzles/railway.h"

#include "data/config/dynamic_value.h"
#include "engine/animation/tween.h"
#include "engine/content/findings.h"
#include "engine/store/prefs.h"
#include "framework/sound/sound_controller.h"

void RailwayTrigger::OnStart() {
  _skeletonAnim = Owner().Get<Rig>();
  // A clock set to minus infinity lets the first throw through without a wait.
  _timer = ClockTimer(-kInfinity, cd);
}

void RailwayTrigger::OnTriggerEnter(Trigger&) {
  if (!_timer.IsWaitEnough()) return;
  _timer.SetTimeCurrent();
  _skeletonAnim->Play(ACTION, false);
  if (sound) SoundController::Instance().PlaySound(sound);
  if (_onTrigger) _onTrigger();
}

void Railway::OnStart() {
  triggerNegative->Init([self = Ref(this)] { self->OnTriggerNegative(); });
  triggerPositive->Init([self = Ref(this)] { self->OnTriggerPositive(); });
  MovePiece();
}

// Two railways with the same railWayID in one chapter and mode would share a saved slot.
std::string Railway::PrefKey() const {
  const DynamicValue& handOver = DynamicValue::Get();
  return fmt::format("{}{}{}", railWayID, handOver.SelectedChapterId, ToString(handOver.curChapterMode));
}

// With 4 slots, 5 becomes 3 and -1 becomes 0. An empty row also gives 0, which tfSlots.at rejects.
int Railway::Clamped(int slot) const { return std::max(0, std::min(slot, static_cast<int>(tfSlots.size()) - 1)); }
int Railway::SavedSlot() const { return Clamped(Prefs::GetInt(PrefKey(), curSlot)); }
void Railway::SetSavedSlot(int slot) { Prefs::SetInt(PrefKey(), Clamped(slot)); }

// At either end of the row, a throw outwards saves the same slot again, so the piece stays there.
void Railway::MoveBy(int slots) {
  SetSavedSlot(SavedSlot() + slots);
  MovePiece();
}

void Railway::MovePiece() {
  constexpr float kRideSeconds = 0.5f;
  if (puzzle) Tweens::Move(puzzle->Owner(), tfSlots.at(static_cast<size_t>(SavedSlot()))->Position(), kRideSeconds);
}

void Railway::Check(Findings& findings) const {
  // The bare template, which a map has yet to lay out.
  if (tfSlots.empty() && !puzzle) return;
  findings.Require(curSlot >= 0 && curSlot < std::ssize(tfSlots), Where(),
                   fmt::format("the railway has no slot {}", curSlot));
  findings.Require(triggerNegative && triggerPositive, Where(), "a railway needs both of its levers");
}
