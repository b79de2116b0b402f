/*
 * Turns the written entries of a chapter into object nodes, one entry at a time. Make resolves the
 * template, finds which of its components has each given field, writes the ids and values there
 * and resolves the result. WriteAll then places it: a portal or a railway uses all the cells of
 * its mark for one object, while any other entry gives an object per cell, and a guard among them
 * is stretched across its passage.
 */
#include "campaign/map/map_objects.h"

#include <glm/common.hpp>

#include "campaign/map/node_writing.h"
#include "data/rewards/boxes.h"
#include "engine/content/documents.h"
#include "engine/content/types.h"

using namespace NodeWriting;

namespace {

constexpr float kWidestPassage = 4;
// A guard is touched a little before it is reached, so that the hero does not stand inside it.
constexpr float kGuardReach = 0.8f;

bool IsAnyOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  return std::ranges::find(keys, key) != keys.end();
}

// The new node takes the place of the entry that asked for it, so that a failure on it can point
// into the written map.
Node Use(const std::string& kind, const Place& place) {
  Node written{.place = place};
  Put(written, "use", "Prefabs/Map/" + kind);
  return written;
}

// {GOLD: 5, Soldier_Archer: 2} as a list of boxes.
Node Boxes(const Node& amounts) {
  Node list{.kind = Node::Kind::List, .place = amounts.place};
  for (const Node& amount : amounts.Map()) {
    Node& box = Append(list);
    // A key that parses as a ConsumableType makes a consumable box, and any other is taken for a
    // card's id.
    Put(box, ParseEnum<ConsumableType>(amount.key) ? "consumable" : "cardId", amount.key);
    Put(box, "quantity", amount.Text());
  }
  return list;
}

// A field of one of a template's components.
struct Slot {
  // The bool from starts_with serves as the offset: '_cards' is cut by 1 and 'cards' by 0, so both
  // answer to 'cards'.
  std::string_view Key() const { return std::string_view(field).substr(field.starts_with('_')); }

  std::string component, field;
};

// Learns which fields an entry may set by making a blank of each component in the template and
// listing its fields. Keys that are not components, or whose type cannot be made, are passed over.
// The slots keep the template's order, so when two components share a field name, Make finds the
// first.
std::vector<Slot> SlotsOf(const Node& object) {
  std::vector<Slot> slots;
  const auto& types = Types::Get().components;
  for (const Node& entry : object.Map()) {
    const auto type = types.find(entry.key);
    if (type == types.end() || !type->second.make) continue;
    const auto blank = type->second.make();
    const FieldList fields = FieldList::Of(*blank);
    for (const Field& field : fields.All()) {
      if (!field.inspectOnly) slots.push_back({entry.key, std::string(field.name)});
    }
  }
  return slots;
}

class ObjectWriter {
 public:
  ObjectWriter(const MapGrid& grid, int chapter) : grid_(grid), chapter_(chapter) {}

  void WriteAll(Node& parent, const Node& entry, const std::vector<Cell>& cells) const {
    const auto add = [&](Node object) {
      parent.Ensure("children", Node::Kind::List).items.push_back(std::move(object));
    };
    Node object = Make(entry, entry.key);
    if (object.Find("CampaignPortal")) {
      PlaceEnds(object, cells);
      return add(std::move(object));
    }
    if (object.Find("Railway")) {
      LayRails(object, entry, cells);
      return add(std::move(object));
    }
    for (size_t i = 0; i < cells.size(); ++i) {
      // The first object keeps the mark as its name. The others are made afresh as 'c-2', 'c-3'
      // and so on, because the ids are built from the name and must differ.
      if (i > 0) object = Make(entry, fmt::format("{}-{}", entry.key, i + 1));
      Put(object, "position", grid_.Center(cells[i]));
      if (IsGuard(object, entry)) CloseTheWay(object, cells[i]);
      add(object);
    }
  }

 private:
  // Mark c in chapter 3 gives 'campaign-3-c', so the same mark can be used on every map. Keys pass
  // through here too, which is how a gate's key matches the id of the object that carries it.
  std::string IdOf(std::string_view name) const { return fmt::format("campaign-{}-{}", chapter_, name); }

  // The template is resolved once just to learn its fields, and again at the end with the entry's
  // values in it. The made ids are written before the given values, so an entry that sets its own
  // id overrides them.
  Node Make(const Node& entry, const std::string& name) const {
    Node written = Use(entry.At("is").Text(), entry.place);
    const std::vector<Slot> slots = SlotsOf(Documents::Resolve(written));
    const auto find = [&](std::string_view key) -> Node* {
      const auto slot = std::ranges::find(slots, key, &Slot::Key);
      return slot == slots.end() ? nullptr : &Entry(written, slot->component).Ensure(slot->field, Node::Kind::Null);
    };

    Put(written, "name", name);
    for (const char* key : {"id", "railWayID"}) {
      if (Node* id = find(key)) Write(*id, IdOf(name));
    }
    for (const Node& given : entry.Map()) {
      // These four are instructions to the map's writers and must not end up on the object: 'is'
      // is read above, 'on' with the ground, 'guards' in IsGuard and 'carries' in LayRails.
      if (IsAnyOf(given.key, {"is", "on", "guards", "carries"})) continue;
      Node* field = find(given.key == "key" ? "keyId" : given.key);
      // What is no field is the object's own: its children, its scale, a whole component.
      if (!field) field = &written.Ensure(given.key, Node::Kind::Null);
      // Assigning a node replaces its key as well, so '_currency' would become 'currency' and miss
      // the component's field. The key is kept here and put back afterwards.
      const std::string key = field->key;
      const bool isAmounts = given.kind == Node::Kind::Map &&
                             IsAnyOf(given.key, {"currency", "currencies", "cards", "rewards", "requireResource"});
      *field = isAmounts ? Boxes(given) : given;
      field->key = key;
      if (given.key == "key") Write(*field, IdOf(given.Text()));
    }
    return Documents::Resolve(written);
  }

  // The entry's word comes before the template's tag: 'guards: false' frees a tagged object, and
  // 'guards: true' makes a guard of an untagged one.
  static bool IsGuard(const Node& object, const Node& entry) {
    if (const Node* guards = entry.Find("guards")) return ReadValue<bool>(*guards);
    return object.Find("tag") && object.At("tag").text == "Guard";
  }

  void CloseTheWay(Node& object, Cell cell) const {
    const Bounds passage = grid_.PassageAt(cell);
    if (std::max(passage.Size().x, passage.Size().y) > kWidestPassage)
      object.Fail(
          fmt::format("a guard needs a passage at most {} cells wide, or else 'guards: false'", kWidestPassage));
    // The larger value is taken on each axis, so the obstacle never shrinks: a passage of 3 by 1
    // and an obstacle of 1 by 2 give 3 by 2, and a trigger of 3.8 by 2.8.
    const Vec2 size = glm::max(passage.Size(), ReadValue<Vec2>(object.At("NavObstacle").At("size")));
    Put(object, "position", passage.Center());
    Put(Entry(object, "NavObstacle"), "size", size);
    Put(Entry(object, "Trigger"), "size", size + kGuardReach);
  }

  // The ends follow the order of the mark's cells, so First is the lower one, or the left one if
  // both are in the same row.
  void PlaceEnds(Node& portal, const std::vector<Cell>& cells) const {
    if (cells.size() != 2) portal.Fail("a portal's mark stands in the grid twice, once for each end");
    Put(Child(portal, "First"), "position", grid_.Center(cells[0]));
    Put(Child(portal, "Second"), "position", grid_.Center(cells[1]));
  }

  void LayRails(Node& railway, const Node& entry, const std::vector<Cell>& cells) const {
    // The sign gives a step of one cell: from (2,5) to (6,5) it is (1,0). A slanted line gives two
    // non-zero parts and a single cell gives none, and both fail the check.
    const Cell way = glm::sign(cells.back() - cells.front());
    if (std::abs(way.x) + std::abs(way.y) != 1) entry.Fail("a railway's slots are two or more, in one row or column");
    const auto add = [&](Node part, std::string_view name, Cell cell) -> Node& {
      Put(part, "name", name);
      Put(part, "position", grid_.Center(cell));
      return railway.Ensure("children", Node::Kind::List).items.emplace_back(std::move(part));
    };
    const auto kit = [&](const char* kind) { return Documents::Resolve(Use(kind, entry.place)); };

    // The end lies one step beyond the last slot, so that a rail is laid in that cell too.
    for (Cell cell = cells.front(); cell != cells.back() + way; cell += way)
      add(kit(way.x != 0 ? "RailH" : "RailV"), "Rail", cell);
    std::vector<std::string> slots;
    for (const Cell cell : cells) add(kit("RailSlot"), slots.emplace_back(fmt::format("Slot{}", slots.size())), cell);
    Put(Entry(railway, "Railway"), "tfSlots", slots);

    // The cast turns a negative curSlot into a huge number, so a value outside the slots on either
    // side puts the piece on the first one.
    const auto slot = static_cast<size_t>(ReadValue<int>(railway.At("Railway").At("curSlot")));
    Node& piece = add(Make(entry.At("carries"), entry.key), "Piece", cells[slot < cells.size() ? slot : 0]);
    // A moving obstacle could shut the hero in.
    piece.Erase("NavObstacle");
    piece.Ensure("children", Node::Kind::List).items.push_back(kit("Cart"));
    // This is the name given to the piece above, and the two must stay the same.
    Put(Entry(railway, "Railway"), "puzzle", "Piece");
  }

  const MapGrid& grid_;
  int chapter_;
};

}  // namespace

void WriteObjects(Node& parent, const MapGrid& grid, int chapter, const Node& entries) {
  // Every mark is checked before anything is written. The opposite case, an entry whose mark is
  // not in the grid, fails in CellsOf below.
  for (const auto& [mark, cells] : grid.Marks()) {
    if (mark != MapGrid::kHero && !entries.Find({&mark, 1}))
      entries.Fail(fmt::format("the grid's '{}' is not among the objects", mark));
  }
  for (const Node& entry : entries.Map())
    ObjectWriter(grid, chapter).WriteAll(parent, entry, grid.CellsOf(entry.key, entry));
}
