/*
 * Samples the noise at many points and checks its range, smoothness, zeros at whole coordinates
 * and dependence on the seed. The channel table reduces the 1D and 3D forms to functions of one
 * number, so that Walk() can run along both.
 */
#include "engine/camera/PerlinNoise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Samples a noise function along a line, to look at its range, smoothness and variety.
template <typename F>
std::vector<float> Walk(F noise, float step, int count) {
  std::vector<float> values;
  // Starting at -40 brings in negative coordinates: 8000 steps of 0.01 reach 39.99.
  for (int i = 0; i < count; ++i) values.push_back(noise(static_cast<float>(i) * step - 40.0f));
  return values;
}

struct Channel {
  const char* name;
  float (*sample)(const PerlinNoise&, float);
};

// Lambdas without captures convert to function pointers, which is why the noise is passed in. The
// 3D line has a different slope on each axis.
const Channel kChannels[] = {
    {"1D", [](const PerlinNoise& n, float x) { return n.Noise(x); }},
    {"3D",
     [](const PerlinNoise& n, float x) { return n.Noise(glm::vec3(x, 0.37f * x + 1.3f, 2.1f - 0.61f * x)); }},
};

TEST(PerlinNoise, StaysInRangeMovesSmoothlyAndVaries) {
  const PerlinNoise noise(7);
  for (const Channel& channel : kChannels) {
    SCOPED_TRACE(channel.name);
    const float step = 0.01f;
    const auto values = Walk([&](float x) { return channel.sample(noise, x); }, step, 8000);
    float largestJump = 0.0f;
    for (size_t i = 1; i < values.size(); ++i)
      largestJump = std::max(largestJump, std::abs(values[i] - values[i - 1]));
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    EXPECT_GE(*low, -1.05f);
    EXPECT_LE(*high, 1.05f);
    // Over a step of 0.01 this limits the slope to 5, so a seam between cells would stand out.
    EXPECT_LT(largestJump, 0.05f);
    EXPECT_GT(*high - *low, 0.8f);
  }
}

TEST(PerlinNoise, IsZeroOnTheLattice) {
  const PerlinNoise noise(3);
  for (int i = -5; i <= 5; ++i) {
    EXPECT_EQ(noise.Noise(static_cast<float>(i)), 0.0f);
    EXPECT_EQ(noise.Noise(glm::vec3(i, 2 * i, -i)), 0.0f);
  }
}

TEST(PerlinNoise, SameSeedSameValuesOtherSeedOtherValues) {
  const PerlinNoise a(11), b(11), c(12);
  int differing = 0;
  for (int i = 0; i < 50; ++i) {
    // None of these 50 points is a whole number, where the noise is zero for any seed.
    const float x = 0.37f * static_cast<float>(i) + 0.1f;
    EXPECT_EQ(a.Noise(x), b.Noise(x));
    EXPECT_EQ(a.Noise(glm::vec3(x, x, x)), b.Noise(glm::vec3(x, x, x)));
    if (a.Noise(x) != c.Noise(x)) ++differing;
  }
  EXPECT_GT(differing, 40);
}

}  // namespace
}  // namespace engine
