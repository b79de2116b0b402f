/*
 * Decides what a locked gate, a key and the chapter's exit do when triggered. Key and gate hold no
 * link to each other: the gate looks up its keyId among the objects that the campaign progress
 * records as collected.
 */
#include "campaign/pickups/gates.h"

#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "engine/content/scenes.h"
#include "engine/words/words.h"
#include "framework/popups/toast_ui.h"
#include "framework/transition/my_transition.h"

void CampaignLockGate::OnCreate() {
  CampaignUnit::OnCreate();
  TakeMessageOf(Owner());
}

bool CampaignLockGate::CheckCollectKey(const std::string&) const {
  return GameData::UserData().BOCampaignProgress.IsCollectedObjectInMap(keyId);
}

// With a message and the key, the gate stays until Accept removes it. With no message, the key
// removes it at once and a missing key does nothing.
void CampaignLockGate::OnTriggerTarget() {
  const bool hasKey = HasKey();
  if (!_CampaignMessage) {
    if (hasKey) RemoveUnitOnMap();
  } else if (hasKey) {
    _CampaignMessage->OpenMess("", true);
  } else {
    _CampaignMessage->OpenMess2("");
  }
}

void CampaignKey::OnTriggerTarget() {
  constexpr float kToastSeconds = 2.5f;
  RemoveUnitOnMap();
  ToastUI::Instance().Show(Words::Translate("MAP_KEY_TAKEN"), false, kToastSeconds);
}

void EndChapterGate::OnTriggerTarget() {
  Flourish();
  if (const auto transition = FindFirst<MyTransition>()) {
    transition->LoadScene(GameStaticValue::STR_HOME_SCENE);
  } else {
    Scenes::LoadInBackground(GameStaticValue::STR_HOME_SCENE);
  }
}
