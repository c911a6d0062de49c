// The analytics service the game reports its progression to. Ours keeps the events in memory and appends
// each as one JSON line to <save folder>/analytics.jsonl, where a later upload (or a developer) can read
// them:
//   {"event":"progression","status":"Start","name":"1","time":12.5}
// `time` is the scene's real time in seconds. The file lives in the save folder (synced in the browser), so
// it keeps only the newest events: past kFileLimit bytes it is cut to its newest lines within half of that.
// The events in memory are bounded the same way. One service per scene, reached through Default().
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/FrameSystem.h"

namespace engine {

class Scene;
struct Clock;

enum class ProgressionStatus { Start, Fail, Complete };

struct ProgressionRecord {
  ProgressionStatus status;
  std::string name;
  double time;
};

class AnalyticsService final : public FrameSystem {
 public:
  static constexpr std::uintmax_t kFileLimit = 64 * 1024;
  static constexpr size_t kKeptEvents = 1024;

  bool TakesPart(FramePhase) const override { return false; }
  explicit AnalyticsService(Scene& scene);

  // The service of the current scene.
  static AnalyticsService& Default();
  static const char* StatusName(ProgressionStatus status);

  // Starts the service; events sent before it are dropped with a warning. A second call does nothing.
  void Initialise();
  bool Initialised() const { return initialised_; }
  void ProgressionEvent(ProgressionStatus status, std::string_view name);

  // The newest events, at least kKeptEvents of them, in order.
  const std::vector<ProgressionRecord>& Events() const { return events_; }
  // Empty when the application has no save folder.
  const std::filesystem::path& File() const { return file_; }

 private:
  void Append(const ProgressionRecord& record);
  void Trim();
  void Fail(const std::string& what);

  Clock& clock_;
  bool initialised_ = false;
  bool writeFailed_ = false;
  std::filesystem::path file_;
  std::uintmax_t fileSize_ = 0;
  std::vector<ProgressionRecord> events_;
};

}  // namespace engine
