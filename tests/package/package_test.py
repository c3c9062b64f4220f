"""The Debian package as built: it holds only what `make install` puts in
place, as Debian keeps it; it depends on the package of every library its
programs load; and unpacked into a throwaway root its tov plays the
installed examples on the headless machine.

    package_test.py --deb-dir DIR --source DIR [unittest options]
"""

import argparse
import glob
import gzip
import os
import re
import shutil
import stat
import subprocess
import sys
import tarfile
import tempfile
import unittest

sys.dont_write_bytecode = True
DEB = SOURCE = None

# Where the package may put files, below /usr.
PLACES = ("bin/", "share/man/man", "share/doc/tovarin/", "share/tovarin/", "share/applications/",
          "share/metainfo/", "share/mime/packages/", "share/icons/hicolor/", "share/locale/")
WRONG = "\t\t\t\t\t\t\t\t間違っています!\n"
MATCH = "\t\t\t\t\t\t\t\t一致しました！\n"


def field(name):
    return subprocess.run(["dpkg-deb", "-f", DEB, name], capture_output=True, text=True, check=True).stdout.strip()


def members():
    """The data archive's members, their paths without the leading "./"."""
    tar = subprocess.run(["dpkg-deb", "--fsys-tarfile", DEB], capture_output=True, check=True).stdout
    with tempfile.TemporaryFile() as f:
        f.write(tar)
        f.seek(0)
        with tarfile.open(fileobj=f) as archive:
            return {m.name.removeprefix("./").rstrip("/"): m for m in archive.getmembers() if m.name not in (".", "./")}


def needed_libraries(binary):
    dynamic = subprocess.run(["readelf", "-d", binary], capture_output=True, text=True, check=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]", dynamic)


def opened_libraries(binary):
    """The libraries a program opens itself on first use: the sonames it
    holds as text (libpng16.so.16), as dpkg-shlibdeps never sees them."""
    with open(binary, "rb") as f:
        text = f.read()
    return sorted({name.decode() for name in re.findall(rb"lib[A-Za-z0-9_+-]+\.so\.[0-9]+", text)})


def package_of(library):
    """The installed package that holds a shared library, by its file name."""
    found = subprocess.run(["dpkg", "-S", "*/" + library], capture_output=True, text=True).stdout
    names = {line.split(":")[0].strip() for line in found.splitlines() if ":" in line}
    return names


class PackageTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="tov-package-test-")

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def unpack(self):
        root = os.path.join(self.tmp, "root")
        subprocess.run(["dpkg", "-x", DEB, root], check=True)
        return root

    def test_holds_only_the_installed_files_as_debian_keeps_them(self):
        files = members()
        programs = []
        for path, member in sorted(files.items()):
            self.assertTrue(path == "usr" or path.startswith("usr/"), path)
            self.assertEqual((member.uname, member.gname), ("root", "root"), path)
            mode = stat.S_IMODE(member.mode)
            if member.isdir():
                self.assertEqual(mode, 0o755, path)
                continue
            self.assertTrue(member.isfile(), path)
            inside = path.removeprefix("usr/")
            self.assertTrue(inside.startswith(PLACES), "not an installed file: " + path)
            if inside.startswith("bin/"):
                self.assertEqual(mode, 0o755, path)
                programs.append(os.path.basename(path))
            else:
                self.assertEqual(mode, 0o644, path)
            if inside.startswith("share/man/"):
                self.assertTrue(path.endswith(".gz"), "manual page not compressed: " + path)
        self.assertIn("tov", programs)
        for program in programs:
            self.assertIn("usr/share/man/man1/%s.1.gz" % program, files, "no manual page for " + program)
        for name in ("copyright", "changelog.gz"):
            self.assertIn("usr/share/doc/tovarin/" + name, files)
        for kind in ("dat", "gam", "num"):
            for example in glob.glob(os.path.join(SOURCE, "examples", "*." + kind)):
                self.assertIn("usr/share/tovarin/examples/" + os.path.basename(example), files)

        root = self.unpack()
        for program in programs:
            sections = subprocess.run(["readelf", "-S", "--wide", os.path.join(root, "usr/bin", program)],
                                      capture_output=True, text=True, check=True).stdout
            self.assertNotIn(".symtab", sections, program + " is not stripped")
            self.assertNotIn(".debug_info", sections, program + " is not stripped")
        with gzip.open(os.path.join(root, "usr/share/doc/tovarin/changelog.gz"), "rt") as f:
            top = f.readline()
        self.assertTrue(top.startswith("tovarin (%s) " % field("Version")), top)

    def test_description_names_every_program_and_the_web_book(self):
        description = field("Description")
        for program in ("tov ", "tovsolve", "tovgen", "tovconv", "tovprint", "web book", "file manager"):
            self.assertIn(program, description)
        # The MIME package goes in as a source for the database the system
        # builds itself, never as the database.
        files = members()
        self.assertIn("usr/share/mime/packages/io.github.tovarin.Tovarin.xml", files)
        self.assertFalse([p for p in files if p.startswith("usr/share/mime/") and "/packages" not in p])

    def test_depends_on_every_library_its_programs_load(self):
        depends = {re.split(r"[ (]", d.strip())[0] for d in field("Depends").split(",")}
        self.assertIn("unifont", depends)  # the window's font file
        root = self.unpack()
        for program in os.listdir(os.path.join(root, "usr/bin")):
            binary = os.path.join(root, "usr/bin", program)
            for library in needed_libraries(binary) + opened_libraries(binary):
                holders = package_of(library)
                self.assertTrue(holders, "%s: no installed package holds %s" % (program, library))
                self.assertTrue(holders & depends, "%s loads %s of %s, not in Depends: %s"
                                % (program, library, ", ".join(sorted(holders)), ", ".join(sorted(depends))))

    def run_tov(self, root, args, script, **locale):
        """The unpacked tov on the headless machine, in the throwaway folder,
        with the programs' own texts unless `locale` sets its variables."""
        with open(os.path.join(self.tmp, "input.script"), "w") as f:
            f.write(script)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(LC_ALL="C", LANGUAGE="", TOV_INPUT=os.path.join(self.tmp, "input.script"),
                   TOV_SCREEN=os.path.join(self.tmp, "screen.png"), TOV_TEXT=os.path.join(self.tmp, "text.txt"))
        env.update(locale)
        ran = subprocess.run([os.path.join(root, "usr/bin/tov")] + args, cwd=self.tmp, env=env,
                             capture_output=True, timeout=120)
        return ran.returncode, ran.stdout.decode("utf-8", "replace"), ran.stderr.decode("utf-8", "replace")

    def screen(self):
        palette, indices, width, _ = xh.read_indexed_png(os.path.join(self.tmp, "screen.png"))
        return lambda x, y: indices[y * width + x]

    def test_unpacked_tov_solves_an_installed_example_headless(self):
        root = self.unpack()
        # Named from the current folder: a first argument beginning with "/"
        # is an option.
        examples = "root/usr/share/tovarin/examples/"
        with open(os.path.join(SOURCE, "examples", "demo.script")) as f:
            demo = f.read()
        status, out, err = self.run_tov(root, [examples + "bird.dat"], demo)
        self.assertEqual(status, 0, err)
        self.assertIn(WRONG + MATCH, out)
        # The last screen shows the installed picture's cells filled, read
        # from the file's rows of hexadecimal pairs.
        with open(os.path.join(root, "usr/share/tovarin/examples/bird.dat"), "rb") as f:
            lines = f.read().decode("ascii").split("\r\n")
        cols, rows = (int(n) for n in lines[1].split(","))
        at = self.screen()
        for r in range(rows):
            cells = int(lines[2 + r], 16)
            width = len(lines[2 + r]) * 2
            for c in range(cols):
                state = (cells >> (2 * (width - 1 - c))) & 3
                self.assertEqual(at(8 * c + 4, 8 * r + 4), 2 * state, "cell (%d, %d)" % (c, r))

    def test_unpacked_tov_takes_up_the_installed_game_with_its_puzzle_beside_it(self):
        root = self.unpack()
        status, out, err = self.run_tov(root, ["root/usr/share/tovarin/examples/bird.gam"],
                                        "key c\nrclick 639 399\nkey n\n")
        self.assertEqual(status, 0, err)
        self.assertIn(WRONG, out)  # checked against the clues of bird.dat
        self.assertNotIn("問題ファイル", out)
        at = self.screen()
        self.assertEqual(at(8 * 2 + 4, 8 * 26 + 4), 2)  # the branch is filled
        self.assertEqual(at(8 * 0 + 4, 8 * 29 + 4), 4)  # the bottom row is marked

    def test_unpacked_tov_speaks_english_from_the_installed_catalogue(self):
        self.assertIn("usr/share/locale/en/LC_MESSAGES/tovarin.mo", members())
        root = self.unpack()
        status, out, err = self.run_tov(root, ["root/usr/share/tovarin/examples/bird.dat"],
                                        "key c\nrclick 639 399\nkey n\n", LC_ALL="", LC_MESSAGES="", LANG="en_US.UTF-8")
        self.assertEqual(status, 0, err)
        self.assertIn("\t\t\t\t\t\t\t\tWrong!\nSave it to a file? (y/n)\n", out)

    def test_unpacked_tovsolve_speaks_japanese_from_the_installed_catalogue(self):
        self.assertIn("usr/share/locale/ja/LC_MESSAGES/tovarin.mo", members())
        root = self.unpack()
        env = dict(os.environ, LANGUAGE="", LC_ALL="", LC_MESSAGES="", LANG="ja_JP.UTF-8")
        ran = subprocess.run([os.path.join(root, "usr/bin/tovsolve")], env=env, capture_output=True, timeout=60)
        self.assertEqual(ran.returncode, 1)
        self.assertEqual(ran.stderr.decode("utf-8"),
                         "tovsolve: 問題ファイルが指定されていません\n"
                         "詳しくは 'tovsolve --help' を見てください.\n")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--deb-dir", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--harness", required=True)
    args, rest = parser.parse_known_args()
    debs = glob.glob(os.path.join(args.deb_dir, "*.deb"))
    if len(debs) != 1:
        sys.exit("expected one package in %s, found %d" % (args.deb_dir, len(debs)))
    DEB, SOURCE = debs[0], args.source
    sys.path.insert(0, args.harness)
    import xvfb_harness as xh  # noqa: E402
    unittest.main(argv=[sys.argv[0]] + rest)
