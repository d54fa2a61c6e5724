#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's icon, a 32 x 32 square of 3 x 3 cells in the 16
standard colours, and writes it as virdana.ico (4 bits a pixel), virdana.png
(for the desktop) and virdana.xpm (compiled into the program, which then
needs no image reader at start-up). Run it from this folder after changing the drawing."""
import struct
import zlib

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
NAVY, TEAL, SILVER, YELLOW, WHITE, MAROON = 4, 6, 7, 11, 15, 1
SIZE = 32

def draw():
    pixels = [[WHITE] * SIZE for _ in range(SIZE)]
    lines = (0, 10, 21, 31)
    spans = [(1, 9), (11, 20), (22, 30)]
    for col, (x0, x1) in enumerate(spans):
        for row, (y0, y1) in enumerate(spans):
            colour = WHITE
            if col == row:
                colour = TEAL          # the falling diagonal, 1 5 9
            elif col + row == 2:
                colour = YELLOW        # the rising diagonal, 3 5 7
            if col == row == 1:
                colour = MAROON        # the centre, 5, on both
            for y in range(y0, y1 + 1):
                for x in range(x0, x1 + 1):
                    pixels[y][x] = colour
    for i in range(SIZE):
        for line in lines:
            pixels[i][line] = NAVY
            pixels[line][i] = NAVY
    # a few counting dots in the plain cells
    for (x, y) in [(4, 15), (6, 15), (15, 4), (17, 4), (14, 26), (16, 26), (26, 15)]:
        for dy in (0, 1):
            for dx in (0, 1):
                pixels[y + dy][x + dx] = SILVER if pixels[y + dy][x + dx] != SILVER else NAVY
    return pixels

def write_png(pixels, path):
    raw = b"".join(b"\0" + bytes(c for i in row for c in PALETTE[i]) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)

def write_ico(pixels, path):
    xor = b""
    for row in reversed(pixels):  # bottom-up
        xor += bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
    mask = b"\0" * (SIZE * SIZE // 8)  # every pixel opaque; rows of 4 bytes
    palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = header + palette + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 22)
    open(path, "wb").write(directory + image)

def write_xpm(pixels, path):
    used = sorted({i for row in pixels for i in row})
    key = {index: "0123456789abcdef"[index] for index in used}
    lines = [f'"{SIZE} {SIZE} {len(used)} 1",']
    lines += [f'"{key[i]} c #{PALETTE[i][0]:02x}{PALETTE[i][1]:02x}{PALETTE[i][2]:02x}",' for i in used]
    lines += ['"' + "".join(key[i] for i in row) + '",' for row in pixels]
    lines[-1] = lines[-1].rstrip(",")
    text = "/* XPM */\nstatic const char *const virdana_xpm[] = {\n" + "\n".join(lines) + "\n};\n"
    open(path, "w").write(text)

if __name__ == "__main__":
    picture = draw()
    write_png(picture, "virdana.png")
    write_ico(picture, "virdana.ico")
    write_xpm(picture, "virdana.xpm")
