/*
 * Gives the screens a shared level number, upper-case text output and progression reporting.
 */
#include "game/ui/ScreenText.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/ui/UIText.h"
#include "game/core/LevelManager.h"

namespace screen_text {

int LevelNumber() {
  if (const LevelManager* levels = LevelManager::Default()) return levels->CurrentLevelCount();
  engine::Log::Error("screens: no level manager in the scene");
  return 0;
}

void Show(const engine::Ref<engine::UIText>& widget, std::string text) {
  engine::UIText* target = widget.Get();
  if (!target) return;
  // The lambda takes unsigned char because toupper is undefined for negative values, which a plain
  // char may hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  target->SetText(std::move(text));
}

void Report(engine::ProgressionStatus status) {
  // Read once, so the event and the log line carry the same number.
  const std::string number = std::to_string(LevelNumber());
  engine::AnalyticsService::Default().ProgressionEvent(status, number);
  engine::Log::Info(std::string(engine::AnalyticsService::StatusName(status)) + ":" + number);
}

}  // namespace screen_text
