// The game's own static web server: serves a folder (the static site of tools/web/publish.sh, or any build
// of the site) with the precompressed copy a browser accepts (.br, then .gz, beside each file), over HTTP
// or, given a certificate, HTTPS. Listens on 127.0.0.1 unless told another address.
//   node tools/web/serve.mjs DIR [--host ADDR] [--port N] [--cert FILE --key FILE] [--quiet]
import {createServer as createHttpServer} from 'node:http';
import {createServer as createHttpsServer} from 'node:https';
import {readFileSync} from 'node:fs';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8', '.json': 'application/json', '.crt': 'application/x-x509-ca-cert',
};
// The encodings tried in order, with the ending of their precompressed copies.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

function accepted(request) {
  const header = String(request.headers['accept-encoding'] || '');
  return new Set(header.split(',').map((part) => part.trim().split(';')[0]).filter((name) => name));
}

// The file a request names, or null when it leaves the folder.
function fileOf(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://x').pathname);
  } catch {
    return null;
  }
  const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  return file === root || file.startsWith(root + '/') ? file : null;
}

// The copy of `file` to send for the request: the precompressed one it accepts, or the file itself.
async function representation(request, file) {
  const wanted = accepted(request);
  for (const [name, ending] of ENCODINGS) {
    if (wanted.has(name) && await isFile(file + ending)) return {path: file + ending, encoding: name};
  }
  return {path: file, encoding: null};
}

// A request handler for the folder. `change(path, body)` may rewrite a file as it is sent (tests use it);
// a changed file goes out uncompressed. `delay()` gives milliseconds to wait before each answer, as a slow
// network would (the benchmark uses it).
export function siteHandler(folder, {change, delay} = {}) {
  const root = resolve(folder);
  return async (request, response) => {
    const wait = delay?.() ?? 0;
    if (wait > 0) await new Promise((done) => setTimeout(done, wait));
    const file = fileOf(root, request.url);
    if (!file) return response.writeHead(403).end();
    if (request.method !== 'GET' && request.method !== 'HEAD') return response.writeHead(405).end();
    if (!(await isFile(file))) return response.writeHead(404).end();
    const headers = {'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding'};
    let body = change?.(file.slice(root.length), await readFile(file));
    if (!body) {
      const sent = await representation(request, file);
      // The copy's size and time as its version: a browser checking what it holds gets 304 when it is current.
      const info = await stat(sent.path);
      headers['ETag'] = `"${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}` +
        `${sent.encoding ? '-' + sent.encoding : ''}"`;
      if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
      if (request.headers['if-none-match'] === headers['ETag']) return response.writeHead(304, headers).end();
      body = await readFile(sent.path);
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  };
}

// Starts serving; resolves to {url, close}. With `cert` and `key` (PEM texts) it speaks HTTPS.
export async function serve(folder, {host = '127.0.0.1', port = 0, cert, key, change, delay} = {}) {
  const handler = siteHandler(folder, {change, delay});
  const server = cert ? createHttpsServer({cert, key}, handler) : createHttpServer(handler);
  await new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, done);
  });
  const shown = host.includes(':') ? `[${host}]` : host;
  return {
    url: `${cert ? 'https' : 'http'}://${shown}:${server.address().port}/`,
    close: () => new Promise((done) => {
      server.closeAllConnections?.();
      server.close(done);
    }),
  };
}

function parse(argv) {
  const options = {folder: null, host: '127.0.0.1', port: 8080, quiet: false};
  for (let i = 0; i < argv.length; ++i) {
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${argv[i]} needs a value`);
      return argv[++i];
    };
    switch (argv[i]) {
      case '--host': options.host = value(); break;
      case '--port': options.port = Number(value()); break;
      case '--cert': options.cert = readFileSync(value(), 'utf8'); break;
      case '--key': options.key = readFileSync(value(), 'utf8'); break;
      case '--quiet': options.quiet = true; break;
      default:
        if (argv[i].startsWith('--') || options.folder) throw new Error(`unknown argument ${argv[i]}`);
        options.folder = argv[i];
    }
  }
  if (!options.folder) throw new Error('no folder to serve');
  if (Boolean(options.cert) !== Boolean(options.key)) throw new Error('--cert and --key go together');
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) {
    throw new Error('--port needs a port number');
  }
  return options;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  let options;
  try {
    options = parse(process.argv.slice(2));
  } catch (error) {
    console.error(`serve: ${error.message}`);
    console.error('usage: node tools/web/serve.mjs DIR [--host ADDR] [--port N] [--cert FILE --key FILE]');
    process.exit(2);
  }
  const {url} = await serve(options.folder, options);
  if (!options.quiet) console.log(`serve: ${options.folder} at ${url}`);
}
