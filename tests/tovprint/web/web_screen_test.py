"""tovprint's web page on the screens it is played on, in headless Chromium:
a laptop's 1366 x 768 and a phone's 390 x 844 with touch. The board fits
where it can, a large one keeps the clues of what is in view, touch paints
with one finger and pans with two, and the page follows a dark preference
and forced colours.

    web_screen_test.py --tovprint PATH --source DIR [unittest options]
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_browser import BrowserTestCase, main, non_text  # noqa: E402
from web_pages import CLUES_OF_THE_VIEW, WHOLE_IN_VIEW, blocks, scattered  # noqa: E402

LAPTOP, PHONE = (1366, 768), (390, 844)


class WebScreenTest(BrowserTestCase):
    def page_of(self, name, picture):
        return self.tovprint(name + ".html", self.write(name + ".non", non_text(picture, name)))

    def open_on(self, size, page, touch=False):
        self.screen(*size, touch=touch)
        self.open(page)

    def cell_side(self):
        return self.driver.execute_script(
            "return document.querySelector('[role=gridcell]').getBoundingClientRect().width")

    def test_a_board_opens_whole_with_its_clues_where_it_fits_at_12_pixels(self):
        cases = [
            # screen, touch, the picture, its name
            (LAPTOP, False, scattered(25, 25, 1), "laptop-25"),
            (PHONE, True, scattered(15, 15, 2), "phone-15"),
            (PHONE, False, scattered(15, 15, 3), "narrow-15"),
        ]
        for size, touch, picture, name in cases:
            with self.subTest(name):
                self.open_on(size, self.page_of(name, picture), touch)
                self.assertEqual(self.driver.execute_script(WHOLE_IN_VIEW), "ok")
                self.assertGreaterEqual(self.cell_side(), 12)
                self.doCleanups()

    def test_a_200_by_200_board_scrolled_to_its_middle_shows_the_clues_of_what_is_in_view(self):
        page = self.page_of("large", blocks(200))
        for size, touch, smallest in ((LAPTOP, False, 14), (PHONE, True, 24)):
            with self.subTest(size=size):
                self.open_on(size, page, touch)
                self.assertGreaterEqual(self.cell_side(), smallest)
                # One scroll box: the page itself scrolls neither way.
                self.assertTrue(self.driver.execute_script(
                    "const p = document.documentElement; return p.scrollWidth <= p.clientWidth && "
                    "p.scrollHeight <= p.clientHeight"))
                self.driver.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    const s = document.querySelector('.tov-scroll');
                    s.scrollTo((s.scrollWidth - s.clientWidth) / 2, (s.scrollHeight - s.clientHeight) / 2);
                    requestAnimationFrame(() => requestAnimationFrame(() => done()));""")
                self.assertEqual(self.driver.execute_script(CLUES_OF_THE_VIEW), "ok")
                self.doCleanups()

    def test_touch_a_tap_fills_a_long_press_marks_and_two_fingers_pan_painting_nothing(self):
        self.open_on(PHONE, self.page_of("touch", blocks(40)), touch=True)
        self.assertTrue(self.driver.execute_script("return matchMedia('(pointer: coarse)').matches"))
        self.assertGreaterEqual(self.cell_side(), 24)
        self.assertGreaterEqual(self.driver.execute_script(
            "return document.querySelector('.tov-button').getBoundingClientRect().height"), 44)
        x, y = self.centre(self.cell(1, 1))
        self.touch(("touchStart", [(x, y)]), ("touchEnd", []))
        self.assertEqual(self.cell(1, 1).get_attribute("data-state"), "filled")
        x, y = self.centre(self.cell(2, 1))
        self.touch(("touchStart", [(x, y)]))
        self.wait_for(lambda: self.cell(2, 1).get_attribute("data-state") == "marked", what="the long press's mark")
        self.touch(("touchEnd", []))
        self.assertEqual(self.cell(2, 1).get_attribute("data-state"), "marked")
        # One finger dragged paints its run.
        a, b = self.centre(self.cell(4, 0)), self.centre(self.cell(4, 3))
        self.touch(("touchStart", [a]), ("touchMove", [((a[0] + b[0]) / 2, a[1])]), ("touchMove", [b]),
                   ("touchEnd", []))
        self.assertEqual(self.states()[4][:5], "####.")
        painted = self.states()
        # Two fingers: the first one's cell is given back, the box pans.
        start = self.driver.execute_script("const s = document.querySelector('.tov-scroll'); return [s.scrollLeft, s.scrollTop]")
        a, b = self.centre(self.cell(8, 1)), self.centre(self.cell(8, 3))
        moves = [("touchMove", [(a[0] - k * 15, a[1] - k * 15), (b[0] - k * 15, b[1] - k * 15)]) for k in range(1, 6)]
        self.touch(("touchStart", [a]), ("touchStart", [a, b]), *moves, ("touchEnd", []))
        self.assertEqual(self.states(), painted)
        after = self.driver.execute_script("const s = document.querySelector('.tov-scroll'); return [s.scrollLeft, s.scrollTop]")
        self.assertGreater(after[0], start[0])
        self.assertGreater(after[1], start[1])

    def test_two_fingers_apart_zoom_in_painting_nothing(self):
        self.open_on(PHONE, self.page_of("pinch", blocks(40)), touch=True)
        side = self.cell_side()
        x, y = self.centre(self.cell(6, 3))
        steps = [("touchMove", [(x - k * 12, y), (x + 20 + k * 12, y)]) for k in range(1, 6)]
        self.touch(("touchStart", [(x, y)]), ("touchStart", [(x, y), (x + 20, y)]), *steps, ("touchEnd", []))
        self.assertGreater(self.cell_side(), side)
        self.assertNotIn("#", "".join(self.states()))
        self.assertNotIn("x", "".join(self.states()))

    def test_a_dark_preference_gives_a_dark_page_and_board(self):
        page = self.page_of("dark", scattered(10, 10, 4))
        for scheme, dark in (("light", False), ("dark", True)):
            with self.subTest(scheme):
                self.media(prefers_color_scheme=scheme)
                self.open(page)
                levels = self.driver.execute_script("""
                    const level = (el, what) => {
                        const [r, g, b] = getComputedStyle(el)[what].match(/\\d+/g).map(Number);
                        return (r + g + b) / 3;
                    };
                    return [level(document.body, 'backgroundColor'), level(document.querySelector('.tov-grid'), 'backgroundColor'),
                            level(document.body, 'color')];""")
                if dark:
                    self.assertLess(max(levels[:2]), 60, levels)
                    self.assertGreater(levels[2], 180, levels)
                else:
                    self.assertGreater(min(levels[:2]), 200, levels)
                self.doCleanups()

    def test_forced_colours_show_a_filled_cell_a_mark_and_the_cursor(self):
        self.media(forced_colors="active")
        self.open(self.page_of("forced", scattered(10, 10, 5)))
        self.assertTrue(self.driver.execute_script("return matchMedia('(forced-colors: active)').matches"))
        self.cell(0, 0).click()
        self.driver.execute_script("""
            const cell = arguments[0];
            cell.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, button: 2, buttons: 2,
                clientX: cell.getBoundingClientRect().left + 3, clientY: cell.getBoundingClientRect().top + 3 }));
            cell.dispatchEvent(new PointerEvent('pointerup', { bubbles: true, button: 2 }));""", self.cell(0, 2))
        self.assertEqual(self.states()[0][:3], "#.x")
        look = self.driver.execute_script("""
            const style = (r, c) => getComputedStyle(document.querySelector('[data-row="' + r + '"][data-col="' + c + '"]'));
            return [style(0, 0).backgroundColor, style(0, 1).backgroundColor, style(0, 2).backgroundImage,
                    style(0, 2).outlineStyle, style(0, 2).outlineColor, getComputedStyle(document.querySelector('.tov-grid')).backgroundColor];""")
        filled, empty, mark, outline, _, grid = look
        self.assertNotEqual(filled, grid, look)
        self.assertIn("gradient", mark)
        # The cursor stands on the mark, drawn in the system's highlight.
        self.assertEqual(outline, "solid", look)


if __name__ == "__main__":
    main()
