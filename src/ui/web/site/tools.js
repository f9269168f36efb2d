// The three tools as views of the page: the compendium, forward fusion and the
// fusion planner, each over the module's core functions. A pick of a demon in any
// of them makes it the navigator's target.
'use strict';

(function () {
  const Z = window.Zephalon;

  // The page's own texts; the rest, shared with the window's tools, come from the
  // module (zw_vocabulary).
  const T = {
    tooLong: '入力が長すぎます。%1 文字までにしてください。', badStore: '保存されていた手持ちの悪魔を読み込めなかったため、空から始めます。',
    storeFailed: '手持ちの悪魔をこのブラウザに保存できませんでした（プライベートモードや容量の制限など）。',
    copySteps: 'コピー', stepsCopied: 'コピーしました',
    noNameMatches: '「%1」に合う悪魔はいません。', openDemons: '悪魔の一覧を開く',
    copyFailed: 'このブラウザでは手順をコピーできませんでした。選択した手順をブラウザのメニューからコピーしてください。',
  };
  const format = (text, ...args) => args.reduce((out, arg, i) => out.replace('%' + (i + 1), String(arg)), text);

  // The core's record fields and verdicts, by name (zw_vocabulary).
  let Verdict, PlanVerdict, DF, kSkillFields;
  const kMaxFilterLength = 64;
  const kStoreKey = 'zephalon.owned';
  const kChoicesKey = 'zephalon.choices';
  const kShownKey = 'zephalon.shown';

  function element(tag, props, ...children) {
    const e = Object.assign(document.createElement(tag), props || {});
    e.append(...children);
    return e;
  }
  function option(text, value) {
    return new Option(text, String(value));
  }
  function byId(id) {
    return document.getElementById(id);
  }

  // A filter text held to a length the page answers at once; longer input is cut and said so.
  function boundedText(input) {
    if (input.value.length > kMaxFilterLength) {
      input.value = input.value.slice(0, kMaxFilterLength);
      Z.showMessage(format(T.tooLong, kMaxFilterLength));
    }
    return input.value;
  }

  // Where a filter leaves nothing to show, what to do about it, as the window says it.
  function sayWhenEmpty(id, empty, text) {
    const box = byId(id);
    box.textContent = text;
    box.hidden = !empty;
  }

  // A table's column titles as buttons that sort its rows, as the window's headers
  // do: ascending on the first press, the other way on the next one. `show` draws
  // the table anew.
  class HeaderSort {
    constructor(head, titles, show) {
      this.by = null;
      this.changed = () => {};
      this.heads = titles.map((title, i) => {
        const button = element('button', { type: 'button', className: 'sort', textContent: title });
        button.addEventListener('click', () => {
          this.by = this.by && this.by.column === i ? { column: i, down: !this.by.down } : { column: i, down: false };
          this.changed();
          show();
        });
        const th = element('th', { scope: 'col' }, button);
        head.append(th);
        return th;
      });
    }

    // `items` in the order of the column's `value(item, column)`, ties in the order given,
    // and each title marked with the sort it shows. A cell with no value (undefined)
    // sorts after every other when ascending, as the window's empty cells do.
    sorted(items, value) {
      this.heads.forEach((th, i) => th.setAttribute('aria-sort',
        this.by && this.by.column === i ? (this.by.down ? 'descending' : 'ascending') : 'none'));
      if (!this.by) return items;
      const { column, down } = this.by;
      const less = (x, y) => x !== undefined && (y === undefined || x < y);
      const keyed = items.map((item, i) => [value(item, column), i, item]);
      keyed.sort(([x, i], [y, j]) => {
        const [a, b] = down ? [y, x] : [x, y];
        return less(a, b) ? -1 : less(b, a) ? 1 : i - j;
      });
      return keyed.map(([, , item]) => item);
    }
  }

  // A table's demon names are one stop of the Tab key, as the window's table is:
  // the arrow keys move between them, a row up or down in the same column (or to
  // the row's first name where that column names none) and across a row's names,
  // Home and End to the first and the last row; Enter picks as a click does.
  function walkPicks(body) {
    body.addEventListener('focusin', (event) => {
      if (!event.target.matches('.pick')) return;
      for (const pick of body.querySelectorAll('.pick[tabindex="0"]')) pick.tabIndex = -1;
      event.target.tabIndex = 0;
    });
    body.addEventListener('keydown', (event) => {
      const from = event.target;
      if (!from.matches('.pick') || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      const rows = [...body.rows];
      const row = from.closest('tr');
      const at = rows.indexOf(row);
      const picks = (tr) => [...tr.querySelectorAll('.pick')];
      const column = from.closest('td').cellIndex;
      const inRow = (tr) => tr && (picks(tr).find((pick) => pick.closest('td').cellIndex === column) || picks(tr)[0]);
      const across = picks(row);
      const to = {
        ArrowDown: () => inRow(rows[at + 1]),
        ArrowUp: () => inRow(rows[at - 1]),
        Home: () => inRow(rows[0]),
        End: () => inRow(rows[rows.length - 1]),
        ArrowRight: () => across[across.indexOf(from) + 1],
        ArrowLeft: () => across[across.indexOf(from) - 1],
      }[event.key];
      if (!to) return;
      event.preventDefault();
      const next = to();
      if (next) next.focus();
    });
  }

  // Rows drawn anew: their first name is the table's stop.
  function firstPickTabbable(body) {
    body.querySelectorAll('.pick').forEach((pick, i) => { pick.tabIndex = i === 0 ? 0 : -1; });
  }

  // The object kept under `key` in a browser store; an empty one where there is
  // none, the store cannot be read, or what it holds is no object.
  function storedObject(store, key) {
    let kept = null;
    try {
      kept = JSON.parse(store().getItem(key));
    } catch (error) {
      kept = null;
    }
    return kept && typeof kept === 'object' && !Array.isArray(kept) ? kept : {};
  }

  // The tools' filters and sorts, kept by this browser from one visit to the next
  // as the window keeps them in its settings. A kept value that its control cannot
  // take, or anything else found there, is left out.
  class KeptChoices {
    constructor() {
      this.values = storedObject(() => window.localStorage, kChoicesKey);
    }

    // Each control given its kept value, and its new values kept.
    controls(ids) {
      for (const id of ids) {
        const input = byId(id);
        const value = Object.hasOwn(this.values, id) ? this.values[id] : undefined;
        if (input.type === 'checkbox') {
          if (typeof value === 'boolean') input.checked = value;
        } else if (typeof value === 'string' && KeptChoices.fits(input, value)) {
          input.value = value;
        }
        const keep = () => this.keep(id, input.type === 'checkbox' ? input.checked : input.value);
        input.addEventListener('input', keep);
        input.addEventListener('change', keep);
      }
    }

    static fits(input, value) {
      if (input.tagName === 'SELECT') return [...input.options].some((o) => o.value === value);
      if (input.type === 'number') return /^\d+$/.test(value) && Number(value) >= Number(input.min) && Number(value) <= Number(input.max);
      return value.length <= kMaxFilterLength;
    }

    // A table's sort: the column and its direction.
    sort(key, headerSort) {
      const value = Object.hasOwn(this.values, key) ? this.values[key] : undefined;
      if (Array.isArray(value) && value.length === 2 && Number.isInteger(value[0]) && value[0] >= 0 && value[0] < headerSort.heads.length
        && typeof value[1] === 'boolean') {
        headerSort.by = { column: value[0], down: value[1] };
      }
      headerSort.changed = () => this.keep(key, [headerSort.by.column, headerSort.by.down]);
    }

    keep(key, value) {
      this.values[key] = value;
      try {
        window.localStorage.setItem(kChoicesKey, JSON.stringify(this.values));
      } catch (error) {
        // Kept for this visit only; the owned demons' store says so when it fails.
      }
    }
  }

  // A choice of every demon in level-list order that also takes a typed name, as
  // the window's combo boxes do: the entries the module matches to what is typed
  // (kana and width folded) are offered below it, the arrow keys move through them,
  // Enter or a click picks one, Escape closes them and then puts the chosen demon
  // back. Enter with no offer moved to picks the module's choice for the text.
  // The button beside it, or Alt+Down, opens the whole list. `heard` are told of each pick.
  class DemonChoice {
    constructor(input, tools, guarded) {
      this.input = input;
      this.tools = tools;
      this.position = 0;
      this.offered = [];
      this.active = -1;
      this.heard = [];
      const id = input.id;
      this.box = element('span', { className: 'demon-choice' });
      input.replaceWith(this.box);
      Object.assign(input, { type: 'text', autocomplete: 'off', spellcheck: false });
      input.setAttribute('role', 'combobox');
      input.setAttribute('aria-autocomplete', 'list');
      input.setAttribute('aria-expanded', 'false');
      input.setAttribute('aria-controls', id + '-offers');
      input.setAttribute('enterkeyhint', 'done');
      this.drop = element('button', { type: 'button', className: 'drop', tabIndex: -1, textContent: '▼' });
      this.drop.setAttribute('aria-label', T.openDemons);
      this.list = element('ul', { id: id + '-offers', className: 'offers', hidden: true });
      this.list.setAttribute('role', 'listbox');
      this.none = element('p', { className: 'no-offer', hidden: true });
      this.none.setAttribute('role', 'status');
      this.box.append(input, this.drop, this.list, this.none);

      input.addEventListener('input', guarded(() => this.typed()));
      input.addEventListener('keydown', guarded((event) => this.key(event)));
      input.addEventListener('focus', () => input.select());
      // What was typed and not picked gives way to the chosen demon when the focus leaves.
      input.addEventListener('blur', () => { this.close(); this.show(); });
      // A press on the offers or the button leaves the focus where it is.
      for (const held of [this.list, this.drop]) held.addEventListener('mousedown', (event) => event.preventDefault());
      this.list.addEventListener('click', guarded((event) => {
        const offer = event.target.closest('[role="option"]');
        if (offer) this.pick(Number(offer.dataset.position));
      }));
      this.drop.addEventListener('click', () => {
        if (!this.list.hidden) {
          this.close();
          return;
        }
        this.openAll();
        // A phone's keyboard would cover the list the button opened.
        if (!window.matchMedia('(pointer: coarse)').matches) input.focus();
      });
      document.addEventListener('pointerdown', (event) => { if (!this.box.contains(event.target)) this.close(); });
      this.show();
    }

    // The chosen demon, its label in the field.
    choose(position) {
      this.position = position;
      this.show();
    }

    show() {
      this.input.value = this.tools.demons[this.position].label;
      this.none.hidden = true;
    }

    pick(position) {
      this.close();
      this.choose(position);
      if (document.activeElement === this.input) this.input.select();
      for (const heard of this.heard) heard(position);
    }

    typed() {
      const text = boundedText(this.input);
      this.active = -1;
      if (!text.trim()) {
        this.close();
        return;
      }
      this.offer(this.tools.call('zw_offered_entries', text));
      this.none.textContent = format(T.noNameMatches, text.trim());
      this.none.hidden = this.offered.length > 0;
    }

    openAll() {
      this.offer(this.tools.demons.map((d, i) => i));
      this.none.hidden = true;
      this.move(this.position);
    }

    offer(positions) {
      this.offered = positions;
      this.list.replaceChildren(...positions.map((p) => {
        const item = element('li', { id: `${this.list.id}-${p}`, className: 'offer', textContent: this.tools.demons[p].label });
        item.setAttribute('role', 'option');
        item.setAttribute('aria-selected', 'false');
        item.dataset.position = String(p);
        return item;
      }));
      this.list.hidden = !positions.length;
      this.input.setAttribute('aria-expanded', String(!this.list.hidden));
      this.input.removeAttribute('aria-activedescendant');
    }

    // The offer moved to, by level-list position.
    move(position) {
      const at = this.offered.indexOf(position);
      this.active = at;
      for (const item of this.list.children) item.setAttribute('aria-selected', String(item.dataset.position === String(position)));
      if (at < 0) return;
      const item = this.list.children[at];
      this.input.setAttribute('aria-activedescendant', item.id);
      item.scrollIntoView({ block: 'nearest' });
    }

    close() {
      this.list.hidden = true;
      this.active = -1;
      this.input.setAttribute('aria-expanded', 'false');
      this.input.removeAttribute('aria-activedescendant');
    }

    key(event) {
      // An input method's keys compose the text; they pick nothing.
      if (event.isComposing || event.keyCode === 229 || event.ctrlKey || event.metaKey || event.shiftKey) return;
      const open = !this.list.hidden;
      const step = (by) => {
        const at = this.active < 0 ? (by > 0 ? 0 : this.offered.length - 1) : Math.min(this.offered.length - 1, Math.max(0, this.active + by));
        this.move(this.offered[at]);
      };
      switch (event.key) {
        case 'ArrowDown':
          if (!open || event.altKey) {
            if (!open) this.openAll();
          } else step(1);
          break;
        case 'ArrowUp':
          if (open && !event.altKey) step(-1);
          else if (open) this.close();
          else return;
          break;
        case 'PageDown': if (!open) return; step(8); break;
        case 'PageUp': if (!open) return; step(-8); break;
        case 'Enter': {
          if (event.altKey) return;
          const position = open && this.active >= 0 ? this.offered[this.active] : this.tools.module.ccall('zw_entered_entry', 'number', ['string'], [this.input.value]);
          if (position >= 0) this.pick(position);
          break;
        }
        case 'Escape':
          if (open) this.close();
          else if (this.input.value !== this.tools.demons[this.position].label) { this.show(); this.input.select(); }
          else return;
          break;
        default:
          return;
      }
      event.preventDefault();
      event.stopPropagation();
    }
  }

  Z.Tools = class {
    constructor(module, guarded) {
      this.module = module;
      this.call = (name, ...args) => JSON.parse(Z.textAt(module, module.ccall(name, 'number',
        args.map((a) => (typeof a === 'string' ? 'string' : 'number')), args)));
      let texts;
      ({ verdicts: Verdict, planVerdicts: PlanVerdict, fields: DF, skillFields: kSkillFields, texts } = this.call('zw_vocabulary'));
      Object.assign(T, texts);
      this.races = this.call('zw_races');
      this.demons = this.call('zw_demons');
      this.marks = this.call('zw_marks');
      this.captions = new Map(this.call('zw_pane_fields').map((f) => [f.field, f.caption]));
      this.choices = new KeptChoices();
      this.buildCompendium(guarded);
      this.buildForward(guarded);
      this.buildPlanner(guarded);
      this.opened = new Set();
      // The demons forward fusion and the planner showed in this tab, kept for a reload.
      this.shownDemons = storedObject(() => window.sessionStorage, kShownKey);
    }

    // Forward fusion and the planner open on the navigator's target the first time
    // each is shown, as the window's tool windows do when first opened; after a
    // reload of the page, on the demon each showed before it.
    showing(view) {
      const choice = { forward: this.forwardChoice, planner: this.plannerChoice }[view];
      if (!choice || this.opened.has(view)) return;
      this.opened.add(view);
      const shown = this.shownDemons[view];
      choice.choose(Number.isInteger(shown) && shown >= 0 && shown < this.demons.length ? shown : this.module._zw_target_entry());
      const keep = () => {
        this.shownDemons[view] = choice.position;
        try {
          window.sessionStorage.setItem(kShownKey, JSON.stringify(this.shownDemons));
        } catch (error) {
          // Not kept: a reload opens on the navigator's target again.
        }
      };
      choice.heard.push(keep);
      keep();
      if (view === 'forward') this.showForward();
      else this.showPlan();
    }

    name(position) {
      return this.demons[position].cells[DF.NAME];
    }

    fillRaces(select, anyText) {
      select.append(option(anyText, -1), ...this.races.map((r, i) => option(r.bare, i)));
    }

    // A cell that names a demon: its pick makes the demon the navigator's target.
    pickCell(position, text) {
      const button = element('button', { type: 'button', className: 'pick', textContent: text });
      button.addEventListener('click', () => Z.showTarget(position));
      return element('td', {}, button);
    }

    // --- The compendium ---
    buildCompendium(guarded) {
      const columns = [
        { header: T.level, field: DF.LEVEL, kind: 'number' },
        { header: T.race, field: DF.RACE, kind: 'text' },
        { header: T.name, field: DF.NAME, kind: 'name' },
      ];
      for (let f = DF.HP; f <= DF.LU; ++f) columns.push({ header: this.captions.get(f), field: f, kind: 'number' });
      for (let f = DF.PHYSICAL; f <= DF.MIND; ++f) columns.push({ header: this.captions.get(f), field: f, kind: 'mark' });
      kSkillFields.forEach((f, i) => columns.push({ header: format(T.skill, i + 1), field: f, kind: 'text', skill: true }));
      columns.push({ header: T.fusion, kind: 'fusion' });
      this.compendiumColumns = columns;
      const fusionText = (d) => (d.recipe.length ? d.recipe[0] : T.normalFusion);
      this.sortValue = (d, column) => {
        switch (column.kind) {
          case 'number': return d.numbers[column.field];
          case 'mark': return d.ranks[column.field - DF.PHYSICAL];
          case 'fusion': return fusionText(d);
          default: return d.cells[column.field];
        }
      };
      this.cellText = (d, column) => {
        switch (column.kind) {
          case 'number': return String(d.numbers[column.field]);
          case 'fusion': return fusionText(d);
          default: return d.cells[column.field];
        }
      };

      const race = byId('compendium-race');
      this.fillRaces(race, T.anyRace);
      const field = byId('compendium-affinity');
      field.append(option(T.anyAffinity, -1));
      for (let f = DF.PHYSICAL; f <= DF.MIND; ++f) field.append(option(this.captions.get(f), f));
      const mark = byId('compendium-mark');
      mark.append(option(T.anyMark, -1), ...this.marks.map((m, i) => option(m, i)));

      const table = byId('compendium-table');
      const [groups, head] = table.tHead.rows;
      // Above the columns' own titles, the groups they belong to, as the window heads them.
      const group = (span, text) => groups.append(element('th', text ? { scope: 'colgroup', colSpan: span, textContent: text } : { colSpan: span }));
      group(5, ''); // LV, 種族, 名前, HP and MP
      group(DF.LU - DF.HP - 1, T.groupParameters); // 力 to 運
      group(DF.MIND - DF.PHYSICAL + 1, T.groupAffinities);
      group(kSkillFields.length, T.groupSkills);
      group(1, ''); // 合体
      this.compendiumSort = new HeaderSort(head, columns.map((column) => column.header), () => this.showCompendium());
      // A row clicked, or its name reached by the keyboard, shows the demon's record below.
      this.chosen = -1;
      const choose = guarded((event) => {
        const row = event.target.closest('tr');
        if (row && row.dataset.position) this.showRecord(Number(row.dataset.position));
      });
      table.tBodies[0].addEventListener('click', choose);
      table.tBodies[0].addEventListener('focusin', choose);
      walkPicks(table.tBodies[0]);
      const update = guarded(() => this.showCompendium());
      const filters = ['compendium-text', 'compendium-race', 'compendium-min', 'compendium-max', 'compendium-affinity', 'compendium-mark'];
      for (const id of filters) byId(id).addEventListener('input', update);
      this.choices.controls(filters);
      this.choices.sort('compendium-sort', this.compendiumSort);
      this.showCompendium();
    }

    showCompendium() {
      const level = (id, fallback) => {
        const n = parseInt(byId(id).value, 10);
        return Number.isFinite(n) ? Math.min(99, Math.max(1, n)) : fallback;
      };
      const filtered = this.call('zw_filter_demons', boundedText(byId('compendium-text')),
        Number(byId('compendium-race').value), level('compendium-min', 1), level('compendium-max', 99),
        Number(byId('compendium-affinity').value), Number(byId('compendium-mark').value));
      const columns = this.compendiumColumns;
      // Ties keep the level-list order.
      const shown = this.compendiumSort.sorted(filtered, (p, column) => this.sortValue(this.demons[p], columns[column]));
      // The skills that hold the typed text, marked as the window marks them.
      const text = byId('compendium-text').value;
      const matched = new Map(text.trim() ? this.call('zw_matched_skills', text) : []);
      const body = byId('compendium-table').tBodies[0];
      const rows = shown.map((p) => {
        const d = this.demons[p];
        const row = element('tr');
        row.dataset.position = String(p);
        for (const column of columns) {
          if (column.kind === 'name') {
            row.append(this.pickCell(p, d.cells[DF.NAME]));
            continue;
          }
          const cell = element('td', { textContent: this.cellText(d, column) });
          if (column.kind === 'number') cell.className = 'number';
          if (column.kind === 'mark') cell.className = 'mark';
          if (column.skill && matched.has(p) && matched.get(p).includes(column.field)) cell.className = 'matched';
          row.append(cell);
        }
        return row;
      });
      body.replaceChildren(...rows);
      firstPickTabbable(body);
      byId('compendium-count').textContent = format(T.shownCount, shown.length, this.demons.length);
      sayWhenEmpty('compendium-empty', !shown.length, T.noDemonMatches);
      // A demon the filter leaves out is no longer the chosen one.
      this.showRecord(shown.includes(this.chosen) ? this.chosen : -1);
    }

    showRecord(position) {
      this.chosen = position;
      for (const row of byId('compendium-table').tBodies[0].rows) row.classList.toggle('chosen', Number(row.dataset.position) === position);
      byId('compendium-detail').textContent = position < 0 ? '' : this.call('zw_record', position).join('\n');
    }

    // --- Forward fusion ---
    buildForward(guarded) {
      const race = byId('forward-race');
      this.fillRaces(race, T.anyRace);
      const update = guarded(() => this.showForward());
      this.forwardSort = new HeaderSort(byId('forward-table').tHead.rows[0],
        [T.level, T.race, T.partner, T.level, T.race, T.result, T.why], update);
      walkPicks(byId('forward-table').tBodies[0]);
      this.forwardChoice = new DemonChoice(byId('forward-demon'), this, guarded);
      this.forwardChoice.heard.push(update);
      for (const id of ['forward-text', 'forward-race', 'forward-made']) byId(id).addEventListener('input', update);
      byId('forward-made').addEventListener('change', update);
      // The demon is the navigator's target when first shown; the filters and the sort are kept.
      this.choices.controls(['forward-text', 'forward-race', 'forward-made']);
      this.choices.sort('forward-sort', this.forwardSort);
      this.showForward();
    }

    why(a, b, verdict, result, chartRace, outsideRace) {
      const d = (p) => this.demons[p];
      const bare = (r) => this.races[r].bare;
      const level = (p) => d(p).numbers[DF.LEVEL];
      switch (verdict) {
        case Verdict.RaceOutsideChart: return format(T.whyOutsideChart, bare(outsideRace));
        case Verdict.RacesDoNotFuse: return format(T.whyRacesDoNotFuse, bare(d(a).race), bare(d(b).race));
        case Verdict.LevelsTooHigh: return format(T.whyLevelsTooHigh, level(a), level(b), bare(chartRace));
        case Verdict.SpecialResult: return format(T.whySpecialResult, level(a), level(b), bare(d(result).race), this.name(result));
        default: return '';
      }
    }

    showForward() {
      const position = this.forwardChoice.position;
      const found = this.call('zw_forward', position, boundedText(byId('forward-text')), Number(byId('forward-race').value),
        byId('forward-made').checked ? 1 : 0);
      // The partner's three columns, the result's three (none for a pair that makes nothing) and why it makes nothing.
      const rows = found.map(([partner, verdict, result, chartRace, outsideRace]) => {
        const made = verdict === Verdict.Made;
        return { partner, result: made ? result : -1, why: made ? '' : this.why(position, partner, verdict, result, chartRace, outsideRace) };
      });
      const demonColumn = (p, column) => { const d = this.demons[p]; return [d.numbers[DF.LEVEL], d.cells[DF.RACE], d.cells[DF.NAME]][column]; };
      const value = (row, column) => {
        if (column < 3) return demonColumn(row.partner, column);
        if (column < 6) return row.result < 0 ? undefined : demonColumn(row.result, column - 3);
        return row.why;
      };
      const body = byId('forward-table').tBodies[0];
      // Ties keep the order the core lists the partners in, the window's unsorted one.
      body.replaceChildren(...this.forwardSort.sorted(rows, value).map(({ partner, result, why }) => {
        const p = this.demons[partner];
        const row = element('tr');
        row.dataset.partner = String(partner);
        row.append(element('td', { className: 'number', textContent: String(p.numbers[DF.LEVEL]) }),
          element('td', { textContent: p.cells[DF.RACE] }), this.pickCell(partner, p.cells[DF.NAME]));
        if (result >= 0) {
          const r = this.demons[result];
          row.dataset.result = String(result);
          row.append(element('td', { className: 'number', textContent: String(r.numbers[DF.LEVEL]) }),
            element('td', { textContent: r.cells[DF.RACE] }), this.pickCell(result, r.cells[DF.NAME]), element('td'));
        } else {
          row.append(element('td'), element('td'), element('td'), element('td', { textContent: why }));
        }
        return row;
      }));
      firstPickTabbable(body);
      byId('forward-count').textContent = format(T.shownRows, rows.length, this.demons.length - 1);
      sayWhenEmpty('forward-empty', !rows.length, T.noPartnerMatches);
    }

    // --- The planner ---
    buildPlanner(guarded) {
      this.owned = this.loadOwned();
      const list = byId('planner-owned');
      this.ownedBoxes = this.demons.map((d, i) => {
        const box = element('input', { type: 'checkbox', checked: this.owned.has(i) });
        box.dataset.position = String(i);
        box.addEventListener('change', guarded(() => {
          if (box.checked) this.owned.add(i); else this.owned.delete(i);
          this.saveOwned();
          this.showOwned();
          this.showPlan();
        }));
        const label = element('label', { className: 'owned' }, box, element('span', { textContent: d.label }));
        list.append(label);
        return label;
      });
      this.walkOwned(list);
      // As the window does, it asks first.
      byId('planner-clear').addEventListener('click', guarded(() => {
        if (!this.owned.size || !window.confirm(format(T.askClearOwned, this.owned.size))) return;
        this.owned.clear();
        this.saveOwned();
        for (const label of this.ownedBoxes) label.firstChild.checked = false;
        this.showOwned();
        this.showPlan();
      }));
      for (const id of ['planner-filter', 'planner-owned-only']) byId(id).addEventListener('input', guarded(() => this.showOwned()));
      byId('planner-owned-only').addEventListener('change', guarded(() => this.showOwned()));
      byId('planner-copy').addEventListener('click', guarded(() => this.copySteps()));
      this.plannerChoice = new DemonChoice(byId('planner-target'), this, guarded);
      walkPicks(byId('planner-tree').tBodies[0]);
      const update = guarded(() => this.showPlan());
      this.plannerChoice.heard.push(update);
      for (const id of ['planner-cap', 'planner-cap-level']) byId(id).addEventListener('input', update);
      byId('planner-cap').addEventListener('change', update);
      this.choices.controls(['planner-filter', 'planner-owned-only', 'planner-cap', 'planner-cap-level']);
      this.showOwned();
      this.showPlan();
    }

    // Where the browser lets no page write to the clipboard, the steps are selected
    // for the user to copy.
    copySteps() {
      const copy = byId('planner-copy');
      const failed = () => {
        window.getSelection().selectAllChildren(byId('planner-steps'));
        Z.showMessage(T.copyFailed);
      };
      if (!navigator.clipboard) {
        failed();
        return;
      }
      navigator.clipboard.writeText(this.stepsText).then(() => { copy.textContent = T.stepsCopied; }, failed);
    }

    // The owned demons kept by this browser, by name; anything else found there is left out.
    loadOwned() {
      const owned = new Set();
      let text = null;
      try {
        text = window.localStorage.getItem(kStoreKey);
      } catch (error) {
        return owned;
      }
      if (text === null) return owned;
      let names = null;
      try {
        names = JSON.parse(text);
      } catch (error) {
        names = null;
      }
      if (!Array.isArray(names)) {
        Z.showMessage(T.badStore);
        return owned;
      }
      const byName = new Map(this.demons.map((d, i) => [d.cells[DF.NAME], i]));
      for (const name of names) {
        if (typeof name === 'string' && byName.has(name)) owned.add(byName.get(name));
      }
      return owned;
    }

    saveOwned() {
      const names = [...this.owned].sort((a, b) => a - b).map((p) => this.name(p));
      try {
        window.localStorage.setItem(kStoreKey, JSON.stringify(names));
      } catch (error) {
        Z.showMessage(T.storeFailed);
      }
    }

    // The owned demons are one stop of the Tab key, as the window's list is: the arrow
    // keys, Home and End move between the boxes shown, the space bar ticks one.
    walkOwned(list) {
      const boxes = () => this.ownedBoxes.filter((label) => !label.hidden).map((label) => label.firstChild);
      for (const label of this.ownedBoxes) label.firstChild.tabIndex = -1;
      list.addEventListener('focusin', (event) => { if (event.target.type === 'checkbox') this.ownedStop(event.target); });
      list.addEventListener('keydown', (event) => {
        if (event.target.type !== 'checkbox' || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
        const shown = boxes();
        const at = shown.indexOf(event.target);
        const to = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: shown.length - 1 }[event.key];
        if (to === undefined) return;
        event.preventDefault();
        if (shown[to]) shown[to].focus();
      });
    }

    ownedStop(box) {
      for (const label of this.ownedBoxes) label.firstChild.tabIndex = -1;
      box.tabIndex = 0;
    }

    showOwned() {
      const text = boundedText(byId('planner-filter'));
      const only = byId('planner-owned-only').checked;
      const matching = new Set(this.call('zw_filter_demons', text, -1, 0, 99, -1, -1));
      this.ownedBoxes.forEach((label, i) => { label.hidden = !matching.has(i) || (only && !this.owned.has(i)); });
      const shown = this.ownedBoxes.filter((label) => !label.hidden).map((label) => label.firstChild);
      sayWhenEmpty('planner-owned-empty', !shown.length, T.noDemonMatches);
      // The list's stop stays on a box the filter shows.
      if (shown.length && !shown.some((box) => box.tabIndex === 0)) this.ownedStop(shown[0]);
      byId('planner-count').textContent = format(T.ownedCount, this.owned.size);
      // With nothing ticked there is nothing to untick.
      byId('planner-clear').disabled = !this.owned.size;
    }

    showPlan() {
      const target = this.plannerChoice.position;
      const capped = byId('planner-cap').checked;
      const capLevel = Math.min(99, Math.max(1, parseInt(byId('planner-cap-level').value, 10) || 1));
      byId('planner-cap-level').disabled = !capped;
      const plan = this.call('zw_plan', target, [...this.owned].join(','), capped ? capLevel : -1);
      const label = this.demons[target].label;
      const body = byId('planner-tree').tBodies[0];
      const rows = [];
      let message = '';
      const changes = plan.steps.filter((step) => step[1] < 0).length;
      switch (plan.verdict) {
        case PlanVerdict.Found:
          if (plan.steps.length === 0) message = format(T.planOwnedTarget, label);
          else if (changes > 0) message = format(T.planFoundWithChanges, plan.steps.length - changes, changes);
          else message = format(T.planFound, plan.steps.length);
          if (!plan.proven) message += '\n' + format(T.planNotProven, plan.bound);
          break;
        case PlanVerdict.TargetAboveCap: message = format(T.planAboveCap, label, capLevel); break;
        case PlanVerdict.SpecialTarget: message = format(T.planSpecial, label); break;
        case PlanVerdict.Unreachable: message = this.owned.size ? format(T.planUnreachable, label) : T.planNothingOwned; break;
        case PlanVerdict.UnreachableUnderCap: message = format(T.planUnderCap, label, capLevel); break;
      }
      // The tree unfolds each made demon once; where it is used again it names its step.
      const stepOf = new Map(plan.steps.map((step, i) => [step[2], i + 1]));
      const shown = new Set();
      const walk = (index, depth) => {
        const [demon, a, b] = plan.nodes[index];
        const row = element('tr');
        row.dataset.position = String(demon);
        row.dataset.depth = String(depth);
        const name = this.pickCell(demon, this.demons[demon].label);
        name.style.paddingLeft = (0.3 + 1.2 * depth) + 'em';
        const made = a >= 0;
        const again = made && shown.has(demon);
        const how = !made ? T.howOwned : format(again ? T.howMadeAt : T.howStep, stepOf.get(demon));
        row.append(name, element('td', { textContent: how }));
        rows.push(row);
        if (!made || again) return;
        shown.add(demon);
        walk(a, depth + 1);
        if (b >= 0) walk(b, depth + 1);
      };
      if (plan.verdict === PlanVerdict.Found) walk(0, 0);
      body.replaceChildren(...rows);
      firstPickTabbable(body);
      // No plan, no tree: its column titles alone would say nothing.
      byId('planner-tree').closest('.table-frame').hidden = !rows.length;
      byId('planner-steps').replaceChildren(...plan.steps.map((step) => element('li', { textContent: step[3] })));
      // The steps as the window copies them: one a line.
      this.stepsText = plan.steps.map((step) => step[3] + '\n').join('');
      const copy = byId('planner-copy');
      copy.disabled = !plan.steps.length;
      copy.textContent = T.copySteps;
      byId('planner-message').textContent = message;
      const recipe = plan.verdict === PlanVerdict.SpecialTarget ? this.demons[target].recipe.slice() : [];
      // As the window words it: the lines in order, those empty at its end left out.
      while (recipe.length && !recipe[recipe.length - 1].trim()) recipe.pop();
      byId('planner-recipe').replaceChildren(...recipe.map((line) => element('li', { textContent: line })));
    }
  };
})();
