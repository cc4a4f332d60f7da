// Starts web/serve.py on a free port for the page's tests and benchmarks
// and answers with the server and its address once it accepts requests.
// A server that ends before it says where it listens rejects the promise,
// so a test fails with the reason instead of waiting for ever. The caller
// kills the server when done.
//
//   const { server, url } = await serveSite(folder, ['--no-isolation']);
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

export function serveSite(folder, extra = []) {
  const server = spawn('python3', [path.join(here, 'serve.py'), folder, '0', ...extra],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/serving (http:\S+)/);
      if (m) resolve({ server, url: m[1] });
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
}
