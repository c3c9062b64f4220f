"""What the browser tests of tovprint's web page share whatever the browser:
puzzle files written as text, tovprint run on them in a folder of the test
file's own, a local web server that serves that folder and tells what was
asked of it, and the command line every test file takes.
"""

import argparse
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

TOVPRINT = None
SOURCE = None


def runs_of(line):
    """The runs of a line of 0 and 1 (or '.' and '#')."""
    runs, run = [], 0
    for cell in list(line) + [0]:
        if cell in (1, "#"):
            run += 1
        elif run:
            runs.append(run)
            run = 0
    return runs


def non_text(picture, title="", author=""):
    """A .non file of the puzzle whose picture is `picture`, rows of '#' and '.'."""
    height, width = len(picture), len(picture[0])
    lines = ['title "%s"' % title] + (['by "%s"' % author] if author else [])
    lines += ["width %d" % width, "height %d" % height, "", "rows"]
    lines += [",".join(map(str, runs_of(row))) or "0" for row in picture]
    lines += ["", "columns"]
    lines += [",".join(map(str, runs_of([row[c] for row in picture]))) or "0" for c in range(width)]
    return "\n".join(lines) + "\n"


class Waiting:
    """Waiting in a test for what a page does in its own time."""

    def wait_for(self, condition, timeout=10, what="the page"):
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                self.fail("%s never came to be as awaited" % what)
            time.sleep(0.05)


class BookFolder:
    """A test class's folder, and tovprint's pages written into it."""

    @classmethod
    def make_folder(cls):
        cls.folder = tempfile.mkdtemp(prefix="tovprint-web-test-")

    @classmethod
    def remove_folder(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def write(self, name, text):
        with open(self.path(name), "w", encoding="utf-8") as out:
            out.write(text)
        return self.path(name)

    def run_tovprint(self, output, *puzzles):
        """tovprint -o output puzzles..., as it ran."""
        return subprocess.run([TOVPRINT, "-o", self.path(output), *puzzles], capture_output=True, text=True,
                              timeout=300)

    def tovprint(self, output, *puzzles):
        """tovprint -o output puzzles..., which must succeed; the output's path."""
        run = self.run_tovprint(output, *puzzles)
        self.assertEqual(run.returncode, 0, run.stderr)
        return self.path(output)

    def example(self, name):
        return os.path.join(SOURCE, "examples", name)


class PageServer:
    """A web server on 127.0.0.1, on a free port, serving a folder from a
    thread of its own; `requests` has the path of every request it saw."""

    def __init__(self, folder):
        self.requests = []
        seen = self.requests

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_request(self, code="-", size="-"):
                seen.append(self.path)

            def log_message(self, format, *args):
                pass  # the requests are the test's to tell, not the server's to print

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                      functools.partial(Handler, directory=folder))
        self.origin = "http://127.0.0.1:%d" % self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def url(self, name):
        return self.origin + "/" + name

    def close(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


def main():
    global TOVPRINT, SOURCE
    parser = argparse.ArgumentParser()
    parser.add_argument("--tovprint", required=True)
    parser.add_argument("--source", required=True, help="the source tree, for its examples")
    args, rest = parser.parse_known_args()
    TOVPRINT, SOURCE = args.tovprint, args.source
    sys.dont_write_bytecode = True
    unittest.main(argv=[sys.argv[0], *rest], module="__main__")
