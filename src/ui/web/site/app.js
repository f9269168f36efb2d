// The page: loads the module, builds the navigator form over it, the tab bar of
// the three tools, and says in plain words what went wrong when something does.
'use strict';

(function () {
  const Z = window.Zephalon;
  const messageBox = document.getElementById('message');
  const closeBox = document.getElementById('message-close');
  let failed = false;

  // A notice (a cut input, a refused clipboard) goes when the player closes it or
  // acts again: a click, a tap or a change anywhere but on it. What stops the page stays.
  Z.showMessage = function (text) {
    messageBox.textContent = text;
    messageBox.hidden = !text;
    closeBox.hidden = !text || failed;
  };
  closeBox.addEventListener('click', () => Z.showMessage(''));
  // Caught on the way down, before the act itself may say something new.
  const dismiss = (event) => {
    if (!failed && !messageBox.hidden && !closeBox.parentElement.contains(event.target)) Z.showMessage('');
  };
  for (const type of ['click', 'input', 'change']) document.addEventListener(type, dismiss, true);

  function fail(text) {
    failed = true;
    document.body.classList.remove('loading');
    document.body.classList.add('failed');
    Z.showMessage(text);
  }
  const kLoadFailed = 'プログラム本体を読み込めませんでした。ネットワークの状態を確かめて、ページを再読み込みしてください。';
  const kBroken = 'プログラム本体（WebAssembly）を読み込めないか、内容が壊れているため起動できません。ページを再読み込みしてください。直らない場合はサイトの管理者にお知らせください。';
  const kCrashed = '内部エラーが起きたため、操作を続けられません。ページを再読み込みしてください。';
  const kSlow = 'プログラム本体の読み込みに時間がかかっています…';

  // Calls into the module; a fault there stops the page with a message, never silently.
  function guarded(call) {
    return function () {
      if (failed) return undefined;
      try {
        return call.apply(null, arguments);
      } catch (error) {
        console.error(error);
        fail(kCrashed);
        return undefined;
      }
    };
  }

  function start(module) {
    performance.mark('zephalon-module-ready');
    const template = JSON.parse(Z.textAt(module, module._zw_template()));
    const host = document.getElementById('form');
    const form = new Z.Form(host, template,
      guarded((id, code) => module._zw_notify(id, code)),
      guarded((id, up) => module._zw_spin(id, up ? 1 : 0)));
    form.module = module;
    form.namePanes(JSON.parse(Z.textAt(module, module._zw_pane_fields())));
    module.form = form;
    Z.form = form;
    performance.mark('zephalon-form-built');
    guarded(() => module._zw_start())();
    performance.mark('zephalon-form-filled');
    if (failed) return;
    Z.showMessage('');
    // The tools are built when first shown: the form comes first.
    Z.tools = null;
    Z.openTools = guarded((view) => {
      if (!Z.tools) Z.tools = new Z.Tools(module, guarded);
      Z.tools.showing(view);
    });
    document.getElementById('new-document').addEventListener('click', guarded(() => module._zw_new_document()));
    let width = window.innerWidth;
    window.addEventListener('resize', () => {
      if (window.innerWidth === width) return;
      width = window.innerWidth;
      form.layout();
    });
    let view = null;
    try {
      view = window.sessionStorage.getItem(kViewKey);
    } catch (error) {
      view = null;
    }
    if (tabs.some((tab) => tab.dataset.view === view)) Z.showView(view);
    document.body.classList.remove('loading');
    Z.ready = true;
    document.dispatchEvent(new Event('zephalon-ready'));
  }

  // The tab bar: the navigator and the three tools as views of one page.
  const tabs = [...document.querySelectorAll('[role="tab"]')];
  // The view shown in this tab, kept for a reload: a phone's browser reloads a page it put aside.
  const kViewKey = 'zephalon.view';
  Z.showView = function (name) {
    try {
      window.sessionStorage.setItem(kViewKey, name);
    } catch (error) {
      // Not kept: a reload shows the navigator.
    }
    if (name !== 'navigator' && Z.openTools) Z.openTools(name);
    for (const tab of tabs) {
      const chosen = tab.dataset.view === name;
      tab.setAttribute('aria-selected', String(chosen));
      tab.tabIndex = chosen ? 0 : -1;
      document.getElementById('view-' + tab.dataset.view).hidden = !chosen;
    }
    if (name === 'navigator' && Z.form) Z.form.layout();
  };
  for (const tab of tabs) {
    tab.addEventListener('click', () => Z.showView(tab.dataset.view));
    tab.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (!step) return;
      const next = tabs[(tabs.indexOf(tab) + step + tabs.length) % tabs.length];
      Z.showView(next.dataset.view);
      next.focus();
    });
  }

  // A tool's pick: the demon becomes the navigator's target, as a level-list pick makes it.
  Z.showTarget = function (position) {
    if (!Z.form) return;
    Z.showView('navigator');
    Z.form.setCurSel(1024, position);
    Z.form.report(1024, Z.codes.CBN_SELCHANGE);
  };

  // The module's script was started by the page's head.
  const slow = setTimeout(() => { if (!Z.ready && !failed) Z.showMessage(kSlow); }, 8000);
  function scriptArrived() {
    const state = window.zephalonScript ? window.zephalonScript.state : 'failed';
    if (state === 'loading') return;
    document.removeEventListener('zephalon-script', scriptArrived);
    if (state === 'failed') {
      fail(kLoadFailed);
      return;
    }
    performance.mark('zephalon-module-loaded');
    if (typeof window.ZephalonModule !== 'function') {
      fail(kBroken);
      return;
    }
    window.ZephalonModule({
      form: {},
      onAbort: () => fail(Z.ready ? kCrashed : kBroken),
      printErr: (text) => console.warn(text),
    }).then((module) => {
      clearTimeout(slow);
      if (!failed) start(module);
    }, () => fail(kBroken));
  }
  document.addEventListener('zephalon-script', scriptArrived);
  scriptArrived();

  const fromFile = location.protocol === 'file:';
  if (!fromFile && 'serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
})();
