// The table of scripts/bench: reads what the benchmarks wrote into one folder and prints, for each budget,
// our figure, the peer's, their ratio (ours ÷ peer's; for times, below 1 is faster), the budget and whether
// it is met. A benchmark that did not run leaves its rows "not measured".
//   node bench/report.mjs <results folder>
import {existsSync, readFileSync} from 'node:fs';
import {cpus} from 'node:os';
import {join} from 'node:path';

const folder = process.argv[2];
if (!folder) {
  console.error('usage: node bench/report.mjs <results folder>');
  process.exit(2);
}

function read(name) {
  const file = join(folder, name);
  return existsSync(file) ? readFileSync(file, 'utf8') : null;
}

// Google Benchmark's JSON (it writes NaN for empty statistics), reduced to each benchmark's best repetition.
function gbench(name) {
  const text = read(name);
  if (!text) return null;
  let json;
  try {
    json = JSON.parse(text.replace(/\bNaN\b/g, 'null'));
  } catch {
    return null;
  }
  const best = {};
  for (const b of json.benchmarks) {
    if (b.run_type !== 'iteration' || b.error_occurred) continue;
    const key = b.run_name.replace(/\/iterations:\d+|\/manual_time/g, '');
    if (!best[key] || b.real_time < best[key].real_time) best[key] = b;
  }
  return best;
}

// One JSON object per line, from the Node and WebAssembly benchmarks; the best (least `key`) of the runs.
function lines(name, key, most = false) {
  const text = read(name);
  if (!text) return null;
  const runs = text.split('\n').filter((l) => l.startsWith('{')).map((l) => JSON.parse(l));
  if (!runs.length) return null;
  return runs.reduce((a, b) => ((most ? b[key] > a[key] : b[key] < a[key]) ? b : a));
}

const contacts = gbench('contacts.json');
const tweens = gbench('tween.json');
const core = gbench('core.json');
const level = gbench('level.json');
const windowFrame = gbench('window.json')?.WindowFrameAllocations;
const tweenJs = lines('tween_js.jsonl', 'ns_per_tween');
const tweenWasm = lines('tween_wasm.jsonl', 'ns_per_tween');
const levelWasm = lines('level_wasm.jsonl', 'frames_per_second', true);
const browser = read('browser.txt');

const fmt = (value, digits = 1) =>
  value >= 100 ? Math.round(value).toLocaleString('en') : value.toFixed(value >= 10 ? 1 : digits);
const rows = [];

function row(what, ours, peer, budget, met, ratio) {
  rows.push({what, ours, peer: peer ?? '—', ratio: ratio ?? '—', budget, met: met === null ? '—' : met ? 'yes' : 'NO'});
}
function missing(what, budget, why) {
  rows.push({what, ours: `not measured (${why})`, peer: '—', ratio: '—', budget, met: '—'});
}
const times = (ours, peer) => `${(ours / peer).toFixed(2)}×`;

for (const n of [1000, 10000]) {
  const what = `trigger contacts, ${n.toLocaleString('en')} colliders: one step`;
  const ours = contacts?.[`ContactsOurs/${n}`], peer = contacts?.[`ContactsBullet/${n}`];
  if (!ours || !peer) {
    missing(what, '≤ 0.5 × Bullet', 'contacts_bench');
    continue;
  }
  const r = ours.real_time / peer.real_time;
  row(what, `${fmt(ours.real_time)} µs`, `Bullet ${fmt(peer.real_time)} µs`, '≤ 0.5 × Bullet', r <= 0.5,
      times(ours.real_time, peer.real_time));
}

const float = tweens?.['BM_FrameOfFloatTweens/64000'];
if (float) {
  const ns = (float.real_time * 1000) / 64000;
  row('tweens, 64,000 float tweens: one frame, native, per tween', `${fmt(ns, 2)} ns`,
      tweenJs ? `tween.js ${fmt(tweenJs.ns_per_tween)} ns` : null, '≤ 10 ns per tween', ns <= 10,
      tweenJs ? times(ns, tweenJs.ns_per_tween) : null);
} else {
  missing('tweens, 64,000 float tweens: one frame, native', '≤ 10 ns per tween', 'tween_bench');
}
if (tweenWasm && tweenJs) {
  const r = tweenWasm.ns_per_tween / tweenJs.ns_per_tween;
  row('tweens, 64,000 float tweens: one frame, WebAssembly in Node, per tween', `${fmt(tweenWasm.ns_per_tween)} ns`,
      `tween.js ${fmt(tweenJs.ns_per_tween)} ns`, '≥ 2 × faster than tween.js', r <= 0.5,
      `${times(tweenWasm.ns_per_tween, tweenJs.ns_per_tween)} (${(1 / r).toFixed(1)}× faster)`);
} else {
  missing('tweens, 64,000 float tweens: one frame, WebAssembly in Node', '≥ 2 × faster than tween.js',
          tweenWasm ? 'tween.js' : 'WebAssembly build');
}

const resume = core?.['ResumeWaitingRoutines/10000'];
if (resume) {
  const ns = resume.real_time / 10000;
  row('timed routines: resuming 10,000 waiting routines, per resume', `${fmt(ns, 2)} ns`, null, '≤ 20 ns',
      ns <= 20);
} else {
  missing('timed routines: resuming 10,000 waiting routines', '≤ 20 ns', 'core_bench');
}
const start = core?.StartRoutineWarm;
if (start) {
  row('timed routines: starting one once warm', `${start.allocs_per_start} allocations (${fmt(start.real_time)} ns)`,
      null, '0 allocations', start.allocs_per_start === 0);
} else {
  missing('timed routines: starting one once warm', '0 allocations', 'core_bench');
}
const tweenStart = tweens?.BM_StartTween;
if (tweenStart) {
  row('heap allocations: starting a tween once warm', `${tweenStart.allocs_per_tween} (${fmt(tweenStart.real_time)} ns)`,
      null, '0', tweenStart.allocs_per_tween === 0);
} else {
  missing('heap allocations: starting a tween once warm', '0', 'tween_bench');
}
const steady = level?.FrameAllocations;
if (steady) {
  row(`heap allocations: a steady frame of play (${Math.round(steady.steady_frames)} frames without spawns)`,
      `${+steady.allocs_per_steady_frame.toFixed(3)} per frame`, null, '0', steady.allocs_per_steady_frame === 0);
} else {
  missing('heap allocations: a steady frame of play', '0', 'level_bench');
}
for (const number of [8, 20]) {
  const first = level?.[`FirstPlayAllocations/${number}`];
  const name = `heap allocations: a steady frame of the first play of level ${number}`;
  if (first) {
    row(`${name} (${Math.round(first.steady_allocating)} of ${Math.round(first.steady_frames)} frames allocating)`,
        `${+first.allocs_per_steady_frame.toFixed(3)} per frame`, null, '0', first.allocs_per_steady_frame === 0);
  } else {
    missing(name, '0', 'level_bench');
  }
}
if (windowFrame) {
  row(`heap allocations: a steady frame in the desktop window, drawn and presented ` +
      `(${Math.round(windowFrame.steady_frames)} frames; of it the renderer ` +
      `${+windowFrame.renderer_allocs_per_steady_frame.toFixed(3)}; the GL driver's own ` +
      `${fmt(windowFrame.driver_allocs_per_steady_frame)}, not counted; the first play ` +
      `${+(windowFrame.first_play_allocs_per_steady_frame ?? NaN).toFixed(3)} per frame in ` +
      `${Math.round(windowFrame.first_play_steady_frames ?? 0)})`,
      `${+windowFrame.allocs_per_steady_frame.toFixed(3)} per frame`, null, '0',
      windowFrame.allocs_per_steady_frame === 0);
} else {
  missing('heap allocations: a steady frame in the desktop window', '0', 'window_frame_bench (Xvfb)');
}
const build = level?.LevelBuild;
if (build) {
  row(`level build: destroy the level, clone the largest template (${build.objects} objects)`,
      `${fmt(build.real_time, 2)} ms`, null, '≤ 2 ms', build.real_time <= 2);
} else {
  missing('level build: destroy the level, clone the largest template', '≤ 2 ms', 'level_bench');
}
const whole = level?.WholeLevel;
if (whole) {
  row(`a whole level, headless, native: frames per second (game alone ${fmt(whole.game_frames_per_second)})`,
      fmt(whole.frames_per_second), null, '≥ 100,000', whole.frames_per_second >= 100000);
} else {
  missing('a whole level, headless, native: frames per second', '≥ 100,000', 'level_bench');
}
if (levelWasm) {
  row(`a whole level, headless, WebAssembly in Node: frames per second (game alone ${fmt(levelWasm.game_frames_per_second)})`,
      fmt(levelWasm.frames_per_second), null, '≥ 30,000', levelWasm.frames_per_second >= 30000);
} else {
  missing('a whole level, headless, WebAssembly in Node: frames per second', '≥ 30,000', 'WebAssembly build');
}

// The browser benchmark (tests/web/bench.mjs) prints lines of text, and a line of JSON for each phone profile.
function browserRows(text) {
  const number = (re) => {
    const m = text.match(re);
    return m ? Number(m[1]) : null;
  };
  const first = number(/first drawn frame: .*\(median (\d+) ms\)/);
  const mb = number(/together ([\d.]+) MB/);
  const profiles = text.split('\n').filter((l) => l.startsWith('frame {')).map((l) => JSON.parse(l.slice(6)));
  const ms = (value) => `${value.toFixed(1)} ms`;
  for (const p of profiles) {
    const {player, developer, peer} = p;
    const [width, height] = p.canvas;
    row(`browser frame, ${p.profile}, level 8 in the player's mode: time between frames, p95 (median ` +
        `${ms(player.interval.median)}; canvas mostly ${width}x${height}` +
        `${p.ratio ? `, ${p.ratio.toFixed(2)} per CSS pixel at the end` : ''}; load ${p.load.toFixed(1)})`,
        ms(player.interval.p95), null, '≤ 17.5 ms', player.interval.p95 <= 17.5);
    const ratio = player.work.median / peer.work.median;
    const floor = p.empty ? `; a frame drawing nothing ${ms(p.empty.work.median)}` : '';
    row(`browser frame, ${p.profile}: whole frame (update, WebGL calls, drawing), median (CPU only ` +
        `${ms(player.cpu.median)}${floor})`, ms(player.work.median), `three.js ${ms(peer.work.median)}`,
        p.profile.includes('x3') ? '≤ 0.6 × three.js' : '—', p.profile.includes('x3') ? ratio <= 0.6 : null,
        `${ratio.toFixed(2)}×`);
    if (p.profile.startsWith('540x960')) {
      row(`browser frame, ${p.profile}: issuing a frame (gathering and WebGL calls, CPU), median (mean ` +
          `${player.issue.mean.toFixed(2)} ms; the clock's step is 0.1 ms)`,
          `${player.issue.median.toFixed(2)} ms`, null, '≤ 0.15 ms', player.issue.median <= 0.15);
      const share = player.cpu.mean / developer.cpu.mean - 1;
      row(`browser frame, ${p.profile}: player's mode against developer mode, mean CPU part ` +
          `(${player.cpu.mean.toFixed(2)} against ${developer.cpu.mean.toFixed(2)} ms)`,
          `${share >= 0 ? '+' : ''}${(share * 100).toFixed(0)}%`, null, '≤ +5%', share <= 0.05);
      row(`browser frame, ${p.profile}: heap allocations in frames of play`,
          `${player.allocations.total} in ${player.allocations.frames} of ${player.frames} frames`, null, '—', null);
      const steady = player.steady;
      if (steady) {
        row(`browser frame, ${p.profile}: heap allocations in a steady frame of play (${steady.allocations} in ` +
            `${steady.allocating} of ${steady.frames} frames without spawns; the level is played once)`,
            `${(steady.allocations / Math.max(1, steady.frames)).toFixed(2)} per frame`, null, '0',
            steady.allocations === 0);
      }
      row(`browser frame, ${p.profile}: draw calls`, `${player.calls.median}`, null, '≤ 40', player.calls.median <= 40);
    }
  }
  if (first !== null) row('browser start: navigation to first drawn frame', `${first} ms`, null, '≤ 1.0 s', first <= 1000);
  if (mb !== null) row('browser download: wasm, JS and data, gzipped', `${mb} MB`, null, '≤ 0.5 MB', mb <= 0.5);
  deliveryRows(text);
}

// The start as a player meets it: from our server and the static folder, first and repeat visits.
function deliveryRows(text) {
  const number = (re) => {
    const m = text.match(re);
    return m ? Number(m[1]) : null;
  };
  const brotli = number(/download, brotli: together ([\d.]+) MB/);
  const first = number(/first visit from our server, compressed: .*\(median (\d+) ms\)/);
  const repeat = number(/repeat visit, .*\(median (\d+) ms\)/);
  if (brotli !== null) row('browser download: the same with brotli (what our server sends)', `${brotli} MB`, null, '—', null);
  if (first !== null) row('browser start: first visit, our server, to first frame', `${first} ms`, null, '≤ 600 ms', first <= 600);
  if (repeat !== null) {
    row('browser start: repeat visit, server slowed to 3 s a request, to first frame', `${repeat} ms`, null, '≤ 300 ms',
        repeat <= 300);
  }
}
if (browser && /together/.test(browser)) {
  browserRows(browser);
} else {
  missing('browser frame, start and download (tests/web/bench.mjs)', 'see docs/PERFORMANCE.md',
          browser ? browser.trim().split('\n').pop() : 'no browser build');
}

// Lighthouse's mobile report (bench/lighthouse/run.mjs): one JSON line of scores.
const scores = lines('lighthouse.json', 'performance', true);
if (scores) {
  const extra = `largest paint ${scores.lcpMs} ms, blocking ${scores.tbtMs} ms`;
  row(`Lighthouse mobile: performance (${extra})`, `${scores.performance}`, null, '≥ 90', scores.performance >= 90);
  row('Lighthouse mobile: accessibility', `${scores.accessibility}`, null, '≥ 95', scores.accessibility >= 95);
  row('Lighthouse mobile: best practices', `${scores['best-practices']}`, null, '100', scores['best-practices'] === 100);
  row('Lighthouse mobile: SEO', `${scores.seo}`, null, '100', scores.seo === 100);
} else {
  missing('Lighthouse mobile scores (bench/lighthouse/run.mjs)', 'see docs/PERFORMANCE.md', 'lighthouse');
}

const head = ['what', 'ours', 'peer', 'ratio', 'budget', 'met'];
const table = [head, head.map(() => '---'), ...rows.map((r) => head.map((h) => r[h]))];
const cpu = cpus();
console.log(`${cpu.length} cores (${cpu[0]?.model ?? 'unknown CPU'}), ${new Date().toISOString().slice(0, 10)}`);
console.log('');
for (const cells of table) console.log(`| ${cells.join(' | ')} |`);
