// The ordered level list, which level is built, the build itself (a clone of the level's template under this
// object, after the previous level is destroyed), the level's sky, and the player's progress in the store.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

struct Level {
  engine::Ref<engine::GameObject> LevelPrefab;
  engine::Ref<engine::Material> SkyboxMaterial;
  void VisitFields(engine::FieldVisitor& v);
};

class LevelManager : public Singleton<LevelManager> {
  ENGINE_COMPONENT(LevelManager)

 public:
  static constexpr const char* PREFS_KEY_LEVEL_ID = "CurrentLevelCount";
  static constexpr const char* PREFS_KEY_LAST_INDEX = "LastLevelIndex";

  bool editorMode = false;
  int32_t CurrentLevelIndex = 0;
  std::vector<Level> Levels;
  engine::Event OnLevelStarted;

  int CurrentLevelCount() const;
  bool Playing() const { return _playing; }
  void SetPlaying(bool playing) { _playing = playing; }

  void SelectLevel(int levelIndex, bool indexCheck);
  void NextLevel();
  void RestartLevel();
  void PrevLevel();
  void StartLevel();
  void ClearListAtIndex(int levelIndex);

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnQuit() override;

 private:
  int GetCorrectedIndex(int levelIndex);
  void SelLevelParams(const Level& level);
  void ClearChilds();

  bool _playing = false;
};
