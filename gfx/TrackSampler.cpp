/*
 * Collects the distances that need a cross-section, sorts and thins them, then samples the spline
 * at each one. A gap is recorded on the sample before it.
 */
#include "gfx/TrackSampler.h"

#include <algorithm>

namespace gfx {

void SampleTrack(const engine::Spline& spline, const engine::TrackProfile& profile,
                 std::vector<RibbonSample>& out) {
  out.clear();
  const float length = spline.Length();
  if (length <= 0) return;
  // The lower limit keeps the loop below advancing when spacing is zero or negative.
  const float spacing = std::max(profile.spacing, 0.05f);
  std::vector<float> distances;
  for (float d = 0; d < length; d += spacing) distances.push_back(d);
  distances.push_back(length);
  for (const engine::TrackGap& gap : profile.gaps) {
    if (gap.from < length && gap.to > 0) {
      distances.push_back(std::clamp(gap.from, 0.0f, length));
      distances.push_back(std::clamp(gap.to, 0.0f, length));
    }
  }
  std::sort(distances.begin(), distances.end());
  // Near-equal distances would give coinciding sections without a usable direction; the first of
  // them stays.
  distances.erase(
      std::unique(distances.begin(), distances.end(), [](float a, float b) { return b - a < 1e-3f; }),
      distances.end());
  for (std::size_t i = 0; i < distances.size(); ++i) {
    const float d = distances[i];
    // The midpoint decides, since the distances themselves can be gap edges: between samples at 4
    // and 6, 5 is tested.
    const bool gapAfter = i + 1 < distances.size() && profile.InGap((d + distances[i + 1]) * 0.5f);
    out.push_back({spline.PointAt(d), spline.RightAt(d), gapAfter});
  }
}

}  // namespace gfx
