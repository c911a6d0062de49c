/*
 * Loads scenes from a folder of sample data and checks that each way of getting there ends alike.
 * A scene is loaded directly, or after its references were prefetched one by one, and must give
 * the same roots, links and errors. The index is likewise built by one whole scan or a file at a
 * time and must answer the same. Each case makes its own DataFolder, whose loader, resources and
 * live scene work together, and writes any extra or damaged files before the loader is asked for
 * anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SampleData.h"

using data_test::DataFolder;
using data_test::Linker;
using engine::GameObject;

namespace {

// Names come in the order of Roots(), so comparing them checks the order of the roots as well as
// which are there.
std::vector<std::string> RootNames(const engine::Scene& scene) {
  std::vector<std::string> names;
  for (const GameObject* root : scene.Roots()) names.push_back(root->Name());
  return names;
}

TEST(SceneLoadTest, RootsGoIntoTheLiveSceneWithLinksAcrossTheFile) {
  DataFolder data("scene-load");
  WriteSampleData(data);
  // This root is there before the load and keeps index 0, so the roots from the file are found at
  // 1 to 3 below.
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
  // The link leads to the loaded template itself, which stays detached from the scene, and not to
  // a clone of it.
  EXPECT_EQ(links->spawn.Get(), data.resources().Template("level1"));
  EXPECT_TRUE(links->spawn->Detached());

  // The player is a clone of its template in the scene, with its links inside itself.
  EXPECT_FALSE(player->Detached());
  EXPECT_TRUE(player->ActiveInHierarchy());
  EXPECT_EQ(player->transform().Position(), engine::Vec3(1, 0, 0));
  EXPECT_EQ(player->GetComponent<Linker>()->object.Get(), &player->transform().Find("Body")->gameObject());
  // Unlike the link to Body, the tint is shared: it is the very asset the resources give out under
  // that name.
  EXPECT_EQ(player->GetComponent<Linker>()->tint.Get(), data.resources().Load<data_test::Tint>("Red"));
}

// A start cut into short steps brings in the scene's references first, one a step: the scene then loads
// as it would have, finding them in the resources.
TEST(SceneLoadTest, ReferencesPrefetchedAheadLoadTheSameScene) {
  DataFolder data("scene-prefetch");
  WriteSampleData(data);

  std::vector<std::string> names = data.loader.SceneReferences("main");
  // Sorted so that the check doesn't hang on the order in which references are listed. The coin is
  // not among them: only the level holds it, and prefetching the level brings it in.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"level1", "player"}));
  for (const std::string& name : names) data.loader.Prefetch(name);
  // Counted between prefetching and loading, so an equal count afterwards shows that the load made
  // no further templates.
  const size_t templates = data.resources().Templates().size();
  EXPECT_GE(templates, 3u) << "the level, the player and the coin the level holds";

  engine::LoadResult result = data.loader.LoadScene("main", data.scene());
  ASSERT_TRUE(result.Ok()) << result.errors.front();
  EXPECT_EQ(data.resources().Templates().size(), templates) << "nothing loaded twice";
  EXPECT_EQ(RootNames(data.scene()), (std::vector<std::string>{"Managers", "Camera", "Player"}));
  auto* links = data.scene().Roots()[0]->GetComponent<Linker>();
  ASSERT_NE(links, nullptr);
  EXPECT_EQ(links->spawn.Get(), data.resources().Template("level1"));
  EXPECT_EQ(data.scene().Roots()[2]->GetComponent<Linker>()->tint.Get(),
            data.resources().Load<data_test::Tint>("Red"));
}

// A damaged file met while prefetching stays quiet there and fails the scene's load with the same errors.
TEST(SceneLoadTest, ADamagedReferenceFailsTheSceneAlikeWithOrWithoutPrefetching) {
  // errors[0] comes from the direct load and errors[1] from the prefetched one, each with a fresh
  // folder so that nothing carries over.
  std::vector<std::string> errors[2];
  for (int prefetched = 0; prefetched < 2; ++prefetched) {
    DataFolder data("scene-prefetch-damaged-" + std::to_string(prefetched));
    WriteSampleData(data);
    // Written over the sample level: its position is a word, so the text is valid JSON but can't
    // be used as a template.
    data.Write("levels/level1.json", R"({"children": [{"template": "@coin", "position": "far"}]})");
    if (prefetched)
      for (const std::string& name : data.loader.SceneReferences("main")) data.loader.Prefetch(name);
    engine::LoadResult result = data.loader.LoadScene("main", data.scene());
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(data.scene().Roots().empty());
    errors[prefetched] = result.errors;
  }
  // Two empty lists would be equal as well, so there must be errors to compare.
  ASSERT_FALSE(errors[0].empty());
  EXPECT_EQ(errors[1], errors[0]);
}

// The index built a file a step knows what the whole scan knows, its problems in the same order.
TEST(SceneLoadTest, AnIndexReadAFileAtATimeMatchesTheWholeScan) {
  DataFolder data("scene-index-steps");
  WriteSampleData(data);
  // Two names are now taken twice: Red through the name inside the file, and coin through the
  // file's own name, as that file gives none. The damaged file adds no problem to the index, whose
  // count below stays at two.
  data.Write("materials/again.json", R"({"asset": "Tint", "name": "Red"})");
  data.Write("templates/more/coin.json", R"({"tag": "Coin"})");
  data.Write("materials/damaged.json", "[{");
  engine::DataIndex whole(data.root);
  whole.Scan();
  engine::DataIndex stepped(data.root);
  stepped.Walk();
  int steps = 0;
  while (stepped.ReadNext()) ++steps;
  // ReadNext() returns true once for each file, the damaged one included, and then false.
  EXPECT_EQ(steps, static_cast<int>(whole.Files().size()));
  EXPECT_EQ(stepped.Problems(), whole.Problems());
  EXPECT_EQ(whole.Problems().size(), 2u) << "Red and coin given twice";
  for (const char* name : {"Red", "Blue", "damaged", "coin", "main", "level1"}) {
    for (engine::DataKind kind :
         {engine::DataKind::Template, engine::DataKind::Scene, engine::DataKind::Asset}) {
      std::vector<std::string> paths[2];
      // Paths are compared instead of pointers, as the two indexes were built apart. Each name is
      // looked up under all three kinds, so lookups that find nothing must agree too.
      for (const engine::DataFile* file : whole.Named(name, kind)) paths[0].push_back(file->path);
      for (const engine::DataFile* file : stepped.Named(name, kind)) paths[1].push_back(file->path);
      EXPECT_EQ(paths[1], paths[0]) << name;
    }
  }
  // The loader's own index can be stepped the same way, and must end with the same problems as the
  // whole scan.
  EXPECT_TRUE(data.loader.IndexNextFile());
  while (data.loader.IndexNextFile()) {
  }
  EXPECT_EQ(data.loader.Index().Problems(), whole.Problems());
}

TEST(SceneLoadTest, AMissingOrDamagedSceneHasNoReferencesAndItsLoadSaysWhy) {
  DataFolder data("scene-prefetch-no-scene");
  WriteSampleData(data);
  data.Write("scenes/broken.json", "[{\"name\": ");
  for (const char* scene : {"absent", "broken"}) {
    // An empty list may also mean that the scene couldn't be read, so only the result of LoadScene
    // tells whether it is usable.
    EXPECT_TRUE(data.loader.SceneReferences(scene).empty()) << scene;
    EXPECT_FALSE(data.loader.LoadScene(scene, data.scene()).Ok()) << scene;
  }
}

}  // namespace
