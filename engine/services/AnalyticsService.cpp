/*
 * Records progression events in memory with the clock's real time and, when there is a save
 * folder, appends them to a file of JSON lines. Initialise has to come first, as it lets events in
 * and takes the file's path from the current application. Each accepted event goes into the list
 * and from there to Append. A failed write ends the writing but not the recording.
 */
#include "engine/services/AnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/services/Application.h"

namespace engine {

AnalyticsService::AnalyticsService(Scene& scene) : clock_(scene.GetClock()) {}

AnalyticsService& AnalyticsService::Default() {
  return Scene::Current()->System<AnalyticsService>();
}

const char* AnalyticsService::StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Fail:
      return "Fail";
    case ProgressionStatus::Complete:
      return "Complete";
  }
  return "Unknown";
}

void AnalyticsService::Initialise() {
  if (initialised_) return;
  initialised_ = true;
  // With no application the path stays empty, which makes Append return at once; an application
  // made later is not picked up, as further calls return early.
  if (Application* app = Application::Current()) file_ = app->SaveFolder() / "analytics.jsonl";
}

void AnalyticsService::ProgressionEvent(ProgressionStatus status, std::string_view name) {
  if (!initialised_) {
    Log::Warning("analytics: progression event before Initialise, dropped");
    return;
  }
  events_.push_back({status, std::string(name), clock_.realTime});
  Append(events_.back());
}

void AnalyticsService::Append(const ProgressionRecord& record) {
  if (file_.empty() || writeFailed_) return;
  nlohmann::json line = {{"event", "progression"},
                         {"status", StatusName(record.status)},
                         {"name", record.name},
                         {"time", record.time}};
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  std::ofstream out(file_, std::ios::app);
  out << line.dump() << '\n';
  if (!out) {
    // One warning: the game goes on, the events stay in memory.
    writeFailed_ = true;
    Log::Warning("analytics: cannot write " + file_.string());
  }
}

}  // namespace engine
