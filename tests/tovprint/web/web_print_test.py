"""The browser's print of tovprint's web page, in headless Chromium, with
scripts and without: the pages of the PDF tovprint makes of the same
puzzles on the same paper (the contents, the puzzles packed several a page,
a board too large for a page in its parts, the answers at the back, the
page numbers), each page with the PDF's words and numbers, and nothing of
the screen's play on paper.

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
from web_browser import ActionChains, BrowserTestCase, By, main, non_text  # noqa: E402
from web_pages import page_words, pdf_pages, pdf_pages_across  # noqa: E402
from selenium.webdriver.common.print_page_options import PrintOptions  # noqa: E402

PDFTOPPM = shutil.which("pdftoppm")


def dense(width, height, seed):
    """A picture of one solution that line logic decides, mostly filled."""
    rng = random.Random(seed)
    return ["".join("#" if rng.random() < 0.85 else "." for _ in range(width)) for _ in range(height)]


class PrintedBook:
    """The books the print tests print, and their print beside the PDF."""

    def setUp(self):
        super().setUp()
        # Boards too large for a page, a tall one, and two small ones that
        # share a page: a contents page, a packed page and cut boards' parts.
        self.puzzles = [self.example("bird.dat"),
                        self.write("large.non", non_text(dense(80, 80, 1), "large")),
                        self.write("tall.non", non_text(dense(20, 60, 2), "tall")),
                        self.example("cup.dat"),
                        self.write("small.non", non_text(dense(10, 10, 3), "small"))]

    def printed(self, page, name):
        self.open(page)
        pdf = self.path(name)
        with open(pdf, "wb") as out:
            out.write(base64.b64decode(self.driver.print_page(PrintOptions())))
        return pdf

    def check_book(self, *options):
        """The page's print has the PDF's pages, page by page, and nothing of
        the screen's controls."""
        name = "book" + "".join(o.strip("-").replace("=", "-") for o in options)
        pdf = self.tovprint(name + ".pdf", *options, *self.puzzles)
        page = self.printed(self.tovprint(name + ".html", *options, *self.puzzles), name + "-printed.pdf")
        made, printed = pdf_pages(pdf), pdf_pages(page)
        self.assertEqual(len(printed), len(made), options)
        self.assertEqual(pdf_pages_across(page), pdf_pages_across(pdf), options)
        for n, (ours, theirs) in enumerate(zip(printed, made), start=1):
            self.assertEqual(page_words(ours), page_words(theirs), "page %d of %s" % (n, options))
            for control in ("Undo", "Clear", "Show the solution", "Tovarin puzzles", "solved", "JavaScript"):
                self.assertNotIn(control, ours, "page %d" % n)
        return made


class WebPrintTest(PrintedBook, BrowserTestCase):
    def test_the_print_has_the_pdfs_pages(self):
        counts = {}
        for options in ([], ["--per-page=1"], ["--paper=a5", "--landscape"]):
            with self.subTest(options=options):
                made = self.check_book("--paper=a4", *options)
                self.assertTrue(any("part 2 of" in page for page in made), "the 80 x 80 board is cut")
                self.assertIn("Contents", made[0])
                counts[tuple(options)] = len(made)
        self.assertGreater(counts[("--per-page=1",)], counts[()], "the small boards share a page")

    def test_the_print_with_solutions_has_the_answers_at_the_back(self):
        made = self.check_book("--paper=a4", "--solution")
        solutions = [n for n, page in enumerate(made) if "Solutions" in page]
        self.assertTrue(solutions)
        self.assertEqual(solutions, list(range(solutions[0], len(made))))

    def test_the_pages_are_text_until_the_page_prints(self):
        page = self.tovprint("text.html", "--paper=a4", *self.puzzles)
        pages = len(pdf_pages(self.tovprint("text.pdf", "--paper=a4", *self.puzzles)))
        self.open(page)
        count = "return document.querySelectorAll('.tov-page, .tov-sheet').length"
        self.assertEqual(self.driver.execute_script(count), 0)
        self.driver.print_page(PrintOptions())
        sheets = self.driver.find_elements(By.CSS_SELECTOR, "#tov-root .tov-sheet")
        self.assertEqual(len(sheets), pages)
        self.assertFalse(any(sheet.is_displayed() for sheet in sheets), "on paper only")
        self.driver.print_page(PrintOptions())
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, ".tov-sheet")), pages, "put on the page once")

    def test_a_page_printed_after_playing_carries_no_cursor_nor_light(self):
        page = self.tovprint("one.html", self.example("bird.dat"))
        self.open(page)
        self.cell(3, 3).click()
        ActionChains(self.driver).move_to_element(self.cell(5, 8)).perform()
        self.assertTrue(self.driver.execute_script("return document.querySelector('.tov-cursor') !== null"))
        printed = self.printed(page, "one.pdf")
        self.assertEqual(len(pdf_pages(printed)), len(pdf_pages(self.tovprint("one.pdf", self.example("bird.dat")))))
        if not PDFTOPPM:
            self.skipTest("poppler-utils is not installed")
        image = self.path("one")
        subprocess.run([PDFTOPPM, "-r", "40", printed, image], check=True)
        for name in sorted(os.listdir(self.folder)):
            if name.startswith("one-") and name.endswith(".ppm"):
                self.assertEqual(coloured_pixels(os.path.join(self.folder, name)), 0, name)


class ScriptsOffPrintTest(PrintedBook, BrowserTestCase):
    """The page read with scripts off: its print, the PDF's pages as they
    stand in the page, which shows them on the screen too."""

    scripts = False

    def open(self, page):
        self.driver.get("file://" + page)
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('#tov-root *').length"), 0,
                         "no script of the page ran")

    def test_the_print_without_scripts_has_the_pdfs_pages(self):
        for options in (["--paper=a4"], ["--paper=a4", "--solution"], ["--paper=a5", "--landscape"]):
            with self.subTest(options=options):
                made = self.check_book(*options)
                self.assertIn("Contents", made[0])
                self.assertEqual("Solutions" in made[-1], "--solution" in options)

    def test_without_scripts_the_screen_shows_the_pages_under_the_line_that_asks_for_them(self):
        page = self.tovprint("shown.html", "--paper=a4", *self.puzzles)
        self.open(page)
        line = self.driver.find_element(By.CSS_SELECTOR, ".tov-noscript")
        self.assertTrue(line.is_displayed())
        self.assertEqual(line.text, "Playing these puzzles needs JavaScript.")
        sheets = self.driver.find_elements(By.CSS_SELECTOR, "noscript .tov-page")
        self.assertEqual(len(sheets), len(pdf_pages(self.tovprint("shown.pdf", "--paper=a4", *self.puzzles))))
        self.assertTrue(all(sheet.is_displayed() for sheet in sheets))
        # Each sheet as wide as the window lets it, and as tall as its
        # page's side, under the one before.
        boxes = self.driver.execute_script("""
            return Array.from(document.querySelectorAll('noscript .tov-sheet'), (sheet) => {
                const box = sheet.getBoundingClientRect();
                return [box.top, box.bottom, box.width, box.height];
            });""")
        for (top, bottom, width, height), (next_top, _, _, _) in zip(boxes, boxes[1:]):
            self.assertLess(bottom, next_top)
        self.assertTrue(all(min(abs(height / width - side) for side in (842 / 595, 595 / 842)) < 0.01
                            for _, _, width, height in boxes), boxes)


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
