#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"

class Button;
class Image;
class LevelData;
class PreviewEnemyPanel;
class Text;
class UnitCardData;

// Shows whom a level sends before the player commits to it. A scene that opens it holds one
// `use: Prefabs/Battle/PreviewEnemyPopup`.
class PreviewEnemyPopup : public Singleton<PreviewEnemyPopup>, public IGamePopup {
 public:
  // A campaign level, with Avoid and Fight.
  void Open(int levelId, Action onFight);
  // For looking only.
  void Open(const LevelData& levelData);

  // The roar wave's card, then each wave's, repeats included.
  static std::vector<const UnitCardData*> CreateCards(const LevelData& levelData);
  void CardPanelUI(const LevelData& levelData);

 private:
  void OnCreate() override;

  void Show(const LevelData& levelData, bool offerFight);
  void ShowBoss(const UnitCardData* card);
  void Close();
  void Fight();

  Ref<Object> goMain;
  Ref<Object> tfSpawnAnimation;
  Ref<Image> imgBossLegionIcon;
  Ref<Text> tmpBossName;
  Ref<Text> tmpBossLegion;
  Ref<PreviewEnemyPanel> previewEnemyPanel;
  Ref<Button> btnClose;
  Ref<Button> btnAvoid;
  Ref<Button> btnFight;

  Ref<Object> _bossUI;
  Action OnFight;

 public:
  // Out of line, so that the many who only open the popup need none of its widgets' headers.
  void Describe(FieldList& fieldList) override;
};
