// A small game's worth of data files: materials (one alone, two in a list), a coin and a player template, a
// level holding both, the settings asset and a main scene.
#pragma once

#include "DataFolder.h"

namespace data_test {

// The checker, scene and template tests all count on these exact names and values, so a change
// here has to be carried into their expectations.
inline void WriteSampleData(const DataFolder& folder) {
  // No "name" is given, so the asset is called Red after its file; entries in a list carry their
  // own names.
  folder.Write("materials/Red.json", R"({"asset": "Tint", "color": "#ff0000", "shine": 0.5})");
  // Blue points at Green, which stands after it, so links must be settled once the whole list is
  // known.
  folder.Write("materials/palette.json", R"([
    {"asset": "Tint", "name": "Blue", "color": [0, 0, 1], "fallback": "@Green"},
    {"asset": "Tint", "name": "Green", "color": "#00ff00"}
  ])");
  folder.Write("templates/coin.json", R"({"tag": "Coin", "components": [{"type": "Marker", "value": 1}]})");
  // "@" names an asset or template, "/" starts at a root of this file and "." at the object
  // holding the component. From Head, ".." is therefore Body and "../.." the root.
  folder.Write("templates/player.json", R"({
    "// why": "the root's links point forward, at children written below",
    "tag": "Player",
    "components": [
      {"type": "Mover", "_label": "hero", "_speed": 4},
      {"type": "Linker", "object": "/player/Body", "place": "./Body/Head", "mover": "/player",
       "path": ["./Body", "./Body/Head", "."], "tint": "@Red", "spawn": "@coin"}
    ],
    "children": [
      {"name": "Body", "position": [0, 1, 0], "children": [
        {"name": "Head", "position": [0, 0.5, 0],
         "components": [{"type": "Linker", "object": "..", "place": "../..", "mover": "/player"}]}
      ]}
    ]
  })");
  // Hero's component entries meet a template that has a Mover but no Marker, so one overrides and
  // the other adds. Body exists only inside the player template, which makes the level's link
  // reach into a clone.
  folder.Write("levels/level1.json", R"({
    "components": [{"type": "Linker", "object": "./Hero/Body", "mover": "./Hero",
                    "path": ["./Coins/Second", "./Coins/First"]}],
    "children": [
      {"template": "@player", "name": "Hero", "position": [0, 0, 5], "rotation": [0, 90, 0],
       "components": [{"type": "Mover", "_speed": 9}, {"type": "Marker", "value": 7}]},
      {"name": "Coins", "children": [
        {"template": "@coin", "name": "First", "position": [0, 0, 10]},
        {"template": "@coin", "name": "Second", "position": [0, 0, 20], "active": false}
      ]}
    ]
  })");
  folder.Write("settings/MainData.json", R"({
    "asset": "Tuning", "speed": 3, "player": "@player", "tint": "@Blue", "steps": [{"length": 2}, {}]
  })");
  // Managers links to Camera, which comes later in the list.
  folder.Write("scenes/main.json", R"([
    {"name": "Managers", "components": [{"type": "Linker", "object": "/Camera", "place": "/Camera/Rig",
                                          "spawn": "@level1"}]},
    {"name": "Camera", "children": [{"name": "Rig", "position": [0, 3, -4]}]},
    {"template": "@player", "name": "Player", "position": [1, 0, 0]}
  ])");
  folder.Write("sounds/README.md", "not data");
}

}  // namespace data_test
