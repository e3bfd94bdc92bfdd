// Drives the browser build in headless Chromium as a player would: mouse and touch on the
// canvas, the browser's back button, reloads; reads the screen's node tree and screenshots.
import { mkdirSync, writeFileSync } from 'node:fs';
import { delimiter, join, resolve } from 'node:path';
import { existsSync } from 'node:fs';
import { PNG } from 'pngjs';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

export const ROOT = resolve(import.meta.dirname, '../..');
export const BUILD = process.env.TC_WEB_BUILD || join(ROOT, 'build-web');
export const OUT = process.env.TC_WEB_OUT || join(BUILD, 'e2e-out');
/// A phone in portrait, in CSS pixels.
export const VIEWPORT = { width: 405, height: 720 };
const POLL_MS = 50;
const HOLD_MS = 60;
const FINGER = 1;

/** Chromium from the setting CHROMIUM, else the first on PATH. */
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      if (dir && existsSync(join(dir, name))) return join(dir, name);
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

/** Starts the server and a browser; `close()` ends both. */
export async function startBrowser() {
  const server = await serve(BUILD, 0);
  const browser = await chromium.launch({
    executablePath: findChromium(),
    // Chromium's sandbox refuses to start as root; every other user keeps it.
    chromiumSandbox: process.getuid?.() !== 0,
    // Playwright lets pages play sound unasked; a player's browser does not.
    ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
    args: [
      // WebGL through the software rasterizer: CI machines have no GPU.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      // This machine's network is closed: no background traffic to wait for.
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-quic', '--no-first-run',
      // As a player's browser: sound waits for the first touch or click.
      '--autoplay-policy=user-gesture-required',
    ],
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    browser,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

/** One tab with the game; collects console errors and uncaught exceptions. */
export class GamePage {
  constructor(page, url) {
    this.page = page;
    this.url = url;
    this.errors = [];
    page.on('console', (m) => {
      if (m.type() === 'error') this.errors.push(`console: ${m.text()}`);
    });
    page.on('pageerror', (e) => this.errors.push(`exception: ${e.message}`));
    mkdirSync(OUT, { recursive: true });
  }

  static async open(context, url) {
    const game = new GamePage(await context.newPage(), url);
    await game.load();
    return game;
  }

  /** Loads (or reloads) the page and waits for its first frame. */
  async load(reload = false) {
    if (reload) await this.page.reload();
    else await this.page.goto(this.url);
    await this.page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, null, {
      timeout: 60000,
    });
    return this.page.evaluate(() => Module.firstFrameMs);
  }

  async tree() {
    return this.page.evaluate(() => window.sceneTree());
  }

  /** Polls the tree until `test(tree)` gives something truthy; returns that. */
  async waitFor(what, test, timeoutMs = 15000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const scene = await this.tree();
      const got = test(scene.tree, scene);
      if (got) return got;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await this.page.waitForTimeout(POLL_MS);
    }
  }

  /** Waits for the node `pick(tree)` finds, lets the screen settle (menus slide in), finds it
   * again and clicks (or, with `touch`, taps) its centre; returns the tree it was found in. */
  async press(what, pick, { touch = false, settleMs = 600 } = {}) {
    await this.waitFor(what, pick);
    await this.pause(settleMs);
    const tree = (await this.tree()).tree;
    const node = pick(tree);
    if (!node) throw new Error(`${what} went away`);
    if (touch) await this.touchTap(centre(node));
    else await this.click(centre(node));
    return tree;
  }

  async pause(ms) {
    await this.page.waitForTimeout(ms);
  }

  /** Design units of the visible area (origin bottom-left) to page pixels. */
  async toPage([x, y]) {
    const [{ visible }, rect] = await Promise.all([
      this.tree(),
      this.page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height };
      }),
    ]);
    return [rect.left + (x / visible[0]) * rect.width, rect.top + (1 - y / visible[1]) * rect.height];
  }

  /** A click held for a few frames, as a finger or a hand on a mouse would. */
  async click(designPoint) {
    const [x, y] = await this.toPage(designPoint);
    await this.page.mouse.click(x, y, { delay: HOLD_MS });
  }

  /** A mouse drag from one design point to another, in `steps` moves. */
  async drag(from, to, steps = 12) {
    const [x1, y1] = await this.toPage(from);
    const [x2, y2] = await this.toPage(to);
    await this.page.mouse.move(x1, y1);
    await this.page.mouse.down();
    await this.pause(150);
    await this.page.mouse.move(x2, y2, { steps });
    await this.pause(80);
    await this.page.mouse.up();
  }

  /** A one-finger drag through the DevTools protocol's touch events. */
  async touchDrag(from, to, steps = 12) {
    const cdp = await this.cdpSession();
    const [x1, y1] = await this.toPage(from);
    const [x2, y2] = await this.toPage(to);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: x1, y: y1, id: FINGER }] });
    await this.pause(150);
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      const point = { x: x1 + (x2 - x1) * t, y: y1 + (y2 - y1) * t, id: FINGER };
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point] });
      await this.pause(16);
    }
    await this.pause(80);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async touchTap(designPoint) {
    const cdp = await this.cdpSession();
    const [x, y] = await this.toPage(designPoint);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: FINGER }] });
    await this.pause(HOLD_MS);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async cdpSession() {
    if (!this.cdp) this.cdp = await this.page.context().newCDPSession(this.page);
    return this.cdp;
  }

  /** Screenshot of the page, written to OUT/name.png; returns the decoded image. */
  async shot(name) {
    const buffer = await this.page.screenshot();
    writeFileSync(join(OUT, `${name}.png`), buffer);
    return PNG.sync.read(buffer);
  }

  /** The pixel of a screenshot under a design point. */
  async pixel(image, designPoint) {
    const [x, y] = await this.toPage(designPoint);
    const i = (Math.floor(y) * image.width + Math.floor(x)) * 4;
    return [image.data[i], image.data[i + 1], image.data[i + 2]];
  }

  /** Waits until written progress has reached the browser's storage. */
  async savesWritten() {
    await this.page.waitForFunction(() => !Module.savesPending(), null, { timeout: 10000 });
  }
}

// --- the node tree, as the desktop e2e tests read it ---------------------------------------------
export function* walk(node) {
  yield node;
  for (const child of node.children || []) yield* walk(child);
}

export function findAll(tree, match) {
  return [...walk(tree)].filter((n) => Object.entries(match).every(([k, v]) => n[k] === v));
}

export function find(tree, match) {
  const found = findAll(tree, match);
  if (!found.length) throw new Error(`no node with ${JSON.stringify(match)}`);
  return found[0];
}

export function centre(node) {
  const [x, y, w, h] = node.box;
  return [x + w / 2, y + h / 2];
}

export function writeReport(name, text) {
  mkdirSync(OUT, { recursive: true });
  writeFileSync(join(OUT, name), text);
}
