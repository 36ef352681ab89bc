"""The program's icon at the sizes that phones and browsers ask an installed
page for, made from the icon's own pixels.

The icon is drawn on a 32-pixel grid; each of its pixels becomes a square of
whole pixels, so the larger icons are the same picture with no blur. A
maskable icon fills its whole square, which the platform cuts to its own
shape: the picture sits in its middle, inside the circle that every shape
keeps, on the background colour.
"""
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"

# The share of a maskable icon's side that the safe circle's diameter takes.
MASKABLE_SAFE_ZONE = 0.8


def read_png(data):
    """(width, height, rows): rows of RGBA pixel tuples; 8-bit RGBA only."""
    if not data.startswith(SIGNATURE):
        raise ValueError("not a PNG file")
    position, header, compressed = len(SIGNATURE), None, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError("a PNG file without its header")
    width, height, depth, colour_type, _, _, interlace = header
    if (depth, colour_type, interlace) != (8, 6, 0):
        raise ValueError("the icon must be 8-bit RGBA, not interlaced")
    raw = zlib.decompress(compressed)
    stride, rows, previous = width * 4, [], bytearray(width * 4)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            upper_left = previous[x - 4] if x >= 4 else 0
            line[x] = (line[x] + _predictor(kind, left, up, upper_left)) & 0xFF
        rows.append([tuple(line[x:x + 4]) for x in range(0, stride, 4)])
        previous = line
    return width, height, rows


def _predictor(kind, left, up, upper_left):
    if kind == 0:
        return 0
    if kind == 1:
        return left
    if kind == 2:
        return up
    if kind == 3:
        return (left + up) // 2
    if kind == 4:
        estimate = left + up - upper_left
        distances = (abs(estimate - left), abs(estimate - up), abs(estimate - upper_left))
        return (left, up, upper_left)[distances.index(min(distances))]
    raise ValueError("a PNG row with the unknown filter %d" % kind)


def write_png(rows):
    """The PNG file of rows of RGBA pixel tuples."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    return (SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def _over(pixel, background):
    """pixel laid over an opaque background colour."""
    alpha = pixel[3]
    return tuple((c * alpha + b * (255 - alpha) + 127) // 255
                 for c, b in zip(pixel[:3], background)) + (255,)


def scaled_icon(rows, size):
    """The icon at size × size, each pixel a square; size a multiple of its side."""
    scale, remainder = divmod(size, len(rows))
    if remainder or len(rows) != len(rows[0]):
        raise ValueError("a square icon of %d pixels cannot fill %d" % (len(rows), size))
    return [[pixel for pixel in row for _ in range(scale)] for row in rows for _ in range(scale)]


def maskable_icon(rows, size, background):
    """The icon as large as the safe circle of a size × size square takes it
    in whole pixels, in the middle, on the opaque background."""
    side = len(rows)
    # The icon's square has its corners on the circle at the most.
    scale = int(size * MASKABLE_SAFE_ZONE / 2 ** 0.5) // side
    if scale < 1:
        raise ValueError("a maskable icon of %d pixels has no room for the icon" % size)
    margin = (size - side * scale) // 2
    blank = tuple(background) + (255,)
    square = [[blank] * size for _ in range(size)]
    for y, row in enumerate(scaled_icon(rows, side * scale)):
        square[margin + y][margin:margin + len(row)] = [_over(pixel, background) for pixel in row]
    return square
