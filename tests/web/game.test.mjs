// The browser build played as a phone's player would: the start screen, a tap on START, drags that move the
// player, the lose screen and its RESTART, a bad ?level= refused, a level damaged in the download named as
// the start stops, the win screen and its NEXT (with the autoplay driver switched on through the address),
// progress kept across a reload, a start from the service worker's cache while the server does not answer, a
// new build announced and taken at the next start, offline play, and no error on the console; on a phone (390
// x 844 at 3x, touch) the settings switches that mute at once and stay so after a reload, the run's moving
// progress bar, the hand that goes at the first drag, and the vibration at a loss. Each screen is photographed
// into build/web/screens/ and checked not to be blank.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdirSync} from 'node:fs';
import {join} from 'node:path';
import {
  PHONE, SITE, findText, launchBrowser, openPage, readout, screenshot, serveSite, tapButton, tapText, waitForGame,
  waitForState, watchErrors,
} from './support.mjs';

const SCREENS = join(SITE, '..', 'screens');
// Running straight on this level ends in its gap: the lose screen comes without any steering.
const LOSING_LEVEL = Number(process.env.HEADSTART_LOSING_LEVEL || 8);

let site;
let browser;

before(async () => {
  mkdirSync(SCREENS, {recursive: true});
  site = await serveSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await site?.close();
});

async function assertPictured(page, name) {
  const look = await screenshot(page, join(SCREENS, name + '.png'));
  assert.ok(look.colours > 40, `${name}: ${look.colours} colours, the picture looks blank`);
  assert.ok(look.spread > 8, `${name}: brightness spread ${look.spread.toFixed(1)}, the picture looks blank`);
  return look;
}

// A mouse drag in small steps, one every frame or so, as a hand would make it.
async function drag(page, fromX, toX, y) {
  await page.mouse.move(fromX, y);
  await page.mouse.down();
  const steps = 20;
  for (let i = 1; i <= steps; ++i) {
    await page.mouse.move(fromX + (toX - fromX) * i / steps, y);
    await page.waitForTimeout(16);
  }
}

// The same drag with a finger: touch events as a phone's screen sends them.
async function touchDrag(page, fromX, toX, y) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, x) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: x === null ? [] : [{x, y}]});
  await touch('touchStart', fromX);
  const steps = 20;
  for (let i = 1; i <= steps; ++i) {
    await touch('touchMove', fromX + (toX - fromX) * i / steps);
    await page.waitForTimeout(16);
  }
  await touch('touchEnd', null);
  await cdp.detach();
}

// Where the steering has put the player beside the track (the drawn player catches up within a few frames).
async function steeringAfter(page, wait) {
  await page.waitForTimeout(wait);
  return (await readout(page)).steerX;
}

describe('the game in the browser', () => {
  let context;
  let page;
  let errors;

  before(async () => {
    ({context, page, errors} = await openPage(browser));
  });

  after(async () => {
    await context?.close();
  });

  test('the page loads on the start screen of level 1', async () => {
    await page.goto(site.url);
    await waitForGame(page);
    await waitForState(page, 'Start');
    await page.waitForFunction(() => window.headstart.levelText === 'LEVEL 1');
    const viewport = await page.evaluate(() => document.querySelector('meta[name=viewport]').content);
    assert.match(viewport, /viewport-fit=cover/);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('canvas')).touchAction), 'none');
    await page.waitForTimeout(800);
    await assertPictured(page, 'start');
    assert.equal((await readout(page)).sound, 'suspended', 'sound started before any tap');
  });

  test('START starts the run, a mouse drag steers left and a finger steers right', async () => {
    await tapText(page, 'START');
    await waitForState(page, 'Play');
    await page.waitForFunction(() => window.headstart.sound === 'running', null, {timeout: 5000});
    const middle = await steeringAfter(page, 300);
    await drag(page, 270, 120, 700);
    await page.mouse.up();
    const left = await steeringAfter(page, 400);
    assert.ok(left < middle - 0.3, `a drag to the left moved the player from ${middle} to ${left}`);
    await touchDrag(page, 200, 420, 700);
    const right = await steeringAfter(page, 400);
    assert.ok(right > left + 0.5, `a drag to the right moved the player from ${left} to ${right}`);
    const view = await page.evaluate(() => ({scroll: window.scrollX + window.scrollY,
      zoom: window.visualViewport ? window.visualViewport.scale : 1}));
    assert.deepEqual(view, {scroll: 0, zoom: 1}, 'the drags moved or zoomed the page');
    await assertPictured(page, 'play');
  });

  test('a hidden page pauses the game and comes back to the pause panel without a jump', async () => {
    const setVisibility = (state) => page.evaluate((value) => {
      Object.defineProperty(document, 'visibilityState', {value, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    await setVisibility('hidden');
    let now = await readout(page);
    assert.equal(now.gameShown, false);
    assert.equal(now.timeScale, 0);
    const frames = now.frames;
    await page.waitForTimeout(1000);
    assert.equal((await readout(page)).frames, frames, 'frames ran while the page was hidden');
    await setVisibility('visible');
    await page.waitForFunction((seen) => window.headstart.frames > seen, frames);
    now = await readout(page);
    assert.equal(now.gameShown, true);
    // A busy machine may be slow to paint, but never by the second the page was hidden.
    assert.ok(now.frameTime <= 0.1, `the first frame back lasted ${now.frameTime} s`);
    // The run waits behind the pause panel until the player is ready.
    assert.equal(now.paused, true);
    assert.equal(now.timeScale, 0);
    await tapText(page, 'CONTINUE');
    await page.waitForFunction(() => !window.headstart.paused && window.headstart.timeScale === 1);
    assert.equal((await readout(page)).state, 'Play');
  });

  test('the page has a manifest with icons and a service worker with a cache of this build', async () => {
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'));
    const version = (await (await fetch(site.url + 'version.txt')).text()).trim();
    const caches = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return caches.keys();
    });
    assert.deepEqual(caches.filter((name) => name.startsWith('headstart-')), ['headstart-' + version]);
  });

  test('no errors on the console', () => {
    assert.deepEqual(errors, []);
  });
});

describe('the lose screen', () => {
  test(`running straight on level ${LOSING_LEVEL} loses it, and RESTART builds it again`, async () => {
    const {context, page, errors} = await openPage(browser);
    try {
      await page.goto(`${site.url}?level=${LOSING_LEVEL}`);
      await waitForGame(page);
      await page.waitForFunction((n) => window.headstart.levelText === `LEVEL ${n}`, LOSING_LEVEL);
      await tapText(page, 'START');
      await waitForState(page, 'Lose', 90000);
      await page.waitForTimeout(800);
      await assertPictured(page, 'lose');
      await tapText(page, 'RESTART');
      await waitForState(page, 'Start');
      await page.waitForFunction((n) => window.headstart.levelText === `LEVEL ${n}`, LOSING_LEVEL);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

describe('a level number in the address that is not one', () => {
  test('?level=2147483648 is refused: no game starts, so the player\'s save is not touched', async () => {
    const {context, page, errors} = await openPage(browser);
    try {
      await page.goto(`${site.url}?level=2147483648`);
      await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Cannot start'));
      const status = await page.evaluate(() => document.getElementById('status').textContent);
      assert.match(status, /\?level=2147483648 is not a level number/);
      const now = await readout(page);
      assert.equal(now.ready, false);
      assert.equal(now.frames, 0);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

describe('a data file damaged on its way', () => {
  test('a level broken in the download stops the start with the file named, and nothing is drawn', async () => {
    const script = await (await fetch(site.url + 'headstart.js')).text();
    // The packager's file list, its keys quoted or not (the glue is minified).
    const [, start, end] =
      /"?filename"?:"\/assets\/levels\/level05\.json","?start"?:(\d+),"?end"?:(\d+)/.exec(script);
    const {context, page} = await openPage(browser);
    try {
      // The level's closing brace goes: the file ends inside its object.
      await page.route('**/headstart.data', async (route) => {
        const body = Buffer.from(await (await route.fetch()).body());
        assert.equal(String.fromCharCode(body[Number(end) - 1]), '}');
        assert.ok(Number(start) < Number(end));
        body[Number(end) - 1] = 0x20;
        await route.fulfill({body, contentType: 'application/octet-stream'});
      });
      await page.goto(site.url);
      await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Cannot start'));
      const status = await page.evaluate(() => document.getElementById('status').textContent);
      assert.match(status, /^Cannot start: levels\/level05\.json: /);
      const now = await readout(page);
      assert.equal(now.ready, false);
      assert.equal(now.frames, 0);
      assert.equal(await page.evaluate(() => document.getElementById('cover').classList.contains('gone')), false);
    } finally {
      await context.close();
    }
  });
});

describe('the win screen and the progress kept', () => {
  let context;
  let page;
  let errors;

  before(async () => {
    ({context, page, errors} = await openPage(browser));
  });

  after(async () => {
    await context?.close();
  });

  test('with ?autoplay=1 the driver wins level 1 and NEXT leads to level 2', async () => {
    await page.goto(site.url + '?autoplay=1');
    await waitForGame(page);
    assert.equal((await readout(page)).autoplay, true);
    await waitForState(page, 'Play');
    await waitForState(page, 'Win', 120000);
    await page.waitForFunction(() => window.headstart.texts.some((item) => item.text === 'NEXT'));
    await page.waitForTimeout(500);
    await assertPictured(page, 'win');
    await page.waitForFunction(() => window.headstart.levelText === 'LEVEL 2', null, {timeout: 30000});
  });

  test('a reload keeps the level number and the money', async () => {
    // Right after NEXT, before the new run collects anything, and once the save reached the storage.
    await page.waitForFunction(() => !window.headstart.saving);
    const before = await readout(page);
    assert.ok(before.money > 0, 'the win paid nothing');
    await page.goto(site.url);
    await waitForGame(page);
    await waitForState(page, 'Start');
    const now = await readout(page);
    assert.equal(now.levelText, 'LEVEL 2');
    assert.equal(now.money, before.money);
  });

  test('a server that does not answer: a repeat visit starts from the cache at once', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    site.hold(true);
    try {
      await page.reload();
      await waitForGame(page);
      await waitForState(page, 'Start');
      assert.equal((await readout(page)).levelText, 'LEVEL 2');
    } finally {
      site.hold(false);
    }
  });

  test('a new build loads in the background, is announced, and takes over at the next start', async () => {
    site.build('next-build');
    try {
      const version = (await (await fetch(site.url + 'version.txt')).text()).trim();
      await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
      await page.waitForFunction(() => window.headstart.updateReady, null, {timeout: 20000});
      assert.equal(await page.isVisible('#update'), true);
      // The running game keeps its own build's files until it is closed.
      const open = await page.evaluate(() => caches.keys());
      assert.deepEqual(open.sort(), ['headstart-' + version, 'headstart-next-build'].sort());
      assert.equal((await readout(page)).state, 'Start');

      await page.close();
      page = await context.newPage();
      watchErrors(page, errors);
      await page.goto(site.url);
      await waitForGame(page);
      await page.waitForFunction(async () => {
        const keys = await caches.keys();
        return keys.length === 1 && keys[0] === 'headstart-next-build';
      }, null, {timeout: 20000});
      const now = await readout(page);
      assert.equal(now.levelText, 'LEVEL 2');
      assert.equal(now.updateReady, false);
    } finally {
      site.build(null);
    }
  });

  test('offline, the page plays from the service worker\'s cache', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    try {
      await page.reload();
      await waitForGame(page);
      await waitForState(page, 'Start');
      assert.equal((await readout(page)).levelText, 'LEVEL 2');
    } finally {
      await context.setOffline(false);
    }
  });

  test('no errors on the console', () => {
    assert.deepEqual(errors, []);
  });
});

describe('the first minute on a phone', () => {
  let context;
  let page;
  let errors;

  before(async () => {
    ({context, page, errors} = await openPage(browser, PHONE));
  });

  after(async () => {
    await context?.close();
  });

  test('the settings switches mute the music and the effects at once and stay off after a reload', async () => {
    await page.goto(site.url);
    await waitForGame(page);
    await waitForState(page, 'Start');
    const loud = await readout(page);
    assert.ok(loud.musicVolume > 0 && loud.effectsVolume > 0, 'the sound starts switched off');
    await tapButton(page, 'SettingsButton');
    await page.waitForFunction(() => window.headstart.texts.some((item) => item.text === 'SETTINGS'));
    assert.ok(!(await readout(page)).buttons.some((b) => b.text === 'StartButton'), 'START is open to taps');
    await tapButton(page, 'MusicSwitch');
    await page.waitForFunction(() => window.headstart.musicVolume === 0, null, {timeout: 5000});
    await tapButton(page, 'EffectsSwitch');
    await page.waitForFunction(() => window.headstart.effectsVolume === 0, null, {timeout: 5000});
    await page.waitForTimeout(500);
    await assertPictured(page, 'settings');
    await tapButton(page, 'DoneButton');
    await page.waitForFunction(() => !window.headstart.texts.some((item) => item.text === 'SETTINGS'));

    await page.waitForFunction(() => !window.headstart.saving);
    await page.reload();
    await waitForGame(page);
    await waitForState(page, 'Start');
    const quiet = await readout(page);
    assert.equal(quiet.musicVolume, 0);
    assert.equal(quiet.effectsVolume, 0);
    await tapButton(page, 'SettingsButton');
    await tapButton(page, 'MusicSwitch');
    await tapButton(page, 'EffectsSwitch');
    await page.waitForFunction((was) => window.headstart.musicVolume === was.musicVolume &&
      window.headstart.effectsVolume === was.effectsVolume, loud, {timeout: 5000});
    await tapButton(page, 'DoneButton');
  });

  test('the run shows a moving progress bar, and the hand goes at the first drag', async () => {
    await tapText(page, 'START');
    await waitForState(page, 'Play');
    await page.waitForFunction(() => window.headstart.texts.some((item) => item.text === 'LEVEL 1'));
    assert.equal((await readout(page)).hintShown, true, 'no hand on level 1');
    const early = (await readout(page)).progress;
    await page.waitForTimeout(1200);
    await assertPictured(page, 'hint');
    const later = (await readout(page)).progress;
    assert.ok(later > early + 0.01, `the bar went from ${early} to ${later}`);
    assert.equal((await readout(page)).hintShown, true, 'the hand went without a drag');
    await touchDrag(page, 150, 260, 600);
    await page.waitForFunction(() => !window.headstart.hintShown, null, {timeout: 5000});
    await page.waitForTimeout(500);
    assert.ok((await readout(page)).progress > later, 'the bar stopped');
  });

  test('no errors on the console', () => {
    assert.deepEqual(errors, []);
  });
});

describe('vibration on a phone', () => {
  test(`running straight into level ${LOSING_LEVEL}'s gap buzzes the phone at the loss`, async () => {
    const {context, page, errors} = await openPage(browser, PHONE);
    try {
      await context.addInitScript(() => {
        window.vibrations = [];
        navigator.vibrate = (pattern) => window.vibrations.push(pattern) > 0;
      });
      await page.goto(`${site.url}?level=${LOSING_LEVEL}`);
      await waitForGame(page);
      await tapText(page, 'START');
      await waitForState(page, 'Lose', 90000);
      const buzzes = await page.evaluate(() => window.vibrations);
      assert.ok(buzzes.includes(160), `the phone buzzed ${JSON.stringify(buzzes)}`);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
