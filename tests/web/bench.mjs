// The browser build's budgets, measured (a benchmark, not a test): the download (wasm, data and JS, gzipped),
// the time from navigation to the first drawn frame (and, through our own server, from the static folder:
// a first visit, and a repeat visit with every file cached while the server takes 3 s a request), and, on the largest level played by the autoplay driver
// in headless Chromium with software WebGL at 540 x 960, the frame time (median and 99th percentile of the
// time each frame's update and drawing took, and of the time between frames) and the draw calls per frame.
//   node tests/web/bench.mjs [seconds of play, default 20]
import {existsSync, readFileSync, readdirSync, statSync} from 'node:fs';
import {join} from 'node:path';
import {brotliCompressSync, constants as zlib, gzipSync} from 'node:zlib';
import {SITE, launchBrowser, openPage, serveSite, waitForGame, waitForState} from './support.mjs';
import {serve} from '../../tools/web/serve.mjs';

const LEVELS = new URL('../../assets/levels', import.meta.url).pathname;
const seconds = Number(process.argv[2] || 20);

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

// The level with the most in it, by the size of its file; levels are numbered from 1 in file order.
function largestLevel() {
  const files = readdirSync(LEVELS).filter((name) => name.endsWith('.json')).sort();
  let best = 0;
  files.forEach((name, i) => {
    if (statSync(join(LEVELS, name)).size > statSync(join(LEVELS, files[best])).size) best = i;
  });
  return best + 1;
}

const sizes = Object.fromEntries(['headstart.wasm', 'headstart.data', 'headstart.js'].map((name) =>
  [name, gzipSync(readFileSync(join(SITE, name)), {level: 9}).length]));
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

  const level = largestLevel();
  const {context, page} = await openPage(browser);
  await page.goto(`${site.url}?autoplay=1&level=${level}`);
  await waitForGame(page);
  await waitForState(page, 'Play');
  const samples = await page.evaluate((duration) => new Promise((done) => {
    const work = [], gaps = [], calls = [];
    let frames = window.headstart.frames, last = performance.now();
    const end = last + duration * 1000;
    const look = (now) => {
      const seen = window.headstart.frames;
      if (seen !== frames && window.headstart.state === 'Play') {
        work.push(window.headstart.frameMs);
        gaps.push((now - last) / (seen - frames));
        calls.push(window.headstart.drawCalls);
      }
      if (seen !== frames) frames = seen, last = now;
      if (now < end && window.headstart.state === 'Play') requestAnimationFrame(look);
      else done({work, gaps, calls});
    };
    requestAnimationFrame(look);
  }), seconds);
  await context.close();

  const kb = (bytes) => (bytes / 1024).toFixed(0) + ' KB';
  const ms = (value) => value.toFixed(2) + ' ms';
  const total = Object.values(sizes).reduce((a, b) => a + b, 0);
  console.log(`download, gzipped: wasm ${kb(sizes['headstart.wasm'])}, data ${kb(sizes['headstart.data'])}, ` +
    `js ${kb(sizes['headstart.js'])}, together ${(total / 1024 / 1024).toFixed(2)} MB`);
  const brotli = ['headstart.wasm', 'headstart.data', 'headstart.js'].reduce((sum, name) => sum + brotliSize(name), 0);
  console.log(`download, brotli: together ${(brotli / 1024 / 1024).toFixed(2)} MB`);
  printStarts(visits);
  console.log(`navigation to first drawn frame: ${starts.map((value) => value.toFixed(0) + ' ms').join(', ')} ` +
    `(median ${percentile(starts, 0.5).toFixed(0)} ms)`);
  console.log(`level ${level} under autoplay, ${samples.work.length} frames in Play:`);
  console.log(`  update and draw per frame: median ${ms(percentile(samples.work, 0.5))}, ` +
    `p99 ${ms(percentile(samples.work, 0.99))}`);
  console.log(`  time between frames: median ${ms(percentile(samples.gaps, 0.5))}, ` +
    `p99 ${ms(percentile(samples.gaps, 0.99))}`);
  console.log(`  draw calls per frame: median ${percentile(samples.calls, 0.5)}, most ${Math.max(...samples.calls)}`);
} finally {
  await browser.close();
  await site.close();
}
