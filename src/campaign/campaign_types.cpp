/*
 * Hands the component classes of the campaign map to the registry that it is given, group by
 * group. The same Types object also takes an expander under the chapter map's key, a global that
 * exposes the fields of MapEditing, and a rule that checks chapter maps. The HUD's classes are
 * added by a function of their own, called from here. A new campaign component has to join one of
 * these lists, or this call leaves it unregistered.
 */
#include "campaign/campaign_types.h"

#include "campaign/fights/campaign_monster.h"
#include "campaign/fog/fog_controller.h"
#include "campaign/guide/campaign_tut.h"
#include "campaign/hero/campaign_hero.h"
#include "campaign/hud/map_hud_types.h"
#include "campaign/map/campaign_map_scene.h"
#include "campaign/map/chapter_map.h"
#include "campaign/map/map_rules.h"
#include "campaign/map/map_scenery.h"
#include "campaign/objects/price_label.h"
#include "campaign/pickups/campaign_loot_box.h"
#include "campaign/pickups/campaign_npc.h"
#include "campaign/pickups/campaign_portal.h"
#include "campaign/pickups/gates.h"
#include "campaign/pickups/pickups.h"
#include "campaign/puzzles/canon.h"
#include "campaign/puzzles/obstacles.h"
#include "campaign/puzzles/railway.h"
#include "campaign/puzzles/redirectors.h"

void AddCampaignTypes(Types& types) {
  types.Add<CampaignUnit, CampaignActivity, ActivityMessage, RequireShower, ShowActivityRequireResource>();
  types.Add<CampaignLootBox, CampaignResourceCard, CampaignRegenHpItem, CampaignMine, CampaignLockGate, CampaignKey,
            EndChapterGate, CampaignPortal, TeleportReporter, CampaignNpc, NpcAddReward>();
  types.Add<CampaignUnitCombat, CampaignMonster, CampaignArena, MonsterConversation, CampaignTest>();
  types.Add<CampaignHero, MyLib::CameraFollow, CampaignCameraFollow, CampaignTut, GuideArrow>();
  types.Add<FogController, CloudElement, CloudPool, CloudReturnToPool>();
  types.Add<PuzzleCore, Canon, BulletCanon, ChangeDirectActivity, Mirror, Pillar, UnitDestroyByCanon, CampaignLake,
            Railway, RailwayTrigger>();

  AddMapHudTypes(types);

  types.Add<CampaignMapScene, MapTheme>();
  types.expanders[ChapterMap::kKey] = &ChapterMap::Expand;
  // The lambda asks for MapEditing when it is called, so nothing is read from it during
  // registration.
  types.globals["MapEditing"] = [] { return FieldList::Of(MapEditing::Get()); };
  types.rules.push_back(&CheckChapterMaps);
}
