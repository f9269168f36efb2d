// What the browser tests share: the built site, the command line beside it, a
// server for the site, and headless Chromium with the page opened and started.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.ZEPHALON_SITE || path.join(root, 'build-web/site');
export const cli = process.env.ZEPHALON_CLI || path.join(root, 'build-web/native/src/cli/zephalon-cli');

// The command line's standard output for these arguments (and standard input).
export function runCli(args, input) {
  return execFileSync(cli, args, { input, encoding: 'utf8', maxBuffer: 64 << 20 });
}

// Chromium from PATH or CHROMIUM: headless, and kept off the network it would
// otherwise reach for at start-up.
export async function launch() {
  const candidates = [process.env.CHROMIUM, ...(process.env.PATH || '').split(':').map((d) => path.join(d, 'chromium'))];
  const executablePath = candidates.find((p) => p && existsSync(p));
  if (!executablePath) throw new Error('no chromium on PATH (or set CHROMIUM)');
  return chromium.launch({
    executablePath,
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

const kTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

// Serves the site on a free port of 127.0.0.1; `alter(name, bytes)` may change what a file serves (a broken host),
// and `extra` holds pages served beside the site's.
export async function serve(alter = (name, bytes) => bytes, extra = {}) {
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://host').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(site, name);
    if (name in extra) {
      response.writeHead(200, { 'Content-Type': kTypes[path.extname(name)] }).end(extra[name]);
      return;
    }
    if (!file.startsWith(site + path.sep) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    const bytes = alter(name, readFileSync(file));
    if (bytes === null) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[path.extname(name)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
    response.end(bytes);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const sockets = new Set();
  server.on('connection', (socket) => { sockets.add(socket); socket.on('close', () => sockets.delete(socket)); });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => { for (const s of sockets) s.destroy(); server.close(resolve); }),
  };
}

export const fileUrl = () => 'file://' + path.join(site, 'index.html');

// A new page at `url`, waited for until the navigator has filled its form.
export async function openPage(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.errors = errors;
  await page.goto(url);
  await page.waitForFunction(() => window.Zephalon && window.Zephalon.ready, null, { timeout: 15000 });
  return page;
}
