/*
 * Turns the player's distance along the spline into a fraction of the run and shows it as the
 * width of a bar. Along computes the fraction from the follower and the finish; OnEnable writes
 * the level text once and sets the bar, and OnFrame then refreshes only the bar.
 */
#include "game/ui/RunProgress.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerMovement.h"
#include "game/track/Finish.h"
#include "game/ui/ScreenText.h"

namespace {
// The finish line's distance along the track, looked up once for each finish.
float FinishDistance(const engine::SplinePath& path, const Finish& finish) {
  static engine::Ref<Finish> measured;
  static float distance = 0;
  // The finish alone is the key, so the stored distance holds for as long as the finish and the
  // path stay where they are.
  if (measured.Get() != &finish) {
    measured = &finish;
    distance = path.NearestDistance(finish.transform().Position());
  }
  return distance;
}
}  // namespace

float RunProgress::Along() {
  const PlayerBase* player = PlayerBase::Default();
  const PlayerMovement* movement = player ? player->Movement() : nullptr;
  const engine::SplineFollower* follower = movement ? movement->SplineFollower() : nullptr;
  const engine::SplinePath* path = follower ? follower->Path() : nullptr;
  const Finish* finish = Finish::Default();
  if (!path || !finish) return 0;
  const float length = FinishDistance(*path, *finish) - follower->StartDistance();
  // Written as a negation so that a NaN length returns 0 as well, before the division.
  if (!(length > 0)) return 0;
  // With a start at 5, a finish at 105 and the follower at 30 this is 25 / 100 = 0.25.
  return std::clamp((follower->Distance() - follower->StartDistance()) / length, 0.0f, 1.0f);
}

void RunProgress::VisitFields(engine::FieldVisitor& v) {
  v("_levelText", _levelText);
  v("_fill", _fill);
}

void RunProgress::OnEnable() {
  screen_text::Show(_levelText, "level " + std::to_string(screen_text::LevelNumber()));
  ShowFill(Along());
}

void RunProgress::OnFrame() {
  ShowFill(Along());
}

// The fill stretches from the bar's left end to the place reached.
void RunProgress::ShowFill(float along) {
  engine::UIRect* fill = _fill.Get();
  if (!fill) return;
  fill->SetAnchorMin({0, 0});
  fill->SetAnchorMax({along, 1});
}
