// The check behind `headstart check`: every data file of the assets folder loads as the game loads it (sound
// clips included), every sound file reads, every settings value lies inside its limit, every animation clip
// has a length and keys, and the loaded game holds together: the main scene has its level list, screens,
// buttons and touch area, and every listed level brings exactly one level root, a spline follower on a path,
// a player, a finish and its multiplier boards. Each problem is one line naming the file or level and what
// is wrong; none means the assets are good.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

std::vector<std::string> CheckGameAssets(const std::filesystem::path& assets);
