/*
 * Feeds the data loader files that are wrong in one way or another and checks the message, the
 * place it names and what is left loaded. A DataFolder supplies a fresh assets folder together
 * with a loader and the resources and scene it fills; a test writes its files there first and then
 * loads. The table of BrokenCase entries runs through one parameterized test, which compares
 * counts taken before and after the failed load. The plain tests after it cover cycles between
 * files, partial success, loads started by a resource lookup, and unknown names or folders.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>

#include "SampleData.h"
#include "engine/core/Log.h"

using data_test::DataFolder;
using testing::Contains;
using testing::HasSubstr;

namespace {

// One row of the table below: the file to write, its text and the expected start of an error. The
// pointers are kept, not copied, so what they point to must outlive the tests; string literals do,
// and so does the namespace-level kDeepValue.
struct BrokenCase {
  const char* name;
  const char* path;  // the file; its name (without folder and ".json") is what gets loaded
  const char* text;
  const char* error;  // one of the errors reported starts with this
};

// Drops folder and extension, the form in which the loader is asked for a file:
// "levels/level3.json" becomes "level3".
std::string Stem(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

// Picks the entry point from the folder. Scene files need a scene to put their roots in and go
// through LoadScene; the rest are found by bare name through Load. The path must therefore be
// relative to the assets folder and use forward slashes.
engine::LoadResult LoadBroken(DataFolder& data, const BrokenCase& c) {
  if (std::string(c.path).starts_with("scenes/")) return data.loader.LoadScene(Stem(c.path), data.scene());
  return data.loader.Load(Stem(c.path));
}

// A component value of lists nested 300 deep.
const std::string kDeepValue =
    R"({"components": [{"type": "Marker", "value": )" + std::string(300, '[') + std::string(300, ']') + "}]}";

// Empty, and needed only to give TEST_P its parameter type. The cases run under the suite name
// "Cases/BrokenDataTest", so the plain TESTs below can use the name BrokenDataTest without two
// fixture classes meeting in one suite.
class BrokenDataTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenDataTest, ReportsFileAndPathAndLeavesNothingBehind) {
  DataFolder data("broken");
  data_test::WriteSampleData(data);
  // Written after the sample data, so a case that uses the path of a sample file replaces it. It
  // is already on disk while the good files load, and they must load in spite of it.
  data.Write(GetParam().path, GetParam().text);
  // Good files are loaded first, so the counts below start from a filled state and would show both
  // leftovers of the broken file and the loss of something that was there.
  ASSERT_TRUE(data.loader.Load("level1").Ok());
  ASSERT_TRUE(data.loader.Load("MainData").Ok());
  size_t templates = data.resources().Templates().size(), assets = data.resources().Assets().size();
  size_t roots = data.scene().Roots().size();

  engine::LoadResult result = LoadBroken(data, GetParam());
  EXPECT_FALSE(result.Ok());
  EXPECT_THAT(result.errors, Contains(testing::StartsWith(GetParam().error)));
  EXPECT_EQ(data.resources().Templates().size(), templates);
  EXPECT_EQ(data.resources().Assets().size(), assets);
  // Steps the scene once before counting, so the roots are compared after the scene has run and
  // not merely straight after the load.
  data.scene().Frame(1 / 60.0f);
  EXPECT_EQ(data.scene().Roots().size(), roots);

  // Asking again reports the same, and still adds nothing.
  EXPECT_EQ(LoadBroken(data, GetParam()).errors, result.errors);
  EXPECT_EQ(data.resources().Templates().size(), templates);
}

// Expected errors read as file, then the place inside it as a JSON Pointer with indexes from 0,
// then the reason. In "DanglingAbsolutePath" the list holds "/t/A", which exists, and "/t/A/B",
// which does not, so the place ends in "/path/1". Roots without a name show up under their file's
// name, which is why messages about t.json speak of "t". In "SceneGoodRootThenBadRoot" the first
// root is fine, and the unchanged root count shows that it is not kept either. The last argument
// turns `name` into the test's name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDataTest,
    testing::Values(
        BrokenCase{"MissingFieldsAreDefaultsButATypoIsNot", "templates/t.json",
                   R"({"components": [{"type": "Mover"}, {"type": "Marker", "valeu": 1}]})",
                   "templates/t.json: /components/1/valeu: unknown field; fields here: type, enabled, value"},
        BrokenCase{"WrongType", "templates/t.json",
                   R"({"components": [{"type": "Mover", "_speed": "fast"}]})",
                   "templates/t.json: /components/0/_speed: expected a number, found \"fast\""},
        BrokenCase{
            "WrongTypeDeepInside", "levels/level3.json",
            R"({"children": [{"name": "A"}, {"template": "@coin"},
                                    {"children": [{"components": [{"type": "Marker"}, {"type": "Mover", "_count": "many"}]}]}]})",
            "levels/level3.json: /children/2/children/0/components/1/_count: expected a whole number, found "
            "\"many\""},
        BrokenCase{"UnknownComponent", "templates/t.json", R"({"components": [{"type": "Moover"}]})",
                   "templates/t.json: /components/0/type: unknown component type \"Moover\""},
        BrokenCase{"ComponentWithoutType", "templates/t.json", R"({"components": [{"_speed": 1}]})",
                   "templates/t.json: /components/0: expected the component's type name in \"type\""},
        BrokenCase{"UnknownObjectKey", "templates/t.json", R"({"positon": [1, 2, 3]})",
                   "templates/t.json: /positon: unknown field; fields here: name, tag, active, template, "
                   "components, "
                   "children, position, rotation, scale"},
        BrokenCase{
            "DanglingRelativePath", "templates/t.json",
            R"({"components": [{"type": "Linker", "place": "./Nope"}]})",
            "templates/t.json: /components/0/place: no object at \"./Nope\": \"t\" has no child \"Nope\""},
        BrokenCase{
            "DanglingAbsolutePath", "templates/t.json",
            R"({"components": [{"type": "Linker", "path": ["/t/A", "/t/A/B"]}], "children": [{"name": "A"}]})",
            "templates/t.json: /components/0/path/1: no object at \"/t/A/B\": \"A\" has no child \"B\""},
        BrokenCase{
            "PathFromAnotherRoot", "templates/t.json",
            R"({"components": [{"type": "Linker", "object": "/player/Body"}]})",
            "templates/t.json: /components/0/object: no object at \"/player/Body\": this file has no root "
            "named \"player\""},
        BrokenCase{"PathAboveTheRoot", "templates/t.json",
                   R"({"components": [{"type": "Linker", "object": "../x"}]})",
                   "templates/t.json: /components/0/object: no object at \"../x\": it climbs above \"t\""},
        BrokenCase{
            "TargetWithoutTheComponent", "templates/t.json",
            R"({"components": [{"type": "Linker", "mover": "./Child"}], "children": [{"name": "Child"}]})",
            "templates/t.json: /components/0/mover: \"./Child\" has no Mover"},
        BrokenCase{"DanglingAsset", "templates/t.json",
                   R"({"components": [{"type": "Linker", "tint": "@Pink"}]})",
                   "templates/t.json: /components/0/tint: no Tint named \"Pink\""},
        BrokenCase{"AssetOfAnotherType", "templates/t.json",
                   R"({"components": [{"type": "Linker", "tint": "@MainData"}]})",
                   "templates/t.json: /components/0/tint: no Tint named \"MainData\""},
        BrokenCase{"DanglingTemplate", "levels/t.json", R"({"children": [{"template": "@ghost"}]})",
                   "levels/t.json: /children/0/template: no template named \"ghost\""},
        BrokenCase{
            "ReferenceWithoutForm", "templates/t.json",
            R"({"components": [{"type": "Linker", "object": "Body"}]})",
            "templates/t.json: /components/0/object: expected \"@name\", \"/Root/Child\" or \"./Child\", "
            "found \"Body\""},
        BrokenCase{"ReferenceNotText", "templates/t.json",
                   R"({"components": [{"type": "Linker", "object": 5}]})",
                   "templates/t.json: /components/0/object: expected a reference text such as \"@name\" or "
                   "\"./Child\", found 5"},
        BrokenCase{"UnknownEnumName", "templates/t.json",
                   R"({"components": [{"type": "Mover", "_mode": "Swim"}]})",
                   "templates/t.json: /components/0/_mode: expected one of \"Walk\", \"Run\", \"Fly\""},
        BrokenCase{"TruncatedFile", "templates/t.json", R"({"components": [{"type": "Mover")",
                   "templates/t.json: not valid JSON: parse error at line 1"},
        BrokenCase{"EmptyFile", "templates/t.json", "", "templates/t.json: not valid JSON: "},
        BrokenCase{"KeyGivenTwice", "templates/t.json",
                   R"({"components": [{"type": "Mover", "_speed": 1, "_count": 2, "_speed": 3}]})",
                   "templates/t.json: /components/0: the key \"_speed\" is given twice"},
        BrokenCase{"NestedTooDeep", "templates/t.json", kDeepValue.c_str(),
                   "templates/t.json: /components/0/value/0/0/0/0"},
        BrokenCase{"TemplateNameLeavesItsFolder", "levels/t.json",
                   R"({"children": [{"template": "@../templates/coin"}]})",
                   "levels/t.json: /children/0/template: expected a name inside the assets folder, found "
                   "\"@../templates/coin\""},
        BrokenCase{"AssetNameLeavesItsFolder", "templates/t.json",
                   R"({"components": [{"type": "Linker", "tint": "@../../outside"}]})",
                   "templates/t.json: /components/0/tint: expected a name inside the assets folder, found "
                   "\"@../../outside\""},
        BrokenCase{"NotAnObject", "templates/t.json", "[1]",
                   "templates/t.json: expected an object, found a list of 1"},
        BrokenCase{"RootNamedOtherThanItsFile", "templates/t.json", R"({"name": "T"})",
                   "templates/t.json: /name: expected the file's own name \"t\""},
        BrokenCase{"ComponentsNotAList", "templates/t.json", R"({"components": {"type": "Mover"}})",
                   "templates/t.json: /components: expected a list of components, found an object"},
        BrokenCase{"ChildNotAnObject", "templates/t.json", R"({"children": [{"name": "a"}, 3]})",
                   "templates/t.json: /children/1: expected an object, found 3"},
        BrokenCase{"UnknownAssetType", "materials/m.json", R"({"asset": "Paint"})",
                   "materials/m.json: /asset: unknown asset type \"Paint\""},
        BrokenCase{"AssetFieldWrongTypeInAList", "materials/m.json",
                   R"([{"asset": "Tint", "name": "m"}, {"asset": "Tint", "name": "B", "shine": "high"}])",
                   "materials/m.json: /1/shine: expected a number, found \"high\""},
        BrokenCase{"AssetInAListWithoutName", "materials/m.json",
                   R"([{"asset": "Tint", "name": "m"}, {"asset": "Tint"}])",
                   "materials/m.json: /1: expected the asset's name in \"name\""},
        BrokenCase{"AssetReferenceByPath", "materials/m.json", R"({"asset": "Tint", "fallback": "./x"})",
                   "materials/m.json: /fallback: expected \"@name\" for a Tint, found \"./x\""},
        BrokenCase{"SceneNotAList", "scenes/s.json", R"({"name": "x"})",
                   "scenes/s.json: expected a list of root objects, found an object"},
        BrokenCase{
            "SceneGoodRootThenBadRoot", "scenes/s.json",
            R"([{"name": "A", "components": [{"type": "Marker"}]}, {"name": "B", "components": [{"type": "Nope"}]}])",
            "scenes/s.json: /1/components/0/type: unknown component type \"Nope\""},
        BrokenCase{
            "SceneDanglingRoot", "scenes/s.json",
            R"([{"name": "A", "components": [{"type": "Linker", "object": "/B"}]}])",
            "scenes/s.json: /0/components/0/object: no object at \"/B\": this file has no root named \"B\""}),
    [](const auto& test) { return test.param.name; });

// However the first file is reached (by name, by path or from a scene), the first error is the file that
// closes the circle, naming it (a reference field closes it as a "template" key does).
TEST(BrokenDataTest, TemplatesNamingEachOtherNameTheCycleWithoutHanging) {
  // `load` takes the folder as an argument because each case gets a new one inside the loop, after
  // this table is built.
  struct Case {
    const char* name;
    std::function<engine::LoadResult(DataFolder&)> load;
    const char* error;
  };
  // The chain begins at the first file of the circle that is reached. By name, a needs b, b needs
  // c, and the `spawn` field of c asks for a again, so c.json is reported. By path the walk starts
  // at b and closes in a.json. From the scene it starts at c and closes in b.json; the scene
  // itself is no part of the circle and does not appear in the chain.
  const Case cases[] = {
      {"by name", [](DataFolder& data) { return data.loader.Load("a"); },
       "templates/c.json: /components/0/spawn: \"@a\" refers back to a file still being built: \"a\" -> "
       "\"b\" -> \"c\" -> \"a\""},
      {"by path", [](DataFolder& data) { return data.loader.CheckFile("templates/b.json"); },
       "templates/a.json: /children/0/template: \"@b\" refers back to a file still being built: \"b\" -> "
       "\"c\" -> \"a\" -> \"b\""},
      {"from a scene", [](DataFolder& data) { return data.loader.LoadScene("s", data.scene()); },
       "templates/b.json: /children/0/template: \"@c\" refers back to a file still being built: \"c\" -> "
       "\"a\" -> \"b\" -> \"c\""},
  };
  // A new folder and loader for each case, so nothing built or remembered in one can change where
  // the next one enters the circle.
  for (const Case& c : cases) {
    DataFolder data("broken-cycle");
    data.Write("templates/a.json", R"({"children": [{"template": "@b"}]})");
    data.Write("templates/b.json", R"({"children": [{"template": "@c"}]})");
    data.Write("templates/c.json", R"({"components": [{"type": "Linker", "spawn": "@a"}]})");
    data.Write("scenes/s.json", R"([{"template": "@c"}])");
    // Replaces c.json for the last two cases, making every link in them a "template" key. Only the
    // first case keeps the `spawn` reference and so covers a circle closed by a component field.
    if (std::string_view(c.name) != "by name")
      data.Write("templates/c.json", R"({"children": [{"template": "@a"}]})");
    engine::LoadResult result = c.load(data);
    // Guards front(), which is undefined on an empty vector. It ends the whole test, so later
    // cases do not run after a failure here.
    ASSERT_FALSE(result.errors.empty()) << c.name;
    // Compared in full, unlike the table's errors, since the order of names in the chain matters.
    // Errors that follow the first are left open.
    EXPECT_EQ(result.errors.front(), c.error) << c.name;
    // No member of the circle may stay registered, not even those whose own text is fine.
    EXPECT_TRUE(data.resources().Templates().empty()) << c.name;
  }
}

TEST(BrokenDataTest, AGoodFileLoadedOnTheWayStaysWhenTheOuterFails) {
  DataFolder data("broken-outer");
  data_test::WriteSampleData(data);
  // The first child names a good template and the second a missing one, so "coin" can load before
  // "bad" is known to fail. Undoing the outer file must not take the inner one with it.
  data.Write("levels/bad.json", R"({"children": [{"template": "@coin"}, {"template": "@nothing"}]})");
  EXPECT_FALSE(data.loader.Load("bad").Ok());
  // Exactly one template means that "bad" itself was not kept; stopping here also protects the
  // index on the next line.
  ASSERT_EQ(data.resources().Templates().size(), 1u);
  EXPECT_EQ(data.resources().Templates()[0]->Name(), "coin");
}

TEST(BrokenDataTest, LoadsOnFirstUseReportTheirErrorsInTheLog) {
  DataFolder data("broken-log");
  data.Write("templates/t.json", R"({"components": [{"type": "Mover", "_speed": "fast"}]})");
  // Must exist before the lookup, since the error is logged during it.
  engine::LogCapture log;
  // The lookup triggers the load through the loader that DataFolder installed. It returns only a
  // pointer, so null is all the caller sees and the log carries the reason.
  EXPECT_EQ(data.resources().Template("t"), nullptr);
  EXPECT_TRUE(log.Contains("templates/t.json: /components/0/_speed: expected a number, found \"fast\""));
  // A name with no file behind it also gives null instead of throwing.
  EXPECT_EQ(data.resources().Template("nothing"), nullptr);
}

TEST(BrokenDataTest, UnknownNamesAndFoldersAreReported) {
  DataFolder data("broken-names");
  EXPECT_THAT(data.loader.Load("ghost").errors,
              Contains(HasSubstr("\"ghost\": no template, level or asset file")));
  EXPECT_THAT(data.loader.LoadScene("ghost", data.scene()).errors,
              Contains(HasSubstr("\"ghost\": no scene file of that name")));
  engine::Resources resources;
  // This loader points at a folder that was never created and gets resources of its own, apart
  // from those of `data`. Constructing it must not throw; the trouble shows up only when it is
  // asked.
  engine::DataLoader nowhere(data.root / "missing", resources);
  EXPECT_THAT(nowhere.Load("x").errors, Contains(HasSubstr("no template, level or asset file")));
  // Load reports just the unknown name, while the index keeps the underlying cause. Matching a
  // part of the text leaves out the folder's full path, which depends on the machine.
  EXPECT_THAT(nowhere.Index().Problems(), Contains(HasSubstr("missing: no such folder")));
}

}  // namespace
