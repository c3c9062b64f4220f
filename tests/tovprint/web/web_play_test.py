"""Playing a web book tovprint writes, in headless Chromium: solving,
dragging, undo and redo, the keys, the clues greying out, the board kept
over a reload, and hostile text shown as text.

    web_play_test.py --tovprint PATH --source DIR [unittest options]
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_browser import ActionChains, BrowserTestCase, By, Keys, main, non_text  # noqa: E402

CUP = ["##..##", ".####.", "..##.."]  # examples/cup.dat's picture
# Two pictures fit these clues: the diagonal and the other one.
TWO_WAYS = ["#.", ".#"]


class WebPlayTest(BrowserTestCase):
    def test_solving_by_clicking_the_solution_sets_data_solved(self):
        page = self.tovprint("cup.html", self.example("cup.dat"))
        self.open(page)
        self.assertEqual(self.solved(), "false")
        cells = [(r, c) for r, row in enumerate(CUP) for c, ch in enumerate(row) if ch == "#"]
        for r, c in cells[:-1]:
            self.cell(r, c).click()
        self.assertEqual(self.solved(), "false")
        self.cell(*cells[-1]).click()
        self.assertEqual(self.states(), CUP)
        self.assertEqual(self.solved(), "true")
        self.assertIn("Solved", self.puzzle().find_element(By.CSS_SELECTOR, "[role=status]").text)
        # From then on, whatever the board.
        self.cell(0, 2).click()
        self.assertEqual(self.solved(), "true")

    def test_any_picture_that_fits_every_clue_solves(self):
        page = self.tovprint("two.html", self.write("two.non", non_text(TWO_WAYS, "two ways")))
        self.open(page)
        self.cell(0, 1).click()
        self.cell(1, 0).click()
        self.assertEqual(self.solved(), "true")

    def test_a_drag_paints_a_run_that_undo_takes_back_and_redo_brings_again(self):
        page = self.tovprint("bird.html", self.example("bird.dat"))
        self.open(page)
        empty = self.states()
        ActionChains(self.driver).click_and_hold(self.cell(10, 3)).move_to_element(self.cell(11, 9)) \
            .move_to_element(self.cell(10, 12)).release().perform()
        painted = self.states()
        self.assertEqual(painted[10][:14], "...##########.")
        self.assertEqual(painted[:10] + painted[11:], empty[:10] + empty[11:])
        self.chord("z", Keys.CONTROL)
        self.assertEqual(self.states(), empty)
        self.chord("y", Keys.CONTROL)
        self.assertEqual(self.states(), painted)
        self.chord("z", Keys.CONTROL)
        self.chord("z", Keys.CONTROL, Keys.SHIFT)
        self.assertEqual(self.states(), painted)
        # The buttons do the same; a drag from a filled cell empties its run.
        ActionChains(self.driver).click_and_hold(self.cell(10, 5)).move_to_element(self.cell(14, 5)) \
            .release().perform()
        self.assertEqual("".join(row[5] for row in self.states()[9:16]), ".......")
        self.button("Undo").click()
        self.assertEqual(self.states(), painted)
        self.button("Redo").click()
        self.assertEqual(self.states()[10][5], ".")
        self.assertEqual(self.button("Redo").get_attribute("disabled"), "true")

    def test_marks_by_right_click_by_mark_mode_and_by_keys(self):
        page = self.tovprint("cup.html", self.example("cup.dat"))
        self.open(page)
        ActionChains(self.driver).context_click(self.cell(0, 2)).perform()
        self.assertEqual(self.states()[0], "..x...")
        self.button("Mark").click()
        self.cell(1, 0).click()
        self.cell(0, 2).click()
        self.assertEqual(self.states()[:2], ["......", "x....."])
        self.button("Mark").click()
        # The cursor follows the last cell pressed; the arrows move it.
        self.cell(2, 2).click()
        self.keys(Keys.ARROW_RIGHT, " ", Keys.ARROW_UP, "x", Keys.ARROW_UP, Keys.ARROW_UP, " ")
        self.assertEqual(self.states(), ["...#..", "x..x..", "..##.."])
        self.assertEqual(self.cell(0, 3).get_attribute("data-state"), "filled")
        self.assertEqual(self.cell(1, 3).get_attribute("data-state"), "marked")
        self.keys(Keys.ARROW_LEFT, " ")
        self.chord("z", Keys.CONTROL)
        self.assertEqual(self.states()[0], "...#..")

    def test_a_lines_clues_grey_out_while_it_matches_them(self):
        page = self.tovprint("cup.html", self.example("cup.dat"))
        self.open(page)
        none = [[0, 0, 0], [0] * 6]
        self.assertEqual(self.clues_done(), none)
        for c in (2, 3):
            self.cell(2, c).click()
        # Row 2 is [2]; columns 2 and 3 are [3], not yet.
        self.assertEqual(self.clues_done(), [[0, 0, 1], [0] * 6])
        grey = self.driver.execute_script(
            "return getComputedStyle(document.querySelectorAll('.tov-rc')[2]).color")
        black = self.driver.execute_script(
            "return getComputedStyle(document.querySelectorAll('.tov-rc')[0]).color")
        self.assertNotEqual(grey, black)
        self.cell(0, 5).click()
        self.assertEqual(self.clues_done(), [[0, 0, 1], [0, 0, 0, 0, 0, 1]])
        self.chord("z", Keys.CONTROL)
        self.assertEqual(self.clues_done(), [[0, 0, 1], [0] * 6])
        self.chord("z", Keys.CONTROL)
        self.chord("z", Keys.CONTROL)
        self.assertEqual(self.clues_done(), none)

    def test_a_line_without_runs_shows_done_from_the_start(self):
        self.open(self.tovprint("bird.html", self.example("bird.dat")))
        rows, cols = self.clues_done()
        # bird's first four rows and first two columns hold no filled cell.
        self.assertEqual(rows[:5], [1, 1, 1, 1, 0])
        self.assertEqual(cols[:3], [1, 1, 0])

    def test_a_reload_keeps_the_board_and_the_time_and_clear_resets_them(self):
        page = self.tovprint("cup.html", self.example("cup.dat"))
        self.open(page)
        self.driver.execute_script("localStorage.clear()")
        self.driver.refresh()
        self.open(page)
        self.cell(0, 0).click()
        ActionChains(self.driver).context_click(self.cell(2, 5)).perform()
        time_shown = self.puzzle().find_element(By.CLASS_NAME, "tov-time")
        self.wait_for(lambda: time_shown.text != "0:00", timeout=5, what="the timer")
        self.driver.refresh()
        self.open(page)
        self.assertEqual(self.states(), ["#.....", "......", ".....x"])
        self.assertNotEqual(self.puzzle().find_element(By.CLASS_NAME, "tov-time").text, "0:00")
        self.button("Clear").click()
        self.assertEqual(self.puzzle().find_element(By.CLASS_NAME, "tov-time").text, "0:00")
        self.driver.refresh()
        self.open(page)
        self.assertEqual(self.states(), ["......"] * 3)
        # Solved stays solved over a reload; another puzzle's board is its own.
        for r, row in enumerate(CUP):
            for c, ch in enumerate(row):
                if ch == "#":
                    self.cell(r, c).click()
        two = self.tovprint("two.html", self.write("two.non", non_text(TWO_WAYS, "two ways")))
        self.open(two)
        self.assertEqual(self.states(), ["..", ".."])
        self.open(page)
        self.assertEqual(self.solved(), "true")
        self.assertEqual(self.states(), CUP)

    def test_the_solution_shows_behind_its_control_only_with_solutions(self):
        plain = self.tovprint("cup.html", self.example("cup.dat"))
        self.open(plain)
        labels = [button.text for button in self.puzzle().find_elements(By.TAG_NAME, "button")]
        self.assertNotIn("Show the solution", labels)
        page = self.tovprint("cup-answer.html", "--solution", self.example("cup.dat"))
        self.open(page)
        colour = lambda r, c: self.driver.execute_script(
            "return getComputedStyle(arguments[0]).backgroundColor", self.cell(r, c))
        hidden = [colour(0, 0), colour(0, 2)]
        self.assertEqual(hidden[0], hidden[1])
        control = self.button("Show the solution")
        control.click()
        self.assertEqual(control.get_attribute("aria-pressed"), "true")
        self.assertNotEqual(colour(0, 0), colour(0, 2))
        self.assertEqual(colour(0, 2), hidden[1])
        # Shown is not played.
        self.assertEqual(self.states(), ["......"] * 3)
        self.assertEqual(self.solved(), "false")
        self.button("Hide the solution").click()
        self.assertEqual([colour(0, 0), colour(0, 2)], hidden)

    def test_a_hostile_title_and_author_show_as_text(self):
        title = "<img src=x onerror=alert(1)>"
        author = "</script><b>me</b> & co"
        page = self.tovprint("hostile.html", self.write("hostile.non", non_text(CUP, title, author)),
                             self.example("cup.dat"))
        self.open(page)
        self.assertEqual(self.puzzle().find_element(By.CLASS_NAME, "tov-title").text, title)
        self.assertIn(author, self.puzzle().find_element(By.CLASS_NAME, "tov-line").text)
        self.assertIn(title, self.driver.find_element(By.CLASS_NAME, "tov-index").text)
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "img, b"), [])
        one = self.tovprint("one.html", self.path("hostile.non"))
        self.open(one)
        self.assertEqual(self.driver.title, title)

    def test_every_cell_is_named_and_the_book_has_an_index(self):
        page = self.tovprint("book.html", self.example("bird.dat"), self.example("cup.dat"))
        self.open(page)
        grids = self.driver.find_elements(By.CSS_SELECTOR, "[role=grid]")
        self.assertGreaterEqual(len(grids), 1)
        self.assertEqual(len(self.puzzle().find_elements(By.CSS_SELECTOR, "[role=row]")), 30)
        cell = self.cell(29, 49)
        self.assertEqual(cell.get_attribute("role"), "gridcell")
        self.assertEqual(cell.get_attribute("aria-label"), "row 30, column 50")
        self.assertEqual(cell.get_attribute("data-state"), "empty")
        links = self.driver.find_elements(By.CSS_SELECTOR, ".tov-index a")
        self.assertEqual([link.text for link in links], ["bird", "cup"])
        self.assertIn("50 \u00d7 30", self.driver.find_element(By.CLASS_NAME, "tov-index").text)
        self.assertIn("line logic", self.puzzle(1).text)
        links[1].click()
        self.wait_for(lambda: self.puzzle(1).find_elements(By.CSS_SELECTOR, "[role=gridcell]"))
        self.cell(0, 0, 1).click()
        self.assertEqual(self.states(1)[0], "#.....")


if __name__ == "__main__":
    main()
