// The browser build played from a first start: consent, title, a Tangram map solved with mouse
// drags, Blocktris placements with a finger, the browser's back button, then a reload that
// finds the progress kept. No console error may appear on the way; screenshots of every screen
// land in build-web/e2e-out/ and a few of their pixels are checked.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';
import { BUILD, GamePage, VIEWPORT, centre, find, findAll, startBrowser, walk, writeReport } from './browser.mjs';

const ACCEPT = 1402;
const TANGRAM_CARD = 1101;
const BLOCKTRIS_CARD = 1102;
const MAP_NODE_TAG = 1402; // TangramScene's map, on the Tangram screen
const TILE_TAG_BASE = 2000;
const LEVEL_END_TAG = 44739;
const NEXT_BUTTON_TAG = 1320;
const DIALOG_TAG = 60432;
const GHOST_TAG = 7373;
const BT_PIECE_BASE = 1220;
const BT_SCORE = 1231;
const BT_BEST = 1230;
const BT_CELL = 86;
const CELL = 96;
const LEAN = 0.5; // how far a held Tangram piece leans toward its centre of gravity

const BACKDROP = [245, 233, 202];

const shown = (tree, match) => findAll(tree, match).filter((n) => n.shown);
const texts = (tree) => [...walk(tree)].filter((n) => n.shown && n.text).map((n) => n.text);
const hasText = (tree, text) => shown(tree, { text }).length > 0;
const typeOf = (tree) => tree && tree.type;

/** Close enough to a colour, each channel within `tolerance`. */
function near(pixel, colour, tolerance = 40) {
  return pixel.every((v, i) => Math.abs(v - colour[i]) <= tolerance);
}

// --- Tangram: where each piece goes, read from the map file the game loads -----------------------
function readMap(path) {
  const text = readFileSync(path, 'utf8');
  const body = text.slice(text.indexOf('m') + 1);
  const pieces = new Map();
  for (const chunk of body.split('i').slice(1)) {
    const fixed = chunk.includes('w');
    const [head] = chunk.replaceAll('w', '').split('u');
    const numbers = head.trim().split(/\s+/).map(Number);
    const [id, ...points] = numbers;
    const xs = points.filter((_, i) => i % 2 === 0);
    const ys = points.filter((_, i) => i % 2 === 1);
    const x = Math.min(...xs);
    const y = Math.min(...ys);
    const w = Math.max(...xs) - x;
    const h = Math.max(...ys) - y;
    const cx = (xs.reduce((a, b) => a + b, 0) / xs.length - x) / w;
    pieces.set(id, { x, y, w, h, cx, fixed });
  }
  const left = Math.min(...[...pieces.values()].map((p) => p.x));
  const top = Math.min(...[...pieces.values()].map((p) => p.y));
  const height = Math.max(...[...pieces.values()].map((p) => p.y + p.h)) - top;
  const width = Math.max(...[...pieces.values()].map((p) => p.x + p.w)) - left;
  for (const p of pieces.values()) {
    p.x -= left;
    p.y -= top;
  }
  return { pieces, width, height };
}

/** Where the finger lets go so that the piece, held one cell above it, covers its place. */
function fingerFor(mapBox, map, piece) {
  const [x0, y0, w] = mapBox;
  const scale = w / (map.width * CELL);
  const cornerX = x0 + piece.x * CELL * scale;
  const cornerY = y0 + (map.height - piece.y - piece.h) * CELL * scale;
  const lean = (piece.cx - 0.5) * LEAN + 0.5;
  return [cornerX + lean * piece.w * CELL * scale, cornerY - CELL * scale];
}

// --- Blocktris: the board and the offered pieces -------------------------------------------------
function readBoard(tree) {
  const boards = findAll(tree, { type: 'TenTenMap' });
  if (!boards.length) return null;
  const board = boards[0];
  const [bx, by, bw] = board.box;
  const cell = bw / 10;
  const filled = new Set();
  const ghosts = new Set();
  for (const n of walk(board)) {
    if (n.type !== 'TenTenTile' || !n.shown) continue;
    const c = Math.round((n.box[0] - bx) / cell);
    const r = Math.round((n.box[1] - by) / cell);
    if (n.tag === GHOST_TAG || n.opacity < 128) ghosts.add(`${c},${r}`);
    else if (c >= 0 && c < 10 && r >= 0 && r < 10) filled.add(`${c},${r}`);
  }
  const pieces = [];
  for (const n of walk(tree)) {
    if (n.type !== 'TenTenTileSeq' || !n.shown || n.tag < BT_PIECE_BASE || n.tag >= BT_PIECE_BASE + 3) continue;
    const tiles = n.children.filter((t) => t.type === 'TenTenTile');
    if (!tiles.length) continue;
    const size = tiles[0].box[2];
    const cells = tiles.map((t) => [Math.round((t.box[0] - n.box[0]) / size), Math.round((t.box[1] - n.box[1]) / size)]);
    pieces.push({ node: n, cells });
  }
  return { box: board.box, cell, filled, ghosts, pieces };
}

/** Where `piece` fits, places on the tutorial's ghost cells first. */
function placesFor(board, piece) {
  const places = [];
  for (let r = 0; r < 10; r++) {
    for (let c = 0; c < 10; c++) {
      const cells = piece.cells.map(([x, y]) => [c + x, r + y]);
      if (!cells.every(([x, y]) => x < 10 && y < 10 && !board.filled.has(`${x},${y}`))) continue;
      const offGhosts = board.ghosts.size > 0 && !cells.every(([x, y]) => board.ghosts.has(`${x},${y}`));
      places.push({ at: [c, r], offGhosts });
    }
  }
  return places.sort((a, b) => a.offGhosts - b.offGhosts).map((p) => p.at);
}

/** The finger that puts the piece's lower-left cell on (c, r): a carried piece is drawn at board
 * scale with its centre half its height plus one cell above the finger. */
function blockFinger(board, piece, [c, r]) {
  const [bx, by] = board.box;
  const w = Math.max(...piece.cells.map(([x]) => x)) + 1;
  const h = Math.max(...piece.cells.map(([, y]) => y)) + 1;
  const centreX = bx + c * board.cell + (w * board.cell) / 2;
  const centreY = by + r * board.cell + (h * board.cell) / 2;
  return [centreX, centreY - (h * BT_CELL * 0.5 + BT_CELL)];
}

/** Carries `piece` to `at` with a finger; true when the board took it (the piece is gone). */
async function dropPiece(game, board, piece, at) {
  await game.touchDrag(centre(piece.node), blockFinger(board, piece, at));
  await game.pause(600);
  const after = (await game.tree()).tree;
  const same = (n) => n.type === 'TenTenTileSeq' && n.shown && n.tag === piece.node.tag && String(n.box) === String(piece.node.box);
  return ![...walk(after)].some(same);
}

const score = (tree) => Number(find(tree, { tag: BT_SCORE }).text);

/** The title may open the cross-promotion a second after it is built: say no to it. */
async function closePromotion(game) {
  await game.pause(1500);
  const promo = shown((await game.tree()).tree, { type: 'ZelCrossPromo' })[0];
  if (promo) {
    await game.press('No, Thanks', (tree) => [...walk(tree)].find((n) => n.shown && n.text === 'No, Thanks'));
    await game.pause(800);
  }
}

/** Title game list -> pack list -> entry pages -> map grid of "Square", "5 Pieces". */
async function openMapGrid(game, shots) {
  await game.press('the Tangram card', (tree) => shown(tree, { tag: TANGRAM_CARD })[0]);
  await game.press('the Square pack', (tree) => shown(tree, { text: 'Square' })[0]);
  await game.waitFor('the entry pages', (tree) => shown(tree, { text: '5 Pieces' })[0]);
  await game.pause(600);
  await game.shot(`4_entries_${shots}`);
  await game.press('the 5 Pieces entry', (tree) => shown(tree, { text: '5 Pieces' })[0]);
  await game.waitFor('the map grid', (tree) => shown(tree, { text: '24' })[0]);
  await game.pause(600);
  return (await game.tree()).tree;
}

test('the browser build plays from a first start to a kept reload', async (t) => {
  const session = await startBrowser();
  t.after(() => session.close());
  // A fresh profile: empty browser storage, as on a first visit. Touch is on for the finger steps.
  const context = await session.browser.newContext({ viewport: VIEWPORT, hasTouch: true, locale: 'en-US' });
  const firstFrames = {};
  const state = {};
  const game = new GamePage(await context.newPage(), session.url);

  await t.test('the page loads with its loading bar and draws a first frame', async () => {
    await game.page.goto(session.url);
    assert.ok(await game.page.isVisible('#loading'), 'the loading bar shows while the data downloads');
    await game.page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, null, { timeout: 60000 });
    firstFrames.cold = await game.page.evaluate(() => Module.firstFrameMs);
    assert.ok(await game.page.isHidden('#loading'), 'the loading bar is gone once the game runs');
    const box = await game.page.locator('#canvas').boundingBox();
    assert.ok(box.height > box.width, `the canvas is portrait: ${box.width}x${box.height}`);
    assert.ok(Math.abs(box.height - VIEWPORT.height) <= 1, 'the canvas fills the window height');
    // A wider, lower window: the screens keep their shape, smaller and centred.
    await game.page.setViewportSize({ width: 1000, height: 600 });
    await game.pause(300);
    const wide = await game.page.locator('#canvas').boundingBox();
    assert.ok(Math.abs(wide.width / wide.height - box.width / box.height) < 0.01, 'the canvas keeps its shape');
    assert.ok(Math.abs(wide.height - 600) <= 1 && Math.abs(wide.x + wide.width / 2 - 500) <= 1, 'fitted and centred');
    await game.page.setViewportSize(VIEWPORT);
    await game.pause(300);
  });

  await t.test('consent on a first start: the privacy notice opens, the first click starts the sound, Accept leads on', async () => {
    const accept = await game.waitFor('the consent box', (tree) => shown(tree, { tag: ACCEPT })[0]);
    const image = await game.shot('1_consent');
    assert.ok(near(await game.pixel(image, centre(accept)), [140, 190, 60], 60), 'the Accept button is green');
    // Headless Chromium lets any page play sound; a player's browser holds it until the first
    // touch or click, as here.
    await game.page.evaluate(() => Module.SDL2.audioContext.suspend());
    // The first click: the privacy notice shipped with the game opens beside the page.
    const [notice] = await Promise.all([
      context.waitForEvent('page'),
      game.press('Privacy Policy', (tree) => shown(tree, { text: 'Privacy Policy' })[0], { settleMs: 200 }),
    ]);
    await notice.waitForLoadState();
    assert.match(notice.url(), /\/assets\/privacy-en\.html$/);
    assert.match(await notice.title(), /Privacy/);
    await notice.close();
    assert.equal(await game.page.evaluate(() => Module.SDL2.audioContext.state), 'running', 'sound runs after the first click');
    await game.press('Accept', (tree) => shown(tree, { tag: ACCEPT })[0], { settleMs: 200 });
    await game.waitFor('the title', (tree) => typeOf(tree) === 'CollectionTitle' && shown(tree, { tag: TANGRAM_CARD })[0]);
  });

  await t.test('the title shows both games', async () => {
    await closePromotion(game);
    const tree = (await game.tree()).tree;
    const image = await game.shot('2_title');
    for (const tag of [TANGRAM_CARD, BLOCKTRIS_CARD]) {
      const card = shown(tree, { tag })[0];
      assert.ok(card, `card ${tag} is on the title`);
      assert.ok(!near(await game.pixel(image, centre(card)), BACKDROP, 8), `card ${tag} is drawn over the backdrop`);
    }
  });

  await t.test('a Tangram map opened from the menus and solved with mouse drags', async () => {
    await openMapGrid(game, 'start');
    await game.shot('5_map_grid');
    // Map 1: the "1" beside the "2" (the level badge shows a "1" too).
    await game.press('map 1', (tree) => {
      const two = shown(tree, { text: '2' })[0];
      if (!two) return null;
      const dist = (n) => (centre(n)[0] - centre(two)[0]) ** 2 + (centre(n)[1] - centre(two)[1]) ** 2;
      return shown(tree, { text: '1' }).sort((a, b) => dist(a) - dist(b))[0];
    });
    await game.waitFor('the Tangram map', (tree) => hasText(tree, '5 Pieces - 1'));
    await game.pause(1000);
    const map = readMap(join(BUILD, 'assets', 'tangramaps', 'Square5_1.mdata'));
    const mapBox = find((await game.tree()).tree, { tag: MAP_NODE_TAG }).box;
    const start = await game.shot('6_tangram_start');
    const movable = [...map.pieces].filter(([, p]) => !p.fixed);
    let firstPlace;
    for (const [n, [id, piece]] of movable.entries()) {
      const tile = find((await game.tree()).tree, { tag: TILE_TAG_BASE + id });
      const to = fingerFor(mapBox, map, piece);
      await game.drag(centre(tile), to);
      await game.pause(400);
      if (n === 0) firstPlace = find((await game.tree()).tree, { tag: TILE_TAG_BASE + id });
      if (n === 1) {
        const inPlay = await game.shot('7_tangram_in_play');
        // The first piece now covers part of the silhouette with its own colour.
        const at = centre(firstPlace);
        assert.ok(!near(await game.pixel(inPlay, at), await game.pixel(start, at), 12), 'the dropped piece is drawn on the map');
      }
    }
    await game.waitFor('the level-end panel', (tree) => shown(tree, { tag: LEVEL_END_TAG })[0], 10000);
    await game.pause(1500);
    assert.ok(hasText((await game.tree()).tree, 'Well Done!'), 'the panel says Well Done!');
    await game.shot('8_tangram_solved');
    await game.savesWritten();
  });

  await t.test('the browser back button and Esc act as the back key', async () => {
    // Back on the level-end panel goes on to the next map, as on a phone.
    await game.page.goBack();
    await game.waitFor('the second map', (tree) => hasText(tree, '5 Pieces - 2') && !shown(tree, { tag: LEVEL_END_TAG }).length);
    await game.pause(800);
    await game.shot('9_tangram_next_map');
    // With no piece placed, Esc leaves the map for its grid, and back climbs the menus.
    await game.page.keyboard.press('Escape');
    await game.waitFor('the map grid', (tree) => typeOf(tree) === 'CollectionTitle' && shown(tree, { text: '24' })[0]);
    await game.pause(800);
    for (const screen of ['the entry pages', 'the pack list', 'the game list']) {
      await game.page.goBack();
      await game.pause(900);
    }
    await game.waitFor('the game list', (tree) => shown(tree, { tag: BLOCKTRIS_CARD })[0]);
    // On the game list back asks whether to leave; back again says no.
    await game.page.goBack();
    await game.waitFor('the leave dialog', (tree) => shown(tree, { tag: DIALOG_TAG })[0]);
    await game.pause(600);
    await game.shot('10_leave_dialog');
    await game.page.goBack();
    await game.waitFor('the dialog to close', (tree) => !shown(tree, { tag: DIALOG_TAG }).length);
    assert.equal(await game.page.evaluate(() => location.pathname), '/', 'the page stays');
  });

  await t.test('Blocktris pieces placed with a finger', async () => {
    await game.press('the Blocktris card', (tree) => shown(tree, { tag: BLOCKTRIS_CARD })[0], { touch: true });
    let board = await game.waitFor('the tutorial board', (tree) => {
      const b = readBoard(tree);
      return b && b.ghosts.size && b.pieces.length && b;
    });
    await game.pause(800);
    board = readBoard((await game.tree()).tree);
    await game.shot('11_blocktris_tutorial');
    let placed = 0;
    // Through the tutorial's prepared boards to a free deal, then a few placements more. A
    // tutorial board takes each piece only on its own ghost: a refused piece flies back.
    for (let round = 0; round < 20 && placed < 8; round++) {
      const options = board ? board.pieces.flatMap((p) => placesFor(board, p).slice(0, 4).map((at) => [p, at])) : [];
      let dropped = false;
      for (const [piece, at] of options) {
        if (await dropPiece(game, board, piece, at)) {
          dropped = true;
          placed++;
          break;
        }
      }
      if (!dropped && options.length) break;
      await game.pause(500);
      board = readBoard((await game.tree()).tree);
    }
    assert.ok(placed >= 4, `pieces placed: ${placed}`);
    await game.shot('12_blocktris_play');
    state.blocktrisBest = Number(find((await game.tree()).tree, { tag: BT_BEST }).text);
    assert.ok(state.blocktrisBest >= 156, `the tutorial's points count toward the best: ${state.blocktrisBest}`);
    await game.savesWritten();
  });

  await t.test('a reload keeps the progress and the run in play', async () => {
    const before = readBoard((await game.tree()).tree);
    const scoreBefore = score((await game.tree()).tree);
    firstFrames.warm = await game.load(true);
    // A reload ends the page as a kill ends an app: the Blocktris run comes back as it was,
    // and consent is not asked again.
    const tree = await game.waitFor('the run restored', (tr) => readBoard(tr) && shown(tr, { tag: BT_SCORE })[0] && tr, 20000);
    assert.ok(!shown(tree, { tag: ACCEPT }).length, 'consent is not asked again');
    await game.pause(800);
    const after = readBoard((await game.tree()).tree);
    assert.equal(score((await game.tree()).tree), scoreBefore, 'the score is kept');
    assert.deepEqual([...after.filled].sort(), [...before.filled].sort(), 'the board is kept');
    await game.shot('13_blocktris_after_reload');
    // Back leaves the run for the title, which counts the solved map and the Blocktris best.
    await game.page.goBack();
    await game.waitFor('the title', (tr) => typeOf(tr) === 'CollectionTitle' && shown(tr, { tag: TANGRAM_CARD })[0], 10000);
    await closePromotion(game);
    await game.shot('14_title_after_reload');
    const title = (await game.tree()).tree;
    assert.ok(hasText(title, '1/2520'), `the solved map counts: ${texts(title)}`);
    assert.ok(hasText(title, String(state.blocktrisBest)), `the Blocktris best is kept: ${texts(title)}`);
    // The solved map's grid opens as before.
    const grid = await openMapGrid(game, 'after_reload');
    assert.ok(hasText(grid, '24'), 'the map grid opens after the reload');
  });

  await t.test('no console errors on the way', () => {
    writeReport('first-frame.txt', `cold_ms=${firstFrames.cold?.toFixed(0)} warm_ms=${firstFrames.warm?.toFixed(0)}\n`);
    assert.deepEqual(game.errors, []);
  });
});
