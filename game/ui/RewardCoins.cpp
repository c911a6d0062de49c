/*
 * Plays a short coin animation each time the component is enabled. OnEnable resets the counts,
 * hides the coins and starts Launch, which hands them to Fly one by one; the tween Fly starts
 * calls Land when it ends, and Land hides the coin and pops the counter. Both ends of the flight
 * go through Local, so they are in the same units as the coin's anchored position.
 */
#include "game/ui/RewardCoins.h"

#include <algorithm>

#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "game/track/Finish.h"

void RewardCoins::VisitFields(engine::FieldVisitor& v) {
  v("_coins", _coins);
  v("_from", _from);
  v("_to", _to);
  v("_counter", _counter);
  v("_flightTime", _flightTime);
  v("_spacing", _spacing);
}

void RewardCoins::OnEnable() {
  _flying = 0;
  _landed = 0;
  for (const engine::Ref<engine::UIRect>& coin : _coins)
    if (engine::UIRect* rect = coin.Get()) rect->gameObject().SetActive(false);
  const Finish* finish = Finish::Default();
  const int reward = finish ? finish->FinishPieceCount() : 0;
  // The smaller number wins: a reward of 30 with 12 coins launches 12, and without a finish
  // nothing is launched.
  StartRoutine(Launch(std::min(reward, static_cast<int>(_coins.size()))));
}

void RewardCoins::OnDisable() {
  _flying = 0;
  // Closing in the middle of a pop could otherwise leave the counter enlarged.
  if (engine::Transform* counter = _counter.Get()) counter->SetLocalScale(engine::Vec3(1));
}

engine::Routine RewardCoins::Launch(int count) {
  for (int i = 0; i < count; ++i) {
    if (engine::UIRect* coin = _coins[i].Get()) Fly(*coin);
    co_await engine::WaitSeconds(_spacing);
  }
}

void RewardCoins::Fly(engine::UIRect& coin) {
  const engine::UIRect* from = _from.Get();
  const engine::UIRect* to = _to.Get();
  if (!from || !to) return;
  const engine::Vec2 start = Local(*from), end = Local(*to);
  coin.SetAnchors({0, 0}, {0, 0});
  coin.SetAnchoredPosition(start);
  coin.gameObject().SetActive(true);
  ++_flying;
  engine::UIRect* flying = &coin;
  engine::TweenFloat(
      this, 0.0f, 1.0f,
      [flying, start, end](float t) { flying->SetAnchoredPosition(start + (end - start) * t); }, _flightTime)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([this, flying] { Land(*flying); }, this);
}

void RewardCoins::Land(engine::UIRect& coin) {
  coin.gameObject().SetActive(false);
  // OnDisable sets the count to 0 whatever is in the air, so a landing after that must not take it
  // below 0.
  _flying = std::max(0, _flying - 1);
  ++_landed;
  engine::Transform* counter = _counter.Get();
  if (!counter) return;
  counter->SetLocalScale(engine::Vec3(1.15f));
  engine::TweenScale(*counter, engine::Vec3(1), 0.12f);
}

engine::Vec2 RewardCoins::Local(const engine::UIRect& target) const {
  const engine::UIRect* own = GetComponent<engine::UIRect>();
  const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  if (!own || !canvas) return {0, 0};
  const float scale = canvas->ScaleFactor(gameObject().GetScene()->System<engine::UISystem>().ScreenSize());
  const engine::ScreenRect area = own->ScreenRectangle();
  // Screen pixels become canvas units: a centre at 300, a corner at 100 and a scale of 2 give 100.
  // The lower bound keeps a scale of 0 from dividing by zero.
  return (target.ScreenRectangle().Center() - area.min) / std::max(scale, 1e-6f);
}
