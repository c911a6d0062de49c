// What the screens share: their texts in upper case, the level number they show, and the progression report
// each button sends.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/services/AnalyticsService.h"

namespace engine {
class UIText;
}

namespace screen_text {

// The 1-based number of the level being played; 0 without a level manager.
int LevelNumber();
// Writes `text`, in upper case as a whole, into the widget (if it is set).
void Show(const engine::Ref<engine::UIText>& widget, std::string text);
// Sends the progression event with the level number and writes its log line ("Start:3").
void Report(engine::ProgressionStatus status);

}  // namespace screen_text
