#include "lobby/header/user_panel.h"

#include <cmath>

#include "data/config/game_config.h"
#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "engine/core/time.h"
#include "lobby/header/levelup_reward_popup.h"

namespace {

// The whole frames, as long as this one, in a `parts`th of a second: at least 1, and endless while time stands still.
float FramesIn(float parts) {
  if (Time::Delta() <= 0) return kInfinity;
  return std::max(1.f, std::floor(std::nearbyint(1 / Time::Delta()) / parts));
}

}  // namespace

// Experience may come from another component's start, ahead of this one's.
void UserPanel::OnCreate() { _lastLevel = GameData::UserData().BOProfile.GetCurrentLevel(); }

void UserPanel::OnEnable() { subscriptions.Add(EventID::USER_COLLECT_EXP, {this, &UserPanel::OnCollectExp}); }

void UserPanel::OnDisable() { subscriptions.Clear(); }

void UserPanel::UpdateUI(bool isFirst) {
  int gathered = 0;
  _expectLevel = GameData::UserData().BOProfile.GetCurrentLevel(gathered);
  _expectFillValue = Clamp01(static_cast<float>(gathered) / static_cast<float>(BOProfile::GetLevelExp(_expectLevel)));
  if (isFirst) {
    _lastLevel = _expectLevel;
    imgExp->SetFill(_expectFillValue);
  } else if (_expectLevel > _lastLevel) {
    const int gained = _expectLevel - std::exchange(_lastLevel, _expectLevel);
    _fillCount = _fillRemain > 0 ? _fillCount + gained : gained;
    _fillRemain += gained;
    // Paid with the experience, in one moment: a save while the bars fill would keep the level and lose its reward.
    for (int level = 0; level < gained; ++level) PayOneLevel();
  }
  tmpLevel->SetText(std::to_string(_expectLevel));
}

void UserPanel::OnUpdate() {
  if (_fillRemain > 0) {
    _curFillValue += 1 / FramesIn(4);
    if (_curFillValue >= 1) FinishBar();
    imgExp->SetFill(_curFillValue);
  } else if (_expectFillValue > _curFillValue) {
    _curFillValue = std::min(_curFillValue + _expectFillValue / FramesIn(3), _expectFillValue);
    imgExp->SetFill(_curFillValue);
  }
}

void UserPanel::FinishBar() {
  _curFillValue = 0;
  if (--_fillRemain > 0) return;
  const GameConfig& config = GameConfig::Instance();
  ConsumableBoxData total = config.LevelupReward.value();
  total.quantity *= _fillCount;
  LevelupRewardPopup::Instance().Open(_expectLevel, total, config.TorchLightReward.value());
}

void UserPanel::PayOneLevel() {
  const GameConfig& config = GameConfig::Instance();
  BOUserConsumable& wallet = GameData::UserData().BOConsumable;
  wallet.Add(config.LevelupReward.value());
  wallet.Add(config.TorchLightReward.value());
  GameSaver::SaveAtEndOfFrame();
}
