#!/usr/bin/env python3
"""Writes the compiled-in table of MAC address blocks and their makers.

Reads the IEEE registry files that Debian's ieee-data installs (oui.csv for
MA-L, mam.csv for MA-M, oui36.csv for MA-S, iab.csv for the older IAB
blocks) and writes a C++ source that defines kMacVendorTable (see
src/lan/MacVendorTable.h): per prefix length a sorted array of prefixes with
the index of their maker's name, and the names once each in one pool, in GBK.

    make_mac_vendor_table.py DATA_DIR OUTPUT.cpp

Odd rows:
- a row of another registry, or whose assignment is not the file's number of
  hex digits, is skipped with a warning on stderr (its file and line);
- a block whose first byte has the locally administered bit (a few early
  MA-L rows) is left out: the lookup reports such addresses as locally
  administered, so the block could never be found;
- a block listed more than once keeps every distinct name, joined by " / ";
- a blank name is kept as an empty name, so that the block still hides the
  shorter block around it;
- quoted fields may hold commas and line breaks (the csv module reads them).
A file that is missing or whose header has changed stops the build.
"""

import csv
import datetime
import os
import subprocess
import sys
import unicodedata

# File, the registry named in its rows, the hex digits of its assignments.
REGISTRIES = [
    ("oui.csv", "MA-L", 6),
    ("mam.csv", "MA-M", 7),
    ("oui36.csv", "MA-S", 9),
    # Blocks of 36 bits issued before MA-S, inside 00-50-C2 and 40-D8-55; the
    # MA-L rows of those list the registration authority, not the maker.
    ("iab.csv", "IAB", 9),
]
HEADER = ["Registry", "Assignment", "Organization Name"]
MAX_NAMES = 0xFFFF  # the name index is 16 bits wide (MacVendorTable.h)

# Letters GBK lacks that have no accent to drop.
SPELLED_OUT = {"ß": "ss", "Æ": "AE", "æ": "ae", "Ø": "O", "ø": "o", "Œ": "OE", "œ": "oe",
               "Đ": "D", "đ": "d", "Ł": "L", "ł": "l", "Þ": "Th", "þ": "th", "ı": "i"}


class TableError(Exception):
    pass


def gbk_character(c):
    """The GBK bytes of c, or None when GBK has no such character."""
    try:
        b = c.encode("gbk")
    except UnicodeEncodeError:
        return None
    # Python's "gbk" gives the euro sign as the lone byte 0x80; the program
    # reads a byte of 0x80 or more as the start of a two-byte character.
    if len(b) == 1 and b[0] >= 0x80:
        return None
    return b


def to_gbk(name):
    """The name in GBK: blanks and control characters as single spaces, none
    around it, format characters (soft hyphen, zero-width space) dropped, accented
    letters GBK lacks without their accent, anything else GBK lacks as "?"."""
    kept = []
    for c in name:
        category = unicodedata.category(c)
        if category == "Cc":
            kept.append(" ")  # tabs, line breaks and other control characters
        elif category != "Cf":
            kept.append(c)
    name = " ".join("".join(kept).split())
    out = bytearray()
    for c in name:
        b = gbk_character(c)
        if b is None:
            plain = SPELLED_OUT.get(c)
            if plain is None:
                plain = "".join(d for d in unicodedata.normalize("NFKD", c)
                                if not unicodedata.combining(d))
            parts = [gbk_character(d) for d in plain]
            b = b"".join(parts) if plain and None not in parts else b"?"
        out += b
    return bytes(out)


def read_registry(path, registry, digits, warn, unreachable):
    """The rows of one file as (prefix, bits, name in GBK)."""
    if not os.path.exists(path):
        raise TableError(f"{path} is missing: install Debian's ieee-data (scripts/deps)")
    blocks = []
    with open(path, encoding="utf-8", errors="replace", newline="") as f:
        rows = csv.reader(f)
        header = next(rows, None)
        if header is None or [h.strip() for h in header[:3]] != HEADER:
            raise TableError(f"{path}: unexpected header {header!r}")
        for row in rows:
            where = f"{path}:{rows.line_num}"
            if not any(field.strip() for field in row):
                continue
            if len(row) < 3 or row[0].strip() != registry:
                warn(f"{where}: skipped, not a {registry} row: {row[:3]!r}")
                continue
            assignment = row[1].strip().upper()
            if len(assignment) != digits or any(c not in "0123456789ABCDEF" for c in assignment):
                warn(f"{where}: skipped, assignment {row[1]!r} is not {digits} hex digits")
                continue
            prefix = int(assignment, 16)
            bits = digits * 4
            # An address with the locally administered bit set is reported as
            # such whatever its first bytes; a few early blocks carry the bit
            # and could never be found.
            if (prefix >> (bits - 8)) & 0x02:
                unreachable.append(assignment)
                continue
            blocks.append((prefix, bits, to_gbk(row[2])))
    return blocks


def merge_duplicates(blocks):
    """One entry per prefix: a block the registry lists more than once keeps
    every distinct name, joined with " / " in the order of the files."""
    merged = {}
    for prefix, bits, name in blocks:
        names = merged.setdefault((bits, prefix), [])
        if name not in names:
            names.append(name)
    return {key: b" / ".join(n for n in names if n) for key, names in merged.items()}


def registry_date(data_dir, files):
    """The date of the registry files: the time update-ieee-data (or the
    package) recorded in .lastupdate, else the newest file's time."""
    try:
        with open(os.path.join(data_dir, ".lastupdate")) as f:
            seconds = int(f.read().strip())
    except (OSError, ValueError):
        seconds = max(os.path.getmtime(p) for p in files)
    return datetime.datetime.fromtimestamp(seconds, datetime.timezone.utc).strftime("%Y-%m-%d")


def c_literal(data):
    """A C++ narrow string literal holding exactly these bytes (octal escapes
    are never converted by -fexec-charset)."""
    out = []
    for b in data:
        c = chr(b)
        if c in '"\\?':
            out.append("\\" + c)
        elif 0x20 <= b < 0x7F:
            out.append(c)
        else:
            out.append(f"\\{b:03o}")
    return '"' + "".join(out) + '"'


def write_table(entries, date, source, out):
    names = sorted(set(entries.values()))
    if len(names) > MAX_NAMES:
        raise TableError(f"{len(names)} names: widen the name index of MacVendorTable.h")
    index = {name: i for i, name in enumerate(names)}
    offsets = [0]
    for name in names:
        offsets.append(offsets[-1] + len(name))

    def block_list(bits, prefix_type, array):
        keys = sorted(p for (b, p) in entries if b == bits)
        out.write(f"const {prefix_type} k{array}Prefixes[] = {{\n")
        for i in range(0, len(keys), 8):
            out.write("    " + ", ".join(f"0x{k:0{bits // 4}X}" for k in keys[i:i + 8]) + ",\n")
        out.write("};\n")
        out.write(f"const std::uint16_t k{array}Names[] = {{\n")
        ids = [index[entries[(bits, k)]] for k in keys]
        for i in range(0, len(ids), 16):
            out.write("    " + ", ".join(str(n) for n in ids[i:i + 16]) + ",\n")
        out.write("};\n")
        return f"{{k{array}Prefixes, k{array}Names, {len(keys)}}}"

    out.write("// Generated by src/lan/vendors/make_mac_vendor_table.py from\n")
    out.write(f"// {source}; do not edit.\n")
    out.write('#include "lan/MacVendorTable.h"\n\nnamespace {\n\n')
    lists = [block_list(36, "std::uint64_t", "Bits36"),
             block_list(28, "std::uint32_t", "Bits28"),
             block_list(24, "std::uint32_t", "Bits24")]
    out.write("const std::uint32_t kNameOffsets[] = {\n")
    for i in range(0, len(offsets), 12):
        out.write("    " + ", ".join(str(o) for o in offsets[i:i + 12]) + ",\n")
    out.write("};\n")
    out.write("// The names one after the other, without separators.\nconst char kNamePool[] =\n")
    for name in names:
        out.write(f"    {c_literal(name)}\n")
    out.write("    ;\n\n}  // namespace\n\n")
    out.write(f'extern const char kMacVendorRegistryDate[] = "{date}";\n\n')
    out.write("extern const MacVendorTable kMacVendorTable = {\n")
    out.write(f"    {lists[0]},\n    {lists[1]},\n    {lists[2]},\n")
    out.write(f"    kNameOffsets, {len(names)}, kNamePool}};\n")


def package_version(data_dir):
    """The version of Debian's ieee-data when the files are the package's own."""
    if os.path.realpath(data_dir) != "/usr/share/ieee-data":
        return None
    try:
        query = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "ieee-data"],
                               capture_output=True, text=True, check=False)
    except OSError:
        return None
    return query.stdout.strip() if query.returncode == 0 and query.stdout.strip() else None


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    data_dir, output = argv[1], argv[2]
    skipped = []
    unreachable = []

    def warn(message):
        skipped.append(message)
        print(f"warning: {message}", file=sys.stderr)

    try:
        paths = [os.path.join(data_dir, f) for f, _, _ in REGISTRIES]
        blocks = []
        for path, (_, registry, digits) in zip(paths, REGISTRIES):
            blocks += read_registry(path, registry, digits, warn, unreachable)
        entries = merge_duplicates(blocks)
        date = registry_date(data_dir, paths)
        version = package_version(data_dir)
        source = f"{data_dir}" + (f" (ieee-data {version})" if version else "")
        source += f", registry date {date}"
        temporary = output + ".tmp"
        with open(temporary, "w", encoding="ascii", newline="\n") as out:
            write_table(entries, date, source, out)
        os.replace(temporary, output)
    except TableError as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    print(f"MAC vendor table: {len(entries)} blocks from {len(blocks)} rows, registry date {date}; "
          f"skipped: malformed rows {len(skipped)}, blocks with the locally administered bit "
          f"{len(unreachable)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
