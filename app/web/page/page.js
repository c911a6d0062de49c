// The page around the game: lays out the canvas over the whole window, passes pointers, the arrow keys, the
// page's visibility and the safe area to the game, asks a phone held sideways to turn upright, unlocks sound
// on the first tap, keeps the stage from scrolling, zooming or reloading under a drag, registers the service
// worker (and says when a new build is ready) and exposes a small read-only `window.headstart` for tests.
// Loads headstart.js, which reads the Module object made here.
'use strict';

(function() {
  const STATES = ['None', 'Start', 'Play', 'Lose', 'Win'];
  let pixelRatio = 2;          // canvas pixels per CSS pixel, set by the game from its frame times
  const TURN_HINT_MS = 6000;   // how long the hint to turn a sideways phone stays

  const stage = document.getElementById('stage');
  const canvas = document.getElementById('canvas');
  const cover = document.getElementById('cover');
  const statusLine = document.getElementById('status');
  const progressBar = document.getElementById('progress');
  const safeArea = document.getElementById('safe-area');
  const turnHint = document.getElementById('turn-hint');
  const query = new URLSearchParams(location.search);

  let running = false;
  let firstFrameMs = null;

  function call(name, ...args) {
    return running ? Module['_' + name](...args) : undefined;
  }

  // Sound: the toolchain's OpenAL makes its AudioContext before any tap, and browsers start it suspended.
  // Every context made on this page is kept here, and resumed on the first tap (a user gesture).
  const audioContexts = [];
  let soundUnlocked = false;
  const BaseAudioContext = window.AudioContext || window.webkitAudioContext;
  if (BaseAudioContext) {
    const TrackedAudioContext = class extends BaseAudioContext {
      constructor(...options) {
        super(...options);
        audioContexts.push(this);
      }
    };
    window.AudioContext = TrackedAudioContext;
    window.webkitAudioContext = TrackedAudioContext;
  }
  function resumeSound() {
    for (const context of audioContexts) {
      if (context.state !== 'running') context.resume().catch(() => {});
    }
  }
  function unlockSound() {
    if (soundUnlocked) return;
    soundUnlocked = true;
    resumeSound();
  }

  // The stage is the whole window in every shape: the game draws its world to the edges and keeps its
  // screens in the middle, scaled for the shorter side.
  function layout() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    stage.style.width = width + 'px';
    stage.style.height = height + 'px';
    const ratio = Math.min(window.devicePixelRatio || 1, pixelRatio);
    canvas.width = Math.max(1, Math.round(width * ratio));
    canvas.height = Math.max(1, Math.round(height * ratio));
    passSafeArea();
    hintTurning(width > height);
  }

  // A phone held sideways plays too, only smaller: a hint to turn it shows for a few seconds each time it is
  // turned sideways, and goes at once when it is turned back or tapped.
  const phone = window.matchMedia('(pointer: coarse)');
  let sideways = false;
  let hintTimer = 0;
  function hintTurning(wide) {
    const now = wide && phone.matches;
    if (now === sideways) return;
    sideways = now;
    clearTimeout(hintTimer);
    turnHint.classList.toggle('shown', now);
    if (now) hintTimer = setTimeout(() => turnHint.classList.remove('shown'), TURN_HINT_MS);
  }

  // The insets of notches and rounded corners, as far as they reach into the canvas, in canvas pixels.
  function passSafeArea() {
    const style = getComputedStyle(safeArea);
    const rect = canvas.getBoundingClientRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    const scale = canvas.width / rect.width;
    const inset = (padding, gap) => Math.max(0, (parseFloat(padding) || 0) - gap) * scale;
    call('hs_set_safe_area',
      inset(style.paddingLeft, rect.left),
      inset(style.paddingTop, rect.top),
      inset(style.paddingRight, window.innerWidth - rect.right),
      inset(style.paddingBottom, window.innerHeight - rect.bottom));
  }

  // Pointers, touch and mouse alike, in canvas pixels; the canvas keeps a pointer for the whole drag.
  function at(event) {
    const rect = canvas.getBoundingClientRect();
    return [(event.clientX - rect.left) * canvas.width / rect.width,
      (event.clientY - rect.top) * canvas.height / rect.height];
  }
  const pressed = new Set();
  canvas.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse' && event.button !== 0) return;
    event.preventDefault();
    canvas.setPointerCapture(event.pointerId);
    pressed.add(event.pointerId);
    call('hs_pointer_down', event.pointerId, ...at(event));
    turnHint.classList.remove('shown');
  });
  canvas.addEventListener('pointermove', (event) => {
    if (!pressed.has(event.pointerId)) return;
    event.preventDefault();
    const moves = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    const last = moves.length ? moves[moves.length - 1] : event;
    call('hs_pointer_move', event.pointerId, ...at(last));
  });
  function release(event) {
    if (!pressed.delete(event.pointerId)) return;
    event.preventDefault();
    call('hs_pointer_up', event.pointerId, ...at(event));
    unlockSound();
  }
  canvas.addEventListener('pointerup', release);
  canvas.addEventListener('pointercancel', (event) => {
    if (!pressed.delete(event.pointerId)) return;
    call('hs_pointer_cancel');
  });
  canvas.addEventListener('lostpointercapture', (event) => {
    if (pressed.delete(event.pointerId)) call('hs_pointer_cancel');
  });
  // The arrow keys steer as on the desktop: the game drags a finger of its own while one is held.
  const arrows = {ArrowLeft: false, ArrowRight: false};
  function passSteering() {
    call('hs_set_steering', (arrows.ArrowRight ? 1 : 0) - (arrows.ArrowLeft ? 1 : 0));
  }
  function setArrow(event, down) {
    if (!(event.key in arrows)) return;
    event.preventDefault();
    arrows[event.key] = down;
    passSteering();
  }
  function releaseArrows() {
    arrows.ArrowLeft = arrows.ArrowRight = false;
    passSteering();
  }
  window.addEventListener('keydown', (event) => {
    setArrow(event, true);
    unlockSound();
  });
  window.addEventListener('keyup', (event) => setArrow(event, false));
  window.addEventListener('blur', releaseArrows);

  // No scrolling, zooming, text selection, context menu or pull-to-refresh under a finger on the stage (the
  // viewport itself allows zooming, for those who need it outside the game).
  const stop = (event) => event.preventDefault();
  for (const name of ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'gesturechange', 'dblclick',
    'contextmenu', 'selectstart']) {
    stage.addEventListener(name, stop, {passive: false});
  }
  stage.addEventListener('wheel', (event) => { if (event.ctrlKey) event.preventDefault(); }, {passive: false});

  // Hidden pages pause the game (and save); some phones skip visibilitychange, so pagehide counts too.
  let shown = true;
  function setShown(value) {
    if (value === shown) return;
    shown = value;
    for (const id of pressed) canvas.releasePointerCapture?.(id);
    pressed.clear();
    if (!value) releaseArrows();
    call('hs_set_shown', value ? 1 : 0);
    if (!value) {
      for (const context of audioContexts) context.suspend().catch(() => {});
    } else if (soundUnlocked) {
      resumeSound();
    }
  }
  document.addEventListener('visibilitychange', () => setShown(document.visibilityState === 'visible'));
  window.addEventListener('pagehide', () => setShown(false));
  window.addEventListener('pageshow', () => setShown(document.visibilityState !== 'hidden'));

  window.addEventListener('resize', layout);
  window.addEventListener('orientationchange', layout);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', layout);

  function showFailure(text) {
    cover.classList.remove('gone');
    progressBar.hidden = true;
    statusLine.textContent = text;
  }

  const args = [];
  if (query.get('autoplay') === '1') args.push('--autoplay');
  // The game checks the number: a bad one must not fall back to the player's own save.
  if (query.has('level')) args.push('--level', query.get('level'));

  window.Module = {
    canvas,
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (progress) progressBar.value = Number(progress[1]) / Number(progress[2]);
    },
    onRuntimeInitialized: () => {
      running = true;
      layout();
    },
    onFirstFrame: () => {
      firstFrameMs = performance.now();
      cover.classList.add('gone');
      passSafeArea();
      registerWorker();
    },
    setPixelRatio: (ratio) => {
      pixelRatio = ratio;
      layout();
    },
    onFailure: (reason) => showFailure('Cannot start: ' + reason),
    onAbort: (reason) => showFailure('The game stopped: ' + reason),
  };

  const readout = (name, read) => [name, {get: read, enumerable: true}];
  const text = (name) => {
    const pointer = call(name);
    return pointer ? Module.UTF8ToString(pointer) : '';
  };
  // The texts (or the buttons' names) on screen with where they are, in page pixels: {text, x, y}.
  function screenTexts(exported = 'hs_texts') {
    const rect = canvas.getBoundingClientRect();
    const scale = rect.width / canvas.width;
    return text(exported).split('\n').filter((line) => line).map((line) => {
      const [x, y, ...words] = line.split(' ');
      return {text: words.join(' '), x: rect.left + Number(x) * scale, y: rect.top + Number(y) * scale};
    });
  }
  Object.defineProperty(window, 'headstart', {
    value: Object.freeze(Object.create(null, Object.fromEntries([
      readout('ready', () => running && call('hs_running') === 1),
      readout('state', () => STATES[call('hs_state')] || 'None'),
      readout('levelText', () => text('hs_level_text')),
      readout('texts', () => screenTexts()),
      readout('buttons', () => screenTexts('hs_buttons')),
      readout('money', () => call('hs_money') ?? 0),
      readout('playerX', () => call('hs_player_x') ?? 0),
      readout('steerX', () => call('hs_steer_x') ?? 0),
      readout('progress', () => call('hs_progress') ?? 0),
      readout('hintShown', () => call('hs_hint_shown') === 1),
      readout('musicVolume', () => call('hs_music_volume') ?? 0),
      readout('effectsVolume', () => call('hs_effects_volume') ?? 0),
      readout('frames', () => call('hs_frames') ?? 0),
      readout('drawCalls', () => call('hs_draw_calls') ?? 0),
      readout('frameMs', () => call('hs_frame_ms') ?? 0),
      readout('drawMs', () => call('hs_draw_ms') ?? 0),
      readout('allocations', () => call('hs_allocations') ?? 0),
      readout('sceneSignature', () => call('hs_scene_signature') ?? 0),
      readout('frameTime', () => call('hs_frame_time') ?? 0),
      readout('timeScale', () => call('hs_time_scale') ?? 1),
      readout('gameShown', () => call('hs_game_shown') === 1),
      readout('paused', () => call('hs_paused') === 1),
      readout('turnHint', () => turnHint.classList.contains('shown')),
      readout('firstFrameMs', () => firstFrameMs),
      readout('sound', () => (audioContexts.length ? audioContexts[0].state : 'none')),
      readout('saving', () => Boolean(Module.hsFlush && (Module.hsFlush.running || Module.hsFlush.again))),
      readout('autoplay', () => args.includes('--autoplay')),
      readout('updateReady', () => updateReady),
      ['frameData', {value: () => JSON.parse(text('hs_frame_json') || 'null'), enumerable: false}],
    ]))),
  });

  layout();

  // The game (headstart.js, then its .wasm and .data) loads once the loading screen is painted: the player
  // sees the title at once, and the downloads and the game's start never hold up that first paint. A browser
  // that reports no paints, or paints late (a busy phone, a page opened hidden), loads it 300 ms after the
  // page's start all the same.
  let gameLoading = false;
  function loadGame() {
    if (gameLoading) return;
    gameLoading = true;
    const game = document.createElement('script');
    game.src = 'headstart.js';
    document.body.appendChild(game);
  }
  if (window.PerformanceObserver && PerformanceObserver.supportedEntryTypes?.includes('paint')) {
    new PerformanceObserver((list, observer) => {
      if (!list.getEntries().some((entry) => entry.name === 'first-contentful-paint')) return;
      observer.disconnect();
      setTimeout(loadGame);
    }).observe({type: 'paint', buffered: true});
    setTimeout(loadGame, 300);
  } else {
    requestAnimationFrame(() => setTimeout(loadGame));
  }

  // A new build found in the background is kept for the next start; a small line says so.
  let updateReady = false;
  function watchForUpdate(registration) {
    const tell = () => {
      updateReady = true;
      document.getElementById('update').hidden = false;
    };
    if (registration.waiting && navigator.serviceWorker.controller) tell();
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker?.addEventListener('statechange', () => {
        if (worker.state === 'installed' && navigator.serviceWorker.controller) tell();
      });
    });
  }

  // Registered once the game draws: on a first visit the worker's copy of every file then comes after the
  // game's own download, not beside it.
  let workerRegistered = false;
  function registerWorker() {
    if (workerRegistered || !('serviceWorker' in navigator) || !window.isSecureContext) return;
    workerRegistered = true;
    navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).then(watchForUpdate, (error) => {
      console.warn('headstart: no offline play: ' + error);
    });
  }
})();
