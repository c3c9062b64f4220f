"""A real input method for window tests: an X server, a session bus and
ibus-daemon, with Mozc as its engine or with an engine of the tests' own
(commit_engine.py) that commits text with no key pressed.

Mozc will not run as root, so under root the X server, the session bus,
ibus-daemon and the program under test run as an unprivileged user made for
the tests (useradd). Python 3 standard library only; the tests' engine runs
under Debian's own Python, which has python3-gi.
"""

import argparse
import os
import pwd
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import xvfb_harness as xh

USER = "tovarin-ime"
MOZC = "mozc-jp"
MOZC_COMPONENT = "/usr/share/ibus/component/mozc.xml"
MOZC_CONFIG = """engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
"""
# The Python that has python3-gi, for the tests' own engine.
SYSTEM_PYTHON = "/usr/bin/python3"
COMMIT_ENGINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "commit_engine.py")


def unprivileged_user():
    """The user the input method runs as: this one (None), or under root the
    tests' own, made when missing. Raises unittest.SkipTest when none can be
    had."""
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


def missing(engine=MOZC):
    """Why the input method with `engine` cannot run here, or None."""
    tools = [t for t in ("Xvfb", "xdotool", "dbus-daemon", "ibus-daemon", "ibus") if shutil.which(t) is None]
    if tools:
        return "not installed: " + ", ".join(tools)
    if engine == MOZC and not os.path.exists(MOZC_COMPONENT):
        return "ibus-mozc is not installed (%s)" % MOZC_COMPONENT
    if engine != MOZC:
        found = subprocess.run([SYSTEM_PYTHON, "-c", "import gi; gi.require_version('IBus', '1.0');"
                                "from gi.repository import IBus"], capture_output=True, text=True)
        if found.returncode != 0:
            return "python3-gi or gir1.2-ibus-1.0 is not installed: " + (found.stderr.strip().splitlines() or [""])[-1]
    return None


class InputMethod:
    """An X server, a session bus and ibus-daemon, all as `user`, with a home
    of their own; for one `with` block. The engine is Mozc, off at the start,
    or with `engine` None none until commit_engine() starts the tests' own."""

    def __init__(self, user, engine=MOZC):
        self.user = user
        self.engine = engine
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

    def copy_in(self, path):
        """A copy of the file at `path` in a folder of the user's own: the
        user may not reach the file where it is (a checkout in a private
        folder)."""
        programs = os.path.join(self.home, "programs")
        if not os.path.isdir(programs):
            os.mkdir(programs)
            self.own(programs)
        copy = os.path.join(programs, os.path.basename(path))
        shutil.copy2(path, copy)
        self.own(copy)
        return copy

    def __enter__(self):
        self.own(self.home)
        if self.engine == MOZC:
            # Mozc's engine as ibus lists it, off at the start: the prompts
            # for numbers take plain digits.
            config = os.path.join(self.home, ".config", "mozc")
            os.makedirs(config)
            with open(os.path.join(config, "ibus_config.textproto"), "w") as f:
                f.write(MOZC_CONFIG)
            for folder in (os.path.dirname(config), config, os.path.join(config, "ibus_config.textproto")):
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
        if self.engine is not None:
            self.use_engine(self.engine)
        return self

    def use_engine(self, engine):
        """Until ibus says it uses `engine`: setting it may report a failure
        though it took, and fails while the daemon starts."""
        deadline = time.monotonic() + 20
        while self.ibus("engine").stdout.strip() != engine:
            chosen = self.ibus("engine", engine)
            if time.monotonic() > deadline:
                with open(self.log, errors="replace") as log:
                    raise RuntimeError("ibus did not take %s: %s\n%s" % (engine, chosen.stderr.strip(), log.read()))
            time.sleep(0.1)

    def ibus(self, *args):
        return subprocess.run(["ibus", *args], env=self.env(), cwd=self.home, capture_output=True, text=True,
                              **xh.as_user(self.user))

    def commit_engine(self):
        """Starts the tests' own engine and makes it the one in use."""
        engine = CommitEngine(self)
        engine.start()
        self.use_engine(CommitEngine.NAME)
        return engine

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


class CommitEngine:
    """The tests' own engine (commit_engine.py), run beside an InputMethod's
    daemon: it commits a text when told, with no key pressed."""

    NAME = "tovcommit"

    def __init__(self, ime):
        self.ime = ime
        self.process = None

    def start(self):
        engine = self.ime.copy_in(COMMIT_ENGINE)
        self.process = self.ime.start([SYSTEM_PYTHON, engine], env=self.ime.env(), cwd=self.ime.home,
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        line = self.process.stdout.readline().strip()
        if line != "ready":
            raise RuntimeError("the tests' engine did not start: %r" % line)

    def commit(self, text):
        """Commits `text` to the input context with the focus. The time of
        the commit (time.monotonic_ns()), or None when no input context has
        the focus."""
        self.process.stdin.write(text + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().split()
        if not answer:
            raise RuntimeError("the tests' engine ended")
        return int(answer[1]) if answer[0] == "committed" else None


# The status of a run whose every test was skipped, for CTest.
SKIPPED = 77


class InputMethodTest(unittest.TestCase):
    """A test of tov under the input method with `ENGINE` (Mozc, or None for
    the tests' own): the input method started for each test with a folder
    for tov to work in, and tov's standard output read as it comes, once a
    test starts tov with stdout=PIPE as `self.tov`."""

    ENGINE = MOZC
    tov_program = None  # set by main()

    @classmethod
    def missing_here(cls):
        return missing(cls.ENGINE)

    @classmethod
    def setUpClass(cls):
        reason = cls.missing_here()
        if reason:
            raise unittest.SkipTest(reason)
        cls.user = unprivileged_user()

    def setUp(self):
        self.ime = InputMethod(self.user, engine=self.ENGINE)
        try:
            self.ime.__enter__()
            self.started()
        except BaseException:
            self.ime.__exit__(None, None, None)
            raise
        self.work = os.path.join(self.ime.home, "work")
        os.mkdir(self.work)
        self.ime.own(self.work)
        # tov runs as the input method's user, from a copy that user can reach.
        self.tov_program = self.ime.copy_in(type(self).tov_program)
        self.tov = None
        self.seen = b""

    def started(self):
        """What a test needs of the input method once it runs."""

    def tearDown(self):
        if self.tov and self.tov.poll() is None:
            self.tov.kill()
            self.tov.communicate()
        self.ime.__exit__(None, None, None)

    def xdotool(self, *args):
        return self.ime.x.xdotool(*args)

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


def main():
    """Runs the calling file's tests on the tov that --tov names. Ends with 0,
    1 on a failure, or SKIPPED when every test was skipped."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--tov", required=True)
    args, rest = parser.parse_known_args()
    InputMethodTest.tov_program = os.path.abspath(args.tov)
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    sys.exit(SKIPPED if result.skipped and not result.testsRun - len(result.skipped) else 0)
