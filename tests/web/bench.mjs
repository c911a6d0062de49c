// The browser build's budgets, measured (a benchmark, not a test): the download (wasm, data and JS, gzipped),
// the time from navigation to the first drawn frame (and, through our own server, from the static folder: a
// first visit, and a repeat visit with every file cached while the server takes 3 s a request), and the whole
// frame as a player sees it: level 8 played by the autoplay driver in the player's mode (a fresh save that
// starts there) in headless Chromium with software WebGL, at three phone profiles. Each frame is timed from the start of its animation frame to the end
// of a one-pixel read-back (update, WebGL calls and the drawing itself), beside the game's own CPU time and the
// time between frames; the same frame drawn by three.js (tests/web/peer) is timed the same way beside it, and a
// frame that draws nothing, the floor under both.
//   node tests/web/bench.mjs [seconds of play per profile, default 12] [profiles whose name has this, e.g. x3]
import {existsSync, readdirSync, readFileSync, statSync} from 'node:fs';
import {join} from 'node:path';
import {brotliCompressSync, constants as zlib, gzipSync} from 'node:zlib';
import {loadavg} from 'node:os';
import {SITE, launchBrowser, openPage, serveSite, waitForGame, waitForState} from './support.mjs';
import {frameClock, percentile, sampleFrames, summarise} from './frame-clock.mjs';
import {presetSave} from './save-preset.mjs';
import {drawPeerFrame} from './peer/three-run.mjs';
import {serve} from '../../tools/web/serve.mjs';

const LEVEL = 8;
const seconds = Number(process.argv[2] || 12);
const only = process.argv[3] || '';
// CSS pixels and device pixel ratio of the phones measured.
const PROFILES = [
  {name: '540x960 x1', width: 540, height: 960, scale: 1},
  {name: '390x844 x3', width: 390, height: 844, scale: 3},
  {name: '360x740 x2', width: 360, height: 740, scale: 2},
];

async function openProfile(browser, profile) {
  const opened = await openPage(browser, {viewport: {width: profile.width, height: profile.height}, deviceScaleFactor: profile.scale});
  await opened.context.addInitScript(frameClock);
  return opened;
}

const inPlay = () => window.headstart.state === 'Play';

async function playLevel(page, url) {
  await page.goto(url);
  await waitForGame(page);
  await waitForState(page, 'Play');
}

// Our game on level 8 in the player's mode, the frame it drew replayed by three.js at the same canvas size,
// our game in developer mode (?level=8) for the cost of saving, and three.js again: the peer's frames are
// taken on both sides of the developer run, so that both renderers meet the machine's load of those minutes.
async function playProfile(browser, site, profile) {
  const {context, page} = await openProfile(browser, profile);
  await presetSave(page, site.url, LEVEL);
  await playLevel(page, `${site.url}?autoplay=1`);
  const level = await page.evaluate(() => window.headstart.levelText);
  await page.waitForTimeout(1000);
  const frame = await page.evaluate(() => window.headstart.frameData());
  const player = await sampleFrames(page, seconds, inPlay);
  const [ratio, device] = await page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    return [canvas.width / canvas.clientWidth, window.devicePixelRatio];
  });
  await context.close();
  // three.js draws the frame at the canvas size our game drew most of its frames at.
  [frame.width, frame.height] = summarise(player).size;
  const peer = await drawPeerFrame(browser, profile, frame, seconds / 4);
  const developerPage = await openProfile(browser, profile);
  await playLevel(developerPage.page, `${site.url}?autoplay=1&level=${LEVEL}`);
  const developer = await sampleFrames(developerPage.page, seconds / 2, inPlay);
  await developerPage.context.close();
  peer.push(...(await drawPeerFrame(browser, profile, frame, seconds / 4)));
  const empty = await drawPeerFrame(browser, profile, {...frame, empty: true}, seconds / 4);
  return {empty: summarise(empty), profile: profile.name, level, load: loadavg()[0], ratio, device, player: summarise(player),
    developer: summarise(developer), peer: summarise(peer), canvas: [frame.width, frame.height]};
}

const ms = (value) => value.toFixed(2) + ' ms';
const attributes = (figures) => ['alpha', 'depth', 'stencil', 'antialias', 'premultipliedAlpha',
  'preserveDrawingBuffer', 'powerPreference'].map((key) => `${key} ${figures.attributes[key]}`).join(', ');
function printProfile(figures) {
  const {player, developer, peer} = figures;
  console.log(`${figures.profile} (${figures.level}, commonest canvas ${figures.canvas.join('x')}, load ${figures.load.toFixed(1)}), ${player.frames} frames in Play:`);
  console.log(`  time between frames: median ${ms(player.interval.median)}, p95 ${ms(player.interval.p95)}`);
  console.log(`  whole frame (update, calls, drawing): median ${ms(player.work.median)}, ` +
    `p95 ${ms(player.work.p95)}; CPU only: median ${ms(player.cpu.median)}, p95 ${ms(player.cpu.p95)}`);
  console.log(`  of the CPU part, gathering and issuing the WebGL calls: median ${ms(player.issue.median)}, ` +
    `mean ${ms(player.issue.mean)} (the clock's steps are 0.1 ms)`);
  console.log(`  canvas pixels: median ${player.pixels.median}, least ${player.pixels.least}, most ` +
    `${player.pixels.most} (three.js: ${peer.pixels.median}); draw calls: median ${player.calls.median}`);
  console.log(`  heap allocations: ${player.allocations.total} in ${player.allocations.frames} of ` +
    `${player.frames} frames; in steady frames (no object made, destroyed, activated or deactivated): ` +
    `${player.steady.allocations} in ${player.steady.allocating} of ${player.steady.frames}`);
  console.log(`  render scale: canvas pixels per CSS pixel at the end ${figures.ratio.toFixed(2)} (device ` +
    `${figures.device}); context ${attributes(player)} (three.js: ${attributes(peer)})`);
  console.log(`  developer mode: CPU only median ${ms(developer.cpu.median)}, whole frame median ` +
    `${ms(developer.work.median)}`);
  console.log(`  three.js, same frame: whole frame median ${ms(peer.work.median)}, p95 ${ms(peer.work.p95)}; ` +
    `between frames p95 ${ms(peer.interval.p95)}; ours / three.js ${(player.work.median / peer.work.median).toFixed(2)}`);
  console.log(`  a frame that draws nothing (cleared and read back) at the same canvas size: median ` +
    `${ms(figures.empty.work.median)}, p95 ${ms(figures.empty.work.p95)}`);
}

const sizes = Object.fromEntries(['headstart.wasm', 'headstart.data', 'headstart.js'].map((name) =>
  [name, gzipSync(readFileSync(join(SITE, name)), {level: 9}).length]));
// The page's own files as the server sends them: pictures as they are, the rest gzipped. The service worker
// keeps all of them on a first visit.
const pageFiles = readdirSync(SITE, {recursive: true}).filter((name) =>
  !name.startsWith('headstart.') && name !== 'version.txt' && statSync(join(SITE, name)).isFile());
const pageSize = (pictures) => pageFiles.filter((name) => name.endsWith('.png') === pictures)
  .reduce((sum, name) => sum + (pictures ? statSync(join(SITE, name)).size :
    gzipSync(readFileSync(join(SITE, name)), {level: 9}).length), 0);
// The static folder (tools/web/publish.sh) as our own server sends it, compressed.
const STATIC = process.env.HEADSTART_STATIC || join(SITE, '..', 'static');
const SLOW_SERVER_MS = 3000;

function brotliSize(name) {
  return brotliCompressSync(readFileSync(join(SITE, name)), {params: {[zlib.BROTLI_PARAM_QUALITY]: 11}}).length;
}

// Navigation to the first drawn frame, in ms: three first visits (each a fresh browser profile), and three
// repeat visits in one profile once the service worker keeps every file, with the server slowed down.
async function startTimes(browser) {
  let delay = 0;
  const site = await serve(existsSync(join(STATIC, 'index.html')) ? STATIC : SITE, {delay: () => delay});
  const firstFrame = (page) => waitForGame(page).then(() => page.evaluate(() => window.headstart.firstFrameMs));
  try {
    const first = [];
    for (let i = 0; i < 3; ++i) {
      const {context, page} = await openPage(browser);
      await page.goto(site.url);
      first.push(await firstFrame(page));
      await context.close();
    }
    const {context, page} = await openPage(browser);
    await page.goto(site.url);
    await firstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    delay = SLOW_SERVER_MS;
    const repeat = [];
    for (let i = 0; i < 3; ++i) {
      await page.reload({waitUntil: 'commit'});
      repeat.push(await firstFrame(page));
    }
    await context.close();
    return {first, repeat};
  } finally {
    delay = 0;
    await site.close();
  }
}

function printStarts({first, repeat}) {
  const list = (values) => values.map((value) => value.toFixed(0) + ' ms').join(', ');
  console.log(`first visit from our server, compressed: ${list(first)} (median ${percentile(first, 0.5).toFixed(0)} ms)`);
  console.log(`repeat visit, every file cached, server slowed to ${SLOW_SERVER_MS / 1000} s a request: ` +
    `${list(repeat)} (median ${percentile(repeat, 0.5).toFixed(0)} ms)`);
}

const site = await serveSite();
const browser = await launchBrowser();
try {
  const visits = await startTimes(browser);
  const starts = [];
  for (let i = 0; i < 3; ++i) {
    const {context, page} = await openPage(browser);
    await page.goto(site.url);
    await waitForGame(page);
    starts.push(await page.evaluate(() => window.headstart.firstFrameMs));
    await context.close();
  }
  const kb = (bytes) => (bytes / 1024).toFixed(0) + ' KB';
  const total = Object.values(sizes).reduce((a, b) => a + b, 0);
  const [page, icons] = [pageSize(false), pageSize(true)];
  console.log(`download, gzipped: wasm ${kb(sizes['headstart.wasm'])}, data ${kb(sizes['headstart.data'])}, ` +
    `js ${kb(sizes['headstart.js'])}, together ${(total / 1024 / 1024).toFixed(2)} MB; with the page's own ` +
    `files (${page} bytes) ${total + page} bytes; the icons ${icons} bytes more`);
  const brotli = ['headstart.wasm', 'headstart.data', 'headstart.js'].reduce((sum, name) => sum + brotliSize(name), 0);
  console.log(`download, brotli: together ${(brotli / 1024 / 1024).toFixed(2)} MB`);
  printStarts(visits);
  console.log(`navigation to first drawn frame: ${starts.map((value) => value.toFixed(0) + ' ms').join(', ')} ` +
    `(median ${percentile(starts, 0.5).toFixed(0)} ms)`);
  for (const profile of PROFILES.filter((each) => each.name.includes(only))) {
    const figures = await playProfile(browser, site, profile);
    console.log(`frame ${JSON.stringify(figures)}`);
    printProfile(figures);
  }
} finally {
  await browser.close();
  await site.close();
}
