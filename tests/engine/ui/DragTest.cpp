/*
 * Sends raw pointer presses, moves and releases into the UI system and compares the lines that a
 * logging component collected. DragScene holds the shared setup: one touch area across the upper
 * 600 units of the screen with a DragLog on it, and Move, which follows each pointer move with a
 * frame. The tests cover how deltas are counted, which object owns a press, and what happens when
 * handlers or the whole area are destroyed while a finger is still down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/DragHandler.h"

using engine::GameObject;
using engine::PointerEvent;
using engine::Vec2;
using ui_test::UiTestScene;

namespace {

// Writes every pointer event it gets, as "down x,y", "drag dx,dy" or "up x,y".
class DragLog : public engine::Component, public engine::DragHandler {
  ENGINE_COMPONENT(DragLog)

 public:
  void OnPointerDown(const PointerEvent& e) override { Note("down", e.position); }
  void OnDrag(const PointerEvent& e) override {
    Note("drag", e.delta);
    // The line is written before the callback runs, so the log is complete even if the callback
    // destroys components. An empty std::function throws when called, hence the test first.
    if (onDrag) onDrag();
  }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e.position); }

  std::vector<std::string> lines;
  std::function<void()> onDrag;

 private:
  // The casts cut towards zero, so tests should use whole coordinates to get exact lines.
  void Note(const char* what, Vec2 v) {
    lines.push_back(std::string(what) + " " + std::to_string(static_cast<int>(v.x)) + "," +
                    std::to_string(static_cast<int>(v.y)));
  }
};

using Lines = std::vector<std::string>;

struct DragScene {
  DragScene() : s("ui-drag") {
    area = s.Image("touch area", {0, 0}, {540, 600});
    // Zero alpha makes the area invisible, yet it still has to receive the pointer.
    area->GetComponent<engine::UIImage>()->SetColor({1, 1, 1, 0});
    log = area->AddComponent<DragLog>();
    s.scene.Frame(1.0f / 60);
  }
  void Move(int pointer, float x, float y) {
    s.ui.PointerMove(pointer, x, y);
    s.scene.Frame(1.0f / 60);
  }
  UiTestScene s;
  GameObject* area;
  DragLog* log;
};

TEST(DragTest, DeltasArePixelsSinceTheLastDragEvent) {
  DragScene d;
  d.s.ui.PointerDown(1, 100, 300);
  d.Move(1, 130, 300);
  d.Move(1, 130, 300);  // no movement, no event
  d.Move(1, 110, 310);
  d.Move(1, 400, 900);  // outside the area: the press keeps its target
  // Releasing 20 pixels from the last move first delivers that rest as a drag, then the up. Both
  // are expected without a further frame.
  d.s.ui.PointerUp(1, 420, 900);
  EXPECT_EQ(d.log->lines,
            (Lines{"down 100,300", "drag 30,0", "drag -20,10", "drag 290,590", "drag 20,0", "up 420,900"}));
}

TEST(DragTest, NoEventsWithoutAPressOnTheArea) {
  DragScene d;
  d.Move(1, 100, 100);              // hovering
  d.s.ui.PointerDown(2, 100, 800);  // below the area
  d.Move(2, 150, 300);
  d.s.ui.PointerUp(2, 150, 300);
  d.Move(2, 200, 300);  // after the release
  EXPECT_TRUE(d.log->lines.empty());
}

TEST(DragTest, ChildWithoutHandlerPassesTheDragToItsParent) {
  DragScene d;
  // The decoration covers 10 to 110 on both axes, so the press at 50,50 lands on it and has to
  // climb to the area.
  d.s.Image("decoration", {10, 10}, {100, 100}, d.area);
  d.s.ui.PointerDown(1, 50, 50);
  d.Move(1, 60, 50);
  d.s.ui.PointerUp(1, 60, 50);
  EXPECT_EQ(d.log->lines, (Lines{"down 50,50", "drag 10,0", "up 60,50"}));
}

TEST(DragTest, EveryHandlerOnTheObjectHearsIt) {
  DragScene d;
  auto* second = d.area->AddComponent<DragLog>();
  auto* disabled = d.area->AddComponent<DragLog>();
  disabled->SetEnabled(false);
  d.s.ui.PointerDown(1, 50, 50);
  d.Move(1, 55, 50);
  EXPECT_EQ(d.log->lines, (Lines{"down 50,50", "drag 5,0"}));
  EXPECT_EQ(second->lines, d.log->lines);
  EXPECT_TRUE(disabled->lines.empty());
}

TEST(DragTest, TwoFingersDragIndependently) {
  DragScene d;
  d.s.ui.PointerDown(1, 100, 100);
  d.s.ui.PointerDown(2, 300, 100);
  d.Move(2, 310, 100);
  // Each pointer keeps its own last position: 90 - 100 gives -10, where a shared one would give 90
  // - 310 = -220.
  d.Move(1, 90, 100);
  EXPECT_EQ(d.log->lines, (Lines{"down 100,100", "down 300,100", "drag 10,0", "drag -10,0"}));
}

TEST(DragTest, HandlerDestroyedByAnotherMidDragIsSkipped) {
  DragScene d;
  auto* second = d.area->AddComponent<DragLog>();
  int secondDrags = 0;
  second->onDrag = [&] { ++secondDrags; };
  engine::Ref<DragLog> victim(second);
  // This log was added first and hears the drag first, so the second handler is gone before its
  // turn in the same event. The Ref turns false after that, which keeps the second move from
  // destroying it again.
  d.log->onDrag = [&] {
    if (victim) d.area->DestroyComponent(victim.Get());
  };
  d.s.ui.PointerDown(1, 100, 100);
  d.Move(1, 110, 100);
  d.Move(1, 120, 100);
  EXPECT_EQ(d.log->lines, (Lines{"down 100,100", "drag 10,0", "drag 10,0"}));
  EXPECT_EQ(secondDrags, 0);
}

// Each move finds a handler made after the one before was destroyed, often where that one lay.
TEST(DragTest, HandlersMadeMidDragHearTheNextMove) {
  DragScene d;
  d.s.ui.PointerDown(1, 100, 100);
  std::vector<Lines> heard;
  for (int i = 1; i <= 12; ++i) {
    // The old handler is destroyed before the pointer to it is overwritten. The press came
    // earlier, so each new log holds a single drag of one pixel and no down line.
    d.area->DestroyComponent(d.log);
    d.log = d.area->AddComponent<DragLog>();
    d.Move(1, 100.0f + static_cast<float>(i), 100);
    heard.push_back(d.log->lines);
  }
  EXPECT_EQ(heard, std::vector<Lines>(12, Lines{"drag 1,0"}));
}

TEST(DragTest, AreaDestroyedMidDragEndsThePressQuietly) {
  DragScene d;
  int clicks = 0;
  d.s.Button("button", {0, 700}, {100, 100}, clicks);
  d.s.ui.PointerDown(1, 100, 100);
  d.Move(1, 110, 100);
  engine::Destroy(d.area);
  d.Move(1, 120, 100);
  d.s.ui.PointerUp(1, 120, 100);
  // Tap uses pointer 1 again, so the click also shows that the broken press left that pointer
  // usable.
  d.s.Tap({50, 750});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
