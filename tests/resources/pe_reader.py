"""Reads what the resource test needs from a 64-bit Windows executable:
a few header fields, the resource tree, and the inside of a version record.
Standard library only."""

import struct
from dataclasses import dataclass, field

RESOURCE_DIRECTORY_INDEX = 2


class FormatError(Exception):
    pass


@dataclass
class Resource:
    type: object  # int ID or str name
    name: object
    language: int
    data: bytes


@dataclass
class Executable:
    machine: int
    optional_magic: int
    os_version: tuple
    subsystem_version: tuple
    subsystem: int
    resources: list


def read_executable(path):
    with open(path, "rb") as f:
        image = f.read()
    if image[:2] != b"MZ":
        raise FormatError("no MZ header")
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise FormatError("no PE signature")
    machine, section_count = struct.unpack_from("<HH", image, pe + 4)
    optional_size = struct.unpack_from("<H", image, pe + 20)[0]
    opt = pe + 24
    magic = struct.unpack_from("<H", image, opt)[0]
    if magic != 0x20B:
        raise FormatError("not a PE32+ image (optional header magic 0x%x)" % magic)
    os_major, os_minor = struct.unpack_from("<HH", image, opt + 40)
    sub_major, sub_minor = struct.unpack_from("<HH", image, opt + 48)
    subsystem = struct.unpack_from("<H", image, opt + 68)[0]
    dir_count = struct.unpack_from("<I", image, opt + 108)[0]
    if dir_count <= RESOURCE_DIRECTORY_INDEX:
        raise FormatError("no resource directory entry")
    res_rva, res_size = struct.unpack_from("<II", image, opt + 112 + 8 * RESOURCE_DIRECTORY_INDEX)

    sections = []
    table = opt + optional_size
    for i in range(section_count):
        vsize, vaddr, raw_size, raw_ptr = struct.unpack_from("<IIII", image, table + 40 * i + 8)
        sections.append((vaddr, max(vsize, raw_size), raw_ptr))

    def file_offset(rva):
        for vaddr, size, raw_ptr in sections:
            if vaddr <= rva < vaddr + size:
                return rva - vaddr + raw_ptr
        raise FormatError("address 0x%x lies in no section" % rva)

    resources = []
    if res_rva and res_size:
        resources = _read_resource_tree(image, file_offset(res_rva), file_offset)
    return Executable(machine, magic, (os_major, os_minor), (sub_major, sub_minor),
                      subsystem, resources)


def _read_resource_tree(image, root, file_offset):
    def entries(directory):
        named, numbered = struct.unpack_from("<HH", image, directory + 12)
        for i in range(named + numbered):
            key, target = struct.unpack_from("<II", image, directory + 16 + 8 * i)
            if key & 0x80000000:
                at = root + (key & 0x7FFFFFFF)
                length = struct.unpack_from("<H", image, at)[0]
                key = image[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            yield key, target

    def subdirectory(target):
        if not target & 0x80000000:
            raise FormatError("resource tree too shallow")
        return root + (target & 0x7FFFFFFF)

    found = []
    for type_key, type_target in entries(root):
        for name_key, name_target in entries(subdirectory(type_target)):
            for lang_key, data_target in entries(subdirectory(name_target)):
                if data_target & 0x80000000:
                    raise FormatError("resource tree too deep")
                rva, size = struct.unpack_from("<II", image, root + data_target)
                at = file_offset(rva)
                found.append(Resource(type_key, name_key, lang_key, image[at:at + size]))
    return found


@dataclass
class VersionBlock:
    """One node of a VS_VERSIONINFO record: key, value type (1 text, 0 binary),
    value and child blocks."""
    key: str
    value_type: int
    value: bytes
    children: list = field(default_factory=list)

    def text(self):
        if self.value_type != 1:
            raise FormatError("%s holds no text" % self.key)
        decoded = self.value.decode("utf-16-le")
        if not decoded.endswith("\0"):
            raise FormatError("%s: text without its terminating zero" % self.key)
        return decoded[:-1]


def _align4(offset):
    return (offset + 3) & ~3


def parse_version_block(data, pos=0):
    """Parses the block at pos; returns (block, offset just past it)."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, pos)
    end = pos + length
    if length < 6 or end > len(data):
        raise FormatError("version block at %d has a bad length %d" % (pos, length))
    key_end = pos + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
        if key_end >= end:
            raise FormatError("version block key runs past its block")
    key = data[pos + 6:key_end].decode("utf-16-le")
    at = _align4(key_end + 2)
    value_bytes = value_length * 2 if value_type == 1 else value_length
    value = data[at:at + value_bytes]
    if at + value_bytes > end:
        raise FormatError("value of %s runs past its block" % key)
    block = VersionBlock(key, value_type, value)
    at = _align4(at + value_bytes)
    while at < end:
        child, at = parse_version_block(data, at)
        block.children.append(child)
        at = _align4(at)
    return block, end


FIXED_FILE_INFO = struct.Struct("<13I")
FIXED_FIELDS = ("Signature", "StrucVersion", "FileVersionMS", "FileVersionLS",
                "ProductVersionMS", "ProductVersionLS", "FileFlagsMask", "FileFlags",
                "FileOS", "FileType", "FileSubtype", "FileDateMS", "FileDateLS")


def fixed_file_info(root):
    if len(root.value) != FIXED_FILE_INFO.size:
        raise FormatError("VS_FIXEDFILEINFO has %d bytes" % len(root.value))
    return dict(zip(FIXED_FIELDS, FIXED_FILE_INFO.unpack(root.value)))
