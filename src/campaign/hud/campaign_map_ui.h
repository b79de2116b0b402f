#pragma once

#include <vector>

#include "data/rewards/boxes.h"
#include "engine/ui/button.h"
#include "framework/events/event_dispatcher.h"
#include "framework/tutorial/tutorial_type.h"
#include "framework/util/clock_timer.h"

// The buttons over a chapter's map, with their locks and notices. In chapter 1 it announces each screen as it opens up.
class CampaignMapUI : public Component {
 public:
  static constexpr const char* STR_Home = "HomeScene";
  // The titles of the unlock popups.
  static constexpr const char* STR_Card = "Card";
  static constexpr const char* STR_Shop = "Shop";
  static constexpr const char* STR_Hero = "Hero";

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

  void UpdateLocks();
  void AnnounceUnlock();
  void TeachAfterPopup(TutorialType tutorial, const std::vector<ConsumableBoxData>& gift);
  void OnPassChapter() { ChapterCompletePanel->SetActive(true); }

  Ref<Button> btnOpenDeck, btnOpenHero, btnOpenShop, btnBack;
  // Authored active: a screen is announced only as its lock comes off.
  Ref<Object> goLockDeck, goLockHero, goLockShop;
  Ref<Object> goNoticeUpgradeUnit, goNoticeUpgradeHero;
  Ref<Object> ChapterCompletePanel;
  Ref<Object> goGuideTap;
  ClockTimer clockTimer;
  Subscriptions subscriptions;

  FIELDS(CampaignMapUI, btnOpenDeck, btnOpenHero, btnOpenShop, btnBack, goLockDeck, goLockHero, goLockShop,
         goNoticeUpgradeUnit, goNoticeUpgradeHero, ChapterCompletePanel, goGuideTap)
};
