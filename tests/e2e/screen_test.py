#!/usr/bin/env python3
"""The xwd reader and the PNG writer of screen.py, on pictures made here in
each layout an X server may hand out."""

from __future__ import annotations

import struct
import sys
import unittest
import zlib
from pathlib import Path

# Run from the source tree: leave no __pycache__ behind in it.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from screen import Picture, XwdError, png_bytes  # noqa: E402

# A 3 x 2 picture with distinct channels in every pixel.
WIDTH, HEIGHT = 3, 2
COLOURS = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (1, 2, 3), (128, 64, 32), (255, 255, 255)]

TRUE_COLOR, PSEUDO_COLOR = 4, 3
LSB_FIRST, MSB_FIRST = 0, 1


def xwd(bpp, byte_order, masks=(0xFF0000, 0xFF00, 0xFF), padding=0, visual=TRUE_COLOR, colormap=(), pixels=None):
    """An xwd file as xwd(1) writes it: big-endian header, the window's name,
    the colormap, then rows of `bpp`-bit pixels in the server's byte order,
    each followed by `padding` bytes."""
    name = b"root\0"
    header_size = 100 + len(name)
    stride = WIDTH * bpp // 8 + padding
    header = struct.pack(
        ">25I",
        header_size, 7, 2, 24, WIDTH, HEIGHT, 0, byte_order, 32, byte_order, 32, bpp, stride,
        visual, *masks, 8, 256, len(colormap), WIDTH, HEIGHT, 0, 0, 0,
    )  # fmt: skip
    colours = b"".join(struct.pack(">IHHHBB", pixel, r * 257, g * 257, b * 257, 7, 0) for pixel, (r, g, b) in colormap)
    order = "little" if byte_order == LSB_FIRST else "big"
    if pixels is None:
        pixels = [pack_masks(colour, masks) for colour in COLOURS]
    rows = b""
    for y in range(HEIGHT):
        row = b"".join(p.to_bytes(bpp // 8, order) for p in pixels[y * WIDTH : (y + 1) * WIDTH])
        rows += row + b"\xee" * padding
    return header + name + colours + rows


def pack_masks(colour, masks):
    value = 0
    for channel, mask in zip(colour, masks):
        shift = (mask & -mask).bit_length() - 1
        largest = mask >> shift
        value |= (channel * largest // 255) << shift
    return value


def rgb565(colour):
    """What 5-6-5 bits make of a colour when read back to 8 bits."""
    r, g, b = colour
    return (r * 31 // 255) * 255 // 31, (g * 63 // 255) * 255 // 63, (b * 31 // 255) * 255 // 31


class XwdReaderTest(unittest.TestCase):
    def test_true_colour_layouts(self):
        cases = {
            "32 bits, LSB first (Xvfb on x86)": (xwd(32, LSB_FIRST), COLOURS),
            "32 bits, MSB first": (xwd(32, MSB_FIRST), COLOURS),
            "32 bits, red in the low byte": (xwd(32, LSB_FIRST, masks=(0xFF, 0xFF00, 0xFF0000)), COLOURS),
            "24 bits with padded rows": (xwd(24, LSB_FIRST, padding=3), COLOURS),
            "16 bits, 5-6-5": (xwd(16, LSB_FIRST, masks=(0xF800, 0x07E0, 0x001F)), [rgb565(c) for c in COLOURS]),
        }
        for name, (data, expected) in cases.items():
            with self.subTest(name):
                picture = Picture.from_xwd(data)
                self.assertEqual((picture.width, picture.height), (WIDTH, HEIGHT))
                actual = [picture.pixel(x, y) for y in range(HEIGHT) for x in range(WIDTH)]
                self.assertEqual(actual, expected)

    def test_colormapped_pixels(self):
        colormap = list(enumerate(COLOURS, start=10))
        data = xwd(8, LSB_FIRST, visual=PSEUDO_COLOR, colormap=colormap, padding=1, pixels=list(range(10, 16)))
        picture = Picture.from_xwd(data)
        self.assertEqual([picture.pixel(x, y) for y in range(HEIGHT) for x in range(WIDTH)], COLOURS)

    def test_refuses_what_it_cannot_read(self):
        whole = xwd(32, LSB_FIRST)
        cases = {
            "cut short": whole[:-1],
            "no header": whole[:50],
            "another file version": whole[:4] + struct.pack(">I", 6) + whole[8:],
        }
        for name, data in cases.items():
            with self.subTest(name), self.assertRaises(XwdError):
                Picture.from_xwd(data)

    def test_pixel_outside_refused(self):
        picture = Picture.from_xwd(xwd(32, LSB_FIRST))
        for x, y in ((-1, 0), (WIDTH, 0), (0, HEIGHT)):
            with self.subTest(x=x, y=y), self.assertRaises(IndexError):
                picture.pixel(x, y)


class PngWriterTest(unittest.TestCase):
    def test_chunks_and_pixels(self):
        rgb = bytes(channel for colour in COLOURS for channel in colour)
        data = png_bytes(WIDTH, HEIGHT, rgb)
        self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n")
        chunks, at = {}, 8
        while at < len(data):
            (length,) = struct.unpack_from(">I", data, at)
            kind, body = data[at + 4 : at + 8], data[at + 8 : at + 8 + length]
            (crc,) = struct.unpack_from(">I", data, at + 8 + length)
            self.assertEqual(crc, zlib.crc32(kind + body), kind)
            chunks[kind] = body
            at += 12 + length
        self.assertEqual(list(chunks), [b"IHDR", b"IDAT", b"IEND"])
        self.assertEqual(struct.unpack(">IIBBBBB", chunks[b"IHDR"]), (WIDTH, HEIGHT, 8, 2, 0, 0, 0))
        rows = zlib.decompress(chunks[b"IDAT"])
        stride = 1 + WIDTH * 3
        self.assertEqual(b"".join(rows[y * stride + 1 : (y + 1) * stride] for y in range(HEIGHT)), rgb)


if __name__ == "__main__":
    unittest.main()
