/*
 * Compares the store's write count with the one last synced; hiding makes it due regardless.
 */
#include "app/web/SaveSync.h"

bool SaveSync::Due(bool hiding) {
  const std::uint64_t writes = store_.Writes();
  if (writes == synced_ && !hiding) return false;
  synced_ = writes;
  return true;
}
