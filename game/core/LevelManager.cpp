/*
 * Keeps one level built under this object. Creation, next, previous and restart all end in
 * SelectLevel, which settles the index, refuses one it cannot build and passes the entry to
 * SelLevelParams. Where the index is to be corrected, GetCorrectedIndex takes it from the stored
 * won-level count, so NextLevel must write that count before it selects.
 */
#include "game/core/LevelManager.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Cloner.h"
#include "engine/services/Application.h"
#include "game/core/MainData.h"
#include "game/core/PlayPools.h"

namespace {
engine::Store& Prefs() {
  return engine::Application::Current()->GetStore();
}

// Adds without overflow: the won-level count and the level indices stop at the ends of the int range.
int SaturatingAdd(int value, int step) {
  int sum = 0;
  // The builtin returns true on overflow, and the sign of step then tells which end was passed:
  // the largest int plus 1 stays the largest int.
  if (__builtin_add_overflow(value, step, &sum))
    return step > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  return sum;
}

// The stored won-level count; one below 0 (a damaged or edited save) counts as none won.
int StoredWonLevels() {
  const int count = Prefs().Get(LevelManager::PREFS_KEY_LEVEL_ID, 0);
  return count < 0 ? 0 : count;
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
  if (const int stored = Prefs().Get(PREFS_KEY_LEVEL_ID, 0); stored < 0)
    engine::Log::Warning("the stored won-level count " + std::to_string(stored) +
                         " is below 0; it is read as 0");
  SelectLevel(Prefs().Get(PREFS_KEY_LAST_INDEX, 0), true);
  engine::Application::Current()->GetResources().Load<MainData>("MainData")->Init();
}

void LevelManager::OnDestroy() {
  Prefs().Set(PREFS_KEY_LAST_INDEX, CurrentLevelIndex);
}

void LevelManager::OnQuit() {
  Prefs().Set(PREFS_KEY_LAST_INDEX, CurrentLevelIndex);
}

int LevelManager::CurrentLevelCount() const {
  return SaturatingAdd(StoredWonLevels(), 1);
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
  // Tested before anything is torn down: after an early return the level already standing and
  // CurrentLevelIndex are as they were.
  if (!Levels[levelIndex].LevelPrefab) {
    engine::Log::Info("<color=red>There is no prefab attached!</color>");
    return;
  }
  SelLevelParams(Levels[levelIndex]);
  CurrentLevelIndex = levelIndex;
}

// The argument has no say; the stored count decides. With 5 levels, counts 0 to 4 give the index
// of the same number, and from 5 on the pick is random but differs from CurrentLevelIndex.
int LevelManager::GetCorrectedIndex(int) {
  int count = StoredWonLevels();
  int n = static_cast<int>(Levels.size());
  if (count <= n - 1) return count;
  // A list of one has no other level to offer, so the loop below might never end.
  if (n < 2) return engine::Random::Range(0, n);
  int index;
  do {
    index = engine::Random::Range(0, n);
  } while (index == CurrentLevelIndex);
  return index;
}

void LevelManager::SelLevelParams(const Level& level) {
  if (engine::GameObject* prefab = level.LevelPrefab.Get()) {
    // The old level goes first; ClearChilds after the build would destroy the new clone too.
    ClearChilds();
    if (const engine::GameObject* built = engine::Instantiate(*prefab, &transform()))
      ReservePlayPools(*built);
  }
  if (engine::Material* sky = level.SkyboxMaterial.Get()) engine::RenderSettings::SetSkyMaterial(sky);
}

void LevelManager::ClearChilds() {
  while (transform().ChildCount() > 0) engine::Destroy(&transform().GetChild(0)->gameObject());
}

void LevelManager::NextLevel() {
  Prefs().Set(PREFS_KEY_LEVEL_ID, SaturatingAdd(StoredWonLevels(), 1));
  SelectLevel(SaturatingAdd(CurrentLevelIndex, 1), true);
}

void LevelManager::RestartLevel() {
  // No correction here, so a level that was picked at random comes back as itself.
  SelectLevel(CurrentLevelIndex, false);
}

void LevelManager::PrevLevel() {
  SelectLevel(SaturatingAdd(CurrentLevelIndex, -1), true);
}

void LevelManager::StartLevel() {
  OnLevelStarted.Raise();
}

void LevelManager::ClearListAtIndex(int levelIndex) {
  // The entry stays in the list, so the indices of later levels hold; SelectLevel refuses it from
  // then on.
  Levels[levelIndex].LevelPrefab = nullptr;
}
