/*
 * Fills a popup with one tile per box and offers two ways to claim them. Both buttons end in
 * Report, which hides the popup and hands the multiplier to the callback given to Open. The plain
 * button is held back at first, so the video offer stands alone.
 */
#include "lobby/rewards/preview_chest.h"

#include "services/ads/ad_mediation.h"

namespace {

// Seconds for which the video is the only offer.
constexpr float kPlainClaimDelay = 3;

}  // namespace

void PreviewChest::OnCreate() {
  if (!goMain) return;
  btnClaim->onClick.Add(this, [this] {
    Report(1);
    PlayParticle();
  });
  btnClaimX2->onClick.Add(this, [this] { AdMediation::ShowRewardVideo(this, [this] { Report(2); }); });
}

void PreviewChest::Open(const std::vector<AnyBox>& boxes, std::function<void(int)> onActionClaim) {
  goMain->SetActive(true);
  ClearElements();
  OnActionClaim = std::move(onActionClaim);
  for (const AnyBox& box : boxes) {
    const auto& tileTemplate = std::holds_alternative<CardBoxData>(box) ? templateCard : templateCurrency;
    ElementChestItem& tile = Instantiate(*tileTemplate, &*tfContainer);
    tile.Init(box);
    elements.emplace_back(&tile);
  }

  btnClaimX2->Owner().SetActive(true);
  btnClaim->Owner().SetActive(false);
  // Cancels the delayed button of a chest that this one replaces; otherwise it could appear too
  // early here.
  StopRoutines();
  After(kPlainClaimDelay, [this] { btnClaim->Owner().SetActive(true); });
  PopupOpen();
}

void PreviewChest::Report(int times) {
  // Closed first, since the owner may answer by opening its next chest.
  Close();
  // Taking the callback out first makes a second report do nothing, and leaves room for one set by
  // a new Open.
  if (const auto claim = std::exchange(OnActionClaim, {})) claim(times);
}

void PreviewChest::PlayParticle() {
  ptsClaim->Stop();
  ptsClaim->Clear();
  ptsClaim->Play();
}

void PreviewChest::ClearElements() {
  for (const auto& tile : std::exchange(elements, {})) {
    if (tile) tile->Owner().Destroy();
  }
}
