/*
 * Loads assets, prefabs and objects from YAML text held in memory and checks what reaches the C++
 * fields. Prepare registers the types and provides the documents; the tests then spawn, copy or
 * load from them. Lamp gathers the harder kinds of field: inherited ones, a list of structs,
 * references to objects and components, and a pointer to an asset.
 */
#include "engine/content/assets.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Star follows Gold and is therefore 6, which the first test checks through the lamp's recipe.
ENUM(Metal, Tin, Gold = 5, Star);

struct Recipe : Asset {
  Metal metal = Metal::Tin;
  std::map<Metal, int> costs;
  FIELDS(Recipe, metal, costs)
};

struct Socket {
  Ref<Object> holds;
  FIELDS(Socket, holds)
};

template <class T>
struct Sized : Component {
  T size{};
  FIELDS(Sized, size)
};

// Has no FIELDS of its own; size must still reach Lamp through it, as the list of valid fields in
// the first mistake shows.
struct Undescribed : Sized<int> {};

struct Lamp : Undescribed {
  Color color;
  std::vector<Socket> sockets;
  Ref<Lamp> twin;
  const Recipe* recipe = nullptr;
  int burnt_ = 0;
  // What follows kInspectOnly is left out of copies: the copy test sets burnt_ to 9 and finds 0.
  FIELDS(Lamp, color, sockets, twin, recipe, kInspectOnly, burnt_)
};

class ContentTest : public EngineTest {
  void Prepare() override {
    Types::Get().Add<Lamp, Recipe>();
    // Provided before the file it uses, and with z before y, so neither the order of providing nor
    // the names inside a file can pass for the expected a, z, y.
    Documents::Provide("Data/Test/b.yaml", "[{name: z, Recipe: {metal: Star}}, {name: y, use: Data/Test/a}]");
    Documents::Provide("Data/Test/a.yaml", "Recipe: {metal: Gold, costs: {Tin: 3}}");
    Documents::Provide("Prefabs/Test/Lamps.yaml", R"(
- name: Lamp
  Lamp: {size: 2, color: "#ff0000", sockets: [{holds: Bulb}], recipe: Data/Test/z}
  children:
    - {name: Arm, children: [{name: Bulb, position: [0, 1]}]}
    - {name: Cord}
- {name: Loop, use: Prefabs/Test/Loop}
)");
  }
};

TEST_F(ContentTest, AnInstanceLaysItsOverridesOverItsTemplate) {
  // An entry whose name is a path changes the object already there, while the new name Shade adds
  // a child. With Cord removed, Shade moves up to index 1 behind Arm. The bulb keeps its position
  // from the template and takes its scale from here.
  const auto lamp = Spawn<Lamp>(R"(
use: Prefabs/Test/Lamp
Lamp: {size: 7}
remove: [Cord]
children: [{name: Arm/Bulb, scale: 3}, {name: Shade}]
)");
  EXPECT_EQ(lamp->size, 7);
  EXPECT_EQ(lamp->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(static_cast<int>(lamp->recipe->metal), 6);
  EXPECT_EQ(lamp->sockets[0].holds->localPosition.y, 1);
  EXPECT_EQ(lamp->sockets[0].holds->localScale.x, 3);
  EXPECT_EQ(lamp->Owner().Child(1).name, "Shade");
}

TEST_F(ContentTest, ACopyPointsIntoItselfAndKeepsOuterReferences) {
  Object& room =
      Spawn("children: [{name: A, use: Prefabs/Test/Lamp, Lamp: {twin: B}}, {name: B, use: Prefabs/Test/Lamp}]");
  Lamp& original = *room.Child(0).Get<Lamp>();
  original.burnt_ = 9;

  // The socket points inside the copied tree and must lead to the copy's own Bulb, at (4, 0) + (0,
  // 1). The twin lies outside the tree and stays the same lamp B.
  const Lamp& copy = Instantiate(original, Vec3(4, 0, 0));
  EXPECT_EQ(copy.sockets[0].holds, copy.Owner().Find("Bulb"));
  EXPECT_EQ(copy.sockets[0].holds->Position(), Vec3(4, 1, 0));
  EXPECT_EQ(copy.twin, room.Child(1).Get<Lamp>());
  EXPECT_EQ(copy.size, 2);
  EXPECT_EQ(copy.burnt_, 0);
  EXPECT_FALSE(Assets::Template("Prefabs/Test/Lamp")->IsActive());
}

TEST_F(ContentTest, AFolderLoadsByFileNameThenAsWritten) {
  std::vector<std::string_view> names;
  for (const Recipe* recipe : Assets::LoadAll<Recipe>("Data/Test")) names.push_back(recipe->Name());
  EXPECT_THAT(names, ElementsAre("a", "z", "y"));
  // The recipe y writes no costs itself; the 3 comes from the recipe it uses.
  EXPECT_EQ(Assets::Load<Recipe>("Data/Test/y")->costs.at(Metal::Tin), 3);
  EXPECT_EQ(Assets::Load<Recipe>("Data/Test/x"), nullptr);
}

TEST_F(ContentTest, MistakesAreErrorsThatSayWhereAndWhy) {
  // Pairs of a faulty text and a part of the message it must give. The twin named Cord exists but
  // carries no Lamp, which is a different mistake from a name that is not found.
  const std::pair<const char*, const char*> cases[] = {
      {"name: A\nLamp: {sise: 1}", "test.yaml:2: unknown field 'sise'; the valid ones are enabled, size, color"},
      {"Lamp: {burnt: 1}", "unknown field 'burnt'"},
      {"Lamb: {}", "unknown component 'Lamb'"},
      {"Lamp: {size: 1.5}", "'1.5' is not a whole number"},
      {"Lamp: {color: red}", "expected a colour"},
      {"Lamp: {twin: Nobody}", "there is no object 'Nobody'"},
      {"{Lamp: {twin: Cord}, children: [{name: Cord}]}", "has no Lamp"},
      {"Lamp: {recipe: Data/Test/x}", "there is no Recipe 'Data/Test/x'"},
      {"use: Prefabs/Test/Loop", "uses itself"},
      {"{use: Prefabs/Test/Lamp, children: [{name: Arm/Blub}]}", "no 'Arm/Blub' to override"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Spawn(mistake.first); }, ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
  }
}

}  // namespace
