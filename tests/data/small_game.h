#pragma once

#include <fmt/core.h>

#include "engine/store/prefs.h"
#include "framework/core/game_analytics.h"
#include "framework/events/event_dispatcher.h"
#include "support/data_test.h"

using enum ConsumableType;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes every bus event, as "USER_PAY_GEM -20", and every analytics event.
class Witness : public Component, public IAnalytics {
 public:
  void Report(const std::string& message) override { seen.push_back(message); }

  std::vector<std::string> seen;

 private:
  struct Ear {
    void Hear(const EventParam& param) {
      std::string line = ToString(id);
      if (const int* amount = std::get_if<int>(&param)) line += fmt::format(" {}", *amount);
      if (const int64_t* card = std::get_if<int64_t>(&param)) line += fmt::format(" #{}", *card);
      witness->Report(line);
    }
    Ref<Witness> witness;
    EventID id;
  };

  void OnCreate() override {
    GameAnalytics::SetHandler(Ref<IAnalytics>(this));
    for (const EventID id : EnumMembers<EventID>()) {
      if (id == EventID::NONE) continue;
      EventDispatcher::Instance().RegisterListener(id, {&ears_.emplace_back(Ear{this, id}), &Ear::Hear});
    }
  }

  std::deque<Ear> ears_;
};

// A game with none of the real assets, so that balancing never moves these tests. Every soldier has a card
// whose id is 100 plus the number of its kind, with 100 hit points, 10 attack and the rarity that its name
// says. The player starts with the Spearman and the Archer.
class SmallGame : public DataTest {
 protected:
  static constexpr int64_t kSpearman = 100, kTanker = 101, kArcher = 103;

  SmallGame() {
    options.assetsDir = dataFolder.Path() + "/no-assets";
    configYaml = R"(GameConfig: {
      StartupCampaignCards: [{staticCardId: 100}, {staticCardId: 103, number: 3, star: 2, level: 5}],
      StartupCurrencies: [{consumable: GEM, quantity: 20}]})";
  }

  void Prepare() override {
    std::string soldiers;
    for (const UnitCardId kind : EnumMembers<UnitCardId>()) {
      const int number = static_cast<int>(kind);
      if (kind >= UnitCardId::M_Anubis) continue;
      soldiers += fmt::format(
          "- {{name: unit-card-{0}, UnitCardData: {{id: {1}, UnitCardId: {0}, rarity: {2}, costStamina: 2,"
          "   UnitStat: {{HpMax: 100, Attack: 10, Range: 2, AttackCD: 1.5, SkillBonus: 7}}}}}}\n",
          ToString(kind), 100 + number,
          number < 50    ? "NORMAL"
          : number < 200 ? "RARE"
                         : "SR");
    }
    Table("UnitCard/Soldiers", soldiers);
    Table("HeroSkill/Volley", "HeroSkillActiveData: {Title: Volley}");
    Table("HeroCard/unit-card-Hero_Range_Basic", R"(HeroCardData: {
      id: 900, UnitCardId: Hero_Range_Basic, HeroSkills: [Data/ScripableObject/HeroSkill/Volley],
      UnitStat: {HpMax: 1000, Attack: 50, SkillBonus: 20}})");
    DataTest::Prepare();
  }

  // Call it before the test's first use of GameData.
  static void Table(const std::string& file, const std::string& yaml) {
    Documents::Provide("Data/ScripableObject/" + file + ".yaml", yaml);
  }

  // What was posted and reported while the action ran.
  std::vector<std::string> EventsOf(const Action& action) {
    Records();
    if (!witness_) witness_ = &Object::Create("Witness").Add<Witness>();
    witness_->seen.clear();
    action();
    return witness_->seen;
  }

  // Opens the game again with these documents in the store.
  void RestartWith(const std::map<std::string, std::string>& documents) {
    Restart();
    for (const auto& [key, text] : documents) Prefs::SetString(key, text);
  }

  static std::vector<int64_t> Deck() {
    std::vector<int64_t> ids;
    for (const UserCard* card : Records().BOCampaignTeam.GetTeam()) ids.push_back(card->staticCardId);
    return ids;
  }

  // "500 MEDAL, 2 Soldier_Archer"
  static std::string Spelled(const std::vector<AnyBox>& boxes) {
    std::string text;
    for (const AnyBox& box : boxes) {
      const auto* card = std::get_if<CardBoxData>(&box);
      text += fmt::format("{}{} {}", text.empty() ? "" : ", ", QuantityOf(box),
                          card ? ToString(card->cardId) : ToString(std::get<ConsumableBoxData>(box).consumable));
    }
    return text;
  }

 private:
  Ref<Witness> witness_;
};
