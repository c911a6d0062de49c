// A newcomer's first minute on a phone (390 x 844 at 3x, touch): the settings button opens the switches,
// which mute the music and the effects at once and stay so after a reload; during the run the level and a
// progress bar that moves, and a hand that shows the drag until the first drag; and the device vibrates at
// the loss. The settings panel and the hand are photographed into build/web/screens/.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdirSync} from 'node:fs';
import {join} from 'node:path';
import {
  PHONE, SITE, launchBrowser, openPage, readout, screenshot, serveSite, tapText, waitForGame, waitForState,
} from './support.mjs';

const SCREENS = join(SITE, '..', 'screens');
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

// Waits until the button is on screen and reachable, and taps its middle with a finger.
async function tapButton(page, name, timeout = 30000) {
  await page.waitForFunction((wanted) => window.headstart.buttons.some((b) => b.text === wanted), name, {timeout});
  const place = await page.evaluate((wanted) => window.headstart.buttons.find((b) => b.text === wanted), name);
  await page.touchscreen.tap(place.x, place.y);
}

// A finger's drag across the track, as a phone's screen sends it.
async function touchDrag(page, fromX, toX, y) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, x) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: x === null ? [] : [{x, y}]});
  await touch('touchStart', fromX);
  for (let i = 1; i <= 12; ++i) {
    await touch('touchMove', fromX + (toX - fromX) * i / 12);
    await page.waitForTimeout(16);
  }
  await touch('touchEnd', null);
  await cdp.detach();
}

async function assertPictured(page, name) {
  const look = await screenshot(page, join(SCREENS, name + '.png'));
  assert.ok(look.colours > 40, `${name}: ${look.colours} colours, the picture looks blank`);
}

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
