// The navigator form on the page: one element per control of the form template,
// placed at its dialog-unit place in the page font's base units, and the control
// operations the navigator drives them with. The user's actions are reported as
// the window reports them.
'use strict';

var Zephalon = window.Zephalon || {};
window.Zephalon = Zephalon;

// The three columns of the form, in dialog units: on a screen narrower than the
// form they stand one below the other, each keeping its own layout.
Zephalon.columns = [
  { left: 0, right: 126 }, // search
  { left: 126, right: 349 }, // results
  { left: 349, right: 564 }, // status
];

// The page font's base units, as the window takes them from its dialog font: the
// average advance of A-Z and a-z, and the font's height.
Zephalon.baseUnits = function (size, family) {
  const context = document.createElement('canvas').getContext('2d');
  context.font = size + 'px ' + family;
  const metrics = context.measureText('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
  const height = Math.ceil(metrics.fontBoundingBoxAscent) + Math.ceil(metrics.fontBoundingBoxDescent);
  return { x: Math.round(metrics.width / 52), y: height };
};

// A text in the module's memory: `length` bytes of UTF-8 from `pointer`, or up to
// its terminating zero. The runtime's own reader walks the bytes one by one in
// script, which before that script is warm costs more than the start-up's fill;
// the browser's decoder takes them at once.
const kUtf8 = new TextDecoder();
Zephalon.textAt = function (module, pointer, length) {
  const heap = module.HEAPU8;
  return kUtf8.decode(heap.subarray(pointer, length === undefined ? heap.indexOf(0, pointer) : pointer + length));
};

// The room the page leaves on each side of a view (main's padding in the style sheet).
const kPageMargin = 6;

// Names for the controls no caption stands beside.
const kUnlabelled = {
  1002: '種族の悪魔', 1003: '素材悪魔 A の種族の悪魔', 1004: '素材悪魔 B の種族の悪魔', 1009: '素材の組み合わせ',
  1008: '特殊合体情報', 1010: '素材悪魔 A の種族', 1011: '素材悪魔 B の種族', 1014: 'NEUTRAL 指定', 1016: '反転指定',
  1023: 'レベル制限', 1024: 'レベル順検索',
};

Zephalon.Form = class {
  // template: the binding's form template; notify(id, code) reports a user's action;
  // spin(id, up) an arrow of the up-down control.
  constructor(host, template, notify, spin) {
    this.host = host;
    this.template = template;
    // The notification codes and style bits are the core's, as the template gives them.
    Zephalon.codes = template.codes;
    Zephalon.styles = template.styles;
    this.notify = notify;
    this.spin = spin;
    this.controls = new Map();
    this.placed = [];
    // The page font and width, read before the form changes the page: the browser
    // answers from its last pass instead of redoing the style and layout first.
    const style = getComputedStyle(host);
    this.font = { size: parseFloat(style.fontSize), family: style.fontFamily };
    const width = document.documentElement.clientWidth;
    host.classList.add('form');
    host.replaceChildren();
    for (const c of template.controls) this.create(c);
    this.layout(width);
  }

  create(c) {
    const S = Zephalon.styles;
    let element;
    const control = { c, kind: c.kind };
    switch (c.kind) {
      case 'combo': element = this.createCombo(control); break;
      case 'list': element = this.createList(control); break;
      case 'edit': element = this.createEdit(control); break;
      case 'button':
        element = document.createElement('button');
        element.type = 'button';
        element.className = 'button';
        element.textContent = c.caption;
        element.addEventListener('click', () => this.report(c.id, Zephalon.codes.BN_CLICKED));
        break;
      case 'checkbox':
        element = document.createElement('input');
        element.type = 'checkbox';
        element.className = 'check';
        element.setAttribute('aria-label', c.caption);
        element.addEventListener('click', () => this.report(c.id, Zephalon.codes.BN_CLICKED));
        break;
      case 'label':
        element = document.createElement('span');
        element.className = 'label';
        element.textContent = c.caption;
        if (c.style & S.alignRight) element.classList.add('right');
        if (c.style & S.notify) {
          element.classList.add('notify');
          element.addEventListener('click', () => this.report(c.id, Zephalon.codes.STN_CLICKED));
        }
        break;
      case 'updown': element = this.createUpDown(control); break;
      case 'groupbox':
        element = document.createElement('div');
        element.className = 'group';
        element.setAttribute('role', 'group');
        element.setAttribute('aria-label', c.caption);
        element.append(Object.assign(document.createElement('span'), { className: 'group-title', textContent: c.caption }));
        break;
      case 'icon':
        element = document.createElement('img');
        element.className = 'icon';
        element.src = 'zephalon-192.png';
        element.alt = '';
        break;
      default:
        element = document.createElement('div');
    }
    if (c.id >= 0) {
      element.dataset.id = String(c.id);
      this.controls.set(c.id, Object.assign(control, { element }));
    }
    if (c.style & S.hidden) element.hidden = true;
    this.placed.push({ c, element });
    this.host.append(element);
  }

  // An editable drop-down: a text field, an arrow, and the dropped list of the
  // template's height, whose every pick is reported, the entry already chosen too.
  createCombo(control) {
    const c = control.c;
    const element = document.createElement('div');
    element.className = 'combo';
    const edit = document.createElement('input');
    edit.type = 'text';
    edit.spellcheck = false;
    edit.setAttribute('autocomplete', 'off');
    edit.setAttribute('role', 'combobox');
    edit.setAttribute('aria-expanded', 'false');
    const list = document.createElement('div');
    list.className = 'drop-list';
    list.id = 'combo-list-' + c.id;
    list.setAttribute('role', 'listbox');
    list.hidden = true;
    edit.setAttribute('aria-controls', list.id);
    const arrow = document.createElement('button');
    arrow.type = 'button';
    arrow.className = 'drop';
    arrow.tabIndex = -1;
    arrow.textContent = '▼';
    // A touch on the arrow drops the list without calling up the on-screen keyboard.
    let touched = false;
    arrow.addEventListener('pointerdown', (event) => { touched = event.pointerType === 'touch'; });
    arrow.addEventListener('click', () => {
      this.drop(control, list.hidden);
      if (!touched) edit.focus();
    });
    // The field keeps the focus while the arrow or a line is pressed.
    for (const part of [arrow, list]) part.addEventListener('pointerdown', (event) => event.preventDefault());
    list.addEventListener('click', (event) => {
      const line = event.target.closest('.line');
      if (!line || line.parentNode !== list) return;
      this.pick(control, Array.prototype.indexOf.call(list.children, line));
      this.drop(control, false);
    });
    edit.addEventListener('input', () => this.report(c.id, Zephalon.codes.CBN_EDITCHANGE));
    edit.addEventListener('keydown', (event) => {
      if ((event.altKey && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) || event.key === 'F4') {
        event.preventDefault();
        this.drop(control, list.hidden);
      } else if (event.key === 'Escape' || (event.key === 'Enter' && !list.hidden)) {
        event.preventDefault();
        this.drop(control, false);
      } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        // The arrows step through the entries, as in the window, dropped or not.
        event.preventDefault();
        const next = Math.min(list.children.length - 1, Math.max(0, control.selected + (event.key === 'ArrowDown' ? 1 : -1)));
        if (next !== control.selected && next >= 0) this.pick(control, next);
      }
    });
    edit.addEventListener('blur', (event) => {
      if (!element.contains(event.relatedTarget)) this.drop(control, false);
    });
    element.append(edit, arrow, list);
    control.edit = edit;
    control.arrow = arrow;
    control.list = list;
    control.lines = list;
    control.selected = -1;
    return element;
  }

  // Shows or hides a combo box's dropped list; a press anywhere else closes it.
  drop(control, open) {
    if (open && control.edit.disabled) return;
    if (open && this.dropped && this.dropped !== control) this.drop(this.dropped, false);
    this.dropped = open ? control : this.dropped === control ? null : this.dropped;
    if (open && !this.closeOnPress) {
      this.closeOnPress = (event) => {
        if (this.dropped && !this.dropped.element.contains(event.target)) this.drop(this.dropped, false);
      };
      document.addEventListener('pointerdown', this.closeOnPress);
    }
    control.list.hidden = !open;
    control.element.classList.toggle('dropped', open);
    control.edit.setAttribute('aria-expanded', String(open));
    if (open) this.scrollToSelection(control);
  }

  // The user's choice of a combo box's entry: its text in the field, reported.
  pick(control, index) {
    this.select(control, index);
    control.edit.value = control.list.children[index].textContent;
    this.report(control.c.id, Zephalon.codes.CBN_SELCHANGE);
  }

  createList(control) {
    const c = control.c;
    const element = document.createElement('div');
    element.className = 'list';
    element.setAttribute('role', 'listbox');
    element.tabIndex = c.style & Zephalon.styles.noTabStop ? -1 : 0;
    if (c.style & Zephalon.styles.noScrollBar) element.classList.add('no-scroll-bar');
    control.selected = -1;
    control.enabled = true;
    control.lines = element;
    // Every click on a line reports it, also on the line already selected.
    element.addEventListener('click', (event) => {
      const line = event.target.closest('.line');
      if (!control.enabled || !line || line.parentNode !== element) return;
      this.select(control, Array.prototype.indexOf.call(element.children, line));
      this.report(c.id, Zephalon.codes.LBN_SELCHANGE);
    });
    element.addEventListener('keydown', (event) => {
      if (!control.enabled) return;
      const count = element.children.length;
      const page = Math.max(1, Math.floor(element.clientHeight / this.lineHeight(element)) - 1);
      const from = control.selected;
      const steps = { ArrowDown: from + 1, ArrowUp: from - 1, PageDown: from + page, PageUp: from - page, Home: 0, End: count - 1 };
      if (!(event.key in steps) || count === 0) return;
      event.preventDefault();
      const next = Math.min(count - 1, Math.max(0, from < 0 && event.key === 'ArrowUp' ? 0 : steps[event.key]));
      if (next === from) return;
      this.select(control, next);
      this.report(c.id, Zephalon.codes.LBN_SELCHANGE);
    });
    return element;
  }

  createEdit(control) {
    const c = control.c;
    const S = Zephalon.styles;
    const element = document.createElement(c.style & S.multiLine ? 'textarea' : 'input');
    if (element.type !== 'textarea') element.type = 'text';
    element.className = 'edit';
    element.spellcheck = false;
    element.setAttribute('autocomplete', 'off');
    if (c.style & S.alignCentre) element.classList.add('centre');
    if (c.style & S.alignRight) element.classList.add('right');
    if (c.style & S.noTabStop) element.tabIndex = -1;
    element.addEventListener('input', () => this.report(c.id, Zephalon.codes.EN_CHANGE));
    return element;
  }

  createUpDown(control) {
    const c = control.c;
    const element = document.createElement('div');
    element.className = 'updown';
    element.setAttribute('role', 'group');
    for (const [up, text, name] of [[true, '▲', '上げる'], [false, '▼', '下げる']]) {
      const arrow = document.createElement('button');
      arrow.type = 'button';
      arrow.tabIndex = -1;
      arrow.textContent = text;
      arrow.setAttribute('aria-label', name);
      arrow.addEventListener('click', () => this.spin(c.id, up));
      element.append(arrow);
    }
    return element;
  }

  report(id, code) {
    this.notify(id, code);
  }

  lineHeight(list) {
    const line = list.firstElementChild;
    return line ? line.getBoundingClientRect().height || 16 : 16;
  }

  // Marks line `index` of a list as its selection (-1: none) and scrolls it into view.
  select(control, index) {
    const lines = control.lines.children;
    if (control.selected >= 0 && control.selected < lines.length) lines[control.selected].removeAttribute('aria-selected');
    control.selected = index >= 0 && index < lines.length ? index : -1;
    if (control.selected < 0) return;
    lines[control.selected].setAttribute('aria-selected', 'true');
    // Scrolled before the next frame, once the handler has run: reading places
    // while the navigator fills the lists would lay the page out each time.
    if (!control.scrollPending) {
      control.scrollPending = true;
      requestAnimationFrame(() => {
        control.scrollPending = false;
        this.scrollToSelection(control);
      });
    }
  }

  scrollToSelection(control) {
    const element = control.lines;
    const line = control.selected >= 0 ? element.children[control.selected] : null;
    if (!line || element.hidden) return;
    const top = line.offsetTop;
    const bottom = top + line.offsetHeight;
    if (top < element.scrollTop) element.scrollTop = top;
    else if (bottom > element.scrollTop + element.clientHeight) element.scrollTop = bottom - element.clientHeight;
  }

  at(id) {
    const control = this.controls.get(id);
    if (!control) throw new Error('no control with id ' + id);
    return control;
  }

  // The control operations.
  resetContent(id) {
    const control = this.at(id);
    control.lines.textContent = '';
    control.selected = -1;
    if (control.kind === 'combo') control.edit.value = '';
  }

  addString(id, text) {
    const control = this.at(id);
    const line = document.createElement('div');
    line.className = 'line';
    line.setAttribute('role', 'option');
    line.textContent = text;
    control.lines.append(line);
  }

  setCurSel(id, index) {
    const control = this.at(id);
    this.select(control, index);
    if (control.kind === 'combo') control.edit.value = control.selected >= 0 ? this.getLineText(id, control.selected) : '';
  }

  getCurSel(id) {
    const control = this.at(id);
    return control.selected;
  }

  getCount(id) {
    return this.at(id).lines.children.length;
  }

  getLineText(id, index) {
    const lines = this.at(id).lines.children;
    return index >= 0 && index < lines.length ? lines[index].textContent : '';
  }

  setCheck(id, checked) {
    this.at(id).element.checked = checked;
  }

  getCheck(id) {
    return this.at(id).element.checked;
  }

  // The up-down's range, which its buddy announces as a spin button's.
  setRange(id, lower, upper) {
    const buddy = this.controls.get(this.at(id).c.buddy);
    if (!buddy) return;
    buddy.element.setAttribute('role', 'spinbutton');
    buddy.element.setAttribute('aria-valuemin', String(Math.min(lower, upper)));
    buddy.element.setAttribute('aria-valuemax', String(Math.max(lower, upper)));
  }

  setText(id, text) {
    const control = this.at(id);
    if (control.kind === 'edit') control.element.value = text;
    if (control.element === this.buddy) control.element.setAttribute('aria-valuenow', text);
    else if (control.kind === 'combo') control.edit.value = text;
    else control.element.textContent = text;
  }

  getText(id) {
    const control = this.at(id);
    if (control.kind === 'edit') return control.element.value;
    if (control.kind === 'combo') return control.edit.value;
    return control.element.textContent;
  }

  enable(id, enabled) {
    const control = this.at(id);
    if (control.kind === 'list') {
      control.enabled = enabled;
      control.element.classList.toggle('disabled', !enabled);
      control.element.setAttribute('aria-disabled', String(!enabled));
      control.element.tabIndex = enabled && !(control.c.style & Zephalon.styles.noTabStop) ? 0 : -1;
    } else if (control.kind === 'combo') {
      control.edit.disabled = !enabled;
      control.arrow.disabled = !enabled;
      if (!enabled) this.drop(control, false);
    } else {
      control.element.disabled = !enabled;
    }
  }

  // A text out of the module's memory: `length` bytes from `pointer`.
  text(pointer, length) {
    return Zephalon.textAt(this.module, pointer, length);
  }

  // A text into the module's memory, freed by the module.
  utf8(text) {
    const size = this.module.lengthBytesUTF8(text) + 1;
    const pointer = this.module._malloc(size);
    this.module.stringToUTF8(text, pointer, size);
    return pointer;
  }

  // What every control shows, in the shape of the command line's drive dump:
  // kind, text, lines, selected entry, checked and enabled state, keyed by id.
  dump(ids) {
    const wanted = ids && ids.length ? ids : [...this.controls.keys()].sort((a, b) => a - b);
    const out = {};
    for (const id of wanted) {
      const control = this.at(id);
      const e = control.element;
      const entry = { kind: control.kind, text: '', lines: [], selected: -1, checked: false, enabled: true };
      switch (control.kind) {
        case 'combo':
          entry.text = control.edit.value;
          entry.lines = [...control.list.children].map((line) => line.textContent);
          entry.selected = control.selected;
          entry.enabled = !control.edit.disabled;
          break;
        case 'list':
          entry.lines = [...e.children].map((line) => line.textContent);
          entry.selected = control.selected;
          entry.enabled = control.enabled;
          break;
        case 'edit':
          entry.text = e.value;
          entry.enabled = !e.disabled;
          break;
        case 'button':
          entry.text = e.textContent;
          entry.enabled = !e.disabled;
          break;
        case 'checkbox':
          entry.checked = e.checked;
          entry.enabled = !e.disabled;
          break;
      }
      out[id] = entry;
    }
    return out;
  }

  // Places every control: the whole form at once when the page is as wide as the
  // form, else the columns one below the other, scaled up to the page's width.
  // pageWidth: the page's width, when the caller has it without laying the page out.
  layout(pageWidth = document.documentElement.clientWidth) {
    const host = this.host;
    const { size, family } = this.font;
    const base = Zephalon.baseUnits(size, family);
    const formWidth = Math.round(this.template.width * base.x / 4);
    const room = pageWidth - 2 * kPageMargin;
    const narrow = room < formWidth;
    const height = (c) => (c.kind === 'combo' ? 13 : c.cy); // a combo's height in the template is its dropped list's
    // Wide, the form is one piece; narrow, each column is a piece of its own,
    // scaled to fill the page's width, one below the other.
    const pieces = narrow ? Zephalon.columns.map((col) => ({ left: col.left, right: col.right }))
      : [{ left: 0, right: this.template.width }];
    let top = 0;
    for (const piece of pieces) {
      piece.size = size;
      piece.units = base;
      if (narrow) {
        // Base units are whole pixels: the font shrinks until the rounded units fit.
        const width = piece.right - piece.left;
        for (let scale = Math.min(2, room / (width * base.x / 4)); ; scale -= 0.02) {
          piece.size = size * Math.max(0.75, scale);
          piece.units = Zephalon.baseUnits(piece.size, family);
          if (scale <= 0.75 || Math.round(width * piece.units.x / 4) <= room) break;
        }
      }
      piece.X = (dlu) => Math.round(dlu * piece.units.x / 4);
      piece.Y = (dlu) => Math.round(dlu * piece.units.y / 8);
      piece.top = top;
      const inside = this.template.controls.filter((c) => !(c.style & Zephalon.styles.hidden) && c.x >= piece.left && c.x < piece.right);
      top += piece.Y(narrow ? Math.max(...inside.map((c) => c.y + height(c))) + 4 : this.template.height);
    }
    const pieceOf = (c) => pieces.find((piece) => c.x >= piece.left && c.x < piece.right) || pieces[0];
    host.classList.toggle('narrow', narrow);
    const place = (element, c, rect) => {
      const piece = pieceOf(c);
      const x = rect.x - piece.left;
      const left = piece.X(x);
      element.style.left = left + 'px';
      element.style.top = (piece.top + piece.Y(rect.y)) + 'px';
      element.style.width = (piece.X(x + rect.cx) - left) + 'px';
      element.style.height = (piece.Y(rect.y + rect.cy) - piece.Y(rect.y)) + 'px';
      element.style.fontSize = narrow ? piece.size + 'px' : '';
    };
    for (const { c, element } of this.placed) {
      if (c.kind !== 'updown') place(element, c, { x: c.x, y: c.y, cx: c.cx, cy: height(c) });
      if (c.kind === 'combo') {
        // The dropped list takes the rest of the template's height, within the screen.
        const piece = pieceOf(c);
        const rest = piece.Y(c.y + c.cy) - piece.Y(c.y + height(c));
        this.controls.get(c.id).list.style.maxHeight = 'min(' + rest + 'px, 60vh)';
      }
    }
    // The up-down sits inside its buddy's right edge, and the buddy gives up that width.
    for (const { c, element } of this.placed) {
      if (c.kind !== 'updown') continue;
      const buddy = this.controls.get(c.buddy);
      place(element, c, c);
      if (!buddy || buddy.kind !== 'edit') continue;
      const width = pieceOf(c).X(c.cx);
      const buddyWidth = parseInt(buddy.element.style.width, 10);
      buddy.element.style.width = (buddyWidth - width) + 'px';
      element.style.left = (parseInt(buddy.element.style.left, 10) + buddyWidth - width) + 'px';
      element.style.top = buddy.element.style.top;
      element.style.width = width + 'px';
      element.style.height = buddy.element.style.height;
      this.buddy = buddy.element;
      this.upDownId = c.id;
    }
    host.style.width = (narrow ? room : formWidth) + 'px';
    host.style.height = top + 'px';
    this.nameControls();
  }

  // The panes' edits named by pane and field: fields is the binding's list of
  // shown fields, each with its caption and its edit in each of the three panes.
  namePanes(fields) {
    const panes = ['悪魔ステータス', '素材悪魔 A', '素材悪魔 B'];
    const bare = { 1: '種族', 2: '名前' };
    let skill = 0;
    for (const row of fields) {
      const caption = row.caption === '特技' || (!row.caption && !bare[row.field]) ? '特技 ' + (++skill) : row.caption || bare[row.field];
      row.controls.forEach((id, pane) => {
        const control = this.controls.get(id);
        if (control) control.element.setAttribute('aria-label', panes[pane] + ' ' + caption);
      });
    }
  }

  // The accessible names: the caption that stands just above or to the left of a
  // control, after the name of the group that frames it.
  nameControls() {
    if (this.named) return;
    this.named = true;
    const labels = this.template.controls.filter((c) => c.kind === 'label' && c.caption);
    const groups = this.template.controls.filter((c) => c.kind === 'groupbox');
    for (const [id, control] of this.controls) {
      const c = control.c;
      if (c.kind === 'label' || c.kind === 'button' || c.kind === 'checkbox') continue;
      const near = labels.find((l) => (Math.abs(l.x - c.x) <= 4 && c.y - (l.y + l.cy) >= -2 && c.y - (l.y + l.cy) <= 4) ||
        (c.x - (l.x + l.cx) >= -1 && c.x - (l.x + l.cx) <= 5 && Math.abs(l.y - c.y) <= 4));
      const group = groups.find((g) => g.caption && c.x >= g.x && c.x < g.x + g.cx && c.y >= g.y && c.y < g.y + g.cy &&
        c.x >= 349);
      let name = kUnlabelled[id] || (near ? near.caption : '');
      if (group) name = group.caption + (name ? ' ' + name : '');
      if (!name) continue;
      const target = control.kind === 'combo' ? control.edit : control.element;
      target.setAttribute('aria-label', name);
      if (control.kind === 'combo') control.list.setAttribute('aria-label', name);
    }
  }
};

// The up-down's buddy steps with the arrow keys, as in the window.
document.addEventListener('keydown', (event) => {
  const form = Zephalon.form;
  if (!form || event.target !== form.buddy || (event.key !== 'ArrowUp' && event.key !== 'ArrowDown')) return;
  event.preventDefault();
  form.spin(form.upDownId, event.key === 'ArrowUp');
});
