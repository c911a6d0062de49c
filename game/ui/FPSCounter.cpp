/*
 * Turns each frame's host time into a whole-number rate and touches the text only when the digits
 * change.
 */
#include "game/ui/FPSCounter.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIText.h"

void FPSCounter::OnCreate() {
  _text = GetComponent<engine::UIText>();
}

void FPSCounter::OnFrame() {
  engine::UIText* text = _text.Get();
  const float frameTime = engine::Time::HostDeltaTime();
  // A zero-length frame has no rate; the last one stays shown.
  if (!text || frameTime <= 0) return;
  // The cap keeps the cast within a 32-bit long and the result at ten digits, which fit the
  // buffer.
  const float rate = std::min(1.0f / frameTime, 1e9f);
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long>(rate)).ptr;
  if (text->Text() != std::string_view(digits, end - digits)) text->SetText(std::string(digits, end));
}
