"""Driving a program's window under Xvfb: the server, xdotool, closing a
window as a window manager would, screenshots, and the picture a window of
the machine must show, built from the headless dumps, and when a window's
picture changes.

Python 3 standard library only; needs Xvfb, xdotool and xwd.
"""

import os
import select
import shutil
import socket
import struct
import subprocess
import tempfile
import threading
import time
import unittest
import zlib

SCREEN_WIDTH, SCREEN_HEIGHT = 640, 400
TEXT_COLUMNS, TEXT_LINES = 80, 25
CELL_WIDTH, CELL_HEIGHT = 8, 16
TEXT_INK, TEXT_PAPER = (255, 255, 255), (0, 0, 0)
DEFAULT_FONT = "/usr/share/unifont/unifont_jp.hex"


def missing_tools():
    """The programs this harness needs that are not installed."""
    return [t for t in ("Xvfb", "xdotool", "xwd") if shutil.which(t) is None]


class Xvfb:
    """An X server of its own on a free display number, for one `with` block;
    run as `user` (a pwd entry) when given, for programs that will not run
    as root."""

    def __init__(self, width=2048, height=1536, user=None):
        self.size = (width, height)
        self.process = None
        self.display = None
        self.user = user

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % self.size, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **as_user(self.user))
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as f:
            while not number.endswith(b"\n"):
                chunk = f.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.process.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number.decode().strip()
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def env(self, **extra):
        """The environment for a program on this display."""
        env = dict(os.environ)
        env.pop("TOV_INPUT", None)
        env["DISPLAY"] = self.display
        env.update(extra)
        return env

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env(),
                                capture_output=True, text=True, timeout=30)
        if result.returncode != 0:
            raise RuntimeError("xdotool %s: %s" % (" ".join(map(str, args)), result.stderr.strip()))
        return result.stdout

    def windows(self, name):
        """Ids of the visible windows called `name`, alone or followed by
        " - " and the name of what they show ("Tovarin - bird.dat")."""
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s( - .*)?$" % name],
                                env=self.env(), capture_output=True, text=True, timeout=30)
        return [int(w) for w in result.stdout.split()]

    def window_name(self, window):
        """A window's whole title, as UTF-8 text."""
        result = subprocess.run(["xdotool", "getwindowname", str(window)], env=self.env(),
                                capture_output=True, timeout=30)
        if result.returncode != 0:
            raise RuntimeError("xdotool getwindowname: %s" % result.stderr.decode(errors="replace").strip())
        return result.stdout.decode(errors="replace").rstrip("\n")

    def wait_window(self, name, timeout=15):
        """The first visible window called `name`, looked for again at each
        window the server makes, maps, unmaps or renames."""
        deadline = time.monotonic() + timeout
        with WindowWatcher(self.display) as watcher:
            while True:
                found = self.windows(name)
                if found:
                    return found[0]
                if not watcher.next_event(deadline - time.monotonic()):
                    raise TimeoutError("no window %r appeared" % name)

    def wait_no_window(self, name, timeout=15):
        """Until no visible window is called `name`: the server destroys the
        windows of a program that has ended only once it has seen it go."""
        deadline = time.monotonic() + timeout
        with WindowWatcher(self.display) as watcher:
            while self.windows(name):
                if not watcher.next_event(deadline - time.monotonic()):
                    raise TimeoutError("a window %r stays after its program ended" % name)

    def wait_title(self, window, wanted, timeout=5):
        """The window's title, once it is `wanted` or the time is up; read
        again at each change of the window's properties."""
        deadline = time.monotonic() + timeout
        with WindowWatcher(self.display, window) as watcher:
            while True:
                title = self.window_name(window)
                if title == wanted or not watcher.next_event(deadline - time.monotonic()):
                    return title

    def wait_picture(self, window, good, timeout=5):
        """The window's content (an Image) once `good(image)` holds of it,
        taken again after each drawing into the window; the last one taken
        when the time is up."""
        deadline = time.monotonic() + timeout
        watcher = DamageWatcher(self.display, window)
        try:
            while True:
                shot = self.capture(window)
                if good(shot) or watcher.next_change(deadline - time.monotonic()) is None:
                    return shot
                watcher.drain(0)
        finally:
            watcher.sock.close()

    def geometry(self, window):
        """(x, y, width, height) of a window."""
        out = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def close_window(self, window):
        """Asks the window to close, as a window manager's close button does."""
        with XConnection(self.display) as x:
            protocols = x.intern_atom("WM_PROTOCOLS")
            delete = x.intern_atom("WM_DELETE_WINDOW")
            x.send_client_message(window, protocols, [delete, 0, 0, 0, 0])
            x.sync()

    def capture(self, window):
        """The window's content as an Image."""
        with tempfile.NamedTemporaryFile(suffix=".xwd") as f:
            subprocess.run(["xwd", "-silent", "-id", str(window), "-out", f.name],
                           env=self.env(), check=True, timeout=30)
            return read_xwd(f.name)


class Output:
    """What a running program writes to a pipe, collected as it comes."""

    def __init__(self, stream):
        self.data = b""
        self.changed = threading.Condition()
        self.ended = False
        self.thread = threading.Thread(target=self._collect, args=(stream,), daemon=True)
        self.thread.start()

    def _collect(self, stream):
        with stream:
            for chunk in iter(lambda: stream.read1(4096), b""):
                with self.changed:
                    self.data += chunk
                    self.changed.notify_all()
        with self.changed:
            self.ended = True
            self.changed.notify_all()

    def text(self):
        with self.changed:
            return self.data.decode(errors="replace")

    def wait_for(self, wanted, timeout=15, after=0):
        """Until `wanted` (text) is written beyond byte `after`; woken by
        each write and by the pipe's end."""
        deadline = time.monotonic() + timeout
        with self.changed:
            while wanted.encode() not in self.data[after:]:
                left = deadline - time.monotonic()
                if self.ended or left <= 0:
                    raise AssertionError("never printed %r; printed %r"
                                         % (wanted, self.data.decode(errors="replace")[-300:]))
                self.changed.wait(left)

    def size(self):
        with self.changed:
            return len(self.data)


def as_user(user):
    """subprocess.Popen's arguments that run a program as `user` (a pwd
    entry), or as this process's own user when it is None."""
    if user is None:
        return {}
    return {"user": user.pw_uid, "group": user.pw_gid, "extra_groups": []}


class XvfbTestCase(unittest.TestCase):
    """Tests that share one X server for their class. A missing tool fails
    the tests rather than skipping them: make test installs every one."""

    @classmethod
    def setUpClass(cls):
        missing = missing_tools()
        if missing:
            raise RuntimeError("not installed: " + ", ".join(missing))
        cls.x = Xvfb().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.x.__exit__(None, None, None)


class XConnection:
    """Just enough of the X protocol to send a client message."""

    def __init__(self, display):
        number = display.lstrip(":").split(".")[0]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect("/tmp/.X11-unix/X" + number)
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        head = self._read(8)
        if head[0] != 1:
            raise RuntimeError("the X server refused the connection")
        setup = self._read(struct.unpack("<H", head[6:8])[0] * 4)
        self.id_base, self.id_mask = struct.unpack("<II", setup[4:12])
        self.min_keycode, self.max_keycode = setup[26], setup[27]
        vendor_length, formats = struct.unpack("<H", setup[16:18])[0], setup[21]
        screen = 32 + (vendor_length + 3) // 4 * 4 + 8 * formats
        self.root = struct.unpack("<I", setup[screen:screen + 4])[0]
        self.events = []  # those read while waiting for a reply

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.sock.close()

    def _read(self, n):
        data = b""
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise RuntimeError("the X server closed the connection")
            data += chunk
        return data

    def _reply(self):
        while True:
            packet = self._read(32)
            if packet[0] == 0:
                raise RuntimeError("X error %d" % packet[1])
            if packet[0] == 1:
                return packet + self._read(struct.unpack("<I", packet[4:8])[0] * 4)
            self.events.append(packet)

    def intern_atom(self, name):
        raw = name.encode()
        pad = (4 - len(raw) % 4) % 4
        self.sock.sendall(struct.pack("<BBHHxx", 16, 0, 2 + (len(raw) + pad) // 4, len(raw)) + raw + b"\0" * pad)
        return struct.unpack("<I", self._reply()[8:12])[0]

    def select_input(self, window, mask):
        """Asks for the events of `mask` on `window` (ChangeWindowAttributes)."""
        self.sock.sendall(struct.pack("<BxHIII", 2, 4, window, 1 << 11, mask))

    def next_packet(self, timeout, errors=False):
        """The next event the server sends (an error too, when `errors`), or
        None when none comes within `timeout` seconds."""
        if self.events:
            return self.events.pop(0)
        if not select.select([self.sock], [], [], max(0.0, timeout))[0]:
            return None
        packet = self._read(32)
        if packet[0] == 0 and not errors:
            raise RuntimeError("X error %d" % packet[1])
        return packet

    def send_client_message(self, window, message_type, data):
        event = struct.pack("<BBHII5I", 33, 32, 0, window, message_type, *data)
        self.sock.sendall(struct.pack("<BBHII", 25, 0, 11, window, 0) + event)

    def sync(self):
        self.sock.sendall(struct.pack("<BxH", 43, 1))  # GetInputFocus: a round trip
        self._reply()

    def bind_keysym(self, keysym):
        """The keycode that types `keysym`, first bound to an unused one when
        none does. xdotool binds a missing keysym itself, but only while it
        sends the key, and a program that reads the key after xdotool has
        unbound it again finds no keysym on it."""
        count = self.max_keycode - self.min_keycode + 1
        self.sock.sendall(struct.pack("<BxHBBxx", 101, 2, self.min_keycode, count))  # GetKeyboardMapping
        reply = self._reply()
        per = reply[1]
        keysyms = struct.unpack("<%dI" % (count * per), reply[32:32 + count * per * 4])
        rows = [keysyms[i * per:(i + 1) * per] for i in range(count)]
        for i, row in enumerate(rows):
            if keysym in row:
                return self.min_keycode + i
        free = next((i for i, row in enumerate(rows) if not any(row)), None)
        if free is None:
            raise RuntimeError("no free keycode for keysym 0x%x" % keysym)
        row = (keysym,) + (0,) * (per - 1)
        self.sock.sendall(struct.pack("<BBHBBxx", 100, 1, 2 + per, self.min_keycode + free, per) +  # ChangeKeyboardMapping
                          struct.pack("<%dI" % per, *row))
        self.sync()
        return self.min_keycode + free

    def query_extension(self, name):
        """(major opcode, first event) of an extension, or None."""
        raw = name.encode()
        pad = (4 - len(raw) % 4) % 4
        self.sock.sendall(struct.pack("<BxHHxx", 98, 2 + (len(raw) + pad) // 4, len(raw)) + raw + b"\0" * pad)
        reply = self._reply()
        return (reply[9], reply[10]) if reply[8] else None


class WindowWatcher(XConnection):
    """Tells when the server's windows change: each top-level window made,
    mapped, unmapped or destroyed, and each change of a property (the title
    among them) of a window it watches, which is `window` when given, else
    every top-level window made while it watches."""

    SUBSTRUCTURE_NOTIFY = 1 << 19
    PROPERTY_CHANGE = 1 << 22
    CREATE_NOTIFY = 16

    def __init__(self, display, window=None):
        super().__init__(display)
        self.every = window is None
        self.select_input(self.root, self.SUBSTRUCTURE_NOTIFY)
        if window is not None:
            self.select_input(window, self.PROPERTY_CHANGE)
        self.sync()
        self.events.clear()

    def next_event(self, timeout):
        """True at the next change, False when none comes within `timeout`
        seconds."""
        # A window gone before it is watched is an error, and a change.
        packet = self.next_packet(timeout, errors=True)
        if packet is None:
            return False
        if self.every and packet[0] & 0x7F == self.CREATE_NOTIFY:
            # Its title may be set after it is mapped.
            self.select_input(struct.unpack("<I", packet[8:12])[0], self.PROPERTY_CHANGE)
        return True


class DamageWatcher(XConnection):
    """Tells when the X server's picture of a window changes, by the DAMAGE
    extension: each drawing into the window is reported as it is made."""

    def __init__(self, display, window):
        super().__init__(display)
        found = self.query_extension("DAMAGE")
        if found is None:
            self.sock.close()
            raise RuntimeError("the X server has no DAMAGE extension")
        self.opcode, self.notify = found
        self.sock.sendall(struct.pack("<BBHII", self.opcode, 0, 3, 1, 1))  # QueryVersion 1.1
        self._reply()
        damage = self.id_base | (1 & self.id_mask)
        raw_rectangles = 0
        self.sock.sendall(struct.pack("<BBHIIBxxx", self.opcode, 1, 4, damage, window, raw_rectangles))
        self.sync()
        self.events.clear()

    def _damaged(self, packet):
        return packet[0] & 0x7F == self.notify

    def next_change(self, timeout):
        """The time (time.monotonic_ns()) at which the next change was read,
        or None when none comes within `timeout` seconds."""
        deadline = time.monotonic() + timeout
        while True:
            packet = self.next_packet(deadline - time.monotonic())
            if packet is None:
                return None
            if self._damaged(packet):
                return time.monotonic_ns()

    def drain(self, quiet):
        """Reads changes until none has come for `quiet` seconds."""
        while self.next_change(quiet) is not None:
            pass


class Image:
    """RGB pixels, row by row."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    def at(self, x, y):
        return self.pixels[y * self.width + x]

    def write_png(self, path):
        rows = b"".join(b"\0" + b"".join(bytes(p) for p in self.pixels[y * self.width:(y + 1) * self.width])
                        for y in range(self.height))
        chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                    struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" +
                    chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def read_xwd(path):
    """A ZPixmap XWD file of 24 or 32 bits a pixel, as xwd writes under Xvfb."""
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    (header_size, _version, pixmap_format, _depth, width, height, _xoffset, byte_order,
     _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual_class,
     red_mask, green_mask, blue_mask, _bits_rgb, _map_entries, ncolors) = fields[:20]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError("unexpected XWD layout: format %d, %d bits" % (pixmap_format, bits_per_pixel))
    start = header_size + ncolors * 12
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(m) for m in (red_mask, green_mask, blue_mask)]
    pixels = []
    if all(m == 0xFF << s and s % 8 == 0 for m, s in zip((red_mask, green_mask, blue_mask), shifts)):
        # Each colour a whole byte: taken by slicing, not pixel by pixel.
        at = [s // 8 if order == "little" else step - 1 - s // 8 for s in shifts]
        for y in range(height):
            row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
            pixels.extend(zip(row[at[0]::step], row[at[1]::step], row[at[2]::step]))
        return Image(width, height, pixels)
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
        for x in range(width):
            v = int.from_bytes(row[x * step:(x + 1) * step], order)
            pixels.append(((v >> shifts[0]) & 255, (v >> shifts[1]) & 255, (v >> shifts[2]) & 255))
    return Image(width, height, pixels)


def png_parts(path):
    """(IHDR's width, height, depth, colour type and interlace, the palette
    as RGB entries, the image data inflated) of a PNG file."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG file")
    at, idat, palette, header = 8, b"", [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            header = (width, height, depth, colour_type, interlace)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    if header is None:
        raise ValueError(path + " has no IHDR")
    return header, palette, zlib.decompress(idat)


def unfiltered_lines(raw, height, stride, bpp):
    """The image's lines of `stride` bytes, each with its PNG filter undone;
    `bpp` bytes a pixel (at least 1)."""
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            corner = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        yield line
        previous = line


def read_indexed_png(path):
    """(palette, colour numbers) of an indexed PNG; palette entries are RGB."""
    (width, height, depth, colour_type, interlace), palette, raw = png_parts(path)
    if colour_type != 3 or interlace != 0:
        raise ValueError(path + " is not a plain indexed PNG")
    stride = (width * depth + 7) // 8
    indices = []
    per_byte = 8 // depth if depth < 8 else 1
    for line in unfiltered_lines(raw, height, stride, max(1, depth // 8)):
        for x in range(width):
            if depth >= 8:
                indices.append(line[x])
            else:
                byte = line[x // per_byte]
                indices.append((byte >> (8 - depth * (x % per_byte + 1))) & ((1 << depth) - 1))
    return palette, indices, width, height


def load_hex_font(path, wanted):
    """Glyphs of the characters in `wanted` from a Unifont .hex file:
    {character: (width, rows as integers, leftmost pixel the top bit)}."""
    codes = {"%04X" % ord(c): c for c in wanted}
    glyphs = {}
    with open(path) as f:
        for line in f:
            code, _, bits = line.strip().partition(":")
            if code in codes:
                width = len(bits) // 4
                per_row = len(bits) // 16
                glyphs[codes[code]] = (width, [int(bits[i * per_row:(i + 1) * per_row], 16) for i in range(16)])
    return glyphs


def expected_screen(screen_png, text_dump, font_path=DEFAULT_FONT):
    """The window's 640 x 400 picture for the dumps of the same run: the
    plane in its palette, and over it every text cell that holds a character
    drawn opaque, white on black, a character of two Shift-JIS bytes taking
    two cells and a narrower glyph centred in them."""
    palette, indices, width, height = read_indexed_png(screen_png)
    assert (width, height) == (SCREEN_WIDTH, SCREEN_HEIGHT)
    pixels = [palette[i] for i in indices]
    with open(text_dump, encoding="utf-8") as f:
        lines = f.read().split("\n")[:TEXT_LINES]
    glyphs = load_hex_font(font_path, set("".join(lines)) | {"\ufffd"})
    for row, text in enumerate(lines):
        column = 0
        for ch in text:
            cells = len(ch.encode("cp932", errors="replace"))
            if ch != " ":
                glyph_width, rows = glyphs.get(ch, glyphs["\ufffd"])
                box = cells * CELL_WIDTH
                shift = (box - glyph_width) // 2
                for y in range(CELL_HEIGHT):
                    for x in range(box):
                        gx = x - shift
                        lit = 0 <= gx < glyph_width and (rows[y] >> (glyph_width - 1 - gx)) & 1
                        at = (row * CELL_HEIGHT + y) * SCREEN_WIDTH + (column * CELL_WIDTH + x)
                        pixels[at] = TEXT_INK if lit else TEXT_PAPER
            column += cells
    return Image(SCREEN_WIDTH, SCREEN_HEIGHT, pixels)


def screen_differences(shot, expected, scale, origin=(0, 0), limit=10):
    """Where a screenshot differs from the expected picture drawn at `scale`
    with its top left at `origin`: up to `limit` (x, y, got, wanted), in
    the expected picture's pixels."""
    ox, oy = origin
    found = []
    for y in range(expected.height):
        for x in range(expected.width):
            want = expected.at(x, y)
            for dy in range(scale):
                row = (oy + y * scale + dy) * shot.width + ox + x * scale
                got = next((p for p in shot.pixels[row:row + scale] if p != want), None)
                if got is not None:
                    found.append((x, y, got, want))
                    break
            if len(found) >= limit:
                return found
    return found
