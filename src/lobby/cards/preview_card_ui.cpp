/*
 * Shows one owned card and carries out its upgrades and its moves in and out of the deck. Open
 * leads to InitUI, which looks the card up and then redraws stats, traits and both offers from it.
 * An upgrade checks the cap, pays, raises the card, and ends in OnEnhanced, which saves and runs
 * InitUI again. InitData must come before anything that reads a price or a stat, because those
 * work from the card it stores.
 */
#include "lobby/cards/preview_card_ui.h"

#include "data/config/game_static_value.h"
#include "data/formulas/unit_stats_helper.h"
#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "data/util/game_util.h"
#include "engine/words/words.h"
#include "framework/popups/ui_helper.h"
#include "framework/sound/sound_controller.h"
#include "framework/tutorial/tutorial_controller.h"
#include "framework/util/extentions.h"
#include "lobby/cards/upgrade_notices.h"
#include "lobby/rewards/box_looks.h"

namespace {

BOMilitaryCollection& Collection() { return GameData::UserData().BOMilitaryCollection; }

std::string LevelText(int level) { return PreviewCardUI::STR_LEVEL + Extentions::ToShortString(level); }

// Shows what the wallet holds against what the box asks. False, and nothing shown, for a box of cards.
bool ShowPrice(const AnyBox& box, Image& icon, Text& text) {
  // get_if gives null when the box holds something other than a consumable.
  const auto* price = std::get_if<ConsumableBoxData>(&box);
  if (!price) return false;
  const int owned = GameData::UserData().BOConsumable.GetCount(price->consumable);
  icon.SetSprite(BoxLooks::IconOf(*price));
  text.SetText(Extentions::ToShortStringK(owned) + PreviewCardUI::STR_SLASH +
               Extentions::ToShortStringK(price->quantity));
  text.color = PreviewCardUI::GetColorText(owned, price->quantity);
  return true;
}

// An attack or defence kind, if the card has one: its icon, and its part of `words`.
template <class Trait>
void ShowTrait(const Trait* trait, Image& icon, std::string& words) {
  // A missing trait hides its icon and adds nothing to the words.
  icon.Owner().SetActive(trait != nullptr);
  if (!trait) return;
  icon.SetSprite(trait->icon);
  words += " · " + trait->des;
}

}  // namespace

Color PreviewCardUI::GetColorText(int uNumber, int requireNumber) {
  // An exact amount is enough: 5 of 5 is green, 4 of 5 is red.
  return uNumber < requireNumber ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
}

void PreviewCardUI::OnCreate() {
  _btnLevelup->onClick.Add(this, [this] { OnClickLevelup(); });
  _btnStarUp->onClick.Add(this, [this] { OnClickStarUp(); });
  _btnEquip->onClick.Add(this, [this] { OnClickEquip(); });
  _btnUnEquip->onClick.Add(this, [this] { OnClickUnEquip(); });
  _btnClose->onClick.Add(this, [this] { OnClickClose(); });
}

void PreviewCardUI::Open(int64_t cardId) {
  OnOpen();
  UIHelper::ZoomIn(*_goMain);
  InitUI(cardId);
  // Comes last, when the card is already on show for the tutorial's next step.
  TutorialController::Instance().Next();
}

void PreviewCardUI::InitData(int64_t cardId) {
  _cardId = cardId;
  _cardData = GameData::StaticData().CardData.GetUnit(cardId);
  // Looked up again at each InitUI, so the pointer is renewed after every upgrade.
  _uCardData = Collection().GetUserCard(cardId);
}

void PreviewCardUI::InitUI(int64_t cardId) {
  InitData(cardId);
  // Everything below reads through both pointers, so the id must be that of a unit card the player
  // owns.
  DebugCustom::Assert(_cardData && _uCardData, "PreviewCardUI : not an owned unit card");

  const RarityData& rarity = GameData::StaticData().RarityData.At(_cardData->rarity);
  iconRarity->SetSprite(rarity.cardLabel);
  bgCardRarity->SetSprite(rarity.cardBg);
  _imgIcon->SetSprite(_cardData->icon);
  _tmpRarity->SetText(ToString(_cardData->rarity));
  _tmpTitle->SetText(_cardData->cardName);
  _tmpDes->SetText(_cardData->cardDes);
  // Lights as many stars as the card has and puts out the others, left from the card shown before.
  for (int i = 0; const auto& star : _stars) star->SetActive(i++ < _uCardData->star);

  const bool canChooseDeck = std::ssize(Collection().GetUserCards()) >= GameStaticValue::NumberCardToActiveControllDeck;
  const bool isEquipped = GameData::UserData().BOCampaignTeam.IsEquipped(cardId);
  // With too few cards owned, the button still shows but can't be pressed.
  _btnEquip->interactable = _btnUnEquip->interactable = canChooseDeck;
  // Exactly one of the two buttons is shown, by whether the card is in the deck.
  _btnEquip->Owner().SetActive(!isEquipped);
  _btnUnEquip->Owner().SetActive(isEquipped);

  ShowStats();
  ShowTraits();
  ShowLevelupOffer();
  ShowStarUpOffer();
}

void PreviewCardUI::ShowStats() {
  const UnitStat& stat = _cardData->UnitStat;
  const int level = UnitStatsHelper::GetUnitLevel(_cardId);
  const int star = UnitStatsHelper::GetUnitStar(_cardId);
  // The level cap depends on the star, so a star-up can change the number after the slash.
  _tmpLevel->SetText(LevelText(level) + STR_SLASH + std::to_string(BOMilitaryCollection::GetMaxCardLevel(star)));
  _tmpCurrLevel->SetText(LevelText(level));
  _tmpNextLevel->SetText(LevelText(level + 1));
  // Padded to two digits, so 7 shows as 07.
  _tmpAtk->SetText(fmt::format("{:02}", UnitStatsHelper::UnitCalculateAtk(stat.Attack, level, star)));
  _tmpHp->SetText(fmt::format("{:02}", UnitStatsHelper::UnitCalculateHp(stat.HpMax, level, star)));
  _tmpCost->SetText(std::to_string(_cardData->costStamina));
  _tmpCd->SetText(fmt::format("{}", stat.AttackCD));
  _tmpMsp->SetText(fmt::format("{}", stat.MoveSpeed));
}

void PreviewCardUI::ShowTraits() {
  const StaticData& tables = GameData::StaticData();
  const UnitStat& stat = _cardData->UnitStat;
  const LegionData& legion = tables.LegionData.At(stat.AgainstLegion);
  iconAgainstType->SetSprite(legion.icon);
  // The legion opens the sentence, since ShowTrait puts a separator before each part it adds.
  std::string words = Words::Format(Words::Translate("CARD_AGAINST"), legion.title);
  ShowTrait(tables.AgainstAttackData.GetData(stat.AttackType), *iconAttackType, words);
  ShowTrait(tables.AgainstDefenseData.GetData(stat.ResistType), *iconDefenseType, words);
  _tmpTraits->SetText(std::move(words));
}

void PreviewCardUI::ShowLevelupOffer() {
  const bool isOffered = Collection().CanUpLevel(_cardId);
  _btnLevelup->Owner().SetActive(isOffered);
  // At the cap the button is hidden and the price is left unwritten.
  if (!isOffered) return;

  const std::vector<AnyBox> cost = LevelupCost();
  if (cost.empty()) return Log::Error("Require Levelup null or empty");
  ShowPrice(cost[0], *_iconRequireLevelupMedal, *_tmpRequireLevelupMedal);
  // The size is tested first, so a price of one box never reads a second. The second icon and
  // number are shown only for a consumable, and hidden otherwise.
  const bool hasSecond = cost.size() > 1 && ShowPrice(cost[1], *_iconRequireLevelup2, *_tmpRequireLevelup2);
  _iconRequireLevelup2->Owner().SetActive(hasSecond);
  _tmpRequireLevelup2->Owner().SetActive(hasSecond);
}

void PreviewCardUI::ShowStarUpOffer() {
  const bool isOffered = Collection().CanUpStar(_cardId);
  _btnStarUp->Owner().SetActive(isOffered);
  // Set even when no star-up is offered, so the icon always matches the card.
  _iconRequireStarUpCard->SetSprite(_cardData->icon);
  if (!isOffered) return;

  const std::vector<AnyBox> cost = StarUpCost();
  // The star-up price must hold two boxes in this order, the consumable and then the card's
  // copies; at() throws if either is missing.
  ShowPrice(cost.at(0), *_iconRequireStarUpGold, *_tmpRequireStarUpGold);
  const int spare = _uCardData->NumberEnhance();
  const int copies = QuantityOf(cost.at(1));
  // Copies are counted on the card itself and not in the wallet, so this line is written here and
  // not by ShowPrice.
  _tmpRequireStarUpCard->SetText(fmt::format("{}{}{}", spare, STR_SLASH, copies));
  _tmpRequireStarUpCard->color = GetColorText(spare, copies);
}

std::vector<AnyBox> PreviewCardUI::LevelupCost() const {
  // The price follows from the card's present level, so it must be read before the level is
  // raised.
  return BOMilitaryCollection::GetRequireResourceUpLevel(_cardData->UnitCardId, _cardData->rarity, _uCardData->level);
}

std::vector<AnyBox> PreviewCardUI::StarUpCost() const {
  return BOMilitaryCollection::GetRequireResourceUpStar(_cardData->UnitCardId, _cardData->rarity, _uCardData->star);
}

void PreviewCardUI::OnClickLevelup() {
  // The cap is tested before paying, so a card that can't rise costs nothing.
  if (!Collection().CanUpLevel(_cardId)) return UpgradeNotices::Refuse(StringDictionary::CARD_MAX_ENHANCE_LEVEL);
  if (!Pay(LevelupCost())) return;
  Collection().UpCardLevel(_cardId);
  OnEnhanced();
  // Only a level that was paid for moves the tutorial on; the refusals above return first.
  TutorialController::Instance().Next();
}

void PreviewCardUI::OnClickStarUp() {
  if (!Collection().CanUpStar(_cardId)) return UpgradeNotices::Refuse(StringDictionary::CARD_MAX_STAR);
  // StarUpCost reads the present star, so payment comes before UpCardStar.
  if (!Pay(StarUpCost())) return;
  Collection().UpCardStar(_cardId);
  OnEnhanced();
}

bool PreviewCardUI::Pay(const std::vector<AnyBox>& cost) const {
  // Checking and taking are one call, and its result picks the sound. The callers raise the card
  // only on true.
  const bool isPaid = GameUtil::CheckAndRemoveRequireResource(cost);
  SoundController::Instance().PlaySound(isPaid ? clipEnhanceSuccess : clipNotEnoughResource);
  if (!isPaid) UpgradeNotices::Refuse(StringDictionary::NOT_ENOUGH_RESOURCE);
  return isPaid;
}

void PreviewCardUI::OnEnhanced() {
  GameSaver::SaveAtEndOfFrame();
  // Redraws everything, since an upgrade changes the stats, the next price and what the wallet
  // holds.
  InitUI(_cardId);
  UpgradeNotices::Succeed();
  cheer->SetTrigger("cheer");
}

void PreviewCardUI::OnClickEquip() {
  GameData::UserData().BOCampaignTeam.AddToTeam(_cardId);
  // The preview closes after a deck change, so its two deck buttons need no redraw.
  OnClickClose();
}

void PreviewCardUI::OnClickUnEquip() {
  GameData::UserData().BOCampaignTeam.RemoveFromTeam(_cardId);
  OnClickClose();
}

void PreviewCardUI::OnClickClose() {
  OnClose();
  UIHelper::ZoomOut(*_goMain);
}
