// The shipped game in a save folder that outlives one session of it, so that a second session plays on from
// what the first one kept, as after a reload; with taps and drags on the screens' objects by their paths
// below the UI root.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "app/common/GameLoader.h"
#include "assets/ShippedGame.h"
#include "engine/services/Application.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "game/ui/UIManager.h"

namespace first_minute {

using Folder = testing_support::SaveFolder;

struct Session {
  explicit Session(const std::filesystem::path& folder)
      : app({folder, 1}), loader(app, HEADSTART_ASSETS_DIR) {
    const engine::LoadResult loaded = loader.LoadMainScene();
    for (const std::string& line : loaded.errors) ADD_FAILURE() << line;
    Seconds(1);
  }

  void Seconds(float seconds) {
    for (int frames = static_cast<int>(seconds * 60 + 0.5f); frames > 0; --frames)
      app.GetScene().Frame(1.0f / 60);
  }
  engine::UISystem& ui() { return app.GetScene().System<engine::UISystem>(); }

  // The object at a path below the UI root, e.g. "Screens/ScreenStart/Content/StartButton".
  engine::GameObject* Find(std::string_view path) {
    engine::Transform* found = testing_support::FindPath(UIManager::Default()->transform(), path);
    return found ? &found->gameObject() : nullptr;
  }
  template <class T>
  T* Get(std::string_view path) {
    engine::GameObject* object = Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // A finger's tap on the middle of the object, and a few frames for what it set off.
  void Tap(std::string_view path) {
    const engine::UIRect* rect = Get<engine::UIRect>(path);
    ASSERT_TRUE(rect) << path;
    const engine::Vec2 at = rect->ScreenRectangle().Center();
    ui().Tap(at.x, at.y);
    Seconds(0.1f);
  }
  void TapStart() { Tap("Screens/ScreenStart/Content/StartButton"); }
  // A finger dragged sideways over the track by a share of the screen's width, a little every frame.
  void Drag(float shareOfWidth) {
    const engine::Vec2 screen = ui().ScreenSize();
    const float y = screen.y * 0.6f, from = screen.x / 2;
    ui().PointerDown(0, from, y);
    Seconds(1.0f / 60);
    for (int i = 1; i <= 6; ++i) {
      ui().PointerMove(0, from + screen.x * shareOfWidth * static_cast<float>(i) / 6, y);
      Seconds(1.0f / 60);
    }
    ui().PointerUp(0, from + screen.x * shareOfWidth, y);
    Seconds(1.0f / 60);
  }

  engine::Application app;
  GameLoader loader;
};

}  // namespace first_minute
