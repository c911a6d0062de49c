/*
 * Runs the level manager against small generated level lists and checks which level it builds,
 * what it stores and what it leaves alone. The fixture registers settings, templates and skies
 * first; Start then creates the manager, which builds a level under its own transform. From there
 * the tests drive it through wins, rebuilds, quitting and destruction, and compare the index, the
 * built child and the stored win count. That count is the shared thread: it picks the level at the
 * start and rises with each win until it reaches the top of the int range. A last test covers the
 * value conversions of the settings object.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/core/LevelManager.h"
#include "game/core/MainData.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;

// Five level templates named level0..level4; the manager's scene object holds the built one.
struct LevelFixture {
  // Ownership of the settings, templates and skies moves into the app's resources; the fixture
  // keeps plain pointers for later comparison. All of it has to be registered before Start, which
  // copies these pointers into the manager's list.
  explicit LevelFixture(int levels, const char* name = "levels") : app(name) {
    auto& resources = app.app.GetResources();
    auto settings = std::make_unique<MainData>();
    settings->SetName("MainData");
    resources.Add(std::move(settings));
    for (int i = 0; i < levels; ++i) {
      auto level = GameObject::CreateDetached("level" + std::to_string(i));
      templates.push_back(resources.AddTemplate(std::move(level)));
      auto sky = std::make_unique<engine::Material>();
      sky->SetName("sky" + std::to_string(i));
      skies.push_back(resources.Add(std::move(sky)));
    }
  }

  // The holder stays inactive until the index and the list are filled in, because activating it is
  // what makes the manager choose and build a level. On an active holder that would happen with an
  // empty list.
  LevelManager* Start(int startIndex = 0) {
    GameObject* holder = app.scene().CreateObject("levels");
    holder->SetActive(false);
    manager = holder->AddComponent<LevelManager>();
    manager->CurrentLevelIndex = startIndex;
    for (size_t i = 0; i < templates.size(); ++i) manager->Levels.push_back({templates[i], skies[i]});
    holder->SetActive(true);
    return manager;
  }

  // Gives the name of the sole child. With any other number of children it returns text such as
  // "children: 2", so a failed comparison shows what was found instead of reading a child that may
  // not exist.
  std::string Built() const {
    if (manager->transform().ChildCount() != 1)
      return "children: " + std::to_string(manager->transform().ChildCount());
    return manager->transform().GetChild(0)->gameObject().Name();
  }
  engine::Store& store() { return app.app.GetStore(); }

  testing_support::TestApp app;
  std::vector<GameObject*> templates;
  std::vector<engine::Material*> skies;
  // Null until Start has run, so Built and the tests' direct calls need Start first.
  LevelManager* manager = nullptr;
};

TEST(LevelManagerTest, FirstStartBuildsLevelZeroAndLoadsSettingsAfterwards) {
  LevelFixture f(5);
  EXPECT_EQ(MainData::Default(), nullptr);
  f.Start();
  EXPECT_EQ(f.Built(), "level0");
  // The shown count is one above the stored number of wins: nothing stored yet gives 1.
  EXPECT_EQ(f.manager->CurrentLevelCount(), 1);
  EXPECT_NE(MainData::Default(), nullptr);
  EXPECT_FALSE(f.manager->Playing());
  EXPECT_EQ(engine::RenderSettings::SkyMaterial(), f.skies[0]);
}

TEST(LevelManagerTest, WinsFollowTheListThenPickRandomOthers) {
  LevelFixture f(5);
  f.Start();
  for (int count = 1; count <= 4; ++count) {
    f.manager->NextLevel();
    EXPECT_EQ(f.store().Get("CurrentLevelCount"), count);
    EXPECT_EQ(f.Built(), "level" + std::to_string(count));
    EXPECT_EQ(f.manager->CurrentLevelIndex, count);
  }
  // After four wins the five-level list is used up, so each further win picks an index at random,
  // but not the one just played. Thirty rounds make a repeat or an index out of range likely to
  // show.
  for (int win = 0; win < 30; ++win) {
    int before = f.manager->CurrentLevelIndex;
    f.manager->NextLevel();
    EXPECT_NE(f.manager->CurrentLevelIndex, before);
    EXPECT_GE(f.manager->CurrentLevelIndex, 0);
    EXPECT_LT(f.manager->CurrentLevelIndex, 5);
    EXPECT_EQ(f.Built(), "level" + std::to_string(f.manager->CurrentLevelIndex));
  }
  // 4 wins through the list and 30 random ones store 34, which is shown as 35.
  EXPECT_EQ(f.manager->CurrentLevelCount(), 35);
}

struct SelectionCase {
  const char* name;
  int levels;
  int storedCount;
  int storedLastIndex;
  int expectedIndex;  // -1: any index other than the editor's starting one
};

class LevelSelectionTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(LevelSelectionTest, StartBuildsTheLevelTheCountDecides) {
  const SelectionCase& c = GetParam();
  LevelFixture f(c.levels, c.name);
  f.store().Set("CurrentLevelCount", c.storedCount);
  f.store().Set("LastLevelIndex", c.storedLastIndex);
  // The starting index is 2 for five levels and 0 for one, where 2 would be out of range. With
  // five levels it differs from the fixed results 0, 3 and 4, so a manager that merely kept its
  // starting index would fail.
  f.Start(2 % c.levels);
  if (c.expectedIndex >= 0)
    EXPECT_EQ(f.manager->CurrentLevelIndex, c.expectedIndex);
  else
    EXPECT_NE(f.manager->CurrentLevelIndex, 2 % c.levels);
  EXPECT_EQ(f.manager->CurrentLevelCount(), c.storedCount + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, LevelSelectionTest,
    testing::Values(SelectionCase{"fresh", 5, 0, 0, 0}, SelectionCase{"third", 5, 3, 1, 3},
                    SelectionCase{"last", 5, 4, 0, 4}, SelectionCase{"pastEnd", 5, 5, 4, -1},
                    SelectionCase{"farPastEnd", 5, 7, 3, -1}, SelectionCase{"oneLevel", 1, 1, 0, 0},
                    SelectionCase{"oneLevelMany", 1, 7, 0, 0}),
    [](const auto& test) { return test.param.name; });

// Won-level counts at and past the ends of the int range: the game always has a level, the count saturates.
struct CountLimitCase {
  const char* name;
  int storedCount;
  int warnings;
  int expectedIndex;  // -1: any index other than the editor's starting one
  // One above the stored count, except at the top: kMaxCount - 1 and kMaxCount both show
  // kMaxCount, since adding one to the latter would overflow.
  int shownCount;     // CurrentLevelCount at the start
  int countAfterWin;  // stored after NextLevel
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const CountLimitCase& c, std::ostream* out) {
  *out << c.name;
}

class LevelCountLimitTest : public testing::TestWithParam<CountLimitCase> {};

TEST_P(LevelCountLimitTest, StartsOnASoundLevelAndTheCountSaturates) {
  const CountLimitCase& c = GetParam();
  LevelFixture f(5, c.name);
  f.store().Set("CurrentLevelCount", c.storedCount);
  // Captures from just before the start, so the count covers both the start and the later win.
  engine::LogCapture log;
  f.Start(2);
  EXPECT_EQ(log.Lines().size(), static_cast<size_t>(c.warnings))
      << (log.Lines().empty() ? "" : log.Lines()[0].text);
  if (c.expectedIndex >= 0)
    EXPECT_EQ(f.manager->CurrentLevelIndex, c.expectedIndex);
  else
    EXPECT_NE(f.manager->CurrentLevelIndex, 2);
  EXPECT_EQ(f.Built(), "level" + std::to_string(f.manager->CurrentLevelIndex));
  EXPECT_EQ(f.manager->CurrentLevelCount(), c.shownCount);
  f.manager->NextLevel();
  EXPECT_EQ(f.store().Get("CurrentLevelCount"), c.countAfterWin);
  EXPECT_EQ(f.Built(), "level" + std::to_string(f.manager->CurrentLevelIndex));
  // Still the same number after the win: the warning about a bad stored count is not repeated once
  // the count has been replaced.
  EXPECT_EQ(log.Lines().size(), static_cast<size_t>(c.warnings));
}

constexpr int kMaxCount = std::numeric_limits<int>::max();

// A negative count is taken as zero with one warning: -5 builds level 0, shows 1 and stores 1
// after a win.
INSTANTIATE_TEST_SUITE_P(
    Counts, LevelCountLimitTest,
    testing::Values(CountLimitCase{"belowZero", -5, 1, 0, 1, 1},
                    CountLimitCase{"lowest", std::numeric_limits<int>::min(), 1, 0, 1, 1},
                    CountLimitCase{"belowHighest", kMaxCount - 1, 0, -1, kMaxCount, kMaxCount},
                    CountLimitCase{"highest", kMaxCount, 0, -1, kMaxCount, kMaxCount}),
    [](const auto& test) { return test.param.name; });

TEST(LevelManagerTest, RestartRebuildsTheSameLevelAndLeavesOneChild) {
  LevelFixture f(3);
  f.Start();
  f.manager->NextLevel();
  // A second child beside the built level. The rebuild has to clear this one too, because Built
  // accepts exactly one child.
  GameObject* extra = f.app.scene().CreateObject("stray", &f.manager->transform());
  (void)extra;
  GameObject* before = &f.manager->transform().GetChild(0)->gameObject();
  // The rebuilt level has the same name, so the name can't prove a rebuild. This reference turns
  // false once the old object is destroyed.
  engine::Ref<GameObject> old(before);
  f.manager->SelectLevel(f.manager->CurrentLevelIndex, false);
  EXPECT_FALSE(old);
  EXPECT_EQ(f.Built(), "level1");
  EXPECT_EQ(f.store().Get("CurrentLevelCount"), 1);
}

TEST(LevelManagerTest, LevelWithoutTemplateOrSkyKeepsWhatWasThere) {
  LevelFixture f(3);
  f.Start();
  f.manager->Levels[1].SkyboxMaterial = nullptr;
  f.manager->NextLevel();
  // The entry for level 1 has no sky, so the one set for level 0 stays in place.
  EXPECT_EQ(engine::RenderSettings::SkyMaterial(), f.skies[0]);
  // Clearing empties the entry but keeps its slot, so the indices of the other levels don't shift.
  f.manager->ClearListAtIndex(2);
  EXPECT_EQ(f.manager->Levels.size(), 3u);
  engine::LogCapture log;
  f.manager->NextLevel();
  EXPECT_TRUE(log.Contains("<color=red>There is no prefab attached!</color>"));
  EXPECT_EQ(f.Built(), "level1");
  EXPECT_EQ(f.manager->CurrentLevelIndex, 1);
  // The win is counted even though nothing could be built: the count goes to 2 while the index and
  // the built level stay at 1.
  EXPECT_EQ(f.store().Get("CurrentLevelCount"), 2);
}

TEST(LevelManagerTest, QuitAndDestructionStoreTheCurrentIndex) {
  LevelFixture f(3);
  f.Start();
  f.manager->NextLevel();
  f.app.app.Quit();
  // A second store opened on the same folder reads what reached the disk, not the value held in
  // the app's own store.
  EXPECT_EQ(engine::Store(f.app.folder).Get("LastLevelIndex"), 1);
  f.manager->NextLevel();
  engine::Destroy(&f.manager->gameObject());
  EXPECT_EQ(f.store().Get("LastLevelIndex"), 2);
}

TEST(LevelManagerTest, SingleInstancesAreFoundAgainAfterARebuild) {
  LevelFixture f(2);
  struct Marker : Singleton<Marker> {
    ENGINE_COMPONENT(Marker)
  };
  // The marker sits in the template for level 0, and a template alone doesn't register as the
  // instance. Default finds one once a level is built from it, and after a restart it must find
  // the new copy, not the destroyed one.
  f.templates[0]->AddComponent<Marker>();
  EXPECT_EQ(Marker::Default(), nullptr);
  f.Start();
  Marker* first = Marker::Default();
  ASSERT_NE(first, nullptr);
  f.manager->RestartLevel();
  Marker* second = Marker::Default();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(second, f.manager->transform().GetChild(0)->gameObject().GetComponent<Marker>());
}

TEST(MainDataTest, PropertiesScaleVolumesAndConvertStartParts) {
  MainData data;
  // Writes the fields through the visitor: ints become 3 and floats 100, except the music volume,
  // which becomes 0. The getters then show the conversions: a volume of 100 reads as 1.0, and the
  // int 3 reads as 3.0.
  struct Set final : engine::FieldVisitor {
    void Bool(const char*, bool&) override {}
    void Int(const char*, int32_t& v) override { v = 3; }
    void Float(const char* name, float& v) override { v = std::string(name) == "_musicVolume" ? 0 : 100; }
    void String(const char*, std::string&) override {}
    void Vector2(const char*, engine::Vec2&) override {}
    void Vector3(const char*, engine::Vec3&) override {}
    void Colour(const char*, engine::Color&) override {}
    void Rotation(const char*, engine::Quat&) override {}
    void Reference(const char*, engine::RefBase&, const engine::RefTarget&) override {}
    void List(const char*, engine::ListAccess&) override {}
    void Record(const char*, engine::RecordAccess&) override {}
  } set;
  data.VisitFields(set);
  EXPECT_FLOAT_EQ(data.VfxVolume(), 1.0f);
  EXPECT_FLOAT_EQ(data.MusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(data.StartPartsCount(), 3.0f);
}

}  // namespace
