"""What the browser tests of tovprint's web page share whatever the browser:
puzzle files written as text, tovprint run on them in a folder of the test
file's own, the checks of a board's view run in the page, a local web
server that serves that folder and tells what was asked of it, and the
command line every test file takes.
"""

import argparse
import functools
import http.server
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import threading
import time
import unittest

TOVPRINT = None
SOURCE = None


def runs_of(line):
    """The runs of a line of 0 and 1 (or '.' and '#')."""
    runs, run = [], 0
    for cell in list(line) + [0]:
        if cell in (1, "#"):
            run += 1
        elif run:
            runs.append(run)
            run = 0
    return runs


def non_text(picture, title="", author=""):
    """A .non file of the puzzle whose picture is `picture`, rows of '#' and '.'."""
    height, width = len(picture), len(picture[0])
    lines = ['title "%s"' % title] + (['by "%s"' % author] if author else [])
    lines += ["width %d" % width, "height %d" % height, "", "rows"]
    lines += [",".join(map(str, runs_of(row))) or "0" for row in picture]
    lines += ["", "columns"]
    lines += [",".join(map(str, runs_of([row[c] for row in picture]))) or "0" for c in range(width)]
    return "\n".join(lines) + "\n"


def scattered(width, height, seed):
    """A picture of many short runs: wide clue strips."""
    rng = random.Random(seed)
    return ["".join("#" if rng.random() < 0.6 else "." for _ in range(width)) for _ in range(height)]


def blocks(side):
    """Blocks crossed by a diagonal: a dozen runs a line or so."""
    return ["".join("#" if ((r // 13 + c // 17) % 2 == 0) != (r == c) else "." for c in range(side))
            for r in range(side)]


# Whether every cell and clue line of the first board lies inside the window,
# the page scrolls neither way and the board's box does not scroll.
WHOLE_IN_VIEW = """
    const within = (b) => b.left >= 0 && b.top >= 0 && b.right <= innerWidth + 0.5 && b.bottom <= innerHeight + 0.5;
    const out = [];
    for (const selector of ['[role=gridcell]', '.tov-rc', '.tov-cc'])
        for (const el of document.querySelectorAll(selector))
            if (!within(el.getBoundingClientRect()))
                out.push(selector);
    const page = document.documentElement, box = document.querySelector('.tov-scroll');
    if (page.scrollWidth > page.clientWidth || page.scrollHeight > page.clientHeight)
        out.push('the page scrolls');
    if (box.scrollWidth > box.clientWidth || box.scrollHeight > box.clientHeight)
        out.push('the box scrolls');
    return out.length ? out.slice(0, 5).join(', ') + ' (' + out.length + ')' : 'ok';"""

# The rows and columns whose cells show in the box, past the pinned clues,
# and whether each of them has its clue line in view, level with it and on
# top; 'ok', or what is wrong.
CLUES_OF_THE_VIEW = """
    const box = document.querySelector('.tov-scroll'), grid = document.querySelector('[role=grid]');
    const b = box.getBoundingClientRect();
    const rowStrip = document.querySelector('.tov-rclues'), colStrip = document.querySelector('.tov-cclues');
    const left = b.left + rowStrip.offsetWidth, top = b.top + colStrip.offsetHeight;
    const right = b.left + box.clientWidth, bottom = b.top + box.clientHeight;
    const rows = document.querySelectorAll('.tov-rc'), cols = document.querySelectorAll('.tov-cc');
    const problems = [];
    let seen = 0;
    for (let y = top + 3; y < bottom - 3; y += 7) {
        for (let x = left + 3; x < right - 3; x += 7) {
            const cell = document.elementFromPoint(x, y);
            if (!cell || cell.dataset.row === undefined) {
                problems.push('no cell at ' + Math.round(x) + ',' + Math.round(y));
                continue;
            }
            ++seen;
            const at = cell.getBoundingClientRect();
            const r = rows[+cell.dataset.row].getBoundingClientRect(), c = cols[+cell.dataset.col].getBoundingClientRect();
            if (Math.abs(r.top - at.top) > 1 || Math.abs(c.left - at.left) > 1)
                problems.push('clues not level with ' + cell.dataset.row + ',' + cell.dataset.col);
            const rowHit = document.elementFromPoint(b.left + rowStrip.offsetWidth - 4, y);
            const colHit = document.elementFromPoint(x, b.top + colStrip.offsetHeight - 4);
            if (!rowHit || rowHit.closest('.tov-rc') !== rows[+cell.dataset.row])
                problems.push('row clue of ' + cell.dataset.row + ' not shown');
            if (!colHit || colHit.closest('.tov-cc') !== cols[+cell.dataset.col])
                problems.push('column clue of ' + cell.dataset.col + ' not shown');
        }
    }
    if (!seen)
        return 'no cell in view';
    return problems.length ? problems.slice(0, 4).join('; ') + ' (' + problems.length + ')' : 'ok';"""


# Presses "zoom in" twice at once, then clicks, as a mouse does, at points of
# the board's view: two before the frame that shows the zoom, one in the
# frame after and one once the zoom has settled. For each click, 'ok' when
# it filled the cell the player sees under the pointer, alone, and that
# cell's row and column, their clues and the cursor are lit on the cell;
# else what is wrong. After the third click and the fourth, 'ok' when every
# clue line in the box's view has its numbers drawn.
ZOOMED_CLICKS = """
    const done = arguments[arguments.length - 1];
    const box = document.querySelector('.tov-scroll'), grid = document.querySelector('[role=grid]');
    const rowStrip = document.querySelector('.tov-rclues'), colStrip = document.querySelector('.tov-cclues');
    const filled = () => Array.from(document.querySelectorAll('[data-state=filled]'), (c) => c.dataset.row + ',' + c.dataset.col);
    const near = (a, b) => Math.abs(a - b) <= 1;
    const click = (fx, fy) => {
        const b = box.getBoundingClientRect(), left = b.left + rowStrip.getBoundingClientRect().width;
        const top = b.top + colStrip.getBoundingClientRect().height;
        const x = left + (b.left + box.clientWidth - left) * fx, y = top + (b.top + box.clientHeight - top) * fy;
        const seen = document.elementFromPoint(x, y);
        if (!seen || seen.dataset.row === undefined)
            return 'no cell under ' + fx + ',' + fy;
        const name = seen.dataset.row + ',' + seen.dataset.col, before = new Set(filled());
        for (const type of ['pointerdown', 'pointerup'])
            seen.dispatchEvent(new PointerEvent(type, { bubbles: true, cancelable: true, pointerId: 1, isPrimary: true,
                button: 0, buttons: type === 'pointerdown' ? 1 : 0, clientX: x, clientY: y }));
        const now = filled().filter((k) => !before.has(k));
        if (now.length !== 1 || now[0] !== name)
            return 'the click on ' + name + ' filled ' + (now.join(' ') || 'nothing');
        const at = seen.getBoundingClientRect();
        const row = document.querySelector('.tov-band-row').getBoundingClientRect();
        const col = document.querySelector('.tov-band-col').getBoundingClientRect();
        if (!near(row.top, at.top) || !near(row.bottom, at.bottom) || !near(col.left, at.left) || !near(col.right, at.right))
            return 'the light is not on ' + name;
        if (!seen.classList.contains('tov-cursor'))
            return 'the cursor is not on ' + name;
        const rowClue = document.querySelectorAll('.tov-rc')[+seen.dataset.row];
        const colClue = document.querySelectorAll('.tov-cc')[+seen.dataset.col];
        if (!rowClue.classList.contains('tov-lit') || !colClue.classList.contains('tov-lit'))
            return 'the clues of ' + name + ' are not lit';
        if (!near(rowClue.getBoundingClientRect().top, at.top) || !near(colClue.getBoundingClientRect().left, at.left))
            return 'the clues of ' + name + ' are not level with it';
        return 'ok';
    };
    // Whether every clue line in the box's view, beside or above the cells
    // in view, has its numbers drawn.
    const drawn = () => {
        const b = box.getBoundingClientRect(), right = b.left + box.clientWidth, bottom = b.top + box.clientHeight;
        const left = b.left + rowStrip.getBoundingClientRect().width, top = b.top + colStrip.getBoundingClientRect().height;
        const undrawn = [];
        for (const line of document.querySelectorAll('.tov-rc, .tov-cc')) {
            const at = line.getBoundingClientRect(), row = line.classList.contains('tov-rc');
            if (at.bottom > (row ? top : b.top) && at.top < bottom && at.right > (row ? b.left : left) && at.left < right &&
                    getComputedStyle(line).contentVisibility === 'hidden')
                undrawn.push(line.getAttribute('aria-label'));
        }
        return undrawn.length ? undrawn.length + ' clue lines in view not drawn: ' + undrawn.slice(0, 3).join('; ') : 'ok';
    };
    const zoomIn = Array.from(document.querySelectorAll('button')).find((b) => b.getAttribute('aria-label') === 'zoom in');
    zoomIn.click();
    zoomIn.click();
    const results = [click(0.3, 0.4), click(0.7, 0.2)];
    requestAnimationFrame(() => {
        results.push(click(0.5, 0.8));
        results.push(drawn());
        const settled = () => {
            if (Tov.book.games.some((game) => game && game.settling))
                return setTimeout(settled, 20);
            requestAnimationFrame(() => {
                results.push(click(0.2, 0.6), drawn());
                done(results);
            });
        };
        settled();
    });"""


def pdf_pages(pdf):
    """The text of each page of a PDF, as poppler's pdftotext reads it."""
    pdftotext = shutil.which("pdftotext")
    if not pdftotext:
        raise unittest.SkipTest("poppler-utils is not installed")
    text = subprocess.run([pdftotext, pdf, "-"], capture_output=True, text=True, check=True).stdout
    return text.split("\f")[:-1]


def pdf_pages_across(pdf):
    """For each page of a PDF, whether it lies across (wider than tall)."""
    pdfinfo = shutil.which("pdfinfo")
    if not pdfinfo:
        raise unittest.SkipTest("poppler-utils is not installed")
    info = subprocess.run([pdfinfo, "-f", "1", "-l", "100000", pdf], capture_output=True, text=True,
                          check=True).stdout
    sizes = [line.split(":", 1)[1].split()[:3] for line in info.splitlines() if re.match(r"Page +\d+ size:", line)]
    return [float(width) > float(height) for width, _, height in sizes]


def page_words(text):
    """A page's words and numbers in order of their value, whatever the
    order a PDF holds them in: two prints of one page show the same (its
    titles, every clue, sizes, puzzle and page numbers)."""
    return sorted(re.findall(r"\w+", unicodedata.normalize("NFKC", text)))


class Waiting:
    """Waiting in a test for what a page does in its own time."""

    def wait_for(self, condition, timeout=10, what="the page"):
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                self.fail("%s never came to be as awaited" % what)
            time.sleep(0.05)


class BookFolder:
    """A test class's folder, and tovprint's pages written into it."""

    @classmethod
    def make_folder(cls):
        cls.folder = tempfile.mkdtemp(prefix="tovprint-web-test-")

    @classmethod
    def remove_folder(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def write(self, name, text):
        with open(self.path(name), "w", encoding="utf-8") as out:
            out.write(text)
        return self.path(name)

    def run_tovprint(self, output, *puzzles):
        """tovprint -f -o output puzzles..., as it ran: the tests print to one name again and again."""
        return subprocess.run([TOVPRINT, "-f", "-o", self.path(output), *puzzles], capture_output=True, text=True,
                              timeout=300)

    def tovprint(self, output, *puzzles):
        """tovprint -o output puzzles..., which must succeed; the output's path."""
        run = self.run_tovprint(output, *puzzles)
        self.assertEqual(run.returncode, 0, run.stderr)
        return self.path(output)

    def example(self, name):
        return os.path.join(SOURCE, "examples", name)


class PageServer:
    """A web server on 127.0.0.1, on a free port, serving a folder from a
    thread of its own; `requests` has the path of every request it saw."""

    def __init__(self, folder):
        self.requests = []
        seen = self.requests

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_request(self, code="-", size="-"):
                seen.append(self.path)

            def log_message(self, format, *args):
                pass  # the requests are the test's to tell, not the server's to print

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                      functools.partial(Handler, directory=folder))
        self.origin = "http://127.0.0.1:%d" % self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def url(self, name):
        return self.origin + "/" + name

    def close(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


def main():
    global TOVPRINT, SOURCE
    parser = argparse.ArgumentParser()
    parser.add_argument("--tovprint", required=True)
    parser.add_argument("--source", required=True, help="the source tree, for its examples")
    args, rest = parser.parse_known_args()
    TOVPRINT, SOURCE = args.tovprint, args.source
    sys.dont_write_bytecode = True
    unittest.main(argv=[sys.argv[0], *rest], module="__main__")
