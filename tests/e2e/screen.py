"""Pictures of an X screen: xwd's output read directly, pixels, colours, PNG.

One `xwd -root` call captures the whole screen; a Picture then answers any
number of pixel questions from memory.
"""

from __future__ import annotations

import hashlib
import struct
import subprocess
import threading
import time
import zlib
from pathlib import Path

# XWDFileHeader: 25 big-endian CARD32 fields, then the window's name up to
# header_size, then ncolors XWDColor entries, then the image.
_HEADER = struct.Struct(">25I")
_HEADER_FIELDS = (
    "header_size file_version pixmap_format pixmap_depth pixmap_width pixmap_height xoffset "
    "byte_order bitmap_unit bitmap_bit_order bitmap_pad bits_per_pixel bytes_per_line "
    "visual_class red_mask green_mask blue_mask bits_per_rgb colormap_entries ncolors "
    "window_width window_height window_x window_y window_bdrwidth"
).split()
# XWDColor: pixel (CARD32), red, green, blue (CARD16), flags, pad (CARD8).
_COLOUR = struct.Struct(">IHHHBB")
_XWD_VERSION = 7
_ZPIXMAP = 2
_LSB_FIRST = 0
# Visual classes whose pixels index a colormap rather than carry RGB masks.
_INDEXED_VISUALS = {0, 1, 2, 3}  # StaticGray, GrayScale, StaticColor, PseudoColor

Colour = tuple[int, int, int]


class XwdError(ValueError):
    """xwd output this reader cannot take apart."""


def _mask_shift(mask: int) -> tuple[int, int]:
    """The lowest bit of a channel mask and the channel's largest value."""
    if mask == 0:
        raise XwdError("a colour mask is empty")
    shift = (mask & -mask).bit_length() - 1
    return shift, mask >> shift


class Picture:
    """An RGB picture, 8 bits a channel, rows top to bottom."""

    def __init__(self, width: int, height: int, rgb: bytes):
        if len(rgb) != width * height * 3:
            raise ValueError(f"{len(rgb)} bytes do not make a {width} x {height} RGB picture")
        self.width = width
        self.height = height
        self.rgb = bytes(rgb)

    @classmethod
    def from_xwd(cls, data: bytes) -> Picture:
        """Reads a ZPixmap as xwd writes it: true colour (16, 24 or 32 bits a
        pixel, channels given by masks) or 8-bit pixels through the colormap."""
        if len(data) < _HEADER.size:
            raise XwdError(f"{len(data)} bytes are too short for an xwd header")
        h = dict(zip(_HEADER_FIELDS, _HEADER.unpack_from(data)))
        if h["file_version"] != _XWD_VERSION:
            raise XwdError(f"xwd file version {h['file_version']}, expected {_XWD_VERSION}")
        if h["pixmap_format"] != _ZPIXMAP:
            raise XwdError(f"pixmap format {h['pixmap_format']}, only ZPixmap ({_ZPIXMAP}) is read")
        width, height = h["pixmap_width"], h["pixmap_height"]
        bpp, stride = h["bits_per_pixel"], h["bytes_per_line"]
        colours_at = h["header_size"]
        image_at = colours_at + h["ncolors"] * _COLOUR.size
        if len(data) < image_at + stride * height:
            raise XwdError(f"the image of {width} x {height} pixels is cut short")
        if bpp not in (8, 16, 24, 32):
            raise XwdError(f"{bpp} bits a pixel are not read")
        if stride < width * bpp // 8:
            raise XwdError(f"{stride} bytes a line are too few for {width} pixels")
        image = memoryview(data)[image_at : image_at + stride * height]

        if h["visual_class"] in _INDEXED_VISUALS:
            palette = {}
            for i in range(h["ncolors"]):
                pixel, red, green, blue, _, _ = _COLOUR.unpack_from(data, colours_at + i * _COLOUR.size)
                palette[pixel] = bytes((red >> 8, green >> 8, blue >> 8))
            if bpp != 8:
                raise XwdError(f"colormapped pixels of {bpp} bits are not read")
            rows = []
            for y in range(height):
                line = image[y * stride : y * stride + width]
                rows.append(b"".join(palette.get(p, b"\0\0\0") for p in line))
            return cls(width, height, b"".join(rows))

        masks = (h["red_mask"], h["green_mask"], h["blue_mask"])
        fast = _bytewise_rgb(image, width, height, stride, bpp, h["byte_order"], masks)
        if fast is not None:
            return cls(width, height, fast)
        return cls(width, height, _maskwise_rgb(image, width, height, stride, bpp, h["byte_order"], masks))

    @classmethod
    def capture(cls, display: str | None = None) -> Picture:
        """The whole screen now, through one `xwd -root` call."""
        return cls.from_xwd(capture_xwd(display))

    def pixel(self, x: int, y: int) -> Colour:
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError(f"pixel ({x},{y}) lies outside the {self.width} x {self.height} picture")
        i = (y * self.width + x) * 3
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def pixels(self, x: int, y: int, width: int, height: int):
        """The colours of a rectangle, row by row."""
        for row in range(y, y + height):
            for column in range(x, x + width):
                yield self.pixel(column, row)

    def count(self, x: int, y: int, width: int, height: int, test) -> int:
        """How many pixels of a rectangle pass test(colour)."""
        return sum(1 for colour in self.pixels(x, y, width, height) if test(colour))

    def fingerprint(self) -> str:
        return hashlib.sha1(self.rgb).hexdigest()

    def save_png(self, path: str | Path, level: int = 6) -> None:
        Path(path).write_bytes(png_bytes(self.width, self.height, self.rgb, level))


def _bytewise_rgb(image, width, height, stride, bpp, byte_order, masks) -> bytes | None:
    """The common case, 8-bit channels on byte boundaries, by slicing whole
    rows; None when the layout is another."""
    if bpp not in (24, 32):
        return None
    step = bpp // 8
    offsets = []
    for mask in masks:
        shift, largest = _mask_shift(mask)
        if largest != 0xFF or shift % 8:
            return None
        byte = shift // 8
        offsets.append(byte if byte_order == _LSB_FIRST else step - 1 - byte)
    row_bytes = width * step
    if stride == row_bytes:
        packed = bytes(image)
    else:
        packed = b"".join(bytes(image[y * stride : y * stride + row_bytes]) for y in range(height))
    rgb = bytearray(width * height * 3)
    for channel, offset in enumerate(offsets):
        rgb[channel::3] = packed[offset::step]
    return bytes(rgb)


def _maskwise_rgb(image, width, height, stride, bpp, byte_order, masks) -> bytes:
    """Any true-colour layout, pixel by pixel: slow, but rare."""
    order = "little" if byte_order == _LSB_FIRST else "big"
    step = bpp // 8
    channels = [_mask_shift(mask) for mask in masks]
    rgb = bytearray()
    for y in range(height):
        line = image[y * stride : y * stride + width * step]
        for x in range(width):
            value = int.from_bytes(line[x * step : (x + 1) * step], order)
            for shift, largest in channels:
                rgb.append(((value >> shift) & largest) * 255 // largest)
    return bytes(rgb)


def capture_xwd(display: str | None = None, timeout: float = 20) -> bytes:
    """xwd's picture of the whole screen, as it wrote it."""
    command = ["xwd", "-root", "-silent"]
    if display:
        command += ["-display", display]
    # One read to the end: subprocess.run's polling reads in small pieces
    # would cost more time than xwd itself for a screen's 5 MB.
    xwd = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE)
    # A server that stops answering would hang the read: the timer ends xwd.
    guard = threading.Timer(timeout, xwd.kill)
    guard.start()
    try:
        with xwd.stdout:
            data = xwd.stdout.read()
        xwd.wait()
    finally:
        guard.cancel()
    if xwd.returncode != 0:
        raise subprocess.CalledProcessError(xwd.returncode, command)
    return data


def png_bytes(width: int, height: int, rgb: bytes, level: int = 6) -> bytes:
    """An 8-bit RGB PNG. Rows go unfiltered: a window's flat areas compress
    well without, and Python would filter them slowly."""
    row_bytes = width * 3
    raw = b"".join(b"\0" + rgb[y * row_bytes : (y + 1) * row_bytes] for y in range(height))
    return _png(width, height, raw, level)


def _png(width: int, height: int, filtered: bytes, level: int) -> bytes:
    def chunk(kind: bytes, body: bytes) -> bytes:
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8 bits, RGB, no interlace
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(filtered, level))
        + chunk(b"IEND", b"")
    )


class Screen:
    """The screen of one X display: pictures of it, and waits until it shows
    a change or comes to rest. Polling compares whole pictures, so the waits
    hold on a busy machine where a window's reaction may take a while."""

    def __init__(self, display: str | None, timeout: float = 30):
        self.display = display
        self.timeout = timeout

    def grab(self) -> Picture:
        return Picture.capture(self.display)

    def fingerprint(self) -> str:
        return hashlib.sha1(capture_xwd(self.display)).hexdigest()

    def wait_still(self, timeout: float | None = None) -> bool:
        """Waits until the screen has stopped changing: the same picture
        three times in a row, 0.15 s apart."""
        deadline = time.monotonic() + (timeout or self.timeout)
        previous, same = None, 0
        while time.monotonic() < deadline:
            current = self.fingerprint()
            same = same + 1 if current == previous else 0
            if same >= 2:
                return True
            previous = current
            time.sleep(0.15)
        return False

    def settle(self, before: str, timeout: float | None = None) -> bool:
        """After an action: waits until the screen differs from `before` (a
        fingerprint taken before the action) and then shows the same picture
        twice in a row, 0.15 s apart. False when it never changed or never
        came to rest."""
        deadline = time.monotonic() + (timeout or self.timeout)
        current = self.fingerprint()
        while current == before:
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.1)
            current = self.fingerprint()
        while time.monotonic() < deadline:
            previous = current
            time.sleep(0.15)
            current = self.fingerprint()
            if current == previous:
                return True
        return False

    def wait_pixel(self, x: int, y: int, colour: Colour, tolerance: int, timeout: float | None = None) -> bool:
        """Waits until a pixel shows a colour."""
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            if near(self.grab().pixel(x, y), colour, tolerance):
                return True
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.1)


# --- colours ---------------------------------------------------------------


def near(actual: Colour, expected: Colour, tolerance: int) -> bool:
    """No channel differs by more than the tolerance."""
    return all(abs(a - e) <= tolerance for a, e in zip(actual, expected))


def is_blue(colour: Colour) -> bool:
    """Blue exceeds red and green by 60 or more: pure and smoothed blue lines."""
    r, g, b = colour
    return b - r >= 60 and b - g >= 60


def is_red(colour: Colour) -> bool:
    """Red exceeds green and blue by 60 or more."""
    r, g, b = colour
    return r - g >= 60 and r - b >= 60


def format_colour(colour: Colour) -> str:
    return "({} {} {})".format(*colour)
