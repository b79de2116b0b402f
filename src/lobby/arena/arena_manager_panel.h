#pragma once

#include "data/records/arena.h"
#include "framework/core/singleton.h"
#include "framework/lists/base_store_element_panel.h"
#include "framework/popups/game_popup.h"

class ArenaStoring : public BaseStoreElementPanel<ArenaData> {};

// Marks an object as part of the arenas' screen.
class ArenaUI : public Component {};

// Lists the arenas that the player has beaten on the maps. The list is the ArenaStoring on its object.
class ArenaManagerPanel : public Singleton<ArenaManagerPanel>, public IGamePopup {
 public:
  void Open();
  void Close();
  // A row reports the arena whose battle it has begun.
  void OnClickElement(int64_t /*id*/) { Close(); }

 private:
  void OnCreate() override;

  Ref<ArenaStoring> _arenaStoring;
  Ref<Object> goMain;
  Ref<Button> btnClose;
  // Shown in place of an empty list.
  Ref<Object> goEmpty;

  FIELDS(ArenaManagerPanel, goMain, btnClose, goEmpty, kInspectOnly, _arenaStoring)
};
