// What the browser tests and the browser benchmark share: a static server for the built site on 127.0.0.1,
// Chromium with software WebGL, and looks at the page through its read-only window.headstart.
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {existsSync} from 'node:fs';
import {extname, join, normalize, resolve} from 'node:path';
import {execFileSync} from 'node:child_process';
import {chromium} from 'playwright-core';

export const SITE = resolve(process.env.HEADSTART_SITE || new URL('../../build/web/site', import.meta.url).pathname);
export const WIDTH = 540;
export const HEIGHT = 960;

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain',
};

// Serves the site as a plain web server would; the address ends with a slash. `build(version)` makes the
// service worker read as that of another build, as after a new deployment; `hold(true)` keeps every answer
// back, as a server that does not answer, until `hold(false)`.
export async function serveSite(root = SITE) {
  let deployed = null;
  let held = null;
  const server = createServer(async (request, response) => {
    await held?.promise;
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      let body = await readFile(file);
      if (deployed && path === '/sw.js') {
        body = Buffer.from(body.toString().replace(/const VERSION = '[^']*'/, `const VERSION = '${deployed}'`));
      }
      response.writeHead(200, {'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache'});
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    build: (version) => { deployed = version; },
    hold: (on) => {
      if (on && !held) {
        let release;
        held = {promise: new Promise((done) => { release = done; })};
        held.release = release;
      } else if (!on && held) {
        held.release();
        held = null;
      }
    },
    close: () => new Promise((done) => {
      held?.release();
      server.closeAllConnections();
      server.close(done);
    }),
  };
}

// Debian's Chromium, or the one named by $HEADSTART_CHROMIUM, or the first chromium on PATH.
export function chromiumPath() {
  if (process.env.HEADSTART_CHROMIUM) return process.env.HEADSTART_CHROMIUM;
  if (existsSync('/usr/bin/chromium')) return '/usr/bin/chromium';
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], {encoding: 'utf8'}).trim();
}

// Headless Chromium drawing WebGL2 in software, quiet on a closed network. Playwright gives each launch a
// fresh profile, so every launch starts with empty storage.
export function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu', '--disable-quic',
      '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Headless Chromium lets pages play sound at once; phones hold every new audio context until a tap.
function holdSoundUntilTapped() {
  const Base = window.AudioContext;
  window.AudioContext = class extends Base {
    constructor(...options) {
      super(...options);
      this.suspend();
    }
  };
}

// The screens the game is played on: phones upright (touch, a mobile browser, three device pixels to a page
// pixel), a phone held sideways and a desktop window with a mouse.
export const PROFILES = {
  phone: {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  smallPhone: {viewport: {width: 360, height: 740}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  landscape: {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  desktop: {viewport: {width: 1280, height: 800}, deviceScaleFactor: 1, hasTouch: false},
};

// A phone as the players hold it: 390 x 844 page pixels at three device pixels each, touch only.
export const PHONE = PROFILES.phone;

// A phone-sized page (or one of `profile`) that takes touch and mouse and holds its sound back until a tap,
// with every console error and page error kept.
export async function openPage(browser, profile = {}) {
  const context = await browser.newContext({
    viewport: {width: WIDTH, height: HEIGHT}, deviceScaleFactor: 1, hasTouch: true, ...profile,
  });
  await context.addInitScript(holdSoundUntilTapped);
  const page = await context.newPage();
  const errors = [];
  watchErrors(page, errors);
  return {context, page, errors};
}

// Keeps the page's console errors and page errors in `errors`.
export function watchErrors(page, errors) {
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
}

export function waitForGame(page, timeout = 60000) {
  return page.waitForFunction(() => window.headstart.ready && window.headstart.frames > 2, null, {timeout});
}

export function waitForState(page, state, timeout = 60000) {
  return page.waitForFunction((wanted) => window.headstart.state === wanted, state, {timeout});
}

// Hides or shows the page as switching tabs or apps does.
export function setVisibility(page, state) {
  return page.evaluate((value) => {
    Object.defineProperty(document, 'visibilityState', {value, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

export function readout(page) {
  return page.evaluate(() => ({...Object.fromEntries(Object.keys(window.headstart)
    .map((key) => [key, window.headstart[key]]))}));
}

// Where a text is on screen, in page pixels; undefined while it is not shown.
export function findText(page, wanted) {
  return page.evaluate((text) => window.headstart.texts.find((item) => item.text === text), wanted);
}

// Waits until the text is shown and taps its middle with a finger.
export async function tapText(page, wanted, timeout = 30000) {
  await page.waitForFunction((text) => window.headstart.texts.some((item) => item.text === text), wanted,
    {timeout});
  const place = await findText(page, wanted);
  await page.touchscreen.tap(place.x, place.y);
}

// Waits until the button (by its object's name) is on screen where a tap reaches it, and taps its middle with
// a finger.
export async function tapButton(page, name, timeout = 30000) {
  await page.waitForFunction((wanted) => window.headstart.buttons.some((b) => b.text === wanted), name, {timeout});
  const place = await page.evaluate((wanted) => window.headstart.buttons.find((b) => b.text === wanted), name);
  await page.touchscreen.tap(place.x, place.y);
}

// A screenshot of the page and what it shows: the number of distinct colours (in steps of 8 per channel),
// the spread of brightness and the colour of the top rows.
export async function screenshot(page, file) {
  const png = await page.screenshot({path: file});
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const picture = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const {data} = context.getImageData(0, 0, picture.width, picture.height);
    const colours = new Set();
    let sum = 0, squares = 0;
    const count = data.length / 4;
    for (let i = 0; i < data.length; i += 4) {
      colours.add((data[i] >> 3) << 10 | (data[i + 1] >> 3) << 5 | (data[i + 2] >> 3));
      const light = 0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2];
      sum += light;
      squares += light * light;
    }
    const mean = sum / count;
    return {colours: colours.size, spread: Math.sqrt(squares / count - mean * mean), width: picture.width,
      height: picture.height, top: [data[0], data[1], data[2]]};
  }, png.toString('base64'));
}
