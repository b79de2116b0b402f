#include "campaign/pickups/gates.h"

#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "engine/content/scenes.h"
#include "framework/transition/my_transition.h"

void CampaignLockGate::OnCreate() {
  CampaignUnit::OnCreate();
  TakeMessageOf(Owner());
}

bool CampaignLockGate::CheckCollectKey(const std::string&) const {
  return GameData::UserData().BOCampaignProgress.IsCollectedObjectInMap(keyId);
}

void CampaignLockGate::OnTriggerTarget() {
  const bool hasKey = !keyId.empty() && CheckCollectKey(keyId);
  if (!_CampaignMessage) {
    if (hasKey) RemoveUnitOnMap();
  } else if (hasKey) {
    _CampaignMessage->OpenMess("", true);
  } else {
    _CampaignMessage->OpenMess2("");
  }
}

void EndChapterGate::OnTriggerTarget() {
  Flourish();
  if (const auto transition = FindFirst<MyTransition>()) {
    transition->LoadScene(GameStaticValue::STR_HOME_SCENE);
  } else {
    Scenes::LoadInBackground(GameStaticValue::STR_HOME_SCENE);
  }
}
