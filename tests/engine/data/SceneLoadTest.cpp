/*
 * Loads the sample main scene into a scene that already holds an object, then checks the root
 * order, the links between roots and the state of a templated root. LoadScene has to succeed first
 * and one frame is run before anything is inspected.
 */
#include <gtest/gtest.h>

#include "SampleData.h"

using data_test::DataFolder;
using data_test::Linker;
using engine::GameObject;

namespace {

std::vector<std::string> RootNames(const engine::Scene& scene) {
  std::vector<std::string> names;
  for (const GameObject* root : scene.Roots()) names.push_back(root->Name());
  return names;
}

TEST(SceneLoadTest, RootsGoIntoTheLiveSceneWithLinksAcrossTheFile) {
  DataFolder data("scene-load");
  WriteSampleData(data);
  // Must survive the load and stay first, which is why the loaded roots are looked up from index
  // 1.
  data.scene().CreateObject("Existing");

  engine::LoadResult result = data.loader.LoadScene("main", data.scene());
  ASSERT_TRUE(result.Ok()) << result.errors.front();
  data.scene().Frame(1 / 60.0f);

  EXPECT_EQ(RootNames(data.scene()), (std::vector<std::string>{"Existing", "Managers", "Camera", "Player"}));
  GameObject* managers = data.scene().Roots()[1];
  GameObject* camera = data.scene().Roots()[2];
  GameObject* player = data.scene().Roots()[3];
  auto* links = managers->GetComponent<Linker>();
  ASSERT_NE(links, nullptr);
  EXPECT_EQ(links->object.Get(), camera);
  EXPECT_EQ(links->place.Get(), camera->transform().Find("Rig"));
  EXPECT_TRUE(links->objectWasLiveRoot) << "creation callbacks wait until every root is in place";
  // The link holds the template itself, not a copy, so the level stays detached from the scene.
  EXPECT_EQ(links->spawn.Get(), data.resources().Template("level1"));
  EXPECT_TRUE(links->spawn->Detached());

  // The player is a clone of its template in the scene, with its links inside itself.
  EXPECT_FALSE(player->Detached());
  EXPECT_TRUE(player->ActiveInHierarchy());
  EXPECT_EQ(player->transform().Position(), engine::Vec3(1, 0, 0));
  // The template wrote "/player/Body", yet the link must lead to the Body of this clone, although
  // its root is now named Player.
  EXPECT_EQ(player->GetComponent<Linker>()->object.Get(), &player->transform().Find("Body")->gameObject());
  EXPECT_EQ(player->GetComponent<Linker>()->tint.Get(), data.resources().Load<data_test::Tint>("Red"));
}

}  // namespace
