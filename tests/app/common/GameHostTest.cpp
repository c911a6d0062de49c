// The game host on the shipped game, with a platform that records what the host asks of it: the order of a
// frame's calls, saving what a frame changed, pausing on hiding, developer mode and the screenshot.
#include "app/common/GameHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/services/Haptics.h"
#include "engine/services/SocialSdk.h"
#include "engine/services/Store.h"
#include "engine/time/Time.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UISystem.h"
#include "game/core/LevelManager.h"
#include "game/core/Preferences.h"
#include "game/core/Vibration.h"
#include "game/player/PlayerBase.h"
#include "game/player/TouchManager.h"
#include "game/ui/FPSCounter.h"
#include "game/ui/Panel.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/UIManager.h"
#include "support/ShippedAssets.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// One step is a sixtieth of a second, so the frame counts in the tests read as time: 30 frames are
// half a second, 60 a second.
constexpr float kFrame = 1.0f / 60;

// Each call the host makes through an override, apart from Screen, adds one text entry to `calls`,
// so a test can compare the whole order of calls or count one kind. The UI system given to Attach
// is kept until Detach.
class RecordingPlatform final : public GamePlatform {
 public:
  ScreenSize Screen() const override { return {480, 800}; }
  void Attach(engine::UISystem& ui) override { calls.push_back("attach"), ui_ = &ui; }
  void Detach() override { calls.push_back("detach"), ui_ = nullptr; }
  void PollInput(float) override { calls.push_back("input"); }
  void Draw(engine::Scene&, ScreenSize screen) override {
    // The entry holds both the size passed in and the size the UI system has at that moment, so an
    // expected "draw 480x800 ui 480x800" fails if the host lets the two differ. `ui_` is read here
    // without a check: Draw has to come after Attach and before Detach.
    calls.push_back("draw " + std::to_string(screen.width) + "x" + std::to_string(screen.height) + " ui " +
                    std::to_string(ui_->ScreenWidth()) + "x" + std::to_string(ui_->ScreenHeight()));
  }
  void Present() override { calls.push_back("present"); }
  bool Capture(const std::string& file, ScreenSize, std::string* error) override {
    calls.push_back("capture " + file);
    // One string sets both outcomes: empty means the capture succeeds and `error` is left alone,
    // while text such as "no framebuffer" makes it fail with that reason.
    if (!captureError.empty()) *error = captureError;
    return captureError.empty();
  }
  void FlushStorage(bool hiding) override { calls.push_back(hiding ? "flush hiding" : "flush"); }
  void Vibrate(int milliseconds) override { calls.push_back("vibrate " + std::to_string(milliseconds)); }

  // Entries are compared whole, so counting "flush" leaves out "flush hiding".
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  std::vector<std::string> calls;
  std::string captureError;

 private:
  engine::UISystem* ui_ = nullptr;
};

class GameHostTest : public ::testing::Test {
 protected:
  // The host stops before its save folder is removed, while all members still exist, since a
  // destructor's body runs ahead of theirs. A failed removal lands in the error code instead of
  // being thrown out of the destructor.
  ~GameHostTest() override {
    host.Stop();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // The folder, assets and sound are set here whatever the caller passed; the other options, such
  // as the level or a screenshot, go through as given.
  void Start(HostOptions options = {}) {
    options.saveFolder = folder;
    options.assets = testing_support::ShippedAssets();
    options.sound = false;
    std::string error;
    ASSERT_TRUE(host.Start(options, &error)) << error;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) host.Frame(kFrame);
  }

  // The middle of the first text on screen that starts with `text`.
  engine::Vec2 TextAt(const std::string& text) {
    for (const engine::UIDrawItem& item : Ui().DrawList())
      if (item.kind == engine::UIDrawKind::Text && item.text.starts_with(text)) return item.rect.Center();
    // With no match the test is marked as failed but runs on with a default point, so a later
    // failure in the same test may only follow from this one.
    ADD_FAILURE() << "no text " << text << " on screen";
    return {};
  }

  // Unlike TextAt, this wants the whole text to be equal: "LEVEL 3" is not found in "LEVEL 30".
  bool Shows(const std::string& text) {
    for (const engine::UIDrawItem& item : Ui().DrawList())
      if (item.kind == engine::UIDrawKind::Text && item.text == text) return true;
    return false;
  }

  // The middle of the first graphic on screen drawn for the named object.
  std::optional<engine::Vec2> ObjectAt(const std::string& name) {
    // Items without a graphic are passed over before the name is read. The alpha test leaves out
    // graphics that are half faded or more, so a result means the object can really be seen;
    // otherwise the caller gets an empty optional.
    for (const engine::UIDrawItem& item : Ui().DrawList())
      if (item.graphic && item.graphic->gameObject().Name() == name && item.color.a > 0.5f)
        return item.rect.Center();
    return std::nullopt;
  }

  // The frame after the tap gives the game a turn to act on it before the caller looks at the
  // result.
  void Tap(engine::Vec2 at) {
    Ui().Tap(at.x, at.y);
    Frames(1);
  }

  // Starts the run and lets it go for a second.
  void Run() {
    Start();
    // The half second before the tap lets the start screen come up, since TextAt needs START in
    // the draw list.
    Frames(30);
    Tap(TextAt("START"));
    Frames(60);
    ASSERT_EQ(State(), UIManager::State::Play);
  }

  // A drag of the whole screen's width to the right, over the middle of the screen.
  void DragRight() {
    Ui().PointerDown(3, 20, 400);
    // The finger goes from 20 to 460 on a screen 480 wide, in eleven moves of 40 with a frame
    // after each, so the game sees a gradual drag and not one jump. No frame follows the lift; a
    // caller that needs one runs it.
    for (int x = 60; x <= 460; x += 40) {
      Ui().PointerMove(3, static_cast<float>(x), 400);
      Frames(1);
    }
    Ui().PointerUp(3, 460, 400);
  }

  // The result of the search is dereferenced at once, so this is for use after Start, when the
  // scene holds a pause menu.
  PauseMenu& Pause() { return *host.App().GetScene().FindObjectOfType<PauseMenu>(); }
  bool PanelShown() { return Pause().Panel()->CurState() == Panel::State::Opened; }
  engine::Vec3 PlayerAt() const { return PlayerBase::Default()->transform().Position(); }
  // Whether any sound of the game is heard now.
  bool Heard() {
    // Played lists voices whether or not they still sound, so each is asked about the present
    // moment; a list with entries alone does not count as sound.
    engine::RecordingBackend& sound = *engine::AudioSystem::Of(host.App().GetScene()).Recording();
    for (const engine::PlayedVoice& voice : sound.Played())
      if (voice.HeardAt(sound.Now())) return true;
    return false;
  }

  engine::UISystem& Ui() { return host.App().GetScene().System<engine::UISystem>(); }
  UIManager::State State() const { return UIManager::Default()->CurState(); }
  // What the save file holds, read as the next start would read it.
  int Saved(const char* key) const { return engine::Store(folder).Get(key, -1); }

  fs::path folder = testing_support::FreshFolder("game-host");
  RecordingPlatform platform;
  // Declared after the platform it refers to, so it is built later and destroyed earlier, and its
  // reference stays valid throughout.
  GameHost host{platform};
};

TEST_F(GameHostTest, AFrameAsksThePlatformInOrderAndStopDetachesItsInput) {
  Start();
  Frames(2);
  const std::vector<std::string> frame = {"input", "draw 480x800 ui 480x800", "flush", "present"};
  // Attaching happens once in Start, before any frame. Two frames of four calls then make nine
  // entries, and as the vectors are compared whole, an extra, missing or swapped call fails the
  // test.
  std::vector<std::string> expected = {"attach"};
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
  EXPECT_EQ(platform.calls, expected);
  EXPECT_EQ(host.Frames(), 2);
  host.Stop();
  EXPECT_EQ(platform.calls.back(), "detach");
}

TEST_F(GameHostTest, AutoplayWinsTheFirstLevelAndEveryChangeReachesTheSaveFile) {
  Start({.autoplay = true});
  Frames(10);
  // Saved gives -1 for a key that is not in the file, which tells "never written" apart from a
  // stored 0.
  EXPECT_EQ(Saved(LevelManager::PREFS_KEY_LEVEL_ID), -1) << "nothing changed yet";
  // The limit is 7200 frames, two minutes of game time, so a run that never wins ends in the
  // assertion below and not in an endless loop.
  int frames = 0;
  while (LevelManager::Default()->CurrentLevelCount() == 1 && frames++ < 60 * 120) host.Frame(kFrame);
  ASSERT_EQ(LevelManager::Default()->CurrentLevelCount(), 2) << "the autoplay did not win level 1";
  // No frame runs between the one that raised the level count and this read, so a save put off to
  // the next frame would fail. The stored number is one below the count: 1 for level 2.
  EXPECT_EQ(Saved(LevelManager::PREFS_KEY_LEVEL_ID), 1) << "the won level was not saved in its frame";
  EXPECT_GT(Saved("CurrentMoney"), 0);
}

TEST_F(GameHostTest, HidingPausesDropsPressesSavesAndFlushesOnce) {
  Start();
  Frames(30);
  const engine::Vec2 start = TextAt("START");
  // The finger stays down on START across the hiding; the matching lift comes only after the game
  // is shown again.
  Ui().PointerDown(0, start.x, start.y);
  // No frame runs after this change, so only the hiding itself can bring it to the save file.
  host.App().GetStore().Set("Hidden", 1);
  host.SetShown(false);
  // Hiding an already hidden game must do nothing more: the count of "flush hiding" below stays at
  // 1.
  host.SetShown(false);
  EXPECT_FALSE(engine::SocialSdk::Default().GameShown());
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_EQ(Saved("Hidden"), 1);
  EXPECT_EQ(platform.Count("flush hiding"), 1);
  host.SetShown(true);
  EXPECT_TRUE(engine::SocialSdk::Default().GameShown());
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  // The press from before hiding was dropped: letting go on START does not start the run.
  Ui().PointerUp(0, start.x, start.y);
  // Half a second is enough for a run to begin if the old press still counted, so the state is
  // checked after it.
  Frames(30);
  EXPECT_EQ(State(), UIManager::State::Start);
}

// The pause button, in a run: time, sound, the player and steering stand still behind the panel, and
// CONTINUE lets the run go on from where it stood.
TEST_F(GameHostTest, ThePauseButtonStopsTheRunAndContinueLetsItGoOn) {
  Run();
  ASSERT_TRUE(Heard()) << "the music plays in a run";
  const std::optional<engine::Vec2> button = ObjectAt("PauseButton");
  ASSERT_TRUE(button);
  Tap(*button);
  Frames(30);
  ASSERT_TRUE(Pause().Paused());
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(Shows("CONTINUE")) << "the panel fades in while time stands still";
  // Time, position and steering are noted once the pause holds. The comparisons for time and
  // steering below are exact, since nothing at all may be added while time stands still.
  const double time = engine::Time::SceneTime();
  const engine::Vec3 at = PlayerAt();
  const float steering = host.App().GetScene().FindObjectOfType<TouchManager>()->deltaX;
  // The same drag is made again after CONTINUE, where it must move `deltaX` by more than 0.5. That
  // second drag proves this one would have steered had the pause not held it back.
  DragRight();
  Frames(60);
  EXPECT_EQ(engine::Time::SceneTime(), time);
  EXPECT_EQ(PlayerAt(), at) << "the player moved while paused";
  EXPECT_EQ(host.App().GetScene().FindObjectOfType<TouchManager>()->deltaX, steering);
  EXPECT_FALSE(Heard());
  EXPECT_EQ(State(), UIManager::State::Play);

  Tap(TextAt("CONTINUE"));
  Frames(30);
  EXPECT_FALSE(Pause().Paused());
  EXPECT_GT(engine::Time::SceneTime(), time);
  EXPECT_GT(glm::distance(PlayerAt(), at), 1.0f);
  EXPECT_TRUE(Heard());
  DragRight();
  EXPECT_GT(host.App().GetScene().FindObjectOfType<TouchManager>()->deltaX, steering + 0.5f);
}

TEST_F(GameHostTest, APauseScreenshotIsOfARunPausedBehindItsPanel) {
  platform.captureError = "";
  // The run has up to 2000 frames to reach the pause screen. Frames stop as soon as an outcome
  // exists, so the checks below see the scene as the capture left it.
  HostOptions options{.straight = true, .screenshot = {"shot.png", 2000, "pause"}};
  Start(options);
  while (!host.Screenshot() && host.Frames() < 2000) host.Frame(kFrame);
  ASSERT_TRUE(host.Screenshot());
  EXPECT_EQ(host.Screenshot()->error, "");
  EXPECT_TRUE(Pause().Paused());
  EXPECT_TRUE(Shows("CONTINUE"));
}

struct ShowingCase {
  const char* name;
  bool inRun;  // hidden during a run, or on the start screen
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter, which would otherwise appear as raw bytes.
void PrintTo(const ShowingCase& c, std::ostream* out) {
  *out << c.name;
}

class GameHostShowingTest : public GameHostTest, public ::testing::WithParamInterface<ShowingCase> {};

// Coming back to a run opens the pause panel instead of going on; outside a run the game simply goes on.
TEST_P(GameHostShowingTest, ComingBackPausesARunAndNothingElse) {
  const bool inRun = GetParam().inRun;
  if (inRun) {
    Run();
  } else {
    Start();
    Frames(30);
  }
  const double time = engine::Time::SceneTime();
  // The number of voices started so far is noted before hiding, so that a click from the pause
  // panel would show up as one more.
  const size_t voices = engine::AudioSystem::Of(host.App().GetScene()).Recording()->Played().size();
  host.SetShown(false);
  host.SetShown(true);
  Frames(30);
  if (inRun) {
    EXPECT_EQ(engine::AudioSystem::Of(host.App().GetScene()).Recording()->Played().size(), voices)
        << "a pause nobody tapped for made a sound";
  }
  EXPECT_EQ(Pause().Paused(), inRun);
  EXPECT_EQ(PanelShown(), inRun);
  EXPECT_EQ(engine::Time::TimeScale(), inRun ? 0 : 1);
  // The same 30 frames give opposite results: scene time stands still after a run was hidden, and
  // moves on from the start screen.
  EXPECT_EQ(engine::Time::SceneTime() > time, !inRun);
  // The rest needs the pause panel's CONTINUE, which is open only in the run case.
  if (!inRun) return;
  Tap(TextAt("CONTINUE"));
  Frames(2);
  EXPECT_GT(engine::Time::SceneTime(), time);
  EXPECT_EQ(State(), UIManager::State::Play);
}

INSTANTIATE_TEST_SUITE_P(Shown, GameHostShowingTest,
                         ::testing::Values(ShowingCase{"DuringARun", true},
                                           ShowingCase{"OnTheStartScreen", false}),
                         [](const ::testing::TestParamInfo<ShowingCase>& test) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters, digits or underscores; a space or dash would be
                           // refused.
                           return std::string(test.param.name);
                         });

TEST_F(GameHostTest, DeveloperModeStartsOnTheLevelWithTheFrameRate) {
  Start({.level = 3});
  Frames(30);
  EXPECT_EQ(LevelManager::Default()->CurrentLevelCount(), 3);
  EXPECT_TRUE(Shows("LEVEL 3"));
  const FPSCounter* counter = host.App().GetScene().FindObjectOfType<FPSCounter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_TRUE(counter->gameObject().ActiveInHierarchy());
}

// The game's vibrations reach the platform, with the player's switch on; none are left in the recording.
TEST_F(GameHostTest, VibrationsGoToThePlatformWhileTheSwitchIsOn) {
  Start();
  Frames(2);
  Vibration::Win();
  // The switch goes off between the two vibrations, so the win is delivered and the hit is not.
  // The counts tell them apart by duration, which needs the two constants to differ.
  Preferences::Set(Preferences::Switch::Vibration, false);
  Vibration::Hit();
  EXPECT_EQ(platform.Count("vibrate " + std::to_string(Vibration::kWinMilliseconds)), 1);
  EXPECT_EQ(platform.Count("vibrate " + std::to_string(Vibration::kHitMilliseconds)), 0);
  EXPECT_TRUE(host.App().GetScene().System<engine::Haptics>().Recorded().empty());
}

struct ScreenshotCase {
  const char* name;
  ScreenshotRequest request;
  std::string captureError;
  int frames;         // the frame the outcome came after
  bool captured;      // the platform was asked for the picture
  std::string error;  // empty: written
};

// ctest shows the case by its name.
void PrintTo(const ScreenshotCase& c, std::ostream* out) {
  *out << c.name;
}

class GameHostScreenshotTest : public GameHostTest, public ::testing::WithParamInterface<ScreenshotCase> {};

TEST_P(GameHostScreenshotTest, TakesThePictureBeforePresentingAndEnds) {
  const ScreenshotCase& c = GetParam();
  platform.captureError = c.captureError;
  Start({.screenshot = c.request});
  while (!host.Screenshot() && host.Frames() < 1000) host.Frame(kFrame);
  ASSERT_TRUE(host.Screenshot());
  EXPECT_EQ(host.Screenshot()->frames, c.frames);
  EXPECT_EQ(host.Screenshot()->error, c.error);
  EXPECT_EQ(platform.Count("capture shot.png"), c.captured ? 1 : 0);
  // The host ends within the frame of the outcome, before Present: an outcome after 5 frames
  // leaves 4 presents, and giving up after 20 leaves 19.
  EXPECT_EQ(platform.Count("present"), c.frames - 1) << "the last frame is never presented";
}

// An empty screen name takes the picture after the given number of frames. With a name that number
// is only a limit: "start" is done after one settling time, "settings" after two, as its panel
// opens over a settled start screen, and "lose" uses up all 20 frames without a capture. A failed
// capture still counts as asked for.
INSTANTIATE_TEST_SUITE_P(
    Requests, GameHostScreenshotTest,
    ::testing::Values(ScreenshotCase{"AfterFrames", {"shot.png", 5, ""}, "", 5, true, ""},
                      ScreenshotCase{"OnceTheStartScreenSettled",
                                     {"shot.png", 900, "start"},
                                     "",
                                     ScreenshotTimer::kSettledFrames,
                                     true,
                                     ""},
                      ScreenshotCase{"WithTheSettingsPanelOpenedOverTheStartScreen",
                                     {"shot.png", 900, "settings"},
                                     "",
                                     2 * ScreenshotTimer::kSettledFrames,
                                     true,
                                     ""},
                      ScreenshotCase{"GivingUpOnAScreenThatNeverShows",
                                     {"shot.png", 20, "lose"},
                                     "",
                                     20,
                                     false,
                                     "the lose screen did not show within 20 frames"},
                      ScreenshotCase{"WithTheReasonTheCaptureFailed",
                                     {"shot.png", 3, ""},
                                     "no framebuffer",
                                     3,
                                     true,
                                     "no framebuffer"}),
    [](const ::testing::TestParamInfo<ScreenshotCase>& test) { return std::string(test.param.name); });

}  // namespace
