#pragma once

#include "battle/units/unit_views.h"
#include "engine/core/object.h"
#include "engine/draw/sprite.h"

// A bar whose fill shrinks with a unit's hit points.
class HpBarSprite : public Component {
 public:
  // The margins are its offset from its parent, in the world.
  void Init(Ref<IAlive> shown, float marginY, float marginX);
  void UpdateBar();

 private:
  void OnCreate() override { hpFullValue = tfFill->localScale.x; }
  void OnUpdate() override;

  Ref<Object> tfFill;
  // Replaces the sprite below `tfFill` on an enemy, since any kind of unit can fight on either side.
  const Sprite* enemyFill = nullptr;

  Ref<IAlive> unit;
  float hpFullValue = 1;
  int curHpMax = 0;
  int curHp = 0;

  FIELDS(HpBarSprite, tfFill, enemyFill, kInspectOnly, curHp, curHpMax, hpFullValue)
};

// Gives the unit on its object a bar.
class ShowerHpBar : public Component {
 private:
  void OnStart() override;
  void LoadHpBar();

  // Prefabs/Util/HubHP unless set.
  Ref<HpBarSprite> templateHpBar;
  float marginY = -0.8f;
  float marginX = 0.8f;

  FIELDS(ShowerHpBar, templateHpBar, marginY, marginX)
};
