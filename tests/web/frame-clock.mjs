// Times whole frames in a page: each animation frame that drew (the game's frame counter moved, or the peer
// page's) is timed from the start of its callback to the end of a one-pixel read-back of the canvas, which
// waits for the drawing to finish (gl.finish returns at once in Chromium). Added to a page before its scripts.
export function frameClock() {
  const clock = {samples: [], on: false};
  window.__frameClock = clock;
  const request = window.requestAnimationFrame.bind(window);
  const pixel = new Uint8Array(4);
  let gl = null;
  const drawn = () => (window.__peerFrames ? window.__peerFrames() : window.headstart?.frames ?? 0);
  // The scene's fingerprint is read outside the timed part: a frame is steady when it did not change.
  const signature = () => (clock.on ? window.headstart?.sceneSignature ?? 0 : 0);
  window.requestAnimationFrame = (callback) => request((now) => {
    const sceneBefore = signature();
    const began = performance.now();
    const before = clock.on ? drawn() : 0;
    const allocations = clock.on ? window.headstart?.allocations ?? 0 : 0;
    callback(now);
    if (!clock.on || drawn() === before) return;
    const canvas = document.querySelector('canvas');
    gl ??= canvas.getContext('webgl2');
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    const end = performance.now();
    clock.attributes ??= gl.getContextAttributes();
    clock.samples.push({
      steady: signature() === sceneBefore,
      end, work: end - began, cpu: window.__peerCpuMs ?? window.headstart?.frameMs ?? 0,
      issue: window.headstart?.drawMs ?? window.__peerCpuMs ?? 0,
      pixels: canvas.width * canvas.height, size: [canvas.width, canvas.height],
      calls: window.headstart?.drawCalls ?? 0, allocations: (window.headstart?.allocations ?? 0) - allocations,
    });
  });
}

export function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

// Samples `seconds` of frames while `keep()` holds in the page; returns the frames (see summarise).
export async function sampleFrames(page, seconds, keep = () => true) {
  await page.evaluate(() => {
    window.__frameClock.samples = [];
    window.__frameClock.on = true;
  });
  const ends = Date.now() + seconds * 1000;
  while (Date.now() < ends && (await page.evaluate(keep))) await page.waitForTimeout(250);
  return page.evaluate(() => {
    window.__frameClock.on = false;
    const samples = window.__frameClock.samples;
    const attributes = window.__frameClock.attributes;
    samples.forEach((sample, i) => { sample.gap = i ? sample.end - samples[i - 1].end : null; });
    if (samples.length) samples[0].attributes = attributes;
    return samples;
  });
}

function commonest(sizes) {
  const counts = new Map();
  for (const size of sizes) counts.set(size.join('x'), (counts.get(size.join('x')) || 0) + 1);
  const [best] = [...counts.entries()].sort((a, b) => b[1] - a[1])[0] || ['0x0'];
  return best.split('x').map(Number);
}

// Median and 95th percentile of the time between frames, the whole frame, the CPU part, the canvas pixels and
// draw calls of sampled frames (of one or more runs).
export function summarise(samples) {
  const sum = (values) => values.reduce((a, b) => a + b, 0);
  const steady = samples.filter((sample) => sample.steady);
  const gaps = samples.map((sample) => sample.gap).filter((gap) => gap !== null);
  const pick = (key) => samples.map((sample) => sample[key]);
  const figures = (values) => ({median: percentile(values, 0.5), p95: percentile(values, 0.95),
    mean: values.reduce((a, b) => a + b, 0) / Math.max(1, values.length)});
  return {
    frames: samples.length, interval: figures(gaps), work: figures(pick('work')), cpu: figures(pick('cpu')),
    issue: figures(pick('issue')),
    pixels: {...figures(pick('pixels')), least: Math.min(...pick('pixels')), most: Math.max(...pick('pixels'))},
    calls: figures(pick('calls')), size: commonest(pick('size')), attributes: samples[0]?.attributes ?? {},
    allocations: {total: sum(pick('allocations')), frames: pick('allocations').filter((count) => count > 0).length},
    steady: {frames: steady.length, allocations: sum(steady.map((sample) => sample.allocations)),
      allocating: steady.filter((sample) => sample.allocations > 0).length},
  };
}
