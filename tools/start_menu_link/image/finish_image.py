"""Completes the PE image that GNU ld has written, in place:

- points the load-configuration directory at the section ".loadcfg", which
  holds the load configuration alone (this version of ld fills in that
  directory for no symbol or section);
- sets the CheckSum field to 0, not computed (ld always writes one and has
  no option against it; the loader checks it only for drivers and boot-time
  images).

Usage: finish_image.py IMAGE
"""

import struct
import sys

LOAD_CONFIG_SECTION = b".loadcfg"
LOAD_CONFIG_DIRECTORY = 10
PE32_PLUS_MAGIC = 0x20B
FILE_HEADER_SIZE = 20
SECTION_HEADER_SIZE = 40
# Offsets within the PE32+ optional header.
CHECKSUM_OFFSET = 64
RVA_AND_SIZE_COUNT_OFFSET = 108
DATA_DIRECTORIES_OFFSET = 112


def fail(path, reason):
    sys.exit(f"finish_image: {path}: {reason}")


def finish(path):
    with open(path, "r+b") as file:
        image = bytearray(file.read())
        if image[:2] != b"MZ":
            fail(path, "not a PE image (no MZ header)")
        (pe_offset,) = struct.unpack_from("<I", image, 0x3C)
        if image[pe_offset:pe_offset + 4] != b"PE\0\0":
            fail(path, "not a PE image (no PE signature)")
        file_header = pe_offset + 4
        section_count, = struct.unpack_from("<H", image, file_header + 2)
        optional_header_size, = struct.unpack_from("<H", image, file_header + 16)
        optional_header = file_header + FILE_HEADER_SIZE
        magic, = struct.unpack_from("<H", image, optional_header)
        if magic != PE32_PLUS_MAGIC:
            fail(path, "not a PE32+ image")
        rva_and_size_count, = struct.unpack_from("<I", image, optional_header + RVA_AND_SIZE_COUNT_OFFSET)
        if rva_and_size_count <= LOAD_CONFIG_DIRECTORY:
            fail(path, "the optional header has no load-configuration directory")

        sections = optional_header + optional_header_size
        for index in range(section_count):
            header = sections + index * SECTION_HEADER_SIZE
            name = bytes(image[header:header + 8]).rstrip(b"\0")
            if name == LOAD_CONFIG_SECTION:
                virtual_address, _, raw_data = struct.unpack_from("<III", image, header + 12)
                # The structure states its own size in its first field.
                size, = struct.unpack_from("<I", image, raw_data)
                break
        else:
            fail(path, f"no section {LOAD_CONFIG_SECTION.decode()}")

        directory = optional_header + DATA_DIRECTORIES_OFFSET + LOAD_CONFIG_DIRECTORY * 8
        struct.pack_into("<II", image, directory, virtual_address, size)
        struct.pack_into("<I", image, optional_header + CHECKSUM_OFFSET, 0)
        file.seek(0)
        file.write(image)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: finish_image.py IMAGE")
    finish(sys.argv[1])


if __name__ == "__main__":
    main()
