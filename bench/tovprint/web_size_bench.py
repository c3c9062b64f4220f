#!/usr/bin/python3
"""Measures how large a web book headless Chromium and Firefox still open:
for each size, whether the book's index lists every puzzle, and how long
from the start of opening it that takes; a page whose data the browser cannot read shows no
index at all.

  bench/tovprint/web_size_bench.py [--build DIR] [--sizes MIB,MIB,...] [--wait SECONDS]

tovprint writes a book of 20 puzzles of 100 x 100; the
larger books are that page with its puzzles repeated in its data until it
has the size asked for (tovprint itself writes none beyond its limit).
Debian's chromium and chromedriver (through python3-selenium) and
firefox-esr (through the tests' Marionette client) open them from files.
"""
import argparse
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tests", "tovprint", "web"))

from marionette import Firefox  # noqa: E402
from web_pages import non_text  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

DATA = re.compile(r'(<script type="application/json" id="tov-book">)(.*?)(</script>)', re.S)
COUNT = "return document.querySelectorAll('.tov-list li').length;"


def seed_page(build, folder):
    rng = random.Random(7)
    names = []
    for n in range(20):
        picture = ["".join("#" if rng.random() < 0.5 else "." for _ in range(100)) for _ in range(100)]
        name = os.path.join(folder, "p%d.non" % n)
        with open(name, "w", encoding="utf-8") as f:
            f.write(non_text(picture, "p%d" % n))
        names.append(name)
    page = os.path.join(folder, "seed.html")
    subprocess.run([os.path.join(build, "bin", "tovprint"), "-o", page] + names, check=True,
                   stdout=subprocess.DEVNULL, env=dict(os.environ, PATH="/nonexistent"))
    with open(page, encoding="utf-8") as f:
        return f.read()


def grown(seed, mib):
    """The seed page with its puzzles repeated to `mib` MiB; the count of puzzles."""
    head, data, tail = DATA.search(seed).groups()
    book = json.loads(data)
    one = [json.dumps(p, separators=(",", ":")) for p in book["puzzles"]]
    rest = len(seed) - len(data)
    room = mib * (1 << 20) - rest - 200
    puzzles, size = [], 0
    while size < room:
        text = one[len(puzzles) % len(one)]
        puzzles.append(text)
        size += len(text) + 2
    body = json.dumps({k: v for k, v in book.items() if k != "puzzles"}, separators=(",", ":"))[:-1]
    body += ',"puzzles":[\n' + ",\n".join(puzzles) + "\n]}"
    return seed[:seed.index(data)] + body + seed[seed.index(data) + len(data):], len(puzzles)


def opened(count_now, expected, wait, start):
    while time.monotonic() - start < wait:
        try:
            if count_now() == expected:
                return "%.1f s" % (time.monotonic() - start)
        except Exception as error:  # a browser busy or gone
            last = str(error).splitlines()[0][:60]
            if "crash" in last.lower() or "closed" in last.lower():
                return "failed: " + last
        time.sleep(0.5)
    return "no index within %d s" % wait


def chromium(folder):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--user-data-dir=" + os.path.join(folder, "chromium")):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_page_load_timeout(600)
    return driver


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(REPO, "build"))
    parser.add_argument("--sizes", default="64,256,500,540")
    parser.add_argument("--wait", type=int, default=180)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        seed = seed_page(os.path.abspath(args.build), folder)
        for mib in [int(s) for s in args.sizes.split(",")]:
            page, count = grown(seed, mib)
            path = os.path.join(folder, "book.html")
            with open(path, "w", encoding="utf-8") as f:
                f.write(page)
            url = "file://" + path
            driver = chromium(folder)
            try:
                start = time.monotonic()
                driver.get(url)
                chromium_took = opened(lambda: driver.execute_script(COUNT), count, args.wait, start)
            except Exception as error:
                chromium_took = "failed: " + str(error).splitlines()[0][:60]
            finally:
                driver.quit()
            firefox = Firefox(os.path.join(folder, "firefox-%d" % mib), timeout=120)
            try:
                firefox.command("WebDriver:SetTimeouts", {"pageLoad": 600000, "script": 600000})
                start = time.monotonic()
                firefox.navigate(url)
                firefox_took = opened(lambda: firefox.execute(COUNT), count, args.wait, start)
            except Exception as error:
                firefox_took = "failed: " + str(error).splitlines()[0][:60]
            finally:
                firefox.kill()
            print("%4d MiB, %6d puzzles: Chromium %s; Firefox %s" % (mib, count, chromium_took, firefox_took),
                  flush=True)


if __name__ == "__main__":
    main()
