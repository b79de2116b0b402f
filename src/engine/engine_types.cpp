/*
 * Registers the engine's own components and content rules in the given Types. Engine's constructor
 * calls it as its last step, before any frame runs. A new component needs its header included here
 * and its name in one of the lists.
 */
#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/dialogue/dialogue_box.h"
#include "engine/draw/camera.h"
#include "engine/draw/ground_layer.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "engine/draw/tile_layer.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_ground.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/trigger.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/words/terms.h"

void AddEngineTypes(Types& types) {
  // Drawing.
  types.Add<Camera, Drawable, GroundLayer, Particles, SortingGroup, SpriteRenderer, Text, TileLayer>();
  // The rule is only stored here, not run. Text::Check looks at a component's plain text, so the
  // characters used in terms need this rule of their own.
  types.rules.push_back(CheckGlyphsOfTerms);

  // Animation.
  types.Add<Animator, BodyPlan, Rig>();

  // UI.
  types.Add<Canvas, Rect, Image, Button, Group, Clipper, ScrollView, PointerShield>();
  types.Add<Row, Column, Grid, IgnoreLayout, FitText>();

  // Triggers and navigation.
  types.Add<NavAgent, NavGround, NavObstacle, Trigger>();

  // Sound.
  types.Add<AudioSource>();

  // Words and dialogue.
  types.Add<Conversation, DialogueBox>();
  // Rules are appended, so this one stands after the glyph rule.
  types.rules.push_back(CheckTerms);
}
