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
                  text: e.innerText, checked: !!e.checked, box: box(e)}));
    const buttons = [...w.querySelectorAll('.title-bar .action-button')]
      .filter(e => e.getClientRects().length).map(box);
    return {title: name ? name.innerText : '', titleWhole: name ? name.scrollWidth <= name.clientWidth : false,
            titleFont: name ? getComputedStyle(name).fontFamily : '', buttons,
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
        return self.page.evaluate(DESCRIBE)

    def main(self):
        return self.windows()[0]

    def _items(self, window=None):
        return (window or self.main())['items']

    def rows(self):
        """The labels of the quantity rows that show, from the top, as their pixels tell: the
        accessibility layer keeps hidden widgets, and reorders what changes."""
        labels = sorted((i for i in self._items() if i['tag'] == 'DIV'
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
        found = [i['box'] for i in items if i['tag'] == 'DIV' and i['text'] == label]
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
        texts = [i['text'] for i in windows[-1]['items'] if i['tag'] == 'DIV' and i['text']]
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
    font = calculator.page.evaluate('getComputedStyle(document.body).fontFamily')
    check(window['titleFont'] == font,
          f'{where}: the title is in the page\'s sans-serif font ({window["titleFont"]})')
    sizes = sorted({round(d) for b in window['buttons'] for d in b[2:]})
    check(sizes == ([44] if calculator.mobile else [18]),
          f'{where}: the title bar\'s buttons are {"44" if calculator.mobile else "18"} CSS pixels '
          f'square ({sizes})')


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


# What a screen reader finds of the main window: each control's role, name and value at start,
# and where the design draws it in the client area, under the menu bar, in CSS pixels at the
# designed size (x, y, width, height). The labels are text, with the place of their text.
CONTROLS = (
    ('StaticText', 'gamma =', None, (16, 24)),
    ('textbox', 'ratio of specific heats gamma', '1.4', (40, 24, 33, 19)),
    ('radiogroup', 'Input Option', None, None),
    ('radio', 'M', None, (16, 80, 41, 17)),
    ('radio', 'Po/P', None, (16, 112, 49, 17)),
    ('radio', 'To/T', None, (16, 144, 49, 13)),
    ('StaticText', 'M =', None, (112, 24)),
    ('textbox', 'Mach number', '0', (152, 24, 49, 19)),
    ('StaticText', 'rho o over rho =', None, (112, 48)),
    ('textbox', 'stagnation to static density ratio', '1', (152, 48, 49, 19)),
    ('StaticText', 'Po/P =', None, (112, 72)),
    ('textbox', 'stagnation to static pressure ratio', '1', (152, 72, 49, 19)),
    ('StaticText', 'To/T =', None, (112, 96)),
    ('textbox', 'stagnation to static temperature ratio', '1', (152, 96, 49, 19)),
    ('button', 'Choose an input option', None, (104, 136, 105, 33)),
    ('menuitem', 'About', None, None),
    ('region', CAPTION, None, None),
    ('image', 'Maximize', None, None),
    ('image', 'Close', None, None),
)
# Roles that a screen reader announces by their name.
NAMED_ROLES = ('textbox', 'radio', 'checkbox', 'button', 'menuitem', 'image', 'region', 'dialog',
               'alertdialog', 'radiogroup')


def accessible(calculator, where):
    """The main window in Chromium's accessibility tree: every control with its role, name
    and value, over the control as drawn; the labels as text; nothing nameless; the field
    that takes the typing named after the box that has the focus."""
    tree = calculator.page.accessibility_tree()
    window = calculator.main()
    cx, cy, cw, ch = window['canvas']
    factor = cw / CLIENT[0]
    menu = ch / factor - CLIENT[1]
    for role, name, value, place in CONTROLS:
        # The title bar's images lie outside the window's region, with the field that takes
        # the typing, which has the name of a box.
        nodes = [n for n in tree if n['role'] == role and n['name'] == name
                 and (n['in_window'] or role in ('image', 'region'))]
        found = nodes[0] if len(nodes) == 1 else None
        check(found is not None and (value is None or found['value'] == value),
              f'{where}: a {role} "{name}"' + (f' = "{value}"' if value else '')
              + f' ({[(n["role"], n["name"], n["value"]) for n in nodes]})')
        if found and place:
            expected = [cx + place[0] * factor, cy + (menu + place[1]) * factor]
            expected += [d * factor for d in place[2:]]
            box = found['box'] or []
            check(len(box) == 4 and all(abs(b - e) <= 1.5 for b, e in zip(box, expected)),
                  f'{where}: the {role} "{name}" lies over the control as drawn '
                  f'({[round(b) for b in box]}, drawn at {[round(e) for e in expected]})')
    nameless = [n['role'] for n in tree if n['role'] in NAMED_ROLES and not n['name'].strip()]
    labels = [n['value'] for n in tree if n['role'] == 'textbox' and n['value'].endswith(' =')]
    check(not nameless and not labels,
          f'{where}: nothing nameless, no label as a text box ({nameless}, {labels})')
    field = [n['name'] for n in tree if n['role'] == 'textbox' and not n['in_window']]
    check(field == ['stagnation to static density ratio'],
          f'{where}: the field that takes the typing has the name of the box with the focus '
          f'({field})')


def accessible_elsewhere(calculator, engine):
    """The roles and names of the main window's controls as Firefox and WebKit compute them,
    as far as their drivers tell: Firefox's accessibility locator finds each once; WebKit
    gives the role and the name of each element of the mirror."""
    wanted = [(role, name) for role, name, _, _ in CONTROLS
              if role not in ('StaticText', 'image', 'region')]
    window = ROOT + ".querySelector('.qt-window-a11y-container')"
    if engine == 'firefox':
        counts = [calculator.page.locate_accessible(role, name, ROOT) for role, name in wanted]
        check(counts == [1] * len(wanted),
              f'{engine}: each control once with its role and name ({list(zip(wanted, counts))})')
        return
    found = calculator.page.computed_roles(f"[{window}, ...{window}.querySelectorAll('*')]")
    missing = [w for w in wanted + [('region', CAPTION)] if found.count(w) != 1]
    labels = [name for role, name in found if role == 'textbox' and name.endswith(' =')]
    check(not missing and not labels,
          f'{engine}: each control once with its role and name, no label as a text box '
          f'({missing}, {labels})')


def accessible_results(calculator, where):
    """After a calculation the chosen option reads as checked and the boxes read their
    results; a failure's message is announced, as an alert."""
    calculator.enter(1, 'Po/P =', '2')
    tree = calculator.page.accessibility_tree()
    chosen = [n['name'] for n in tree if n['role'] == 'radio' and n['checked'] == 'true']
    values = {n['name']: n['value'] for n in tree if n['role'] == 'textbox' and n['in_window']}
    check(chosen == ['Po/P'] and values.get('Mach number') == '1.0465'
          and values.get('stagnation to static density ratio') == '1.6407',
          f'{where}: Po/P reads as chosen, the boxes as their results ({chosen}, {values})')
    calculator.type_into('Po/P =', '0.5')
    calculator.page.key('Enter')
    calculator.wait_for_message()
    tree = calculator.page.accessibility_tree()
    dialogs = [n['name'] for n in tree if n['role'] == 'alertdialog']
    # An alert is announced by its text, the text node in it.
    alerts = [tree[i + 1]['name'] for i, n in enumerate(tree[:-1]) if n['role'] == 'alert']
    check(dialogs == [TITLE] and len(alerts) == 1 and alerts[0].startswith('No Mach number gives'),
          f'{where}: the failure\'s message is an alert dialog named "{TITLE}" that announces '
          f'it ({dialogs}, {[a[:30] for a in alerts]})')
    calculator.page.key('Enter')
    time.sleep(0.3)


def no_remnants(touch, where):
    """After a tap on M the places of the three rows that it hides show the frame's background
    alone, at a scale factor that is not a whole number too."""
    touch.choose(0)
    time.sleep(0.5)
    rows = [touch._box_of(label) for label in ('rho o over rho =', 'Po/P =', 'To/T =')]
    rows += [next(i['box'] for i in touch._items() if i['tag'] == 'DIV' and i['text'] == label)
             for label in ('rho o over rho =', 'Po/P =', 'To/T =')]
    left, top = min(b[0] for b in rows), min(b[1] for b in rows)
    right = max(b[0] + b[2] for b in rows)
    bottom = max(b[1] + b[3] for b in rows)
    other, total = touch.page.evaluate(r"""(() => {
      const canvas = ROOT.querySelector('.qt-window canvas');
      const at = canvas.getBoundingClientRect(), scale = canvas.width / at.width;
      const x = Math.ceil((LEFT - at.x) * scale), y = Math.ceil((TOP - at.y) * scale);
      const data = canvas.getContext('2d').getImageData(
        x, y, Math.floor((RIGHT - at.x) * scale) - x, Math.floor((BOTTOM - at.y) * scale) - y).data;
      const count = new Map();
      for (let i = 0; i < data.length; i += 4) {
        const key = data[i] << 16 | data[i + 1] << 8 | data[i + 2];
        count.set(key, (count.get(key) || 0) + 1);
      }
      const background = Math.max(...count.values());
      return [data.length / 4 - background, data.length / 4];
    })()""".replace('ROOT', ROOT).replace('LEFT', str(left)).replace('TOP', str(top))
        .replace('RIGHT', str(right)).replace('BOTTOM', str(bottom)))
    check(other == 0, f'{where}: the hidden rows leave nothing behind ({other} of {total} device '
                      'pixels differ from the background)')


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
        accessible_elsewhere(calculator, engine)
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
            accessible(calculator, where)
            designed_state(calculator, where)
            calculations(calculator, where, shots)
            accessible_results(calculator, where)

        calculator = Calculator(browser, server.url, 1024, 700)
        calculator.load()

        focus_at_start(calculator, 'keyboard')
        calculator.load()
        keyboard_alone(calculator, 'keyboard')

        # A touch screen: the windows as large as the page allows for the About window, the
        # widest, with 4 CSS pixels to spare on each side, at most 2.5 times their size; the
        # on-screen keyboard, which comes up where a text field has the browser's focus, only
        # for a box. A phone at 3 device pixels to a CSS pixel checks the size and what is
        # drawn alone.
        for where, width, height, ratio in (('phone', 360, 640, 2), ('phone at 3', 360, 640, 3),
                                            ('tablet', 810, 1080, 2)):
            factor = min(2.5, (width - 16) / about_width[0])
            touch = Calculator(browser, server.url, width, height, ratio, mobile=True,
                               factor=factor)
            touch.load()
            touch.screenshot(shots, f'{where}-start')
            check(touch.page.evaluate('document.documentElement.scrollWidth') <= width,
                  f'{where}: the page fits {width} CSS pixels without zooming out')
            whole_and_sharp(touch, where)
            if width == 360:
                x, _, w, _ = touch.main()['box']
                check(w >= 320 and abs(x + w / 2 - width / 2) <= 1,
                      f'{where}: the main window takes at least 320 of the page\'s 360 CSS '
                      f'pixels, in its middle ({x:.0f}, {w:.0f})')
            no_remnants(touch, where)
            if ratio == 3:
                continue
            if where == 'phone':
                touch.load()
                accessible(touch, where)
            touch_keyboard(touch, where)
            touch.screenshot(shots, f'{where}-po-p-2')
            touch.about()
            touch.page.wait_for(f"{WINDOWS}.length === 2", 10, 'the About window')
            x, _, w, _ = touch.windows()[1]['canvas']
            check(abs(w - factor * about_width[0]) <= 2 and x >= 0 and x + w <= width,
                  f'{where}: the About window grows with the main window, all it says on the '
                  f'page ({x:.0f}, {w:.0f} CSS pixels wide, {about_width[0]:.0f} with a mouse)')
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
