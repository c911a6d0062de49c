/*
 * Checks that progress values outlive the store that wrote them and that bad files or folders
 * never stop the game. Most tests write into a fresh folder, then open a second Store on it, since
 * only a new store proves what reached the disk. Damaged content is set aside with one warning,
 * and a failed save is reported by its return value and one log line. The last test follows the
 * same path through the application's quit.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/Store.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the text is on file before a Store
// opens it.
void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

TEST(StoreTest, SurvivesARestart) {
  fs::path folder = testing_support::FreshFolder("store-restart");
  {
    engine::Store store(folder);
    EXPECT_EQ(store.Get("CurrentMoney"), 0);
    store.Set("CurrentMoney", 42);
    store.Set("CurrentLevelCount", -3);
    EXPECT_TRUE(store.Save());
  }
  engine::Store again(folder);
  EXPECT_EQ(again.Get("CurrentMoney"), 42);
  EXPECT_EQ(again.Get("CurrentLevelCount"), -3);
  // Get gives 0 for a missing key, so Has is what tells a missing value from a stored 0.
  EXPECT_FALSE(again.Has("LastLevelIndex"));
  fs::remove_all(folder);
}

struct DamageCase {
  const char* name;
  std::string content;
};

class DamagedStoreTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStoreTest, KeepsTheFileAsideAndStartsFromDefaults) {
  fs::path folder = testing_support::FreshFolder(std::string("store-") + GetParam().name);
  Write(folder / "progress.json", GetParam().content);
  engine::LogCapture log;
  engine::Store store(folder);
  EXPECT_EQ(store.Get("CurrentMoney"), 0);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
  EXPECT_TRUE(fs::exists(folder / "progress.json.damaged"));
  store.Set("CurrentMoney", 5);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(engine::Store(folder).Get("CurrentMoney"), 5);
  fs::remove_all(folder);
}

// The garbage case passes its length because its first byte is zero, which would otherwise end the
// string at once. The overflow case is valid JSON, but 99999999999 is above 2147483647, the
// largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest,
                         testing::Values(DamageCase{"truncated", "{\"CurrentMoney\": 1"},
                                         DamageCase{"garbage", std::string("\x00\xff\x10", 3)},
                                         DamageCase{"wrongtype", "{\"CurrentMoney\": \"lots\"}"},
                                         DamageCase{"array", "[1, 2, 3]"},
                                         DamageCase{"overflow", "{\"CurrentMoney\": 99999999999}"}),
                         [](const auto& info) { return info.param.name; });

TEST(StoreTest, InterruptedSaveKeepsTheLastGoodFile) {
  fs::path folder = testing_support::FreshFolder("store-interrupted");
  {
    engine::Store store(folder);
    store.Set("CurrentMoney", 10);
    store.Save();
  }
  // A save cut off after writing half of its temporary file.
  Write(folder / "progress.json.tmp", "{\"CurrentMoney\": 2");
  engine::LogCapture log;
  engine::Store store(folder);
  EXPECT_EQ(store.Get("CurrentMoney"), 10);
  // The leftover temporary file is no damage: the store reads the good file and logs nothing.
  EXPECT_TRUE(log.Lines().empty());
  fs::remove_all(folder);
}

TEST(StoreTest, UnwritableFolderReportsFailure) {
  engine::LogCapture log;
  // On Linux, /proc refuses new folders even to root, so the save fails whoever runs the test.
  engine::Store store("/proc/headstart-cannot-write");
  store.Set("a", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(ApplicationTest, QuitTellsComponentsThenSaves) {
  testing_support::TestApp app("quit");
  struct Saver : engine::Component {
    // Sets the value without saving it, so finding 3 on disk proves that Quit saves after telling
    // the components.
    ENGINE_COMPONENT(Saver)
    void OnQuit() override { engine::Application::Current()->GetStore().Set("LastLevelIndex", 3); }
  };
  app.scene().CreateObject("s")->AddComponent<Saver>();
  app.app.Quit();
  EXPECT_TRUE(app.app.QuitRequested());
  EXPECT_EQ(engine::Store(app.folder).Get("LastLevelIndex"), 3);
}

}  // namespace
