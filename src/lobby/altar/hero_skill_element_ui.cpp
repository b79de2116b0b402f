/*
 * Fills the hero's skill panel from a skill's data and switches the panel's own object on and off.
 */
#include "lobby/altar/hero_skill_element_ui.h"

#include "data/game_data.h"
#include "data/util/game_extentions.h"

void HeroSkillElementUI::OnCreate() {
  btnShow->onClick.Add(this, [this] { OnShow(); });
  btnHide->onClick.Add(this, [this] { OnHide(); });
  OnHide();
}

// Keeps isShow in step with the object, since OnShow flips whatever isShow says.
void HeroSkillElementUI::SetShown(bool shown) {
  isShow = shown;
  Owner().SetActive(shown);
}

void HeroSkillElementUI::Init(const HeroSkillData& skillData) {
  imgIcon->SetSprite(skillData.IconSkill);
  tmpTitle->SetText(skillData.Title + GameExtentions::ToLocalized(STR_Active));
  tmpDes->SetText(skillData.Description);

  // A skill that isn't active has no cooldown to read, so its cooldown text is switched off.
  const auto* active = dynamic_cast<const HeroSkillActiveData*>(&skillData);
  tmpCd->Owner().SetActive(active != nullptr);
  if (!active) return;
  const float seconds = active->Cd + static_cast<float>(GameData::UserData().BOHeroAltar.HeroBonusSkillCd(active->Cd));
  tmpCd->SetText(fmt::format("{}{}{}", GameExtentions::ToLocalized(STR_Cd), seconds, STR_S));
}
