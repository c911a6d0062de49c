// The asset check on copies of the shipped assets, each broken in one way a content change might break them
// (the shipped assets themselves are checked in tests/play).
#include "app/common/AssetCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/common/GameLoader.h"
#include "support/ShippedAssets.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that is missing or is not valid JSON makes parse throw, which fails the test instead of
// continuing with empty data.
json Read(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// The temporary stream closes at the end of the statement, so the file is complete before anything
// reads it again.
void Write(const fs::path& file, const json& value) {
  std::ofstream(file) << value.dump(1);
}

// Drops the level's children built from this template.
void DropChildren(const fs::path& level, const std::string& templateName) {
  // A child without a template reads as an empty name, so it is kept, and the remaining children
  // stay in their order.
  json data = Read(level);
  json kept = json::array();
  for (const json& child : data["children"])
    if (child.value("template", "") != templateName) kept.push_back(child);
  data["children"] = kept;
  Write(level, data);
}

// The LevelManager component itself stays in the scene; only its list becomes empty, so the check
// has to look inside it.
void EmptyLevelList(const fs::path& scene) {
  json data = Read(scene);
  for (json& root : data)
    for (json& component : root["components"])
      if (component["type"] == "LevelManager") component["Levels"] = json::array();
  Write(scene, data);
}

// Sets the given values of the settings asset.
void SetSettings(const fs::path& assets, const json& values) {
  json data = Read(assets / "settings/MainData.json");
  // Only the named top-level keys are replaced; the other settings keep their shipped values and
  // stay within their limits.
  data.update(values);
  Write(assets / "settings/MainData.json", data);
}

// The callback changes the parsed clip in place, and the result overwrites the file.
void EditClip(const fs::path& clip, const std::function<void(json&)>& edit) {
  json data = Read(clip);
  edit(data);
  Write(clip, data);
}

// breakIt receives the root of the copied assets folder, so its paths are relative to that and
// never touch the shipped files.
struct Breakage {
  const char* what;
  std::function<void(const fs::path&)> breakIt;
  std::vector<std::string> expected;  // a part of one problem line each
};

// Extra problems do not fail a case: the test asks only that each expected text occurs within some
// reported line.
TEST(AssetCheck, NamesWhatABrokenCopyLacks) {
  const Breakage cases[] = {
      {"a level without its finish",
       [](const fs::path& a) { DropChildren(a / "levels/level02.json", "@Finish"); },
       {"level template level02: needs exactly one Finish"}},
      {"a level without its player",
       [](const fs::path& a) { DropChildren(a / "levels/level05.json", "@Player"); },
       {"level template level05: needs exactly one PlayerBase"}},
      {"no level in the list",
       [](const fs::path& a) { EmptyLevelList(a / "scenes/main.json"); },
       {"the LevelManager lists no level"}},
      {"a damaged sound",
       [](const fs::path& a) { std::ofstream(a / "sounds/jump.ogg") << "OggS0000"; },
       {"jump.ogg: truncated"}},
      {"a damaged WAV sound",
       [](const fs::path& a) { std::ofstream(a / "sounds/extra.wav") << "RIFF0000WAVE"; },
       {"extra.wav"}},
      {"a missing folder", [](const fs::path& a) { fs::remove_all(a); }, {"no such assets folder"}},
      {"start pieces past their limit",
       [](const fs::path& a) {
         SetSettings(a, {{"_startPartsCount", 1000000000}});
       },
       {"settings/MainData.json: /_startPartsCount: 1000000000 is outside its limit 0 to 100"}},
      {"every value outside its limit",
       [](const fs::path& a) {
         // One value lies below its range, one is a fraction above it and one a fraction below a
         // minimum of 1. All three must be reported, so a check that stops at the first problem
         // fails here.
         SetSettings(a, {{"_vfxVolume", -5}, {"_musicVolume", 100.5}, {"_slideRatio", 0.5}});
       },
       {"settings/MainData.json: /_vfxVolume: -5 is outside its limit 0 to 100",
        "settings/MainData.json: /_musicVolume: 100.5 is outside its limit 0 to 100",
        "settings/MainData.json: /_slideRatio: 0.5 is outside its limit 1 to 10"}},
      {"clips without length or keys",
       [](const fs::path& a) {
         // Zero and a negative length are both tried, since the length must be strictly above 0.
         EditClip(a / "clips/Flip.json", [](json& clip) { clip["length"] = 0; });
         EditClip(a / "clips/Fall.json", [](json& clip) { clip["length"] = -1; });
         // The length is left alone and both key lists of every track are emptied, so the clip is
         // faulted for its keys.
         EditClip(a / "clips/Fly.json", [](json& clip) {
           for (json& track : clip["tracks"]) track["positions"] = track["rotations"] = json::array();
         });
       },
       {"clips/Flip.json: the clip \"Flip\" has no length (its length must be above 0)",
        "clips/Fall.json: the clip \"Fall\" has no length", "clips/Fly.json: the clip \"Fly\" has no keys"}},
  };
  for (const Breakage& c : cases) {
    // Each case starts from a new copy, so one breakage cannot hide or cause another. The assets
    // sit one level down, which lets the missing-folder case delete them while the parent remains
    // for the cleanup.
    const fs::path copy = testing_support::FreshFolder("asset-check") / "assets";
    fs::copy(testing_support::ShippedAssets(), copy, fs::copy_options::recursive);
    c.breakIt(copy);
    const std::vector<std::string> problems = CheckGameAssets(copy);
    for (const std::string& expected : c.expected) {
      bool named = false;
      for (const std::string& problem : problems)
        named = named || problem.find(expected) != std::string::npos;
      // A failed expectation lets the remaining cases run, and the message shows the first problem
      // found as a hint.
      EXPECT_TRUE(named) << c.what << ": " << expected << "\n"
                         << (problems.empty() ? "no problem found" : problems.front());
    }
    fs::remove_all(copy.parent_path());
  }
}

}  // namespace
