/*
 * Gathers the battle's types into the Types it is handed. AddUnitTypes brings in those of the
 * units, and the calls after it add the match, map, hand, stamina, spawning, drop, camera and
 * preview types by group. A type is named here as a template argument, so its full definition must
 * be included above.
 */
#include "battle/battle_types.h"

#include "battle/aid/gameplay_main_ui.h"
#include "battle/aid/gameplay_scene.h"
#include "battle/camera/camera_buttons.h"
#include "battle/camera/in_game_camera.h"
#include "battle/drops/drop_system.h"
#include "battle/field/field_backdrop.h"
#include "battle/field/game_maps.h"
#include "battle/hand/card_panel_ui.h"
#include "battle/hand/drag_drop_card_checker.h"
#include "battle/hand/line_click_checker.h"
#include "battle/hand/user_card_manager.h"
#include "battle/match/campaign_mode.h"
#include "battle/match/defense_clock_ui.h"
#include "battle/match/event_sound.h"
#include "battle/match/game_timer.h"
#include "battle/preview/preview_enemy_popup.h"
#include "battle/result/game_result_ui.h"
#include "battle/spawning/enemy_spawner.h"
#include "battle/spawning/spawn_limit_rect_shower.h"
#include "battle/spawning/spawn_test.h"
#include "battle/stamina/stamina_manager.h"
#include "battle/stamina/stamina_panel_ui.h"
#include "battle/units/unit_types.h"

void AddBattleTypes(Types& types) {
  AddUnitTypes(types);
  types.Add<CampaignMode, LegendTowerMode, SquadMode, GameTimer, DefenseClockUI, EventSound, GameResultUI>();
  // The interface is listed beside its two maps, though it cannot be created itself.
  types.Add<IGameMap, GameMap, GameMapVertical, FieldBackdrop>();
  types.Add<UserCardManager, CardPanelUI, InGameCardElementUI, DragDropCardChecker, HideWhileDragging,
            LineClickChecker>();
  types.Add<StaminaManager, StaminaPanelUI>();
  types.Add<EnemySpawner, SpawnLimitRectShower, SpawnTest>();
  types.Add<DropSystem, ItemDrop, GameplayScene, AidBoxCharacter, GameplayMainUI>();
  types.Add<InGameCamera, HoldElementUI>();
  // These four differ only in the event fixed by their template argument, so each is a type of its
  // own with no field to set.
  types.Add<ButtonCameraMoveLeft, ButtonCameraMoveRight, ButtonCameraZoomIn, ButtonCameraZoomOut>();
  types.Add<PreviewEnemyPopup, PreviewEnemyPanel, ElementEnemyPreview>();
}
