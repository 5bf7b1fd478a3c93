#!/usr/bin/env python3
"""Writes platform/src/glyphs.cpp and glyphs.h: the 256 characters of code
page 437 at 8x14 and 8x16 pixels, taken from the console fonts that Debian
ships.  Only needed to regenerate the tables; the build uses the committed
output.

    apt-get install console-data console-setup-linux
    python3 scripts/make_glyphs.py

Sources (PSF1 fonts, each with a Unicode table through which the glyphs are
put into code page 437 order):
  8x16: console-data, /usr/share/consolefonts/default8x16.psf.gz (all 256).
  8x14: console-setup-linux, /usr/share/consolefonts/Uni2-VGA14.psf.gz.  It
        lacks six characters of the code page (U+20A7, U+2310, U+221E,
        U+2229, U+2261, U+207F), and for 33 more it lists the code point only
        under the glyph of a look-alike that another byte of the code page
        owns: the double-line box pieces under the single-line ones, the
        triangles under arrows; its U+00B6 is a blank cell.  The 8x14 fonts of those packages that have
        the six are of other designs (Terminus, Fixed) whose strokes clash
        with the VGA shapes, and none has the double lines.  So every such
        byte, and the byte whose glyph it borrows, is derived from its 8x16
        glyph by dropping the top and bottom rows: blank in the small shapes,
        and the box pieces run through the full height of the cell either
        way, so they still join.  All line pieces thus come from one design
        (the font's own single lines sit one row lower and would not meet the
        derived double ones).
"""

import gzip
import os
import subprocess
import sys

FONT16 = "/usr/share/consolefonts/default8x16.psf.gz"
FONT14 = "/usr/share/consolefonts/Uni2-VGA14.psf.gz"


def cp437_to_unicode():
    """Unicode character shown for each byte of code page 437."""
    low = ("\u0000\u263A\u263B\u2665\u2666\u2663\u2660\u2022"
           "\u25D8\u25CB\u25D9\u2642\u2640\u266A\u266B\u263C"
           "\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8"
           "\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC")
    table = [ord(c) for c in low]
    table += list(range(0x20, 0x7F))
    table.append(0x2302)  # house
    table += [ord(bytes([b]).decode("cp437")) for b in range(0x80, 0x100)]
    assert len(table) == 256
    return table


def read_psf1(path):
    data = gzip.open(path).read()
    if data[:2] != b"\x36\x04":
        sys.exit(f"{path}: not a PSF1 font")
    mode, height = data[2], data[3]
    count = 512 if mode & 1 else 256
    if not mode & 2:
        sys.exit(f"{path}: no Unicode table")
    glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
    by_unicode = {}
    pos = 4 + count * height
    for i in range(count):
        sequence = False
        while True:
            u = data[pos] | data[pos + 1] << 8
            pos += 2
            if u == 0xFFFF:
                break
            if u == 0xFFFE:  # combining sequences follow: not single characters
                sequence = True
            if not sequence:
                by_unicode.setdefault(u, i)
    return height, glyphs, by_unicode


def package_version(name):
    try:
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", name],
                              capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


# Characters that fonts list under another code point of the same shape.
ALTERNATES = {0x25BA: 0x25B6, 0x25C4: 0x25C0}


def pick(font, unicode_of, fallback=None):
    """Glyphs in code page order.  With a fallback, a byte whose glyph the
    font shares with another byte (a stand-in shape), or whose glyph is
    empty, is taken from the fallback too; blank and no-break blank may
    share."""
    height, glyphs, by_unicode = font

    def index(u):
        if u not in by_unicode and ALTERNATES.get(u) in by_unicode:
            u = ALTERNATES[u]
        return by_unicode.get(u)

    owners = {}
    for byte, u in enumerate(unicode_of):
        if byte not in (0, 0xFF) and index(u) is not None:
            owners.setdefault(index(u), []).append(byte)
    out, derived = [], []
    for byte, u in enumerate(unicode_of):
        i = index(u)
        shared = i is not None and len(owners.get(i, [])) > 1
        empty = i is not None and not any(glyphs[i]) and byte not in (0x20, 0xFF)
        if byte == 0:
            out.append(bytes(height))  # NUL shows as a blank cell
        elif i is not None and not ((shared or empty) and fallback is not None):
            out.append(glyphs[i])
        elif fallback is not None:
            out.append(fallback(byte))
            derived.append(byte)
        else:
            sys.exit(f"U+{u:04X} (byte {byte}) missing from the {height}-row font")
    return out, derived


def wrap_bytes(values):
    text, line = "", ""
    for v in values:
        item = f" 0x{v:02X}"
        if len(line) + len(item) > 70:
            text += line + "\n//      "
            line = ""
        line += item
    return text + line


def array(name, rows, height, unicode_of):
    lines = [f"const std::uint8_t {name}[256][{height}] = {{"]
    for byte, glyph in enumerate(rows):
        values = ", ".join(f"0x{v:02X}" for v in glyph)
        lines.append(f"    {{{values}}}, // 0x{byte:02X} U+{unicode_of[byte]:04X}")
    lines.append("};")
    return "\n".join(lines)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    unicode_of = cp437_to_unicode()
    font16 = read_psf1(FONT16)
    font14 = read_psf1(FONT14)
    rows16, _ = pick(font16, unicode_of)
    rows14, derived = pick(font14, unicode_of, lambda byte: rows16[byte][1:15])
    for byte in derived:
        g = rows16[byte]
        # Only full-height pieces (box drawing) may lose ink with the rows.
        assert (g[0] == 0 and g[15] == 0) or 0xB0 <= byte <= 0xDF, f"byte {byte:02X}"

    header_comment = (
        "// Generated by scripts/make_glyphs.py; do not edit.\n"
        "// Code page 437 glyphs, one byte per pixel row, bit 7 the leftmost pixel.\n"
        f"// 8x16: {FONT16} from console-data {package_version('console-data')}.\n"
        f"// 8x14: {FONT14} from console-setup-linux "
        f"{package_version('console-setup-linux')};\n"
        "//       bytes it lacks or only stands in for come from the 8x16 glyph less\n"
        "//       its top and bottom rows:\n//      " + wrap_bytes(derived) + "\n")

    h = (header_comment +
         "#pragma once\n\n#include <cstdint>\n\nnamespace platform::detail {\n\n"
         "extern const std::uint8_t glyphs8x14[256][14];\n"
         "extern const std::uint8_t glyphs8x16[256][16];\n\n"
         "} // namespace platform::detail\n")
    cpp = (header_comment + '#include "glyphs.h"\n\nnamespace platform::detail {\n\n' +
           array("glyphs8x14", rows14, 14, unicode_of) + "\n\n" +
           array("glyphs8x16", rows16, 16, unicode_of) +
           "\n\n} // namespace platform::detail\n")
    src = os.path.join(root, "platform", "src")
    with open(os.path.join(src, "glyphs.h"), "w") as f:
        f.write(h)
    with open(os.path.join(src, "glyphs.cpp"), "w") as f:
        f.write(cpp)


if __name__ == "__main__":
    main()
