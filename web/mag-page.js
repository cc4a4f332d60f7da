// The page around the canvas: its size on the screen, the full screen, the
// controls (full screen, sound, back, tracks), the address that follows the
// article being read, the text given to screen readers, the end of the
// reader, and the isolation the program's threads need.
'use strict';

const magPage = (() => {
  const ARTICLE = /^(intro|scene([1-9]|1[01])|coding([1-9]|10))$/;
  let stage = null, canvas = null;
  let current = -1;          // the reader's view (WebView codes of page_web.h)
  let ignorePop = 0;         // back steps the page took itself
  let startArticle = null;

  // The picture fills the window as the desktop's full screen does: whole
  // device pixels per picture pixel where the window leaves room for 640x480
  // at least once, else shrunk with its aspect kept. The options window's
  // smaller picture is drawn at the same scale in the middle, so nothing
  // jumps while the reader starts.
  function layout() {
    if (!stage) return;
    const ratio = window.devicePixelRatio || 1;
    const width = document.documentElement.clientWidth, height = window.innerHeight;
    const whole = Math.floor(Math.min((width * ratio) / 640, (height * ratio) / 480));
    const scale = whole >= 1 ? whole / ratio : Math.min(width / 640, height / 480);
    stage.style.width = `${640 * scale}px`;
    stage.style.height = `${480 * scale}px`;
    canvas.style.width = `${canvas.width * scale}px`;
    canvas.style.height = `${canvas.height * scale}px`;
    canvas.classList.toggle('smooth', whole < 1);
  }

  function fullScreen(on) {
    if (on && !document.fullscreenElement && document.documentElement.requestFullscreen)
      document.documentElement.requestFullscreen().catch(() => {});  // refused without a click or key
    else if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
  }

  function nameOf(code) {
    if (code >= 200) return `coding${code - 200}`;
    if (code >= 100) return `scene${code - 100}`;
    return null;
  }

  function describe(code) {
    const article = nameOf(code);
    if (article) return article.replace(/(\D+)(\d+)/, (_, s, n) => `${s === 'scene' ? 'Scene' : 'Coding'} article ${n}`);
    return ['Introduction', 'Scene articles: choose one with the arrow keys and Return',
      'Coding articles: choose one with the arrow keys and Return', 'Options: music tracks 1 to 10'][code] || '';
  }

  function addressWith(article) {
    const url = new URL(location.href);
    if (article) url.searchParams.set('article', article);
    else url.searchParams.delete('article');
    return url.pathname + url.search + url.hash;
  }

  // What the reader shows now: the address follows the article (a copied
  // link opens it), and screen readers get its name and text.
  function view(code) {
    current = code;
    const article = nameOf(code);
    const shown = new URL(location.href).searchParams.get('article');
    if (article && shown !== article) {
      if (shown && history.state && history.state.magArticle) history.replaceState({ magArticle: article }, '', addressWith(article));
      else history.pushState({ magArticle: article }, '', addressWith(article));
    } else if (!article && shown) {
      // The reader left the article itself: the step into it is taken back.
      if (history.state && history.state.magArticle) {
        ignorePop++;
        history.back();
      } else {
        history.replaceState(null, '', addressWith(null));
      }
    }
    document.getElementById('view').textContent = describe(code);
    const text = document.getElementById('article-text');
    const file = article || (code === 0 ? 'intro' : null);
    text.textContent = file ? articleText(file) : '';
    document.getElementById('back').disabled = !article;
  }

  // An article's text without its one-byte markup.
  function articleText(name) {
    try {
      const bytes = Module.magRead(`/data/articles/${name}.txt`);
      let text = '';
      for (const b of bytes) text += b === 10 || b >= 32 ? String.fromCharCode(b) : b === 13 ? '' : ' ';
      return text;
    } catch {
      return '';
    }
  }

  function explain(text) {
    const line = document.getElementById('line');
    line.classList.add('explanation');
    line.textContent = text;
    document.getElementById('progress').hidden = true;
    document.getElementById('controls').hidden = true;
    stage.hidden = true;
  }

  // Threads need cross-origin isolation. A host that cannot send its two
  // headers gets them from our service worker, after one reload.
  function whenIsolated(start) {
    if (self.crossOriginIsolated) {
      sessionStorage.removeItem('mag-sw-reload');
      start();
      return;
    }
    const without = 'This page needs a browser that can isolate it (cross-origin isolation) for the ' +
      'threads of its program. ';
    const how = 'The host sends neither "Cross-Origin-Opener-Policy: same-origin" nor ' +
      '"Cross-Origin-Embedder-Policy: require-corp", and the page\'s service worker could not add them';
    if (!('serviceWorker' in navigator) || !self.isSecureContext) {
      explain(without + how + ' (service workers need https or localhost).');
      return;
    }
    if (sessionStorage.getItem('mag-sw-reload')) {
      sessionStorage.removeItem('mag-sw-reload');
      explain(without + how + '.');
      return;
    }
    navigator.serviceWorker.register('mag-sw.js').then((registration) => {
      const reload = () => {
        sessionStorage.setItem('mag-sw-reload', '1');
        location.reload();
      };
      if (registration.active && navigator.serviceWorker.controller) reload();
      else navigator.serviceWorker.addEventListener('controllerchange', reload);
    }, (e) => explain(without + how + ` (${e.message}).`));
  }

  // The options window has no view of the reader's: its name and keys.
  function windowOpened(title) {
    if (/options window$/.test(title))
      document.getElementById('view').textContent =
        'Options: display mode, sound and audio quality. Return starts the magazine, Esc leaves.';
  }

  function ended() {
    const again = document.getElementById('again');
    again.hidden = false;
    document.getElementById('controls').hidden = true;
    document.getElementById('view').textContent = 'The reader has ended.';
    again.focus();
  }

  function setup() {
    stage = document.getElementById('stage');
    canvas = document.getElementById('screen');
    window.addEventListener('resize', layout);
    document.addEventListener('fullscreenchange', layout);
    layout();
    const query = new URLSearchParams(location.search);
    const wanted = query.get('article');
    if (wanted !== null) {
      if (ARTICLE.test(wanted)) startArticle = wanted;
      else console.warn(`There is no article "${wanted}": the magazine opens at its start.`);
      // The article's own step is made when it opens (view), so that the
      // back button then leads to its list.
      history.replaceState(null, '', addressWith(null));
    }
    window.addEventListener('popstate', () => {
      if (ignorePop) { ignorePop--; return; }
      // The browser's back button: Esc, as the reader knows it.
      if (nameOf(current)) magHost.press('Escape');
    });
    const button = (id, action) => document.getElementById(id).addEventListener('click', (e) => {
      action(e);
      canvas.focus();
    });
    button('full', () => fullScreen(!document.fullscreenElement));
    button('mute', () => {
      const off = !magHost.muted();
      magHost.setMuted(off);
      const mute = document.getElementById('mute');
      mute.setAttribute('aria-pressed', String(off));
      mute.textContent = off ? 'Sound off' : 'Sound on';
    });
    button('back', () => magHost.press('Escape'));
    const tracks = document.getElementById('tracks');
    for (let n = 1; n <= 10; n++) {
      const b = document.createElement('button');
      b.textContent = String(n);
      b.title = `Music track ${n}`;
      b.addEventListener('click', () => { magHost.press(`Digit${n % 10}`); canvas.focus(); });
      tracks.appendChild(b);
    }
    button('tracks-button', () => {
      tracks.hidden = !tracks.hidden;
      document.getElementById('tracks-button').setAttribute('aria-expanded', String(!tracks.hidden));
    });
    document.getElementById('again').addEventListener('click', () => location.reload());
  }

  return {
    setup, layout, fullScreen, view, explain, whenIsolated, windowOpened, ended,
    // The program's command line: the article a link asked for.
    arguments: () => (startArticle ? ['--article', startArticle] : []),
  };
})();
