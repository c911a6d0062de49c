// The desktop game, run as a player starts it, pictures the start screen: the same game loaded here without
// a window says what that screen must show (the level's sky colour at the top of the picture, the level text
// where the UI places it), and the screenshot is checked against it.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "PngImage.h"
#include "app/common/GameLoader.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/Application.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UISystem.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540, kHeight = 960, kFrames = 30;
// The exit status that SetUp takes as "no display" and turns into a skip instead of a failure.
constexpr int kNoDisplay = 77;

// What the windowless run predicts; the rectangle is in pixels of a kWidth by kHeight screen, so
// it can be used directly on the screenshot.
struct StartScreen {
  engine::Color sky;  // at the top left corner, under the screens' veils
  engine::ScreenRect levelRect;
  engine::Color levelColor;
};

// A temporary folder that is emptied on creation and removed with the object. The process id in
// the name keeps test processes running side by side out of each other's folders.
class Folder {
 public:
  explicit Folder(const std::string& name)
      : path_(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~Folder() {
    // The overload with an error code reports a failed removal there instead of throwing, which in
    // a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// What the start screen shows after the same frames, from the game run without a window.
StartScreen ExpectStartScreen(const fs::path& save) {
  StartScreen screen;
  engine::Application app({.saveFolder = save});
  // The size must match the one given to the desktop game, or the UI would be laid out differently
  // and the rectangles would not fit the picture.
  app.GetScene().System<engine::UISystem>().SetScreenSize(kWidth, kHeight);
  GameLoader loader(app, HEADSTART_TEST_ASSETS);
  const engine::LoadResult loaded = loader.LoadMainScene();
  EXPECT_TRUE(loaded.Ok()) << (loaded.Ok() ? "" : loaded.errors.front());
  for (int i = 0; i < kFrames; ++i) engine::FrameLoop::Run(app.GetScene(), 1.0f / 60);
  if (const engine::Material* sky = engine::RenderSettings::SkyMaterial()) screen.sky = sky->TopColor();
  const std::vector<engine::UIDrawItem>& drawn = app.GetScene().System<engine::UISystem>().DrawList();
  // Blends the images that cover the centre of the top left pixel over the sky, in draw order,
  // because a later veil tints what is already there. A sky channel of 0.4 under a black veil of
  // alpha 0.5 becomes 0.4 + (0 - 0.4) * 0.5 = 0.2.
  for (const engine::UIDrawItem& item : drawn) {
    if (item.kind == engine::UIDrawKind::Image && item.rect.Contains({0.5f, 0.5f}))
      screen.sky = engine::Lerp(screen.sky, item.color, item.color.a);
  }
  // The first text starting with "LEVEL" wins. If none is drawn, levelRect keeps its default and
  // SetUp's check on it reports the missing text.
  for (const engine::UIDrawItem& item : drawn) {
    if (item.kind == engine::UIDrawKind::Text && item.text.starts_with("LEVEL")) {
      screen.levelRect = item.rect;
      screen.levelColor = item.color;
      break;
    }
  }
  return screen;
}

// Runs the game through the shell and waits for it to end, so the picture can be read straight
// afterwards. Returns the exit status, or -1 when the shell did not exit normally. Frame count and
// size come from the same constants as the windowless run, which keeps the two comparable.
int RunDesktop(const fs::path& picture, const fs::path& save) {
  const std::string command = std::string(HEADSTART_DESKTOP) + " --screenshot " + picture.string() +
                              " --frames " + std::to_string(kFrames) + " --save " + save.string() +
                              " --width " + std::to_string(kWidth) + " --height " + std::to_string(kHeight);
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Near(const std::array<int, 3>& pixel, engine::Color color, int tolerance) {
  const float channels[] = {color.r, color.g, color.b};
  for (int c = 0; c < 3; ++c)
    if (std::abs(pixel[c] - static_cast<int>(std::lround(channels[c] * 255))) > tolerance) return false;
  return true;
}

// One run of the desktop game serves every case.
class DesktopScreenshotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The temporary Folder lives until the end of this statement, so its save folder exists for
    // the whole windowless run and is gone before the desktop run, which gets an empty one of its
    // own.
    expected_ = ExpectStartScreen(Folder("headstart-expect").Path());
    const Folder save("headstart-desktop-save");
    const Folder pictures("headstart-desktop-pictures");
    const fs::path file = pictures.Path() / "start.png";
    status_ = RunDesktop(file, save.Path());
    // The picture has to be read here, because its folder is deleted when this function returns.
    picture_.Read(file.string());
  }

  // Runs before each case and judges the shared run. The missing display is tested first, since
  // that status would otherwise fail the check for zero.
  void SetUp() override {
    if (status_ == kNoDisplay) GTEST_SKIP() << "no display to open a window on";
    ASSERT_EQ(status_, 0) << "the desktop game failed";
    ASSERT_GT(picture_.width, 0) << "no screenshot";
    ASSERT_FALSE(expected_.levelRect.Empty()) << "the start screen has no LEVEL text";
  }

  static inline StartScreen expected_;
  static inline PngImage picture_;
  static inline int status_ = -1;
};

TEST_F(DesktopScreenshotTest, PicturesTheWholeWindow) {
  EXPECT_EQ(picture_.width, kWidth);
  EXPECT_EQ(picture_.height, kHeight);
  std::set<int> colours;
  for (int y = 0; y < picture_.height; y += 3)
    for (int x = 0; x < picture_.width; x += 3) {
      const auto [r, g, b] = picture_.At(x, y);
      // Keeps the top five bits of each channel and packs them into one number, so shades that
      // differ slightly mostly count as one colour: red 200 and red 203 both give 25.
      colours.insert((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
    }
  EXPECT_GT(colours.size(), 50u) << "the picture looks blank";
}

TEST_F(DesktopScreenshotTest, ShowsTheLevelsSkyAtTheTop) {
  int sky = 0;
  // A tolerance of 12 allows for small differences in rendering, and a quarter of the row is
  // enough: more than 135 of the 540 pixels must match.
  for (int x = 0; x < picture_.width; ++x) sky += Near(picture_.At(x, 0), expected_.sky, 12) ? 1 : 0;
  const auto corner = picture_.At(0, 0);
  EXPECT_GT(sky, picture_.width / 4) << "only " << sky << " pixels of the top row have the sky's colour ("
                                     << expected_.sky.r * 255 << " " << expected_.sky.g * 255 << " "
                                     << expected_.sky.b * 255 << "); the corner has " << corner[0] << " "
                                     << corner[1] << " " << corner[2];
}

TEST_F(DesktopScreenshotTest, DrawsTheLevelText) {
  const engine::ScreenRect rect = expected_.levelRect;
  int text = 0, other = 0;
  // Sorts each pixel of the rectangle into text or other. For a rectangle of 100 by 50 pixels,
  // more than 200 must be near the text's colour and more than 1000 must not, so both a missing
  // text and a solid block fail.
  for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y)
    for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x)
      (Near(picture_.At(x, y), expected_.levelColor, 48) ? text : other) += 1;
  const int all = text + other;
  ASSERT_GT(all, 0);
  EXPECT_GT(text, all / 25) << "hardly any pixel of the level text's rectangle has the text's colour";
  EXPECT_GT(other, all / 5) << "the level text's rectangle is filled with one colour";
}

}  // namespace
