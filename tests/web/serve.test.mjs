// The game's own static server (tools/web/serve.mjs) and the static folder (tools/web/publish.sh), without a
// browser: each file goes out in the precompressed form the request accepts, byte for byte the same once
// decoded, and a copy still current is confirmed with 304; nothing outside the folder is served; the published folder has a .gz and a .br of every file
// that compresses, and none of the pictures.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';
import {serve} from '../../tools/web/serve.mjs';

const PUBLISH = new URL('../../tools/web/publish.sh', import.meta.url).pathname;
const PAGE = '<!doctype html><title>t</title>' + '<p>headstart</p>'.repeat(200);
const SCRIPT = 'console.log("game");\n'.repeat(300);

// One GET (or other method) with a raw path, as a browser or a curious client would send it.
function fetchRaw(url, path, headers = {}, method = 'GET') {
  const {hostname, port} = new URL(url);
  return new Promise((done, fail) => {
    const sent = request({hostname, port, path, method, headers}, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => done({status: response.statusCode, headers: response.headers,
        body: Buffer.concat(parts)}));
    });
    sent.on('error', fail);
    sent.end();
  });
}

function decoded({headers, body}) {
  if (headers['content-encoding'] === 'br') return brotliDecompressSync(body).toString();
  if (headers['content-encoding'] === 'gzip') return gunzipSync(body).toString();
  return body.toString();
}

describe('the static folder as our server serves it', () => {
  let work;
  let site;

  before(async () => {
    work = mkdtempSync(join(tmpdir(), 'headstart-serve-'));
    const built = join(work, 'built');
    mkdirSync(join(built, 'icons'), {recursive: true});
    writeFileSync(join(built, 'index.html'), PAGE);
    writeFileSync(join(built, 'headstart.js'), SCRIPT);
    writeFileSync(join(built, 'icons', 'icon.png'), Buffer.from([0x89, 0x50, 0x4e, 0x47]));
    writeFileSync(join(work, 'secret.txt'), 'not for the web');
    execFileSync('bash', [PUBLISH, built, join(work, 'static')], {stdio: 'ignore'});
    site = await serve(join(work, 'static'));
  });

  after(async () => {
    await site?.close();
    if (work) rmSync(work, {recursive: true, force: true});
  });

  test('publishing writes a .gz and a .br beside every file that compresses, none beside pictures', () => {
    const folder = join(work, 'static');
    for (const name of ['index.html', 'headstart.js']) {
      assert.equal(gunzipSync(readFileSync(join(folder, name + '.gz'))).toString(),
        readFileSync(join(folder, name), 'utf8'));
      assert.equal(brotliDecompressSync(readFileSync(join(folder, name + '.br'))).toString(),
        readFileSync(join(folder, name), 'utf8'));
    }
    assert.equal(existsSync(join(folder, 'icons', 'icon.png.gz')), false);
    assert.equal(existsSync(join(folder, 'icons', 'icon.png.br')), false);
  });

  test('each file goes out in the encoding the request accepts, the same once decoded', async () => {
    const cases = [
      {accept: 'gzip, deflate, br', encoding: 'br'},
      {accept: 'gzip', encoding: 'gzip'},
      {accept: 'br;q=1.0, identity', encoding: 'br'},
      {accept: '', encoding: undefined},
      {accept: 'deflate', encoding: undefined},
    ];
    for (const {accept, encoding} of cases) {
      for (const [path, text, type] of [['/', PAGE, 'text/html'], ['/headstart.js', SCRIPT, 'text/javascript']]) {
        const answer = await fetchRaw(site.url, path, accept ? {'Accept-Encoding': accept} : {});
        assert.equal(answer.status, 200, `${path} with "${accept}"`);
        assert.equal(answer.headers['content-encoding'], encoding, `${path} with "${accept}"`);
        assert.equal(answer.headers.vary, 'Accept-Encoding');
        assert.ok(answer.headers['content-type'].startsWith(type));
        assert.equal(decoded(answer), text, `${path} with "${accept}"`);
      }
    }
  });

  test('a picture goes out as it is; HEAD sends the headers alone', async () => {
    const picture = await fetchRaw(site.url, '/icons/icon.png', {'Accept-Encoding': 'gzip, br'});
    assert.equal(picture.headers['content-encoding'], undefined);
    assert.deepEqual([...picture.body], [0x89, 0x50, 0x4e, 0x47]);
    const head = await fetchRaw(site.url, '/headstart.js', {'Accept-Encoding': 'gzip'}, 'HEAD');
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
    assert.equal(Number(head.headers['content-length']),
      readFileSync(join(work, 'static', 'headstart.js.gz')).length);
  });

  test('a copy the browser holds is confirmed with 304, per encoding', async () => {
    for (const accept of ['br', 'gzip', '']) {
      const first = await fetchRaw(site.url, '/headstart.js', {'Accept-Encoding': accept});
      assert.ok(first.headers.etag, `"${accept}"`);
      const again = await fetchRaw(site.url, '/headstart.js', {'Accept-Encoding': accept,
        'If-None-Match': first.headers.etag});
      assert.equal(again.status, 304, `"${accept}"`);
      assert.equal(again.body.length, 0);
      const other = accept === 'br' ? 'gzip' : 'br';
      const changed = await fetchRaw(site.url, '/headstart.js', {'Accept-Encoding': other,
        'If-None-Match': first.headers.etag});
      assert.equal(changed.status, 200, `"${accept}" then "${other}"`);
      assert.equal(decoded(changed), SCRIPT);
    }
  });

  test('nothing outside the folder, and no missing file, is served', async () => {
    // A way out of the folder is refused (403) or, once the address is normalised, names no file (404).
    const cases = [
      ['/%2e%2e/secret.txt', [403, 404]], ['/..%2fsecret.txt', [403]], ['/%2e%2e%2f%2e%2e%2fetc/passwd', [403]],
      ['/missing.js', [404]], ['/icons', [404]], ['/%zz', [403]],
    ];
    for (const [path, statuses] of cases) {
      const answer = await fetchRaw(site.url, path);
      assert.ok(statuses.includes(answer.status), `${path}: ${answer.status}`);
      assert.ok(!answer.body.toString().includes('not for the web'), path);
    }
    assert.equal((await fetchRaw(site.url, '/', {}, 'POST')).status, 405);
  });
});
