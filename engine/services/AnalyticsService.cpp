#include "engine/services/AnalyticsService.h"

#include <algorithm>
#include <fstream>
#include <iterator>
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
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << text;
  out.close();
  if (!out) return Fail("cannot write " + file_.string());
  fileSize_ += text.size();
  if (fileSize_ > kFileLimit) Trim();
}

// Keeps the newest whole lines within half the limit, written aside and renamed over the file, so that a kill
// in the middle leaves the old file or the cut one.
void AnalyticsService::Trim() {
  std::ifstream in(file_, std::ios::binary | std::ios::ate);
  if (!in) return Fail("cannot read " + file_.string());
  const std::streamoff size = in.tellg();
  fileSize_ = static_cast<std::uintmax_t>(std::max<std::streamoff>(size, 0));
  if (fileSize_ <= kFileLimit) return;  // changed by someone else meanwhile
  const std::streamoff from = size - static_cast<std::streamoff>(kFileLimit / 2);
  in.seekg(from - 1);
  std::string skipped;
  std::getline(in, skipped);  // the rest of the line cut through, or the newline before `from`
  const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  std::filesystem::path aside = file_;
  aside += ".tmp";
  std::ofstream out(aside, std::ios::trunc | std::ios::binary);
  out << kept;
  out.close();
  std::error_code error;
  if (out) std::filesystem::rename(aside, file_, error);
  if (!out || error) return Fail("cannot cut " + file_.string());
  fileSize_ = kept.size();
}

// One warning: the game goes on, the events stay in memory.
void AnalyticsService::Fail(const std::string& what) {
  writeFailed_ = true;
  Log::Warning("analytics: " + what);
}

}  // namespace engine
