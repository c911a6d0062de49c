// Draws the game's frame with three.js (three-frame.js) in the same browser, at the same page size and
// canvas size, and times its frames the same way as the game's.
import {openPage, serveSite} from '../support.mjs';
import {frameClock, sampleFrames} from '../frame-clock.mjs';

const ROOT = new URL('..', import.meta.url).pathname.replace(/\/$/, '');

// Returns the sampled frames (frame-clock.mjs).
export async function drawPeerFrame(browser, profile, frame, seconds) {
  const site = await serveSite(ROOT);
  const {context, page, errors} = await openPage(browser,
    {viewport: {width: profile.width, height: profile.height}, deviceScaleFactor: profile.scale});
  try {
    await context.addInitScript(frameClock);
    await page.goto(`${site.url}peer/three-frame.html`);
    await page.waitForFunction(() => typeof window.drawFrame === 'function');
    await page.evaluate((data) => window.drawFrame(data), frame);
    await page.waitForFunction(() => window.__peerFrames() > 10, null, {timeout: 60000});
    const samples = await sampleFrames(page, seconds);
    if (errors.length) throw new Error(`three.js page: ${errors.join('; ')}`);
    return samples;
  } finally {
    await context.close();
    await site.close();
  }
}
