// The page's benchmark (not a test): start-up to the form filled and the worst
// pick to the next frame, each beside its floor in the same headless Chromium,
// the sides interleaved; and the bytes everything the page loads takes, gzipped.
//   node tests/web/bench.mjs [ROUNDS]
import { execSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, runCli, serve, site } from './support.mjs';

const rounds = Number(process.argv[2] || 15);
const median = (values) => { const v = [...values].sort((a, b) => a - b); return v.length % 2 ? v[v.length >> 1] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2; };
const kWorst = 76; // ヨモツイクサ in the level list: 810 result lines

// The floor of start-up: the page as it stands once its form is filled, saved as
// static HTML with the same style sheet, no WebAssembly and no script but the clock.
async function snapshot(url) {
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.Zephalon && window.Zephalon.ready);
  const html = await page.evaluate(() => {
    for (const input of document.querySelectorAll('input')) {
      if (input.type === 'checkbox') input.toggleAttribute('checked', input.checked);
      else input.setAttribute('value', input.value);
    }
    for (const select of document.querySelectorAll('select')) {
      [...select.options].forEach((o, i) => o.toggleAttribute('selected', i === select.selectedIndex));
    }
    document.body.classList.remove('loading');
    for (const script of document.querySelectorAll('script, link[rel="manifest"], link[rel="preload"]')) script.remove();
    return '<!doctype html>' + document.documentElement.outerHTML;
  });
  await page.close();
  return html.replace('</body>', '<script>requestAnimationFrame(() => setTimeout(() => { window.filled = performance.now(); }));</script></body>');
}

// The lines and texts the worst pick leaves, from the command line: the floor writes them straight in.
const worst = JSON.parse(runCli(['drive'], `select 1024 ${kWorst}\ndump\n`));
const lineCount = worst['1009'].lines.length;

const extra = {};
const server = await serve(undefined, extra);
const browser = await launch();
const context = await browser.newContext({ serviceWorkers: 'block', viewport: { width: 1280, height: 800 } });
extra['floor.html'] = await snapshot(server.url + 'index.html');

const phases = {};
async function startPage() {
  const page = await context.newPage();
  await page.addInitScript(() => document.addEventListener('zephalon-ready', () =>
    requestAnimationFrame(() => setTimeout(() => { window.filled = performance.now(); }))));
  await page.goto(server.url + 'index.html');
  await page.waitForFunction(() => window.filled);
  const ms = await page.evaluate(() => window.filled);
  const marks = await page.evaluate(() => performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]));
  for (const [name, at] of marks) (phases[name] = phases[name] || []).push(at);
  await page.close();
  return ms;
}
async function startFloor() {
  const page = await context.newPage();
  await page.goto(server.url + 'floor.html');
  await page.waitForFunction(() => window.filled);
  const ms = await page.evaluate(() => window.filled);
  await page.close();
  return ms;
}

// The pick from a small target's state, to after the next frame: the page through
// the navigator, the floor writing the same lines into the same elements.
const page = await context.newPage();
await page.goto(server.url + 'index.html');
await page.waitForFunction(() => window.Zephalon && window.Zephalon.ready);
async function pick(floor) {
  return page.evaluate(async ([floor, worst, position]) => {
    const Z = window.Zephalon;
    Z.form.setCurSel(1024, 167);
    Z.form.report(1024, Z.codes.CBN_SELCHANGE);
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    const start = performance.now();
    if (floor) {
      for (const [id, c] of Object.entries(worst)) {
        const e = document.querySelector(`[data-id="${id}"]`);
        if (c.kind === 'list') {
          e.replaceChildren(...c.lines.map((text) => Object.assign(document.createElement('div'), { className: 'line', textContent: text })));
        } else if (c.kind === 'edit') {
          e.value = c.text;
        }
      }
    } else {
      Z.form.setCurSel(1024, position);
      Z.form.report(1024, Z.codes.CBN_SELCHANGE);
    }
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    return performance.now() - start;
  }, [floor, worst, kWorst]);
}

const sides = { start: [], startFloor: [], pick: [], pickFloor: [] };
for (let i = 0; i < rounds; ++i) {
  // Interleaved, each round in alternating order.
  const order = i % 2 ? [startFloor, startPage] : [startPage, startFloor];
  for (const side of order) (side === startPage ? sides.start : sides.startFloor).push(await side());
  for (const floor of i % 2 ? [true, false] : [false, true]) (floor ? sides.pickFloor : sides.pick).push(await pick(floor));
}
await browser.close();
await server.close();

// Everything the page loads over http, the service worker's cache included.
const loaded = readdirSync(site).filter((n) => n !== 'zephalon-file.js');
const gzipped = loaded.map((n) => [n, gzipSync(readFileSync(path.join(site, n)), { level: 9 }).length]);
const fileGzip = ['index.html', 'style.css', 'form.js', 'tools.js', 'app.js', 'zephalon-file.js', 'zephalon-192.png']
  .reduce((sum, n) => sum + gzipSync(readFileSync(path.join(site, n)), { level: 9 }).length, 0);

const f = (ms) => ms.toFixed(2) + ' ms';
console.log(`machine: ${os.cpus().length} cores (${os.cpus()[0].model}), load ${execSync('uptime').toString().trim().replace(/.*load average: /, '')}`);
console.log(`chromium: ${execSync('chromium --version 2>/dev/null').toString().trim()}; ${rounds} rounds, sides interleaved, medians`);
console.log(`start-up to the first race's members painted: page ${f(median(sides.start))}, static floor ${f(median(sides.startFloor))}, ratio ${(median(sides.start) / median(sides.startFloor)).toFixed(2)}`);
console.log(`  the page's phases (medians from navigation): ${Object.entries(phases).map(([name, at]) => `${name.replace('zephalon-', '')} ${f(median(at))}`).join(', ')}`);
console.log(`worst pick (${lineCount} result lines) to the next frame: page ${f(median(sides.pick))}, floor ${f(median(sides.pickFloor))}, ratio ${(median(sides.pick) / median(sides.pickFloor)).toFixed(2)}, ${(median(sides.pick) / 16.7).toFixed(2)} of a 16.7 ms frame`);
console.log(`gzipped, everything loaded over http: ${(gzipped.reduce((s, [, n]) => s + n, 0) / 1024).toFixed(1)} KB (${gzipped.map(([n, b]) => `${n} ${(b / 1024).toFixed(1)}`).join(', ')})`);
console.log(`gzipped, everything loaded from a file: ${(fileGzip / 1024).toFixed(1)} KB`);
