#!/usr/bin/python3
"""Measures tovprint's web book in headless Chromium (Debian's chromium and
chromedriver, through Debian's python3-selenium) and prints:

- how long after opening a book of 100 puzzles of 25 x 25 is ready to play
  (the boards in view built, the page painted), the median of the runs;
- a click on an 80 x 80 board: the time from the press to the cell and its
  lines' clues updated with the page's style and layout; that and the paint
  of the frame that shows it, the work that must fit in a frame (16.7 ms);
  and the time until that frame is done, which adds the wait for it to
  begin;
- a drag across the 80 cells of a row, in one move and cell by cell;
- a click on a 200 x 200 board, the same three times, with their 95th
  percentiles;
- a step of zoom ("+" and "-") on a 200 x 200 board: from the button's
  press to the end of the frame that shows the board at its new size (its
  cells scaled as one picture, its lines and clue strips too until they are
  laid out at that size once the frame is drawn and the page idle, within a
  tenth of a second); and
  the longest task the page ran while zooming, that settling among them,
  which holds back whatever the player does next (the browser tells only
  of tasks over 50 ms);
- the page's weight beside its puzzles: the page less its data and its
  printed pages (the SVG markup of its <noscript> print);
- the size of the browser's print of the 100-puzzle book, beside the PDF
  tovprint makes of the same puzzles.

With --browser firefox, headless Firefox (Debian's firefox-esr, driven
through Marionette as the tests drive it) measures the 200 x 200 board
alone: its click and its zoom step, as above (Firefox tells of no long
tasks).

  bench/tovprint/web_bench.py [--build DIR] [--runs N] [--seed N] [--browser chromium|firefox]

The puzzles are random pictures from the seed, written as .non files in a
temporary folder; tovprint makes the pages of them.
"""
import argparse
import base64
import os
import random
import re
import statistics
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.print_page_options import PrintOptions

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tests", "tovprint", "web"))

from web_pages import non_text  # noqa: E402


def non(width, height, rng, title, density):
    return non_text([[1 if rng.random() < density else 0 for _ in range(width)] for _ in range(height)], title)


def browser(folder):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,900",
                     "--user-data-dir=" + os.path.join(folder, "profile")):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(60)
    return driver


def fresh(driver, page):
    """The page opened anew, with no board kept from before."""
    driver.get("about:blank")
    driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": "file://", "storageTypes": "local_storage"})
    driver.get("file://" + page)


READY = """
const done = arguments[arguments.length - 1];
const wait = () => {
    if (document.getElementById('tov-root').getAttribute('data-ready') !== 'true')
        return setTimeout(wait, 5);
    // The frame after the boards were built is the one that shows them.
    requestAnimationFrame(() => setTimeout(() => {
        const paint = performance.getEntriesByName('first-contentful-paint')[0];
        done([Tov.readyAt, paint ? paint.startTime : null]);
    }, 0));
};
wait();
"""

# Presses and moves as the pointer does, at the middle of cells of the first
# board; the time to the change with its style and layout done, and to the
# end of the frame that shows it.
POINTER = """
const done = arguments[arguments.length - 1];
const [moves] = arguments;
const grid = document.querySelector('[role=grid]');
const at = (r, c) => {
    const box = grid.querySelector('[data-row="' + r + '"][data-col="' + c + '"]').getBoundingClientRect();
    return { clientX: box.left + box.width / 2, clientY: box.top + box.height / 2 };
};
const send = (type, r, c) => grid.dispatchEvent(new PointerEvent(type, Object.assign(
    { bubbles: true, cancelable: true, pointerId: 1, button: 0, buttons: 1, isPrimary: true }, at(r, c))));
const results = [];
const step = (k) => {
    if (k === moves.length)
        return done(results);
    const [types, cells] = moves[k];
    const t0 = performance.now();
    types.forEach((type, i) => send(type, cells[i][0], cells[i][1]));
    void grid.offsetHeight;  // style and layout now, as the frame would
    const t1 = performance.now();
    requestAnimationFrame((frame) => {
        const t2 = performance.now();
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
            results.push([t1 - t0, performance.now() - t0, performance.now() - t2]);
            setTimeout(() => step(k + 1), 20);
        };
        channel.port2.postMessage(0);
    });
};
step(0);
"""


def report(what, results):
    """Each result: the update (script, style, layout), the time to the end
    of the frame that shows it (with the wait for that frame to begin), and
    that frame's own work (its paint)."""
    work = [update + paint for update, _, paint in results]
    print("%s: update %s; with the frame's paint %s; shown after %s"
          % (what, figures([r[0] for r in results]), figures(work), figures([r[1] for r in results])))


def figures(values):
    return "median %.2f ms, 95th percentile %.2f ms, largest %.2f ms" % (
        statistics.median(values), percentile(values, 95), max(values))


def percentile(values, p):
    """The smallest value that `p` percent of the values do not exceed."""
    ranked = sorted(values)
    return ranked[max(0, -(-len(ranked) * p // 100) - 1)]


# Presses a zoom button of the first board and waits for the frame that
# shows its new size; the time from the press to the end of that frame. And
# the longest task over 50 ms of the page from the first press until a while
# after the last, 0 when there was none.
ZOOM = """
const done = arguments[arguments.length - 1];
const [labels] = arguments;
const results = [];
let longest = 0;
const tasks = new PerformanceObserver((list) => {
    for (const task of list.getEntries())
        longest = Math.max(longest, task.duration);
});
// Firefox tells of no long tasks.
if (PerformanceObserver.supportedEntryTypes.includes('longtask'))
    tasks.observe({ type: 'longtask' });
const step = (k) => {
    if (k === labels.length) {
        return setTimeout(() => {
            tasks.takeRecords().forEach((task) => { longest = Math.max(longest, task.duration); });
            tasks.disconnect();
            done([results, longest]);
        }, 300);
    }
    const button = document.querySelector('[aria-label="' + labels[k] + '"]');
    const t0 = performance.now();
    button.click();
    requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
            results.push(performance.now() - t0);
            setTimeout(() => step(k + 1), 50);
        };
        channel.port2.postMessage(0);
    });
};
step(0);
"""


ZOOM_STEPS = ["zoom in", "zoom out"] * 5


def largest_in_firefox(folder, huge, rng):
    """The 200 x 200 board's click and zoom step in headless Firefox."""
    from marionette import Firefox
    browser = Firefox(os.path.join(folder, "firefox"), width=1280, height=900)

    def run(script, *args):
        return browser.command("WebDriver:ExecuteAsyncScript", {"script": script, "args": list(args)})["value"]
    try:
        browser.command("WebDriver:SetTimeouts", {"script": 60000})
        browser.clear_local_storage()
        browser.navigate("file://" + huge)
        run(READY)
        clicks = [[["pointerdown", "pointerup"], [[r, c], [r, c]]] for r, c in
                  ((rng.randrange(20), rng.randrange(60)) for _ in range(60))]
        report("Firefox 200 x 200 click", run(POINTER, clicks))
        zooms, _ = run(ZOOM, ZOOM_STEPS)
        print("Firefox 200 x 200 zoom one step, to its frame shown: %s" % figures(zooms))
    finally:
        browser.quit()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(REPO, "build"))
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--seed", type=int, default=28)
    parser.add_argument("--browser", choices=("chromium", "firefox"), default="chromium")
    args = parser.parse_args()
    tovprint = os.path.join(args.build, "bin", "tovprint")
    rng = random.Random(args.seed)
    with tempfile.TemporaryDirectory() as folder:
        puzzles = []
        for k in range(100):
            puzzles.append(os.path.join(folder, "p%03d.non" % k))
            with open(puzzles[-1], "w") as out:
                out.write(non(25, 25, rng, "puzzle %d" % (k + 1), 0.6))
        large = os.path.join(folder, "large.non")
        with open(large, "w") as out:
            out.write(non(80, 80, rng, "large", 0.85))
        largest = os.path.join(folder, "largest.non")
        with open(largest, "w") as out:
            out.write(non(200, 200, rng, "largest", 0.7))
        book, board = os.path.join(folder, "book.html"), os.path.join(folder, "large.html")
        huge = os.path.join(folder, "largest.html")
        subprocess.run([tovprint, "-o", book, *puzzles], check=True, capture_output=True)
        subprocess.run([tovprint, "-o", board, large], check=True, capture_output=True)
        subprocess.run([tovprint, "-o", huge, largest], check=True, capture_output=True)

        for page, what in ((book, "100 puzzles of 25 x 25"), (board, "one of 80 x 80"), (huge, "one of 200 x 200")):
            with open(page, encoding="utf-8") as f:
                html = f.read()
            data = re.search(r'<script type="application/json" id="tov-book">(.*?)</script>', html, re.S).group(1)
            printed = re.search(r'<noscript id="tov-print">(.*?)</noscript>', html, re.S)
            printed = printed.group(1) if printed else ""
            whole, carried = len(html.encode()), len(data.encode()) + len(printed.encode())
            print("page of %s: %d bytes (%.0f KB), %d of them its data and %d its printed pages: %d bytes beside "
                  "its puzzles (%.1f KB)" % (what, whole, whole / 1024, len(data.encode()), len(printed.encode()),
                                             whole - carried, (whole - carried) / 1024))

        if args.browser == "firefox":
            return largest_in_firefox(folder, huge, rng)
        driver = browser(folder)
        try:
            ready, painted = [], []
            for _ in range(args.runs):
                fresh(driver, book)
                at, paint = driver.execute_async_script(READY)
                ready.append(at)
                if paint is not None:
                    painted.append(paint)
            print("100 x 25 x 25 book ready to play after opening: %s (first paint: %s)"
                  % (figures(ready), figures(painted) if painted else "not reported"))

            fresh(driver, board)
            driver.execute_async_script(READY)
            clicks = [[["pointerdown", "pointerup"], [[r, c], [r, c]]] for r, c in
                      ((rng.randrange(80), rng.randrange(80)) for _ in range(30))]
            report("80 x 80 click", driver.execute_async_script(POINTER, clicks))
            drags = [[["pointerdown", "pointermove", "pointerup"], [[row, 0], [row, 79], [row, 79]]]
                     for row in range(10, 40, 3)]
            report("80-cell drag in one move", driver.execute_async_script(POINTER, drags))
            steps = [[["pointerdown"], [[50, 0]]]] + [[["pointermove"], [[50, c]]] for c in range(1, 80)] \
                + [[["pointerup"], [[50, 79]]]]
            report("80-cell drag cell by cell, each move", driver.execute_async_script(POINTER, steps))
            report("nothing changed (the frame's own cost)", driver.execute_async_script(POINTER, [[[], []]] * 20))

            fresh(driver, book)
            driver.execute_async_script(READY)
            printed = len(base64.b64decode(driver.print_page(PrintOptions())))
            pdf = os.path.join(folder, "book.pdf")
            subprocess.run([tovprint, "-o", pdf, *puzzles], check=True, capture_output=True)
            print("100 x 25 x 25 book printed by the browser: %d bytes (%.0f KB); tovprint's PDF: %d bytes (%.0f KB)"
                  % (printed, printed / 1024, os.path.getsize(pdf), os.path.getsize(pdf) / 1024))

            fresh(driver, huge)
            driver.execute_async_script(READY)
            clicks = [[["pointerdown", "pointerup"], [[r, c], [r, c]]] for r, c in
                      ((rng.randrange(20), rng.randrange(60)) for _ in range(60))]
            report("200 x 200 click", driver.execute_async_script(POINTER, clicks))
            zooms, longest = driver.execute_async_script(ZOOM, ZOOM_STEPS)
            print("200 x 200 zoom one step, to its frame shown: %s" % figures(zooms))
            print("200 x 200 zoom, the page's longest task while zooming: %s"
                  % ("%.2f ms" % longest if longest else "none over 50 ms"))
        finally:
            driver.quit()


if __name__ == "__main__":
    sys.exit(main())
