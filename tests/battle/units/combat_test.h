#pragma once

#include "battle/units/unit_manager.h"
#include "battle/units/unit_types.h"
#include "support/data_test.h"

// An open field with a registry, and fighters made to order. Theirs is the spearman's figure, whose
// attack lands after 0.3 s and is over after 0.6 s.
class CombatTest : public DataTest {
 protected:
  static constexpr bool kEnemy = true, kOurs = false;
  static constexpr int kHp = 1000;

  void Prepare() override {
    AddUnitTypes(Types::Get());
    Documents::Provide("Prefabs/Test/Standing.yaml",
                       "{use: Prefabs/Unit/Medium, remove: [UnitMovement_v2], Unit: {SizeValue: 0.3}}");
    DataTest::Prepare();
    Spawn("use: Prefabs/Util/UnitManager");
    Spawn("NavGround: {size: [40, 40]}");
  }

  // A template with `stat` on the field.
  Ref<Unit> Field(const std::string& yaml, bool side, Vec2 at, const UnitStat& stat, bool isHero = false,
                  int64_t cardId = 0) {
    const Ref<Unit> unit = Spawn<Unit>(yaml);
    unit->Owner().SetPosition({at, 0});
    unit->Init(side, stat, cardId, isHero, 1);
    return unit;
  }

  // A medium unit, 0.3 in radius, that does not walk. `parts` are further entries of its template.
  static std::string Standing(const std::string& parts = "") { return "{use: Prefabs/Test/Standing, " + parts + "}"; }

  // An enemy that only stands there.
  Ref<Unit> Dummy(Vec2 at, UnitType legion = UnitType::None) {
    return Field(Standing(), kEnemy, at, {.UnitLegion = legion, .HpMax = kHp});
  }

  static int Lost(const Ref<Unit>& unit) { return unit->HpMax() - unit->HpRemainning(); }
  static void Hit(const Ref<Unit>& unit, int attack, UnitType legion = UnitType::Human) {
    unit->TakeDamage({legion, attack});
  }
  static UnitManager& Registry() { return UnitManager::Instance(); }
};
