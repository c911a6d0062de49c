/*
 * Checks that the static sky calls and the current scene's own settings system share one value,
 * and that the setting refers to the material without owning it.
 */
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/TestApp.h"

namespace {

TEST(RenderSettingsTest, TheSkyMaterialBelongsToTheCurrentScene) {
  testing_support::TestApp app("sky");
  EXPECT_EQ(engine::RenderSettings::SkyMaterial(), nullptr);
  engine::Material day, night;
  engine::RenderSettings::SetSkyMaterial(&day);
  EXPECT_EQ(engine::RenderSettings::SkyMaterial(), &day);
  // Read through the scene itself, to show where the static setter stored it.
  EXPECT_EQ(app.scene().System<engine::RenderSettings>().Sky(), &day);
  engine::RenderSettings::SetSkyMaterial(&night);
  EXPECT_EQ(engine::RenderSettings::SkyMaterial(), &night);
}

TEST(RenderSettingsTest, ADestroyedSkyReadsAsNone) {
  testing_support::TestApp app("sky-gone");
  auto sky = std::make_unique<engine::Material>();
  engine::RenderSettings::SetSkyMaterial(sky.get());
  // Nobody clears the setting; it must notice the material's end by itself.
  sky.reset();
  EXPECT_EQ(engine::RenderSettings::SkyMaterial(), nullptr);
}

}  // namespace
