"""Playing a web book tovprint writes, in headless Chromium: solving,
dragging, undo and redo, the keys, the clues greying out or showing an
error, the solve that follows the board, the board kept over a reload
under its own key and only when changed, stored state checked, a full
storage told, and hostile text shown as text.

    web_play_test.py --tovprint PATH --source DIR [unittest options]
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_browser import ActionChains, BrowserTestCase, By, Keys, main, non_text  # noqa: E402

CUP = ["##..##", ".####.", "..##.."]  # examples/cup.dat's picture
# Two pictures fit these clues: the diagonal and the other one.
TWO_WAYS = ["#.", ".#"]


# Two lines of 8 for strokes, whose clues an empty board does not meet.
STROKES = ["########", "########"]

STORE = "return JSON.parse(document.getElementById('tov-book').textContent).puzzles[arguments[0]].store"


class WebPlayTest(BrowserTestCase):
    def drag(self, *cells, button=0):
        """A press on the first cell, moves over the next, a release on the last."""
        actions = ActionChains(self.driver)
        if button == 2:
            # Selenium's chains hold only the left button: the right one's
            # drag is sent as the pointer's events.
            self.driver.execute_script("""
                const cells = arguments[0], send = (type, cell, buttons) => {
                    const b = cell.getBoundingClientRect();
                    cell.dispatchEvent(new PointerEvent(type, { bubbles: true, button: 2, buttons, pointerId: 1,
                        clientX: b.left + b.width / 2, clientY: b.top + b.height / 2 }));
                };
                send('pointerdown', cells[0], 2);
                cells.slice(1).forEach((cell) => send('pointermove', cell, 2));
                send('pointerup', cells[cells.length - 1], 0);""", list(cells))
            return
        actions.click_and_hold(cells[0])
        for cell in cells[1:]:
            actions.move_to_element(cell)
        actions.release().perform()

    def set_board(self, rows, n=0):
        """Fills and marks cells as the rows say ('#' a click, 'x' a right click)."""
        for r, row in enumerate(rows):
            for c, ch in enumerate(row):
                if ch == "#":
                    self.cell(r, c, n).click()
                elif ch == "x":
                    ActionChains(self.driver).context_click(self.cell(r, c, n)).perform()

    def test_a_stroke_changes_only_cells_in_its_first_cells_state(self):
        page = self.tovprint("strokes.html", self.write("strokes.non", non_text(STROKES, "strokes")))
        cases = [
            # the row before, the stroke's button, the row after
            ("..#.x...", 0, "####x###"),   # a fill passes over marks and filled cells
            ("##.x....", 0, "...x...."),   # from a filled cell: only filled cells empty
            ("..#.x...", 2, "xx#xxxxx"),   # a mark passes over filled cells
            ("x.x#x...", 2, "...#...."),   # from a mark, by mark: only marks empty
        ]
        for before, button, after in cases:
            with self.subTest(before=before, button=button):
                self.open(page)
                self.set_board([before])
                self.assertEqual(self.states()[0], before)
                self.drag(*[self.cell(0, c) for c in range(8)], button=button)
                self.assertEqual(self.states(), [after, "........"])
                # The next case starts from an empty board again.
                self.driver.execute_script("Storage.prototype.setItem = function () {}; localStorage.clear();")

    def test_a_drag_past_the_boxs_edge_stays_in_view_and_scrolls_the_box(self):
        side = 200
        self.open(self.tovprint("wide.html", self.write("wide.non", non_text(["#" * side] * side, "wide"))))
        box = self.driver.find_element(By.CLASS_NAME, "tov-scroll")
        # From a cell in view to a point right of the box: the box moves on,
        # and the run ends at the last cell in view, not under the edge.
        ActionChains(self.driver).click_and_hold(self.cell(3, 2)) \
            .move_to_element_with_offset(box, box.size["width"] // 2 + 10, 0).release().perform()
        self.assertGreater(box.get_property("scrollLeft"), 0)
        states = self.states()
        self.assertEqual([row for r, row in enumerate(states) if r != 3], ["." * side] * (side - 1))
        end = states[3].rindex("#")
        self.assertEqual(states[3], ".." + "#" * (end - 1) + "." * (side - end - 1))
        edge = self.driver.execute_script("""
            const s = arguments[0], right = s.getBoundingClientRect().left + s.clientLeft + s.clientWidth;
            const at = (c) => document.querySelector('[data-row="3"][data-col="' + c + '"]').getBoundingClientRect();
            return [at(arguments[1]).right <= right + 0.5, at(arguments[1] + 1).right > right + 0.5];""", box, end)
        self.assertEqual(edge, [True, True], "the run's last cell in view, the next one past the edge")
        # No text of the page was selected by the stroke.
        self.assertEqual(self.driver.execute_script("return String(getSelection())"), "")

    def test_the_row_and_column_in_play_are_lit_and_a_drag_shows_its_length(self):
        self.open(self.tovprint("strokes.html", self.write("strokes.non", non_text(STROKES, "strokes"))))
        lit = lambda: self.driver.execute_script("""
            return [Array.from(document.querySelectorAll('.tov-rc.tov-lit'), (l) => l.getAttribute('aria-label')),
                    Array.from(document.querySelectorAll('.tov-cc.tov-lit'), (l) => l.getAttribute('aria-label')),
                    Array.from(document.querySelectorAll('.tov-band'), (b) => getComputedStyle(b).display)];""")
        self.assertEqual(lit(), [[], [], ["none", "none"]])
        ActionChains(self.driver).move_to_element(self.cell(1, 5)).perform()
        self.assertEqual(lit(), [["row 2 clues: 8"], ["column 6 clues: 2"], ["block", "block"]])
        # The keyboard's cursor lights its lines too.
        self.cell(0, 0).click()
        self.keys(Keys.ARROW_DOWN, Keys.ARROW_RIGHT)
        self.assertEqual(lit()[:2], [["row 2 clues: 8"], ["column 2 clues: 2"]])
        label = self.driver.find_element(By.CLASS_NAME, "tov-runlen")
        ActionChains(self.driver).click_and_hold(self.cell(0, 2)).move_to_element(self.cell(0, 5)).perform()
        self.assertEqual(label.text, "4")
        ActionChains(self.driver).release().perform()
        self.assertFalse(label.is_displayed())

    def test_a_line_that_can_no_longer_fit_its_clues_shows_an_error(self):
        # Row 0's clue is 4 2 2 in 25 cells; column 0's is 1.
        row = "####.##.##" + "." * 15
        picture = [row] + ["." * 25] * 4
        self.open(self.tovprint("over.html", self.write("over.non", non_text(picture, "over"))))
        bad = lambda: self.driver.execute_script("""
            return [Array.from(document.querySelectorAll('.tov-rc'), (l) => l.classList.contains('tov-bad') ? 1 : 0),
                    Array.from(document.querySelectorAll('.tov-cc'), (l) => l.classList.contains('tov-bad') ? 1 : 0).slice(0, 3)];""")
        self.assertEqual(bad(), [[0] * 5, [0, 0, 0]])
        self.assertEqual(self.driver.find_elements(By.CLASS_NAME, "tov-rc")[0].get_attribute("aria-label"),
                         "row 1 clues: 4 2 2")
        self.drag(*[self.cell(0, c) for c in range(25)])
        self.assertEqual(bad(), [[1, 0, 0, 0, 0], [0, 0, 0]])
        red = self.driver.execute_script("return getComputedStyle(document.querySelector('.tov-rc')).color")
        plain = self.driver.execute_script("return getComputedStyle(document.querySelectorAll('.tov-rc')[1]).color")
        self.assertNotEqual(red, plain)
        self.chord("z", Keys.CONTROL)
        self.assertEqual(bad(), [[0] * 5, [0, 0, 0]])
        # A mark where a run must be: column 0 (clue 1) has its one cell left.
        self.set_board(["", "x", "x", "x", "x"])
        self.assertEqual(bad(), [[0] * 5, [0, 0, 0]])
        self.set_board(["x"])
        self.assertEqual(bad(), [[0] * 5, [1, 0, 0]])

    def test_solved_follows_the_board_locks_it_and_marks_the_index(self):
        page = self.tovprint("book.html", self.example("cup.dat"), self.example("bird.dat"))
        self.open(page)
        count = lambda: self.driver.find_element(By.CLASS_NAME, "tov-count").text
        self.assertEqual(count(), "0 of 2 solved")
        status = self.puzzle().find_element(By.CSS_SELECTOR, "[role=status]")
        bar_top = self.puzzle().find_element(By.CLASS_NAME, "tov-scroll").location["y"]
        ActionChains(self.driver).context_click(self.cell(0, 2)).perform()
        self.set_board(CUP)
        self.assertEqual(self.solved(), "true")
        self.assertIn("Solved in", status.text)
        self.assertEqual(count(), "1 of 2 solved")
        self.assertIn("solved", self.driver.find_elements(By.CSS_SELECTOR, ".tov-list li")[0].text)
        # The picture plainly: the mark is kept but not shown; the board
        # takes no stroke; the board did not move.
        self.assertEqual(self.states()[0], "##x.##")
        self.assertEqual(self.driver.execute_script(
            "return getComputedStyle(arguments[0]).backgroundImage", self.cell(0, 2)), "none")
        self.cell(0, 3).click()
        self.assertEqual(self.states(), ["##x.##", ".####.", "..##.."])
        self.assertEqual(self.puzzle().find_element(By.CLASS_NAME, "tov-scroll").location["y"], bar_top)
        # An undo breaks it: not solved, and the board plays again.
        self.chord("z", Keys.CONTROL)
        self.assertEqual(self.solved(), "false")
        self.assertEqual(status.text, "")
        self.assertEqual(count(), "0 of 2 solved")
        self.chord("y", Keys.CONTROL)
        self.assertEqual(self.solved(), "true")
        self.button("Play again").click()
        self.assertEqual(self.solved(), "false")
        self.assertEqual(self.states(), ["......"] * 3)
        self.cell(0, 0).click()
        self.assertEqual(self.states()[0], "#.....")

    def test_two_equal_puzzles_keep_their_own_boards_over_a_reload(self):
        twin = self.write("twin.non", non_text(CUP, "twin"))
        page = self.tovprint("twins.html", self.example("cup.dat"), twin)
        self.open(page)
        self.cell(0, 0).click()
        self.reload_page(page)
        self.assertEqual(self.states(0)[0], "#.....")
        self.assertEqual(self.states(1), ["......"] * 3)
        self.cell(2, 5, 1).click()
        self.reload_page(page)
        self.assertEqual(self.states(0), ["#.....", "......", "......"])
        self.assertEqual(self.states(1), ["......", "......", ".....#"])
        # The same puzzle in another book has a board of its own.
        self.wait_saved()
        self.open(self.tovprint("cup.html", self.example("cup.dat")))
        self.assertEqual(self.states(), ["......"] * 3)

    def test_an_untouched_page_replaces_no_work(self):
        page = self.tovprint("cup.html", self.example("cup.dat"))
        self.open(page)
        key = self.driver.execute_script(STORE, 0)

        def stored():
            """The second row of the board the browser holds for the page."""
            items = self.driver.execute_cdp_cmd("DOMStorage.getDOMStorageItems", {
                "storageId": {"securityOrigin": "file://", "isLocalStorage": True}})["entries"]
            kept = dict(items).get(key)
            return kept and json.loads(kept)["board"][6:12]

        self.cell(1, 1).click()
        self.wait_for(lambda: stored() == ".#....", what="the first tab's save")
        first = self.driver.current_window_handle
        # The same page in a second tab, untouched, hidden and gone.
        self.driver.switch_to.new_window("tab")
        self.open(page)
        self.driver.execute_script("document.dispatchEvent(new Event('visibilitychange')); "
                                   "window.dispatchEvent(new Event('pagehide'))")
        self.driver.close()
        self.driver.switch_to.window(first)
        self.assertEqual(stored(), ".#....")
        # The first tab's later work is kept over the second's visit.
        self.cell(1, 2).click()
        self.wait_for(lambda: stored() == ".##...", what="the first tab's second save")

    def test_stored_state_that_does_not_fit_is_ignored(self):
        page = self.tovprint("cup.html", self.example("cup.dat"))
        for crafted in ('{"board": "..................", "time": 1e308, "solved": true, "changes": 3}',
                        '{"board": "..................", "time": 5000, "solved": true, "zoom": 1e9}'):
            with self.subTest(crafted):
                # Stored while the page is untouched: it keeps nothing itself.
                self.open(page)
                self.driver.execute_script("localStorage.clear(); localStorage.setItem(arguments[0], arguments[1])",
                                           self.driver.execute_script(STORE, 0), crafted)
                self.reload_page(page)
                self.assertEqual(self.solved(), "false")
                self.assertEqual(self.puzzle().find_element(By.CSS_SELECTOR, "[role=status]").text, "")
                self.assertLess(len(self.puzzle().find_element(By.CLASS_NAME, "tov-time").text), 6)
                self.assertLess(self.driver.execute_script(
                    "return document.querySelector('[role=gridcell]').getBoundingClientRect().width"), 100)
                # The timer runs from a move, and a real solve registers.
                self.set_board(CUP)
                self.assertEqual(self.solved(), "true")
                # The next case starts with nothing stored but its own.
                self.driver.execute_script("Storage.prototype.setItem = function () {}; localStorage.clear();")

    def test_a_full_storage_is_told_on_the_page_once(self):
        self.open(self.tovprint("cup.html", self.example("cup.dat")))
        self.driver.execute_script("""
            const chunk = 'x'.repeat(1 << 20);
            for (let k = 0; ; ++k) {
                try { localStorage.setItem('filler' + k, chunk); } catch (e) { break; }
            }
            for (let k = 0; ; ++k) {
                try { localStorage.setItem('small' + k, 'x'.repeat(1024)); } catch (e) { break; }
            }""")
        notice = self.driver.find_element(By.CLASS_NAME, "tov-notice")
        self.assertFalse(notice.is_displayed())
        self.cell(0, 0).click()
        self.wait_for(notice.is_displayed, what="the notice")
        self.assertEqual(notice.text, "Progress is not being saved: the browser's storage is full.")
        self.cell(0, 1).click()
        self.driver.execute_script("window.dispatchEvent(new Event('pagehide'))")
        self.assertEqual(notice.text, "Progress is not being saved: the browser's storage is full.")

    def test_the_zoom_is_kept_over_a_reload(self):
        page = self.tovprint("cup.html", self.example("cup.dat"))
        self.open(page)
        side = lambda: self.driver.execute_script(
            "return document.querySelector('[role=gridcell]').getBoundingClientRect().width")
        first = side()
        self.button("zoom out").click()
        zoomed = side()
        self.assertLess(zoomed, first)
        self.wait_for(lambda: self.driver.execute_script(
            "return localStorage.getItem(arguments[0]) !== null", self.driver.execute_script(STORE, 0)), what="the save")
        self.reload_page(page)
        self.assertEqual(side(), zoomed)

    def test_keys_jump_and_shift_with_an_arrow_paints_as_it_moves(self):
        self.open(self.tovprint("strokes.html", self.write("strokes.non", non_text(STROKES, "strokes"))))
        self.cell(0, 7).click()  # fills, and puts the cursor there
        self.keys(Keys.HOME)
        self.shift_arrows(2)
        self.assertEqual(self.states()[0], "###....#")
        self.keys(Keys.END, Keys.PAGE_DOWN, "x")
        self.assertEqual(self.states()[1], ".......x")
        self.keys(Keys.PAGE_UP, Keys.HOME, "x")
        self.assertEqual(self.states()[0], "x##....#")
        # Shift held on a filled cell: the stroke empties filled cells only.
        self.keys(Keys.ARROW_RIGHT)
        self.shift_arrows(6)
        self.assertEqual(self.states()[0], "x.......")

    def shift_arrows(self, n):
        """Shift held over `n` presses of the right arrow."""
        actions = ActionChains(self.driver).key_down(Keys.SHIFT)
        for _ in range(n):
            actions.send_keys(Keys.ARROW_RIGHT)
        actions.key_up(Keys.SHIFT).perform()

    def test_check_counts_and_lights_the_cells_that_disagree_with_the_solution(self):
        self.open(self.tovprint("cup-answer.html", "--solution", self.example("cup.dat")))
        self.cell(0, 0).click()   # right
        self.cell(0, 2).click()   # wrong: empty in the solution
        ActionChains(self.driver).context_click(self.cell(1, 1)).perform()  # wrong: filled in the solution
        self.button("Check").click()
        self.assertEqual(self.puzzle().find_element(By.CSS_SELECTOR, "[role=status]").text,
                         "2 cells disagree with the solution")
        lit = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('.tov-wrong'), (c) => c.dataset.row + ',' + c.dataset.col)")
        self.assertEqual(sorted(lit), ["0,2", "1,1"])
        self.cell(0, 2).click()
        self.assertEqual(self.driver.find_elements(By.CLASS_NAME, "tov-wrong"), [])
        self.button("Check").click()
        self.assertEqual(self.driver.execute_script(
            "return Array.from(document.querySelectorAll('.tov-wrong'), (c) => c.dataset.row + ',' + c.dataset.col)"),
            ["1,1"])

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
        self.reload_page(page)
        self.cell(0, 0).click()
        ActionChains(self.driver).context_click(self.cell(2, 5)).perform()
        time_shown = self.puzzle().find_element(By.CLASS_NAME, "tov-time")
        self.wait_for(lambda: time_shown.text != "0:00", timeout=5, what="the timer")
        self.reload_page(page)
        self.assertEqual(self.states(), ["#.....", "......", ".....x"])
        self.assertNotEqual(self.puzzle().find_element(By.CLASS_NAME, "tov-time").text, "0:00")
        self.button("Clear").click()
        self.assertEqual(self.puzzle().find_element(By.CLASS_NAME, "tov-time").text, "0:00")
        self.reload_page(page)
        self.assertEqual(self.states(), ["......"] * 3)
        # Solved stays solved over a reload; another puzzle's board is its own.
        for r, row in enumerate(CUP):
            for c, ch in enumerate(row):
                if ch == "#":
                    self.cell(r, c).click()
        two = self.tovprint("two.html", self.write("two.non", non_text(TWO_WAYS, "two ways")))
        self.wait_saved()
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

    def test_the_size_reads_left_to_right_whatever_the_author(self):
        # An author that closes the isolate early and turns what follows.
        picture = ["#....#", "......", "......", "#....#"]
        page = self.tovprint("bidi.html", self.write("bidi.non", non_text(picture, "spoof", "\u2069\u202e me")),
                             self.example("cup.dat"))
        self.open(page)
        where = """
            const [el, first, second] = arguments;
            const text = el.firstChild, at = (ch) => {
                const i = text.data.lastIndexOf(ch), range = document.createRange();
                range.setStart(text, i); range.setEnd(text, i + 1);
                return range.getBoundingClientRect().left;
            };
            return [at(first), at(second)];"""
        for element in (self.puzzle().find_element(By.CLASS_NAME, "tov-line"),
                        self.driver.find_element(By.CSS_SELECTOR, ".tov-index .tov-about")):
            six, four = self.driver.execute_script(where, element, "6", "4")
            self.assertLess(six, four, element.text)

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
