/*
 * Opens and closes the list of beaten arenas, handing the player's unlocked arenas to the
 * ArenaStoring on the same object at each opening.
 */
#include "lobby/arena/arena_manager_panel.h"

#include "data/game_data.h"

void ArenaManagerPanel::Open() {
  const std::vector<ArenaData>& arenas = GameData::UserData().BOUserArena.ArrayUnlockedArena();
  _arenaStoring = Owner().Get<ArenaStoring>();
  // The rows are built anew from the current arenas each time.
  _arenaStoring->Init(arenas, [this](int64_t id) { OnClickElement(id); });
  goEmpty->SetActive(arenas.empty());
  goMain->SetActive(true);
  PopupOpen();
}

void ArenaManagerPanel::Close() {
  goMain->SetActive(false);
  PopupClose();
}

void ArenaManagerPanel::OnCreate() {
  btnClose->onClick.Add(this, [this] { Close(); });
}
