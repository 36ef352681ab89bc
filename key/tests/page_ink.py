"""Prints the share of a PNG's pixels that are not white: a rendered page
with nothing drawn on it prints 0.

Reads the 8-bit, non-interlaced grey, RGB and RGBA images that pdftoppm
writes, with the standard library only.
"""
import struct
import sys
import zlib

CHANNELS = {0: 1, 2: 3, 6: 4}  # PNG colour type -> samples per pixel


def rows(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in CHANNELS or interlace:
                sys.exit(f"{path}: unsupported PNG layout")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    step = CHANNELS[colour]
    stride = width * step
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        yield [line[x:x + min(step, 3)] for x in range(0, stride, step)]
        previous = line


def main():
    pixels = inked = 0
    for row in rows(sys.argv[1]):
        pixels += len(row)
        inked += sum(1 for pixel in row if min(pixel) < 250)
    print(f"{inked / pixels:.4f}")


main()
