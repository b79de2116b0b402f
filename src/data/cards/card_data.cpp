/*
 * Checks the data of cards, where each kind runs its base's rules before its own.
 */
#include "data/cards/card_data.h"

#include <algorithm>

#include "data/util/game_util.h"
#include "engine/content/findings.h"

void CardData::Check(Findings& findings) const {
  findings.Require(id != 0, Where(), "a card needs an id other than 0, which marks an empty deck slot");
}

void UnitCardData::Check(Findings& findings) const {
  CardData::Check(findings);
  // The effect fires on every n-th attack, so 0 would name no attack at all.
  findings.Require(UnitStat.TimesAttackRelease >= 1, Where(), "TimesAttackRelease must be at least 1");
  // Waves load a card by this name.
  const std::string name = GameUtil::GetNameCard(UnitCardId);
  // Changing the asset's name or its UnitCardId alone breaks this match.
  findings.Require(Name() == name, Where(), "this card must be named " + name);
}

void HeroCardData::Check(Findings& findings) const {
  UnitCardData::Check(findings);
  // A null entry fails just as an empty list does.
  findings.Require(!HeroSkills.empty() && std::ranges::count(HeroSkills, nullptr) == 0, Where(),
                   "a hero needs a skill");
}
