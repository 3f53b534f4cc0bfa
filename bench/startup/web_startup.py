#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
"""What the web page weighs and how soon it shows and answers, beside its floor: the same
page's HTML and style alone, with no script.

   bench/startup/web_startup.py SITE ROUNDS [VISITS]

Prints, as Markdown, the size of each file of SITE as it is and as gzip -9 and brotli -q 11
would send it, and their sum. Then, in headless Chromium, the pages served on 127.0.0.1 with
brotli as a well-set static host serves them:
- at a first visit on a phone over a mobile network, with the throttling of Lighthouse's mobile
  profile: VISITS (3 unless given) visits of each page, each in a new, empty profile: the time
  from navigation to the window's first paint, to the calculator being ready, and how long a
  press of the button then takes to show its result;
- at later visits, offline, unthrottled, the files coming from the service worker: ROUNDS loads,
  from navigation to the result of a press made as soon as the calculator is ready.
Medians, with their ranges."""

import functools
import gzip
import http.server
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.support.ui import WebDriverWait

# Lighthouse's mobile profile as DevTools applies it: its 150 ms round trip and 1.6 and 0.75
# Mbit/s, with its factors of 3.75 and 0.9 for throttling in the browser, a CPU 4 times slower,
# and the screen of a Moto G Power.
PHONE_NETWORK = {'offline': False, 'latency': 562.5,
                 'downloadThroughput': 1474.56 * 1024 / 8, 'uploadThroughput': 675 * 1024 / 8}
PHONE_SCREEN = {'width': 412, 'height': 823, 'deviceScaleFactor': 1.75, 'mobile': True}

# Chooses Po/P, types 2 and presses the button once the calculator is ready; gives the time from
# navigation to the press and how long the result took to show, in ms.
PRESS = r"""
const done = arguments[arguments.length - 1];
const ready = () => document.documentElement.dataset.ready !== undefined;
const go = () => {
  const pressed = performance.now();
  document.querySelector('input[value="2"]').click();
  const box = document.getElementById('Text_PoP');
  box.value = '2';
  document.getElementById('Command1').click();
  const look = () => document.getElementById('Text_M').value === '1.0465'
    ? done([pressed, performance.now() - pressed]) : setTimeout(look, 0);
  look();
};
const wait = () => ready() ? go() : setTimeout(wait, 5);
wait();
"""
PAINT = ("const p = performance.getEntriesByName('first-contentful-paint');"
         "return p.length ? p[0].startTime : null;")


def brotli(path):
    return subprocess.run(['brotli', '-q', '11', '-c', path], check=True,
                          capture_output=True).stdout


def sizes(site):
    print('| File | bytes | gzip -9 | brotli -q 11 |')
    print('|---|---:|---:|---:|')
    totals = [0, 0, 0]
    for folder, _, names in sorted(os.walk(site)):
        for name in sorted(names):
            path = os.path.join(folder, name)
            with open(path, 'rb') as data:
                raw = data.read()
            row = [len(raw), len(gzip.compress(raw, 9, mtime=0)), len(brotli(path))]
            totals = [t + r for t, r in zip(totals, row)]
            print(f'| `{os.path.relpath(path, site)}` | {row[0]:,} | {row[1]:,} | {row[2]:,} |')
    print(f'| all | {totals[0]:,} | {totals[1]:,} | {totals[2]:,} |')


def floor(site, folder):
    """The page's HTML and style alone: its folder with the script taken out of the page."""
    shutil.copytree(site, folder, dirs_exist_ok=True)
    path = os.path.join(folder, 'index.html')
    with open(path, encoding='utf-8') as page:
        html = re.sub(r'<script[^>]*>.*?</script>', '', page.read(), flags=re.S)
    with open(path, 'w', encoding='utf-8') as page:
        page.write(html)


class Server(http.server.ThreadingHTTPServer):
    """Serves a folder on 127.0.0.1, .wasm as application/wasm, each file as brotli where the
    browser takes it, in a thread of its own."""

    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          '.wasm': 'application/wasm', '.js': 'text/javascript',
                          '.webmanifest': 'application/manifest+json'}

        def send_head(self):
            path = self.translate_path(self.path)
            if os.path.isdir(path):
                path = os.path.join(path, 'index.html')
            if 'br' not in self.headers.get('Accept-Encoding', '') or not os.path.isfile(path):
                return super().send_head()
            body = self.server.compressed(path)
            self.send_response(200)
            self.send_header('Content-Type', self.guess_type(path))
            self.send_header('Content-Encoding', 'br')
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return None

        def log_message(self, *args):
            pass

    def __init__(self, folder):
        super().__init__(('127.0.0.1', 0), functools.partial(self.Handler, directory=folder))
        self._compressed = {}
        self._lock = threading.Lock()
        self.url = f'http://127.0.0.1:{self.server_port}/'
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def compressed(self, path):
        with self._lock:
            if path not in self._compressed:
                self._compressed[path] = brotli(path)
            return self._compressed[path]


def chromium(profile, phone=False):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', '--disable-quic', '--disable-features=Translate,MediaRouter',
                     f'--user-data-dir={profile}'):
        options.add_argument(argument)
    driver = webdriver.Chrome(options=options,
                              service=webdriver.ChromeService('/usr/bin/chromedriver'))
    if phone:
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.emulateNetworkConditions', PHONE_NETWORK)
        driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 4})
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', PHONE_SCREEN)
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                               {'enabled': True, 'maxTouchPoints': 5})
    else:
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                               {'width': 1024, 'height': 700, 'deviceScaleFactor': 1,
                                'mobile': False})
    driver.set_script_timeout(180)
    return driver


def paint(driver, timeout=180):
    wait = WebDriverWait(driver, timeout, poll_frequency=0.05,
                         ignored_exceptions=(WebDriverException,))
    return wait.until(lambda d: d.execute_script(PAINT), 'no first paint')


def first_visit(url, answer):
    """A first visit on the phone: the first paint and, where ANSWER, the press made as soon
    as the calculator is ready and how long its result took, in ms from navigation."""
    with tempfile.TemporaryDirectory(prefix='vfe-phone-') as profile:
        driver = chromium(profile, phone=True)
        try:
            driver.get(url)
            painted = paint(driver)
            return [painted, *(driver.execute_async_script(PRESS) if answer else [])]
        finally:
            driver.quit()


def later_visits(url, rounds):
    """Loads offline, the files from the service worker: from navigation to the result of a
    press made as soon as the calculator is ready, in ms."""
    with tempfile.TemporaryDirectory(prefix='vfe-later-') as profile:
        driver = chromium(profile)
        try:
            driver.get(url)
            driver.execute_async_script(PRESS)
            driver.execute_async_script('navigator.serviceWorker.ready.then(() => '
                                        'arguments[arguments.length - 1]())')
            driver.execute_cdp_cmd('Network.enable', {})
            driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
                'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
            times = []
            for _ in range(rounds):
                driver.get(url)
                pressed, took = driver.execute_async_script(PRESS)
                times.append(pressed + took)
                time.sleep(0.2)
            return times
        finally:
            driver.quit()


def row(label, values, unit='s', scale=1000, digits=2):
    print(f'| {label} | {statistics.median(values) / scale:.{digits}f} {unit} '
          f'| {min(values) / scale:.{digits}f} to {max(values) / scale:.{digits}f} {unit} |')


def main():
    site, rounds = sys.argv[1], int(sys.argv[2])
    visits = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    print('## What a server sends\n')
    sizes(site)
    with tempfile.TemporaryDirectory(prefix='vfe-floor-') as floor_site:
        floor(site, floor_site)
        page, bare = Server(site), Server(floor_site)
        try:
            program = [first_visit(page.url, True) for _ in range(visits)]
            alone = [first_visit(bare.url, False)[0] for _ in range(visits)]
            later = later_visits(page.url, rounds)
        finally:
            page.shutdown()
            bare.shutdown()
    print(f'\n## A first visit on a phone, medians of {visits}\n')
    print('Lighthouse\'s mobile throttling: 562.5 ms a request, 1.47 Mbit/s down, 0.68 up, '
          'the CPU 4 times slower, 412 x 823 at 1.75. From navigation.\n')
    print('| | median | range |')
    print('|---|---:|---:|')
    row('the window drawn', [v[0] for v in program])
    row('the floor, the HTML and style alone, drawn', alone)
    row('ready: a press then answered', [v[1] for v in program])
    row('how long that answer took', [v[2] for v in program], 'ms', 1, 1)
    print(f'\n## Later visits, offline, unthrottled, medians of {rounds}\n')
    print('| | median | range |')
    print('|---|---:|---:|')
    row('from navigation to an answer', later, 'ms', 1, 0)
    return 0


if __name__ == '__main__':
    sys.exit(main())
