// Load to first frame of the browser build in headless Chromium: cold (a new profile, nothing
// cached, first visit) and warm (a reload), medians of several loads, plus the download sizes.
//   scripts/web && node bench/web/first-frame.mjs [LOADS]
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { BUILD, GamePage, VIEWPORT, startBrowser } from '../../tests/web/browser.mjs';

const loads = Number(process.argv[2] || 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const session = await startBrowser();
const cold = [];
const warm = [];
try {
  for (let i = 0; i < loads; i++) {
    const context = await session.browser.newContext({ viewport: VIEWPORT });
    const game = await GamePage.open(context, session.url);
    cold.push(await game.page.evaluate(() => Module.firstFrameMs));
    warm.push(await game.load(true));
    await context.close();
  }
} finally {
  await session.close();
}
for (const file of ['tangram-collection.wasm', 'tangram-collection.data', 'tangram-collection.js']) {
  const bytes = statSync(join(BUILD, file)).size;
  const gzipped = gzipSync(readFileSync(join(BUILD, file)), { level: 9 }).length;
  console.log(`${file.padEnd(26)} ${(bytes / 1e6).toFixed(2)} MB, gzipped ${(gzipped / 1e6).toFixed(2)} MB`);
}
console.log(`first frame: cold ${median(cold).toFixed(0)} ms, warm ${median(warm).toFixed(0)} ms (median of ${loads})`);
