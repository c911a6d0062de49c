// Lighthouse's mobile report (its default: a mid-range phone, slow 4G and a four times slower CPU, simulated)
// of the static site as the game's own server serves it, in Debian's Chromium. Prints one JSON line: the four
// scores (0-100) and the figures behind the performance score.
//   node bench/lighthouse/run.mjs STATIC_DIR
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';
import {existsSync} from 'node:fs';
import {serve} from '../../tools/web/serve.mjs';

const folder = process.argv[2];
if (!folder || !existsSync(`${folder}/index.html`)) {
  console.error('usage: node bench/lighthouse/run.mjs STATIC_DIR (a folder made by tools/web/publish.sh)');
  process.exit(2);
}

const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const FIGURES = {
  'first-contentful-paint': 'fcpMs', 'largest-contentful-paint': 'lcpMs', 'total-blocking-time': 'tbtMs',
  'speed-index': 'speedIndexMs', 'cumulative-layout-shift': 'cls', 'interactive': 'ttiMs',
  'total-byte-weight': 'bytes',
};

const site = await serve(folder);
const flags = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
// Chromium refuses its sandbox to root (CI runs as root), as Playwright knows too.
if (process.getuid?.() === 0) flags.push('--no-sandbox');
const chrome = await chromeLauncher.launch({
  chromePath: process.env.HEADSTART_CHROMIUM || '/usr/bin/chromium', chromeFlags: flags,
});
try {
  const result = await lighthouse(site.url, {port: chrome.port, output: 'json', logLevel: 'error',
    onlyCategories: CATEGORIES});
  const {categories, audits} = result.lhr;
  const line = {};
  for (const name of CATEGORIES) line[name] = Math.round((categories[name].score ?? 0) * 100);
  for (const [id, key] of Object.entries(FIGURES)) line[key] = Math.round(audits[id]?.numericValue ?? -1);
  const failing = Object.values(categories).flatMap((category) => category.auditRefs)
    .filter((ref) => ref.weight > 0 && audits[ref.id].score !== null && audits[ref.id].score < 1)
    .map((ref) => ref.id);
  line.failing = [...new Set(failing)];
  console.log(JSON.stringify(line));
} finally {
  await chrome.kill();
  await site.close();
}
