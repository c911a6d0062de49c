#include "engine/services/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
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
  if (Application* app = Application::Current()) file_ = app->SaveFolder() / "analytics.jsonl";
  std::error_code missing;
  if (!file_.empty() && std::filesystem::is_regular_file(file_, missing))
    fileSize_ = std::filesystem::file_size(file_, missing);
}

void AnalyticsService::ProgressionEvent(ProgressionStatus status, std::string_view name) {
  if (!initialised_) {
    Log::Warning("analytics: progression event before Initialise, dropped");
    return;
  }
  if (events_.size() >= 2 * kKeptEvents)
    events_.erase(events_.begin(), events_.end() - static_cast<std::ptrdiff_t>(kKeptEvents));
  events_.push_back({status, std::string(name), clock_.realTime});
  Append(events_.back());
}

void AnalyticsService::Append(const ProgressionRecord& record) {
  if (file_.empty() || writeFailed_) return;
  nlohmann::json line = {{"event", "progression"},
                         {"status", StatusName(record.status)},
                         {"name", record.name},
                         {"time", record.time}};
  const std::string text = line.dump() + '\n';
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  if (!WriteWholeFile(file_.string(), text, FileWrite::Append)) return Fail("cannot write " + file_.string());
  fileSize_ += text.size();
  if (fileSize_ > kFileLimit) Trim();
}

// Keeps the newest whole lines within half the limit, written aside and renamed over the file, so that a kill
// in the middle leaves the old file or the cut one.
void AnalyticsService::Trim() {
  std::string text;
  if (ReadWholeFile(file_.string(), text) != FileRead::Read) return Fail("cannot read " + file_.string());
  fileSize_ = text.size();
  if (fileSize_ <= kFileLimit) return;  // changed by someone else meanwhile
  // From the newline at or after the cut on: the line cut through is dropped whole.
  constexpr size_t kKept = kFileLimit / 2;
  const size_t newline = text.find('\n', text.size() - kKept - 1);
  const std::string_view kept =
      newline == std::string::npos ? std::string_view() : std::string_view(text).substr(newline + 1);
  std::filesystem::path aside = file_;
  aside += ".tmp";
  std::error_code error;
  const bool wrote = WriteWholeFile(aside.string(), kept, FileWrite::Replace);
  if (wrote) std::filesystem::rename(aside, file_, error);
  if (!wrote || error) return Fail("cannot cut " + file_.string());
  fileSize_ = kept.size();
}

// One warning: the game goes on, the events stay in memory.
void AnalyticsService::Fail(const std::string& what) {
  writeFailed_ = true;
  Log::Warning("analytics: " + what);
}

}  // namespace engine
