// The shipped game started from a copy of its assets whose settings lie outside their limits: it starts, with
// each such value set to the nearest end of its limit and one warning for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/common/GameLoader.h"
#include "app/common/GameTypes.h"
#include "engine/time/FrameLoop.h"
#include "game/core/MainData.h"
#include "support/ShippedAssets.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(SettingsLimit, TheGameStartsWithEachValueClampedAndOneWarningForIt) {
  testing_support::TestApp app("settings-limit");
  const fs::path assets = app.folder / "assets";
  // The settings are changed in a copy inside the test's own folder, so the shipped files stay as
  // they are.
  fs::copy(testing_support::ShippedAssets(), assets, fs::copy_options::recursive);
  json settings = json::parse(std::ifstream(assets / "settings/MainData.json"));
  settings.update({{"_startPartsCount", 1000000000}, {"_vfxVolume", 250}, {"_slideRatio", -3}});
  // The temporary stream closes at the end of this statement, so the text is fully written before
  // the loader opens the file.
  std::ofstream(assets / "settings/MainData.json") << settings.dump(1);

  RegisterGameTypes();
  // Capturing begins before the loader is made, so warnings given while loading are caught.
  engine::LogCapture log;
  GameLoader loader(app.app, assets);
  ASSERT_TRUE(loader.LoadMainScene().Ok());
  for (int frame = 0; frame < 3; ++frame) engine::FrameLoop::Run(app.scene(), 1.0f / 60);

  const MainData* data = MainData::Default();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->StartPartsCount(), 100.0f);
  // The volume is clamped in the file's units and then divided: 250 becomes 100, which reads as
  // 1.0. The music volume below, within its limit, is only divided.
  EXPECT_EQ(data->VfxVolume(), 1.0f);
  EXPECT_EQ(data->SlideRatio(), 1.0f);
  EXPECT_EQ(data->MusicVolume(), settings["_musicVolume"].get<float>() / 100);
  std::vector<std::string> warnings;
  for (const engine::LogLine& line : log.Lines())
    if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
  // The whole list is compared, so a further warning, a repeat during the three frames or a
  // changed order fails. The order differs from that of the update above.
  EXPECT_EQ(warnings,
            (std::vector<std::string>{
                "settings MainData: _vfxVolume 250 is outside its limit 0 to 100; 100 is used",
                "settings MainData: _startPartsCount 1000000000 is outside its limit 0 to 100; 100 is "
                "used",
                "settings MainData: _slideRatio -3 is outside its limit 1 to 10; 1 is used"}));
}

}  // namespace
