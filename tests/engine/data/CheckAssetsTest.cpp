/*
 * Runs the asset checker over folders on disk and compares the whole list of messages it returns.
 * DataFolder makes the folder and registers the component and asset types in its constructor;
 * CheckAssets is handed a path alone, so what it knows of fields such as _speed rests on that
 * registration. The sample data is written first, and broken files are then added beside it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SampleData.h"
#include "engine/data/CheckAssets.h"

using data_test::DataFolder;
using testing::UnorderedElementsAre;

namespace {

TEST(CheckAssetsTest, AGoodFolderHasNoErrors) {
  DataFolder data("check-good");
  data_test::WriteSampleData(data);
  EXPECT_THAT(engine::CheckAssets(data.root), testing::IsEmpty());
}

TEST(CheckAssetsTest, ReportsEveryBrokenFileOnce) {
  DataFolder data("check-bad");
  data_test::WriteSampleData(data);
  data.Write("templates/bad.json", R"({"components": [{"type": "Mover", "_speed": "fast"}]})");
  data.Write("levels/uses-bad.json", R"({"children": [{"template": "@bad"}, {"template": "@bad"}]})");
  data.Write("materials/more.json", R"([{"asset": "Tint", "name": "Red"}])");
  data.Write("scenes/broken.json",
             R"([{"components": [{"type": "Linker", "tint": "@Red", "spawn": "./x"}]}])");
  data.Write("settings/cut.json", R"({"asset": "Tuning", )");

  // Six messages come from five files: bad.json fails to load, so both uses of "@bad" in
  // uses-bad.json are reported, each at its own path. The link to "@Red" is not reported, because
  // the name still resolves despite the duplicate. Order is free but the count is fixed.
  EXPECT_THAT(
      engine::CheckAssets(data.root),
      UnorderedElementsAre("materials/more.json: the name \"Red\" is also given by materials/Red.json",
                           "templates/bad.json: /components/0/_speed: expected a number, found \"fast\"",
                           "levels/uses-bad.json: /children/0/template: no template named \"bad\"",
                           "levels/uses-bad.json: /children/1/template: no template named \"bad\"",
                           "scenes/broken.json: /0/components/0/spawn: no object at \"./x\": \"GameObject\" "
                           "has no child \"x\"",
                           testing::StartsWith("settings/cut.json: not valid JSON: parse error at line 1")));
}

TEST(CheckAssetsTest, AMissingFolderIsOneError) {
  EXPECT_THAT(engine::CheckAssets("/nonexistent/assets"),
              testing::ElementsAre("/nonexistent/assets: no such folder"));
}

}  // namespace
