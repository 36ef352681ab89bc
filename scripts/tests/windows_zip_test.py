#!/usr/bin/env python3
"""The Windows zip's entries as Windows' zip viewer reads them: the names
from the archive's own headers, byte by byte, each one outside ASCII in
UTF-8 with general-purpose bit 11 set in its local and its central header;
the contents deflated and whole."""
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "windows_zip.py"
UTF8_FLAG = 1 << 11
DEFLATED = 8


def entries(data):
    """(flags, method, name bytes) of each entry's central header and of its
    local header, read from the end of central directory record on."""
    end = data.rindex(b"PK\5\6")
    count, _, offset = struct.unpack_from("<HII", data, end + 10)
    central, local = [], []
    for _ in range(count):
        assert data[offset:offset + 4] == b"PK\1\2"
        flags, method = struct.unpack_from("<HH", data, offset + 8)
        name_length, extra_length, comment_length = struct.unpack_from("<HHH", data, offset + 28)
        local_offset = struct.unpack_from("<I", data, offset + 42)[0]
        central.append((flags, method, data[offset + 46:offset + 46 + name_length]))
        local_flags, local_method = struct.unpack_from("<HH", data, local_offset + 6)
        local_name_length = struct.unpack_from("<H", data, local_offset + 26)[0]
        name_start = local_offset + 30
        local.append((local_flags, local_method, data[name_start:name_start + local_name_length]))
        offset += 46 + name_length + extra_length + comment_length
    return central, local


class WindowsZipTest(unittest.TestCase):
    def test_names_outside_ascii_carry_the_utf8_flag(self):
        files = {
            "ПРОЧТИ.txt": "\ufeffЛабораторная работа № 5\r\n".encode(),
            "lab5.exe": b"MZ" + bytes(4096),
        }
        with tempfile.TemporaryDirectory() as folder:
            for name, content in files.items():
                (pathlib.Path(folder) / name).write_bytes(content)
            archive = pathlib.Path(folder) / "out.zip"
            subprocess.run([sys.executable, SCRIPT, archive, folder, *files], check=True)
            data = archive.read_bytes()
            for seen in entries(data):
                self.assertEqual([name for _, _, name in seen], [name.encode() for name in files])
                for flags, method, name in seen:
                    self.assertEqual(method, DEFLATED, name)
                    if not name.isascii():
                        self.assertTrue(flags & UTF8_FLAG, f"{name.decode()} without bit 11")
            with zipfile.ZipFile(archive) as read:
                self.assertEqual({name: read.read(name) for name in read.namelist()}, files)

    def test_a_missing_file_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            archive = pathlib.Path(folder) / "out.zip"
            result = subprocess.run([sys.executable, SCRIPT, archive, folder, "absent.txt"],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 1)
            self.assertIn("absent.txt", result.stderr)
            self.assertFalse(archive.exists())


if __name__ == "__main__":
    unittest.main()
