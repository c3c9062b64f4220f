"""Japanese typed through a real input method: IBus with Mozc under Xvfb.
New mode's name prompt takes `tori`, converted to 鳥 and committed, and the
saved picture's title is its Shift-JIS bytes. A commit reaches the screen
while the key that made it is still held, with no X event after it.

Mozc will not run as root, so under root the X server, the session bus,
ibus-daemon and tov run as an unprivileged user the test makes (useradd).
Where that cannot be, the test is skipped with its reason (status 77, which
ctest reports as skipped).

    tov_window_ime_test.py --tov PATH [unittest options]
"""

import argparse
import fcntl
import os
import pwd
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import xvfb_harness as xh  # noqa: E402

TOV = None
USER = "tovarin-ime"
MOZC_COMPONENT = "/usr/share/ibus/component/mozc.xml"
SKIPPED = 77
MOZC_CONFIG = """engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
"""
# Mozc's toggle between direct input and hiragana.
TOGGLE = "Zenkaku_Hankaku"


def unprivileged_user():
    """The user the input method runs as: this one, or under root the test's
    own, made when missing. Raises unittest.SkipTest when none can be had."""
    if os.geteuid() != 0:
        return None
    try:
        return pwd.getpwnam(USER)
    except KeyError:
        pass
    if shutil.which("useradd") is None:
        raise unittest.SkipTest("running as root and useradd is missing: Mozc will not run as root")
    made = subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin", USER],
                          capture_output=True, text=True)
    if made.returncode != 0:
        raise unittest.SkipTest("running as root and cannot make the user %s for Mozc: %s"
                                % (USER, made.stderr.strip()))
    return pwd.getpwnam(USER)


def missing():
    """Why the input method cannot run here, or None."""
    tools = [t for t in ("Xvfb", "xdotool", "dbus-daemon", "ibus-daemon", "ibus") if shutil.which(t) is None]
    if tools:
        return "not installed: " + ", ".join(tools)
    if not os.path.exists(MOZC_COMPONENT):
        return "ibus-mozc is not installed (%s)" % MOZC_COMPONENT
    return None


class InputMethod:
    """An X server, a session bus and ibus-daemon with Mozc as its engine,
    all as `user`, with a home of their own; for one `with` block."""

    def __init__(self, user):
        self.user = user
        self.home = tempfile.mkdtemp(prefix="tov-ime-test-")
        self.processes = []
        self.x = xh.Xvfb(1280, 1024, user=user)

    def own(self, path):
        if self.user is not None:
            os.chown(path, self.user.pw_uid, self.user.pw_gid)

    def env(self, **extra):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home, "LANG": "C.UTF-8",
               "DISPLAY": self.x.display, "DBUS_SESSION_BUS_ADDRESS": self.bus}
        if self.user is not None:
            env.update(USER=self.user.pw_name, LOGNAME=self.user.pw_name)
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        env.update(extra)
        return env

    def start(self, args, **options):
        process = subprocess.Popen(args, **xh.as_user(self.user), **options)
        self.processes.append(process)
        return process

    def __enter__(self):
        # Mozc's engine as ibus lists it, off at the start: the prompts for
        # numbers take plain digits.
        config = os.path.join(self.home, ".config", "mozc")
        os.makedirs(config)
        with open(os.path.join(config, "ibus_config.textproto"), "w") as f:
            f.write(MOZC_CONFIG)
        for folder in (self.home, os.path.dirname(config), config, os.path.join(config, "ibus_config.textproto")):
            self.own(folder)
        self.bus = ""
        self.x.__enter__()
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, env=self.env(), cwd=self.home)
        self.bus = bus.stdout.readline().decode().strip()
        if not self.bus:
            raise RuntimeError("the session bus did not start")
        self.log = os.path.join(self.home, "ibus.log")
        with open(self.log, "wb") as log:
            self.start(["ibus-daemon", "--panel=disable", "--emoji-extension=disable"], env=self.env(), cwd=self.home,
                       stdout=log, stderr=log)
        # Setting the engine may report a failure though it took: what ibus
        # says it uses decides.
        deadline = time.monotonic() + 20
        while self.ibus("engine").stdout.strip() != "mozc-jp":
            chosen = self.ibus("engine", "mozc-jp")
            if time.monotonic() > deadline:
                with open(self.log, errors="replace") as log:
                    raise RuntimeError("ibus did not take Mozc: %s\n%s" % (chosen.stderr.strip(), log.read()))
            time.sleep(0.1)
        return self

    def ibus(self, *args):
        return subprocess.run(["ibus", *args], env=self.env(), cwd=self.home, capture_output=True, text=True,
                              **xh.as_user(self.user))

    def started_here(self):
        """The processes still running with this input method's home: those
        its programs started."""
        pids = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as f:
                    if ("HOME=%s" % self.home).encode() in f.read().split(b"\0"):
                        pids.append(int(entry))
            except OSError:
                pass
        return pids

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        # Mozc's server, started by ibus's engine, outlives it for a while.
        for pid in self.started_here():
            try:
                os.kill(pid, 9)
            except ProcessLookupError:
                pass
        if self.x.process:
            self.x.__exit__(*exc)
        shutil.rmtree(self.home, ignore_errors=True)


class TovWindowInputMethodTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        reason = missing()
        if reason:
            raise unittest.SkipTest(reason)
        cls.user = unprivileged_user()

    def setUp(self):
        self.ime = InputMethod(self.user)
        try:
            self.ime.__enter__()
        except BaseException:
            self.ime.__exit__(None, None, None)
            raise
        self.work = os.path.join(self.ime.home, "work")
        os.mkdir(self.work)
        self.ime.own(self.work)
        self.tov = None
        self.seen = b""

    def tearDown(self):
        if self.tov and self.tov.poll() is None:
            self.tov.kill()
            self.tov.communicate()
        self.ime.__exit__(None, None, None)

    def xdotool(self, *args):
        return self.ime.x.xdotool(*args)

    def type_line(self, text):
        self.xdotool("type", "--delay", 30, text)
        self.xdotool("key", "Return")

    def read_output(self):
        """What tov wrote to standard output since it started."""
        try:
            while True:
                chunk = os.read(self.tov.stdout.fileno(), 65536)
                if not chunk:
                    break
                self.seen += chunk
        except BlockingIOError:
            pass
        return self.seen

    def output_shows(self, text, after, timeout):
        """True once `text` is in tov's output beyond byte `after`."""
        deadline = time.monotonic() + timeout
        while text.encode() not in self.read_output()[after:]:
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([self.tov.stdout], [], [], min(left, 0.2))
        return True

    def test_tori_converted_at_the_name_prompt_saves_a_title_of_its_shift_jis_bytes(self):
        self.tov = self.ime.start([TOV, "-n"], cwd=self.work, env=self.ime.env(TOV_SCALE="1"),
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        fcntl.fcntl(self.tov.stdout.fileno(), fcntl.F_SETFL, os.O_NONBLOCK)
        window = self.ime.x.wait_window("Tovarin")
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("mousemove", "--window", window, 600, 390)
        self.type_line("2")  # rows
        self.type_line("2")  # columns
        time.sleep(0.3)
        self.xdotool("click", 3)  # ends the editing loop
        self.assertTrue(self.output_shows("(y/n)", 0, 10), self.seen.decode(errors="replace"))
        self.xdotool("type", "y")  # save
        self.assertTrue(self.output_shows(".dat不要) : ", 0, 10), self.seen.decode(errors="replace"))

        # The prompt is printed before the window takes text from the input
        # method; a slower build needs a moment more.
        time.sleep(1)
        self.xdotool("key", TOGGLE)  # Mozc on: hiragana
        # Mozc's server starts at its first use, slowly on a busy machine:
        # the keys wait until it runs, and a moment more for it to answer.
        deadline = time.monotonic() + 20
        while subprocess.run(["pgrep", "-u", str(self.ime.user.pw_uid), "-f", "mozc_server"],
                             capture_output=True).returncode != 0:
            self.assertLess(time.monotonic(), deadline, "Mozc's server did not start")
            time.sleep(0.1)
        time.sleep(1.5)
        self.xdotool("type", "--delay", 50, "tori")
        self.xdotool("key", "space")  # converted: 鳥
        time.sleep(1)
        before = len(self.read_output())
        self.assertNotIn("鳥".encode(), self.seen[before:])
        # Return down commits the conversion; held, no X event follows it.
        self.xdotool("keydown", "Return")
        shown = self.output_shows("鳥", before, 5)
        self.xdotool("keyup", "Return")
        self.assertTrue(shown, "the committed text waited for the next X event: " + self.seen[before:].decode(errors="replace"))

        time.sleep(0.3)
        self.xdotool("key", "Return")  # ends the name
        self.assertTrue(self.output_shows("著作者名", before, 10), self.seen.decode(errors="replace"))
        self.xdotool("key", TOGGLE)  # Mozc off for the author
        time.sleep(0.3)
        self.type_line("me")
        out, err = self.tov.communicate(timeout=15)
        self.assertEqual(self.tov.returncode, 0, err.decode(errors="replace"))
        with open(os.path.join(self.work, "鳥.dat"), "rb") as f:
            self.assertEqual(f.read().split(b"\r\n")[0], b"\x92\xb9.dat")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--tov", required=True)
    args, rest = parser.parse_known_args()
    TOV = os.path.abspath(args.tov)
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    sys.exit(SKIPPED if result.skipped and not result.testsRun - len(result.skipped) else 0)
