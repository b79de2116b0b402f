/*
 * ShowerHpBar puts a copy of the bar under its unit at the start. The bar then compares the unit's
 * hit points with the last ones it saw, each frame, and rescales only on a change.
 */
#include "battle/hud/hp_bar.h"

#include "data/tables/data_path.h"
#include "engine/content/assets.h"
#include "engine/draw/sprite_renderer.h"

void HpBarSprite::Init(Ref<IAlive> shown, float marginY, float marginX) {
  Owner().SetPosition(Owner().Parent()->Position() + Vec3(marginX, marginY, 0));
  unit = shown;
  const Ref<IAttackable> fighter = unit.As<IAttackable>();
  if (enemyFill && fighter && fighter->IsTeamA()) tfFill->GetInChildren<SpriteRenderer>()->sprite = enemyFill;
}

void HpBarSprite::OnUpdate() {
  if (!unit || (curHp == unit->HpRemainning() && curHpMax == unit->HpMax())) return;
  curHp = unit->HpRemainning();
  curHpMax = unit->HpMax();
  UpdateBar();
}

void HpBarSprite::UpdateBar() {
  // With a full width of 2, 30 of 120 points give 0.5. A maximum of 0 is skipped, as it would
  // divide by zero.
  if (curHpMax > 0) tfFill->localScale.x = hpFullValue * static_cast<float>(curHp) / static_cast<float>(curHpMax);
}

void ShowerHpBar::OnStart() {
  const Ref<IAlive> unit = Owner().Get<IAlive>();
  LoadHpBar();
  if (unit && templateHpBar) Instantiate(*templateHpBar, &Owner()).Init(unit, marginY, marginX);
}

void ShowerHpBar::LoadHpBar() {
  if (!templateHpBar) templateHpBar = Assets::Template<HpBarSprite>(DataPath::HUB_HP);
}
