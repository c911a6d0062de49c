// The game on every screen shape: phones upright and sideways (touch, a mobile browser, three device pixels
// to a page pixel) and a desktop window. The canvas fills the window, drags in the sides steer, a second
// finger does not, the arrow keys steer, a sideways phone is asked to turn, and a tab hidden during a run
// comes back to the pause panel. Each shape is photographed into build/web/screens/.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdirSync} from 'node:fs';
import {join} from 'node:path';
import {
  PROFILES, SITE, findText, launchBrowser, openPage, readout, screenshot, serveSite, setVisibility, waitForGame,
  waitForState,
} from './support.mjs';

const SCREENS = join(SITE, '..', 'screens');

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

// Fingers on the screen through the browser's own touch input: each step moves every finger of `fingers`
// ({x, y} where they start) by `dx`, one frame or so apart.
async function touchDrag(page, fingers, dx) {
  const cdp = await page.context().newCDPSession(page);
  const points = (shift) => fingers.map((finger, id) => ({x: finger.x + shift, y: finger.y, id}));
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: points(0)});
  const steps = 20;
  for (let i = 1; i <= steps; ++i) {
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: points(dx * i / steps)});
    await page.waitForTimeout(16);
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

// Where the steering has put the player beside the track. The drawn player catches up with it within a few
// frames; how far it trails in a bend depends on the frame rate, which a busy machine makes uneven.
async function steeringAfter(page, wait = 500) {
  await page.waitForTimeout(wait);
  return (await readout(page)).steerX;
}

// Taps a text on screen with a finger or, on a page without touch, clicks it.
async function press(page, text, touch) {
  await page.waitForFunction((wanted) => window.headstart.texts.some((item) => item.text === wanted), text,
    {timeout: 30000});
  const place = await findText(page, text);
  if (touch) await page.touchscreen.tap(place.x, place.y);
  else await page.mouse.click(place.x, place.y);
}

// A fresh page of the profile on the start screen, and then in a run.
async function startRun(name) {
  const {context, page, errors} = await openPage(browser, PROFILES[name]);
  await page.goto(site.url);
  await waitForGame(page);
  await waitForState(page, 'Start');
  await page.waitForTimeout(800);
  const start = await screenshot(page, join(SCREENS, `${name}-start.png`));
  start.turnHint = (await readout(page)).turnHint;
  await press(page, 'START', PROFILES[name].hasTouch);
  await waitForState(page, 'Play');
  return {context, page, errors, start};
}

describe('every screen shape', () => {
  for (const name of Object.keys(PROFILES)) {
    test(`${name}: the game fills the window, and only a phone held sideways is asked to turn`, async () => {
      const {context, page, errors, start} = await startRun(name);
      try {
        const {width, height} = PROFILES[name].viewport;
        assert.equal(start.width, width * PROFILES[name].deviceScaleFactor);
        const canvas = await page.evaluate(() => {
          const rect = document.getElementById('canvas').getBoundingClientRect();
          return {left: rect.left, top: rect.top, width: rect.width, height: rect.height};
        });
        assert.deepEqual(canvas, {left: 0, top: 0, width, height});
        // The world reaches the sides: the left and right edges are drawn, not a dark fill.
        assert.ok(start.colours > 40, `${start.colours} colours`);
        assert.equal(start.turnHint, name === 'landscape', 'the hint to turn the phone');
        await page.waitForTimeout(1500);
        await screenshot(page, join(SCREENS, `${name}-play.png`));
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }
});

describe('a phone held sideways', () => {
  let context;
  let page;
  let errors;

  before(async () => {
    ({context, page, errors} = await startRun('landscape'));
  });

  after(async () => {
    await context?.close();
  });

  test('the hint to turn the phone goes at the first tap', async () => {
    assert.equal((await readout(page)).turnHint, false);
  });

  test('a drag in the side of the screen, beside the screens, steers', async () => {
    const middle = await steeringAfter(page);
    await touchDrag(page, [{x: 40, y: 300}], 150);
    const right = await steeringAfter(page);
    assert.ok(right > middle + 0.4, `a drag in the left side moved the player from ${middle} to ${right}`);
  });

  test('a second finger moving along with the first steers nothing more', async () => {
    const before = await steeringAfter(page, 0);
    await touchDrag(page, [{x: 600, y: 200}], -150);
    const once = await steeringAfter(page);
    const single = before - once;
    assert.ok(single > 0.4, `one finger moved the player by ${single}`);
    await touchDrag(page, [{x: 600, y: 200}, {x: 700, y: 300}], -150);
    const twice = once - await steeringAfter(page);
    assert.ok(Math.abs(twice - single) < 0.25 * single,
      `two fingers moved the player by ${twice}, one finger by ${single}`);
  });

  test('no errors on the console', () => {
    assert.deepEqual(errors, []);
  });
});

describe('the desktop browser', () => {
  test('the arrow keys steer as on the desktop', async () => {
    const {context, page, errors} = await startRun('desktop');
    try {
      const middle = await steeringAfter(page);
      await page.keyboard.down('ArrowLeft');
      await page.waitForTimeout(500);
      await page.keyboard.up('ArrowLeft');
      const left = await steeringAfter(page);
      assert.ok(left < middle - 0.4, `holding left moved the player from ${middle} to ${left}`);
      await page.keyboard.down('ArrowRight');
      await page.waitForTimeout(1000);
      await page.keyboard.up('ArrowRight');
      const right = await steeringAfter(page);
      assert.ok(right > left + 0.8, `holding right moved the player from ${left} to ${right}`);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

describe('a tab hidden during a run', () => {
  test('comes back to the pause panel, and CONTINUE goes on where the run stood', async () => {
    const {context, page, errors} = await startRun('phone');
    try {
      await page.waitForTimeout(1000);
      await setVisibility(page, 'hidden');
      await page.waitForTimeout(300);
      await setVisibility(page, 'visible');
      await page.waitForFunction(() => window.headstart.texts.some((item) => item.text === 'CONTINUE'));
      const paused = await readout(page);
      assert.equal(paused.paused, true);
      assert.equal(paused.timeScale, 0);
      await page.waitForTimeout(1000);
      const still = await readout(page);
      assert.ok(still.frames > paused.frames, 'the paused page is still drawn');
      assert.equal(still.playerX, paused.playerX);
      await screenshot(page, join(SCREENS, 'phone-pause.png'));
      await press(page, 'CONTINUE', true);
      await page.waitForFunction(() => !window.headstart.paused && window.headstart.timeScale === 1);
      assert.equal((await readout(page)).state, 'Play');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
