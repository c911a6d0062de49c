// test_trace [--rewrite] [GoogleTest options]: compares the levels' traces with tests/trace/golden, or with
// --rewrite (scripts/trace) writes them there for a change that is meant to alter the game.
#include <gtest/gtest.h>

#include <string_view>

#include "trace/Rewrite.h"

namespace {
bool rewriting = false;
}  // namespace

bool trace::Rewriting() {
  return rewriting;
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) rewriting = rewriting || std::string_view(argv[i]) == "--rewrite";
  return RUN_ALL_TESTS();
}
