// The drive scenarios: each script's user actions done with the mouse and the
// keyboard on the page, and every dump of it compared with what the command line's
// drive prints for the same script.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileUrl, launch, openPage, root, runCli } from './support.mjs';

const scenarios = path.join(root, 'tests/web/scenarios');
let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const control = (page, id) => page.locator(`[data-id="${id}"]`);

// Each control and field in which the page differs from the command line.
function differences(shown, expected) {
  const out = [];
  for (const id of new Set([...Object.keys(expected), ...Object.keys(shown)])) {
    for (const field of ['kind', 'text', 'lines', 'selected', 'checked', 'enabled']) {
      const a = shown[id] && shown[id][field];
      const b = expected[id] && expected[id][field];
      if (JSON.stringify(a) !== JSON.stringify(b)) out.push(`${id}.${field}: page ${JSON.stringify(a)}, drive ${JSON.stringify(b)}`);
    }
  }
  return out;
}

async function act(page, line) {
  const [action, id, ...rest] = line.trim().split(/\s+/);
  const kind = id ? await control(page, id).evaluate((e) => (e.classList.contains('combo') ? 'combo' : e.getAttribute('role') === 'listbox' ? 'list' : 'other')) : '';
  switch (action) {
    case 'select':
      if (kind === 'combo') {
        await control(page, id).locator('.drop').click();
        await control(page, id).locator('[role="option"]').nth(Number(rest[0])).click();
      }
      else await control(page, id).locator('[role="option"]').nth(Number(rest[0])).click();
      return;
    case 'click':
      await control(page, id).click();
      return;
    case 'type': {
      const text = line.replace(/^\s*type\s+\d+ /, '');
      await (kind === 'combo' ? control(page, id).locator('input') : control(page, id)).fill(text);
      return;
    }
    case 'spin':
      await control(page, id).locator('button').nth(rest[0] === 'up' ? 0 : 1).click();
      return;
    case 'new':
      await page.locator('#new-document').click();
      return;
    default:
      throw new Error('unknown action ' + line);
  }
}

for (const name of readdirSync(scenarios).filter((n) => n.endsWith('.txt')).sort()) {
  test(`drive scenario ${name}: the page shows what the command line dumps`, async () => {
    const script = readFileSync(path.join(scenarios, name), 'utf8');
    const expected = runCli(['drive'], script).trim().split('\n').map((line) => JSON.parse(line));
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    const page = await openPage(context, fileUrl());
    let dumps = 0;
    for (const line of script.split('\n')) {
      if (!line.trim() || line.trim().startsWith('#')) continue;
      if (line.trim().startsWith('dump')) {
        const ids = line.trim().split(/\s+/).slice(1).map(Number);
        const shown = await page.evaluate((wanted) => window.Zephalon.form.dump(wanted), ids);
        assert.deepEqual(differences(shown, expected[dumps]), [], `${name}: dump ${dumps + 1} (${line.trim()})`);
        ++dumps;
      } else {
        await act(page, line);
      }
    }
    assert.equal(dumps, expected.length);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}
