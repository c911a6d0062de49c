/*
 * Chooses a level, builds it under this object and keeps the progress in the store. Two stored
 * numbers matter: a progress count that NextLevel raises, and the index of the level last built.
 * While the count still falls inside the list it picks the level directly, and after that levels
 * are drawn at random. Each change of level goes through SelectLevel, which refuses a bad request
 * before the old level is touched.
 */
#include "game/core/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Cloner.h"
#include "engine/services/Application.h"
#include "game/core/MainData.h"

namespace {
engine::Store& Prefs() {
  return engine::Application::Current()->GetStore();
}
}  // namespace

void Level::VisitFields(engine::FieldVisitor& v) {
  v("LevelPrefab", LevelPrefab);
  v("SkyboxMaterial", SkyboxMaterial);
}

void LevelManager::VisitFields(engine::FieldVisitor& v) {
  v("editorMode", editorMode);
  v("CurrentLevelIndex", CurrentLevelIndex);
  v("Levels", Levels);
}

void LevelManager::OnCreate() {
  editorMode = false;
  SelectLevel(Prefs().Get(PREFS_KEY_LAST_INDEX, 0), true);
  engine::Application::Current()->GetResources().Load<MainData>("MainData")->Init();
}

void LevelManager::OnDestroy() {
  Prefs().Set(PREFS_KEY_LAST_INDEX, CurrentLevelIndex);
}

void LevelManager::OnQuit() {
  Prefs().Set(PREFS_KEY_LAST_INDEX, CurrentLevelIndex);
}

// The stored count starts at 0, so the first level is reported as 1.
int LevelManager::CurrentLevelCount() const {
  return Prefs().Get(PREFS_KEY_LEVEL_ID, 0) + 1;
}

void LevelManager::SelectLevel(int levelIndex, bool indexCheck) {
  if (Levels.empty()) {
    engine::Log::Error("the level list is empty: no level can be built");
    return;
  }
  if (indexCheck) levelIndex = GetCorrectedIndex(levelIndex);
  if (levelIndex < 0 || levelIndex >= static_cast<int>(Levels.size())) {
    engine::Log::Error("level index " + std::to_string(levelIndex) + " is outside the level list");
    return;
  }
  if (!Levels[levelIndex].LevelPrefab) {
    engine::Log::Info("<color=red>There is no prefab attached!</color>");
    return;
  }
  SelLevelParams(Levels[levelIndex]);
  // Recorded only after the checks have passed, so a refused request keeps the index of the level
  // that is still standing.
  CurrentLevelIndex = levelIndex;
}

// The result comes from the stored count, not from the argument. With five levels, counts 0 to 4
// give that same index, and from 5 on the pick is random but never the current level.
int LevelManager::GetCorrectedIndex(int) {
  int count = Prefs().Get(PREFS_KEY_LEVEL_ID, 0);
  int n = static_cast<int>(Levels.size());
  if (count <= n - 1) return count;
  // A single level has to skip the loop below, which could never find a different index and would
  // not end.
  if (n < 2) return engine::Random::Range(0, n);
  int index;
  do {
    index = engine::Random::Range(0, n);
  } while (index == CurrentLevelIndex);
  return index;
}

void LevelManager::SelLevelParams(const Level& level) {
  if (engine::GameObject* prefab = level.LevelPrefab.Get()) {
    // The old level is cleared only once the new template is known to exist.
    ClearChilds();
    engine::Instantiate(*prefab, &transform());
  }
  // A level without a sky material keeps the sky already set.
  if (engine::Material* sky = level.SkyboxMaterial.Get()) engine::RenderSettings::SetSkyMaterial(sky);
}

void LevelManager::ClearChilds() {
  while (transform().ChildCount() > 0) engine::Destroy(&transform().GetChild(0)->gameObject());
}

void LevelManager::NextLevel() {
  // Raised before the selection, because GetCorrectedIndex reads this count to choose the level.
  Prefs().Set(PREFS_KEY_LEVEL_ID, Prefs().Get(PREFS_KEY_LEVEL_ID, 0) + 1);
  SelectLevel(CurrentLevelIndex + 1, true);
}

void LevelManager::RestartLevel() {
  // No index correction here, since past the end of the list it would draw a different level.
  SelectLevel(CurrentLevelIndex, false);
}

void LevelManager::PrevLevel() {
  SelectLevel(CurrentLevelIndex - 1, true);
}

void LevelManager::StartLevel() {
  OnLevelStarted.Raise();
}

void LevelManager::ClearListAtIndex(int levelIndex) {
  // The entry stays in the list, so later levels keep their indices. The caller has to pass a
  // valid index.
  Levels[levelIndex].LevelPrefab = nullptr;
}
