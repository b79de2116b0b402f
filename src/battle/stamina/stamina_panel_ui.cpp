/*
 * Shows the current stamina, its limit and the price of the next level, and passes clicks on the
 * button to the stamina handler.
 */
#include "battle/stamina/stamina_panel_ui.h"

#include "battle/match/gameplay.h"
#include "framework/util/extentions.h"

using Extentions::ToShortString;

void StaminaPanelUI::OnCreate() {
  // The handler is read at the click, not here, so it may stay unset until OnStart.
  btnLevelup->onClick.Add(this, [this] { staminaHandler->Levelup(); });
}

void StaminaPanelUI::OnStart() {
  staminaHandler = Gameplay::StaminaManager();
  staminaHandler->AddListener(this);
  Refresh();
}

void StaminaPanelUI::Refresh() {
  const float current = staminaHandler->CurStamina();
  const int limit = staminaHandler->LimitStamina();
  imgFill->SetFill(current / static_cast<float>(limit));
  tmpNumberStamina->SetText(ToShortString(current) + SLASH + ToShortString(limit));
  tmpRequireUpLevel->SetText(ToShortString(staminaHandler->RequireStaminaLevelup()));
  btnLevelup->Owner().SetActive(!staminaHandler->IsMaxlevel());
}
