// tween.js against our tweens: 64,000 running tweens of one number each (Quadratic.Out, our default ease),
// one group update per frame on a fake clock that advances 1/60 s a frame, as bench/wasm/tween_frame.cpp
// runs ours. Prints one JSON line.
import { Easing, Group, Tween } from '@tweenjs/tween.js';

const kTweens = 64000;
const kWarmFrames = 60;
const kFrames = 600;
const kFrameMs = 1000 / 60;
const kForeverMs = 1e9;

const group = new Group();
const values = [];
let now = 0;
for (let i = 0; i < kTweens; ++i) {
  const value = { v: 0 };
  values.push(value);
  group.add(new Tween(value).to({ v: 1 }, kForeverMs).easing(Easing.Quadratic.Out).start(now));
}
for (let i = 0; i < kWarmFrames; ++i) group.update((now += kFrameMs));
const start = process.hrtime.bigint();
for (let i = 0; i < kFrames; ++i) group.update((now += kFrameMs));
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
const running = group.getAll().filter((t) => t.isPlaying()).length;
console.log(
  JSON.stringify({
    bench: 'tween_js',
    tweens: kTweens,
    running,
    frames: kFrames,
    ns_per_tween: Number(((seconds * 1e9) / kFrames / kTweens).toFixed(3)),
    check: Number(values[kTweens / 2].v.toFixed(6)),
  }),
);
process.exitCode = running === kTweens ? 0 : 1;
