/*
 * Checks writing and reading whole files through a real folder on disk, byte for byte. The tests
 * write with WriteWholeFile, read back with ReadWholeFile and compare contents, or provoke a
 * failure and compare the result returned. SaveFolder gives each test the folder it works in.
 */
#include "engine/core/WholeFile.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace engine {
namespace {

TEST(WholeFile, WritesReplaceOrAppendAndReadsGiveEveryByte) {
  testing_support::SaveFolder folder("whole-file");
  const std::string file = (folder.path / "bytes.bin").string();
  // The length is given because the text holds a zero byte, where a plain C string would end after
  // "a". The line ending and 0xff would show any text translation.
  const std::string binary("a\0b\r\n\xff", 6);
  ASSERT_TRUE(WriteWholeFile(file, "old text", FileWrite::Replace));
  ASSERT_TRUE(WriteWholeFile(file, binary, FileWrite::Replace));
  ASSERT_TRUE(WriteWholeFile(file, "+", FileWrite::Append));

  // Filled beforehand, as `bytes` is below, to show that a read replaces the old content.
  std::string text = "left over";
  EXPECT_EQ(ReadWholeFile(file, text), FileRead::Read);
  EXPECT_EQ(text, binary + "+");
  std::vector<unsigned char> bytes = {1, 2, 3};
  EXPECT_EQ(ReadWholeFile(file, bytes), FileRead::Read);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary + "+");
}

// Larger than one chunk of the read, so the pieces must join in order.
TEST(WholeFile, ALargeFileReadsWhole) {
  testing_support::SaveFolder folder("whole-file");
  const std::string file = (folder.path / "large.txt").string();
  std::string large;
  // Counting numbers make the content differ along its length, so swapped or repeated pieces would
  // show.
  for (int i = 0; large.size() < 200 * 1024; ++i) large += std::to_string(i) + ',';
  ASSERT_TRUE(WriteWholeFile(file, large, FileWrite::Replace));
  std::string text;
  EXPECT_EQ(ReadWholeFile(file, text), FileRead::Read);
  EXPECT_EQ(text, large);
}

TEST(WholeFile, WhatCannotBeReadOrWrittenSaysSo) {
  testing_support::SaveFolder folder("whole-file");
  const std::string missing = (folder.path / "missing.json").string();
  const std::string inMissingFolder = (folder.path / "no-folder" / "file.json").string();
  std::string text = "left over";
  EXPECT_EQ(ReadWholeFile(missing, text), FileRead::CannotOpen);
  EXPECT_EQ(ReadWholeFile(folder.path.string(), text), FileRead::CannotRead);  // a folder opens, reads fail
  EXPECT_FALSE(WriteWholeFile(inMissingFolder, "x", FileWrite::Replace));
  EXPECT_FALSE(WriteWholeFile(inMissingFolder, "x", FileWrite::Append));
  EXPECT_FALSE(WriteWholeFile(folder.path.string(), "x", FileWrite::Append));
}

}  // namespace
}  // namespace engine
