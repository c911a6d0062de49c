/*
 * Checks when SaveSync says that saves must be written through: once after one or more successful
 * saves, and whenever Due is given true, but not for saves that failed or came before it was made.
 * Each test builds a SaveSync over a store in a temporary folder and asks Due where a frame would
 * end.
 */
#include "app/web/SaveSync.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class SaveSyncTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::remove_all(folder_); }
  // remove_all also takes away a plain file, which the failed-save test leaves at this path.
  void TearDown() override { fs::remove_all(folder_); }

  // Must stay above store_, whose initializer reads it.
  fs::path folder_ = fs::temp_directory_path() / ("headstart-save-sync-" + std::to_string(::getpid()));
  engine::Store store_{folder_};
};

TEST_F(SaveSyncTest, EverySaveIsWrittenThroughOnceAfterItsFrame) {
  SaveSync sync(store_);
  EXPECT_FALSE(sync.Due(false));
  for (int money : {10, 20, 30}) {
    store_.Set("CurrentMoney", money);
    ASSERT_TRUE(store_.Save());
    EXPECT_TRUE(sync.Due(false)) << "the save of " << money << " stayed in memory";
    // The answer above used up the save, so asking again finds nothing new.
    EXPECT_FALSE(sync.Due(false));
  }
}

TEST_F(SaveSyncTest, SavesWithinOneFrameMakeOneWrite) {
  SaveSync sync(store_);
  for (int money : {10, 20, 30}) {
    store_.Set("CurrentMoney", money);
    ASSERT_TRUE(store_.Save());
  }
  EXPECT_TRUE(sync.Due(false));
  EXPECT_FALSE(sync.Due(false));
}

TEST_F(SaveSyncTest, SavesBeforeTheStartAreNoChange) {
  store_.Set("CurrentLevelCount", 3);
  ASSERT_TRUE(store_.Save());
  SaveSync sync(store_);
  EXPECT_FALSE(sync.Due(false));
}

TEST_F(SaveSyncTest, HidingAlwaysWritesThrough) {
  SaveSync sync(store_);
  EXPECT_TRUE(sync.Due(true));
  EXPECT_TRUE(sync.Due(true));
  EXPECT_FALSE(sync.Due(false));
}

TEST_F(SaveSyncTest, AFailedSaveIsNoChange) {
  // A plain file where the save folder should be: nothing can be written under it.
  std::FILE* blocker = std::fopen(folder_.c_str(), "w");
  ASSERT_NE(blocker, nullptr);
  std::fclose(blocker);
  // A store of its own, made once the file is in the way; store_ was made before.
  engine::Store blocked(folder_);
  SaveSync sync(blocked);
  blocked.Set("CurrentMoney", 5);
  ASSERT_FALSE(blocked.Save());
  EXPECT_FALSE(sync.Due(false));
}

}  // namespace
