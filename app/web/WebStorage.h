// The save folder in the browser's own storage (IndexedDB through the toolchain's IDBFS). Mount fills the
// folder from the last session's files before the game starts; Flush writes the folder back after a save.
// Flushes never overlap: one asked for while another runs follows it.
#pragma once

class WebStorage {
 public:
  // Mounts `folder` and calls `ready` once its files are there (also when the browser refuses the storage:
  // the game then plays without keeping its progress, with one log line).
  static void Mount(const char* folder, void (*ready)());
  static void Flush();
  // Asks the browser not to clear this site's storage under pressure.
  static void Persist();
};
