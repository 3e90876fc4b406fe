#!/usr/bin/env python3
"""The MAC vendor table generator on small registry files with odd rows.

    make_mac_vendor_table_test.py path/to/make_mac_vendor_table.py
"""

import importlib.util
import os
import re
import sys
import tempfile
import unittest

HEADER = "Registry,Assignment,Organization Name,Organization Address\r\n"


def load_generator(path):
    found = importlib.util.spec_from_file_location("make_mac_vendor_table", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


class Generator(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.files = {
            "oui.csv": HEADER
            + 'MA-L,00000C,"Cisco Systems, Inc",170 WEST TASMAN DRIVE SAN JOSE CA US 95134\r\n'
            + 'MA-L,b4a2eb,IEEE Registration Authority,"445 Hoes Lane\r\nPiscataway NJ US"\r\n'
            + "MA-L,080030,NETWORK RESEARCH CORPORATION,x\r\n"
            + "MA-L,080030,CERN,x\r\n"
            + "MA-L,080030,CERN,x\r\n"
            + "MA-L,02608C,3COM,x\r\n"
            + "MA-L,68A40E,BSH Hausger\u00e4te\u00a0GmbH,x\r\n"
            + "MA-L,0000Z1,Bad Digits,x\r\n"
            + "MA-L,00001,Short,x\r\n"
            + "MA-M,000002,Wrong Registry,x\r\n"
            + "MA-L\r\n"
            + "\r\n",
            "mam.csv": HEADER
            + "MA-M,B4A2EBA,\t Hengkang\uff08Hangzhou\uff09Co.,x\r\n"
            + "MA-M,B4A2EBB,  ,x\r\n",
            "oui36.csv": HEADER + "MA-S,70B3D5719,2M\u00adTechnology \u4e02\u9fff\U00020000,x\r\n",
            "iab.csv": HEADER + "IAB,0050C27D5,DEUTA-WERKE GmbH,x\r\n",
            ".lastupdate": "1661630937\n",
        }
        for name, text in self.files.items():
            self.write(name, text)
        self.warnings = []

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, text):
        with open(os.path.join(self.dir.name, name), "w", encoding="utf-8", newline="") as f:
            f.write(text)

    def read(self, name, registry, digits, unreachable=None):
        return gen.read_registry(os.path.join(self.dir.name, name), registry, digits,
                                 self.warnings.append,
                                 unreachable if unreachable is not None else [])

    def test_rows_and_odd_rows(self):
        unreachable = []
        blocks = self.read("oui.csv", "MA-L", 6, unreachable)
        self.assertEqual([(hex(p), b) for p, b, _ in blocks],
                         [("0xc", 24), ("0xb4a2eb", 24), ("0x80030", 24), ("0x80030", 24),
                          ("0x80030", 24), ("0x68a40e", 24)])
        # Quoted commas and a quoted line break inside a row.
        self.assertEqual(blocks[0][2], b"Cisco Systems, Inc")
        # The bad digits, the short assignment, the other registry and the
        # row without fields are skipped, each with its line.
        self.assertEqual(len(self.warnings), 4, self.warnings)
        self.assertTrue(all(re.search(r"oui\.csv:\d+: skipped", w) for w in self.warnings))
        self.assertEqual(unreachable, ["02608C"])

    def test_names_in_gbk(self):
        self.assertEqual(gen.to_gbk("\t Hengkang\uff08Hangzhou\uff09Co.  "),
                         "Hengkang\uff08Hangzhou\uff09Co.".encode("gbk"))
        self.assertEqual(gen.to_gbk("BSH Hausger\u00e4te\u00a0GmbH"), b"BSH Hausgerate GmbH")
        self.assertEqual(gen.to_gbk("B\u00fchler"), "B\u00fchler".encode("gbk"))
        # GBK has the pinyin "ó" but neither "Ł" nor "ź" nor "ß".
        self.assertEqual(gen.to_gbk("Stra\u00dfe \u0141\u00f3d\u017a"),
                         b"Strasse L" + "\u00f3".encode("gbk") + b"dz")
        # Soft hyphen dropped; GBK has U+4E02 but not U+9FFF or U+20000;
        # the euro sign would be the lone byte 0x80.
        self.assertEqual(gen.to_gbk("2M\u00adTechnology \u4e02\u9fff\U00020000 \u20ac"),
                         b"2MTechnology " + "\u4e02".encode("gbk") + b"?? ?")
        self.assertEqual(gen.to_gbk(" \t\u3000 "), b"")
        self.assertEqual(gen.to_gbk("A\x01B\x7fC\r\nD"), b"A B C D")

    def test_a_block_listed_twice_keeps_both_names(self):
        merged = gen.merge_duplicates(self.read("oui.csv", "MA-L", 6))
        self.assertEqual(merged[(24, 0x080030)], b"NETWORK RESEARCH CORPORATION / CERN")
        merged = gen.merge_duplicates([(1, 24, b""), (1, 24, b"A")])
        self.assertEqual(merged[(24, 1)], b"A")

    def test_whole_table(self):
        output = os.path.join(self.dir.name, "MacVendorTable.cpp")
        self.assertEqual(gen.main(["gen", self.dir.name, output]), 0)
        with open(output, encoding="ascii") as f:
            table = f.read()
        self.assertIn('kMacVendorRegistryDate[] = "2022-08-27"', table)
        self.assertIn("0x70B3D5719", table)
        self.assertIn("0xB4A2EBB", table)  # blank name: kept, so the 24-bit block does not answer
        self.assertIn('"Cisco Systems, Inc"', table)
        self.assertIn('"Hengkang\\243\\250Hangzhou\\243\\251Co."', table)
        self.assertNotIn("0x02608C", table)
        self.assertRegex(table, r"\{kBits24Prefixes, kBits24Names, 4\}")

    def test_missing_file_or_changed_header_stops(self):
        output = os.path.join(self.dir.name, "MacVendorTable.cpp")
        self.write("mam.csv", "Assignment,Registry,Organization Name\r\n")
        self.assertEqual(gen.main(["gen", self.dir.name, output]), 1)
        os.remove(os.path.join(self.dir.name, "mam.csv"))
        self.assertEqual(gen.main(["gen", self.dir.name, output]), 1)
        self.assertFalse(os.path.exists(output))


if __name__ == "__main__":
    gen = load_generator(sys.argv.pop(1))
    unittest.main()
