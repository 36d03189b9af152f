"""Checks the built start_menu_link.exe: its image settings, its imports and
its four resources, read with pefile as any Windows tool would see them.

Usage: check_image.py --image EXE --map MAP --nm NM --icon ICO --version A.B.C.D
                      [unittest options]
MAP is the linker's map of the image, NM the toolchain's nm; with them the
run time's start-up and TLS callbacks are found by name.
Needs Debian's python3 with python3-pefile.
"""

import argparse
import os
import re
import struct
import subprocess
import sys
import unittest
from collections import namedtuple

import pefile

IMAGE = None        # pefile.PE of the executable
IMAGE_PATH = None
ICON_PATH = None
VERSION = None      # the four version numbers, as a tuple
RUN_TIME = None     # addresses in the run time's start-up, as RunTime

LANG_EN_US = 0x0409
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
DEFAULT_STACK_COOKIE = 0x00002B992DDFA232
IMAGE_GUARD_CF_INSTRUMENTED = 0x100

COMPANY = "Orvex"
PRODUCT = "Orvex Start Menu Link"
COPYRIGHT = "Copyright (C) 2026 Orvex"

MANIFEST_LINES = [
    "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>",
    "<assembly xmlns='urn:schemas-microsoft-com:asm.v1' manifestVersion='1.0'>",
    '  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">',
    "    <security>",
    "      <requestedPrivileges>",
    "        <requestedExecutionLevel level='asInvoker' uiAccess='false' />",
    "      </requestedPrivileges>",
    "    </security>",
    "  </trustInfo>",
    "</assembly>",
]

ICON_IMAGE_SIZE = 40 + 32 * 32 * 4 + 32 * 4


# --- Helpers -------------------------------------------------------------------

def directory(index):
    return IMAGE.OPTIONAL_HEADER.DATA_DIRECTORY[index]


def section_at(va):
    rva = va - IMAGE.OPTIONAL_HEADER.ImageBase
    for section in IMAGE.sections:
        if section.VirtualAddress <= rva < section.VirtualAddress + max(section.Misc_VirtualSize, section.SizeOfRawData):
            return section
    return None


def qword_at(va):
    return IMAGE.get_qword_at_rva(va - IMAGE.OPTIONAL_HEADER.ImageBase)


def bytes_at(va, count):
    return IMAGE.get_data(va - IMAGE.OPTIONAL_HEADER.ImageBase, count)


def tls_callbacks():
    """The TLS directory's null-terminated array of callbacks; a few more than
    the run time's are enough to tell."""
    callbacks = []
    slot = IMAGE.DIRECTORY_ENTRY_TLS.struct.AddressOfCallBacks
    while slot and len(callbacks) <= 8 and (callback := qword_at(slot)) != 0:
        callbacks.append(callback)
        slot += 8
    return callbacks


def relocated_rvas():
    """The RVAs of the 64-bit addresses that the loader adjusts on a rebase."""
    dir64 = pefile.RELOCATION_TYPE["IMAGE_REL_BASED_DIR64"]
    return {entry.rva for block in getattr(IMAGE, "DIRECTORY_ENTRY_BASERELOC", [])
            for entry in block.entries if entry.type == dir64}


RunTime = namedtuple("RunTime", "main_start_up tls_callbacks")
MapSymbol = namedtuple("MapSymbol", "address section_start input_file")

MAP_INPUT_SECTION = re.compile(r"^ \.\S+$")
MAP_INPUT_PLACEMENT = re.compile(r"^(?: (\.\S+))?\s+0x([0-9a-f]+)\s+0x[0-9a-f]+\s+(\S.*)$")
MAP_SYMBOL = re.compile(r"^\s+0x([0-9a-f]+)\s+([^\s=]+)$")


def read_link_map(path):
    """The global symbols that ld's map lists, each with the start of the
    input section that holds it and that section's file."""
    symbols = {}
    placement = None
    with open(path) as file:
        lines = iter(file)
        for line in lines:
            if line.startswith("Linker script and memory map"):
                break
        for line in lines:
            line = line.rstrip("\n")
            # A long section name stands on a line of its own.
            if MAP_INPUT_SECTION.match(line):
                continue
            if match := MAP_INPUT_PLACEMENT.match(line):
                placement = (int(match[2], 16), match[3])
            elif (match := MAP_SYMBOL.match(line)) and placement:
                symbols[match[2]] = MapSymbol(int(match[1], 16), *placement)
    return symbols


def object_symbol_offsets(nm, input_file):
    """Every symbol defined in one object file, static ones too, at its offset
    in its section; `input_file` is the map's name for it, "archive(member)"
    for an archive member."""
    member = re.fullmatch(r"(.*)\((.*)\)", input_file)
    path, prefix = (member[1], f"{member[1]}:{member[2]}:") if member else (input_file, f"{input_file}:")
    listing = subprocess.run([nm, "--print-file-name", "--defined-only", path],
                             check=True, capture_output=True, text=True).stdout
    offsets = {}
    for line in listing.splitlines():
        location, _, name = line.split(" ", 2)
        if location.startswith(prefix):
            offsets[name] = int(location[len(prefix):], 16)
    return offsets


def find_run_time(map_path, nm):
    symbols = read_link_map(map_path)
    for name in ("mainCRTStartup", "__dyn_tls_init"):
        if name not in symbols:
            raise SystemExit(f"check_image: the map {map_path} names no {name}")
    # mingw-w64's TLS support registers __dyn_tls_init and the static
    # __dyn_tls_dtor, in this order; the map names only the first, so both
    # are placed by their offsets in the object that holds them.
    init = symbols["__dyn_tls_init"]
    names = ("__dyn_tls_init", "__dyn_tls_dtor")
    offsets = object_symbol_offsets(nm, init.input_file)
    if not offsets.keys() >= set(names):
        raise SystemExit(f"check_image: nm finds no {' or '.join(names)} in {init.input_file}")
    callbacks = [init.section_start + offsets[name] for name in names]
    if callbacks[0] != init.address:
        raise SystemExit(f"check_image: nm's offsets in {init.input_file} do not match the map")
    return RunTime(symbols["mainCRTStartup"].address, callbacks)


Resource = namedtuple("Resource", "type name language data")


def resources():
    """Every resource as (type, name, language, data); names are ints or strs."""
    found = []
    for type_entry in IMAGE.DIRECTORY_ENTRY_RESOURCE.entries:
        for name_entry in type_entry.directory.entries:
            name = str(name_entry.name) if name_entry.name is not None else name_entry.id
            for language_entry in name_entry.directory.entries:
                entry = language_entry.data.struct
                found.append(Resource(type_entry.id, name, language_entry.id,
                                      IMAGE.get_data(entry.OffsetToData, entry.Size)))
    return found


def resource(type_id, name):
    matches = [r for r in resources() if r.type == type_id and r.name == name]
    if len(matches) != 1:
        raise AssertionError(f"expected one resource of type {type_id} named {name!r}, found {len(matches)}")
    return matches[0]


VersionNode = namedtuple("VersionNode", "length key type value children")


def align4(offset):
    return (offset + 3) & ~3


def parse_version_node(data, offset=0):
    """One node of the version resource's tree: length, value length, type,
    key, value, children, each part aligned to 32 bits."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    position = align4(key_end + 2)
    if value_type == 1:     # text, counted in characters
        value_end = min(position + 2 * value_length, end)
        value = data[position:value_end].decode("utf-16-le").rstrip("\0")
    else:
        value_end = position + value_length
        value = data[position:value_end]
    position = align4(value_end)
    children = []
    while position < end:
        child_length, = struct.unpack_from("<H", data, position)
        children.append(parse_version_node(data, position))
        position = align4(position + child_length)
    return VersionNode(length, key, value_type, value, children)


def version_tree():
    return parse_version_node(resource(RT_VERSION, 1).data)


def child(node, key):
    matches = [c for c in node.children if c.key == key]
    if len(matches) != 1:
        raise AssertionError(f"expected one block {key!r} under {node.key!r}, found keys {[c.key for c in node.children]}")
    return matches[0]


# --- Image settings --------------------------------------------------------------

class ImageSettings(unittest.TestCase):

    def test_is_a_pe32_plus_x86_64_executable(self):
        characteristics = IMAGE.FILE_HEADER.Characteristics
        self.assertEqual(IMAGE.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"])
        self.assertEqual(IMAGE.OPTIONAL_HEADER.Magic, pefile.OPTIONAL_HEADER_MAGIC_PE_PLUS, "not PE32+")
        self.assertTrue(characteristics & 0x0002, "not flagged as an executable image")
        self.assertTrue(characteristics & 0x0020, "not large-address-aware")
        self.assertFalse(characteristics & 0x2000, "flagged as a DLL")
        self.assertFalse(characteristics & 0x0001, "relocations stripped")

    def test_runs_in_the_gui_subsystem(self):
        self.assertEqual(IMAGE.OPTIONAL_HEADER.Subsystem, 2, "not IMAGE_SUBSYSTEM_WINDOWS_GUI")

    def test_entry_is_the_narrow_main_start_up(self):
        entry = IMAGE.OPTIONAL_HEADER.ImageBase + IMAGE.OPTIONAL_HEADER.AddressOfEntryPoint
        self.assertEqual(hex(entry), hex(RUN_TIME.main_start_up), "the entry is not mainCRTStartup")

    def test_time_stamps_are_fixed(self):
        # So that two builds of one commit are byte-identical.
        self.assertEqual(IMAGE.FILE_HEADER.TimeDateStamp, 0, "the file header's time stamp")
        self.assertEqual(IMAGE.DIRECTORY_ENTRY_RESOURCE.struct.TimeDateStamp, 0, "the resource directory's time stamp")

    def test_versions(self):
        header = IMAGE.OPTIONAL_HEADER
        self.assertEqual((header.MajorOperatingSystemVersion, header.MinorOperatingSystemVersion), (6, 0), "OS version")
        self.assertEqual((header.MajorSubsystemVersion, header.MinorSubsystemVersion), (6, 0), "subsystem version")
        self.assertEqual((header.MajorImageVersion, header.MinorImageVersion), (0, 0), "image version")

    def test_dll_characteristics_are_exactly_aslr_high_entropy_nx_and_terminal_server_aware(self):
        self.assertEqual(hex(IMAGE.OPTIONAL_HEADER.DllCharacteristics), hex(0x8160))

    def test_has_base_relocations(self):
        relocations = directory(pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"])
        self.assertGreater(relocations.Size, 0, "no base relocation table")

    def test_stack_and_heap_reserve_1_mib_and_commit_4_kib(self):
        header = IMAGE.OPTIONAL_HEADER
        self.assertEqual((header.SizeOfStackReserve, header.SizeOfStackCommit), (0x100000, 0x1000), "stack")
        self.assertEqual((header.SizeOfHeapReserve, header.SizeOfHeapCommit), (0x100000, 0x1000), "heap")

    def test_checksum_is_not_computed_and_image_is_not_signed(self):
        self.assertEqual(IMAGE.OPTIONAL_HEADER.CheckSum, 0, "header checksum")
        certificates = directory(pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_SECURITY"])
        self.assertEqual((certificates.VirtualAddress, certificates.Size), (0, 0), "certificate table")

    def test_exports_nothing(self):
        exports = directory(pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_EXPORT"])
        self.assertEqual((exports.VirtualAddress, exports.Size), (0, 0), "export directory")

    def test_thread_local_storage_has_the_run_times_callbacks_alone(self):
        # The template holds the run time's per-thread data. mingw-w64's
        # start-up registers two TLS callbacks, which this toolchain cannot
        # leave out; there must be no other.
        self.assertTrue(hasattr(IMAGE, "DIRECTORY_ENTRY_TLS"), "no TLS directory")
        self.assertEqual([hex(c) for c in tls_callbacks()], [hex(c) for c in RUN_TIME.tls_callbacks],
                         "TLS callbacks other than __dyn_tls_init and __dyn_tls_dtor")


class LoadConfiguration(unittest.TestCase):

    def setUp(self):
        self.assertTrue(hasattr(IMAGE, "DIRECTORY_ENTRY_LOAD_CONFIG"), "no load configuration")
        self.config = IMAGE.DIRECTORY_ENTRY_LOAD_CONFIG.struct

    def test_size_ends_with_the_guard_flags(self):
        entry = directory(pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG"])
        self.assertEqual(self.config.Size, entry.Size, "structure size differs from the directory's")
        self.assertEqual(hex(self.config.Size), hex(self.config.get_field_relative_offset("GuardFlags") + 4),
                         "the structure does not end with the guard flags")

    def test_holds_nothing_but_its_size_the_cookie_and_the_guard_fields(self):
        kept = {"Size", "SecurityCookie", "GuardCFCheckFunctionPointer", "GuardCFDispatchFunctionPointer",
                "GuardCFFunctionTable", "GuardCFFunctionCount", "GuardFlags"}
        for names in self.config.__keys__:
            name = names[0]
            if name not in kept:
                with self.subTest(name):
                    self.assertEqual(hex(getattr(self.config, name)), hex(0))

    def test_pointers_are_relocated(self):
        # Otherwise, after a rebase, the loader would find them outside the image.
        config_rva = directory(pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG"]).VirtualAddress
        relocated = relocated_rvas()
        for name in ("SecurityCookie", "GuardCFCheckFunctionPointer", "GuardCFDispatchFunctionPointer"):
            with self.subTest(name):
                field_rva = config_rva + self.config.get_field_relative_offset(name)
                self.assertTrue(field_rva in relocated, f"no base relocation for {name} at RVA {field_rva:#x}")

    def test_names_the_stack_cookie_in_its_start_value(self):
        cookie = self.config.SecurityCookie
        section = section_at(cookie)
        self.assertIsNotNone(section, "the security cookie lies outside the image")
        self.assertTrue(section.Characteristics & pefile.SECTION_CHARACTERISTICS["IMAGE_SCN_MEM_WRITE"],
                        "the security cookie lies in a read-only section")
        # The loader seeds only a cookie that still holds the well-known value.
        self.assertEqual(hex(qword_at(cookie)), hex(DEFAULT_STACK_COOKIE))

    def test_control_flow_guard_is_off(self):
        self.assertFalse(IMAGE.OPTIONAL_HEADER.DllCharacteristics & 0x4000, "IMAGE_DLLCHARACTERISTICS_GUARD_CF set")
        self.assertEqual(hex(self.config.GuardFlags), hex(IMAGE_GUARD_CF_INSTRUMENTED), "guard flags")
        self.assertEqual((self.config.GuardCFFunctionTable, self.config.GuardCFFunctionCount), (0, 0),
                         "a table of valid call targets")

    def test_guard_routines_check_nothing(self):
        cases = [("check", self.config.GuardCFCheckFunctionPointer, b"\xc3"),          # ret
                 ("dispatch", self.config.GuardCFDispatchFunctionPointer, b"\xff\xe0")]  # jmp rax
        for name, pointer, code in cases:
            with self.subTest(name):
                self.assertIsNotNone(section_at(pointer), f"the {name} pointer lies outside the image")
                routine = qword_at(pointer)
                section = section_at(routine)
                self.assertIsNotNone(section, f"the {name} routine lies outside the image")
                self.assertTrue(section.Characteristics & pefile.SECTION_CHARACTERISTICS["IMAGE_SCN_MEM_EXECUTE"],
                                f"the {name} routine is not code")
                self.assertEqual(bytes_at(routine, len(code)).hex(), code.hex(), f"the {name} routine")


class StackBufferChecks(unittest.TestCase):

    def test_checked_code_reads_the_cookie(self):
        # GCC's checked functions reach the cookie, defined elsewhere, through
        # a pointer slot: count the RIP-relative loads ("mov r64, [rip+d]") of
        # such slots. The load configuration's own copy of the address is no slot.
        base = IMAGE.OPTIONAL_HEADER.ImageBase
        cookie = IMAGE.DIRECTORY_ENTRY_LOAD_CONFIG.struct.SecurityCookie
        config_rva = directory(pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG"]).VirtualAddress
        mapped = IMAGE.get_memory_mapped_image()
        slots = {rva for rva in range(0, len(mapped) - 7, 8)
                 if struct.unpack_from("<Q", mapped, rva)[0] == cookie and rva != config_rva + 0x58}
        loads = 0
        for section in IMAGE.sections:
            if not section.Characteristics & pefile.SECTION_CHARACTERISTICS["IMAGE_SCN_MEM_EXECUTE"]:
                continue
            code = section.get_data()
            for at in range(len(code) - 7):
                if code[at] in (0x48, 0x4C) and code[at + 1] == 0x8B and code[at + 2] & 0xC7 == 0x05:
                    displacement, = struct.unpack_from("<i", code, at + 3)
                    if section.VirtualAddress + at + 7 + displacement in slots:
                        loads += 1
        self.assertTrue(slots, f"no pointer to the cookie at {cookie:#x} in the image")
        self.assertGreater(loads, 0, "no code loads the cookie: stack-buffer checks are off")


# --- Imports ---------------------------------------------------------------------

class Imports(unittest.TestCase):

    def setUp(self):
        self.imports = {entry.dll.decode().lower(): entry.imports for entry in IMAGE.DIRECTORY_ENTRY_IMPORT}

    def names(self, library):
        self.assertIn(library, self.imports)
        return {symbol.name.decode() for symbol in self.imports[library] if symbol.name}

    def test_imports_from_the_system_libraries_alone(self):
        # mingw-w64's C run time lives in msvcrt.dll, a system library.
        self.assertEqual(sorted(self.imports), ["kernel32.dll", "msvcrt.dll", "ole32.dll", "shell32.dll"])

    def test_imports_by_name_only(self):
        for library, symbols in self.imports.items():
            with self.subTest(library):
                self.assertEqual([s.ordinal for s in symbols if not s.name], [], "imports by ordinal")

    def test_program_functions(self):
        self.assertEqual(self.names("shell32.dll"), {"SHGetKnownFolderPath"})
        self.assertEqual(self.names("ole32.dll"),
                         {"CoInitialize", "CoCreateInstance", "CoTaskMemAlloc", "CoTaskMemFree", "PropVariantClear"})
        self.assertIn("MultiByteToWideChar", self.names("kernel32.dll"))

    def test_stack_check_failure_functions(self):
        # Every other KERNEL32 import serves the run time. Among them are the
        # stack-check failure routine's: the real probe for fast fail, not a
        # test's stand-in, and the way out where fast fail is missing.
        self.assertLessEqual({"IsProcessorFeaturePresent", "GetCurrentProcess", "TerminateProcess"},
                             self.names("kernel32.dll"))

    def test_no_delay_loaded_or_bound_imports(self):
        for name in ("IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT", "IMAGE_DIRECTORY_ENTRY_BOUND_IMPORT"):
            with self.subTest(name):
                entry = directory(pefile.DIRECTORY_ENTRY[name])
                self.assertEqual((entry.VirtualAddress, entry.Size), (0, 0))


# --- Resources -------------------------------------------------------------------

class Resources(unittest.TestCase):

    def test_exactly_the_four_resources_in_english_us(self):
        # Names are text and identifiers numbers: the icon group is named, the rest numbered.
        found = sorted(((r.type, r.name, r.language, len(r.data)) for r in resources()), key=repr)
        expected = sorted([(RT_ICON, 1, LANG_EN_US, ICON_IMAGE_SIZE),
                           (RT_GROUP_ICON, "IDI_ICON1", LANG_EN_US, 20),
                           (RT_VERSION, 1, LANG_EN_US, version_tree().length),
                           (RT_MANIFEST, 1, LANG_EN_US, 381)], key=repr)
        self.assertEqual(found, expected)

    def test_manifest_is_the_ten_lines_with_crlf(self):
        expected = "".join(line + "\r\n" for line in MANIFEST_LINES).encode("ascii")
        self.assertEqual(len(expected), 381)
        self.assertEqual(resource(RT_MANIFEST, 1).data, expected)


class Icon(unittest.TestCase):

    def test_group_has_one_32x32_32_bit_entry(self):
        data = resource(RT_GROUP_ICON, "IDI_ICON1").data
        self.assertEqual(struct.unpack_from("<HHH", data), (0, 1, 1), "reserved, type, count")
        width, height, colours, reserved, planes, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", data, 6)
        self.assertEqual(
            dict(width=width, height=height, colours=colours, reserved=reserved, planes=planes, bits=bits,
                 size=size, id=icon_id),
            dict(width=32, height=32, colours=0, reserved=0, planes=1, bits=32, size=ICON_IMAGE_SIZE, id=1))

    def test_image_is_a_32_bit_bitmap_with_alpha_and_mask(self):
        data = resource(RT_ICON, 1).data
        fields = struct.unpack_from("<IiiHHIIiiII", data)
        header = dict(zip(("size", "width", "height", "planes", "bits", "compression", "image_size",
                           "x_pixels_per_metre", "y_pixels_per_metre", "colours_used", "colours_important"), fields))
        for name, value in dict(size=40, width=32, height=64, planes=1, bits=32, compression=0, image_size=4096,
                                colours_used=0).items():
            with self.subTest(name):
                self.assertEqual(header[name], value)
        alphas = data[40 + 3:40 + 4096:4]
        self.assertTrue(any(0 < a < 255 for a in alphas), "no partial alpha: the pixels carry no alpha channel")
        mask = int.from_bytes(data[40 + 4096:], "big")
        transparent = int("".join("1" if a == 0 else "0"
                                  for row in range(32) for a in alphas[row * 32:(row + 1) * 32]), 2)
        self.assertEqual(mask, transparent, "the mask does not clear exactly the visible pixels")

    def test_icon_file_directory(self):
        with open(ICON_PATH, "rb") as file:
            data = file.read()
        self.assertEqual(struct.unpack_from("<HHH", data), (0, 1, 1), "reserved, type, count")
        width, height, colours, reserved, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6)
        self.assertEqual((width, height, colours, reserved, planes, bits, size, offset),
                         (32, 32, 0, 0, 1, 32, ICON_IMAGE_SIZE, 22))
        self.assertEqual(len(data), 22 + ICON_IMAGE_SIZE)
        self.assertEqual(data[22:], resource(RT_ICON, 1).data, "the image in the executable differs from the file's")


class Version(unittest.TestCase):

    STRING_NAMES = ["CompanyName", "FileDescription", "FileVersion", "InternalName",
                    "LegalCopyright", "OriginalFilename", "ProductName", "ProductVersion"]

    def test_fixed_part(self):
        root = version_tree()
        self.assertEqual(root.key, "VS_VERSION_INFO")
        self.assertEqual(len(root.value), 52, "VS_FIXEDFILEINFO size")
        fields = dict(zip(("signature", "structure_version", "file_ms", "file_ls", "product_ms", "product_ls",
                           "flags_mask", "flags", "os", "type", "subtype", "date_ms", "date_ls"),
                          struct.unpack("<13I", root.value)))
        major, minor, patch, build = VERSION
        expected = dict(signature=0xFEEF04BD, structure_version=0x10000,
                        file_ms=major << 16 | minor, file_ls=patch << 16 | build,
                        product_ms=major << 16 | minor, product_ls=patch << 16 | build,
                        flags_mask=0x3F, flags=0, os=0x40004, type=1, subtype=0, date_ms=0, date_ls=0)
        self.assertEqual({k: hex(v) for k, v in fields.items()}, {k: hex(v) for k, v in expected.items()})

    def test_blocks_in_order(self):
        root = version_tree()
        self.assertEqual([c.key for c in root.children], ["StringFileInfo", "VarFileInfo"])
        self.assertEqual([t.key for t in child(root, "StringFileInfo").children], ["200004b0", "041104E4"])

    def test_string_tables(self):
        version_text = ".".join(str(n) for n in VERSION)
        # The file name is that of the image checked here.
        file_name = os.path.basename(IMAGE_PATH)
        expected = [("CompanyName", COMPANY), ("FileDescription", PRODUCT), ("FileVersion", version_text),
                    ("InternalName", file_name), ("LegalCopyright", COPYRIGHT), ("OriginalFilename", file_name),
                    ("ProductName", PRODUCT), ("ProductVersion", version_text)]
        string_file_info = child(version_tree(), "StringFileInfo")
        for table_key in ("200004b0", "041104E4"):
            with self.subTest(table_key):
                table = child(string_file_info, table_key)
                self.assertEqual([(s.key, s.value) for s in table.children], expected)
                self.assertTrue(all(s.type == 1 for s in table.children), "a string stored as binary")

    def test_translation_names_the_first_table_alone(self):
        var_file_info = child(version_tree(), "VarFileInfo")
        self.assertEqual([c.key for c in var_file_info.children], ["Translation"])
        translation = var_file_info.children[0].value
        self.assertEqual(len(translation), 4, "exactly one language and code page pair")
        self.assertEqual(struct.unpack("<HH", translation), (0x2000, 0x04B0))


def main():
    global IMAGE, IMAGE_PATH, ICON_PATH, VERSION, RUN_TIME
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--image", required=True)
    parser.add_argument("--map", required=True)
    parser.add_argument("--nm", required=True)
    parser.add_argument("--icon", required=True)
    parser.add_argument("--version", required=True)
    arguments, rest = parser.parse_known_args()
    IMAGE_PATH, ICON_PATH = arguments.image, arguments.icon
    VERSION = tuple(int(n) for n in arguments.version.split("."))
    if len(VERSION) != 4:
        parser.error("--version needs four numbers")
    IMAGE = pefile.PE(IMAGE_PATH)
    RUN_TIME = find_run_time(arguments.map, arguments.nm)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
