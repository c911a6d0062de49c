/*
 * Keeps a folder of Emscripten's in-memory file system in step with IndexedDB through asynchronous
 * syncfs calls. Mount parks its callback in g_ready, and the JavaScript side comes back through
 * hs_storage_ready on success and failure alike. Flush keeps its state on Module, so it lasts from
 * one call to the next.
 */
#include "app/web/WebStorage.h"

#include <emscripten.h>

namespace {

void (*g_ready)() = nullptr;

EM_JS(void, hs_mount_folder, (const char* folder), {
  const path = UTF8ToString(folder);
  try {
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    console.warn('headstart: cannot mount the save folder: ' + e);
    _hs_storage_ready();
    return;
  }
  FS.syncfs(
      true, function(error) {
        if (error) console.warn('headstart: the saved progress cannot be read: ' + error);
        _hs_storage_ready();
      });
});

EM_JS(void, hs_flush_folder, (), {
  const state = Module.hsFlush || (Module.hsFlush = {running : false, again : false});
  if (state.running) {
    // Requests during a write fold into one more pass: three calls while one runs cost one extra
    // write, not three.
    state.again = true;
    return;
  }
  const run = function() {
    state.running = true;
    FS.syncfs(
        false, function(error) {
          if (error) console.warn('headstart: the progress cannot be saved: ' + error);
          state.running = false;
          if (state.again) {
            state.again = false;
            run();
          }
        });
  };
  run();
});

EM_JS(void, hs_persist_storage, (), {
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function(){});
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void hs_storage_ready() {
  if (void (*ready)() = g_ready) {
    // Cleared before the call, so a repeated report cannot start the game twice.
    g_ready = nullptr;
    ready();
  }
}

void WebStorage::Mount(const char* folder, void (*ready)()) {
  g_ready = ready;
  hs_mount_folder(folder);
}

void WebStorage::Flush() {
  hs_flush_folder();
}

void WebStorage::Persist() {
  hs_persist_storage();
}
