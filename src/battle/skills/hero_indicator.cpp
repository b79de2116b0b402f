/*
 * Each frame the marker is switched on or off from isShowing, and its place is refreshed only
 * while it shows.
 */
#include "battle/skills/hero_indicator.h"

#include "engine/input/input.h"
#include "framework/util/extentions.h"

void HeroIndicator::OnUpdate() {
  goIndicator->SetActive(isShowing);
  if (isShowing) UpdatePosIndicator();
}

void IndicatorNoJoin::UpdatePosIndicator() { goIndicator->SetPosition(PointerOnField()); }

Vec3 PointerOnField() { return Extentions::GetMouseWorldPos(Vec3(Input::PointerPosition(), 0)); }
