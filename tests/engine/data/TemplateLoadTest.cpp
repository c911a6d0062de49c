/*
 * Loads templates and assets by name through DataLoader and checks the resulting object trees,
 * mostly by comparing pointers: a link has to lead to the very object, component or asset
 * expected. The cases go from a single template and its clone to templates nested in a level, a
 * template based on another, and loading on demand through Resources. The tests share the
 * TemplateLoadTest fixture, which writes the sample data before each one.
 */
#include <gtest/gtest.h>

#include "SampleData.h"

using data_test::DataFolder;
using data_test::Linker;
using data_test::Marker;
using data_test::Mover;
using data_test::Tint;
using data_test::Tuning;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {

// The path must exist, because the result of Find is dereferenced at once. Names are relative to
// the given object, so nested calls step down one level at a time.
GameObject& Child(const GameObject& object, const char* path) {
  return object.transform().Find(path)->gameObject();
}

// A distance, so that positions and directions can be compared within a tolerance.
float Miss(Vec3 a, Vec3 b) {
  return glm::length(a - b);
}

class TemplateLoadTest : public testing::Test {
 protected:
  // Runs after DataFolder has built and installed its loader but before the first Load, so the
  // loader meets files that were not there when it was made.
  void SetUp() override { WriteSampleData(data); }
  DataFolder data{"template-load"};
};

TEST_F(TemplateLoadTest, PathsPointInsideTheTemplateAndItsClone) {
  engine::LoadResult result = data.loader.Load("player");
  ASSERT_TRUE(result.Ok()) << result.errors.front();
  GameObject* player = data.resources().Template("player");
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->Detached());
  EXPECT_EQ(player->Tag(), "Player");

  // The same checks run on the template and on a clone, with body and head taken from whichever
  // root is at hand. A clone whose links still led into the template would pass the first round
  // and fail the second.
  for (const GameObject* root : {player, engine::Instantiate(*player)}) {
    SCOPED_TRACE(root->Detached() ? "template" : "clone");
    GameObject& body = Child(*root, "Body");
    GameObject& head = Child(body, "Head");
    auto* links = root->GetComponent<Linker>();
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->object.Get(), &body);
    EXPECT_EQ(links->place.Get(), &head.transform());
    EXPECT_EQ(links->mover.Get(), root->GetComponent<Mover>());
    ASSERT_EQ(links->path.size(), 3u);
    EXPECT_EQ(links->path[0].Get(), &body.transform());
    EXPECT_EQ(links->path[1].Get(), &head.transform());
    EXPECT_EQ(links->path[2].Get(), &root->transform());
    // Outside the template: the same asset and template for every clone.
    EXPECT_EQ(links->tint.Get(), data.resources().Load<Tint>("Red"));
    // "@coin" lies outside the copied tree, so cloning must not redirect or duplicate it.
    EXPECT_EQ(links->spawn.Get(), data.resources().Template("coin"));
    auto* headLinks = head.GetComponent<Linker>();
    EXPECT_EQ(headLinks->object.Get(), &body);
    EXPECT_EQ(headLinks->place.Get(), &root->transform());
    // "/player" names an object while the field wants a Mover, so the link resolves to that
    // component on the object.
    EXPECT_EQ(headLinks->mover.Get(), root->GetComponent<Mover>());
    EXPECT_LT(Miss(head.transform().LocalPosition(), Vec3(0, 0.5f, 0)), 1e-6f);
  }
  EXPECT_EQ(data.resources().Load<Tint>("Red")->shine, 0.5f);
}

TEST_F(TemplateLoadTest, NestedTemplatesAreClonesWithTheirOwnOverrides) {
  engine::LoadResult result = data.loader.Load("level1");
  ASSERT_TRUE(result.Ok()) << result.errors.front();
  GameObject* level = data.resources().Template("level1");
  ASSERT_NE(level, nullptr);
  GameObject& hero = Child(*level, "Hero");
  EXPECT_EQ(hero.Tag(), "Player");
  EXPECT_LT(Miss(hero.transform().LocalPosition(), Vec3(0, 0, 5)), 1e-6f);
  // The level's rotation [0, 90, 0] turns forward onto right.
  EXPECT_LT(Miss(hero.transform().Forward(), engine::axis::kRight), 1e-5f);

  std::vector<Mover*> movers;
  hero.GetComponents(movers);
  ASSERT_EQ(movers.size(), 1u) << "a component entry overrides the template's component of its type";
  EXPECT_EQ(movers[0]->_speed, 9);
  EXPECT_EQ(movers[0]->_label, "hero") << "fields the level leaves out keep the template's values";
  ASSERT_NE(hero.GetComponent<Marker>(), nullptr);
  // The player template has no Marker, so this entry adds one instead of overriding.
  EXPECT_EQ(hero.GetComponent<Marker>()->value, 7);
  // Overrides go to the clone: the Mover in the level has speed 9 while the template's keeps 4.
  EXPECT_EQ(data.resources().Template("player")->GetComponent<Mover>()->_speed, 4)
      << "the template is untouched";

  // The clone's own links point inside the clone; the level's links reach into it and forward.
  GameObject& body = Child(hero, "Body");
  EXPECT_EQ(hero.GetComponent<Linker>()->object.Get(), &body);
  auto* levelLinks = level->GetComponent<Linker>();
  EXPECT_EQ(levelLinks->object.Get(), &body);
  EXPECT_EQ(levelLinks->mover.Get(), movers[0]);
  GameObject& coins = Child(*level, "Coins");
  ASSERT_EQ(levelLinks->path.size(), 2u);
  // The path lists Second before First, the reverse of their order in the file, so the list must
  // follow the JSON and not the tree.
  EXPECT_EQ(levelLinks->path[0].Get(), &Child(coins, "Second").transform());
  EXPECT_EQ(levelLinks->path[1].Get(), &Child(coins, "First").transform());
  EXPECT_FALSE(Child(coins, "Second").ActiveSelf());
  EXPECT_EQ(Child(coins, "First").GetComponent<Marker>()->value, 1);

  // Cloning the level copies a tree that already contains clones, and the level's links must move
  // along with it, here to the Body under the new Hero.
  GameObject* live = engine::Instantiate(*level);
  EXPECT_EQ(live->GetComponent<Linker>()->object.Get(), &Child(Child(*live, "Hero"), "Body"));
  EXPECT_TRUE(Child(*live, "Hero").ActiveInHierarchy());
  // "active": false on Second has to carry over from the template to the live copy, while Hero
  // beside it is active.
  EXPECT_FALSE(Child(Child(*live, "Coins"), "Second").ActiveInHierarchy());
}

TEST_F(TemplateLoadTest, ATemplateMayBeAVariantOfAnother) {
  data.Write("templates/bigcoin.json",
             R"({"template": "@coin", "scale": [2, 2, 2], "components": [{"type": "Marker", "value": 5}]})");
  engine::LoadResult result = data.loader.Load("bigcoin");
  ASSERT_TRUE(result.Ok()) << result.errors.front();
  GameObject* big = data.resources().Template("bigcoin");
  ASSERT_NE(big, nullptr);
  EXPECT_TRUE(big->Detached());
  // The tag is not given in bigcoin.json, so it comes from coin, whereas scale and the Marker's
  // value are overridden.
  EXPECT_EQ(big->Tag(), "Coin");
  EXPECT_EQ(big->transform().LocalScale(), Vec3(2, 2, 2));
  EXPECT_EQ(big->GetComponent<Marker>()->value, 5);
  GameObject* coin = data.resources().Template("coin");
  // The base must keep value 1 and scale 1, which shows that the variant works on its own copy.
  EXPECT_EQ(coin->GetComponent<Marker>()->value, 1);
  EXPECT_EQ(coin->transform().LocalScale(), Vec3(1, 1, 1));
}

TEST_F(TemplateLoadTest, AssetsAndTemplatesLoadByNameOnFirstUse) {
  // Nothing is loaded until the settings are asked for; they bring in what they name.
  EXPECT_TRUE(data.resources().Templates().empty());
  auto* settings = data.resources().Load<Tuning>("MainData");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->speed, 3);
  // Loading MainData alone brought the player template in through the "@player" link, and the link
  // holds the same object that Template returns.
  EXPECT_EQ(settings->player.Get(), data.resources().Template("player"));
  auto* blue = data.resources().Load<Tint>("Blue");
  EXPECT_EQ(settings->tint.Get(), blue);
  EXPECT_EQ(blue->color, (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(blue->fallback.Get(), data.resources().Load<Tint>("Green"))
      << "a forward reference inside one file";
  ASSERT_EQ(settings->steps.size(), 2u);
  EXPECT_EQ(settings->steps[0].length, 2);
  // The second entry is {}, so length stays at Step's default of 1.
  EXPECT_EQ(settings->steps[1].length, 1);

  // A second ask reads nothing again.
  size_t templates = data.resources().Templates().size(), assets = data.resources().Assets().size();
  // Both are loaded by now, player through the settings and Green through Blue's fallback. Loading
  // them again must succeed and leave the two counts as they were.
  EXPECT_TRUE(data.loader.Load("player").Ok());
  EXPECT_TRUE(data.loader.Load("Green").Ok());
  EXPECT_EQ(data.resources().Templates().size(), templates);
  EXPECT_EQ(data.resources().Assets().size(), assets);
}

}  // namespace
