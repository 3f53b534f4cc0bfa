#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
"""The web page in browsers, used as a person uses it.

   tests/web/page_test.py SITE SCREENSHOTS

Serves the folder SITE on 127.0.0.1 and drives the page with the mouse, the keyboard and
touches, finding each control by its role and name as the engine's accessibility computes
them, as a screen reader does. In WebKitGTK, Safari's engine, on the X server of DISPLAY, and
in headless Firefox and Chromium, these two at device pixel ratios 1 and 2: the focus at start,
the designed state and places, the calculations, a failure's message, About, and a result
copied. In Chromium also: the accessibility tree, the keyboard alone, phones and a tablet with
touch, zoom and a larger text, narrow pages, dark and forced colours, a megabyte of text, a
press before the code is in, offline, and a browser without WebAssembly. What the rules decide
is tested once, in the unit tests; here, that each engine shows what they decided. It saves
screenshots in SCREENSHOTS and fails when one check fails."""

import multiprocessing
import os
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browsers import ENGINES, Browser, Server  # noqa: E402

TITLE = 'Velmoric Flow Equations'
CAPTION = 'VelmoricFlow Equations'
# The boxes by their names, in the order M, Po/P, To/T, rho o over rho, and the gamma box.
BOXES = ('Mach number', 'stagnation to static pressure ratio',
         'stagnation to static temperature ratio', 'stagnation to static density ratio')
GAMMA = 'ratio of specific heats gamma'
OPTIONS = ('M', 'Po/P', 'To/T')
# Where the design puts each box and the button in the client area, in twips.
PLACES = {GAMMA: (600, 360, 495, 285), BOXES[0]: (2280, 360, 735, 285),
          BOXES[3]: (2280, 720, 735, 285), BOXES[1]: (2280, 1080, 735, 285),
          BOXES[2]: (2280, 1440, 735, 285)}
BUTTON_PLACE = (1560, 2040, 1575, 495)
FAILURE = ('No Mach number gives Po/P = 0.5 with \u03b3 = 1.4: it would take the square root '
           'of a negative number. Po/P must be at least 1 when \u03b3 is above 1.')
# Put in the clipboard before each copy: a copy that does not happen leaves it there.
NOTHING = '\u2400 nothing copied'
BOX = 'const r = E.getBoundingClientRect(); return [r.x, r.y, r.width, r.height];'

failures = []
# What the checks said, printed once a group of them is done: the groups run at once.
said = []


def check(condition, what):
    said.append(f'{"PASS" if condition else "FAIL"}  {what}')
    if not condition:
        failures.append(what)
    return condition


class Calculator:
    """The page as its user sees it."""

    def __init__(self, browser, url, width=1024, height=700, scale=1, mobile=False, waits=True):
        self.page = browser.page(width, height, scale, mobile, waits)
        self.url, self.mobile, self.width = url, mobile, width

    def load(self, ready=True):
        self.page.open(self.url)
        if ready:
            self.page.wait_for('document.documentElement.dataset.ready !== undefined', 30,
                               'the calculator to be ready')

    def find(self, role, name):
        """The expression of the one control with the role and the name, or None."""
        return self.page.locate(role, name)[1]

    def get(self, role, name):
        found = self.find(role, name)
        if found is None:
            raise AssertionError(f'no one {role} "{name}"')
        return found

    def js(self, element, body):
        return self.page.evaluate(f'(E => {{ {body} }})({element})')

    def box_of(self, element):
        return self.js(element, BOX)

    def press(self, element):
        x, y, w, h = self.box_of(element)
        (self.page.tap if self.mobile else self.page.click)(x + w / 2, y + h / 2)
        time.sleep(0.1)

    def button(self):
        return self.find('button', 'Choose an input option') \
            or self.get('button', 'Input value then CLICK')

    def value(self, name):
        found = self.find('textbox', name)
        return None if found is None else self.js(found, 'return E.value;')

    def boxes(self):
        return [self.value(name) for name in BOXES]

    def rows(self):
        """The names of the boxes that a screen reader finds, in the order M, Po/P, To/T,
        rho o over rho."""
        return [name for name in BOXES if self.find('textbox', name)]

    def choose(self, option):
        self.press(self.get('radio', option))

    def type_into(self, name, text):
        self.press(self.get('textbox', name))
        self.page.key('a', modifiers=2)
        self.page.type(text)

    def enter(self, option, name, text):
        """Chooses the option, types the text into its box and presses Enter: the boxes then."""
        self.choose(option)
        self.type_into(name, text)
        self.page.key('Enter')
        time.sleep(0.2)
        return self.boxes()

    def message(self):
        """The title and the text of the message box that is open, or None."""
        found = self.find('alertdialog', TITLE)
        if found is None:
            return None
        return TITLE, self.js(found, "return document.getElementById("
                                     "E.getAttribute('aria-describedby')).textContent;")

    def wait_for_message(self):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            message = self.message()
            if message:
                return message
            time.sleep(0.1)
        return None

    def copied(self, name):
        """What the box holds, selected and copied as a user copies it."""
        self.page.write_clipboard(NOTHING)
        self.press(self.get('textbox', name))
        self.page.key('a', modifiers=2)
        self.page.key('c', modifiers=2)
        time.sleep(0.1)
        return self.page.read_clipboard()

    def screenshot(self, folder, name):
        self.page.screenshot(os.path.join(folder, f'{name}.png'))


def designed_state(calculator, where):
    check(calculator.page.evaluate('document.title') == CAPTION, f'{where}: the page\'s title')
    check(calculator.find('region', CAPTION) is not None,
          f'{where}: the main window is a region named "{CAPTION}"')
    check(calculator.find('button', 'Choose an input option') is not None,
          f'{where}: the button\'s caption at start')
    chosen = [calculator.js(calculator.get('radio', o), 'return E.checked;') for o in OPTIONS]
    check(chosen == [False] * 3, f'{where}: no option is chosen at start ({chosen})')
    values = [calculator.value(GAMMA)] + calculator.boxes()
    check(values == ['1.4', '0', '1', '1', '1'],
          f'{where}: the boxes hold 1.4, 0, 1, 1 and 1 at start ({values})')
    check(calculator.find('radiogroup', 'Input Option') is not None
          and calculator.find('menuitem', 'About') is not None,
          f'{where}: the group "Input Option" and the menu item "About"')


def places(calculator, where):
    """Each box and the button at its designed place and size: 15 twips to a CSS pixel."""
    client = calculator.page.evaluate(
        "(() => { const r = document.querySelector('#Form_Main .client').getBoundingClientRect();"
        " return [r.x, r.y]; })()")
    wrong = []
    for element, place in [(calculator.get('textbox', n), p) for n, p in PLACES.items()] + [
            (calculator.button(), BUTTON_PLACE)]:
        expected = [client[0] + place[0] / 15, client[1] + place[1] / 15,
                    place[2] / 15, place[3] / 15]
        box = calculator.box_of(element)
        if any(abs(b - e) > 0.5 for b, e in zip(box, expected)):
            wrong.append((element, [round(b, 1) for b in box], expected))
    check(not wrong, f'{where}: every box and the button at its designed place ({wrong})')


def focus_at_start(calculator, where):
    calculator.page.type('7')
    time.sleep(0.1)
    check(calculator.value(BOXES[3]) == '17',
          f'{where}: the first keys typed go to the rho o over rho box ({calculator.boxes()})')


def calculations(calculator, where, shots):
    calculator.press(calculator.button())
    message = calculator.wait_for_message()
    check(message == (TITLE, 'choose an input parameter'),
          f'{where}: with no option chosen the message says "choose an input parameter" ({message})')
    calculator.screenshot(shots, f'{where}-message')
    calculator.page.key('Enter')
    time.sleep(0.2)
    check(calculator.message() is None, f'{where}: Enter closes the message')
    focused = calculator.page.evaluate('document.activeElement.textContent')
    check(focused == 'Choose an input option',
          f'{where}: the focus returns to the button ({focused})')

    calculator.choose('Po/P')
    rows = calculator.rows()
    check(rows == [BOXES[1]] and calculator.find('button', 'Input value then CLICK'),
          f'{where}: choosing Po/P leaves its row alone and asks for the value ({rows})')
    check(calculator.value(BOXES[1]) == ' ', f'{where}: the Po/P box holds a single space')
    calculator.type_into(BOXES[1], '2')
    calculator.press(calculator.button())
    boxes = calculator.boxes()
    check(boxes == ['1.0465', '2', '1.219', '1.6407'],
          f'{where}: Po/P = 2 gives 1.0465, 2, 1.219 and 1.6407 ({boxes})')
    calculator.screenshot(shots, f'{where}-po-p-2')
    text = calculator.copied(BOXES[0])
    check(text == '1.0465', f'{where}: a result is selected and copied ("{text}")')

    for option, name, text, expected in (
            ('M', BOXES[0], '2', ['2', '7.8244', '1.8', '4.3469']),
            ('To/T', BOXES[2], '2', ['2.2361', '11.3137', '2', '5.6569'])):
        boxes = calculator.enter(option, name, text)
        check(boxes == expected, f'{where}: {option} = {text} with Enter gives {expected} ({boxes})')

    calculator.choose('Po/P')
    calculator.type_into(BOXES[1], '0.5')
    calculator.press(calculator.button())
    message = calculator.wait_for_message()
    check(message == (TITLE, FAILURE), f'{where}: Po/P = 0.5 says why it has no result ({message})')
    calculator.page.key('Escape')
    time.sleep(0.2)
    check(calculator.message() is None, f'{where}: Escape closes the failure\'s message')
    boxes = calculator.boxes()
    check(boxes == ['', '0.5', '', ''], f'{where}: the failure empties the results ({boxes})')

    calculator.press(calculator.get('menuitem', 'About'))
    calculator.press(calculator.get('menuitem', 'About'))
    time.sleep(0.2)
    count = calculator.page.locate('dialog', 'About')[0]
    check(count == 1, f'{where}: About opens one window, however often ({count})')
    calculator.screenshot(shots, f'{where}-about')
    check(calculator.enter('Po/P', BOXES[1], '2')[0] == '1.0465',
          f'{where}: with About open the main window calculates')


def every_engine(engine, url, shots, scale=1):
    where = engine if scale == 1 else f'{engine} at {scale}'
    browser = Browser(engine)
    if engine == 'chromium':
        browser.grant_clipboard(url.rstrip('/'))
    try:
        calculator = Calculator(browser, url, scale=scale)
        calculator.load()
        focus_at_start(calculator, where)
        calculator.load()
        calculator.screenshot(shots, f'{where}-start')
        designed_state(calculator, where)
        places(calculator, where)
        calculations(calculator, where, shots)
    finally:
        browser.close()


# Roles that a screen reader announces by their name.
NAMED_ROLES = ('textbox', 'radio', 'button', 'menuitem', 'region', 'dialog', 'alertdialog',
               'radiogroup', 'group', 'image', 'img')


def accessible(calculator, where):
    """What Chromium's accessibility tree holds of the main window, before and after a
    calculation and with a failure's message."""
    tree = calculator.page.accessibility_tree()
    values = {n['name']: n['value'] for n in tree if n['role'] == 'textbox'}
    check(values == {GAMMA: '1.4', BOXES[0]: '0', BOXES[3]: '1', BOXES[1]: '1', BOXES[2]: '1'},
          f'{where}: the five boxes by name, with their values ({values})')
    radios = [(n['name'], n['checked']) for n in tree if n['role'] == 'radio']
    check(radios == [(o, 'false') for o in OPTIONS], f'{where}: three radio buttons ({radios})')
    texts = [n['name'] for n in tree if n['role'] == 'StaticText']
    check(all(t in texts for t in ('gamma =', 'M =', 'rho o over rho =', 'Po/P =', 'To/T =',
                                   CAPTION)),
          f'{where}: the labels and the caption as text ({texts})')
    nameless = [n['role'] for n in tree if n['role'] in NAMED_ROLES and not n['name'].strip()]
    check(not nameless, f'{where}: nothing nameless ({nameless})')
    focused = calculator.page.evaluate('document.activeElement.getAttribute("aria-label")')
    check(focused == BOXES[3], f'{where}: the browser\'s focus is in the rho o over rho box')

    calculator.enter('Po/P', BOXES[1], '2')
    tree = calculator.page.accessibility_tree()
    chosen = [n['name'] for n in tree if n['role'] == 'radio' and n['checked'] == 'true']
    values = {n['name']: n['value'] for n in tree if n['role'] == 'textbox'}
    check(chosen == ['Po/P'] and values.get(BOXES[0]) == '1.0465',
          f'{where}: Po/P reads as chosen, the boxes as their results ({chosen}, {values})')
    calculator.choose('M')
    tree = calculator.page.accessibility_tree()
    boxes = [n['name'] for n in tree if n['role'] == 'textbox']
    labels = [n['name'] for n in tree if n['role'] == 'StaticText' and n['name'].endswith(' =')]
    check(boxes == [GAMMA, BOXES[0]] and labels == ['gamma =', 'M ='],
          f'{where}: the hidden rows are out of the tree ({boxes}, {labels})')
    calculator.enter('Po/P', BOXES[1], '0.5')
    calculator.wait_for_message()
    tree = calculator.page.accessibility_tree()
    dialogs = [n['name'] for n in tree if n['role'] == 'alertdialog']
    check(dialogs == [TITLE], f'{where}: the message is an alert dialog "{TITLE}" ({dialogs})')
    described = calculator.page.call('Accessibility.queryAXTree', nodeId=calculator.page.call(
        'DOM.getDocument', depth=0)['root']['nodeId'], role='alertdialog')['nodes']
    description = described[0].get('description', {}).get('value', '') if described else ''
    check(description == FAILURE, f'{where}: the alert dialog is described by its message '
                                  f'({description[:40]})')
    calculator.page.key('Enter')
    time.sleep(0.2)
    calculator.press(calculator.get('menuitem', 'About'))
    check(calculator.page.locate('dialog', 'About')[0] == 1,
          f'{where}: the About window is a dialog named "About"')


def keyboard_alone(calculator, where):
    """From the gamma box, Tab goes to the options, Space chooses M, Tab goes to its box and
    then, past the hidden ones, to the button."""
    calculator.press(calculator.get('textbox', GAMMA))
    for key in ('Tab', 'Space'):
        calculator.page.key(key)
    time.sleep(0.2)
    check(calculator.rows() == [BOXES[0]], f'{where}: Tab and Space choose M')
    calculator.page.key('Tab')
    calculator.page.type('1')
    calculator.page.key('Tab')
    calculator.page.key('Space')
    time.sleep(0.2)
    check(calculator.boxes() == ['1', '1.8929', '1.2', '1.5774'],
          f'{where}: M = 1 typed and the button pressed with Space give 1, 1.8929, 1.2 and 1.5774')


# Every control that a finger or a mouse acts on, and every text.
TARGETS = ("[...document.querySelectorAll('input[type=text], button, label.option')]"
           ".filter(e => e.getClientRects().length)")
TEXTS = "[...document.querySelectorAll('label, legend, button, h1, h2, p, input')]" \
        ".filter(e => e.getClientRects().length)"
# A text runs past its element where it must (visible), but never past its window. A box
# scrolls its own text.
CLIPPED = TEXTS + r""".filter(e => {
  const r = e.getBoundingClientRect(), w = e.closest('.window').getBoundingClientRect();
  const text = e.tagName === 'INPUT' ? r : { right: r.left + Math.max(r.width, e.scrollWidth),
                                             bottom: r.top + Math.max(r.height, e.scrollHeight) };
  return r.left < w.left - 1 || text.right > w.right + 1 || text.bottom > w.bottom + 1;
}).map(e => e.id || e.textContent)"""


def touch_screen(browser, url, shots, where, width, height, ratio):
    touch = Calculator(browser, url, width, height, ratio, mobile=True)
    touch.load()
    touch.screenshot(shots, f'{where}-start')
    sideways = touch.page.evaluate('document.documentElement.scrollWidth')
    check(sideways <= width, f'{where}: the page fits {width} CSS pixels ({sideways})')
    x, _, w, _ = touch.box_of(touch.get('region', CAPTION))
    check(w >= 320 * width / 360 and x >= 0 and x + w <= width,
          f'{where}: the main window fills the page\'s width ({x:.0f}, {w:.0f})')
    small = touch.page.evaluate(f"{TARGETS}.filter(e => e.getBoundingClientRect().height < 24"
                                " || e.getBoundingClientRect().width < 24).map(e => e.id || e.textContent)")
    check(not small, f'{where}: every target at least 24 CSS pixels ({small})')
    if ratio == 3:
        return
    text_field = "document.activeElement?.matches('input[type=text]')"
    touch.choose('Po/P')
    check(not touch.page.evaluate(text_field), f'{where}: a tap on an option brings no keyboard')
    touch.press(touch.get('textbox', BOXES[1]))
    check(touch.page.evaluate(text_field), f'{where}: a tap on a box brings the keyboard')
    touch.page.type('2')
    touch.press(touch.button())
    check(not touch.page.evaluate(text_field), f'{where}: a tap on the button brings no keyboard')
    check(touch.boxes() == ['1.0465', '2', '1.219', '1.6407'], f'{where}: taps calculate')
    touch.screenshot(shots, f'{where}-po-p-2')
    touch.press(touch.get('menuitem', 'About'))
    about = touch.box_of(touch.get('dialog', 'About'))
    check(about[0] >= 0 and about[0] + about[2] <= width,
          f'{where}: the About window is whole on the page ({about})')
    touch.screenshot(shots, f'{where}-about')


def larger(browser, url, shots):
    """The browser's zoom at 200 %, a text size of 200 % and pages as narrow as 320 CSS
    pixels: nothing is clipped and nothing needs scrolling sideways."""
    for where, width, height, scale, font in (
            ('zoom 200 %', 512, 350, 2, 16), ('text 200 %', 1024, 700, 1, 32),
            ('320 wide', 320, 568, 1, 16), ('320 wide, text 200 %', 320, 568, 1, 32)):
        calculator = Calculator(browser, url, width, height, scale)
        calculator.load()
        # Chromium keeps the text size of a page that is loaded, not of one to come.
        calculator.page.call('Page.setFontSizes', fontSizes={'standard': font})
        grown = calculator.box_of(calculator.get('region', CAPTION))[2]
        check(grown >= min(221 * font / 16, width - 18) - 1,
              f'{where}: the window grows with the text ({grown:.0f} CSS pixels wide)')
        calculator.press(calculator.get('menuitem', 'About'))
        calculator.choose('Po/P')
        calculator.type_into(BOXES[1], '2')
        calculator.press(calculator.button())
        time.sleep(0.2)
        clipped = calculator.page.evaluate(CLIPPED)
        sideways = calculator.page.evaluate('document.documentElement.scrollWidth')
        check(not clipped and sideways <= width,
              f'{where}: nothing clipped ({clipped}), nothing sideways ({sideways} of {width})')
        calculator.screenshot(shots, where.replace(' ', '-').replace(',', '').replace('%', 'percent'))


CONTRAST = TEXTS + r""".map(e => {
  const rgb = c => c.match(/[\d.]+/g).map(Number);
  const lum = c => { const v = rgb(c).slice(0, 3).map(x => { x /= 255;
    return x <= 0.03928 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4; });
    return 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2]; };
  let b = e, back = 'rgb(255, 255, 255)';
  for (; b; b = b.parentElement) {
    const c = getComputedStyle(b).backgroundColor;
    if (rgb(c).length < 4 || rgb(c)[3] > 0) { back = c; break; }
  }
  const [l1, l2] = [lum(getComputedStyle(e).color), lum(back)].sort((a, b) => b - a);
  return [e.id || e.textContent, (l1 + 0.05) / (l2 + 0.05)];
}).filter(([, ratio]) => ratio < 4.5)"""


def colours(browser, url, shots):
    """Dark colours and forced colours (Windows' high contrast) leave every text readable."""
    for where, features in (('dark', [{'name': 'prefers-color-scheme', 'value': 'dark'}]),
                            ('forced colours', [{'name': 'forced-colors', 'value': 'active'}])):
        calculator = Calculator(browser, url)
        calculator.page.call('Emulation.setEmulatedMedia', features=features)
        calculator.load()
        calculator.enter('Po/P', BOXES[1], '2')
        calculator.press(calculator.get('menuitem', 'About'))
        faint = calculator.page.evaluate(CONTRAST)
        check(not faint, f'{where}: every text at a contrast of 4.5 at least ({faint})')
        calculator.screenshot(shots, where.replace(' ', '-'))


def long_texts(browser, url):
    """A megabyte pasted into a box gives what the desktop gives, at once."""
    calculator = Calculator(browser, url)
    calculator.load()
    for option, name, text, expected in (
            ('Po/P', BOXES[1], '2' + 'x' * 1_000_000, ['1.0465', '2', '1.219', '1.6407']),
            ('M', BOXES[0], '1' * 1_000_000, 'M is too large a number for the calculator.')):
        calculator.choose(option)
        calculator.page.write_clipboard(text)
        calculator.press(calculator.get('textbox', name))
        calculator.page.key('a', modifiers=2)
        calculator.page.key('v', modifiers=2)
        begun = time.monotonic()
        calculator.press(calculator.button())
        message = calculator.wait_for_message() if isinstance(expected, str) else None
        got = message[1] if message else calculator.boxes()
        check(got == expected and time.monotonic() - begun < 5,
              f'{option}: a megabyte pasted gives {expected} ({str(got)[:60]}, '
              f'{time.monotonic() - begun:.1f} s)')
        if message:
            calculator.page.key('Enter')


def early_press(browser, url):
    """A press that comes before the page and its code are all in is answered once they are."""
    calculator = Calculator(browser, url, waits=False)
    calculator.page.call('Network.enable')
    calculator.page.call('Network.emulateNetworkConditions', offline=False, latency=100,
                         downloadThroughput=8_000, uploadThroughput=8_000)
    calculator.page.open(url)
    calculator.page.wait_for("document.getElementById('Command1')", 30, 'the button')
    calculator.page.evaluate("document.addEventListener('click', () => { window.pressedWhile = "
                             "document.readyState; }, { capture: true, once: true })")
    # Chromium builds its accessibility tree once the page is in: the button is found by its id.
    calculator.press("document.getElementById('Command1')")
    early = calculator.page.evaluate("window.pressedWhile === 'loading'")
    deadline = time.monotonic() + 60
    while calculator.message() is None and time.monotonic() < deadline:
        time.sleep(0.2)
    message = calculator.message()
    check(early and message == (TITLE, 'choose an input parameter'),
          f'a press before the page is all in is answered once it is ({early}, {message})')


def offline(browser, server, url):
    """Once the service worker has kept the files, the page needs no server."""
    calculator = Calculator(browser, url)
    calculator.load()
    check(calculator.page.evaluate('navigator.serviceWorker.ready.then(r => !!r.active)',
                                   wait=True), 'the service worker is active after the first visit')
    calculator.page.wait_for('!!navigator.serviceWorker.controller', 30, 'the worker to take over')
    errors = calculator.page.call('Page.getInstallabilityErrors')['installabilityErrors']
    check(errors == [], f'the browser can install the page as an app ({errors})')
    server.stop()
    calculator.load()
    check(calculator.enter('Po/P', BOXES[1], '2') == ['1.0465', '2', '1.219', '1.6407'],
          'offline: the page reloads and calculates with the server stopped')


def engines(site, shots):
    """What every engine does."""
    server = Server(site)
    try:
        for engine in ENGINES[1:]:
            every_engine(engine, server.url, shots)
        every_engine('firefox', server.url, shots, scale=2)
    finally:
        server.stop()


def chromium_desktop(site, shots):
    """Chromium at 1 and 2, its accessibility tree, the keyboard, phones and a tablet."""
    server = Server(site)
    browser = Browser()
    browser.grant_clipboard(server.url.rstrip('/'))
    try:
        every_engine('chromium', server.url, shots)
        every_engine('chromium', server.url, shots, scale=2)
        calculator = Calculator(browser, server.url)
        calculator.load()
        accessible(calculator, 'accessibility')
        calculator.load()
        keyboard_alone(calculator, 'keyboard')
        for where, width, height, ratio in (('phone', 360, 740, 2), ('phone at 3', 360, 740, 3),
                                            ('tablet', 810, 1080, 2)):
            touch_screen(browser, server.url, shots, where, width, height, ratio)
        phone = Calculator(browser, server.url, 360, 740, 2, mobile=True)
        phone.load()
        accessible(phone, 'phone accessibility')
    finally:
        browser.close()
        server.stop()


def chromium_edges(site, shots):
    """Chromium with a larger text, narrow pages, other colours, a megabyte, a slow network,
    offline, and without WebAssembly; and what its console says of the page's policy."""
    server = Server(site)
    browser = Browser()
    browser.grant_clipboard(server.url.rstrip('/'))
    try:
        larger(browser, server.url, shots)
        colours(browser, server.url, shots)
        long_texts(browser, server.url)
        early_press(browser, server.url)
        offline(browser, server, server.url)
        server = None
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
        text = page.wait_for("document.getElementById('status').textContent", 30,
                             'the message of a browser without WebAssembly')
        check('needs a browser that runs WebAssembly' in text,
              f'without WebAssembly the page says what it needs ({text[:60]}...)')
        page.screenshot(os.path.join(shots, 'no-webassembly.png'))
    finally:
        browser.close()
        server.stop()


def run(group, site, shots):
    """A group's checks, in a process of its own: what they said, and what failed."""
    try:
        group(site, shots)
    except Exception:  # noqa: BLE001 - a group that stops is a failure, said with its cause
        check(False, f'{group.__name__} stopped:\n{traceback.format_exc()}')
    return said, failures


def main():
    site, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    # The browsers mostly wait, on the page or on each other: three groups at once take half
    # the time of one after the other on two cores.
    with multiprocessing.get_context('fork').Pool(3) as pool:
        results = [pool.apply_async(run, (group, site, shots))
                   for group in (engines, chromium_desktop, chromium_edges)]
        outcomes = [result.get() for result in results]
    failed = 0
    for lines, group_failures in outcomes:
        print('\n'.join(lines))
        failed += len(group_failures)
    print(f'{failed == 0 and "all passed" or f"{failed} failed"}')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
