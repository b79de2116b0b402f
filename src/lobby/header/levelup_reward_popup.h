#pragma once

#include "data/rewards/boxes.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"

// Shows the new player level and what the header has paid for it.
class LevelupRewardPopup : public Singleton<LevelupRewardPopup>, public IGamePopup {
 public:
  static constexpr char STR_Up[] = "Level Up";
  static constexpr char STR_X[] = "x";

  void Open(int curLv, const ConsumableBoxData& boxData, const ConsumableBoxData& boxData2);
  // Also asks for a store review.
  void ClosePopup();

  void Check(Findings& findings) const override;

 private:
  void OnCreate() override;
  void ShowNewLevel(bool isNew);

  Ref<Object> goMain;
  Ref<Text> tmpLastLv, tmpNextLv;
  // Of the number, as it changes.
  Ref<Animator> anim;
  Ref<Image> imgIcon, imgRewardIcon2;
  Ref<Text> tmpQuantity, tmpRewardQuantity2;
  Ref<Rig> skeletonGraphic;
  Ref<Button> btnClose;

  FIELDS(LevelupRewardPopup, goMain, tmpLastLv, tmpNextLv, anim, imgIcon, tmpQuantity, imgRewardIcon2,
         tmpRewardQuantity2, skeletonGraphic, btnClose)
};
