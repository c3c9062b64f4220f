"""Headless Firefox driven through its own remote protocol, Marionette:
Debian has no geckodriver, and Firefox needs none to be driven.

A message either way is its length in bytes, a colon and a JSON text. A
command is [0, id, name, parameters]; its answer [1, id, error, result],
error null or {"error", "message", "stacktrace"}. Firefox starts with a
fresh profile whose prefs name the port and quiet what the browser would
fetch on its own.
"""

import json
import os
import socket
import subprocess
import time

FIREFOX = "/usr/bin/firefox-esr"
ELEMENT = "element-6066-11e4-a52e-4f735466cecf"  # how WebDriver names an element in JSON

# Prefs of the fresh profile: no first-run page, no update, no telemetry,
# nothing the browser would fetch on its own.
PREFS = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "startup.homepage_welcome_url": "about:blank",
    "browser.aboutwelcome.enabled": False,
    "browser.newtabpage.enabled": False,
    "browser.topsites.contile.enabled": False,
    "browser.region.network.url": "",
    "browser.search.update": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.blockedURIs.enabled": False,
    "browser.safebrowsing.update.enabled": False,
    "app.update.auto": False,
    "app.update.enabled": False,
    "app.normandy.enabled": False,
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "extensions.pocket.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.unified": False,
    "toolkit.telemetry.server": "",
    "media.gmp-manager.updateEnabled": False,
    "geo.provider.network.url": "",
    "identity.fxaccounts.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.dns.disablePrefetch": True,
    "network.prefetch-next": False,
    "network.http.speculative-parallel-limit": 0,
    "browser.places.speculativeConnect.enabled": False,
    "browser.urlbar.speculativeConnect.enabled": False,
}


class MarionetteError(Exception):
    pass


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Firefox:
    """One headless Firefox and the session of the test file in it."""

    def __init__(self, profile, width=1200, height=900, timeout=60, extra_prefs=None):
        """`extra_prefs` beside the tests' own: {"javascript.enabled": False}
        runs no script of a page."""
        if not os.access(FIREFOX, os.X_OK):
            raise RuntimeError("%s is not installed: the Firefox tests need Debian's firefox-esr" % FIREFOX)
        os.makedirs(profile, exist_ok=True)
        port = free_port()
        with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
            for name, value in dict(PREFS, **(extra_prefs or {}), **{"marionette.port": port}).items():
                prefs.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        self.log = open(os.path.join(profile, "firefox.log"), "wb")
        environment = dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1", MOZ_HEADLESS_WIDTH=str(width),
                           MOZ_HEADLESS_HEIGHT=str(height))
        # System access lets a script read the browser's console, where the
        # page's errors and the content policy's refusals are told.
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--marionette", "--remote-allow-system-access", "--profile", profile,
             "-no-remote"], stdout=self.log, stderr=subprocess.STDOUT, env=environment)
        self.buffer = b""
        self.last_id = 0
        self.socket = self.connect(port, timeout)
        try:
            hello = self.receive()
            if hello.get("marionetteProtocol") != 3:
                raise MarionetteError("Firefox speaks Marionette %r, not 3" % hello.get("marionetteProtocol"))
            self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": False}}})
            self.command("WebDriver:SetWindowRect", {"width": width, "height": height})
        except BaseException:
            self.kill()
            raise

    def connect(self, port, timeout):
        deadline = time.monotonic() + timeout
        while True:
            try:
                return socket.create_connection(("127.0.0.1", port), timeout=timeout)
            except OSError:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    self.kill()
                    raise RuntimeError("Firefox did not open Marionette's port (see %s)" % self.log.name)
                time.sleep(0.1)

    # The wire.

    def receive(self):
        while b":" not in self.buffer:
            self.read_more()
        length, rest = self.buffer.split(b":", 1)
        length = int(length)
        self.buffer = rest
        while len(self.buffer) < length:
            self.read_more()
        message, self.buffer = self.buffer[:length], self.buffer[length:]
        return json.loads(message.decode("utf-8"))

    def read_more(self):
        data = self.socket.recv(1 << 16)
        if not data:
            raise MarionetteError("Firefox closed the connection")
        self.buffer += data

    def command(self, name, parameters=None):
        """Sends a command and waits for its answer; its result."""
        self.last_id += 1
        message = json.dumps([0, self.last_id, name, parameters or {}]).encode("utf-8")
        self.socket.sendall(str(len(message)).encode("ascii") + b":" + message)
        while True:
            kind, answered, error, result = self.receive()
            if kind == 1 and answered == self.last_id:
                break
        if error:
            raise MarionetteError("%s: %s: %s" % (name, error.get("error"), error.get("message")))
        return result

    # What the tests ask.

    def navigate(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def execute(self, script, *args):
        """The value of a script (a function's body, its arguments in
        `arguments`) run in the page."""
        return self.command("WebDriver:ExecuteScript", {"script": script, "args": list(args)})["value"]

    def execute_in_browser(self, script, *args):
        """As execute, in the browser's own privileged context."""
        self.command("Marionette:SetContext", {"value": "chrome"})
        try:
            return self.execute(script, *args)
        finally:
            self.command("Marionette:SetContext", {"value": "content"})

    def clear_local_storage(self):
        """Forgets what every page kept in local storage."""
        self.command("Marionette:SetContext", {"value": "chrome"})
        try:
            self.command("WebDriver:ExecuteAsyncScript", {"args": [], "script": """
                const done = arguments[arguments.length - 1];
                Services.clearData.deleteData(Ci.nsIClearDataService.CLEAR_DOM_STORAGES, () => done(null));"""})
        finally:
            self.command("Marionette:SetContext", {"value": "content"})

    def find(self, selector):
        """The element the CSS selector names first, as WebDriver refers to it."""
        return self.command("WebDriver:FindElement", {"using": "css selector", "value": selector})["value"]

    def click(self, element):
        self.command("WebDriver:ElementClick", {"id": element[ELEMENT]})

    def pointer(self, *actions):
        """A mouse's actions, in WebDriver's terms, performed in order."""
        self.command("WebDriver:PerformActions", {"actions": [
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": list(actions)}]})
        self.command("WebDriver:ReleaseActions")

    def keys(self, text):
        """Keys typed, each a character or a WebDriver key code."""
        actions = []
        for key in text:
            actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        self.command("WebDriver:PerformActions", {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})
        self.command("WebDriver:ReleaseActions")

    def quit(self):
        try:
            self.command("Marionette:Quit")
            self.process.wait(timeout=60)
        except (OSError, MarionetteError, subprocess.TimeoutExpired):
            self.kill()
        finally:
            self.socket.close()
            self.log.close()

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
