#pragma once

#include "data/records/arena.h"
#include "engine/draw/text.h"
#include "framework/lists/base_element_ui.h"

// One beaten arena. It stays listed however often it is fought or cleared.
class ElementArena : public BaseElementUI<ArenaData> {
 public:
  static constexpr char STR_Chapter[] = "Chapter.";
  static constexpr char STR_Code[] = "Arena code:";

  void InitUI() override;
  // Only its buttons act.
  void OnClickElement() override {}

  // Fights its battle again, free of charge.
  void OnStartCombat();
  // Takes its rewards without a fight, for a challenge key and a ticket.
  void OnFastClear();
  void AddReward();

 private:
  void OnCreate() override;

  Ref<Text> tmpTitle, tmpCode;
  Ref<Button> btnFastClear, btnStartCombat;

  FIELDS(ElementArena, tmpTitle, tmpCode, btnFastClear, btnStartCombat)
};
