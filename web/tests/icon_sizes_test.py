"""The installed page's icons are the program's icon, pixel for pixel, as
ImageMagick scales and lays it out."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from icon_sizes import maskable_icon, read_png, scaled_icon, write_png  # noqa: E402

ICON = pathlib.Path(__file__).resolve().parents[2] / "resources" / "lab5.png"
SKY = (166, 202, 240)


def magick_rgba(*arguments):
    """The RGBA bytes ImageMagick's convert makes of its arguments."""
    return subprocess.run(["convert", *arguments, "-depth", "8", "rgba:-"],
                          check=True, capture_output=True).stdout


def ours_rgba(rows):
    """Our PNG, read back by ImageMagick."""
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        file.write(write_png(rows))
        file.flush()
        return magick_rgba(file.name)


class IconSizesTest(unittest.TestCase):
    def setUp(self):
        self.side, _, self.rows = read_png(ICON.read_bytes())

    def test_read_as_imagemagick_reads_it(self):
        self.assertEqual(bytes(c for row in self.rows for pixel in row for c in pixel),
                         magick_rgba(str(ICON)))

    def test_plain_icons_are_the_pixels_scaled_whole(self):
        for size in (192, 512):
            with self.subTest(size=size):
                self.assertEqual(ours_rgba(scaled_icon(self.rows, size)),
                                 magick_rgba(str(ICON), "-filter", "point", "-resize",
                                             "%dx%d" % (size, size)))

    def test_maskable_icon_keeps_to_the_safe_circle_on_the_sky(self):
        # The picture's square has its corners inside the circle of 80 % of
        # the side: 9 times the icon in 512, 3 times in 192.
        for size, scale in ((192, 3), (512, 9)):
            with self.subTest(size=size):
                side = self.side * scale
                self.assertLessEqual(side * 2 ** 0.5, 0.8 * size)
                self.assertEqual(ours_rgba(maskable_icon(self.rows, size, SKY)),
                                 magick_rgba(str(ICON), "-filter", "point",
                                             "-resize", "%dx%d" % (side, side),
                                             "-background", "rgb%s" % (SKY,),
                                             "-gravity", "center",
                                             "-extent", "%dx%d" % (size, size),
                                             "-alpha", "remove", "-alpha", "on"))

    def test_refuses_what_it_cannot_scale_whole(self):
        with self.assertRaises(ValueError):
            scaled_icon(self.rows, 100)
        with self.assertRaises(ValueError):
            read_png(b"GIF89a")


if __name__ == "__main__":
    unittest.main()
