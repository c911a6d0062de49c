/*
 * Draws small frames into an offscreen OpenGL ES picture and checks single pixels of the result.
 * The fixture prepares a frame with a sky and a camera; each test adds meshes, shadows or UI to
 * it, calls Draw, which also reads the picture back, and then looks at colours through At. Several
 * tests draw repeatedly with one drawer to show that nothing of an earlier frame stays behind. The
 * draw call counts show how instances are grouped into batches.
 */
#include "gfx/FrameDrawer.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "gfx/CameraMatrices.h"
#include "gfx/FrameCapture.h"
#include "gfx/GlContext.h"
#include "gfx/MeshBuilder.h"
#include "gfx/TextLayout.h"
#include "gfx/UiBuilder.h"

namespace gfx {
namespace {

constexpr int kWidth = 90, kHeight = 160;

struct Rgb {
  int r, g, b;
};

// Draws frames into a small offscreen picture and reads pixels back (row 0 at the top).
class FrameDrawerGlTest : public ::testing::Test {
 protected:
  // The context comes first because the drawer's Init needs a current one. A skip here returns
  // from SetUp and the test body does not run.
  void SetUp() override {
    context_ = std::make_unique<testing::GlContext>(kWidth, kHeight);
    if (!context_->Ready()) GTEST_SKIP() << "no display for an OpenGL ES 3 context";
    std::string error;
    ASSERT_TRUE(atlas_.LoadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", &error)) << error;
    ASSERT_TRUE(drawer_.Init(atlas_, &error)) << error;
    frame_.screenSize = {kWidth, kHeight};
    // The sky has no green, so green in a pixel comes from something a test has drawn.
    frame_.skyTop = {1, 0, 0};
    frame_.skyBottom = {0, 0, 1};
    CameraPose camera;
    camera.position = {0, 0, -5};
    // The cast keeps the aspect at 0.5625; dividing the two ints would give 0.
    SetCamera(frame_, camera, static_cast<float>(kWidth) / kHeight);
  }

  void Draw() {
    drawer_.Draw(frame_, kWidth, kHeight);
    pixels_ = ReadFramePixels(kWidth, kHeight);
  }

  // Four bytes per pixel, with alpha left out: pixel (45, 80) starts at byte (80 * 90 + 45) * 4 =
  // 28980. There is nothing to read before the first Draw.
  Rgb At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }

  // Declared first and so destroyed last: the drawer goes while its context still exists.
  std::unique_ptr<testing::GlContext> context_;
  FontAtlas atlas_;
  FrameDrawer drawer_;
  FrameData frame_;
  std::vector<unsigned char> pixels_;
};

TEST_F(FrameDrawerGlTest, SkyRunsFromTheTopColourToTheBottomColour) {
  Draw();
  const Rgb top = At(kWidth / 2, 0), bottom = At(kWidth / 2, kHeight - 1);
  // The thresholds leave some room because a pixel is sampled at its centre, half a row inside the
  // picture's edge.
  EXPECT_GT(top.r, 240);
  EXPECT_LT(top.b, 15);
  EXPECT_GT(bottom.b, 240);
  EXPECT_LT(bottom.r, 15);
}

TEST_F(FrameDrawerGlTest, AnUnlitBoxInFrontOfTheCameraCoversTheCentre) {
  // The last value is 1 for an unlit mesh and 0 for a lit one. Unlit colours come back unchanged,
  // so they can be compared exactly.
  frame_.meshes.push_back({ToId(BuiltinMesh::Box), glm::mat4(1), {0, 1, 0, 1}, 1});
  Draw();
  const Rgb centre = At(kWidth / 2, kHeight / 2);
  EXPECT_EQ(centre.r, 0);
  EXPECT_EQ(centre.g, 255);
  EXPECT_EQ(centre.b, 0);
  // The box is one unit across at five units: the corners still show the sky.
  EXPECT_GT(At(0, 0).r, 200);
}

TEST_F(FrameDrawerGlTest, ObjectsAreOnTheSideTheirXSays) {
  // X right, Y up: a box at +x shows right of the centre, one at +y above it.
  frame_.meshes.push_back(
      {ToId(BuiltinMesh::Box), glm::translate(glm::mat4(1), {1.2f, 0, 0}), {0, 1, 0, 1}, 1});
  frame_.meshes.push_back({ToId(BuiltinMesh::Box), glm::translate(glm::mat4(1), {0, 2, 0}), {1, 1, 1, 1}, 1});
  Draw();
  EXPECT_EQ(At(kWidth / 2 + 20, kHeight / 2).g, 255);
  EXPECT_NE(At(kWidth / 2 - 20, kHeight / 2).g, 255);
  // Rows count downwards, so 60 less is higher in the picture.
  const Rgb above = At(kWidth / 2, kHeight / 2 - 60);
  EXPECT_EQ(above.r + above.g + above.b, 3 * 255);
}

TEST_F(FrameDrawerGlTest, LitFacesTowardsTheLightAreBrighterThanFacesAway) {
  // The direction points towards the light, not along its rays: the camera stands at negative z,
  // and so does the light here.
  frame_.lighting.direction = {0, 0, -1};  // light comes from the camera's side
  frame_.meshes.push_back({ToId(BuiltinMesh::Box), glm::mat4(1), {1, 1, 1, 1}, 0});
  Draw();
  const Rgb facing = At(kWidth / 2, kHeight / 2);
  frame_.lighting.direction = {0, 0, 1};
  Draw();
  const Rgb away = At(kWidth / 2, kHeight / 2);
  EXPECT_GT(facing.g, away.g + 60);
}

TEST_F(FrameDrawerGlTest, BlobShadowDarkensWhatIsUnderIt) {
  frame_.meshes.push_back({ToId(BuiltinMesh::Box), glm::scale(glm::mat4(1), {4, 4, 1}), {1, 1, 1, 1}, 1});
  // The front face of the flattened box is at z = -0.5, so the shadow floats 0.1 in front of it,
  // on the camera's side.
  frame_.shadows.push_back({{0, 0, -0.6f}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0, 0.5f}});
  Draw();
  const Rgb centre = At(kWidth / 2, kHeight / 2);
  const Rgb outside = At(kWidth / 2 + 30, kHeight / 2);
  // Black at half opacity over white gives about 128; the limit of 160 leaves room for a soft
  // edge.
  EXPECT_LT(centre.r, 160);
  EXPECT_EQ(outside.r, 255);
}

TEST_F(FrameDrawerGlTest, UiRectAndTextDrawOverTheScene) {
  TextLayout layout(atlas_);
  UiBuilder ui(layout);
  ui.Rect(frame_.ui, {10, 10}, {80, 40}, {0, 1, 0, 1}, 8);
  ui.Text(frame_.ui, "88", 40, {0, 80, kWidth, 60}, HAlign::Center, VAlign::Middle, {1, 1, 1, 1});
  Draw();
  EXPECT_EQ(At(45, 25).g, 255);
  EXPECT_EQ(At(45, 25).r, 0);
  // Rounded corners leave the sky in the rectangle's very corner.
  EXPECT_GT(At(10, 10).r, 200);
  // Ink is counted because its exact place depends on the font. Asking for all three channels
  // leaves out both the sky and the green rectangle.
  int white = 0;
  for (int y = 80; y < 140; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb p = At(x, y);
      if (p.r > 240 && p.g > 240 && p.b > 240) ++white;
    }
  }
  EXPECT_GT(white, 100) << "the text's ink";
}

TEST_F(FrameDrawerGlTest, KeepsDrawCallsPerMeshNotPerObject) {
  // Boxes and spheres alternate, so drawing in the order of the list would take 100 calls. Each
  // mesh has 50 instances, few enough for one batch.
  for (int i = 0; i < 50; ++i) {
    frame_.meshes.push_back(
        {ToId(BuiltinMesh::Box), glm::translate(glm::mat4(1), {i * 0.1f, 0, 0}), {1, 0, 0, 1}, 0});
    frame_.meshes.push_back(
        {ToId(BuiltinMesh::Sphere), glm::translate(glm::mat4(1), {0, i * 0.1f, 0}), {0, 1, 0, 1}, 0});
  }
  Draw();
  EXPECT_EQ(drawer_.DrawCalls(), 3);  // sky, boxes, spheres
}

// Small things on a grid over the middle of the picture, at most 130, and the pixel each one's centre lands
// on.
struct GridSpot {
  glm::vec3 centre;
  int x, y;
};

// Ten spots to a row, 0.25 apart, with x from -1.125 to 1.125. The integer division i / 10 picks
// the row: 130 spots fill 13 rows with y from -1.5 to 1.5, centred on the view.
std::vector<GridSpot> GridSpots(const FrameData& frame, int count, float z = 0) {
  std::vector<GridSpot> spots;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 centre((i % 10 - 4.5f) * 0.25f, (i / 10 - 6) * 0.25f, z);
    // Dividing by w gives -1 to 1 on both axes. Y is flipped because row 0 is at the top, so the
    // middle of the view lands on pixel (45, 80).
    const glm::vec4 clip = frame.projection * frame.view * glm::vec4(centre, 1);
    const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * kWidth);
    const int y = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * kHeight);
    spots.push_back({centre, x, y});
  }
  return spots;
}

// Batches of every size, drawn in turn by one drawer, as a level's pieces come and go: each instance shows,
// beyond the instances one draw holds too, and the draws grow with the batch.
TEST_F(FrameDrawerGlTest, DrawsEveryInstanceOfABatchWhateverItsSize) {
  // 64 and 65 lie on both sides of a full batch and 130 needs a third one. The 3 at the end shows
  // that a small batch still draws properly after a large one.
  for (const int count : {1, 40, 64, 65, 130, 3}) {
    frame_.meshes.clear();
    const auto spots = GridSpots(frame_, count);
    for (const GridSpot& spot : spots) {
      // A box is 0.12 wide on a grid of 0.25, so neighbours do not cover each other's centre.
      frame_.meshes.push_back({ToId(BuiltinMesh::Box),
                               glm::scale(glm::translate(glm::mat4(1), spot.centre), glm::vec3(0.12f)),
                               {0, 1, 0, 1},
                               1});
    }
    Draw();
    for (std::size_t i = 0; i < spots.size(); ++i) {
      const Rgb p = At(spots[i].x, spots[i].y);
      ASSERT_EQ(p.g, 255) << count << " boxes, box " << i;
      ASSERT_EQ(p.r, 0) << count << " boxes, box " << i;
    }
    // One call for the sky plus the batches rounded up: 64 boxes give 1 + 127 / 64 = 2, and 65
    // give 1 + 128 / 64 = 3.
    EXPECT_EQ(drawer_.DrawCalls(), 1 + (count + 63) / 64) << count << " boxes";
  }
}

TEST_F(FrameDrawerGlTest, DrawsEveryShadowWhateverTheirNumber) {
  frame_.meshes.push_back({ToId(BuiltinMesh::Box), glm::scale(glm::mat4(1), {4, 4, 1}), {1, 1, 1, 1}, 1});
  for (const int count : {1, 128, 129, 130}) {
    frame_.shadows.clear();
    // The spots are projected at the depth of the shadows, since at another depth perspective
    // would move them to other pixels.
    const auto spots = GridSpots(frame_, count, -0.6f);
    for (const GridSpot& spot : spots)
      frame_.shadows.push_back({spot.centre, {0.1f, 0, 0}, {0, 0.1f, 0}, {0, 0, 0, 1}});
    Draw();
    for (std::size_t i = 0; i < spots.size(); ++i)
      ASSERT_LT(At(spots[i].x, spots[i].y).r, 128) << count << " shadows, shadow " << i;
    // Sky and wall take two calls and a batch holds 128 shadows: 128 make 3 calls in all, 129 make
    // 4.
    EXPECT_EQ(drawer_.DrawCalls(), 2 + (count + 127) / 128) << count << " shadows";
  }
}

TEST_F(FrameDrawerGlTest, AMeshUploadedAgainDrawsItsNewShape) {
  MeshData wide = BuildQuad();
  for (Vertex& vertex : wide.vertices) vertex.position *= glm::vec3(4, 0.2f, 1);
  const MeshId id = drawer_.Meshes().Add(wide);
  frame_.meshes.push_back({id, glm::mat4(1), {0, 1, 0, 1}, 1});
  Draw();
  EXPECT_EQ(At(kWidth / 2 + 30, kHeight / 2).g, 255) << "the wide quad";
  MeshData tall = BuildQuad();
  for (Vertex& vertex : tall.vertices) vertex.position *= glm::vec3(0.2f, 4, 1);
  // The id stays the same, so the instance already in the frame draws the new shape without being
  // touched.
  drawer_.Meshes().Replace(id, tall);
  Draw();
  EXPECT_NE(At(kWidth / 2 + 30, kHeight / 2).g, 255) << "no longer wide";
  EXPECT_EQ(At(kWidth / 2, kHeight / 2 - 40).g, 255) << "the tall quad";
}

TEST_F(FrameDrawerGlTest, CapturesTheFrameAsAPng) {
  Draw();
  const auto path = std::filesystem::temp_directory_path() / "headstart_gfx_capture.png";
  std::string error;
  ASSERT_TRUE(CaptureFramePng(path.string(), kWidth, kHeight, &error)) << error;
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  std::filesystem::remove(path);
  EXPECT_FALSE(CaptureFramePng("/no/such/folder/frame.png", kWidth, kHeight, &error));
  EXPECT_NE(error.find("/no/such/folder/frame.png"), std::string::npos);
}

}  // namespace
}  // namespace gfx
