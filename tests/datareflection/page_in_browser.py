#!/usr/bin/env python3
"""Opens HTML data reflection pages in headless Chromium (Debian's chromium with its
chromium-driver, driven over the WebDriver protocol on the loopback address) and reports what
the browser built from each page, not what its text says:

    tables <n>                  the number of tables in the page
    title <text>                the heading of each table's title row, in page order
    anchors <n>                 the number of anchors that name a target
    links <n>                   the number of links within the page
    broken <href>               a link whose target anchor the page does not have
    cell <text>                 the text of every cell's paragraph, in page order

Texts have their line ends written as \\n. With --screenshot=FILE the first page is also
captured as a PNG image. Exits with status 3 when no browser can be started, 1 on any other
failure.

usage: page_in_browser.py [--screenshot=FILE] PAGE.htm [PAGE.htm ...]
"""
import base64
import json
import os
import pathlib
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

CHROMIUM = "/usr/bin/chromium"
DRIVER = "/usr/bin/chromedriver"
# The flags under which Chromium runs here as root with no network: no sandbox, no GPU, and none
# of its own connections (updates, sync, field trials), which the closed network refuses.
FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--disable-dev-shm-usage", "--window-size=1280,3400"]

# What the page holds, read from the document the browser built.
SCRIPT = """
const tables = Array.from(document.querySelectorAll('table'));
const titles = tables.map(t => { const b = t.querySelector('tr b'); return b ? b.textContent : ''; });
const names = new Set(Array.from(document.querySelectorAll('a[name]')).map(a => a.getAttribute('name')));
const links = Array.from(document.querySelectorAll('a[href^="#"]')).map(a => a.getAttribute('href'));
const broken = links.filter(h => !names.has(h.slice(1)));
const cells = Array.from(document.querySelectorAll('td > p')).map(p => p.textContent);
return {tables: tables.length, titles: titles, anchors: names.size, links: links.length, broken: broken, cells: cells};
"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def call(port, method, path, body=None):
    data = None if body is None else json.dumps(body).encode()
    request = urllib.request.Request(f"http://127.0.0.1:{port}{path}", data=data, method=method,
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=60) as response:
        return json.loads(response.read().decode())["value"]


def one_line(text):
    return text.replace("\r\n", "\n").replace("\n", "\\n")


def main(argv):
    screenshot = None
    pages = []
    for arg in argv[1:]:
        if arg.startswith("--screenshot="):
            screenshot = arg[len("--screenshot="):]
        else:
            pages.append(arg)
    if not (os.access(CHROMIUM, os.X_OK) and os.access(DRIVER, os.X_OK)):
        print(f"no headless Chromium: {CHROMIUM} and {DRIVER} come from Debian's packages chromium and "
              "chromium-driver, which tools/setup.sh installs", file=sys.stderr)
        return 3
    profile = tempfile.mkdtemp(prefix="tolv-chromium-")
    port = free_port()
    driver = subprocess.Popen([DRIVER, f"--port={port}"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    session = None
    try:
        for _ in range(200):
            try:
                if call(port, "GET", "/status").get("ready"):
                    break
            except (urllib.error.URLError, ConnectionError):
                pass
            time.sleep(0.05)
        options = {"binary": CHROMIUM, "args": FLAGS + [f"--user-data-dir={profile}"]}
        try:
            session = call(port, "POST", "/session",
                           {"capabilities": {"alwaysMatch": {"goog:chromeOptions": options}}})["sessionId"]
        except (urllib.error.URLError, KeyError) as error:
            print(f"headless Chromium did not start: {error}", file=sys.stderr)
            return 3
        for number, page in enumerate(pages):
            call(port, "POST", f"/session/{session}/url", {"url": pathlib.Path(page).resolve().as_uri()})
            built = call(port, "POST", f"/session/{session}/execute/sync", {"script": SCRIPT, "args": []})
            print(f"page {page}")
            print(f"tables {built['tables']}")
            for title in built["titles"]:
                print(f"title {one_line(title)}")
            print(f"anchors {built['anchors']}")
            print(f"links {built['links']}")
            for href in built["broken"]:
                print(f"broken {href}")
            for cell in built["cells"]:
                print(f"cell {one_line(cell)}")
            if number == 0 and screenshot:
                png = call(port, "GET", f"/session/{session}/screenshot")
                pathlib.Path(screenshot).write_bytes(base64.b64decode(png))
        return 0
    finally:
        if session is not None:
            try:
                call(port, "DELETE", f"/session/{session}")
            except (urllib.error.URLError, ConnectionError):
                pass
        driver.terminate()
        try:
            driver.wait(timeout=10)
        except subprocess.TimeoutExpired:
            driver.kill()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
