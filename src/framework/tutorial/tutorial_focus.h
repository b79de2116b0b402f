#pragma once

#include <string>

#include "framework/tutorial/tutorial_mask.h"

// Marks something in a scene that a tutorial can point at. Of several with one key, the first active one counts.
class TutorialAnchor : public Component {
 public:
  static Ref<TutorialAnchor> Find(const std::string& key);

  std::string key;
  // For something in the world: the size of the hole over it, in world units.
  Vec2 worldSize{2, 2};

  FIELDS(TutorialAnchor, key, worldSize)
};

// Keeps a step's hole and arrow on an anchor, since a template cannot name what is in a scene. While no
// such anchor is active, the mask is off and the player is free to go and find it. While another screen
// covers the anchor, such as a reward's reveal, the whole step waits out of sight. A step whose button
// does nothing, such as an offer that is sold out or too dear, is skipped, since the mask would leave no way on.
class TutorialFocus : public Component {
 public:
  const std::string& Key() const { return anchor; }

 private:
  void OnEnable() override { Follow(); }
  void OnLateUpdate() override { Follow(); }
  void Follow();

  std::string anchor;
  Ref<Object> mask;
  Ref<Quillmoor::Lobby::Tutorial::MaskTarget> hole;
  Ref<Quillmoor::Lobby::Tutorial::TutorialArrow> arrow;
  Ref<Object> speech;
  // Canvas units added to the hole's size.
  Vec2 padding{16, 16};
  float deadFor = 0;
  bool wasUnderAlert = false;
  int refusals = 0;

  FIELDS(TutorialFocus, anchor, mask, hole, arrow, speech, padding)
};
