#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
"""What the program's page weighs and how soon it shows, beside a bare Qt window's page.

   bench/startup/web_startup.py SITE BARE_SITE ROUNDS [VISITS]

Prints, as Markdown, the size of each file of SITE as it is and as gzip -9 and brotli -q 11
would send it. Then the time from navigation to the first paint of each page's window in
headless Chromium, the pages served on 127.0.0.1 with brotli, as a well-set static host serves
them:
- at every visit after the first, the files coming from the service worker: the two pages
  taking turns for ROUNDS loads each after one load of each to fill the caches;
- at a first visit on a phone over a mobile network, with the throttling of Lighthouse's mobile
  profile: VISITS (3 unless given) visits of each page, each in a new, empty profile.
The medians and their ratio. The first paint is the first animation frame in which the
window's canvas holds a drawn pixel, read by a script of this benchmark's own that the browser
runs in the page before the page's."""

import functools
import gzip
import http.server
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.support.ui import WebDriverWait

# A row across the middle of the canvas is enough: Qt draws a window whole at its first paint,
# and reading the whole canvas at every frame would slow the page that is being timed.
WATCH = r"""
(() => {
  const look = () => {
    const root = document.querySelector('#screen > div')?.shadowRoot;
    const canvas = root?.querySelector('.qt-window canvas');
    if (canvas && canvas.width > 0 && canvas.height > 0) {
      const row = canvas.getContext('2d').getImageData(0, canvas.height >> 1, canvas.width, 1).data;
      for (let i = 3; i < row.length; i += 4) {
        if (row[i] !== 0) { window.firstPaint = performance.now(); return; }
      }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();
"""

# Lighthouse's mobile profile as DevTools applies it: its 150 ms round trip and 1.6 and 0.75
# Mbit/s, with its factors of 3.75 and 0.9 for throttling in the browser, a CPU 4 times slower,
# and the screen of a Moto G Power.
PHONE_NETWORK = {'offline': False, 'latency': 562.5,
                 'downloadThroughput': 1474.56 * 1024 / 8, 'uploadThroughput': 675 * 1024 / 8}
PHONE_SCREEN = {'width': 412, 'height': 823, 'deviceScaleFactor': 1.75, 'mobile': True}

PAGES = (('program', 'the program'), ('bare', 'bare Qt window'))


def brotli(path):
    return subprocess.run(['brotli', '-q', '11', '-c', path], check=True,
                          capture_output=True).stdout


def sizes(site):
    print('| File | bytes | gzip -9 | brotli -q 11 |')
    print('|---|---:|---:|---:|')
    totals = [0, 0, 0]
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if not os.path.isfile(path):
            continue
        with open(path, 'rb') as data:
            raw = data.read()
        row = [len(raw), len(gzip.compress(raw, 9, mtime=0)), len(brotli(path))]
        totals = [t + r for t, r in zip(totals, row)]
        print(f'| `{name}` | {row[0]:,} | {row[1]:,} | {row[2]:,} |')
    print(f'| all | {totals[0]:,} | {totals[1]:,} | {totals[2]:,} |')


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
    driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WATCH})
    return driver


def first_paint(driver, url, timeout=60):
    driver.get(url)
    wait = WebDriverWait(driver, timeout, poll_frequency=0.05,
                         ignored_exceptions=(WebDriverException,))
    return wait.until(lambda d: d.execute_script('return window.firstPaint'),
                      f'no first paint of {url}')


def first_visit(url):
    """A first visit on the phone: the first paint, and when the .wasm was asked for and had
    arrived, in ms from navigation."""
    with tempfile.TemporaryDirectory(prefix='vfe-phone-') as profile:
        driver = chromium(profile, phone=True)
        try:
            paint = first_paint(driver, url, timeout=180)
            wasm = driver.execute_script(
                "const w = performance.getEntriesByType('resource')"
                ".filter(e => e.name.endsWith('.wasm'));"
                "return w.length ? [w[0].startTime, w[0].responseEnd, w.length] : [0, 0, 0];")
        finally:
            driver.quit()
    return paint, wasm


def table(times, unit, scale, digits):
    medians = {name: statistics.median(values) for name, values in times.items()}
    print('| Page | median | range | ratio |')
    print('|---|---:|---:|---:|')
    for name, label in PAGES:
        values = times[name]
        print(f'| {label} | {medians[name] / scale:.{digits}f} {unit} '
              f'| {min(values) / scale:.{digits}f} to {max(values) / scale:.{digits}f} {unit} '
              f'| {medians[name] / medians["bare"]:.2f} |')


def main():
    site, bare_site, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    visits = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    print('## What a server sends\n')
    sizes(site)
    program, bare = Server(site), Server(bare_site)
    urls = {'program': program.url, 'bare': bare.url}
    try:
        with tempfile.TemporaryDirectory(prefix='vfe-startup-') as profile:
            driver = chromium(profile)
            try:
                times = {'program': [], 'bare': []}
                first_paint(driver, program.url)
                first_paint(driver, bare.url)
                for _ in range(rounds):
                    for name in times:
                        times[name].append(first_paint(driver, urls[name]))
                    time.sleep(0.2)
            finally:
                driver.quit()
        print(f'\n## Navigation to first paint, later visits, medians of {rounds} loads each\n')
        table(times, 'ms', 1, 0)

        phone = {'program': [], 'bare': []}
        wasm = {'program': [], 'bare': []}
        for _ in range(visits):
            for name in phone:
                paint, (asked, arrived, requests) = first_visit(urls[name])
                phone[name].append(paint)
                wasm[name].append((asked, arrived, requests))
        print(f'\n## Navigation to first paint, first visits on a phone, medians of {visits}\n')
        print('Lighthouse\'s mobile throttling: 562.5 ms a request, 1.47 Mbit/s down, 0.68 up, '
              'the CPU 4 times slower, 412 x 823 at 1.75.\n')
        table(phone, 's', 1000, 1)
        print()
        for name, label in PAGES:
            asked = statistics.median(w[0] for w in wasm[name]) / 1000
            arrived = statistics.median(w[1] for w in wasm[name]) / 1000
            requests = max(w[2] for w in wasm[name])
            print(f'- {label}: the .wasm asked for at {asked:.1f} s and in at {arrived:.1f} s '
                  f'(medians; {requests} request{"s" if requests > 1 else ""} for it at most)')
    finally:
        program.shutdown()
        bare.shutdown()
    return 0


if __name__ == '__main__':
    sys.exit(main())
