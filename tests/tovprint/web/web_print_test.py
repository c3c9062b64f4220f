"""The browser's print of tovprint's web page, in headless Chromium: a page
for each part of a board (a board too large for a page cut as tovprint's
own pages cut it, each part with its clues), the answers at the back, and
nothing of the screen's play on paper: no controls, index, cursor or light.

    web_print_test.py --tovprint PATH --source DIR [unittest options]
"""

import base64
import os
import random
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_browser import ActionChains, BrowserTestCase, main, non_text  # noqa: E402
from selenium.webdriver.common.print_page_options import PrintOptions  # noqa: E402

PDFINFO = shutil.which("pdfinfo")
PDFTOTEXT = shutil.which("pdftotext")
PDFTOPPM = shutil.which("pdftoppm")


def dense(width, height, seed):
    """A picture of one solution that line logic decides, mostly filled."""
    rng = random.Random(seed)
    return ["".join("#" if rng.random() < 0.85 else "." for _ in range(width)) for _ in range(height)]


class WebPrintTest(BrowserTestCase):
    def setUp(self):
        super().setUp()
        if not PDFINFO or not PDFTOTEXT or not PDFTOPPM:
            self.skipTest("poppler-utils is not installed")
        # A board too large for a page, a tall one that fits upright, a
        # small one: each on its pages, turned as it fits.
        self.titles = ["large", "tall", "cup"]
        self.puzzles = [self.write("large.non", non_text(dense(80, 80, 1), "large")),
                        self.write("tall.non", non_text(dense(15, 30, 2), "tall")),
                        self.example("cup.dat")]

    def pages(self, pdf):
        run = subprocess.run([PDFINFO, pdf], capture_output=True, text=True, check=True)
        return int(next(line.split()[1] for line in run.stdout.splitlines() if line.startswith("Pages:")))

    def page_text(self, pdf, n):
        return subprocess.run([PDFTOTEXT, "-f", str(n), "-l", str(n), pdf, "-"],
                              capture_output=True, text=True, check=True).stdout

    def printed(self, page, name):
        self.open(page)
        pdf = self.path(name)
        with open(pdf, "wb") as out:
            out.write(base64.b64decode(self.driver.print_page(PrintOptions())))
        return pdf

    def book(self):
        return self.driver.execute_script("return JSON.parse(document.getElementById('tov-book').textContent)")

    def test_each_board_prints_in_its_parts_with_their_clues(self):
        printed = self.printed(self.tovprint("book.html", *self.puzzles), "printed.pdf")
        parts = [puzzle.get("parts", [None]) for puzzle in self.book()["puzzles"]]
        self.assertGreater(len(parts[0]), 1, "80 x 80 at 5 mm cells is cut")
        self.assertEqual([len(p) for p in parts[1:]], [1, 1])
        self.assertEqual(self.pages(printed), sum(map(len, parts)))
        n = 0
        for title, its_parts, puzzle in zip(self.titles, parts, self.book()["puzzles"]):
            for k, part in enumerate(its_parts):
                n += 1
                text = self.page_text(printed, n)
                self.assertIn(title, text, "page %d" % n)
                for control in ("Undo", "Clear", "Show the solution", "tovsolve", "Tovarin puzzles", "solved"):
                    self.assertNotIn(control, text, "page %d" % n)
                if part is None:
                    continue
                c0, c1, r0, r1 = part
                self.assertIn("part %d of %d" % (k + 1, len(its_parts)), text)
                # The part's own clues and no others: as many numbers as its
                # rows and columns have runs (a line of none shows a 0).
                body = [line for line in text.splitlines() if "\u00d7" not in line and "part " not in line]
                numbers = [word for line in body for word in line.split() if word.isdigit()]
                lines = puzzle["rows"][r0:r1] + puzzle["cols"][c0:c1]
                self.assertEqual(len(numbers), sum(max(1, len(runs)) for runs in lines), "page %d" % n)

    def test_the_print_with_solutions_has_the_answers_at_the_back(self):
        printed = self.printed(self.tovprint("answers.html", "--solution", *self.puzzles), "answers.pdf")
        puzzles = self.book()["puzzles"]
        boards = sum(len(p.get("parts", [None])) for p in puzzles)
        answers = sum(len(p.get("answer_parts", [None])) for p in puzzles)
        self.assertEqual(self.pages(printed), boards + answers)
        for n in range(1, boards + answers + 1):
            self.assertEqual("solution" in self.page_text(printed, n), n > boards, "page %d" % n)

    def test_a_page_printed_after_playing_carries_no_cursor_nor_light(self):
        page = self.tovprint("one.html", self.example("bird.dat"))
        self.open(page)
        self.cell(3, 3).click()
        ActionChains(self.driver).move_to_element(self.cell(5, 8)).perform()
        self.assertTrue(self.driver.execute_script("return document.querySelector('.tov-cursor') !== null"))
        printed = self.printed(page, "one.pdf")
        self.assertEqual(self.pages(printed), len(self.book()["puzzles"][0].get("parts", [None])))
        image = self.path("one")
        subprocess.run([PDFTOPPM, "-r", "40", printed, image], check=True)
        for name in sorted(os.listdir(self.folder)):
            if name.startswith("one-") and name.endswith(".ppm"):
                self.assertEqual(coloured_pixels(os.path.join(self.folder, name)), 0, name)


def coloured_pixels(ppm):
    """How many pixels of a binary PPM are not grey: the cursor's blue, the
    light's."""
    with open(ppm, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:  # P6, width, height, largest value
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    pixels = data[at + 1:]
    return sum(1 for i in range(0, len(pixels), 3) if max(pixels[i:i + 3]) - min(pixels[i:i + 3]) > 40)


if __name__ == "__main__":
    main()
