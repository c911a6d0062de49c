// Shrinks a built script in place with Debian's terser: the emscripten glue is written out with its spaces
// taken away but every name kept (its own minifier needs the Closure compiler, which Debian does not ship).
// Top-level names stay as they are: the page, the tests and the wasm's imports reach the glue through them.
//   NODE_PATH=/usr/share/nodejs node tools/web/minify.mjs FILE
import {readFileSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';

const file = process.argv[2];
if (!file) {
  console.error('usage: node tools/web/minify.mjs FILE');
  process.exit(2);
}
let terser;
try {
  terser = createRequire(import.meta.url)('terser');
} catch {
  console.error('minify: terser is missing (Debian\'s node-terser; scripts/setup installs it, NODE_PATH=/usr/share/nodejs)');
  process.exit(1);
}
const source = readFileSync(file, 'utf8');
const result = await terser.minify(source, {ecma: 2020, compress: {passes: 2}, mangle: true, toplevel: false});
writeFileSync(file, result.code);
console.log(`minify: ${file} ${source.length} -> ${result.code.length} bytes`);
