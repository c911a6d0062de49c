/*
 * Checks how the store loads and saves its integers in progress.json, mostly by putting a prepared
 * file or obstacle in a fresh folder, opening a store there and looking at values, log and files.
 * Damaged files are moved aside and replaced, while files that cannot be read, or cannot be moved
 * aside, stay as they are and block saving. Saves go through a temporary file, so a failed one
 * leaves the last good file in place. A log capture has to exist before the store does, because
 * loading happens in the constructor. The last test follows a value from a quitting component to
 * the disk.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/services/Store.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary that closes at the end of the statement, so the text is in the file on
// return. Binary mode keeps the bytes as given.
void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The warnings of a capture, joined for messages.
std::string Joined(const engine::LogCapture& log) {
  std::string all;
  for (const std::string& text : log.Texts()) all += text + "\n";
  return all;
}

TEST(StoreTest, SurvivesARestart) {
  fs::path folder = testing_support::FreshFolder("store-restart");
  {
    engine::Store store(folder);
    // With no file yet, a key reads as 0 and nothing fails.
    EXPECT_EQ(store.Get("CurrentMoney"), 0);
    store.Set("CurrentMoney", 42);
    store.Set("CurrentLevelCount", -3);
    EXPECT_TRUE(store.Save());
  }
  // Opened after the first store is gone, so the values can only come from the disk.
  engine::Store again(folder);
  EXPECT_EQ(again.Get("CurrentMoney"), 42);
  EXPECT_EQ(again.Get("CurrentLevelCount"), -3);
  EXPECT_FALSE(again.Has("LastLevelIndex"));
  fs::remove_all(folder);
}

// A save file's contents, what the store reads from it, and the file after the money is set and saved.
struct ContentCase {
  // Used in the test's name and in its folder's name, so it must be unique and plain.
  const char* name;
  std::string content;
  std::map<std::string, int32_t> read;  // of "CurrentMoney", "CurrentLevelCount"; absent keys read as default
  const char* warning;                  // a part of the one warning; empty: no warning
  bool keptAside;                       // the file was moved to progress.json.damaged
  const char* saved;                    // the file after Set("CurrentMoney", 9) and Save
};

// GoogleTest finds this by the argument's type. Without it a failing case would be printed as raw
// bytes.
void PrintTo(const ContentCase& c, std::ostream* out) {
  *out << c.name;
}

class StoreContentTest : public testing::TestWithParam<ContentCase> {};

TEST_P(StoreContentTest, ReadsEveryGoodValueAndKeepsTheRest) {
  const ContentCase& c = GetParam();
  fs::path folder = testing_support::FreshFolder(std::string("store-") + c.name);
  Write(folder / "progress.json", c.content);
  // Must start before the store is built, since the warnings checked below come from loading.
  engine::LogCapture log;
  engine::Store store(folder);
  // The default of -1 is a value no case stores, so a missing key cannot be taken for a stored
  // one.
  for (const char* key : {"CurrentMoney", "CurrentLevelCount"}) {
    const auto it = c.read.find(key);
    EXPECT_EQ(store.Has(key), it != c.read.end()) << key;
    EXPECT_EQ(store.Get(key, -1), it != c.read.end() ? it->second : -1) << key;
  }
  // Looks at the first character, so the text may be empty but not null.
  if (*c.warning) {
    // Several bad values still give a single warning that names them all.
    ASSERT_EQ(log.Lines().size(), 1u) << Joined(log);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find(c.warning), std::string::npos) << log.Lines()[0].text;
  } else {
    EXPECT_TRUE(log.Lines().empty()) << Joined(log);
  }
  EXPECT_EQ(fs::exists(folder / "progress.json.damaged"), c.keptAside);
  if (c.keptAside) {
    // The copy must match byte for byte: it is the player's only trace of the old file.
    EXPECT_EQ(Read(folder / "progress.json.damaged"), c.content);
  }
  store.Set("CurrentMoney", 9);
  EXPECT_TRUE(store.Save());
  // Compared as parsed JSON, so spacing and key order do not count. Values the store could not
  // use, such as "Hats", must be written back unchanged.
  EXPECT_EQ(nlohmann::json::parse(Read(folder / "progress.json")), nlohmann::json::parse(c.saved));
  log.Clear();
  // A new store shows that the saved file can be read again, whatever was there before.
  EXPECT_EQ(engine::Store(folder).Get("CurrentMoney"), 9);
  fs::remove_all(folder);
}

// The number in unsignedWrap is 2^64 - 99; read as a signed 64-bit value it would be -99 and pass
// a range check, so the range must be checked on the unsigned value. In overflow, 2147483648 is
// one above the largest 32-bit value; it is refused on reading but kept on saving. The garbage
// text is given its length because it starts with a zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, StoreContentTest,
    testing::Values(
        ContentCase{"good",
                    R"({"CurrentMoney": 7, "CurrentLevelCount": 2})",
                    {{"CurrentMoney", 7}, {"CurrentLevelCount", 2}},
                    "",
                    false,
                    R"({"CurrentMoney": 9, "CurrentLevelCount": 2})"},
        ContentCase{"limits",
                    R"({"CurrentMoney": 2147483647, "CurrentLevelCount": -2147483648})",
                    {{"CurrentMoney", 2147483647}, {"CurrentLevelCount", INT32_MIN}},
                    "",
                    false,
                    R"({"CurrentMoney": 9, "CurrentLevelCount": -2147483648})"},
        ContentCase{"truncated", R"({"CurrentMoney": 1)", {}, "is damaged", true, R"({"CurrentMoney": 9})"},
        ContentCase{
            "garbage", std::string("\x00\xff\x10", 3), {}, "is damaged", true, R"({"CurrentMoney": 9})"},
        ContentCase{"empty", "", {}, "is damaged", true, R"({"CurrentMoney": 9})"},
        ContentCase{"array", "[1, 2, 3]", {}, "is damaged", true, R"({"CurrentMoney": 9})"},
        ContentCase{
            "deepNesting",
            R"({"CurrentMoney": 4, "Hats": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
            {},
            "nested deeper than",
            true,
            R"({"CurrentMoney": 9})"},
        ContentCase{"moneyAsText",
                    R"({"CurrentLevelCount": 5, "CurrentMoney": "500"})",
                    {{"CurrentLevelCount", 5}},
                    R"(the value of "CurrentMoney" is not an integer)",
                    false,
                    R"({"CurrentLevelCount": 5, "CurrentMoney": 9})"},
        ContentCase{"unsignedWrap",
                    R"({"CurrentMoney": 18446744073709551517, "CurrentLevelCount": 1})",
                    {{"CurrentLevelCount", 1}},
                    R"(the value of "CurrentMoney" is out of range)",
                    false,
                    R"({"CurrentMoney": 9, "CurrentLevelCount": 1})"},
        ContentCase{"overflow",
                    R"({"CurrentMoney": 99999999999, "CurrentLevelCount": 2147483648})",
                    {},
                    R"("CurrentLevelCount" is out of range, the value of "CurrentMoney" is out of range)",
                    false,
                    R"({"CurrentMoney": 9, "CurrentLevelCount": 2147483648})"},
        ContentCase{"fraction",
                    R"({"CurrentMoney": 3, "CurrentLevelCount": 1.5})",
                    {{"CurrentMoney", 3}},
                    R"(the value of "CurrentLevelCount" is not an integer)",
                    false,
                    R"({"CurrentMoney": 9, "CurrentLevelCount": 1.5})"},
        ContentCase{"laterVersionKey",
                    R"({"CurrentMoney": 3, "Hats": {"red": true}, "Streak": 4})",
                    {{"CurrentMoney", 3}},
                    R"(the value of "Hats" is not an integer)",
                    false,
                    R"({"CurrentMoney": 9, "Hats": {"red": true}, "Streak": 4})"}),
    [](const auto& info) { return info.param.name; });

// Things in the save file's place that cannot be read: reported as what they are, never waited on, and left
// as they are (this run does not save over them).
struct UnreadableCase {
  const char* name;
  // Gets the path of progress.json itself and puts the obstacle there. It returns nothing, as the
  // ASSERT macros inside require.
  std::function<void(const fs::path&)> make;
  // The exact text expected between the brackets of the warning.
  const char* reason;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
  *out << c.name;
}

class UnreadableStoreTest : public testing::TestWithParam<UnreadableCase> {};

// What the store makes of the unreadable file in the folder.
void ExpectReportedAndLeftAlone(const fs::path& folder, const char* reason) {
  const fs::path file = folder / "progress.json";
  // Does not follow links, so it gives the type of the thing itself, to be compared at the end.
  const fs::file_type before = fs::symlink_status(file).type();
  engine::LogCapture log;
  // For a pipe, getting past this line is part of the test: a plain open for reading would wait
  // for a writer that never comes.
  engine::Store store(folder);
  EXPECT_EQ(store.Get("CurrentMoney", -1), -1);
  ASSERT_EQ(log.Lines().size(), 1u) << Joined(log);
  const std::string& warning = log.Lines()[0].text;
  EXPECT_NE(warning.find(std::string("cannot be read (") + reason + ")"), std::string::npos) << warning;
  // Calling it damaged would be wrong, as damaged files are moved aside and this one is not.
  EXPECT_EQ(warning.find("damaged"), std::string::npos) << warning;
  store.Set("CurrentMoney", 5);
  EXPECT_FALSE(store.Save());
  // The refused save adds no second warning to the one from loading.
  EXPECT_EQ(log.Lines().size(), 1u) << Joined(log);
  EXPECT_FALSE(fs::exists(folder / "progress.json.damaged"));
  EXPECT_EQ(fs::symlink_status(file).type(), before);
}

TEST_P(UnreadableStoreTest, IsReportedAndLeftAlone) {
  const UnreadableCase& c = GetParam();
  fs::path folder = testing_support::FreshFolder(std::string("store-") + c.name);
  const fs::path file = folder / "progress.json";
  c.make(file);
  // Only a regular file is opened as a probe, since opening the pipe would block. If root can read
  // it despite its permissions, the check runs in a child process that gives up root; the child
  // exits with 0 when all expectations held, 1 when one failed and 2 when it could not change
  // user.
  if (fs::is_regular_file(file) && ::geteuid() == 0 && std::ifstream(file).is_open()) {
    // Root reads files without read permission: the store is tried as an ordinary user, in a child.
    EXPECT_EXIT(
        {
          if (::setuid(65534) != 0) std::_Exit(2);
          ExpectReportedAndLeftAlone(folder, c.reason);
          std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
  } else {
    ExpectReportedAndLeftAlone(folder, c.reason);
  }
  // Gives back the rights that the noPermission case took away, before the folder is cleared.
  fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
  fs::remove_all(folder);
}

// Binding creates the socket's file, and closing the descriptor does not remove it, so a socket
// nobody listens on stays in the save file's place.
void MakeSocket(const fs::path& file) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", file.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnreadableStoreTest,
    testing::Values(UnreadableCase{"folder",
                                   [](const fs::path& file) { fs::create_directories(file / "inside"); },
                                   "it is a folder"},
                    UnreadableCase{"pipe",
                                   [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
                                   "it is a pipe"},
                    UnreadableCase{"socket", MakeSocket, "it is a socket"},
                    UnreadableCase{"noPermission",
                                   [](const fs::path& file) {
                                     // The content is good, so only the missing permission can
                                     // stop the store from reading it.
                                     Write(file, R"({"CurrentMoney": 40})");
                                     fs::permissions(file, fs::perms::none);
                                   },
                                   "Permission denied"}),
    [](const auto& info) { return info.param.name; });

TEST(StoreTest, EachDamagedFileIsKeptUnderANameOfItsOwn) {
  fs::path folder = testing_support::FreshFolder("store-two-damaged");
  const fs::path file = folder / "progress.json";
  // Three different broken texts, so that each kept copy can be traced to its round.
  for (const char* content : {"{\"first", "{\"second", "{\"third"}) {
    Write(file, content);
    engine::LogCapture log;
    engine::Store store(folder);
    ASSERT_EQ(log.Lines().size(), 1u);
    // Saving works again once the damaged file is out of the way; the next round then breaks the
    // new file.
    store.Set("CurrentMoney", 1);
    EXPECT_TRUE(store.Save());
  }
  // The first copy has the plain name and numbering starts at 2, so no earlier copy is
  // overwritten.
  EXPECT_EQ(Read(folder / "progress.json.damaged"), "{\"first");
  EXPECT_EQ(Read(folder / "progress.json.damaged.2"), "{\"second");
  EXPECT_EQ(Read(folder / "progress.json.damaged.3"), "{\"third");
  fs::remove_all(folder);
}

TEST(StoreTest, ADamagedFileThatCannotBeKeptAsideIsSaidSoAndLeftAlone) {
  fs::path folder = testing_support::FreshFolder("store-no-aside");
  Write(folder / "progress.json.damaged", "");
  // With the plain name above, 2 to 99 make 1 + 98 = 99 copies, which uses up the names the store
  // will try.
  for (int copy = 2; copy <= 99; ++copy)
    Write(folder / ("progress.json.damaged." + std::to_string(copy)), "");
  Write(folder / "progress.json", "{\"CurrentMoney\": 1");
  engine::LogCapture log;
  engine::Store store(folder);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("cannot be kept aside (99 damaged copies are kept already)"),
            std::string::npos)
      << log.Lines()[0].text;
  // The warning must not also claim that the file was kept under another name.
  EXPECT_EQ(log.Lines()[0].text.find("; kept as"), std::string::npos) << log.Lines()[0].text;
  store.Set("CurrentMoney", 5);
  // Saving would overwrite the only copy of the damaged file, so it is refused.
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(Read(folder / "progress.json"), "{\"CurrentMoney\": 1");
  fs::remove_all(folder);
}

TEST(StoreTest, InterruptedSaveKeepsTheLastGoodFile) {
  fs::path folder = testing_support::FreshFolder("store-interrupted");
  {
    engine::Store store(folder);
    store.Set("CurrentMoney", 10);
    store.Save();
  }
  // A save cut off after writing half of its temporary file.
  Write(folder / "progress.json.tmp", "{\"CurrentMoney\": 2");
  // The left-over temporary file is neither read nor warned about: the value stays 10 and the log
  // stays empty.
  engine::LogCapture log;
  engine::Store store(folder);
  EXPECT_EQ(store.Get("CurrentMoney"), 10);
  EXPECT_TRUE(log.Lines().empty());
  fs::remove_all(folder);
}

// Places where saving fails; a run that saves on every change warns once and keeps the old file.
struct SaveFailureCase {
  const char* name;
  // May prepare the fresh folder and returns the path the store is to use, which need not lie
  // inside it.
  std::function<fs::path(const fs::path&)> saveFolder;  // from a fresh folder
  const char* reason;
};

void PrintTo(const SaveFailureCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveFailureTest : public testing::TestWithParam<SaveFailureCase> {};

TEST_P(SaveFailureTest, WarnsOncePerRun) {
  const SaveFailureCase& c = GetParam();
  fs::path folder = testing_support::FreshFolder(std::string("store-") + c.name);
  engine::LogCapture log;
  engine::Store store(c.saveFolder(folder));
  // Each round changes the value, so each save has something to write and fails anew, yet only the
  // first may warn.
  for (int money = 1; money <= 32; ++money) {
    store.Set("CurrentMoney", money);
    EXPECT_FALSE(store.Save());
  }
  ASSERT_EQ(log.Lines().size(), 1u) << Joined(log);
  EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
  // Failed saves do not undo the values in memory, and play goes on with the newest.
  EXPECT_EQ(store.Get("CurrentMoney"), 32);
  fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Places, SaveFailureTest,
                         testing::Values(SaveFailureCase{"unwritable",
                                                         [](const fs::path&) {
                                                           // No folder can be made under /proc, not even by
                                                           // root, so this fails for whoever runs the tests.
                                                           return fs::path("/proc/headstart-cannot-write");
                                                         },
                                                         "cannot write"},
                                         SaveFailureCase{"folderIsAFile",
                                                         [](const fs::path& folder) {
                                                           // The store's folder is itself a regular file, so a
                                                           // path below it cannot be opened.
                                                           Write(folder / "file", "x");
                                                           return folder / "file";
                                                         },
                                                         "Not a directory"}),
                         [](const auto& info) { return info.param.name; });

TEST(StoreTest, AFullDiskLeavesTheLastGoodFile) {
  fs::path folder = testing_support::FreshFolder("store-full");
  Write(folder / "progress.json", "{\"CurrentMoney\": 10}");
  // Writes to /dev/full fail as on a full disk. The link stands at the temporary file's name, so
  // the save runs into it before it touches progress.json.
  fs::create_symlink("/dev/full", folder / "progress.json.tmp");
  engine::LogCapture log;
  engine::Store store(folder);
  store.Set("CurrentMoney", 11);
  EXPECT_FALSE(store.Save());
  ASSERT_EQ(log.Lines().size(), 1u) << Joined(log);
  EXPECT_NE(log.Lines()[0].text.find("No space left on device"), std::string::npos) << log.Lines()[0].text;
  // Read by a new store, as the first one still holds 11 in memory.
  EXPECT_EQ(engine::Store(folder).Get("CurrentMoney"), 10);
  fs::remove_all(folder);
}

TEST(ApplicationTest, QuitTellsComponentsThenSaves) {
  testing_support::TestApp app("quit");
  struct Saver : engine::Component {
    ENGINE_COMPONENT(Saver)
    void OnQuit() override { engine::Application::Current()->GetStore().Set("LastLevelIndex", 3); }
  };
  app.scene().CreateObject("s")->AddComponent<Saver>();
  // The component only sets the value and does not save, so finding it on disk shows that the app
  // saves after OnQuit has run.
  app.app.Quit();
  EXPECT_TRUE(app.app.QuitRequested());
  // Reads the app's folder through a separate store and so sees only what was written.
  EXPECT_EQ(engine::Store(app.folder).Get("LastLevelIndex"), 3);
}

}  // namespace
