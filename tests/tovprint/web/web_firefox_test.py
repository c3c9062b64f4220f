"""tovprint's web page in headless Firefox (Debian's firefox-esr, driven
through Marionette): it loads with no error, a puzzle solves by clicking its
solution and undo takes the solve back, a drag paints a run that undo takes
back and passes over marks, right click and the keys mark and fill, clues
grey out and show an overfull row's error, the board fits a laptop and a
phone and a large one keeps its clues in view and a click right after two
quick zoom steps fills the cell under the pointer, equal puzzles keep their
own boards, a dark preference is dark, the content policy holds, a hostile
title is text, a served book keeps its board and asks for nothing more, and
the print has the pages of tovprint's PDF, with scripts and without.
Every test fails on any error the browser's console has of the page.

    web_firefox_test.py --tovprint PATH --source DIR [unittest options]
"""

import base64
import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from marionette import Firefox  # noqa: E402
from web_pages import (CLUES_OF_THE_VIEW, WHOLE_IN_VIEW, ZOOMED_CLICKS, BookFolder, PageServer, Waiting, blocks, main,  # noqa: E402
                       non_text, page_words, pdf_pages, pdf_pages_across, scattered)

CUP = ["##..##", ".####.", "..##.."]  # examples/cup.dat's picture
CONTROL, SHIFT, LEFT, UP, RIGHT = "\ue009", "\ue008", "\ue012", "\ue013", "\ue014"

# Gathers the errors the browser's console comes to have of pages of ours,
# scripts' errors and the content policy's refusals alike, as they come.
CONSOLE_LISTENER = """
    const quiet = Ci.nsIScriptError.warningFlag | Ci.nsIScriptError.infoFlag;
    window.tovErrors = [];
    Services.console.registerListener({ observe(m) {
        if (m instanceof Ci.nsIScriptError && !(m.flags & quiet) && /^(file|http):/.test(m.sourceName))
            window.tovErrors.push(m.errorMessage + ' (' + m.sourceName + ':' + m.lineNumber + ')');
    } });"""

# Appends an inline script the page's policy does not name; whether it ran.
STRANGER = """
    const script = document.createElement('script');
    script.textContent = "document.body.setAttribute('data-stranger', 'ran')";
    document.body.appendChild(script);
    return document.body.getAttribute('data-stranger') === 'ran';"""


def check_print(test):
    """The print of a book has the pages of tovprint's PDF of it, with its
    answers and without: a board cut in two, a small one, and a wide one on
    a page turned across, before the answers' upright page. The print keeps
    each page's side on paper of another size too (Firefox prints on Letter
    here)."""
    wide = test.write("wide.non", non_text(scattered(60, 20, 3), "wide"))
    puzzles = [test.example("bird.dat"), test.example("cup.dat"), wide]
    for options in (["--paper=a4"], ["--paper=a4", "--solution"]):
        pdf = test.tovprint("book.pdf", *options, *puzzles)
        made = pdf_pages(pdf)
        test.open(test.tovprint("book.html", *options, *puzzles))
        printed = test.path("printed.pdf")
        with open(printed, "wb") as out:
            out.write(base64.b64decode(test.browser.command("WebDriver:Print", {})["value"]))
        test.assertEqual(len(pdf_pages(printed)), len(made), options)
        test.assertEqual(pdf_pages_across(printed), pdf_pages_across(pdf), options)
        test.assertIn(True, pdf_pages_across(pdf))
        for n, (ours, theirs) in enumerate(zip(pdf_pages(printed), made), start=1):
            test.assertEqual(page_words(ours), page_words(theirs), "page %d of %s" % (n, options))
        test.assertEqual("Solutions" in made[-1], "--solution" in options)


class ScriptsOffFirefoxTest(BookFolder, unittest.TestCase):
    """The page in a Firefox that runs no script of a page: its print is
    the PDF's pages as they stand in the page, with no error in the
    console (the content policy refuses nothing of them)."""

    @classmethod
    def setUpClass(cls):
        cls.make_folder()
        try:
            cls.browser = Firefox(os.path.join(cls.folder, "profile"), extra_prefs={"javascript.enabled": False})
            cls.browser.execute_in_browser(CONSOLE_LISTENER)
        except BaseException:
            cls.remove_folder()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.remove_folder()

    def open(self, page):
        self.browser.navigate("file://" + page)
        self.assertEqual(self.browser.execute("return document.querySelectorAll('#tov-root *').length"), 0,
                         "no script of the page ran")

    def test_without_scripts_the_print_has_the_pdfs_pages_with_the_answers_at_the_back(self):
        check_print(self)
        self.assertEqual(self.browser.execute_in_browser("return window.tovErrors.splice(0)"), [])


class WebFirefoxTest(BookFolder, Waiting, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.make_folder()
        try:
            cls.browser = Firefox(os.path.join(cls.folder, "profile"))
            cls.browser.execute_in_browser(CONSOLE_LISTENER)
        except BaseException:
            cls.remove_folder()
            raise
        cls.server = PageServer(cls.folder)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.close()
        cls.remove_folder()

    def setUp(self):
        self.console_errors()

    def tearDown(self):
        outcome = getattr(self, "_outcome", None)
        failed = outcome is not None and getattr(outcome, "success", True) is False
        errors = self.console_errors()
        # Every test starts with no board kept from the last: the page
        # keeps its boards as it goes, so it goes first.
        self.browser.navigate("about:blank")
        self.browser.clear_local_storage()
        if not failed:
            self.assertEqual(errors, [], "the page raised errors")

    def console_errors(self):
        """The console's errors of our pages since the last call."""
        return self.browser.execute_in_browser("return window.tovErrors.splice(0)")

    # The page.

    def open(self, page):
        """Opens the page (a file's path, or a URL), once its first boards are built."""
        self.browser.navigate(page if "://" in page else "file://" + page)
        self.wait_for(lambda: self.browser.execute(
            "return document.getElementById('tov-root').getAttribute('data-ready') === 'true'"))

    def reload(self):
        self.browser.command("WebDriver:Refresh")
        self.wait_for(lambda: self.browser.execute(
            "return document.getElementById('tov-root').getAttribute('data-ready') === 'true'"))


    def cell(self, row, col, n=0):
        return self.browser.find('section.tov-puzzle:nth-of-type(%d) [data-row="%d"][data-col="%d"]'
                                 % (n + 1, row, col))

    def click_cells(self, picture):
        for r, row in enumerate(picture):
            for c, ch in enumerate(row):
                if ch == "#":
                    self.browser.click(self.cell(r, c))

    def states(self, n=0):
        """The board's rows, '.' empty, '#' filled, 'x' marked."""
        return self.browser.execute("""
            const section = document.querySelectorAll('section.tov-puzzle')[arguments[0]];
            return Array.from(section.querySelectorAll('[role=row]'), (row) => Array.from(row.children,
                (cell) => ({empty: '.', filled: '#', marked: 'x'})[cell.dataset.state]).join(''));""", n)

    def solved(self, n=0):
        return self.browser.execute(
            "return document.querySelectorAll('section.tov-puzzle')[arguments[0]].getAttribute('data-solved')", n)

    def press_button(self, label):
        self.browser.execute("""
            const button = Array.from(document.querySelectorAll('section.tov-puzzle button'))
                .find((b) => b.textContent === arguments[0] || b.getAttribute('aria-label') === arguments[0]);
            button.click();""", label)

    def chord(self, key, *modifiers):
        self.browser.command("WebDriver:PerformActions", {"actions": [{"type": "key", "id": "keyboard", "actions":
            [{"type": "keyDown", "value": k} for k in (*modifiers, key)]
            + [{"type": "keyUp", "value": k} for k in reversed((*modifiers, key))]}]})
        self.browser.command("WebDriver:ReleaseActions")

    def drag(self, *cells):
        """A press on the first cell, moves across the next, a release on the last."""
        moves = [{"type": "pointerMove", "origin": cell, "x": 0, "y": 0, "duration": 20} for cell in cells]
        self.browser.pointer(moves[0], {"type": "pointerDown", "button": 0}, *moves[1:],
                             {"type": "pointerUp", "button": 0})

    # The tests.

    def test_a_book_loads_and_a_puzzle_solves_by_clicking_its_solution(self):
        self.open(self.tovprint("book.html", self.example("bird.dat"), self.example("cup.dat")))
        self.assertEqual(self.browser.execute(
            "return Array.from(document.querySelectorAll('.tov-index a'), (a) => a.textContent)"), ["bird", "cup"])
        self.assertEqual(self.browser.execute(
            "return document.querySelectorAll('section.tov-puzzle')[0].querySelectorAll('[role=gridcell]').length"),
            50 * 30)
        self.assertIn("line logic", self.browser.execute("return document.body.textContent"))

        self.open(self.tovprint("cup.html", self.example("cup.dat")))
        self.assertEqual(self.solved(), "false")
        self.click_cells(CUP[:2])
        self.browser.click(self.cell(2, 2))
        self.assertEqual(self.solved(), "false")
        self.browser.click(self.cell(2, 3))
        self.assertEqual(self.states(), CUP)
        self.assertEqual(self.solved(), "true")
        self.assertIn("Solved", self.browser.execute("return document.querySelector('[role=status]').textContent"))

    def test_a_drag_paints_a_run_that_undo_takes_back_and_redo_brings_again(self):
        self.open(self.tovprint("bird.html", self.example("bird.dat")))
        empty = self.states()
        self.drag(self.cell(10, 3), self.cell(11, 9), self.cell(10, 12))
        painted = self.states()
        self.assertEqual(painted[10][:14], "...##########.")
        self.assertEqual(painted[:10] + painted[11:], empty[:10] + empty[11:])
        self.chord("z", CONTROL)
        self.assertEqual(self.states(), empty)
        self.chord("z", CONTROL, SHIFT)
        self.assertEqual(self.states(), painted)
        self.press_button("Undo")
        self.assertEqual(self.states(), empty)
        self.press_button("Redo")
        self.assertEqual(self.states(), painted)

    def test_right_click_marks_and_the_keys_move_fill_and_mark(self):
        self.open(self.tovprint("cup-keys.html", self.example("cup.dat")))
        self.browser.pointer({"type": "pointerMove", "origin": self.cell(0, 2), "x": 0, "y": 0},
                             {"type": "pointerDown", "button": 2}, {"type": "pointerUp", "button": 2})
        self.assertEqual(self.states()[0], "..x...")
        self.browser.click(self.cell(2, 2))
        self.browser.keys(RIGHT + " " + UP + "x" + UP + UP + " " + LEFT)
        self.assertEqual(self.states(), ["..x#..", "...x..", "..##.."])

    def test_a_lines_clues_grey_out_while_it_matches_them(self):
        self.open(self.tovprint("cup-clues.html", self.example("cup.dat")))
        done = """const done = (selector) => Array.from(document.querySelectorAll(selector),
                      (line) => line.classList.contains('tov-ok') ? 1 : 0);
                  return [done('.tov-rc'), done('.tov-cc')];"""
        colour = "return getComputedStyle(document.querySelectorAll('.tov-rc')[arguments[0]]).color"
        self.assertEqual(self.browser.execute(done), [[0, 0, 0], [0] * 6])
        self.browser.click(self.cell(2, 2))
        self.browser.click(self.cell(2, 3))
        self.assertEqual(self.browser.execute(done), [[0, 0, 1], [0] * 6])
        self.assertNotEqual(self.browser.execute(colour, 2), self.browser.execute(colour, 0))
        self.browser.click(self.cell(0, 5))
        self.assertEqual(self.browser.execute(done), [[0, 0, 1], [0, 0, 0, 0, 0, 1]])
        self.chord("z", CONTROL)
        self.chord("z", CONTROL)
        self.assertEqual(self.browser.execute(done), [[0, 0, 0], [0] * 6])
        self.assertEqual(self.browser.execute(colour, 2), self.browser.execute(colour, 0))

    def test_the_content_policy_refuses_a_script_it_does_not_name(self):
        page = self.tovprint("cup-policy.html", self.example("cup.dat"))
        self.open(page)
        self.assertTrue(self.browser.execute(
            "return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
            .startswith("default-src 'none'; script-src 'sha256-"))
        self.assertFalse(self.browser.execute(STRANGER))
        # The policy's refusal comes to the console from the page's process
        # in a moment; it is the one error expected, and any other fails the
        # test as it ends.
        refusals = self.wait_for(self.console_errors, what="the policy's refusal")
        self.assertEqual(len(refusals), 1, refusals)
        self.assertIn("Content-Security-Policy", refusals[0])
        # The same page without its policy runs the stranger: the probe is sound.
        with open(page, encoding="utf-8") as text:
            lines = [line for line in text if "Content-Security-Policy" not in line]
        self.open(self.write("cup-open.html", "".join(lines)))
        self.assertTrue(self.browser.execute(STRANGER))

    def test_a_hostile_title_and_author_show_as_text(self):
        title, author = "<img src=x onerror=alert(1)>", "</script><b>me</b> & co"
        page = self.tovprint("hostile.html", self.write("hostile.non", non_text(CUP, title, author)))
        self.open(page)
        self.assertEqual(self.browser.execute("return document.title"), title)
        self.assertEqual(self.browser.execute("return document.querySelector('.tov-title').textContent"), title)
        self.assertIn(author, self.browser.execute("return document.querySelector('.tov-line').textContent"))
        self.assertEqual(self.browser.execute("return document.querySelectorAll('img, b').length"), 0)

    def test_a_served_book_keeps_its_board_and_asks_for_nothing_more(self):
        self.tovprint("served.html", self.example("cup.dat"))
        url = self.server.url("served.html")
        self.open(url)
        self.assertEqual(self.browser.execute("return location.origin"), self.server.origin)
        self.browser.click(self.cell(0, 0))
        self.browser.click(self.cell(1, 1))
        self.reload()
        self.assertEqual(self.states(), ["#.....", ".#....", "......"])
        self.click_cells([".#..##", "..###.", "..##.."])
        self.assertEqual(self.solved(), "true")
        self.reload()
        self.assertEqual(self.states(), CUP)
        self.assertEqual(self.solved(), "true")
        self.assertEqual(set(self.server.requests), {"/served.html"})

    def test_the_print_has_the_pdfs_pages_with_the_answers_at_the_back(self):
        check_print(self)

    # The board on two screens, and the strokes, errors and solve of play.

    def screen(self, width, height):
        self.browser.command("WebDriver:SetWindowRect", {"width": width, "height": height})
        self.addCleanup(self.browser.command, "WebDriver:SetWindowRect", {"width": 1200, "height": 900})

    def test_a_board_opens_whole_with_its_clues_where_it_fits(self):
        cases = [((1366, 768), scattered(25, 25, 1)), ((390, 844), scattered(15, 15, 2))]
        for (width, height), picture in cases:
            with self.subTest(width=width):
                self.screen(width, height)
                self.open(self.tovprint("fit-%d.html" % width, self.write("fit-%d.non" % width, non_text(picture, "fit"))))
                self.assertEqual(self.browser.execute(WHOLE_IN_VIEW), "ok")
                self.doCleanups()

    def test_a_200_by_200_board_scrolled_to_its_middle_shows_the_clues_of_what_is_in_view(self):
        self.open(self.tovprint("large.html", self.write("large.non", non_text(blocks(200), "large"))))
        self.browser.command("WebDriver:ExecuteAsyncScript", {"args": [], "script": """
            const done = arguments[arguments.length - 1];
            const s = document.querySelector('.tov-scroll');
            s.scrollTo((s.scrollWidth - s.clientWidth) / 2, (s.scrollHeight - s.clientHeight) / 2);
            requestAnimationFrame(() => requestAnimationFrame(() => done(null)));"""})
        self.assertEqual(self.browser.execute(CLUES_OF_THE_VIEW), "ok")

    def test_clicks_right_after_two_quick_zoom_steps_fill_the_cell_under_the_pointer(self):
        self.open(self.tovprint("large.html", self.write("large.non", non_text(blocks(200), "large"))))
        clicks = self.browser.command("WebDriver:ExecuteAsyncScript", {"args": [], "script": ZOOMED_CLICKS})["value"]
        self.assertEqual(clicks, ["ok"] * 6)

    def test_a_drag_over_marks_leaves_them_and_an_overfull_row_shows_its_error(self):
        # Row 0's clue is 4 2 2 in 12 cells.
        picture = ["####.##.##..", "." * 12]
        self.open(self.tovprint("over.html", self.write("over.non", non_text(picture, "over"))))
        for c in (4, 7):
            self.browser.pointer({"type": "pointerMove", "origin": self.cell(0, c), "x": 0, "y": 0},
                                 {"type": "pointerDown", "button": 2}, {"type": "pointerUp", "button": 2})
        self.drag(*[self.cell(0, c) for c in range(12)])
        self.assertEqual(self.states()[0], "####x##x####")
        self.assertTrue(self.browser.execute("return document.querySelector('.tov-rc').classList.contains('tov-bad')"))
        self.chord("z", CONTROL)
        self.assertEqual(self.states()[0], "....x..x....")
        self.assertFalse(self.browser.execute("return document.querySelector('.tov-rc').classList.contains('tov-bad')"))

    def test_solved_then_undo_is_not_solved(self):
        self.open(self.tovprint("cup-undo.html", self.example("cup.dat")))
        self.click_cells(CUP)
        self.assertEqual(self.solved(), "true")
        self.chord("z", CONTROL)
        self.assertEqual(self.solved(), "false")
        self.assertEqual(self.browser.execute("return document.querySelector('[role=status]').textContent"), "")

    def test_two_equal_puzzles_keep_their_own_boards_over_a_reload(self):
        self.open(self.tovprint("twins.html", self.example("cup.dat"), self.write("twin.non", non_text(CUP, "twin"))))
        self.browser.click(self.cell(0, 0))
        self.browser.click(self.cell(2, 5, 1))
        self.reload()
        self.assertEqual(self.states(0), ["#.....", "......", "......"])
        self.assertEqual(self.states(1), ["......", "......", ".....#"])

    def test_a_dark_preference_gives_a_dark_background(self):
        self.browser.execute_in_browser(
            "Services.prefs.setIntPref('layout.css.prefers-color-scheme.content-override', 0)")
        self.addCleanup(self.browser.execute_in_browser,
                        "Services.prefs.clearUserPref('layout.css.prefers-color-scheme.content-override')")
        self.open(self.tovprint("dark.html", self.example("cup.dat")))
        level = self.browser.execute("""
            const [r, g, b] = getComputedStyle(document.body).backgroundColor.match(/\\d+/g).map(Number);
            return (r + g + b) / 3;""")
        self.assertLess(level, 60)


if __name__ == "__main__":
    main()
