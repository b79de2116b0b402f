/*
 * Listens to the stamina handler and redraws the whole panel on each report, so the display holds
 * no stamina figures of its own.
 */
#pragma once

#include "battle/stamina/stamina_handler.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

// The stamina bar and the level-up button.
class StaminaPanelUI : public Component, public IStaminaListener {
 public:
  // The reported value is ignored, because Refresh reads everything from the handler again.
  void OnStaminaUpdate(float) override { Refresh(); }
  void OnLevelupSuccess() override { Refresh(); }

 private:
  static constexpr const char* SLASH = "/";

  void OnCreate() override;
  void OnStart() override;
  void Refresh();

  Ref<Image> imgFill;
  Ref<Text> tmpNumberStamina;
  Ref<Text> tmpRequireUpLevel;
  Ref<Button> btnLevelup;
  Ref<IStaminaHandler> staminaHandler;

  FIELDS(StaminaPanelUI, imgFill, tmpNumberStamina, tmpRequireUpLevel, btnLevelup)
};
