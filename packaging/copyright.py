#!/usr/bin/env python3
"""Writes packaging/copyright: Arcwood's own license, then the libraries and the font the builds
compile in, ship or link, each as its Debian package's copyright file states it. Run it again
after a library's Debian version changes:  python3 packaging/copyright.py >packaging/copyright"""
import re
import sys

# Debian copyright files whose statements are copied: the package, the name its files are listed
# under here, and which of its "Files:" paragraphs reach the builds.
def sources(files):
    return any(f == "*" or f.startswith(("src/", "include/")) and not f.startswith("src/tools/") for f in files)

def only(*names):
    return lambda files: any(f in names for f in files)

COMPILED = [
    ("libsdl2-2.0-0", "SDL2", only("*", "include/SDL_egl.h", "include/SDL_opengles2_gl2.h",
        "include/SDL_hidapi.h", "src/libm/*", "src/render/SDL_yuv_sw.c", "src/stdlib/SDL_qsort.c")),
    ("libsdl2-ttf-2.0-0", "SDL2_ttf", only("*")),
    ("libfreetype6", "FreeType", sources),
    ("libsdl2-mixer-2.0-0", "SDL2_mixer", only("*")),
    ("libbox2d2", "Box2D", only("*")),
    ("nlohmann-json3-dev", "nlohmann-json", only("*", "include/nlohmann/detail/conversions/to_chars.hpp",
        "include/nlohmann/detail/output/serializer.hpp")),
    ("libglm-dev", "GLM", only("*")),
    ("libcli11-dev", "CLI11", only("*")),
    ("fonts-dejavu-core", "DejaVu", only("*")),
    ("emscripten", "Emscripten", only("*", "system/lib/libc/musl/*", "system/lib/libcxx/*",
        "system/lib/libcxxabi/*", "system/lib/libunwind/*", "system/lib/compiler-rt/*",
        "system/lib/dlmalloc.c")),
]

# The libraries the desktop program and its SDL2 libraries link, installed from Debian with the
# package; their statements stay in their own packages' copyright files.
LINKED = [
    ("libsdl2-image-2.0-0", "SDL2_image", None, None),
    ("libmodplug1", "libmodplug", "2002-2003 Kenton Varda, Olivier Lapicque and others", "public-domain"),
    ("libfluidsynth3", "FluidSynth", None, None),
    ("libvorbisfile3", "libvorbisfile", None, None),
    ("libflac12", "FLAC", None, None),
    ("libmpg123-0", "mpg123", None, None),
    ("libopusfile0", "opusfile", None, None),
    ("libharfbuzz0b", "HarfBuzz", None, None),
    ("libpng16-16", "libpng", None, None),
    ("libjpeg62-turbo", "libjpeg-turbo", "1991-2020 Thomas G. Lane, Guido Vollbeding\n"
        "1999-2006 MIYASAKA Masaru\n2009-2023 D. R. Commander", "IJG and BSD-3-clause and Zlib"),
    ("libtiff6", "LibTIFF", None, None),
    ("libwebp7", "libwebp", "2010 Google Inc.", "BSD-3-clause"),
    ("zlib1g", "zlib", None, None),
    ("libbrotli1", "Brotli", None, None),
    ("libstdc++6", "GCC", "Free Software Foundation, Inc.",
        "GPL-3+ with GCC-Runtime-Library exception"),
    ("libc6", "glibc", "1991-2023 Free Software Foundation, Inc.", "LGPL-2.1+"),
]

HEADER = """\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Arcwood
Upstream-Contact: Arcwood authors <arcwood@example.org>
Comment:
 Arcwood is the game's own code and content. Its desktop program links the
 libraries below as shared libraries of their Debian packages; its browser
 build (arcwood.js, arcwood.wasm) compiles in SDL2, SDL2_ttf, FreeType,
 SDL2_mixer, Box2D and Emscripten's C and C++ runtime, and its arcwood.data
 carries the DejaVu Sans font. Both builds compile in nlohmann-json, GLM and
 CLI11. The libraries those load in turn on a desktop (X11, Wayland,
 PulseAudio, ALSA, GLib and others) are neither copied nor compiled in: each
 is installed with its own Debian package and copyright file.
 .
 Each library's files are named <library>/<path in its source>. Its
 statement is copied from its Debian package's copyright file
 (/usr/share/doc/<package>/copyright), which also covers its parts that
 neither build uses. Licenses referred to without their text (GPL, LGPL,
 Apache-2.0) are found in /usr/share/common-licenses/ on Debian systems and
 at https://spdx.org/licenses/.
 .
 Portions of this software are copyright (c) 2022 The FreeType Project
 (https://freetype.org). All rights reserved.

Files: *
Copyright: 2026 the Arcwood authors
License: Expat
"""

EXPAT = """\
License: Expat
 Permission is hereby granted, free of charge, to any person obtaining a copy
 of this software and associated documentation files (the "Software"), to deal
 in the Software without restriction, including without limitation the rights
 to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 copies of the Software, and to permit persons to whom the Software is
 furnished to do so, subject to the following conditions:
 .
 The above copyright notice and this permission notice shall be included in all
 copies or substantial portions of the Software.
 .
 THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
 SOFTWARE."""


def paragraphs(package):
    with open(f"/usr/share/doc/{package}/copyright", encoding="utf-8") as f:
        text = f.read()
    return [p.strip("\n") for p in re.split(r"\n[ \t]*\n", text) if p.strip()]


def field(paragraph, name):
    m = re.search(rf"^{name}:(.*(?:\n[ \t].*)*)", paragraph, re.M | re.I)
    return m.group(1) if m else None


def license_names(expression):
    return set(re.findall(r"[A-Za-z0-9][\w.+~/-]*", expression)) - {"and", "or", "with", "exception"}


def rename(paragraph, renames):
    head, _, rest = ("\n" + paragraph).partition("\nLicense:")
    first, nl, body = rest.partition("\n")
    for old, new in renames.items():
        first = re.sub(rf"(?<![\w.+~/-]){re.escape(old)}(?![\w.+~/-])", new, first)
    return f"{head}\nLicense:{first}{nl}{body}".lstrip("\n")


def prefixed(paragraph, name):
    files = field(paragraph, "Files").split()
    lines = [f"Files: {' '.join(f'{name}/{f}' for f in files[:1])}"] + [f" {name}/{f}" for f in files[1:]]
    rest = re.sub(r"^Files:.*(?:\n[ \t].*)*\n", "", paragraph, count=1, flags=re.M | re.I)
    rest = re.sub(r"^[ \t]+", " ", rest, flags=re.M)
    return "\n".join(lines) + "\n" + rest


def one_line_copyright(paragraph):
    c = field(paragraph, "Copyright")
    return [l.strip() for l in c.strip().splitlines() if l.strip()]


def main():
    out = [HEADER]
    licenses = {"Expat": EXPAT}
    for package, name, wanted in COMPILED:
        standalone, picked = {}, []
        for p in paragraphs(package):
            files = field(p, "Files")
            if files is None:
                lic = field(p, "License")
                if lic is not None and not p.startswith("Format"):
                    standalone[lic.splitlines()[0].strip()] = p
            elif wanted(files.split()):
                picked.append(p)
        renames = {}
        for lic, text in standalone.items():
            normal = re.sub(r"\s+", " ", text)
            if lic in licenses and re.sub(r"\s+", " ", licenses[lic]) != normal and lic != "Expat":
                renames[lic] = f"{lic}~{name}"
        for p in picked:
            p = rename(p, renames)
            out.append(prefixed(p, name))
            for lic in license_names(field(p, "License").splitlines()[0]):
                base = next((o for o, n in renames.items() if n == lic), lic)
                if lic not in licenses and base in standalone:
                    licenses[lic] = re.sub(r"^License:.*", f"License: {lic}", standalone[base], count=1)
    for package, name, copyright, license in LINKED:
        if copyright is None:
            star = next(p for p in paragraphs(package) if (field(p, "Files") or "").split()[:1] == ["*"])
            copyright = "\n".join(one_line_copyright(star))
            license = field(star, "License").splitlines()[0].strip()
        lines = copyright.splitlines()
        out.append(f"Files: {name}/*\nCopyright: {lines[0]}\n" + "".join(f" {l}\n" for l in lines[1:])
                   + f"License: {license}\n"
                   f" The desktop program links {name}'s library; its full statement is\n"
                   f" /usr/share/doc/{package}/copyright, installed with it.\n")
    out += [licenses[k] + "\n" for k in sorted(licenses, key=str.lower)]
    sys.stdout.write("\n".join(p.rstrip() + "\n" for p in out))


main()
