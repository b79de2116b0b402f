/*
 * Each frame this shows the clock during an unfinished time-defence level, and hides it otherwise.
 */
#include "battle/match/defense_clock_ui.h"

#include "battle/match/campaign_mode.h"

void DefenseClockUI::OnUpdate() {
  const CampaignMode& mode = CampaignMode::Instance();
  const bool isCounting =
      mode.LevelData() && mode.LevelData()->modeType == NormalModeType::Defense_Time && !mode.IsFinished();
  goMain->SetActive(isCounting);
  if (!isCounting) return;
  // Rounded up: 64.2 seconds left reads 1:05, and 0:00 appears only when nothing is left.
  const int seconds = CeilToInt(mode.TimeLeft());
  tmpTime->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}
