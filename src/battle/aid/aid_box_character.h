#pragma once

#include <vector>

#include "data/cards/box_gacha_data.h"
#include "data/cards/card_data.h"
#include "engine/core/object.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite_renderer.h"

// Roams the field until it is tapped, and then trades a video for one to three free squads. The first
// box of level 1 stands still, asks for no video and sends five.
class AidBoxCharacter : public Component {
 public:
  // A tower floor never is, whichever level was selected last.
  static bool IsFirstLevel();
  static bool IsFreeFirst();
  static void SetIsFreeFirst(bool isFree);

  // Its squads will appear at `posSpawn`.
  void Init(Vec3 posSpawn);
  void OnClick();
  void OnRvCompleted();
  // Its time is up. Squads that were paid for with a video still come.
  void Expire();

  void RollCard();
  void Summon();
  // One squad a second, each drawn afresh. Then the box is gone.
  void SummonManyTime(int time);
  void Patrol(int pointIndex);

  void Check(Findings& findings) const override;

 private:
  static constexpr const char* STR_Aidboxfree = "aidboxfree";
  static constexpr const char* STR_Normal_Incomming = "\r\nLegion Incomming\r\n";
  static constexpr const char* STR_Epic_Incomming = "<color=blue>EPIC\r\nLegion Incomming\r\n";
  static constexpr const char* STR_Legend_Incomming = "<color=red>LEGEND\r\nLegion Incomming\r\n";

  void OnCreate() override { model = &Owner().Child(0); }
  void OnUpdate() override;

  static bool IsGift();
  void Announce(const char* announcement);

  float moveSpeed = 1;
  // These two lie outside the box, since they must stay put as it moves and outlast it.
  std::vector<Ref<Object>> patrolPoints;
  Ref<Particles> ptsSpawn;
  const BoxGachaData* box = nullptr;
  // Shows the card that it holds.
  Ref<SpriteRenderer> spriteRenderer;

  Ref<Object> model;
  Vec3 _posSpawn{};
  bool _isModelLeft = true;
  const UnitCardData* _cardData = nullptr;
  bool _canClick = true;
  bool _isSummoning = false;

  FIELDS(AidBoxCharacter, moveSpeed, patrolPoints, ptsSpawn, box, spriteRenderer, kInspectOnly, _isModelLeft, _cardData,
         _canClick, model, _posSpawn)
};
