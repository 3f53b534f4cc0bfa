#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
"""What the program's page weighs and how soon it shows, beside a bare Qt window's page.

   bench/startup/web_startup.py SITE BARE_SITE ROUNDS

Prints, as Markdown, the size of each file of SITE as it is and as gzip -9 and brotli -q 11
would send it; then the time from navigation to the first paint of each page's window in
headless Chromium, served on 127.0.0.1, the two pages taking turns for ROUNDS loads each after
one load of each to fill the caches: the medians and their ratio. The first paint is the first
animation frame in which the window's canvas holds a drawn pixel, read by a script of this
benchmark's own that the browser runs in the page before the page's."""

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

WATCH = r"""
(() => {
  const look = () => {
    const root = document.querySelector('#screen > div')?.shadowRoot;
    const canvas = root?.querySelector('.qt-window canvas');
    if (canvas && canvas.width > 0) {
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      for (let i = 3; i < data.length; i += 4 * 7) {
        if (data[i] !== 0) { window.firstPaint = performance.now(); return; }
      }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();
"""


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
        brotli = subprocess.run(['brotli', '-q', '11', '-c', path], check=True,
                                capture_output=True).stdout
        row = [len(raw), len(gzip.compress(raw, 9, mtime=0)), len(brotli)]
        totals = [t + r for t, r in zip(totals, row)]
        print(f'| `{name}` | {row[0]:,} | {row[1]:,} | {row[2]:,} |')
    print(f'| all | {totals[0]:,} | {totals[1]:,} | {totals[2]:,} |')


class Server(http.server.ThreadingHTTPServer):
    """Serves a folder on 127.0.0.1, .wasm as application/wasm, in a thread of its own."""

    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          '.wasm': 'application/wasm', '.js': 'text/javascript'}

        def log_message(self, *args):
            pass

    def __init__(self, folder):
        super().__init__(('127.0.0.1', 0), functools.partial(self.Handler, directory=folder))
        self.url = f'http://127.0.0.1:{self.server_port}/'
        threading.Thread(target=self.serve_forever, daemon=True).start()


def chromium(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', '--disable-quic', '--disable-features=Translate,MediaRouter',
                     f'--user-data-dir={profile}'):
        options.add_argument(argument)
    driver = webdriver.Chrome(options=options,
                              service=webdriver.ChromeService('/usr/bin/chromedriver'))
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': 1024, 'height': 700, 'deviceScaleFactor': 1, 'mobile': False})
    driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WATCH})
    return driver


def first_paint(driver, url):
    driver.get(url)
    wait = WebDriverWait(driver, 60, poll_frequency=0.05, ignored_exceptions=(WebDriverException,))
    return wait.until(lambda d: d.execute_script('return window.firstPaint'),
                      f'no first paint of {url}')


def main():
    site, bare_site, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    print('## What a server sends\n')
    sizes(site)
    program, bare = Server(site), Server(bare_site)
    with tempfile.TemporaryDirectory(prefix='vfe-startup-') as profile:
        driver = chromium(profile)
        try:
            times = {'program': [], 'bare': []}
            first_paint(driver, program.url)
            first_paint(driver, bare.url)
            for _ in range(rounds):
                times['program'].append(first_paint(driver, program.url))
                times['bare'].append(first_paint(driver, bare.url))
                time.sleep(0.2)
        finally:
            driver.quit()
            program.shutdown()
            bare.shutdown()
    medians = {name: statistics.median(values) for name, values in times.items()}
    print(f'\n## Navigation to first paint, medians of {rounds} loads each\n')
    print('| Page | median | range | ratio |')
    print('|---|---:|---:|---:|')
    for name, label in (('program', 'the program'), ('bare', 'bare Qt window')):
        values = times[name]
        print(f'| {label} | {medians[name]:.0f} ms | {min(values):.0f} to {max(values):.0f} ms '
              f'| {medians[name] / medians["bare"]:.2f} |')
    return 0


if __name__ == '__main__':
    sys.exit(main())
