"""The desktop files as `make install` puts them under a packager's DESTDIR:
the menu entry and the metainfo pass their validators and agree with each
other and with the installed programs, and the icon the entry names is there
in every size, the scalable one drawing what the pictures show.

    desktop_files_test.py --build DIR --app-id ID [unittest options]
"""

import argparse
import configparser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import xvfb_harness as xh  # noqa: E402

BUILD = None
APP_ID = None
SIZES = (16, 32, 48, 64, 128, 256)


def read_png(path):
    """(width, height, [(r, g, b, a)] row by row) of an 8-bit RGB or RGBA PNG."""
    (width, height, depth, colour_type, interlace), _, raw = xh.png_parts(path)
    if depth != 8 or colour_type not in (2, 6) or interlace:
        raise ValueError("%s: %d-bit colour type %d is not read here" % (path, depth, colour_type))
    bpp = 4 if colour_type == 6 else 3
    pixels = []
    for line in xh.unfiltered_lines(raw, height, width * bpp, bpp):
        for x in range(width):
            px = tuple(line[x * bpp:(x + 1) * bpp])
            pixels.append(px if bpp == 4 else px + (255,))
    return width, height, pixels


class DesktopFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tov-desktop-test-")
        env = dict(os.environ, DESTDIR=os.path.join(cls.tmp, "root"))
        installed = subprocess.run(["cmake", "--install", BUILD, "--prefix", "/usr"], env=env,
                                   capture_output=True, text=True, timeout=120)
        if installed.returncode != 0:
            raise RuntimeError("installing failed:\n" + installed.stdout + installed.stderr)
        cls.usr = os.path.join(cls.tmp, "root", "usr")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def installed(self, *parts):
        path = os.path.join(self.usr, *parts)
        self.assertTrue(os.path.isfile(path), "not installed: " + path)
        return path

    def entry(self, suffix=""):
        parser = configparser.RawConfigParser(delimiters=("=",), comment_prefixes=("#",))
        parser.optionxform = str  # keys are case sensitive
        parser.read(self.installed("share", "applications", APP_ID + suffix + ".desktop"), encoding="utf-8")
        return parser["Desktop Entry"]

    def mime_types(self):
        """The types the installed MIME package defines, each with its globs."""
        path = self.installed("share", "mime", "packages", APP_ID + ".xml")
        ns = "{http://www.freedesktop.org/standards/shared-mime-info}"
        return {t.get("type"): [g.get("pattern") for g in t.iter(ns + "glob")]
                for t in ET.parse(path).getroot().iter(ns + "mime-type")}

    def test_menu_entry_is_valid_and_starts_a_new_picture_in_the_games(self):
        path = self.installed("share", "applications", APP_ID + ".desktop")
        checked = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True, timeout=60)
        self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))
        entry = self.entry()
        self.assertEqual(entry["Type"], "Application")
        self.assertEqual(entry["Name"], "Tovarin")
        self.assertIn("Game", entry["Categories"].split(";"))
        # The window asks everything a new picture needs: no terminal.
        self.assertEqual(entry["Terminal"], "false")
        program, *args = entry["Exec"].split()
        self.assertEqual(args, ["-n"])
        self.installed("bin", program)
        self.assertEqual(entry["Icon"], APP_ID)

    def test_metainfo_is_valid_and_names_the_entry_and_the_programs(self):
        path = self.installed("share", "metainfo", APP_ID + ".metainfo.xml")
        checked = subprocess.run(["appstreamcli", "validate", "--no-net", "--no-color", path],
                                 capture_output=True, text=True, timeout=60)
        report = checked.stdout + checked.stderr
        self.assertEqual(checked.returncode, 0, report)
        self.assertFalse(re.search(r"^[EW]:", report, re.M), report)
        component = ET.parse(path).getroot()
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.findtext("launchable"), APP_ID + ".desktop")
        binaries = [b.text for b in component.iter("binary")]
        self.assertIn("tov", binaries)
        for program in binaries:
            self.installed("bin", program)

    def test_metainfo_provides_all_five_programs_and_the_types_tov_opens(self):
        component = ET.parse(self.installed("share", "metainfo", APP_ID + ".metainfo.xml")).getroot()
        self.assertEqual(sorted(b.text for b in component.iter("binary")),
                         ["tov", "tovconv", "tovgen", "tovprint", "tovsolve"])
        described = " ".join("".join(e.itertext()) for e in component.find("description"))
        for name in ("tovsolve", "tovgen", "tovconv", "tovprint", "web book"):
            self.assertIn(name, described)
        opened = self.entry(".Play")["MimeType"].rstrip(";").split(";")
        self.assertEqual(sorted(m.text for m in component.iter("mediatype")), sorted(opened))

    def test_files_open_in_tov_from_an_entry_of_their_own(self):
        path = self.installed("share", "applications", APP_ID + ".Play.desktop")
        checked = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True, timeout=60)
        self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))
        entry = self.entry(".Play")
        self.assertEqual(entry["Exec"], "tov %f")
        # The menu keeps the entry that starts a new picture.
        self.assertEqual(entry["NoDisplay"], "true")
        self.assertEqual(entry["Icon"], APP_ID)
        types = self.mime_types()
        self.assertEqual(sorted(entry["MimeType"].rstrip(";").split(";")),
                         ["application/x-tovarin-clues", "application/x-tovarin-game",
                          "application/x-tovarin-picture"])
        for kind in entry["MimeType"].rstrip(";").split(";"):
            self.assertIn(kind, types)

    def test_mime_package_tells_each_kind_by_name_and_by_content(self):
        # A MIME database of the package alone, over the system's, as the
        # system builds it from the installed package.
        share = os.path.join(self.tmp, "mime-share")
        os.makedirs(os.path.join(share, "mime", "packages"), exist_ok=True)
        shutil.copy(self.installed("share", "mime", "packages", APP_ID + ".xml"),
                    os.path.join(share, "mime", "packages"))
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(self.tmp, "no-home"),
                   XDG_DATA_DIRS=share + ":/usr/share")
        built = subprocess.run(["update-mime-database", os.path.join(share, "mime")], env=env,
                               capture_output=True, text=True, timeout=60)
        self.assertEqual((built.returncode, built.stderr), (0, ""))
        files = os.path.join(self.tmp, "mime-files")
        os.makedirs(os.path.join(files, "games"), exist_ok=True)
        examples = os.path.join(self.usr, "share", "tovarin", "examples")
        non = 'title "cup"\nwidth 6\nheight 3\nrows\n2,2\n4\n2\ncolumns\n1\n2\n2\n2\n2\n1\n'
        cases = [  # (name, bytes, type)
            ("bird.dat", "bird.dat", "application/x-tovarin-picture"),
            ("games/BIRD.NUM", "bird.num", "application/x-tovarin-clues"),
            ("bird.gam", "bird.gam", "application/x-tovarin-game"),
            ("cup.non", non, "application/x-nonogram-non"),
            # Without a name that tells, the content does.
            ("picture", "bird.dat", "application/x-tovarin-picture"),
            ("clues", "bird.num", "application/x-tovarin-clues"),
            ("puzzle", non, "application/x-nonogram-non"),
        ]
        for name, source, kind in cases:
            path = os.path.join(files, name)
            if source.endswith((".dat", ".num", ".gam")):
                shutil.copy(os.path.join(examples, source), path)
            else:
                with open(path, "w") as f:
                    f.write(source)
            told = subprocess.run(["gio", "info", "--attributes=standard::content-type", path], env=env,
                                  capture_output=True, text=True, timeout=60)
            self.assertEqual(told.returncode, 0, told.stderr)
            self.assertIn("standard::content-type: " + kind + "\n", told.stdout, name)

    def test_icon_is_there_in_every_size_and_scales_without_blur(self):
        svg = self.installed("share", "icons", "hicolor", "scalable", "apps", APP_ID + ".svg")
        for size in SIZES:
            png = self.installed("share", "icons", "hicolor", "%dx%d" % (size, size), "apps", APP_ID + ".png")
            width, height, pixels = read_png(png)
            self.assertEqual((width, height), (size, size), png)
            # The plate covers the square but for its rounded corners.
            self.assertEqual(pixels[(size // 2) * size + size // 2][3], 255)
            self.assertLess(pixels[0][3], 255)
        # The scalable icon, drawn by another renderer, shows what the
        # pictures of the screen's detail show, pixel for pixel away from the
        # anti-aliased corners.
        for size in (128, 256):
            with tempfile.NamedTemporaryFile(suffix=".png") as drawn:
                subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", drawn.name, svg],
                               check=True, timeout=60)
                _, _, rendered = read_png(drawn.name)
            _, _, pixels = read_png(self.installed("share", "icons", "hicolor", "%dx%d" % (size, size), "apps",
                                                   APP_ID + ".png"))
            differ = [(i % size, i // size) for i, (a, b) in enumerate(zip(rendered, pixels))
                      if a[3] == 255 and b[3] == 255 and a != b or (a[3] == 255) != (b[3] == 255)
                      and abs(a[3] - b[3]) > 96]
            self.assertEqual(differ[:10], [], "%d x %d: %d pixels differ" % (size, size, len(differ)))


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--app-id", required=True)
    args, rest = parser.parse_known_args()
    BUILD, APP_ID = os.path.abspath(args.build), args.app_id
    sys.dont_write_bytecode = True
    unittest.main(argv=[sys.argv[0]] + rest)
