#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
"""The program's page in browsers, used as a person uses it.

   tests/web/page_test.py SITE SCREENSHOTS

Serves the folder SITE on 127.0.0.1 and drives the page with the mouse, the keyboard and
touches. In WebKitGTK, Safari's engine, on the X server of DISPLAY, and in headless Firefox: the
designed state with the focus at start, the calculations, a failure's message and About. In
headless Chromium: the same
at device pixel ratios 1 and 2, the keyboard alone, a phone and a tablet with touch, then
offline once the page has been visited, and in a browser without WebAssembly. It reads what
the page shows: the boxes through the clipboard (Ctrl+A, Ctrl+C), the captions, labels and messages from Qt's
accessibility layer, which mirrors the widgets as HTML elements, and the windows' places and
pixels from the page. It saves screenshots in SCREENSHOTS and fails when one check fails."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browsers import ENGINES, Browser, Server  # noqa: E402

TITLE = 'Velmoric Flow Equations'
CAPTION = 'VelmoricFlow Equations'
# The main window's client area, 3315 x 2730 twips, in CSS pixels; its menu bar comes on top.
CLIENT = (221, 182)
# Put in the clipboard before each copy: an empty box copies nothing and leaves it there.
NOTHING = '\u2400 nothing copied'

failures = []
# The About window's width with a mouse, in CSS pixels, against which a touch screen's is checked.
about_width = []


def check(condition, what):
    print(f'{"PASS" if condition else "FAIL"}  {what}')
    if not condition:
        failures.append(what)
    return condition


ROOT = "document.querySelector('#screen > div').shadowRoot"
# Every window of the page, from the back: its title, its place and its canvas's, the canvas's
# pixels, and the visible elements of its accessibility layer with their roles and texts.
WINDOWS = ROOT + r""".querySelectorAll('.qt-window')"""
DESCRIBE = r"""(() => {
  const box = e => { const r = e.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; };
  return [...ROOT.querySelectorAll('.qt-window')].map(w => {
    const name = w.querySelector('.window-name');
    const canvas = w.querySelector('canvas');
    const items = [...w.querySelectorAll('.qt-window-a11y-container *')]
      .filter(e => e.getClientRects().length && e.getBoundingClientRect().width > 0)
      .map(e => ({tag: e.tagName, type: e.type || '', role: e.getAttribute('role') || '',
                  text: e.tagName === 'TEXTAREA' ? e.value : e.innerText, checked: !!e.checked,
                  box: box(e)}));
    return {title: name ? name.innerText : '', titleWhole: name ? name.scrollWidth <= name.clientWidth : false,
            box: box(w), canvas: box(canvas), pixels: [canvas.width, canvas.height], items};
  });
})()""".replace('ROOT', ROOT)


class Calculator:
    """The page as its user sees it."""

    def __init__(self, browser, url, width, height, scale=1, mobile=False, factor=1):
        """FACTOR: how many times its designed size the page draws the windows."""
        self.page = browser.page(width, height, scale, mobile)
        self.url = url
        self.mobile = mobile
        self.width, self.height, self.scale, self.factor = width, height, scale, factor

    def load(self):
        self.page.open(self.url)
        self.page.wait_for("document.getElementById('status')?.hidden", 90, 'the program to start')
        self.page.wait_for(f"{WINDOWS}.length > 0", 30, 'the main window')
        # The accessibility layer, switched on as a screen reader's user does with its button,
        # once the window is up to take it.
        enabled = ROOT + ".querySelector('.qt-window-a11y-container input')"
        deadline = time.monotonic() + 30
        while not self.page.evaluate(f'!!{enabled}'):
            if time.monotonic() > deadline:
                raise AssertionError('the accessibility layer did not come up')
            self.page.evaluate(
                ROOT + ".querySelector('.hidden-visually-read-by-screen-reader')?.click()")
            time.sleep(0.3)

    def windows(self):
        windows = self.page.evaluate(DESCRIBE)
        # Qt's accessibility layer places its elements at the windows' designed sizes, whatever
        # the scale factor: each is put where the canvas draws its widget.
        for window in windows:
            cx, cy = window['canvas'][:2]
            for item in window['items']:
                x, y, w, h = item['box']
                item['box'] = [cx + (x - cx) * self.factor, cy + (y - cy) * self.factor,
                               w * self.factor, h * self.factor]
        return windows

    def main(self):
        return self.windows()[0]

    def _items(self, window=None):
        return (window or self.main())['items']

    def rows(self):
        """The labels of the quantity rows that show, from the top, as their pixels tell: the
        accessibility layer keeps hidden widgets, and reorders what changes."""
        labels = sorted((i for i in self._items() if i['tag'] == 'TEXTAREA'
                         and i['text'] in ('M =', 'rho o over rho =', 'Po/P =', 'To/T =')),
                        key=lambda i: i['box'][1])
        return [label['text'] for label in labels if self._drawn(label['box'])]

    def _drawn(self, box):
        """Whether anything dark, text or a border, is drawn in the box, a page's rectangle."""
        x, y, w, h = box
        return self.page.evaluate(r"""(() => {
          const canvas = ROOT.querySelector('.qt-window canvas');
          const at = canvas.getBoundingClientRect(), scale = canvas.width / at.width;
          const data = canvas.getContext('2d').getImageData(
            Math.round((X - at.x) * scale), Math.round((Y - at.y) * scale),
            Math.round(W * scale), Math.round(H * scale)).data;
          for (let i = 0; i < data.length; i += 4)
            if (data[i] + data[i + 1] + data[i + 2] < 300) return true;
          return false;
        })()""".replace('ROOT', ROOT).replace('X', str(x)).replace('Y', str(y))
                                  .replace('W', str(w)).replace('H', str(h)))

    def _box_of(self, label):
        items = self._items()
        found = [i['box'] for i in items if i['tag'] == 'TEXTAREA' and i['text'] == label]
        if not found:
            raise AssertionError(f'no label "{label}"')
        lx, ly, lw, lh = found[0]
        beside = [i['box'] for i in items if i['tag'] == 'INPUT' and i['type'] == 'text'
                  and abs(i['box'][1] + i['box'][3] / 2 - ly - lh / 2) < 6 * self.factor and i['box'][0] > lx]
        return min(beside, key=lambda b: b[0])

    def _options(self):
        return sorted((i for i in self._items() if i['type'] == 'radio'), key=lambda i: i['box'][1])

    def caption(self):
        buttons = [i for i in self._items() if i['tag'] == 'BUTTON' and i['role'] != 'menuitem']
        return buttons[0]['text'] if buttons else None

    def chosen(self):
        return [o['checked'] for o in self._options()]

    def press(self, box):
        x, y, w, h = box
        if self.mobile:
            self.page.tap(x + w / 2, y + h / 2)
        else:
            self.page.click(x + w / 2, y + h / 2)
        time.sleep(0.15)

    def choose(self, index):
        self.press(self._options()[index]['box'])

    def click_button(self):
        buttons = [i for i in self._items() if i['tag'] == 'BUTTON' and i['role'] != 'menuitem']
        self.press(buttons[0]['box'])

    def about(self):
        menu = [i for i in self._items() if i['role'] == 'menuitem']
        self.press(menu[0]['box'])

    def box(self, label):
        """What the box beside the label holds, copied as a user copies it."""
        self.page.write_clipboard(NOTHING)
        self.press(self._box_of(label))
        self.page.key('a', modifiers=2)
        self.page.key('c', modifiers=2)
        time.sleep(0.15)
        text = self.page.read_clipboard()
        return '' if text == NOTHING else text

    def type_into(self, label, text):
        self.press(self._box_of(label))
        self.page.key('a', modifiers=2)
        self.page.type(text)

    def enter(self, option, label, text):
        """Chooses the option, types the text into its box and presses Enter: the boxes then."""
        self.choose(option)
        self.type_into(label, text)
        self.page.key('Enter')
        time.sleep(0.3)
        return self.boxes()

    def boxes(self):
        return [self.box(label) for label in ('M =', 'Po/P =', 'To/T =', 'rho o over rho =')]

    def message(self):
        """The text and title of the message box that is open, or None."""
        windows = self.windows()
        if len(windows) < 2 or windows[-1]['title'] == 'About':
            return None
        texts = [i['text'] for i in windows[-1]['items'] if i['tag'] == 'TEXTAREA']
        return windows[-1]['title'], ' '.join(texts)

    def wait_for_message(self):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            message = self.message()
            if message and message[1]:
                return message
            time.sleep(0.1)
        return None

    def screenshot(self, folder, name):
        self.page.screenshot(os.path.join(folder, f'{name}.png'))


def whole_and_sharp(calculator, where):
    factor = calculator.factor
    window = calculator.main()
    x, y, w, h = window['box']
    check(x >= 0 and y >= 0 and x + w <= calculator.width and y + h <= calculator.height,
          f'{where}: the main window is whole on the page ({x:.0f}, {y:.0f}, {w:.0f} x {h:.0f})')
    check(y <= 8, f'{where}: the main window is at the top of the page')
    canvas = window['canvas']
    width, height = CLIENT[0] * factor, CLIENT[1] * factor
    check(abs(canvas[2] - width) <= 1 and height + 15 <= canvas[3] <= height + 30 * factor,
          f'{where}: the client area is {width:.0f} x {height:.0f} CSS pixels under the menu bar '
          f'({canvas[2]:.0f} x {canvas[3]:.0f})')
    check(window['pixels'] == [round(canvas[2] * calculator.scale), round(canvas[3] * calculator.scale)],
          f'{where}: the window is drawn in device pixels ({window["pixels"]} at {calculator.scale})')
    check(window['title'] == CAPTION and window['titleWhole'],
          f'{where}: the title bar shows the whole caption "{window["title"]}"')


def designed_state(calculator, where):
    check(calculator.page.evaluate('document.title') == TITLE, f'{where}: the page\'s title')
    check(calculator.rows() == ['M =', 'rho o over rho =', 'Po/P =', 'To/T ='],
          f'{where}: the four rows show at start')
    check(calculator.caption() == 'Choose an input option', f'{where}: the button\'s caption at start')
    check(calculator.chosen() == [False, False, False], f'{where}: no option is chosen at start')
    check(calculator.box('gamma =') == '1.4' and calculator.boxes() == ['0', '1', '1', '1'],
          f'{where}: the boxes hold 1.4, 0, 1, 1 and 1 at start')


def calculations(calculator, where, shots):
    calculator.click_button()
    message = calculator.wait_for_message()
    check(message == (TITLE, 'choose an input parameter'),
          f'{where}: with no option chosen the message says "choose an input parameter" ({message})')
    calculator.screenshot(shots, f'{where}-message')
    calculator.page.key('Enter')
    time.sleep(0.3)
    check(calculator.message() is None, f'{where}: OK closes the message')

    calculator.choose(1)
    rows, caption = calculator.rows(), calculator.caption()
    check(rows == ['Po/P ='] and caption == 'Input value then CLICK',
          f'{where}: choosing Po/P leaves its row alone and asks for the value ({rows}, {caption})')
    text = calculator.box('Po/P =')
    check(text == ' ', f'{where}: the Po/P box holds a single space ("{text}")')
    calculator.type_into('Po/P =', '2')
    calculator.click_button()
    boxes = calculator.boxes()
    check(boxes == ['1.0465', '2', '1.219', '1.6407'],
          f'{where}: Po/P = 2 gives 1.0465, 2, 1.219 and 1.6407 ({boxes})')
    calculator.screenshot(shots, f'{where}-po-p-2')

    # Option, its row's label, the input, and the boxes M, Po/P, To/T and ρo/ρ after Enter.
    for option, label, text, expected in (
            (0, 'M =', '2', ['2', '7.8244', '1.8', '4.3469']),
            (2, 'To/T =', '2', ['2.2361', '11.3137', '2', '5.6569'])):
        boxes = calculator.enter(option, label, text)
        check(boxes == expected, f'{where}: {label} {text} with Enter gives {expected} ({boxes})')

    calculator.choose(1)
    calculator.type_into('Po/P =', '0.5')
    calculator.click_button()
    message = calculator.wait_for_message()
    expected = ('No Mach number gives Po/P = 0.5 with \u03b3 = 1.4: it would take the square root '
                'of a negative number. Po/P must be at least 1 when \u03b3 is above 1.')
    check(message == (TITLE, expected), f'{where}: Po/P = 0.5 says why it has no result ({message})')
    calculator.page.key('Enter')
    time.sleep(0.3)
    check(calculator.message() is None, f'{where}: OK closes the failure\'s message')

    calculator.about()
    calculator.page.wait_for(f"{WINDOWS}.length === 2", 10, 'the About window')
    calculator.about()
    time.sleep(0.5)
    titles = [w['title'] for w in calculator.windows()]
    check(titles == [CAPTION, 'About'], f'{where}: About opens one window, however often ({titles})')
    calculator.screenshot(shots, f'{where}-about')
    about_width.append(calculator.windows()[1]['canvas'][2])
    check(calculator.enter(1, 'Po/P =', '2')[0] == '1.0465',
          f'{where}: with About open the main window calculates')


def focus_at_start(calculator, where):
    calculator.page.type('7')
    time.sleep(0.2)
    boxes = calculator.boxes()
    check(boxes == ['0', '1', '1', '17'],
          f'{where}: the first keys typed go to the rho o over rho box, as on the desktop ({boxes})')


FOCUSED = "document.activeElement?.tagName === 'INPUT'"


def touch_keyboard(touch, where):
    """Taps Po/P, its box and the button, and checks where the keyboard comes up."""
    touch.page.evaluate("(window.focusedAnew = 0, document.addEventListener('focusin', "
                        "e => { if (e.target.tagName === 'INPUT') window.focusedAnew++; }, true))")
    touch.choose(1)
    check(not touch.page.evaluate(FOCUSED), f'{where}: tapping an option brings up no keyboard')
    touch.press(touch._box_of('Po/P ='))
    check(touch.page.evaluate(FOCUSED), f'{where}: tapping a box brings up the keyboard')
    touch.page.type('2')
    touch.click_button()
    check(not touch.page.evaluate(FOCUSED),
          f'{where}: tapping the button after typing puts the keyboard away')
    check(touch.boxes() == ['1.0465', '2', '1.219', '1.6407'], f'{where}: taps calculate Po/P = 2')
    touch.press(touch._box_of('Po/P ='))
    before = touch.page.evaluate('window.focusedAnew')
    touch.press(touch._box_of('Po/P ='))
    check(touch.page.evaluate(f'{FOCUSED} && window.focusedAnew > {before}'),
          f'{where}: a tap on a box whose keyboard was put away brings it up again')
    touch.click_button()


def keyboard_alone(calculator, where):
    # From the γ box, Tab goes to the options, Space chooses M, Tab goes to its box and then,
    # past the hidden ones, to the button.
    calculator.press(calculator._box_of('gamma ='))
    for key in ('Tab', 'Space'):
        calculator.page.key(key)
    time.sleep(0.2)
    check(calculator.rows() == ['M ='], f'{where}: Tab and Space choose M')
    calculator.page.key('Tab')
    calculator.page.type('1')
    calculator.page.key('Tab')
    calculator.page.key('Space')
    time.sleep(0.3)
    check(calculator.boxes() == ['1', '1.8929', '1.2', '1.5774'],
          f'{where}: typing M = 1 and pressing the button with Space gives 1, 1.8929, 1.2 and 1.5774')


def early_download(calculator, where):
    """At a first visit the program's code is asked for as the page is read, before the
    scripts that use it have arrived, and only once."""
    starts, scripts_in = calculator.page.evaluate("""(() => {
      const entries = performance.getEntriesByType('resource');
      return [entries.filter(e => e.name.endsWith('.wasm')).map(e => e.startTime),
              Math.max(...entries.filter(e => e.name.endsWith('.js')).map(e => e.responseEnd))];
    })()""")
    check(len(starts) == 1 and starts[0] < scripts_in,
          f'{where}: the .wasm is asked for once, before the scripts are in '
          f'({starts} against {scripts_in:.0f} ms)')


def every_engine(engine, url, shots):
    """What the page does in every engine: the code asked for at once, the designed state,
    with the focus at start in the rho o over rho box, the calculations, a failure's message
    closed with OK, and About while the main window goes on calculating."""
    browser = Browser(engine)
    try:
        calculator = Calculator(browser, url, 1024, 700)
        calculator.load()
        early_download(calculator, engine)
        focus_at_start(calculator, engine)
        calculator.load()
        calculator.screenshot(shots, f'{engine}-start')
        whole_and_sharp(calculator, engine)
        designed_state(calculator, engine)
        calculations(calculator, engine, shots)
    finally:
        browser.close()


def main():
    site, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    server = Server(site)
    try:
        for engine in ENGINES[1:]:
            every_engine(engine, server.url, shots)
    finally:
        server.stop()

    # Chromium, the engine that can stand in for a phone and a tablet, does all the rest.
    server = Server(site)
    browser = Browser()
    browser.grant_clipboard(server.url.rstrip('/'))
    try:
        for scale in (1, 2):
            where = f'{scale}x'
            calculator = Calculator(browser, server.url, 1024, 700, scale)
            calculator.load()
            early_download(calculator, where)
            calculator.screenshot(shots, f'{where}-start')
            whole_and_sharp(calculator, where)
            designed_state(calculator, where)
            calculations(calculator, where, shots)

        calculator = Calculator(browser, server.url, 1024, 700)
        calculator.load()

        focus_at_start(calculator, 'keyboard')
        calculator.load()
        keyboard_alone(calculator, 'keyboard')

        # A touch screen: the windows as wide as the page allows, 8 CSS pixels to spare on each
        # side, at most 2.5 times their size; the on-screen keyboard, which comes up where a
        # text field has the browser's focus, only for a box.
        # At 2 device pixels to a CSS pixel the scale goes by halves, so that Qt draws whole
        # device pixels: 1.5 on the phone, whose page would take 1.52.
        for where, width, height, factor in (('phone', 360, 640, 1.5),
                                             ('tablet', 810, 1080, 2.5)):
            touch = Calculator(browser, server.url, width, height, 2, mobile=True, factor=factor)
            touch.load()
            touch.screenshot(shots, f'{where}-start')
            check(touch.page.evaluate('document.documentElement.scrollWidth') <= width,
                  f'{where}: the page fits {width} CSS pixels without zooming out')
            whole_and_sharp(touch, where)
            if where == 'phone':
                x, _, w, _ = touch.main()['box']
                check(8 <= x <= 8 + CLIENT[0] / 4 and abs(x + w / 2 - width / 2) <= 1,
                      f'{where}: the main window spares 8 CSS pixels or a little more on each side, '
                      f'as the scale allows ({x:.0f}, {w:.0f})')
            touch_keyboard(touch, where)
            touch.screenshot(shots, f'{where}-po-p-2')
            touch.about()
            touch.page.wait_for(f"{WINDOWS}.length === 2", 10, 'the About window')
            # The About window is wider than the main window by design: on the phone its frame
            # may pass the page's edge, never what it says.
            x, _, about, _ = touch.windows()[1]['canvas']
            check(abs(about - factor * about_width[0]) <= 2 * factor and x >= 0 and x + about <= width,
                  f'{where}: the About window grows with the main window, all it says on the page '
                  f'({about:.0f} CSS pixels wide, {about_width[0]:.0f} with a mouse)')
            touch.screenshot(shots, f'{where}-about')

        # Offline: once the service worker has kept the files, the page needs no server.
        calculator = Calculator(browser, server.url, 1024, 700)
        calculator.load()
        check(calculator.page.evaluate(
            'navigator.serviceWorker.ready.then(r => !!r.active)', wait=True),
            'the service worker is active after the first visit')
        calculator.page.wait_for('!!navigator.serviceWorker.controller', 30, 'the worker to take over')
        errors = calculator.page.call('Page.getInstallabilityErrors')['installabilityErrors']
        check(errors == [], f'the browser can install the page as an app ({errors})')
        server.stop()
        server = None
        calculator.load()
        check(calculator.enter(1, 'Po/P =', '2') == ['1.0465', '2', '1.219', '1.6407'],
              'offline: the page reloads and calculates with the server stopped')

        messages = [m for page in browser.pages for m in page.messages()]
        blocked = [m for m in messages if 'Content Security Policy' in m or 'Refused' in m]
        check(not blocked, f'nothing the page loads breaks its Content-Security-Policy ({blocked})')
    finally:
        browser.close()
        if server:
            server.stop()

    # A browser with WebAssembly turned off, as a locked-down one may have it, is told so.
    server = Server(site)
    browser = Browser()
    try:
        page = browser.page(1024, 700)
        page.call('Page.addScriptToEvaluateOnNewDocument', source='delete window.WebAssembly;')
        page.open(server.url)
        text = page.wait_for("document.querySelector('#message.failed')?.textContent", 30,
                             'the message of a browser without WebAssembly')
        check('needs a browser that runs WebAssembly' in text,
              f'without WebAssembly the page says what it needs ({text[:60]}...)')
        page.screenshot(os.path.join(shots, 'no-webassembly.png'))
    finally:
        browser.close()
        server.stop()

    print(f'{len(failures) == 0 and "all passed" or f"{len(failures)} failed"}')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
