# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
"""The browser engines that the page is tested in, driven through Selenium's WebDriver, and a
static server for a folder.

Chromium runs headless through chromedriver, WebKitGTK (Safari's engine) through
WebKitWebDriver, which starts its MiniBrowser on the X server of DISPLAY, and Firefox headless
through the WebDriver BiDi server built into it. The page gets real input from the browser
(mouse, keyboard, touch), as a user's would be; the tests read what the page shows, never the
program's insides."""

import base64
import functools
import http.server
import json
import re
import shutil
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys
import websocket

ENGINES = ('chromium', 'webkit', 'firefox')


class Server:
    """Serves a folder on 127.0.0.1, .wasm as application/wasm, until stopped."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=folder)
        self._server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = f'http://127.0.0.1:{self._server.server_port}/'
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def stop(self):
        self._server.shutdown()
        self._server.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.js': 'text/javascript'}

    def log_message(self, *args):
        pass


class Browser:
    """One engine; each page is a window of its own, in a new, empty profile."""

    def __init__(self, engine='chromium'):
        self.engine = engine
        self.pages = []
        self._clipboard_origin = None

    def page(self, width, height, scale=1, mobile=False, waits=True):
        """A page with a viewport of width x height CSS pixels at the scale given; the scale is
        Chromium's emulation and Firefox's, touch (mobile) Chromium's alone, and WebKit's driver
        does without either. Unless
        WAITS, Chromium's driver waits for no page to load before it acts."""
        if self.engine == 'firefox':
            page = FirefoxPage(self.engine, width, height, scale, mobile)
        else:
            page = Page(self.engine, width, height, scale, mobile, waits)
        if self._clipboard_origin and self.engine == 'chromium':
            page.call('Browser.grantPermissions', origin=self._clipboard_origin,
                      permissions=['clipboardReadWrite', 'clipboardSanitizedWrite'])
        self.pages.append(page)
        return page

    def grant_clipboard(self, origin):
        """Lets the pages of ORIGIN read the clipboard, where the engine can be told so."""
        self._clipboard_origin = origin

    def close(self):
        for page in self.pages:
            page.close()
        self.pages = []


# Keys by the names the tests use.
KEYS = {'Enter': Keys.ENTER, 'Tab': Keys.TAB, 'Escape': Keys.ESCAPE, 'Space': Keys.SPACE,
        'ArrowDown': Keys.ARROW_DOWN, 'ArrowUp': Keys.ARROW_UP, 'Backspace': Keys.BACKSPACE}

# A text field of the test's own in the page's corner, away from the windows: where the
# engines give a page no clipboard to read, a box's copy is pasted here with the keyboard.
PROBE = """(() => {
  let probe = document.getElementById('vfe-probe');
  if (!probe) {
    probe = document.createElement('textarea');
    probe.id = 'vfe-probe';
    probe.style = 'position: fixed; right: 0; bottom: 0; width: 60px; height: 24px; z-index: 9';
    document.body.appendChild(probe);
  }
  const box = probe.getBoundingClientRect();
  return [box.x + box.width / 2, box.y + box.height / 2];
})()"""


class Page:
    def __init__(self, engine, width, height, scale, mobile, waits=True):
        self.engine, self.mobile = engine, mobile
        self._profile = tempfile.mkdtemp(prefix=f'vfe-{engine}-')
        if engine == 'chromium':
            options = webdriver.ChromeOptions()
            options.binary_location = '/usr/bin/chromium'
            for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
                             '--disable-background-networking', '--disable-component-update',
                             '--disable-sync', '--disable-quic',
                             '--disable-features=Translate,MediaRouter',
                             f'--user-data-dir={self._profile}'):
                options.add_argument(argument)
            options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
            if not waits:
                options.page_load_strategy = 'none'
            self.driver = webdriver.Chrome(
                options=options, service=webdriver.ChromeService('/usr/bin/chromedriver'))
            self.call('Emulation.setDeviceMetricsOverride', width=width, height=height,
                      deviceScaleFactor=scale, mobile=mobile)
            if mobile:
                self.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=1)
        else:
            options = webdriver.WebKitGTKOptions()
            options.binary_location = \
                '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
            options.add_argument('--automation')
            self.driver = webdriver.WebKitGTK(
                options=options,
                service=webdriver.WebKitGTKService(executable_path='/usr/bin/WebKitWebDriver'))
            self.driver.set_window_rect(0, 0, width, height)
        self.driver.set_script_timeout(30)

    def call(self, method, **params):
        """A command of Chromium's DevTools protocol, through chromedriver."""
        return self.driver.execute_cdp_cmd(method, params)

    def open(self, url):
        self.driver.get(url)

    def evaluate(self, expression, wait=False):
        """The value of a JavaScript expression in the page; with wait, of the promise it gives."""
        if wait:
            return self.driver.execute_async_script(
                'const done = arguments[arguments.length - 1];'
                f'Promise.resolve({expression}).then(done, error => done(null));')
        return self.driver.execute_script(f'return ({expression});')

    def wait_for(self, expression, timeout=60, what=None):
        """Waits until the expression is true in the page, and gives its value."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except Exception:  # noqa: BLE001 - the page may be loading still
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f'timed out waiting for {what or expression}')
            time.sleep(0.05)

    def messages(self):
        """What the page wrote to its console and the browser reported (Chromium)."""
        return [entry['message'] for entry in self.driver.get_log('browser')]

    def click(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(round(x), round(y))
        actions.pointer_action.click()
        actions.perform()
        time.sleep(0.05)

    def tap(self, x, y):
        # chromedriver's touch actions come to the page as mouse events; a touch screen's
        # own events come from Chromium's input, as a finger's do.
        self.call('Input.dispatchTouchEvent', type='touchStart', touchPoints=[{'x': x, 'y': y}])
        self.call('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])
        time.sleep(0.05)

    def key(self, name, modifiers=0):
        """A key by name ('Enter', 'Tab', ...) or a letter, with modifiers (2 is Ctrl)."""
        actions = ActionChains(self.driver)
        if modifiers:
            actions.key_down(Keys.CONTROL)
        actions.send_keys(KEYS.get(name, name))
        if modifiers:
            actions.key_up(Keys.CONTROL)
        actions.perform()
        time.sleep(0.03)

    def type(self, text):
        ActionChains(self.driver).send_keys(text).perform()
        time.sleep(0.03)

    def write_clipboard(self, text):
        if self.engine == 'chromium':
            self.evaluate(f'navigator.clipboard.writeText({text!r})', wait=True)
            return
        self._probe(text)
        self.key('a', modifiers=2)
        self.key('c', modifiers=2)

    def read_clipboard(self):
        if self.engine == 'chromium':
            return self.evaluate('navigator.clipboard.readText()', wait=True)
        self._probe('')
        self.key('v', modifiers=2)
        time.sleep(0.1)
        return self.evaluate("document.getElementById('vfe-probe').value")

    def _probe(self, text):
        x, y = self.evaluate(PROBE)
        self.evaluate(f"document.getElementById('vfe-probe').value = {text!r}")
        (self.tap if self.mobile else self.click)(x, y)

    def locate(self, role, name):
        """The elements that have the role and the name as the engine's accessibility computes
        them, as a screen reader finds a control: how many there are and, where there is one,
        the JavaScript expression by which the page reaches it. Chromium answers from its
        accessibility tree; WebKit through WebDriver's Get Computed Role and Label."""
        key = json.dumps(f'{role}:{name}')
        if self.engine == 'chromium':
            self.call('Accessibility.enable')
            root = self.call('DOM.getDocument', depth=0)['root']['nodeId']
            nodes = [n for n in self.call('Accessibility.queryAXTree', nodeId=root, role=role,
                                          accessibleName=name)['nodes']
                     if not n.get('ignored') and 'backendDOMNodeId' in n]
            if len(nodes) == 1:
                target = self.call('DOM.resolveNode',
                                   backendNodeId=nodes[0]['backendDOMNodeId'])['object']
                self.call('Runtime.callFunctionOn', objectId=target['objectId'],
                          functionDeclaration='function (key) { (window.vfe ??= {})[key] = this; }',
                          arguments=[{'value': json.loads(key)}])
        else:
            shown = self.driver.execute_script(
                'return [...document.body.querySelectorAll("*")].filter(e => e.getClientRects().length);')
            nodes = [e for e in shown if e.aria_role == role and e.accessible_name == name]
            if len(nodes) == 1:
                self.driver.execute_script('(window.vfe ??= {})[arguments[1]] = arguments[0];',
                                           nodes[0], json.loads(key))
        return len(nodes), f'vfe[{key}]' if len(nodes) == 1 else None

    def accessibility_tree(self):
        """What Chromium's accessibility tree, the one that screen readers read, holds: a node
        for each that is not ignored, with its role, name, value, checked state, its place on
        the page and whether it lies in a window of the program (a region or a dialog)."""
        self.call('Accessibility.enable')
        nodes = self.call('Accessibility.getFullAXTree')['nodes']
        by_id = {node['nodeId']: node for node in nodes}
        found = []

        def walk(node, in_window):
            if not node.get('ignored'):
                role = node.get('role', {}).get('value', '')
                item = {'role': role, 'name': node.get('name', {}).get('value', ''),
                        'value': str(node.get('value', {}).get('value', '')), 'box': None,
                        'checked': next((p['value'].get('value') for p in node.get('properties', [])
                                         if p['name'] == 'checked'), None),
                        'in_window': in_window}
                if 'backendDOMNodeId' in node:
                    try:
                        quad = self.call('DOM.getBoxModel',
                                         backendNodeId=node['backendDOMNodeId'])['model']['border']
                        item['box'] = [quad[0], quad[1], quad[2] - quad[0], quad[5] - quad[1]]
                    except Exception:  # noqa: BLE001 - a node with no box of its own
                        pass
                found.append(item)
                in_window = in_window or role in ('region', 'dialog', 'alertdialog')
            for child in node.get('childIds', []):
                if child in by_id:
                    walk(by_id[child], in_window)

        walk(nodes[0], False)
        return found

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self._profile, ignore_errors=True)


class FirefoxPage(Page):
    """Firefox through the WebDriver BiDi server built into it. Selenium reaches Firefox only
    through geckodriver, which Debian does not package; the protocol is plain JSON over a
    WebSocket, and the few commands the tests need are written out here."""

    def __init__(self, engine, width, height, scale, mobile):
        self.engine, self.mobile = engine, False
        self._profile = tempfile.mkdtemp(prefix='vfe-firefox-')
        self._process = subprocess.Popen(
            ['firefox-esr', '--headless', '--no-remote', '--profile', self._profile,
             '--remote-debugging-port=0', 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        for line in self._process.stderr:
            found = re.search(r'WebDriver BiDi listening on (ws://\S+)', line)
            if found:
                break
        else:
            raise RuntimeError('Firefox did not start its WebDriver BiDi server')
        threading.Thread(target=self._process.stderr.read, daemon=True).start()
        self._socket = websocket.create_connection(f'{found.group(1)}/session', timeout=120,
                                                   suppress_origin=True)
        self._next = 0
        self._command('session.new', capabilities={})
        self._context = self._command('browsingContext.getTree')['contexts'][0]['context']
        self._command('browsingContext.setViewport', context=self._context,
                      viewport={'width': width, 'height': height}, devicePixelRatio=scale)

    def _command(self, method, **params):
        self._next += 1
        self._socket.send(json.dumps({'id': self._next, 'method': method, 'params': params}))
        while True:
            message = json.loads(self._socket.recv())
            if message.get('id') == self._next:
                if message.get('type') == 'error':
                    raise RuntimeError(f'{method}: {message.get("message")}')
                return message['result']

    def open(self, url):
        self._command('browsingContext.navigate', context=self._context, url=url, wait='complete')

    def evaluate(self, expression, wait=False):
        result = self._command('script.evaluate', expression=expression, awaitPromise=wait,
                               target={'context': self._context})
        if result['type'] != 'success':
            raise RuntimeError(f'{expression}: {result.get("exceptionDetails")}')
        return _value(result['result'])

    def messages(self):
        return []

    def locate(self, role, name):
        """As Page.locate, from Firefox's accessibility tree (WebDriver BiDi's accessibility
        locator)."""
        key = f'{role}:{name}'
        nodes = self._command('browsingContext.locateNodes', context=self._context,
                              locator={'type': 'accessibility',
                                       'value': {'role': role, 'name': name}})['nodes']
        if len(nodes) == 1:
            self._command('script.callFunction', awaitPromise=False,
                          target={'context': self._context},
                          functionDeclaration='(e, key) => { (window.vfe ??= {})[key] = e; }',
                          arguments=[{'sharedId': nodes[0]['sharedId']},
                                     {'type': 'string', 'value': key}])
        return len(nodes), f'vfe[{json.dumps(key)}]' if len(nodes) == 1 else None

    def _perform(self, source):
        self._command('input.performActions', context=self._context, actions=[source])

    def click(self, x, y):
        self._perform({'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
                       'actions': [{'type': 'pointerMove', 'x': round(x), 'y': round(y)},
                                   {'type': 'pointerDown', 'button': 0},
                                   {'type': 'pointerUp', 'button': 0}]})
        time.sleep(0.05)

    def key(self, name, modifiers=0):
        value = KEYS.get(name, name)
        actions = [{'type': 'keyDown', 'value': value}, {'type': 'keyUp', 'value': value}]
        if modifiers:
            actions = [{'type': 'keyDown', 'value': Keys.CONTROL}, *actions,
                       {'type': 'keyUp', 'value': Keys.CONTROL}]
        self._perform({'type': 'key', 'id': 'keyboard', 'actions': actions})
        time.sleep(0.03)

    def type(self, text):
        for character in text:
            self.key(character)

    def screenshot(self, path):
        data = self._command('browsingContext.captureScreenshot', context=self._context)['data']
        with open(path, 'wb') as out:
            out.write(base64.b64decode(data))

    def close(self):
        try:
            self._command('browser.close')
        except Exception:  # noqa: BLE001 - it may be gone already
            pass
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
        shutil.rmtree(self._profile, ignore_errors=True)


def _value(remote):
    """A WebDriver BiDi remote value as Python's."""
    kind = remote['type']
    if kind in ('undefined', 'null'):
        return None
    if kind in ('array', 'set'):
        return [_value(item) for item in remote.get('value', [])]
    if kind == 'object':
        return {key if isinstance(key, str) else _value(key): _value(item)
                for key, item in remote.get('value', [])}
    return remote.get('value')
