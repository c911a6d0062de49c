// Notices each time the store has written its save file, so that the save reaches the browser's storage.
// The store writes a new file and renames it over the old one, so every save gives the file a new inode;
// the browser's file system keeps change times only to the second, which alone would miss quick saves.
// Looks at the file without allocating: it runs every frame.
#pragma once

#include <sys/types.h>
#include <string>

class SaveWatcher {
 public:
  explicit SaveWatcher(std::string file);
  // True once for each change of the file since the last call (the first call only takes note).
  bool Changed();

 private:
  struct Stamp {
    ino_t inode = 0;
    off_t size = -1;
    time_t seconds = 0;
    long nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
  };

  Stamp Read() const;

  std::string file_;
  Stamp last_;
  bool primed_ = false;
};
