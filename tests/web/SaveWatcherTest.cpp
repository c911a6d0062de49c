/*
 * Checks that a watcher reports a save once and then stays quiet until the next one, using a real
 * store that writes to a folder in the system's temporary directory.
 */
#include "app/web/SaveWatcher.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/services/Store.h"

namespace {

namespace fs = std::filesystem;

class SaveWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::remove_all(folder_); }
  void TearDown() override { fs::remove_all(folder_); }

  // The order of these members matters: the store takes this path and the watcher takes the
  // store's file.
  fs::path folder_ = fs::temp_directory_path() / ("headstart-save-watcher-" + std::to_string(::getpid()));
  engine::Store store_{folder_};
  SaveWatcher watcher_{store_.File().string()};
};

TEST_F(SaveWatcherTest, NoticesEverySaveEvenQuickOnesOfTheSameSize) {
  EXPECT_FALSE(watcher_.Changed());
  for (int money : {10, 20, 30}) {
    // The amounts have the same number of digits, so file size can't give a save away.
    store_.Set("CurrentMoney", money);
    ASSERT_TRUE(store_.Save());
    EXPECT_TRUE(watcher_.Changed()) << "the save of " << money << " went unnoticed";
    EXPECT_FALSE(watcher_.Changed());
  }
}

TEST_F(SaveWatcherTest, AFileThatWasThereAtTheStartIsNoChange) {
  store_.Set("CurrentLevelCount", 3);
  ASSERT_TRUE(store_.Save());
  SaveWatcher later(store_.File().string());
  EXPECT_FALSE(later.Changed());
  EXPECT_FALSE(later.Changed());
}

}  // namespace
