"""What the Chromium tests of tovprint's web page share: one headless
Chromium a test file (Debian's, through its chromedriver), and the checks
every page must pass: no request beyond the page itself and no JavaScript
error. The files and the command line are web_pages.py's.

The browser and Selenium are among the packages the tests install, so a
missing one fails the tests and says what is missing.
"""

import json
import os
import sys
import time
import unittest

from web_pages import BookFolder, Waiting, main, non_text

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError as missing:
    print("cannot test in a browser: %s (the browser tests need Debian's python3-selenium)" % missing)
    sys.exit(1)

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

__all__ = ["ActionChains", "By", "Keys", "BrowserTestCase", "main", "non_text"]


class BrowserTestCase(BookFolder, Waiting, unittest.TestCase):
    """One browser for the test file's class; every test's pages checked for
    requests and errors as it ends. `origins` are those whose kept boards
    are cleared after every test; `scripts` whether the browser runs the
    pages' scripts."""

    origins = ["file://"]
    # False: the browser runs no script of a page (as a reader who has
    # turned them off); the tests still reach the page through the driver.
    scripts = True

    @classmethod
    def setUpClass(cls):
        for program in (CHROMIUM, CHROMEDRIVER):
            if not os.access(program, os.X_OK):
                raise RuntimeError("%s is not installed: the browser tests need Debian's chromium and "
                                   "chromium-driver" % program)
        cls.make_folder()
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                         "--window-size=1200,900", "--user-data-dir=" + os.path.join(cls.folder, "profile")):
            options.add_argument(argument)
        if not cls.scripts:
            options.add_experimental_option("prefs", {"profile.managed_default_content_settings.javascript": 2})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        cls.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        cls.driver.set_script_timeout(30)
        cls.driver.execute_cdp_cmd("DOMStorage.enable", {})

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.remove_folder()

    def setUp(self):
        self.page_url = None
        self.drain_logs()

    def tearDown(self):
        # A test that failed already says why; the logs would only hide it.
        outcome = getattr(self, "_outcome", None)
        failed = outcome is not None and getattr(outcome, "success", True) is False
        errors, requests = self.drain_logs()
        # Every test starts with no board kept from the last. The page keeps
        # its boards as it goes and as it goes away, and a page's writes may
        # reach the browser's storage a while after the page has gone, or
        # after a clearing from outside: so the page itself clears its
        # storage after its writes and stores nothing more, and the file
        # pages' storage, which they all share, is cleared from a page of the
        # folder until the browser holds nothing of it, twice running. Other
        # origins are cleared from outside.
        try:
            self.driver.execute_script("Storage.prototype.setItem = function () {}; localStorage.clear();")
        except Exception:
            pass  # no page that has a storage
        self.driver.get("about:blank")
        for origin in self.origins:
            if origin != "file://":
                self.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                            {"origin": origin, "storageTypes": "local_storage"})
        self.driver.get("file://" + self.write("cleared.html", "<!DOCTYPE html><title>cleared</title>"))
        empty = []

        def cleared():
            self.driver.execute_script("localStorage.clear()")
            held = self.driver.execute_cdp_cmd("DOMStorage.getDOMStorageItems", {
                "storageId": {"securityOrigin": "file://", "isLocalStorage": True}})["entries"]
            empty.append(not held)
            return empty[-2:] == [True, True]
        self.wait_for(cleared, what="the cleared storage")
        self.driver.get("about:blank")
        if not failed:
            self.assertEqual(errors, [], "the page raised JavaScript errors")
            self.assertEqual(requests, [], "the page made requests")

    def drain_logs(self):
        """The console errors, and the requests a page made beyond itself,
        since the last call."""
        errors = [entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        requests = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") != "Network.requestWillBeSent":
                continue
            # What a page of ours asked for beyond itself; the browser's own
            # pages (chrome://) are not the book's, wherever it was opened from.
            params = message["params"]
            document, url = params.get("documentURL", ""), params["request"]["url"]
            if document.startswith(("file://", "http://")) and url.split("#")[0] != document.split("#")[0]:
                requests.append(url)
        return errors, requests

    def open(self, page):
        """Opens the page (a file's path, or a URL), once its first boards
        are built."""
        self.driver.get(page if "://" in page else "file://" + page)
        self.wait_for(lambda: self.driver.execute_script(
            "return document.getElementById('tov-root').getAttribute('data-ready') === 'true'"))


    def wait_saved(self):
        """Waits until every board of the page is kept: a page's write on its
        way out may reach the storage after the next page has read it."""
        self.wait_for(lambda: self.driver.execute_script(
            "return Tov.book.games.every((g) => !g || (g.saving === null && !g.dirty))"), what="the boards kept")

    def reload_page(self, page):
        """The page opened again once its boards are kept."""
        self.wait_saved()
        self.driver.refresh()
        self.open(page)

    # A puzzle on the page: its section, cells and clues.

    def puzzle(self, n=0):
        return self.driver.find_elements(By.CSS_SELECTOR, "section.tov-puzzle")[n]

    def cell(self, row, col, n=0):
        return self.puzzle(n).find_element(By.CSS_SELECTOR, '[data-row="%d"][data-col="%d"]' % (row, col))

    def states(self, n=0):
        """The board's rows, '.' empty, '#' filled, 'x' marked."""
        return self.driver.execute_script("""
            const section = document.querySelectorAll('section.tov-puzzle')[arguments[0]];
            const rows = [];
            for (const row of section.querySelectorAll('[role=row]'))
                rows.push(Array.from(row.children, (cell) =>
                    ({empty: '.', filled: '#', marked: 'x'})[cell.dataset.state]).join(''));
            return rows;""", n)

    def solved(self, n=0):
        return self.puzzle(n).get_attribute("data-solved")

    def button(self, label, n=0):
        for button in self.puzzle(n).find_elements(By.TAG_NAME, "button"):
            if button.text == label or button.get_attribute("aria-label") == label:
                return button
        self.fail("no button %r" % label)

    def clues_done(self, n=0):
        """Which rows' and which columns' clues show their lines done."""
        return self.driver.execute_script("""
            const section = document.querySelectorAll('section.tov-puzzle')[arguments[0]];
            const done = (selector) => Array.from(section.querySelectorAll(selector),
                (line) => line.classList.contains('tov-ok') ? 1 : 0);
            return [done('.tov-rc'), done('.tov-cc')];""", n)

    # The screen the page is played on.

    def screen(self, width, height, touch=False):
        """The window's inner size, and with `touch` a phone's: touch events
        from the screen and a coarse pointer. Back to the class's window
        after the test."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": touch})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setTouchEmulationEnabled", {"enabled": False})

    def media(self, **features):
        """The page seen under media features: media(prefers_color_scheme="dark")."""
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": name.replace("_", "-"), "value": value} for name, value in features.items()]})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setEmulatedMedia", {"features": []})

    def centre(self, element):
        """The middle of an element, in the window's pixels."""
        box = self.driver.execute_script("const b = arguments[0].getBoundingClientRect(); "
                                         "return [b.left + b.width / 2, b.top + b.height / 2];", element)
        return box[0], box[1]

    def touch(self, *steps, pause=0.0):
        """Fingers on the screen: each step a touch event's type
        ("touchStart", "touchMove", "touchEnd") and the points still down,
        [(x, y), ...], numbered in their order; `pause` seconds after each."""
        for kind, points in steps:
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [
                {"x": x, "y": y, "id": n} for n, (x, y) in enumerate(points)]})
            if pause:
                time.sleep(pause)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, key, *modifiers):
        actions = ActionChains(self.driver)
        for modifier in modifiers:
            actions.key_down(modifier)
        actions.send_keys(key)
        for modifier in reversed(modifiers):
            actions.key_up(modifier)
        actions.perform()

