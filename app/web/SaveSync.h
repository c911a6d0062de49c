// When the save folder is written through to the browser's storage: after a frame in which the store wrote
// its file, once however often it wrote, and whenever the page is hidden (it may never come back). It asks
// the store how many files it wrote, so a steady frame looks at no file.
#pragma once

#include <cstdint>

#include "engine/services/Store.h"

class SaveSync {
 public:
  // Files the store wrote before this are already where they belong.
  explicit SaveSync(const engine::Store& store) : store_(store), synced_(store.Writes()) {}
  // At the end of a frame: true when the folder is to be written through now.
  bool Due(bool hiding);

 private:
  const engine::Store& store_;
  std::uint64_t synced_;
};
