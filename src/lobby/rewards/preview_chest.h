#pragma once

#include "engine/draw/particles.h"
#include "engine/ui/button.h"
#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"
#include "lobby/rewards/reward_views.h"

// Lists what a chest holds and reports the player's choice. It grants nothing: the chest's owner does,
// as many times over as is reported.
class PreviewChest : public Singleton<PreviewChest>, public IGamePopup {
 public:
  // `onActionClaim` runs at most once: with 1 for the plain claim, with 2 after a video.
  // A new chest replaces the one on show, and its callback.
  void Open(const std::vector<AnyBox>& boxes, std::function<void(int)> onActionClaim);
  // Hides it without a report.
  void Close() { goMain->SetActive(false); }
  void PlayParticle();

 private:
  void OnCreate() override;
  void OnDisable() override { ClearElements(); }
  void Report(int times);
  void ClearElements();

  Ref<Object> goMain, tfContainer;
  Ref<ElementChestItem> templateCard, templateCurrency;
  Ref<Button> btnClaim, btnClaimX2;
  Ref<Particles> ptsClaim;

  std::vector<Ref<ElementChestItem>> elements;
  std::function<void(int)> OnActionClaim;

  FIELDS(PreviewChest, goMain, tfContainer, templateCard, templateCurrency, btnClaim, btnClaimX2, ptsClaim,
         kInspectOnly, elements)
};
