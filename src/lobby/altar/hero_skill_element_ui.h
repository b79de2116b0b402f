#pragma once

#include "data/cards/card_data.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

// The panel that explains the hero's skill. It hides itself when created.
class HeroSkillElementUI : public Component {
 public:
  static constexpr const char* STR_Active = " [ Active ]";
  static constexpr const char* STR_Passive = "Passive";
  static constexpr const char* STR_Cd = "Cd:";
  static constexpr const char* STR_S = "s";

  void Init(const HeroSkillData& skillData);
  // Hides the panel if it is shown already.
  void OnShow() { SetShown(!isShow); }
  void OnHide() { SetShown(false); }

 private:
  void OnCreate() override;
  void SetShown(bool shown);

  Ref<Image> imgIcon;
  Ref<Text> tmpTitle, tmpDes, tmpCd, tmpState;
  // btnShow lies outside the panel.
  Ref<Button> btnShow, btnHide;
  bool isShow = false;

  FIELDS(HeroSkillElementUI, imgIcon, tmpTitle, tmpDes, tmpCd, tmpState, btnShow, btnHide, kInspectOnly, isShow)
};
