// The site as a user meets it: over http and then with the server gone, from a
// file, from a broken host, with absurd input, and on a phone-sized touch screen
// as well as a wide one (the screenshots go to build-web/screenshots/).
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileUrl, launch, openPage, root, runCli, serve } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const shots = path.join(root, 'build-web/screenshots');
// A pick from a combo box's dropped list, by mouse or by tap.
async function pickEntry(p, id, index, tap = false) {
  const combo = p.locator(`[data-id="${id}"]`);
  await (tap ? combo.locator('.drop').tap() : combo.locator('.drop').click());
  const line = combo.locator('[role="option"]').nth(index);
  await (tap ? line.tap() : line.click());
}
const dumpOf = (p, ...ids) => p.evaluate((wanted) => window.Zephalon.form.dump(wanted), ids);
const cliDump = (script) => JSON.parse(runCli(['drive'], script + '\ndump\n').trim().split('\n').pop());

test('served over http, the page keeps working after the server stops', async () => {
  const server = await serve();
  const context = await browser.newContext();
  const p = await openPage(context, server.url);
  assert.equal(await p.title(), 'Quorvane ZEPHALON ver6.02');
  assert.equal(await p.getAttribute('html', 'lang'), 'ja');
  await p.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
  });
  await server.close();
  await p.reload();
  await p.waitForFunction(() => window.Zephalon && window.Zephalon.ready, null, { timeout: 15000 });
  await p.locator('[data-id="1002"] [role="option"]').nth(1).click();
  assert.deepEqual(await dumpOf(p), cliDump('select 1002 1'));
  const manifest = await p.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'));
  assert.deepEqual(p.errors, []);
  await context.close();
});

test('opened as a file, the page runs without a server or a service worker', async () => {
  const context = await browser.newContext();
  const p = await openPage(context, fileUrl());
  assert.equal(await p.evaluate(() => navigator.serviceWorker ? navigator.serviceWorker.controller : null), null);
  assert.deepEqual(await dumpOf(p), cliDump(''));
  await context.close();
});

for (const [what, alter] of [
  ['a missing .wasm', (name, bytes) => (name === 'zephalon.wasm' ? null : bytes)],
  ['a truncated .wasm', (name, bytes) => (name === 'zephalon.wasm' ? bytes.subarray(0, bytes.length >> 1) : bytes)],
  ['a missing module script', (name, bytes) => (name === 'zephalon.js' ? null : bytes)],
]) {
  test(`a broken host serving ${what}: the page says so in Japanese`, async () => {
    const server = await serve(alter);
    const context = await browser.newContext({ serviceWorkers: 'block' });
    try {
      const p = await context.newPage();
      await p.goto(server.url);
      await p.waitForFunction(() => document.body.classList.contains('failed'), null, { timeout: 15000 });
      const message = await p.locator('#message').textContent();
      assert.match(message, /読み込めない|読み込めませんでした/);
      assert.ok(await p.locator('#message').isVisible());
      // What stops the page stays: no close button, and a click leaves it.
      assert.equal(await p.locator('#message-close').isVisible(), false);
      await p.mouse.click(300, 400);
      assert.ok(await p.locator('#message').isVisible());
    } finally {
      // A failed check must not leave the server holding the test run open.
      await context.close();
      await server.close();
    }
  });
}

test('a megabyte pasted into a filter or a combo box leaves the page answering', async () => {
  const context = await browser.newContext();
  const p = await openPage(context, fileUrl());
  const huge = 'ア'.repeat(1 << 20);
  await p.locator('[data-id="1005"] input').fill(huge);
  await p.locator('[data-id="1024"] input').fill(huge);
  assert.deepEqual(await dumpOf(p), cliDump('type 1005 ア\ntype 1024 ア'));
  // A megabyte of digits as the manual level cap: read as the largest number, as a typed "99999" would be.
  await p.locator('[data-id="1018"]').click();
  await p.locator('[data-id="1019"]').fill('9'.repeat(1 << 20));
  const capped = await dumpOf(p, 1001, 1009);
  await p.locator('[data-id="1019"]').fill('99999');
  assert.deepEqual(await dumpOf(p, 1001, 1009), capped);
  await p.click('[data-view="compendium"]');
  await p.fill('#compendium-text', huge);
  assert.match(await p.locator('#message').textContent(), /入力が長すぎます/);
  assert.equal((await p.inputValue('#compendium-text')).length, 64);
  assert.equal(await p.locator('#compendium-count').textContent(), '0 / 168 体');
  await p.click('[data-view="forward"]');
  await p.fill('#forward-demon', huge);
  assert.equal((await p.inputValue('#forward-demon')).length, 64);
  assert.equal(await p.locator('#forward-demon ~ .no-offer').textContent(), `「${'ア'.repeat(64)}」に合う悪魔はいません。`);
  assert.deepEqual(p.errors, []);
  await context.close();
});

test('a notice at the top of the page goes with its close button or the player\'s next act, and stays while the player copies', async () => {
  for (const phone of [false, true]) {
    const context = await browser.newContext(phone ? { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true }
      : { viewport: { width: 1280, height: 800 } });
    await context.addInitScript(() => {
      Object.defineProperty(navigator, 'clipboard', { value: { writeText: () => Promise.reject(new Error('denied')) } });
    });
    const p = await openPage(context, fileUrl());
    const message = p.locator('#message');
    const close = p.locator('#message-close');
    const press = (selector) => (phone ? p.locator(selector).tap() : p.locator(selector).click());
    const tooLong = async () => {
      await p.fill('#compendium-text', 'ア'.repeat(100));
      assert.match(await message.textContent(), /入力が長すぎます/);
      assert.equal(await close.isVisible(), true, 'it can be closed');
    };
    await p.locator('[data-view="compendium"]').click();
    for (const [act, done] of [
      ['its close button', () => press('#message-close')],
      ['a click elsewhere', () => press('#compendium-count')],
      ['another filter changed', () => p.locator('#compendium-race').selectOption({ index: 3 })],
      ['a tab pressed', async () => { await press('[data-view="forward"]'); await press('[data-view="compendium"]'); }],
    ]) {
      await tooLong();
      await done();
      assert.equal(await message.isVisible(), false, `${phone ? 'phone' : 'desktop'}: gone after ${act}`);
    }
    // The refused copy's notice says to copy from the menu: opening the menu or the copy keys leave it.
    await press('[data-view="planner"]');
    await p.locator('#planner-owned label').filter({ hasText: /\sジン$/ }).locator('input').check();
    await p.fill('#planner-target', 'イフリート');
    await p.press('#planner-target', 'Enter');
    await press('#planner-copy');
    await p.waitForFunction(() => !document.getElementById('message').hidden);
    await p.click('#planner-steps', { button: 'right' });
    await p.keyboard.press('Control+C');
    assert.match(await message.textContent(), /コピーできませんでした/);
    assert.equal((await p.evaluate(() => window.getSelection().toString())).trim(), '1. ジン を 変化 → イフリート');
    // Its close button is inside it, beside its text, however many lines the text takes.
    const box = await close.boundingBox();
    if (phone) assert.ok(box.width >= 32 && box.height >= 32, `the close button is ${box.width} x ${box.height}`);
    const bar = await message.boundingBox();
    const textRight = await message.evaluate((e) => {
      const range = document.createRange();
      range.selectNodeContents(e);
      return Math.max(...[...range.getClientRects()].map((r) => r.right));
    });
    assert.ok(box.x + box.width <= bar.x + bar.width && textRight <= box.x, `beside the text (${textRight} ${box.x})`);
    assert.deepEqual(p.errors, []);
    await context.close();
  }
});

test('on a 390 x 844 touch screen the columns stack, nothing scrolls sideways, and a thumb can pick', async () => {
  mkdirSync(shots, { recursive: true });
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  const p = await openPage(context, fileUrl());
  const sideways = () => p.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
  const option = (id, n) => p.locator(`[data-id="${id}"] [role="option"]`).nth(n);
  await pickEntry(p, 1005, 6, true);
  await option(1002, 2).tap();
  await option(1001, 0).tap();
  await option(1009, 0).tap();
  assert.deepEqual(await dumpOf(p), cliDump('select 1005 6\nselect 1002 2\nselect 1001 0\nselect 1009 0'));
  assert.equal(await sideways(), 0);
  // Lines and buttons are at least 32 CSS px high.
  const heights = await p.evaluate(() => [...document.querySelectorAll('.form .line, .form .button, [role="tab"]')]
    .filter((e) => e.offsetParent).map((e) => e.getBoundingClientRect().height));
  assert.ok(heights.length > 10 && Math.min(...heights) >= 32, `smallest ${Math.min(...heights)}`);
  // The up-down's arrows answer a thumb over 32 px each, reaching out above and below it.
  const reach = await p.locator('[data-id="1023"]').evaluate((e) => {
    const box = e.getBoundingClientRect();
    const x = box.left + box.width / 2;
    const hit = (y) => { const b = document.elementFromPoint(x, y).closest('button'); return b ? [...e.children].indexOf(b) : -1; };
    const reached = (arrow) => [...Array(80).keys()].map((d) => box.top - 24 + d).filter((y) => hit(y) === arrow).length;
    return [reached(0), reached(1)];
  });
  assert.ok(reach[0] >= 32 && reach[1] >= 32, `the arrows answer over ${reach} px`);
  // The columns stand one below the other: the status panes below the results.
  const top = (id) => p.locator(`[data-id="${id}"]`).evaluate((e) => e.getBoundingClientRect().top);
  assert.ok(await top(1034) > await top(1009) && await top(1009) > await top(1002));
  await p.evaluate(() => window.scrollTo(0, 0));
  await p.screenshot({ path: path.join(shots, 'web-narrow.png'), scale: 'css' });
  await p.locator('[data-id="1000"]').evaluate((e) => window.scrollTo(0, e.getBoundingClientRect().top + window.scrollY - 48));
  await p.screenshot({ path: path.join(shots, 'web-narrow-results.png'), scale: 'css' });
  for (const view of ['compendium', 'forward', 'planner']) {
    await p.locator(`[data-view="${view}"]`).tap();
    assert.equal(await sideways(), 0, view);
    // The tools' filters are a thumb's size too, and their fields' text large enough that focusing one
    // does not zoom the page.
    const filters = await p.locator(`#view-${view} .filters`).evaluateAll((rows) => rows.flatMap((row) =>
      [...row.querySelectorAll('input:not([type="checkbox"]), select, label.inline, button')].map((e) =>
        [e.id || e.textContent.trim(), e.getBoundingClientRect().height, e.matches('label, button') ? 16 : parseFloat(getComputedStyle(e).fontSize)])));
    assert.ok(filters.length >= 3, view);
    for (const [what, height, size] of filters) {
      assert.ok(height >= 32, `${view} ${what}: ${height} px high`);
      assert.ok(size >= 16, `${view} ${what}: text of ${size} px`);
    }
  }
  await context.close();
});

test('on a wide screen the form stands whole, at the window\'s places', async () => {
  mkdirSync(shots, { recursive: true });
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const p = await openPage(context, fileUrl());
  await pickEntry(p, 1005, 6);
  await p.locator('[data-id="1002"] [role="option"]').nth(2).click();
  await p.locator('[data-id="1001"] [role="option"]').nth(0).click();
  await p.locator('[data-id="1009"] [role="option"]').nth(0).click();
  const box = (id) => p.locator(`[data-id="${id}"]`).boundingBox();
  // The three columns side by side, in the template's order.
  assert.ok((await box(1002)).x < (await box(1001)).x && (await box(1001)).x < (await box(1034)).x);
  assert.equal((await box(1002)).y > (await box(1024)).y, true);
  await p.screenshot({ path: path.join(shots, 'web-wide.png') });
  await context.close();
});

test('the tab key walks the form in the template\'s order, and the arrow keys pick in a list', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const p = await openPage(context, fileUrl());
  // The visible, enabled controls that are tab stops (neither hidden nor marked otherwise), in template order.
  const enabled = cliDump('');
  const expected = await p.evaluate(() => window.Zephalon.form.template).then((t) => t.controls
    .filter((c) => c.id >= 0 && !(c.style & (t.styles.hidden | t.styles.noTabStop)) && ['combo', 'list', 'edit', 'button', 'checkbox'].includes(c.kind))
    .map((c) => c.id)).then((ids) => ids.filter((id) => enabled[id].enabled));
  await p.locator('[data-id="1024"] input').focus();
  const walked = [1024];
  for (let i = 1; i < expected.length; ++i) {
    await p.keyboard.press('Tab');
    walked.push(await p.evaluate(() => { const e = document.activeElement.closest('[data-id]'); return e ? Number(e.dataset.id) : document.activeElement.outerHTML.slice(0, 60); }));
  }
  assert.deepEqual(walked, expected);
  await p.locator('[data-id="1002"]').focus();
  await p.keyboard.press('ArrowDown');
  await p.keyboard.press('ArrowDown');
  assert.deepEqual(await dumpOf(p), cliDump('select 1002 0\nselect 1002 1'));
  await p.locator('[data-id="1005"] input').focus();
  await p.keyboard.press('ArrowDown');
  assert.deepEqual(await dumpOf(p), cliDump('select 1002 0\nselect 1002 1\nselect 1005 1'));
  await context.close();
});
