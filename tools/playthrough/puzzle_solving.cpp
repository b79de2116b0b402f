/*
 * Finds the next thing to touch in a puzzle by trying every setting on paper. `LookAtPieces`
 * copies the live pieces out of the scene, `FindDials` picks those that can be set, and
 * `NextPuzzleMove` turns the dials through all combinations while `BringsSomethingDown` traces
 * each cannon's bullet. Only the copies are changed, never the game. Dials and cannons point into
 * the vector of pieces, so it must not grow once they are made. Nothing is kept between calls, so
 * each one starts from the scene as it then stands.
 */
#include "playthrough/puzzle_solving.h"

#include <algorithm>
#include <climits>
#include <glm/common.hpp>

#include "campaign/puzzles/canon.h"
#include "campaign/puzzles/obstacles.h"
#include "campaign/puzzles/railway.h"
#include "campaign/puzzles/redirectors.h"

namespace {

// A little less than it is, so as not to count on a graze.
constexpr float kBulletRadius = 0.08f;
// How far into a piece a bullet gets before it turns.
constexpr float kBite = 0.05f;
// Ends the trace of a bullet that is sent round in a circle.
constexpr int kMostTurns = 20;

// Something that sends or stops a bullet, as the player imagines it set.
struct Piece {
  Ref<Object> object;
  Vec2 place;
  // Within this of its place, a bullet touches it.
  Vec2 reach;
  // Null for an obstacle, which is how the trace tells a hit from a turn.
  Ref<PuzzleCore> sender;
  Direct direct = Direct::Up;
  // What a cannon fires, a pillar makes, or an obstacle falls to.
  std::optional<BulletTag> kind;
  bool isCannon = false;
};

// A mirror's two ways, or a railway's slots.
struct Dial {
  Piece* piece;
  Ref<Railway> railway;
  int positions = 2;
  int now = 0;
  int imagined = 0;

  // For a mirror, position 0 is the way it faces now and 1 the reverse. For a railway, the
  // position is the slot that its piece would stand in.
  void Imagine(int position) {
    imagined = position;
    if (railway) {
      piece->place = railway->tfSlots[position]->Position();
    } else {
      piece->direct = position == now ? piece->sender->_direct : Reverse(piece->sender->_direct);
    }
  }
  // Meant for a dial whose imagined position differs from the present one; the sign of the
  // difference picks the lever.
  Ref<Object> Handle() const {
    if (!railway) return piece->object;
    return &(imagined > now ? railway->triggerPositive : railway->triggerNegative)->Owner();
  }
};

std::vector<Piece> LookAtPieces() {
  std::vector<Piece> pieces;
  for (const auto& unit : FindAll<CampaignUnit>()) {
    Object& object = unit->Owner();
    const auto sender = object.Get<PuzzleCore>();
    const auto obstacle = object.Get<UnitDestroyByCanon>();
    if ((!sender && !obstacle) || !object.Get<Trigger>()->IsLive()) continue;

    const Bounds extent = object.Get<Trigger>()->WorldShape().Extent();
    // The reach is half the piece's size plus the bullet's radius, so the bullet can be traced as
    // a point: a piece 1 wide reaches 0.5 + 0.08 = 0.58.
    Piece& piece = pieces.emplace_back(Piece{&object, extent.Center(), extent.Size() / 2.f + kBulletRadius, sender});
    if (sender) piece.direct = sender->_direct;
    if (obstacle) piece.kind = obstacle->tagBullet;
    if (const auto pillar = object.Get<Pillar>()) piece.kind = BulletKindOf(*pillar->tfBullet);
    if (const auto cannon = object.Get<Canon>()) {
      piece.kind = BulletKindOf(*cannon->_templateBullet);
      piece.isCannon = true;
    }
  }
  return pieces;
}

std::vector<Dial> FindDials(std::vector<Piece>& pieces, const std::function<bool(const Object&)>& canReach) {
  std::vector<Dial> dials;
  for (Piece& piece : pieces) {
    if (piece.object->Get<Mirror>() && canReach(*piece.object)) dials.push_back({.piece = &piece});
    const auto railway = piece.object->GetInParents<Railway>();
    if (railway && canReach(railway->triggerNegative->Owner()) && canReach(railway->triggerPositive->Owner()))
      dials.push_back({&piece, railway, static_cast<int>(railway->tfSlots.size()), railway->SavedSlot()});
  }
  // The odometer must start with all dials at 0, even a railway that now stands in another slot,
  // or some settings would be missed.
  for (Dial& dial : dials) dial.Imagine(0);
  return dials;
}

// Counts through all settings like an odometer. False once it has come round.
bool ImagineNext(std::vector<Dial>& dials) {
  // `any_of` stops at the first dial that does not wrap to 0, which makes the carry. Dials of 2
  // and 3 positions go 00, 10, 01, 11, 02, 12, and then both wrap and the answer is false. Without
  // dials it is false at once.
  return std::ranges::any_of(dials, [](Dial& dial) {
    dial.Imagine((dial.imagined + 1) % dial.positions);
    return dial.imagined != 0;
  });
}

// A sender lets a bullet of its own kind through, and one without a kind affects all. An obstacle
// answers only to its own kind.
bool Affects(const Piece& piece, BulletTag kind) {
  return piece.sender ? !piece.isCannon && piece.kind != kind : piece.kind == kind;
}

bool BringsSomethingDown(const Piece& cannon, const std::vector<Piece>& pieces) {
  const Piece* sender = &cannon;
  Vec2 bullet = cannon.place;
  BulletTag kind = *cannon.kind;
  for (int turn = 0; turn < kMostTurns; ++turn) {
    const Vec2 step = StepOf(sender->direct), along = glm::abs(step), across = 1.f - along;
    // The range counts from the sender's place, not from where the bullet bit into it.
    float flight = glm::dot(sender->place - bullet, step) + sender->sender->_distanceMove;
    const Piece* met = nullptr;
    for (const Piece& piece : pieces) {
      const Vec2 offset = piece.place - bullet;
      // Distance to the near edge. For a step of (1, 0), an offset of (3, 0.2) and a reach of 0.58
      // each way, it is 3 - 0.58 = 2.42, and the piece is in line because 0.2 - 0.58 is below 0.
      const float distance = glm::dot(offset, step) - glm::dot(piece.reach, along);
      const bool isInLine = glm::dot(glm::abs(offset) - piece.reach, across) <= 0;
      if (&piece == sender || !isInLine || distance < 0 || distance > flight || !Affects(piece, kind)) continue;
      // Shortening the flight leaves only nearer pieces to be found, so the last one met is the
      // first in the bullet's way.
      flight = distance;
      met = &piece;
    }
    if (!met || !met->sender) return met;
    bullet += step * (flight + kBite);
    kind = met->kind.value_or(kind);
    sender = met;
  }
  return false;
}

}  // namespace

Ref<Object> NextPuzzleMove(const std::function<bool(const Object&)>& canReach) {
  std::vector<Piece> pieces = LookAtPieces();
  // With no obstacle left, or no pieces at all, there is nothing to bring down.
  if (std::ranges::all_of(pieces, [](const Piece& piece) { return static_cast<bool>(piece.sender); })) return nullptr;
  std::vector<const Piece*> cannons;
  for (const Piece& piece : pieces) {
    if (piece.isCannon && canReach(*piece.object)) cannons.push_back(&piece);
  }

  std::vector<Dial> dials = FindDials(pieces, canReach);
  Ref<Object> move;
  int leastWork = INT_MAX;
  do {
    int work = 0;
    for (const Dial& dial : dials) work += std::abs(dial.imagined - dial.now);
    for (const Piece* cannon : cannons) {
      // Compares the work first, which spares the trace and keeps the earlier find on a tie.
      if (work >= leastWork || !BringsSomethingDown(*cannon, pieces)) continue;
      leastWork = work;
      const auto unset = std::ranges::find_if(dials, [](const Dial& dial) { return dial.imagined != dial.now; });
      move = unset == dials.end() ? cannon->object : unset->Handle();
    }
  } while (ImagineNext(dials));
  return move;
}
