// Serves the page's dist folder on 127.0.0.1 as a host would, compressed (`make play-web`):
//   node serve.mjs DIST_DIR PORT
import {serve} from './harness.mjs';

const [dir, port] = process.argv.slice(2);
if (!dir || !port) {
  console.error('usage: node serve.mjs DIST_DIR PORT');
  process.exit(2);
}
const server = await serve(dir, Number(port));
console.log(`Mergeup on http://127.0.0.1:${server.address().port}/`);
