"""A large board on tovprint's web page, in headless Chromium: a 200 x 200
puzzle is playable, zooms in and out, keeps the clues of the rows and
columns in view beside and below the board as it scrolls, and a click right
after two quick zoom steps fills the cell under the pointer.

    web_size_test.py --tovprint PATH --source DIR [unittest options]
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_browser import BrowserTestCase, By, main, non_text  # noqa: E402
from web_pages import ZOOMED_CLICKS  # noqa: E402

SIDE = 200


def picture(side):
    """Blocks crossed by a diagonal: a dozen runs a line or so."""
    return ["".join("#" if ((r // 13 + c // 17) % 2 == 0) != (r == c) else "."
                    for c in range(side)) for r in range(side)]


class WebSizeTest(BrowserTestCase):
    def large_page(self):
        """tovprint's page of the 200 x 200 puzzle, read from a .non file."""
        return self.tovprint("large.html", self.write("large.non", non_text(picture(SIDE), "large")))

    def clues_in_view(self):
        """Whether the clues of the row and the column at the middle of the
        board's view are shown beside and below it, level with them and on
        top, within the view."""
        return self.driver.execute_script("""
            const scroll = document.querySelector('.tov-scroll');
            const view = scroll.getBoundingClientRect();
            const x = view.left + scroll.clientWidth / 3, y = view.top + scroll.clientHeight / 3;
            const cell = document.elementFromPoint(x, y);
            if (!cell || !cell.dataset.row)
                return 'no cell at the middle of the view: ' + (cell && cell.className);
            const r = +cell.dataset.row, c = +cell.dataset.col, at = cell.getBoundingClientRect();
            const rowClue = document.querySelectorAll('.tov-rc')[r].getBoundingClientRect();
            const colClue = document.querySelectorAll('.tov-cc')[c].getBoundingClientRect();
            const within = (box) => box.left >= view.left - 1 && box.right <= view.left + scroll.clientWidth + 1 &&
                box.top >= view.top - 1 && box.bottom <= view.top + scroll.clientHeight + 1;
            const onTop = (box, selector) => {
                const hit = document.elementFromPoint(box.left + 3, box.top + box.height / 2 - 1);
                return hit !== null && hit.closest(selector) !== null;
            };
            if (Math.abs(rowClue.top - at.top) > 2 || Math.abs(colClue.left - at.left) > 2)
                return 'clues not level with cell ' + r + ',' + c;
            if (!within(rowClue) || !within(colClue))
                return 'clues of cell ' + r + ',' + c + ' out of view';
            if (!onTop(rowClue, '.tov-rclues') || !onTop(colClue, '.tov-cclues'))
                return 'clues of cell ' + r + ',' + c + ' covered';
            return 'ok';""")

    def scroll_to(self, where):
        """Scrolls the box to `where` (JavaScript of `s`, the box) and waits for
        the frame after: rows out of view are built as they come into it."""
        self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const s = document.querySelector('.tov-scroll');
            s.scrollTo(%s);
            requestAnimationFrame(() => requestAnimationFrame(() => done()));""" % where)

    def cell_side(self):
        return self.driver.execute_script(
            "return document.querySelector('[role=gridcell]').getBoundingClientRect().width")

    def test_a_200_by_200_board_zooms_and_keeps_its_clues_in_view_as_it_scrolls(self):
        self.open(self.large_page())
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "[role=gridcell]")), SIDE * SIDE)
        side = self.cell_side()
        # Too large to fit: a readable cell, and clues of a readable size.
        self.assertGreaterEqual(side, 12)
        self.assertGreaterEqual(self.driver.execute_script(
            "return parseFloat(getComputedStyle(document.querySelector('.tov-n')).fontSize)"), 9)
        for where in ("0, 0", "s.scrollWidth / 2, s.scrollHeight / 2", "s.scrollWidth, s.scrollHeight"):
            self.scroll_to(where)
            self.assertEqual(self.clues_in_view(), "ok", where)
        self.button("zoom in").click()
        self.assertGreater(self.cell_side(), side)
        self.scroll_to("s.scrollWidth / 3, s.scrollHeight / 3")
        self.assertEqual(self.clues_in_view(), "ok")
        # A cell in the middle of the scrolled board plays where it is.
        middle = self.driver.execute_script("""
            const s = document.querySelector('.tov-scroll'), v = s.getBoundingClientRect();
            return document.elementFromPoint(v.left + s.clientWidth / 3, v.top + s.clientHeight / 3);""")
        middle.click()
        self.assertEqual(middle.get_attribute("data-state"), "filled")
        for _ in range(3):
            self.button("zoom out").click()
        self.assertLess(self.cell_side(), side)
        self.scroll_to("s.scrollLeft, s.scrollTop")
        self.assertEqual(self.clues_in_view(), "ok")

    def test_clicks_right_after_two_quick_zoom_steps_fill_the_cell_under_the_pointer(self):
        self.open(self.large_page())
        self.scroll_to("s.scrollWidth / 3, s.scrollHeight / 3")
        self.assertEqual(self.driver.execute_async_script(ZOOMED_CLICKS), ["ok"] * 6)
        self.assertEqual(self.clues_in_view(), "ok")


if __name__ == "__main__":
    main()
