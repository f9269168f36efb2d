// The three tools: forward fusion's rows and the planner's trees against the
// command line's fuse --json and plan --json, the compendium's sort and filter,
// a tool's pick as the navigator's target, and the owned demons kept by the browser.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { fileUrl, launch, openPage, runCli } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

async function page(context) {
  return openPage(context || await browser.newContext({ viewport: { width: 1280, height: 800 } }), fileUrl());
}

// A demon chosen in a tool's demon choice as a player does: its name typed, then Enter.
async function chooseDemon(p, choice, name) {
  await p.fill(choice, name);
  await p.press(choice, 'Enter');
}
const chosenDemon = (p, choice) => p.inputValue(choice);

// "LV93 魔神    ヴィシュヌ" as the level and the name a table shows.
function levelAndName(label) {
  const words = label.replace(/^LV\s*/, '').trim().split(/[\s\u3000]+/);
  return [words[0], words[words.length - 1]];
}

const kDemons = ['ジン', 'ヴィシュヌ', 'ピクシー', 'ヨモツイクサ', 'リリス', 'スライム'];
// The window's four ways of saying why a pair makes nothing.
const kWhyWordings = [
  /^\S+は種族同士の合体に加わりません$/,
  /^\S+と\S+は合体しません$/,
  /^レベル \d+\+\d+ が高すぎて\S+になりません$/,
  /^レベル \d+\+\d+ は通常合体不能の\S+ \S+に当たります$/,
];

test('forward fusion lists, for each partner, what the command line says the pair makes', async () => {
  const p = await page();
  await p.click('[data-view="forward"]');
  for (const name of kDemons) {
    const expected = JSON.parse(runCli(['fuse', name, '--json']));
    await chooseDemon(p, '#forward-demon', name);
    assert.equal(await chosenDemon(p, '#forward-demon'), expected.demon.label, `${name} is chosen`);
    const rows = await p.locator('#forward-table tbody tr').evaluateAll((trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
    assert.equal(rows.length, expected.rows.length, name);
    expected.rows.forEach((row, i) => {
      const [level, , partner, resultLevel, , result, why] = rows[i];
      assert.deepEqual([level, partner], levelAndName(row.partner.label), `${name}: row ${i}`);
      if (row.result) assert.deepEqual([resultLevel, result, why], [...levelAndName(row.result.label), ''], `${name}: row ${i}`);
      else {
        // Why, in the page's words: the race or demon the command line names first, and the levels.
        assert.equal(result, '', `${name}: row ${i}`);
        const word = row.line.match(/[^\x00-\x7f]+/)[0];
        assert.ok(why.includes(word), `${name}: row ${i}: ${why} names ${word}`);
        for (const level of row.line.match(/\d+ \+ \d+/g) || []) assert.ok(why.includes(level.replace(/ /g, '')), `${name}: row ${i}: ${why}`);
        assert.ok(kWhyWordings.some((wording) => wording.test(why)), `${name}: row ${i}: ${why} is worded as in the window`);
      }
    });
  }
  // Typed in hiragana, found in katakana, as partner or as result.
  await p.fill('#forward-text', 'はいぴくしー');
  const found = await p.locator('#forward-table tbody tr').evaluateAll((trs) => trs.map((tr) => [tr.cells[2].textContent, tr.cells[5].textContent, tr.cells[6].textContent].join(' ')));
  assert.ok(found.length > 1 && found.every((row) => row.includes('ハイピクシー')), JSON.stringify(found));
  assert.deepEqual(p.errors, []);
});

const kPlans = [
  { target: 'シャドウ', have: ['エンジェル', 'バフォメット', 'オニ'] },
  { target: 'ヨモツイクサ', have: ['ピクシー', 'スライム', 'ジン', 'オニ'] },
  { target: 'ヴィシュヌ', have: ['ピクシー'] },
  { target: 'ピクシー', have: ['ピクシー'] },
  { target: 'ジン', have: ['ピクシー', 'スライム'], maxLevel: 20 },
  { target: 'シャドウ', have: ['ピクシー', 'スライム'] },
];

test('the planner shows the tree the command line plans, and the owned demons survive a reload', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  let p = await page(context);
  p.on('dialog', (dialog) => dialog.accept());
  await p.click('[data-view="planner"]');
  const nameOf = (label) => levelAndName(label)[1];
  for (const plan of kPlans) {
    if (await p.locator('#planner-clear').isEnabled()) await p.click('#planner-clear');
    for (const have of plan.have) {
      await p.locator('#planner-owned label').filter({ hasText: new RegExp(`\\s${have}$`) }).locator('input').check();
    }
    await chooseDemon(p, '#planner-target', plan.target);
    await p.locator('#planner-cap').setChecked(plan.maxLevel !== undefined);
    if (plan.maxLevel !== undefined) await p.fill('#planner-cap-level', String(plan.maxLevel));
    const args = ['plan', plan.target, '--have', plan.have.join(','), '--json'];
    if (plan.maxLevel !== undefined) args.push('--max-level', String(plan.maxLevel));
    const expected = JSON.parse(runCli(args));
    const steps = await p.locator('#planner-steps li').allTextContents();
    assert.deepEqual(steps, (expected.steps || []).map((step) => step.line), plan.target);
    // The tree: the target first, each demon owned or made by its step.
    const tree = await p.locator('#planner-tree tbody tr').evaluateAll((trs) => trs.map((tr) => [tr.cells[0].textContent, tr.cells[1].textContent]));
    if (expected.found) {
      assert.equal(tree[0][0], expected.target.label);
      const made = new Map((expected.steps || []).map((step, i) => [step.result.label, i + 1]));
      for (const [label, how] of tree) {
        if (made.has(label)) assert.match(how, new RegExp(`^手順 ${made.get(label)}( で作成済み)?$`), label);
        else assert.ok(how === '手持ち' && plan.have.includes(levelAndName(label)[1]), `${label}: ${how}`);
      }
    } else {
      assert.deepEqual(tree, []);
    }
    // No plan, no tree: not even its column titles.
    assert.equal(await p.locator('#planner-tree').isVisible(), expected.found, `${plan.target}: the tree shown`);
    const message = await p.locator('#planner-message').textContent();
    assert.ok(message.length > 0, `${plan.target}: the planner says what it found`);
    if (expected.found && expected.fusions > 0) {
      const changes = expected.steps.filter((step) => step.change).length;
      const counted = changes ? `合体 ${expected.fusions - changes} 回と変化 ${changes} 回で作れます。` : `合体 ${expected.fusions} 回で作れます。`;
      assert.ok(message.startsWith(counted), message);
      assert.equal(message.includes('確かめきれませんでした'), !expected.proven, message);
    }
  }
  assert.equal(await p.locator('#planner-count').textContent(), '手持ち 2 体');
  await p.reload();
  await p.waitForFunction(() => window.Zephalon && window.Zephalon.ready);
  await p.click('[data-view="planner"]');
  assert.equal(await p.locator('#planner-count').textContent(), '手持ち 2 体');
  const checked = await p.locator('#planner-owned input:checked').evaluateAll((boxes) => boxes.map((b) => b.nextSibling.textContent));
  assert.deepEqual(checked.map(nameOf).sort(), ['スライム', 'ピクシー'].sort());
  assert.deepEqual(p.errors, []);
  await context.close();
});

test('damaged or foreign owned demons in the browser store are left out, never trusted', async () => {
  for (const [stored, owned] of [['{not json', []], ['{"owned": 3}', []], ['["ピクシー", 5, {"x": 1}, "ない悪魔", null]', ['ピクシー']],
    ['"ピクシー"', []]]) {
    const context = await browser.newContext();
    await context.addInitScript((text) => { if (!sessionStorage.getItem('seeded')) { localStorage.setItem('zephalon.owned', text); sessionStorage.setItem('seeded', '1'); } }, stored);
    const p = await page(context);
    await p.click('[data-view="planner"]');
    const checked = await p.locator('#planner-owned input:checked').evaluateAll((boxes) => boxes.map((b) => b.nextSibling.textContent));
    assert.deepEqual(checked.map((l) => levelAndName(l)[1]), owned, stored);
    assert.equal(await p.locator('#planner-clear').isDisabled(), owned.length === 0, `${stored}: すべて外す offered only with something ticked`);
    if (!stored.startsWith('[')) assert.match(await p.locator('#message').textContent(), /手持ちの悪魔を読み込めなかった/);
    assert.deepEqual(p.errors, [], stored);
    await context.close();
  }
});

test('the compendium sorts by a column, finds names with the kana folded, and its pick is the navigator\'s target', async () => {
  const p = await page();
  await p.click('[data-view="compendium"]');
  assert.equal(await p.locator('#compendium-count').textContent(), '168 / 168 体');
  const hp = p.locator('#compendium-table thead th', { hasText: 'HP' }).locator('button');
  await hp.click();
  await hp.click();
  const values = (await p.locator('#compendium-table tbody tr td:nth-child(4)').allTextContents()).map(Number);
  assert.deepEqual(values, [...values].sort((a, b) => b - a));
  assert.equal(await hp.evaluate((b) => b.parentNode.getAttribute('aria-sort')), 'descending');
  await p.fill('#compendium-text', 'ｼﾞｬｯｸ');
  assert.deepEqual((await p.locator('#compendium-table tbody tr td:nth-child(3)').allTextContents()).sort(),
    ['ジャックフロスト', 'ジャックランタン'].sort());
  await p.fill('#compendium-text', '');
  await p.locator('#compendium-race').selectOption({ label: '妖魔' });
  await p.fill('#compendium-min', '40');
  const members = JSON.parse(runCli(['demons', '妖魔', '--json'])).lines.map(levelAndName).filter(([level]) => Number(level) >= 40);
  const shown = await p.locator('#compendium-table tbody tr').evaluateAll((trs) => trs.map((tr) => [tr.cells[0].textContent, tr.cells[2].textContent]));
  const byName = (a, b) => (a[1] < b[1] ? -1 : a[1] > b[1] ? 1 : 0);
  assert.ok(members.length > 1);
  assert.deepEqual(shown.sort(byName), members.sort(byName));
  await p.locator('#compendium-table tbody .pick', { hasText: 'ジン' }).click();
  assert.equal(await p.locator('#view-navigator').isVisible(), true);
  const labels = JSON.parse(runCli(['drive'], 'dump 1024\n'))['1024'].lines;
  const position = labels.findIndex((l) => l.endsWith(' ジン'));
  const expected = JSON.parse(runCli(['drive'], `select 1024 ${position}\ndump\n`));
  assert.deepEqual(await p.evaluate(() => window.Zephalon.form.dump()), expected);
  assert.deepEqual(p.errors, []);
});

test('the tools word their filters as the window writes them', async () => {
  const p = await page();
  const cases = [
    ['compendium', '#compendium-text', '名前・特技'],
    ['forward', '#forward-text', '名前・特技'],
    ['planner', '#planner-cap', 'レベル制限'],
  ];
  for (const [view, control, caption] of cases) {
    await p.click(`[data-view="${view}"]`);
    const label = p.locator('label', { has: p.locator(control) });
    assert.equal((await label.textContent()).trim(), caption, control);
  }
  assert.equal(await p.locator('#planner-cap-level').getAttribute('aria-label'), 'レベル制限');
  // Levels from 1 to 99, as the window's boxes take them.
  for (const box of ['#compendium-min', '#compendium-max', '#planner-cap-level']) {
    assert.deepEqual(await p.locator(box).evaluate((b) => [b.min, b.max]), ['1', '99'], box);
  }
  assert.deepEqual([await p.locator('#compendium-min').inputValue(), await p.locator('#compendium-max').inputValue()], ['1', '99']);
  // The affinity filter offers the marks in words: 火炎 with 吸収.
  assert.deepEqual(await p.locator('#compendium-mark option').allTextContents(), ['指定なし', '無効', '弱い', '強い', '反射', '吸収']);
  assert.equal(await p.locator('#compendium-mark').getAttribute('aria-label'), '相性の効き方');
  assert.deepEqual(p.errors, []);
});

test('the planner shows a special demon\'s recipe as the window does: its lines unnumbered, none of the empty ones at its end', async () => {
  const p = await page();
  await p.click('[data-view="planner"]');
  for (const [name, lines] of [
    ['シヴァ', ['特殊合体', 'LV72 鬼女ランダ', 'LV60 神獣バロン']],
    ['アマテラス', ['特殊合体', 'LV45 鬼神タケミカヅチ', 'LV46 神獣ヤタガラス', '', 'イケニエ', 'LV18 女神アメノウズメ']],
    ['フレイミーズ', ['同種族合体', '', '聖獣', '大天使']],
  ]) {
    await chooseDemon(p, '#planner-target', name);
    const items = p.locator('#planner-recipe li');
    assert.deepEqual(await items.allTextContents(), lines, name);
    const shown = await items.evaluateAll((lis) => lis.map((li) => [getComputedStyle(li).listStyleType, li.getBoundingClientRect().height]));
    for (const [marker, height] of shown) {
      assert.equal(marker, 'none', name);
      assert.ok(height > 0, `${name}: every line, the empty ones too, keeps its room`);
    }
  }
  assert.deepEqual(p.errors, []);
});

test('すべて外す asks before it clears the owned demons, as the window does', async () => {
  const p = await page();
  await p.click('[data-view="planner"]');
  const asked = [];
  let answer = false;
  p.on('dialog', (dialog) => { asked.push(dialog.message()); return answer ? dialog.accept() : dialog.dismiss(); });
  const clear = p.locator('#planner-clear');
  const box = (name) => p.locator('#planner-owned label').filter({ hasText: new RegExp(`\\s${name}$`) }).locator('input');
  // Nothing ticked: nothing to untick, and a click asks nothing.
  assert.equal(await clear.isDisabled(), true);
  await clear.click({ force: true });
  assert.deepEqual(asked, [], 'nothing ticked: nothing to ask');
  await box('ピクシー').check();
  assert.equal(await clear.isEnabled(), true, 'one ticked: offered');
  await box('ピクシー').uncheck();
  assert.equal(await clear.isDisabled(), true, 'the last one unticked by hand: not offered');
  for (const name of ['ピクシー', 'コダマ']) await box(name).check();
  await p.click('#planner-clear');
  assert.deepEqual(asked, ['手持ちの悪魔 2 体のチェックをすべて外しますか?']);
  assert.equal(await p.locator('#planner-owned input:checked').count(), 2, 'declined: the owned demons stay');
  assert.equal(await p.locator('#planner-count').textContent(), '手持ち 2 体');
  answer = true;
  await p.click('#planner-clear');
  assert.equal(await p.locator('#planner-owned input:checked').count(), 0);
  assert.equal(await p.locator('#planner-count').textContent(), '手持ち 0 体');
  assert.equal(await clear.isDisabled(), true, 'all cleared: not offered');
  assert.deepEqual(p.errors, []);
});

test('forward fusion and the planner open on the navigator\'s target the first time each is shown', async () => {
  const p = await page();
  const choose = async (raceEntry, member) => {
    await p.click('[data-view="navigator"]');
    await p.locator('[data-id="1005"] .drop').click();
    await p.locator('[data-id="1005"] [role="option"]').nth(raceEntry).click();
    await p.locator('[data-id="1002"] [role="option"]').nth(member).click();
  };
  const chosen = (choice) => chosenDemon(p, choice);
  await choose(6, 2); // ジン
  await p.click('[data-view="forward"]');
  assert.equal(await chosen('#forward-demon'), 'LV44 妖魔    ジン');
  const expected = JSON.parse(runCli(['fuse', 'ジン', '--json']));
  assert.equal(await p.locator('#forward-table tbody tr').count(), expected.rows.length);
  await choose(6, 0); // イフリート
  await p.click('[data-view="planner"]');
  assert.equal(await chosen('#planner-target'), 'LV52 妖魔    イフリート');
  assert.match(await p.locator('#planner-message').textContent(), /^手持ちの悪魔にチェックを入れてください/);
  // Once shown, each keeps the demon it shows.
  await p.click('[data-view="forward"]');
  assert.equal(await chosen('#forward-demon'), 'LV44 妖魔    ジン');
  assert.deepEqual(p.errors, []);
});

test('the compendium heads its columns with their groups, so that the two 魔力 are told apart, and both rows stay in view', async () => {
  const p = await page();
  await p.click('[data-view="compendium"]');
  const [groups, titles] = await p.locator('#compendium-table thead tr').evaluateAll((rows) => rows.map((row) =>
    [...row.cells].map((th) => { const r = th.getBoundingClientRect(); return { text: th.textContent, left: r.left, right: r.right }; })));
  assert.deepEqual(groups.map((g) => g.text), ['', 'パラメータ', '相性', '特技', '']);
  const under = (title) => groups.find((g) => title.left >= g.left - 1 && title.right <= g.right + 1).text;
  const shown = titles.map((t) => `${under(t)} ${t.text}`);
  assert.deepEqual(shown.filter((t) => t.endsWith(' 魔力')), ['パラメータ 魔力', '相性 魔力']);
  for (const [title, groupText] of [['力', 'パラメータ'], ['運', 'パラメータ'], ['物理', '相性'], ['精神', '相性'], ['特技1', '特技'], ['特技9', '特技'],
    ['LV', ''], ['名前', ''], ['HP', ''], ['MP', ''], ['合体', '']]) {
    assert.ok(shown.includes(`${groupText} ${title}`), `${title} under ${groupText || 'no group'}: ${shown.join(', ')}`);
  }
  // Scrolled down, the groups and the titles below them are both in view, the one under the other.
  await p.locator('#view-compendium .table-frame').evaluate((frame) => { frame.scrollTop = 2000; });
  const [groupBox, titleBox, frameBox] = await p.evaluate(() => {
    const box = (e) => e.getBoundingClientRect().toJSON();
    const head = document.getElementById('compendium-table').tHead;
    return [box(head.rows[0].cells[1]), box(head.rows[1].cells[3]), box(document.querySelector('#view-compendium .table-frame'))];
  });
  assert.ok(groupBox.top >= frameBox.top - 1 && groupBox.top <= frameBox.top + 2, JSON.stringify([groupBox, frameBox]));
  assert.ok(titleBox.top >= groupBox.bottom - 1 && titleBox.top <= groupBox.bottom + 2, JSON.stringify([groupBox, titleBox]));
  assert.deepEqual(p.errors, []);
});

test('the compendium marks the skills its typed text found, kana folded, as the window does', async () => {
  const p = await page();
  await p.click('[data-view="compendium"]');
  const titles = await p.locator('#compendium-table thead tr:last-child th').allTextContents();
  const skillColumns = titles.map((t, i) => (/^特技\d$/.test(t) ? i : -1)).filter((i) => i >= 0);
  assert.equal(skillColumns.length, 9);
  for (const [typed, found] of [['まはじお', 'マハジオ'], ['ﾏﾊｼﾞｵ', 'マハジオ'], ['じん', 'ジン']]) {
    await p.fill('#compendium-text', typed);
    const cells = await p.locator('#compendium-table tbody tr').evaluateAll((trs) => trs.map((tr) => [...tr.cells].map((td) => [td.textContent, td.classList.contains('matched')])));
    assert.ok(cells.length > 0, typed);
    let marked = 0;
    for (const row of cells) {
      row.forEach(([text, isMarked], i) => {
        // A skill cell is marked exactly when it holds the text; no other cell is.
        assert.equal(isMarked, skillColumns.includes(i) && text.includes(found), `${typed}: ${text} in column ${titles[i]}`);
        if (isMarked) ++marked;
      });
    }
    if (found === 'マハジオ') assert.ok(marked >= cells.length, `${typed}: every row found by a skill has it marked`);
  }
  await p.fill('#compendium-text', '');
  assert.equal(await p.locator('#compendium-table td.matched').count(), 0);
  assert.deepEqual(p.errors, []);
});

test('a demon chosen in the compendium, by a click on its row or its name reached by the keyboard, shows its record below', async () => {
  const p = await page();
  await p.click('[data-view="compendium"]');
  const detail = p.locator('#compendium-detail');
  const row = (name) => p.locator('#compendium-table tbody tr').filter({ has: p.locator('.pick', { hasText: new RegExp(`^${name}$`) }) });
  const lines = async () => (await detail.textContent()).split('\n');
  assert.equal(await detail.textContent(), '', 'nothing chosen yet');
  const cases = [
    { name: 'ヴィシュヌ', first: ['LV93 魔神    ヴィシュヌ', 'NEXT 41674　HP 708　MP 384　力 27　魔力 35　体力 25　速さ 20　運 26'],
      starts: [[2, '物理 強　'], [3, '常世の祈り　天罰']], last: '通常合体' },
    { name: 'アマテラス', first: ['LV56 魔神    アマテラス', 'NEXT 23772　HP 420　MP 237　力 14　魔力 23　体力 14　速さ 18　運 18',
      '火炎 吸　氷結 弱　破魔 反', 'マハラギオン　メディラマ　マハンマ　天照の光輪　サマリカーム　火炎ブースタ　火炎吸収', '破魔反射、火炎吸収/氷結に弱い'],
    starts: [], last: '特殊合体　LV45 鬼神タケミカヅチ　LV46 神獣ヤタガラス　イケニエ　LV18 女神アメノウズメ', count: 6 },
    // The second material, indented in the recipe's own lines, after the ideographic space alone.
    { name: 'サキミタマ', first: [], starts: [], last: '造御霊合体　LV20 精霊フレイミーズ　x LV15 精霊アクアンズ　LV15 アクアンズ　x LV11 エアロス' },
  ];
  for (const { name, first, starts, last, count } of cases) {
    await row(name).locator('td').first().click();
    const shown = await lines();
    assert.deepEqual(shown.slice(0, first.length), first, name);
    for (const [i, start] of starts) assert.ok(shown[i].startsWith(start), `${name}: ${shown[i]}`);
    assert.equal(shown[shown.length - 1], last, name);
    if (count) assert.equal(shown.length, count, name);
    assert.deepEqual(await p.locator('#compendium-table tbody tr.chosen .pick').allTextContents(), [name], `${name} is marked as the chosen row`);
  }
  // The record in full view, not scrolled away below the table.
  const [box, view] = await p.evaluate(() => [document.getElementById('compendium-detail').getBoundingClientRect().toJSON(), innerHeight]);
  assert.ok(box.height > 0 && box.bottom <= view, JSON.stringify([box, view]));
  // The keyboard: Tab from the last column's title onto the first row's name shows that demon.
  await p.fill('#compendium-text', 'じん');
  const firstName = await p.locator('#compendium-table tbody tr .pick').first().textContent();
  assert.equal(await detail.textContent(), '', 'a demon the filter leaves out is no longer shown');
  await p.locator('#compendium-table thead .sort').last().focus();
  await p.keyboard.press('Tab');
  assert.equal(await p.evaluate(() => document.activeElement.textContent), firstName);
  assert.ok((await lines())[0].endsWith(` ${firstName}`), await detail.textContent());
  assert.deepEqual(p.errors, []);
});

test('forward fusion sorts by the column whose title is pressed, with the mouse or the keyboard, as the window\'s headers do', async () => {
  const p = await page();
  await p.click('[data-view="forward"]');
  const choose = (name) => chooseDemon(p, '#forward-demon', name);
  const rows = () => p.locator('#forward-table tbody tr').evaluateAll((trs) => trs.map((tr) => ({
    partner: tr.dataset.partner, cells: [...tr.cells].map((td) => td.textContent) })));
  const titles = p.locator('#forward-table thead th');
  assert.deepEqual(await titles.allTextContents(), ['LV', '種族', '相手', 'LV', '種族', '合体結果', '備考']);
  // Checks that `shown` holds the unsorted rows in the column's order, ties in their
  // unsorted order; the empty cells of a pair that makes nothing after the others
  // ascending, before them descending.
  const inOrder = (unsorted, shown, column, down, what) => {
    const number = column === 0 || column === 3;
    const empty = (row) => column >= 3 && column <= 5 && row.cells[column] === '';
    const key = (row) => (number ? Number(row.cells[column]) : row.cells[column]);
    const place = new Map(unsorted.map((row, i) => [row.partner, i]));
    assert.deepEqual(shown.map((row) => row.partner).sort(), unsorted.map((row) => row.partner).sort(), what);
    for (let i = 1; i < shown.length; ++i) {
      const [a, b] = [shown[i - 1], shown[i]];
      const at = `${what}: rows ${i - 1} and ${i}: ${a.cells.join(' ')} / ${b.cells.join(' ')}`;
      if (empty(a) !== empty(b)) assert.equal(empty(a), down, at);
      else if (empty(a) || key(a) === key(b)) assert.ok(place.get(a.partner) < place.get(b.partner), at);
      else assert.ok(down ? key(a) > key(b) : key(a) < key(b), at);
    }
  };
  await choose('ジン');
  const unsorted = await rows();
  assert.ok(unsorted.some((row) => row.cells[5] === '') && unsorted.some((row) => row.cells[5] !== ''), 'ジン: pairs that make something and pairs that do not');
  for (const column of [0, 1, 2, 3, 5, 6]) {
    const title = titles.nth(column);
    for (const down of [false, true]) {
      await title.locator('button').click();
      const what = `column ${column} ${down ? 'descending' : 'ascending'}`;
      inOrder(unsorted, await rows(), column, down, what);
      assert.deepEqual(await titles.evaluateAll((ths) => ths.map((th) => th.getAttribute('aria-sort'))),
        [0, 1, 2, 3, 4, 5, 6].map((i) => (i !== column ? 'none' : down ? 'descending' : 'ascending')), what);
    }
  }
  // The keyboard: Tab from the last filter onto the first title, Enter and Space on it.
  await p.locator('#forward-made').focus();
  await p.keyboard.press('Tab');
  assert.equal(await p.evaluate(() => document.activeElement.closest('th') === document.querySelector('#forward-table th')), true);
  await p.keyboard.press('Enter');
  inOrder(unsorted, await rows(), 0, false, 'Enter on LV');
  await p.keyboard.press('Space');
  inOrder(unsorted, await rows(), 0, true, 'Space on LV');
  // The sort stays for the next demon shown, as the window's does.
  await choose('ピクシー');
  await p.locator('#forward-made').check();
  const pixie = await rows();
  assert.ok(pixie.length > 1);
  assert.deepEqual(pixie.map((row) => Number(row.cells[0])), pixie.map((row) => Number(row.cells[0])).sort((a, b) => b - a), 'ピクシー');
  assert.equal(await titles.first().getAttribute('aria-sort'), 'descending');
  assert.deepEqual(p.errors, []);
});

// What the three tools show: every filter's value, each table's sort, count and first rows, the planner's list and message.
async function toolsSeen(p) {
  const seen = {};
  for (const view of ['compendium', 'forward', 'planner']) {
    await p.click(`[data-view="${view}"]`);
    seen[view] = await p.evaluate((name) => {
      const section = document.getElementById('view-' + name);
      const rows = (table) => [...table.tBodies[0].rows].slice(0, 8).map((tr) => tr.textContent);
      return {
        filters: [...section.querySelectorAll('.filters input, .filters select')].map((e) => [e.id, e.type === 'checkbox' ? e.checked : e.value]),
        sorts: [...section.querySelectorAll('th[aria-sort]')].map((th) => th.getAttribute('aria-sort')),
        counts: [...section.querySelectorAll('.count')].map((e) => e.textContent),
        rows: [...section.querySelectorAll('table')].map(rows),
        owned: [...section.querySelectorAll('.owned')].filter((e) => !e.hidden).map((e) => e.textContent),
        message: section.querySelector('.plan-message') ? section.querySelector('.plan-message').textContent : '',
      };
    }, view);
  }
  return seen;
}

test('the tools keep their filters and sorts across a reload, as the window keeps them in its settings', async () => {
  const fresh = await toolsSeen(await page());
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const p = await page(context);
  await p.click('[data-view="compendium"]');
  await p.fill('#compendium-text', 'マハ');
  await p.locator('#compendium-race').selectOption({ label: '妖魔' });
  await p.fill('#compendium-min', '20');
  await p.fill('#compendium-max', '60');
  await p.locator('#compendium-affinity').selectOption({ label: '電撃' });
  await p.locator('#compendium-mark').selectOption({ label: '弱い' });
  const hp = p.locator('#compendium-table thead th', { hasText: 'HP' }).locator('button');
  await hp.click();
  await hp.click();
  await p.click('[data-view="forward"]');
  await p.fill('#forward-text', 'ジ');
  await p.locator('#forward-race').selectOption({ label: '魔王' });
  await p.locator('#forward-made').check();
  await p.locator('#forward-table thead th').nth(3).locator('button').click();
  await p.click('[data-view="planner"]');
  await p.locator('#planner-owned label').filter({ hasText: /\sピクシー$/ }).locator('input').check();
  await p.fill('#planner-filter', 'ピ');
  await p.locator('#planner-owned-only').check();
  await p.locator('#planner-cap').check();
  await p.fill('#planner-cap-level', '30');
  const kept = await toolsSeen(p);
  for (const view of ['compendium', 'forward', 'planner']) assert.notDeepEqual(kept[view], fresh[view], view);
  await p.reload();
  await p.waitForFunction(() => window.Zephalon && window.Zephalon.ready);
  assert.deepEqual(await toolsSeen(p), kept);
  assert.deepEqual(p.errors, []);
  await context.close();
});

test('kept filters and sorts that the tools cannot take are left out, the rest put back', async () => {
  const fresh = await toolsSeen(await page());
  const foreign = { 'compendium-race': '999', 'compendium-min': '500', 'compendium-max': '-3', 'compendium-text': 'x'.repeat(65),
    'compendium-affinity': 11, 'planner-cap': 'yes', 'planner-cap-level': '0', 'forward-made': 1, 'compendium-sort': [99, true],
    'forward-sort': [1, 'down'], 'forward-race': null };
  const cases = [
    ['{not json', {}],
    ['["compendium-text"]', {}],
    ['"ジン"', {}],
    [JSON.stringify(foreign), {}],
    [JSON.stringify({ ...foreign, 'compendium-max': '40', 'planner-cap': true }), { compendium: ['compendium-max', '40'], planner: ['planner-cap', true] }],
  ];
  for (const [stored, putBack] of cases) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    await context.addInitScript((text) => { if (!sessionStorage.getItem('seeded')) { localStorage.setItem('zephalon.choices', text); sessionStorage.setItem('seeded', '1'); } }, stored);
    const p = await page(context);
    const seen = await toolsSeen(p);
    for (const view of ['compendium', 'forward', 'planner']) {
      const [id, value] = putBack[view] || [];
      assert.deepEqual(seen[view].filters, fresh[view].filters.map(([key, v]) => [key, key === id ? value : v]), `${stored}: ${view}`);
      assert.deepEqual(seen[view].sorts, fresh[view].sorts, `${stored}: ${view}`);
    }
    assert.deepEqual(p.errors, [], stored);
    await context.close();
  }
});

test('a tool table\'s demon names are one stop of the Tab key, walked with the arrow keys as the window\'s table is', async () => {
  const p = await page();
  // The focused name, its row and its column; or what has the focus outside the tables' rows.
  const focused = () => p.evaluate(() => {
    const e = document.activeElement;
    const row = e.closest('tbody tr');
    return row ? [e.textContent.trim().split(/\s+/).pop(), [...row.parentNode.rows].indexOf(row), e.closest('td').cellIndex] : e.tagName;
  });
  const press = async (keys) => { for (const key of keys) await p.keyboard.press(key); return focused(); };
  const record = async () => (await p.locator('#compendium-detail').textContent()).split('\n')[0];

  await p.click('[data-view="compendium"]');
  await p.locator('#compendium-table thead .sort').last().focus();
  assert.deepEqual(await press(['Tab']), ['シヴァ', 0, 2]);
  assert.deepEqual(await press(['ArrowDown', 'ArrowDown']), ['モト', 2, 2]);
  assert.match(await record(), / モト$/, 'the record follows the arrow keys');
  assert.deepEqual(await press(['End']), ['ウィルオウィスプ', 167, 2]);
  assert.deepEqual(await press(['ArrowUp']), ['ピクシー', 166, 2]);
  assert.match(await record(), / ピクシー$/);
  assert.deepEqual(await press(['ArrowDown', 'ArrowDown', 'ArrowRight']), ['ウィルオウィスプ', 167, 2], 'no row below the last, no name beside');
  // Walked up from the end, the name stays in view below the table's head.
  const inView = () => p.evaluate(() => {
    const row = document.activeElement.closest('tr').getBoundingClientRect();
    const table = document.activeElement.closest('table');
    const frame = table.parentNode.getBoundingClientRect();
    return row.top >= table.tHead.getBoundingClientRect().bottom - 1 && row.bottom <= frame.bottom;
  });
  await press(['End', ...Array(40).fill('ArrowUp')]);
  assert.equal((await focused())[1], 127);
  assert.equal(await inView(), true, 'forty rows up, in view below the head');
  assert.deepEqual(await press(['Home']), ['シヴァ', 0, 2]);
  assert.notEqual(typeof await press(['Tab']), 'object', 'Tab leaves the table');
  assert.deepEqual(await press(['Shift+Tab']), ['シヴァ', 0, 2], 'and comes back to the name it left');

  await p.click('[data-view="forward"]');
  await chooseDemon(p, '#forward-demon', 'ピクシー');
  await p.locator('#forward-race').selectOption({ label: '夜魔' });
  await p.locator('#forward-table thead .sort').last().focus();
  assert.deepEqual(await press(['Tab']), ['リリス', 0, 2]);
  assert.deepEqual(await press(['ArrowRight']), ['ケツアルカトル', 0, 5]);
  assert.deepEqual(await press(['ArrowDown']), ['ニュクス', 1, 2], 'a pair that makes nothing names its partner alone');
  assert.deepEqual(await press(['ArrowDown']), ['クイーンメイプ', 2, 2]);
  assert.deepEqual(await press(['ArrowRight', 'ArrowDown']), ['ミズチ', 3, 5]);
  assert.deepEqual(await press(['ArrowLeft']), ['ロア', 3, 2]);
  assert.deepEqual(await press(['End']), ['リリム', 8, 2]);
  await p.keyboard.press('Enter');
  assert.equal(await p.locator('#view-navigator').isVisible(), true);
  assert.match((await p.evaluate(() => window.Zephalon.form.dump([1024])))['1024'].text, / リリム$/, 'Enter makes the name the navigator\'s target');

  await p.click('[data-view="planner"]');
  await chooseDemon(p, '#planner-target', 'モムノフ');
  for (const have of ['ピクシー', 'シキガミ', 'ウィルオウィスプ']) {
    await p.locator('#planner-owned label').filter({ hasText: new RegExp(`\\s${have}$`) }).locator('input').check();
  }
  await p.locator('#planner-copy').focus();
  assert.deepEqual(await press(['Tab']), ['モムノフ', 0, 0]);
  assert.deepEqual(await press(['ArrowDown']), ['リリム', 1, 0]);
  assert.deepEqual(await press(['End']), ['ウィルオウィスプ', 4, 0]);
  assert.deepEqual(p.errors, []);
});

test('the planner copies its steps as the window does, one a line, and offers the copy only when there are steps', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const p = await page(context);
  await p.click('[data-view="planner"]');
  const copy = p.locator('#planner-copy');
  for (const { target, have, steps } of [
    { target: 'モムノフ', have: ['ピクシー', 'シキガミ', 'ウィルオウィスプ'], steps: true },
    { target: 'イフリート', have: ['ジン'], steps: true },
    { target: 'ジン', have: ['ウィルオウィスプ'], steps: false },
    { target: 'ピクシー', have: ['ピクシー'], steps: false },
    { target: 'アマテラス', have: ['ピクシー'], steps: false },
  ]) {
    if (await p.locator('#planner-clear').isEnabled()) {
      p.once('dialog', (dialog) => dialog.accept());
      await p.click('#planner-clear');
    }
    for (const name of have) await p.locator('#planner-owned label').filter({ hasText: new RegExp(`\\s${name}$`) }).locator('input').check();
    await chooseDemon(p, '#planner-target', target);
    assert.equal(await copy.isEnabled(), steps, target);
    if (!steps) continue;
    await p.evaluate(() => navigator.clipboard.writeText(''));
    await copy.click();
    await p.waitForFunction(() => document.getElementById('planner-copy').textContent === 'コピーしました');
    const printed = runCli(['plan', target, '--have', have.join(',')]).split('\n').filter((line) => /^\d+\. /.test(line));
    assert.equal(await p.evaluate(() => navigator.clipboard.readText()), printed.map((line) => line + '\n').join(''), target);
  }
  assert.deepEqual(p.errors, []);
  await context.close();
});

test('where the browser refuses the clipboard, the planner selects its steps and says to copy them from the menu', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await context.addInitScript(() => {
    Object.defineProperty(navigator, 'clipboard', { value: { writeText: () => Promise.reject(new Error('denied')) } });
  });
  const p = await page(context);
  await p.click('[data-view="planner"]');
  for (const name of ['ジン']) await p.locator('#planner-owned label').filter({ hasText: new RegExp(`\\s${name}$`) }).locator('input').check();
  await chooseDemon(p, '#planner-target', 'イフリート');
  await p.click('#planner-copy');
  await p.waitForFunction(() => !document.getElementById('message').hidden);
  assert.match(await p.locator('#message').textContent(), /コピーできませんでした/);
  assert.equal((await p.evaluate(() => window.getSelection().toString())).trim(), '1. ジン を 変化 → イフリート');
  assert.equal(await p.locator('#planner-copy').textContent(), 'コピー');
  assert.deepEqual(p.errors, []);
  await context.close();
});

test('a filter that leaves nothing says so where the rows were, and what to do, in the window\'s words', async () => {
  const p = await page();
  for (const [view, filter, empty, says] of [
    ['compendium', '#compendium-text', '#compendium-empty', '条件に合う悪魔はいません。絞り込みを緩めてください。'],
    ['forward', '#forward-text', '#forward-empty', '条件に合う相手はいません。絞り込みを緩めてください。'],
    ['planner', '#planner-filter', '#planner-owned-empty', '条件に合う悪魔はいません。絞り込みを緩めてください。'],
  ]) {
    await p.click(`[data-view="${view}"]`);
    assert.equal(await p.locator(empty).isVisible(), false, view);
    await p.fill(filter, 'ぞぞぞ');
    assert.equal(await p.locator(empty).isVisible(), true, view);
    assert.equal(await p.locator(empty).textContent(), says, view);
    await p.fill(filter, '');
    assert.equal(await p.locator(empty).isVisible(), false, view);
  }
  // 手持ちのみ with nothing ticked leaves nothing too.
  await p.locator('#planner-owned-only').check();
  assert.equal(await p.locator('#planner-owned-empty').isVisible(), true);
  assert.deepEqual(p.errors, []);
});

test('a reload, as a phone\'s browser does to a page it put aside, comes back to the view and the demons the tools showed', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const p = await page(context);
  const chosen = (choice) => chosenDemon(p, choice);
  const choose = (choice, name) => chooseDemon(p, choice, name);
  await p.click('[data-view="forward"]');
  const first = await chosen('#forward-demon');
  await choose('#forward-demon', 'ピクシー');
  await p.click('[data-view="planner"]');
  await choose('#planner-target', 'モムノフ');
  await p.reload();
  await p.waitForFunction(() => window.Zephalon && window.Zephalon.ready);
  assert.equal(await p.locator('#view-planner').isVisible(), true, 'the planner is shown again');
  assert.equal(await p.locator('[data-view="planner"]').getAttribute('aria-selected'), 'true');
  assert.equal(await chosen('#planner-target'), 'LV20 妖鬼    モムノフ');
  await p.click('[data-view="forward"]');
  assert.equal(await chosen('#forward-demon'), 'LV 2 妖精    ピクシー');
  assert.equal(await p.locator('#forward-table tbody tr').count(), 167);
  // A new tab of the same browser starts afresh, on the navigator and its target.
  const other = await page(context);
  assert.equal(await other.locator('#view-navigator').isVisible(), true);
  await other.click('[data-view="forward"]');
  assert.equal(await chosenDemon(other, '#forward-demon'), first);
  assert.deepEqual([...p.errors, ...other.errors], []);
  await context.close();
});

test('a view or demons kept for a reload that the page cannot show are left out', async () => {
  for (const [view, shown] of [['bogus', '{not json'], ['compendium', '{"forward": 999, "planner": -1}'], ['navigator', '[3, 4]'],
    ['forward', '{"forward": "3", "planner": 1.5}']]) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    await context.addInitScript(([v, s]) => {
      if (!sessionStorage.getItem('seeded')) { sessionStorage.setItem('zephalon.view', v); sessionStorage.setItem('zephalon.shown', s); sessionStorage.setItem('seeded', '1'); }
    }, [view, shown]);
    const p = await page(context);
    const expected = ['compendium', 'forward'].includes(view) ? view : 'navigator';
    assert.equal(await p.locator(`#view-${expected}`).isVisible(), true, `${view} ${shown}`);
    const target = await p.evaluate(() => window.Zephalon.form.dump([1024]));
    for (const [tab, choice] of [['forward', '#forward-demon'], ['planner', '#planner-target']]) {
      await p.click(`[data-view="${tab}"]`);
      assert.equal(await chosenDemon(p, choice), target['1024'].lines[Math.max(0, target['1024'].selected)], `${view} ${shown}: ${tab}`);
    }
    assert.deepEqual(p.errors, [], `${view} ${shown}`);
    await context.close();
  }
});

test('the planner\'s owned demons are one stop of the Tab key, walked with the arrow keys and ticked with the space bar', async () => {
  const p = await page();
  await p.click('[data-view="planner"]');
  // The focused box's demon, or what has the focus outside the list.
  const focused = () => p.evaluate(() => {
    const e = document.activeElement;
    return e.closest('.owned') ? e.closest('.owned').textContent.trim().split(/\s+/).pop() : e.id;
  });
  const press = async (keys) => { for (const key of keys) await p.keyboard.press(key); return focused(); };
  await p.locator('#planner-target').focus();
  assert.equal(await press(['Shift+Tab']), 'シヴァ', 'back from the plan onto the first demon, not the last');
  await p.locator('#planner-owned-only').focus();
  assert.equal(await press(['Tab']), 'シヴァ', 'onto the first demon (すべて外す is offered once one is ticked)');
  assert.equal(await press(['ArrowDown', 'ArrowDown']), 'モト');
  await p.keyboard.press('Space');
  assert.equal(await p.locator('#planner-count').textContent(), '手持ち 1 体');
  assert.equal(await press(['End']), 'ウィルオウィスプ');
  assert.equal(await press(['ArrowUp']), 'ピクシー');
  assert.equal(await press(['Home']), 'シヴァ');
  assert.equal(await press(['Tab']), 'planner-target', 'Tab leaves the list for the plan');
  assert.equal(await press(['Shift+Tab']), 'シヴァ', 'and comes back to the demon it left');
  // Narrowed by the filter: the stop is on a demon still shown.
  await p.fill('#planner-filter', 'ぴくしー');
  await p.locator('#planner-owned-only').focus();
  assert.equal(await press(['Tab', 'Tab']), 'ハイピクシー', 'past すべて外す, onto the first demon shown');
  assert.equal(await press(['ArrowDown', 'ArrowDown']), 'ピクシー', 'no demon below the last shown');
  assert.deepEqual(p.errors, []);
});

// The choice's offers as the player sees them: their texts, and the one moved to.
const offers = (p, choice) => p.locator(`${choice}-offers`).evaluate((list) => (list.hidden ? null : {
  texts: [...list.children].map((item) => item.textContent),
  at: [...list.children].findIndex((item) => item.getAttribute('aria-selected') === 'true'),
}));
const noOffer = (p, choice) => p.locator(`${choice} ~ .no-offer`).evaluate((note) => (note.hidden ? null : note.textContent));

test('forward fusion\'s and the planner\'s demon choices take a typed name, kana and width folded, as the window\'s do', async () => {
  const p = await page();
  const pixies = ['LV10 妖精    ハイピクシー', 'LV 2 妖精    ピクシー'];
  const cases = [
    { typed: 'ねこ', offered: ['LV18 魔獣    ネコマタ'], downs: 0, picked: 'LV18 魔獣    ネコマタ' },
    { typed: 'ネコ', offered: ['LV18 魔獣    ネコマタ'], downs: 1, picked: 'LV18 魔獣    ネコマタ' },
    { typed: 'ﾈｺ', offered: ['LV18 魔獣    ネコマタ'], downs: 0, picked: 'LV18 魔獣    ネコマタ' },
    { typed: ' じん\u3000', downs: 0, picked: 'LV44 妖魔    ジン' },
    { typed: 'ぴくしー', offered: pixies, downs: 0, picked: 'LV 2 妖精    ピクシー' }, // its very name, though ハイピクシー is offered first
    { typed: 'ぴくしー', offered: pixies, downs: 1, picked: 'LV10 妖精    ハイピクシー' }, // the offer moved to
    { typed: 'ぴくしー', offered: pixies, downs: 3, picked: 'LV 2 妖精    ピクシー' }, // no further than the last
    { typed: 'てんぐ', downs: 0, picked: 'LV38 幻魔    クラマテング' }, // none of that name: the first offered
    { typed: 'zz', offered: null, none: '「zz」に合う悪魔はいません。', downs: 0, picked: 'LV93 魔神    ヴィシュヌ' }, // the choice stays
    { typed: '', offered: null, downs: 0, picked: 'LV93 魔神    ヴィシュヌ' },
  ];
  for (const [view, choice] of [['forward', '#forward-demon'], ['planner', '#planner-target']]) {
    await p.click(`[data-view="${view}"]`);
    for (const c of cases) {
      const what = `${choice} "${c.typed}" ${c.downs}`;
      await chooseDemon(p, choice, 'ヴィシュヌ');
      await p.locator(choice).press('Control+A');
      await p.keyboard.press('Backspace');
      if (c.typed) await p.keyboard.insertText(c.typed);
      const shown = await offers(p, choice);
      if (c.offered !== undefined) assert.deepEqual(shown && shown.texts, c.offered, what);
      else assert.ok(shown && shown.texts.includes(c.picked), what);
      assert.equal(await noOffer(p, choice), c.none || null, what);
      for (let i = 0; i < c.downs; ++i) await p.keyboard.press('ArrowDown');
      if (c.downs) assert.equal((await offers(p, choice)).at, Math.min(c.downs, c.offered.length) - 1, what);
      await p.keyboard.press('Enter');
      if (c.offered !== null) assert.equal(await offers(p, choice), null, `${what}: the offers close`);
      // Whatever was typed, the field shows the chosen demon once the focus leaves it.
      await p.keyboard.press('Tab');
      assert.equal(await chosenDemon(p, choice), c.picked, what);
      assert.equal(await noOffer(p, choice), null, what);
    }
  }
  // The tools show the demon chosen last.
  const expected = JSON.parse(runCli(['fuse', 'ヴィシュヌ', '--json']));
  await p.click('[data-view="forward"]');
  const partners = await p.locator('#forward-table tbody tr').evaluateAll((trs) => trs.map((tr) => tr.cells[2].textContent));
  assert.deepEqual(partners, expected.rows.map((row) => levelAndName(row.partner.label)[1]));
  await p.click('[data-view="planner"]');
  await p.locator('#planner-owned label').filter({ hasText: /\sピクシー$/ }).locator('input').check();
  assert.match(await p.locator('#planner-message').textContent(), /LV93 魔神    ヴィシュヌ/);
  assert.deepEqual(p.errors, []);
});

test('a demon choice opens the whole list from its button or the arrow key, and Escape backs out as in the window', async () => {
  const p = await page();
  await p.click('[data-view="forward"]');
  const choice = '#forward-demon';
  await chooseDemon(p, choice, 'ジン');
  const labels = JSON.parse(runCli(['demons', '--json'])).lines;
  // The button: every demon in level-list order, the chosen one marked and in view.
  await p.locator(`${choice} + .drop`).click();
  let shown = await offers(p, choice);
  assert.deepEqual(shown.texts, labels);
  assert.equal(shown.texts[shown.at], 'LV44 妖魔    ジン');
  assert.equal(await p.locator(`${choice}-offers [aria-selected="true"]`).evaluate((item) => {
    const list = item.parentElement.getBoundingClientRect();
    const box = item.getBoundingClientRect();
    return box.top >= list.top && box.bottom <= list.bottom;
  }), true, 'the chosen demon is in view');
  assert.equal(await p.getAttribute(choice, 'aria-expanded'), 'true');
  // A click on another picks it, and the table follows.
  await p.locator(`${choice}-offers [role="option"]`).filter({ hasText: /\sピクシー$/ }).click();
  assert.equal(await offers(p, choice), null);
  assert.equal(await chosenDemon(p, choice), 'LV 2 妖精    ピクシー');
  assert.equal(await p.locator('#forward-table tbody tr[data-partner]').first().locator('td').nth(2).textContent(),
    levelAndName(JSON.parse(runCli(['fuse', 'ピクシー', '--json'])).rows[0].partner.label)[1]);
  assert.equal(await p.getAttribute(choice, 'aria-expanded'), 'false');
  // The arrow key on the closed field opens the list at the chosen demon and moves on from it.
  await p.locator(choice).focus();
  await p.keyboard.press('ArrowDown');
  shown = await offers(p, choice);
  assert.equal(shown.texts[shown.at], 'LV 2 妖精    ピクシー');
  await p.keyboard.press('ArrowUp');
  await p.keyboard.press('Enter');
  assert.equal(await chosenDemon(p, choice), labels[labels.indexOf('LV 2 妖精    ピクシー') - 1]);
  // Escape closes the offers first, then puts back the chosen demon; the choice stays.
  const before = await chosenDemon(p, choice);
  await p.keyboard.insertText('ねこ');
  await p.locator(choice).press('Escape');
  assert.equal(await offers(p, choice), null);
  assert.equal(await chosenDemon(p, choice), 'ねこ', 'what was typed stays while the offers close');
  await p.locator(choice).press('Escape');
  assert.equal(await chosenDemon(p, choice), before);
  // And nothing that matches nothing is left said.
  await p.fill(choice, 'zz');
  assert.equal(await noOffer(p, choice), '「zz」に合う悪魔はいません。');
  await p.locator(choice).press('Escape');
  assert.equal(await noOffer(p, choice), null);
  assert.equal(await chosenDemon(p, choice), before);
  assert.deepEqual(p.errors, []);
});

test('on a 390 x 844 touch screen a demon choice\'s button and offers are a thumb\'s size, and a tap picks', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  const p = await page(context);
  const sideways = () => p.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
  for (const [view, choice] of [['forward', '#forward-demon'], ['planner', '#planner-target']]) {
    await p.locator(`[data-view="${view}"]`).tap();
    const drop = await p.locator(`${choice} + .drop`).boundingBox();
    assert.ok(drop.width >= 32 && drop.height >= 32, `${choice}: the button is ${drop.width} x ${drop.height}`);
    await p.locator(`${choice} + .drop`).tap();
    // The keyboard stays down: the list the button opened is not covered.
    assert.notEqual(await p.evaluate(() => document.activeElement.id), choice.slice(1));
    const items = await p.locator(`${choice}-offers [role="option"]`).evaluateAll((lis) => lis.map((li) => {
      const box = li.getBoundingClientRect();
      return [box.height, box.right, parseFloat(getComputedStyle(li).fontSize)];
    }));
    assert.equal(items.length, 168);
    for (const [height, right, size] of items) {
      assert.ok(height >= 32 && size >= 16, `${choice}: an offer ${height} px high, its text ${size} px`);
      assert.ok(right <= 390, `${choice}: an offer ends at ${right}`);
    }
    assert.equal(await sideways(), 0, choice);
    await p.locator(`${choice}-offers [role="option"]`).filter({ hasText: /\sモムノフ$/ }).tap();
    assert.equal(await chosenDemon(p, choice), 'LV20 妖鬼    モムノフ');
    // Typed: the field's text is 16 px, which the phone does not zoom into; nothing found is said within the screen.
    assert.ok(parseFloat(await p.locator(choice).evaluate((e) => getComputedStyle(e).fontSize)) >= 16);
    await p.locator(choice).tap();
    await p.keyboard.insertText('zz');
    const note = await p.locator(`${choice} ~ .no-offer`).boundingBox();
    assert.ok(note && note.x >= 0 && note.x + note.width <= 390, `${choice}: the note at ${JSON.stringify(note)}`);
    assert.equal(await sideways(), 0, choice);
    await p.keyboard.press('Escape');
  }
  assert.deepEqual(p.errors, []);
  await context.close();
});
