"""The single-file page's modules come in the order their imports give."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from module_bundle import bundle, module_order  # noqa: E402


class ModuleOrderTest(unittest.TestCase):
    def folder(self, modules):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        path = pathlib.Path(folder.name)
        for name, text in modules.items():
            (path / name).write_text(text, encoding="utf-8")
        return path

    def test_imports_come_first_each_once(self):
        folder = self.folder({
            "main.js": 'import { b } from "./b.js";\nimport {\n    a,\n} from "./a.js";\nb(a);\n',
            "a.js": 'import { c } from "./c.js";\nexport const a = c;\n',
            "b.js": 'import "./c.js";\nexport function b() {}\n',
            "c.js": "export const c = 1;\n",
            "unused.js": "export const unused = 0;\n",
        })
        self.assertEqual(module_order(folder, "main.js"), ["c.js", "b.js", "a.js", "main.js"])
        self.assertEqual(bundle(folder, "main.js"),
                         "{\nconst c = 1;\n\nfunction b() {}\n\nconst a = c;\n\nb(a);\n}\n")

    def test_a_cycle_is_refused(self):
        folder = self.folder({"a.js": 'import { b } from "./b.js";\n',
                              "b.js": 'import { a } from "./a.js";\n'})
        with self.assertRaisesRegex(SystemExit, "a.js imports itself through a.js -> b.js"):
            module_order(folder, "a.js")

    def test_the_page_starts_from_main(self):
        web = pathlib.Path(__file__).resolve().parents[1] / "src"
        order = module_order(web, "main.js")
        self.assertEqual(order[-1], "main.js")
        self.assertLess(order.index("measurement_table.js"), order.index("table_selection.js"))
        self.assertLess(order.index("table_selection.js"), order.index("table_clipboard.js"))


if __name__ == "__main__":
    unittest.main()
