/*
 * Compares the roster of unit kinds with the content that each kind needs. CheckRoster walks the
 * enum and looks for the three models and the card; when both the in-game model and the card
 * exist, CheckAgainstCard compares the two. Problems go to the shared Findings and the loop
 * carries on, so one run covers every kind.
 */
#include "battle/units/roster_rules.h"

#include "battle/attacks/unit_range_attack.h"
#include "battle/skills/hero_skill_active.h"
#include "data/game_data.h"
#include "data/util/game_util.h"
#include "engine/content/assets.h"
#include "engine/content/findings.h"

namespace {

// A card that isn't a hero's fails the cast and counts as having no active skill. Titles must
// match exactly, including case.
bool HasActiveSkill(const UnitCardData& card, const std::string& title) {
  const auto* hero = dynamic_cast<const HeroCardData*>(&card);
  return hero && std::ranges::any_of(hero->HeroSkills, [&](const HeroSkillData* skill) {
           return dynamic_cast<const HeroSkillActiveData*>(skill) && skill->Title == title;
         });
}

void CheckAgainstCard(const Object& model, const UnitCardData& card, Findings& findings) {
  const Ref<Unit> unit = model.Get<Unit>();
  findings.Require(unit && unit->CardId() == card.UnitCardId, {model.name},
                   "it needs a Unit with the CardId " + ToString(card.UnitCardId));
  // A flight's time is measured in ranges.
  if (model.Get<InGame::Campaign::UnitRangeAttack>())
    findings.Require(card.UnitStat.Range > 0, card.Where(), "a unit that shoots needs a Range above 0");
  // The skill on the model names itself by title, so renaming it on the card alone breaks the link
  // and is reported here.
  if (const Ref<HeroSkillActive> skill = model.Get<HeroSkillActive>()) {
    findings.Require(HasActiveSkill(card, skill->SkillName()), skill->Where(),
                     fmt::format("the hero's card has no active skill titled '{}'", skill->SkillName()));
  }
}

}  // namespace

void CheckRoster(Findings& findings) {
  using namespace GameUtil;
  for (const UnitCardId kind : EnumMembers<UnitCardId>()) {
    if (kind == UnitCardId::None) continue;
    for (const char* pattern : {PATH_UNIT_INGAME_MODEL, PATH_UNIT_CAMPAIGN_MODEL, PATH_UNIT_UI_MODEL}) {
      const std::string path = GetUnitPath(pattern, kind);
      findings.Require(static_cast<bool>(Assets::Template(path)), {path}, "this model is missing");
    }
    const UnitCardData* card = GameData::StaticData().CardData.GetData(kind);
    findings.Require(card, {"Data"}, ToString(kind) + " has no card");
    const Ref<Object> model = Assets::Template(GetUnitPath(PATH_UNIT_INGAME_MODEL, kind));
    // A missing card or model has been reported above, so the comparison is skipped rather than
    // run on null.
    if (card && model) CheckAgainstCard(*model, *card, findings);
  }
}
