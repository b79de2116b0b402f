/*
 * Staying hides the popup's own object, leaving loads the home scene, and in every late update the
 * panel is shown or hidden by whether a dialogue is running.
 */
#include "campaign/hud/chapter_complete_popup.h"

#include "data/config/game_static_value.h"
#include "engine/dialogue/dialogue.h"
#include "framework/transition/my_transition.h"

void ChapterCompletePopup::OnCreate() {
  btnStay->onClick.Add(this, [this] { Owner().SetActive(false); });
  btnLeave->onClick.Add(this, [] { MyTransition::Instance().LoadScene(GameStaticValue::STR_HOME_SCENE); });
}

void ChapterCompletePopup::OnLateUpdate() { goPanel->SetActive(!Dialogue::IsRunning()); }
