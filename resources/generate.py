#!/usr/bin/env python3
"""Renders the Orvik logo into the image files the executables carry.

  app.ico        the application icon, entries in this order:
                 256 (PNG, 8-bit RGBA), 128, 64, 48, 32, 16 (32-bit BI_RGB
                 bitmaps with a 1-bit AND mask)
  app-image.png  the 110 x 110 RGBA logo of the windowed program
  about-image.png  the same logo at 256 x 256 for its about dialog, which
                 scales it down to the box the dialog gives it at the
                 display's DPI (165 px at 150 %, 220 px at 200 %)

16 x 16 comes from logo-16.svg, a pixel-exact redrawing; every other size
from logo.svg. Each size is rendered by ImageMagick (`magick`, or version
6's `convert`) at a multiple of its size and averaged down, which gives
clean edges at every size. The PNG and ICO containers are written here, so
the output does not depend on ImageMagick's ancillary PNG chunks and dates.

Run it after changing the artwork and commit the outputs: the build uses the
committed files and needs no ImageMagick.
"""

import os
import shutil
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

ICON_SIZES = [256, 128, 64, 48, 32, 16]
PNG_ENTRY_SIZES = {256}
APP_IMAGE_SIZE = 110
ABOUT_IMAGE_SIZE = 256

# (file, side of its view box) used for a given size.
LOGO = ("logo.svg", 256)
LOGO_16 = ("logo-16.svg", 16)


def drawing_for(size):
    return LOGO_16 if size == 16 else LOGO


def magick_command():
    if shutil.which("magick"):
        return ["magick"]
    if shutil.which("convert"):
        out = subprocess.run(["convert", "-version"], capture_output=True, text=True)
        if "ImageMagick" in out.stdout:
            return ["convert"]
    sys.exit("generate.py: ImageMagick (magick or convert) not found")


def render(magick, drawing, size):
    """Returns size x size straight (not premultiplied) RGBA bytes."""
    svg, view_side = drawing
    factor = max(4, -(-1024 // size))  # render at least about 1024 px wide
    density = 96.0 * size * factor / view_side
    cmd = magick + [
        "-background", "none", "-density", "%g" % density,
        os.path.join(HERE, svg),
        "-filter", "box", "-resize", "%dx%d!" % (size, size),
        "-depth", "8", "rgba:-",
    ]
    out = subprocess.run(cmd, capture_output=True)
    if out.returncode != 0:
        sys.exit("generate.py: %s failed: %s" % (" ".join(cmd), out.stderr.decode(errors="replace")))
    pixels = bytearray(out.stdout)
    if len(pixels) != size * size * 4:
        sys.exit("generate.py: %s rendered %d bytes, expected %d" % (svg, len(pixels), size * size * 4))
    # Fully transparent pixels carry no colour.
    for i in range(0, len(pixels), 4):
        if pixels[i + 3] == 0:
            pixels[i:i + 4] = b"\0\0\0\0"
    return bytes(pixels)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filter_row(kind, row, prior):
    """PNG filter `kind` (0..4) applied to one row of 4-byte pixels."""
    out = bytearray(len(row))
    for i, x in enumerate(row):
        a = row[i - 4] if i >= 4 else 0
        b = prior[i]
        c = prior[i - 4] if i >= 4 else 0
        predictor = (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]
        out[i] = (x - predictor) & 0xFF
    return out


def png_file(size, rgba):
    """An 8-bit RGBA PNG with only IHDR, IDAT and IEND."""
    stride = size * 4
    prior = bytes(stride)
    raw = bytearray()
    for y in range(size):
        row = rgba[y * stride:(y + 1) * stride]
        # The usual heuristic: the filter with the smallest sum of signed bytes.
        candidates = [filter_row(kind, row, prior) for kind in range(5)]
        kind = min(range(5), key=lambda k: sum(v if v < 128 else 256 - v for v in candidates[k]))
        raw.append(kind)
        raw += candidates[kind]
        prior = row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def bitmap_entry(size, rgba):
    """An icon bitmap: BITMAPINFOHEADER (height doubled), bottom-up BGRA rows,
    then the AND mask whose set bits are the fully transparent pixels."""
    mask_stride = 4 * -(-size // 32)
    colour = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):
        mask_row = bytearray(mask_stride)
        for x in range(size):
            r, g, b, a = rgba[(y * size + x) * 4:(y * size + x) * 4 + 4]
            colour += bytes((b, g, r, a))
            if a == 0:
                mask_row[x // 8] |= 0x80 >> (x % 8)
        mask += mask_row
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    entry = header + colour + mask
    assert len(entry) == 40 + 4 * size * size + size * mask_stride
    return entry


def ico_file(images):
    """images: list of (size, entry bytes) in directory order."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    data = b""
    for size, entry in images:
        side = size % 256  # 256 is written as 0
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(entry), offset)
        offset += len(entry)
        data += entry
    return directory + data


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
    print("%s: %d bytes" % (name, len(data)))


def main():
    magick = magick_command()
    images = []
    for size in ICON_SIZES:
        rgba = render(magick, drawing_for(size), size)
        entry = png_file(size, rgba) if size in PNG_ENTRY_SIZES else bitmap_entry(size, rgba)
        images.append((size, entry))
        print("  %3d: %d bytes" % (size, len(entry)))
    write("app.ico", ico_file(images))
    write("app-image.png", png_file(APP_IMAGE_SIZE, render(magick, LOGO, APP_IMAGE_SIZE)))
    write("about-image.png", png_file(ABOUT_IMAGE_SIZE, render(magick, LOGO, ABOUT_IMAGE_SIZE)))


if __name__ == "__main__":
    main()
