/*
 * While enabled, shows the text of each aid box summon on a banner and hides it again after
 * kBannerSeconds.
 */
#pragma once

#include "engine/draw/text.h"
#include "framework/events/event_dispatcher.h"

// The banner that announces an aid box's squads.
class GameplayMainUI : public Component {
 private:
  static constexpr float kBannerSeconds = 2;

  void OnCreate() override { ShowBanner(false); }
  // Paired with the Clear in OnDisable, so enabling the component again does not subscribe it
  // twice.
  void OnEnable() override { subscriptions.Add(EventID::INGAME_AID_BOX_SUMMON, {this, &GameplayMainUI::OnSummon}); }
  void OnDisable() override { subscriptions.Clear(); }

  void OnSummon(const std::string& announcement) {
    tmpAidText->SetText(announcement);
    ShowBanner(true);
    After(kBannerSeconds, [this] { ShowBanner(false); });
  }

  // Switches the text's parent, so the whole banner goes and not just its words.
  void ShowBanner(bool isShown) { tmpAidText->Owner().Parent()->SetActive(isShown); }

  // A child of the banner.
  Ref<Text> tmpAidText;
  Subscriptions subscriptions;

  FIELDS(GameplayMainUI, tmpAidText)
};
