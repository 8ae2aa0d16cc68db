#!/usr/bin/env python3
"""Checks the Windows resources of a built Orvik executable: the icon group
"APP" and its six images, the version record and the application manifest,
plus the PE header fields that go with them (x64, Windows 10, subsystem).

  check_resources.py --program orvik|orvik-gui [--ico app.ico]
                     [--app-image app-image.png] EXE

--ico also checks that the executable carries exactly the images of that
icon file; --app-image checks the 110 x 110 logo of the windowed program.
Every difference is printed; the exit status is 1 if there was any.
Needs python3 and wrestool (icoutils), which lists the resources
independently of our own reader.
"""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pe_reader  # noqa: E402

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
LANG_NEUTRAL, LANG_HUNGARIAN, LANG_ENGLISH_US = 0, 1038, 1033

# (icon ID, side, stored as PNG, bytes); the PNG's size depends on the artwork.
ICON_ENTRIES = [
    (1, 256, True, None),
    (2, 128, False, 67624),
    (3, 64, False, 16936),
    (4, 48, False, 9640),
    (5, 32, False, 4264),
    (6, 16, False, 1128),
]

EXPECTED_RESOURCES = sorted(
    [(RT_ICON, str(icon_id), LANG_NEUTRAL) for icon_id, _, _, _ in ICON_ENTRIES]
    + [(RT_GROUP_ICON, "APP", LANG_NEUTRAL),
       (RT_VERSION, "1", LANG_HUNGARIAN),
       (RT_MANIFEST, "1", LANG_ENGLISH_US)])

FIXED_VERSION = {
    "Signature": 0xFEEF04BD,
    "FileVersionMS": 0x00000003, "FileVersionLS": 0x00020000,  # 0.3.2.0
    "ProductVersionMS": 0x00000003, "ProductVersionLS": 0x00020000,
    "FileFlagsMask": 0x3F,
    "FileFlags": 0,
    "FileOS": 0x40004,
    "FileType": 1,
    "FileSubtype": 0,
    "FileDateMS": 0, "FileDateLS": 0,
}
STRING_TABLE = "040e04b0"
TRANSLATION = struct.pack("<HH", 0x040E, 0x04B0)
DESCRIPTION = "Kép konvertáló Inno Setup telepítőhöz"


def version_strings(file_description, internal_name):
    return [
        ("Comments", DESCRIPTION),
        ("CompanyName", "Tervale"),
        ("FileDescription", file_description),
        ("FileVersion", "0.3.2"),
        ("InternalName", internal_name),
        ("OriginalFilename", internal_name + ".exe"),
        ("ProductName", "Orvik"),
        ("ProductVersion", "0.3.2"),
    ]


ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
XML_DECLARATION = b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'


def E(namespace, tag, attributes=None, text=None, *children):
    """An element in the form manifest_tree() gives."""
    return ("{%s}%s" % (namespace, tag), tuple(sorted((attributes or {}).items())),
            text, tuple(children))


def assembly(*children):
    return E(ASM_V1, "assembly", {"manifestVersion": "1.0"}, None, *children)


ORVIK_MANIFEST = assembly(
    E(ASM_V1, "assemblyIdentity", {"type": "win32", "name": "Tervale.Orvik",
                                   "version": "0.3.2.0", "processorArchitecture": "*"}),
    E(ASM_V1, "description", None, "Orvik - " + DESCRIPTION),
    E(COMPATIBILITY, "compatibility", None, None,
      E(COMPATIBILITY, "application", None, None,
        *[E(COMPATIBILITY, "supportedOS", {"Id": os_id}) for os_id in (
            "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
            "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
            "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
            "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}")])),
    E(ASM_V3, "application", None, None,
      E(ASM_V3, "windowsSettings", None, None,
        E(SETTINGS_2005, "dpiAware", None, "true"),
        E(SETTINGS_2016, "dpiAwareness", None, "system"))),
    E(ASM_V3, "trustInfo", None, None,
      E(ASM_V3, "security", None, None,
        E(ASM_V3, "requestedPrivileges", None, None,
          E(ASM_V3, "requestedExecutionLevel", {"level": "asInvoker", "uiAccess": "false"})))),
)

GUI_MANIFEST = assembly(
    E(ASM_V1, "assemblyIdentity", {"version": "1.0.0.0", "processorArchitecture": "*",
                                   "name": "Orvik", "type": "win32"}),
    E(ASM_V1, "dependency", None, None,
      E(ASM_V1, "dependentAssembly", None, None,
        E(ASM_V1, "assemblyIdentity", {
            "type": "win32", "name": "Microsoft.Windows.Common-Controls",
            "version": "6.0.0.0", "processorArchitecture": "*",
            "publicKeyToken": "6595b64144ccf1df", "language": "*"}))),
    E(ASM_V3, "application", None, None,
      E(ASM_V3, "windowsSettings", None, None,
        E(SETTINGS_2016, "dpiAwareness", None, "PerMonitorV2, PerMonitor"),
        E(SETTINGS_2005, "dpiAware", None, "True"))),
)

IMAGE_SUBSYSTEM_WINDOWS_GUI, IMAGE_SUBSYSTEM_WINDOWS_CUI = 2, 3
PROGRAMS = {
    "orvik": {
        "subsystem": IMAGE_SUBSYSTEM_WINDOWS_CUI,
        "strings": version_strings("Orvik - " + DESCRIPTION, "orvik"),
        "manifest": ORVIK_MANIFEST,
    },
    "orvik-gui": {
        "subsystem": IMAGE_SUBSYSTEM_WINDOWS_GUI,
        "strings": version_strings("Orvik GUI - " + DESCRIPTION, "orvik-gui"),
        "manifest": GUI_MANIFEST,
    },
}


class Report:
    def __init__(self):
        self.failures = []

    def expect(self, condition, message):
        if not condition:
            self.failures.append(message)
        return condition

    def equal(self, what, actual, expected):
        return self.expect(actual == expected, "%s: got %r, want %r" % (what, actual, expected))


def check_header(report, exe, program):
    report.equal("machine", hex(exe.machine), hex(0x8664))
    report.equal("operating-system version", exe.os_version, (10, 0))
    report.equal("subsystem version", exe.subsystem_version, (10, 0))
    report.equal("subsystem", exe.subsystem, PROGRAMS[program]["subsystem"])


def resource_key(resource):
    return (resource.type, str(resource.name), resource.language)


def check_resource_list(report, exe, exe_path):
    listed = sorted(resource_key(r) for r in exe.resources)
    report.equal("resources (type, name, language)", listed, EXPECTED_RESOURCES)

    # The same list as wrestool sees it.
    wrestool = shutil.which("wrestool")
    if not report.expect(wrestool, "wrestool not found (Debian package icoutils)"):
        return
    out = subprocess.run([wrestool, "-l", exe_path], capture_output=True, text=True)
    pattern = re.compile(r"--type=(\d+) --name='?([^' ]+)'? --language=(\d+) \[.*size=(\d+)\]")
    seen = []
    for line in out.stdout.splitlines():
        m = pattern.match(line)
        if report.expect(m, "wrestool -l: line not understood: %r" % line):
            seen.append((int(m[1]), m[2], int(m[3]), int(m[4])))
    ours = [resource_key(r) + (len(r.data),) for r in exe.resources]
    report.equal("wrestool -l (type, name, language, size)", sorted(seen), sorted(ours))


def find(exe, rtype, name, language):
    for r in exe.resources:
        if resource_key(r) == (rtype, str(name), language):
            return r.data
    return None


def check_png(report, what, data, side):
    if not report.equal(what + ": signature", data[:8], b"\x89PNG\r\n\x1a\n"):
        return
    pos, chunks = 8, []
    while pos + 8 <= len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        crc = struct.unpack_from(">I", data, pos + 8 + length)[0]
        report.equal("%s: CRC of %s" % (what, kind), crc, zlib.crc32(kind + body))
        chunks.append((kind, body))
        pos += 12 + length
    if not report.expect(chunks and chunks[0][0] == b"IHDR", what + ": IHDR is not the first chunk"):
        return
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    report.equal(what + ": size", (width, height), (side, side))
    report.equal(what + ": bit depth", depth, 8)
    report.equal(what + ": colour type (6 = RGBA)", colour, 6)
    report.equal(what + ": last chunk", chunks[-1][0], b"IEND")
    try:
        raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    except zlib.error as e:
        report.expect(False, "%s: image data does not inflate: %s" % (what, e))
        return
    if interlace == 0:
        report.equal(what + ": inflated bytes", len(raw), height * (1 + 4 * width))


def check_bitmap(report, what, data, side, size):
    report.equal(what + ": bytes", len(data), size)
    header = struct.unpack_from("<IiiHHI", data)
    report.equal(what + ": BITMAPINFOHEADER size, width, height, planes, bits, compression",
                 header, (40, side, 2 * side, 1, 32, 0))
    mask_stride = 4 * -(-side // 32)
    pixels = data[40:40 + 4 * side * side]
    mask = data[40 + 4 * side * side:]
    if not report.equal(what + ": AND mask bytes", len(mask), side * mask_stride):
        return
    wrong = 0
    alphas = []
    for row in range(side):
        for x in range(side):
            alpha = pixels[(row * side + x) * 4 + 3]
            bit = mask[row * mask_stride + x // 8] >> (7 - x % 8) & 1
            wrong += bit != (alpha == 0)
            alphas.append(alpha)
    report.equal(what + ": pixels whose AND mask bit disagrees with their alpha", wrong, 0)
    report.expect(0 in alphas and 255 in alphas,
                  what + ": should have both transparent and opaque pixels")


def check_icons(report, exe):
    group = find(exe, RT_GROUP_ICON, "APP", LANG_NEUTRAL)
    if not report.expect(group is not None, "no icon group APP"):
        return
    reserved, kind, count = struct.unpack_from("<HHH", group)
    report.equal("icon group header (reserved, type, count)", (reserved, kind, count),
                 (0, 1, len(ICON_ENTRIES)))
    report.equal("icon group bytes", len(group), 6 + 14 * count)
    for index, (icon_id, side, is_png, size) in enumerate(ICON_ENTRIES):
        what = "icon %d (%d x %d)" % (icon_id, side, side)
        if 6 + 14 * (index + 1) > len(group):
            break
        entry = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
        image = find(exe, RT_ICON, icon_id, LANG_NEUTRAL)
        if not report.expect(image is not None, what + ": no RT_ICON resource"):
            continue
        report.equal(what + ": group entry (width, height, colours, reserved, planes, bits, bytes, ID)",
                     entry, (side % 256, side % 256, 0, 0, 1, 32, len(image), icon_id))
        if is_png:
            check_png(report, what, image, side)
        else:
            report.expect(not image.startswith(b"\x89PNG"), what + ": stored as PNG, want a bitmap")
            check_bitmap(report, what, image, side, size)


def check_icons_match_file(report, exe, ico_path):
    with open(ico_path, "rb") as f:
        ico = f.read()
    reserved, kind, count = struct.unpack_from("<HHH", ico)
    report.equal(ico_path + ": header", (reserved, kind, count), (0, 1, len(ICON_ENTRIES)))
    for index in range(min(count, len(ICON_ENTRIES))):
        size, offset = struct.unpack_from("<II", ico, 6 + 16 * index + 8)
        icon_id = ICON_ENTRIES[index][0]
        report.expect(find(exe, RT_ICON, icon_id, LANG_NEUTRAL) == ico[offset:offset + size],
                      "icon %d differs from entry %d of %s" % (icon_id, index + 1, ico_path))


def check_version(report, exe, program):
    data = find(exe, RT_VERSION, 1, LANG_HUNGARIAN)
    if not report.expect(data is not None, "no version record 1 in language 1038"):
        return
    try:
        root, end = pe_reader.parse_version_block(data)
        fixed = pe_reader.fixed_file_info(root)
    except pe_reader.FormatError as e:
        report.expect(False, "version record: %s" % e)
        return
    report.equal("version record key", root.key, "VS_VERSION_INFO")
    for name, value in FIXED_VERSION.items():
        report.equal("version record " + name, hex(fixed[name]), hex(value))
    report.equal("version record children", [c.key for c in root.children],
                 ["StringFileInfo", "VarFileInfo"])
    for child in root.children:
        if child.key == "StringFileInfo":
            report.equal("string tables", [t.key for t in child.children], [STRING_TABLE])
            for table in child.children[:1]:
                try:
                    strings = [(s.key, s.text()) for s in table.children]
                except pe_reader.FormatError as e:
                    report.expect(False, "string table: %s" % e)
                    continue
                report.equal("string table " + table.key, strings, PROGRAMS[program]["strings"])
        elif child.key == "VarFileInfo":
            variables = [(v.key, v.value) for v in child.children]
            report.equal("VarFileInfo", variables, [("Translation", TRANSLATION)])


def manifest_tree(element):
    text = (element.text or "").strip() or None
    return (element.tag, tuple(sorted(element.attrib.items())), text,
            tuple(manifest_tree(child) for child in element))


def describe_difference(actual, expected, path="/"):
    """The first place where two manifest trees differ, as a readable line."""
    here = path + expected[0]
    for part, label in ((0, "element"), (1, "attributes"), (2, "text")):
        if actual[part] != expected[part]:
            return "%s: %s %r, want %r" % (path + actual[0], label, actual[part], expected[part])
    if len(actual[3]) != len(expected[3]):
        return "%s: children %s, want %s" % (here, [c[0] for c in actual[3]], [c[0] for c in expected[3]])
    for a, e in zip(actual[3], expected[3]):
        if a != e:
            return describe_difference(a, e, here + "/")
    return None


def check_manifest(report, exe, program):
    data = find(exe, RT_MANIFEST, 1, LANG_ENGLISH_US)
    if not report.expect(data is not None, "no manifest 1 in language 1033"):
        return
    report.expect(data.startswith(XML_DECLARATION),
                  "manifest should begin with %s, begins with %r" % (XML_DECLARATION.decode(), data[:60]))
    try:
        root = ET.fromstring(data)
    except ET.ParseError as e:
        report.expect(False, "manifest is not well-formed XML: %s" % e)
        return
    actual = manifest_tree(root)
    expected = PROGRAMS[program]["manifest"]
    report.expect(actual == expected, "manifest: %s" % describe_difference(actual, expected))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True, choices=sorted(PROGRAMS))
    parser.add_argument("--ico")
    parser.add_argument("--app-image")
    parser.add_argument("exe")
    args = parser.parse_args()

    report = Report()
    try:
        exe = pe_reader.read_executable(args.exe)
    except (OSError, pe_reader.FormatError, struct.error) as e:
        print("%s: cannot read: %s" % (args.exe, e))
        return 1
    check_header(report, exe, args.program)
    check_resource_list(report, exe, args.exe)
    check_icons(report, exe)
    if args.ico:
        check_icons_match_file(report, exe, args.ico)
    check_version(report, exe, args.program)
    check_manifest(report, exe, args.program)
    if args.app_image:
        with open(args.app_image, "rb") as f:
            check_png(report, args.app_image, f.read(), 110)

    for failure in report.failures:
        print("FAIL " + failure)
    if report.failures:
        print("%s: %d difference(s)" % (args.exe, len(report.failures)))
        return 1
    print("%s: resources of %s as expected" % (args.exe, args.program))
    return 0


if __name__ == "__main__":
    sys.exit(main())
