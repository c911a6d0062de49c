/*
 * Compares the file's stamp with the one from the call before.
 */
#include "app/web/SaveWatcher.h"

#include <sys/stat.h>

#include <utility>

SaveWatcher::SaveWatcher(std::string file) : file_(std::move(file)) {}

SaveWatcher::Stamp SaveWatcher::Read() const {
  struct stat info {};
  // A missing file gives the default stamp, so its appearing or vanishing is a change too.
  if (::stat(file_.c_str(), &info) != 0) return {};
  return {info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

bool SaveWatcher::Changed() {
  const Stamp now = Read();
  const bool changed = primed_ && !(now == last_);
  last_ = now;
  primed_ = true;
  return changed;
}
