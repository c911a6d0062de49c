/*
 * Every call looks up the current scene's clock afresh, so no state is kept here and a scene must
 * be current first.
 */
#include "engine/time/Time.h"

#include "engine/scene/Scene.h"

namespace engine {

namespace {
Clock& CurrentClock() {
  return Scene::Current()->GetClock();
}
}  // namespace

float Time::DeltaTime() {
  const Clock& c = CurrentClock();
  // Physics callbacks thus advance by the step, 0.02 by default, however long the frame is.
  return c.inPhysicsStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::UnscaledDeltaTime() {
  return CurrentClock().unscaledDeltaTime;
}
float Time::HostDeltaTime() {
  return CurrentClock().hostDeltaTime;
}
float Time::FixedDeltaTime() {
  return CurrentClock().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
  // FrameLoop copies the step before its physics loop, so a change made inside a physics step
  // alters the loop from the next game frame; at zero or less no steps run.
  CurrentClock().fixedDeltaTime = seconds;
}
float Time::TimeScale() {
  return CurrentClock().timeScale;
}
void Time::SetTimeScale(float scale) {
  // Negative scales become 0, so scaled time never runs backwards; FrameLoop reads the scale once
  // per host frame.
  CurrentClock().timeScale = scale < 0 ? 0 : scale;
}
double Time::SceneTime() {
  return CurrentClock().time;
}
double Time::RealTimeSinceStart() {
  return CurrentClock().realTime;
}
int64_t Time::FrameCount() {
  return CurrentClock().frameCount;
}

}  // namespace engine
