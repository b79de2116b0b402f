#include "framework/popups/alert_popup_ui.h"

#include "engine/core/log.h"
#include "engine/words/words.h"

void AlertPopupUI::OnCreate() {
  if (!goMain) return;
  btnOK->onClick.Add(this, [this] { Answer(playerClickOk); });
  btnOK2->onClick.Add(this, [this] { Answer(playerClickOk2); });
  btnCancel->onClick.Add(this, [this] { Answer(playerClickCancel); });
}

void AlertPopupUI::OnStart() {
  // A service that starts earlier may already have something to say.
  if (goMain && !wasShown) goMain->SetActive(false);
}

void AlertPopupUI::Show(const std::string& mess, Action onClickOk, std::string_view title) {
  playerClickOk2 = std::move(onClickOk);
  Open(mess, title, false);
}

void AlertPopupUI::Show(const std::string& mess, Action onClickOk, Action onClickCancel, std::string_view title) {
  playerClickOk = std::move(onClickOk);
  playerClickCancel = std::move(onClickCancel);
  Open(mess, title, true);
}

void AlertPopupUI::InitTitle(std::string_view title) {
  if (title.find_first_not_of(" \t\r\n") != std::string_view::npos) return tmpTitle->SetText(std::string(title));
  tmpTitle->SetText(Words::Has(titleDefault) ? Words::Translate(titleDefault) : titleDefault);
}

void AlertPopupUI::Open(const std::string& mess, std::string_view title, bool canCancel) {
  // The player is told nothing and no answer will come, so the log at least says what was lost.
  if (!goMain) return Log::Error("An alert without its parts could not show: {}", mess);
  wasShown = true;
  goMain->SetActive(true);
  InitTitle(title);
  tmpDes->SetText(mess);
  btnOK->Owner().SetActive(canCancel);
  btnCancel->Owner().SetActive(canCancel);
  btnOK2->Owner().SetActive(!canCancel);
  OnOpen();
}

void AlertPopupUI::Answer(Action action) {
  // Guarded, because a modal that failed to close would end the game for the player.
  if (action) Guarded(this, action);
  goMain->SetActive(false);
  OnClose();
}
