"""tovprint's web page served by a web server, in headless Chromium: it
loads under its own content policy, plays, keeps the board in the local
storage of the server's origin over a reload, and asks the server for
nothing but itself.

    web_server_test.py --tovprint PATH --source DIR [unittest options]
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_browser import BrowserTestCase, By, main  # noqa: E402
from web_pages import PageServer  # noqa: E402

CUP = ["##..##", ".####.", "..##.."]  # examples/cup.dat's picture


class WebServerTest(BrowserTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.server = PageServer(cls.folder)
        cls.origins = ["file://", cls.server.origin]

    @classmethod
    def tearDownClass(cls):
        cls.server.close()
        super().tearDownClass()

    def test_a_served_book_plays_keeps_its_board_and_asks_for_nothing_more(self):
        self.tovprint("cup.html", self.example("cup.dat"))
        url = self.server.url("cup.html")
        self.open(url)
        self.assertEqual(self.driver.execute_script("return location.origin"), self.server.origin)
        # The policy the page came with, in force: a script it does not
        # name by its hash does not run.
        policy = self.driver.find_element(By.CSS_SELECTOR, 'meta[http-equiv="Content-Security-Policy"]')
        self.assertTrue(policy.get_attribute("content").startswith("default-src 'none'; script-src 'sha256-"))
        ran = self.driver.execute_script("""
            const script = document.createElement('script');
            script.textContent = "document.body.setAttribute('data-stranger', 'ran')";
            document.body.appendChild(script);
            return document.body.getAttribute('data-stranger');""")
        self.assertIsNone(ran)
        # The refusal is the policy's report; it is the one error expected.
        errors, requests = self.drain_logs()
        self.assertEqual(len(errors), 1, errors)
        self.assertIn("Content Security Policy", errors[0])
        self.assertEqual(requests, [])

        cells = [(r, c) for r, row in enumerate(CUP) for c, ch in enumerate(row) if ch == "#"]
        for r, c in cells[:-1]:
            self.cell(r, c).click()
        self.assertEqual(self.solved(), "false")
        self.reload()
        self.assertEqual(self.states(), ["##..##", ".####.", "..#..."])
        self.cell(*cells[-1]).click()
        self.assertEqual(self.solved(), "true")
        self.reload()
        self.assertEqual(self.states(), CUP)
        self.assertEqual(self.solved(), "true")
        # The same page from its file keeps its boards apart from the server's.
        self.open(self.path("cup.html"))
        self.assertEqual(self.states(), ["......"] * 3)
        self.assertEqual(set(self.server.requests), {"/cup.html"})

    def reload(self):
        self.driver.refresh()
        self.wait_for(lambda: self.driver.execute_script(
            "return document.getElementById('tov-root').getAttribute('data-ready') === 'true'"))


if __name__ == "__main__":
    main()
