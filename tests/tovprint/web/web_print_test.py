"""The browser's print of tovprint's web page, in headless Chromium: the
pages of the PDF tovprint makes of the same puzzles, a page a puzzle with
the answers at the back, and no controls or index on paper.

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
from web_browser import BrowserTestCase, main, non_text  # noqa: E402
from selenium.webdriver.common.print_page_options import PrintOptions  # noqa: E402

PDFINFO = shutil.which("pdfinfo")
PDFTOTEXT = shutil.which("pdftotext")


def dense(width, height, seed):
    """A picture of one solution that line logic decides, mostly filled."""
    rng = random.Random(seed)
    return ["".join("#" if rng.random() < 0.85 else "." for _ in range(width)) for _ in range(height)]


class WebPrintTest(BrowserTestCase):
    def setUp(self):
        super().setUp()
        if not PDFINFO or not PDFTOTEXT:
            self.skipTest("poppler-utils is not installed")
        # A wide board, a board of the largest side tovprint takes, a tall
        # one and a small one: each on a page of its own, turned as it fits.
        self.puzzles = [self.example("bird.dat"),
                        self.write("large.non", non_text(dense(80, 80, 1), "large")),
                        self.write("tall.non", non_text(dense(20, 60, 2), "tall")),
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

    def check_book(self, *options):
        suffix = "-answers" if options else ""
        made = self.tovprint("book%s.pdf" % suffix, *options, *self.puzzles)
        page = self.tovprint("book%s.html" % suffix, *options, *self.puzzles)
        printed = self.printed(page, "printed%s.pdf" % suffix)
        count = self.pages(made)
        self.assertEqual(self.pages(printed), count)
        titles = ["bird", "large", "tall", "cup"]
        for n in range(1, count + 1):
            text = self.page_text(printed, n)
            self.assertIn(titles[(n - 1) % len(titles)], text, "page %d" % n)
            self.assertEqual("solution" in text, n > len(titles), "page %d" % n)
            for control in ("Undo", "Clear", "Show the solution", "tovsolve", "Tovarin puzzles"):
                self.assertNotIn(control, text, "page %d" % n)
        return printed

    def test_the_print_has_the_pdfs_pages(self):
        self.check_book()

    def test_the_print_with_solutions_has_the_answers_at_the_back(self):
        self.check_book("--solution")

    def test_a_single_puzzle_prints_on_one_page_whatever_was_played(self):
        page = self.tovprint("one.html", self.example("bird.dat"))
        self.open(page)
        self.cell(0, 0).click()
        self.assertEqual(self.pages(self.printed(page, "one.pdf")), 1)


if __name__ == "__main__":
    main()
