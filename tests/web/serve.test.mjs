// The trial server hands out files of its folder only, and only to this machine.
import assert from 'node:assert/strict';
import { mkdtempSync, mkdirSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';
import { serve } from './serve.mjs';

/** The status and type of a raw GET (paths are sent as written, unnormalised). */
function get(port, path) {
  return new Promise((done, fail) => {
    const req = request({ host: '127.0.0.1', port, path, method: 'GET' }, (res) => {
      res.resume();
      res.on('end', () => done({ status: res.statusCode, type: res.headers['content-type'] }));
    });
    req.on('error', fail);
    req.end();
  });
}

test('serves its folder, refuses what lies outside it', async (t) => {
  const parent = mkdtempSync(join(tmpdir(), 'serve-'));
  const site = join(parent, 'site');
  mkdirSync(site);
  writeFileSync(join(site, 'index.html'), '<p>game</p>');
  writeFileSync(join(site, 'game.wasm'), 'wasm');
  writeFileSync(join(parent, 'secret.txt'), 'outside');
  const server = await serve(site, 0);
  t.after(() => server.close());
  const { address, port } = server.address();
  assert.equal(address, '127.0.0.1', 'listens on the loopback interface only');

  const cases = [
    ['/', 200, 'text/html; charset=utf-8'],
    ['/game.wasm', 200, 'application/wasm'],
    ['/missing.js', 404],
    ['/../secret.txt', 404],
    ['/%2e%2e/secret.txt', 404],
    ['/..%2fsecret.txt', 404],
    ['/%2e%2e%2fsecret.txt', 404],
    ['/bad%zzname', 400],
  ];
  for (const [path, status, type] of cases) {
    const got = await get(port, path);
    assert.equal(got.status, status, path);
    if (type) assert.equal(got.type, type, path);
  }
});
