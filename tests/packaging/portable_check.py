#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
"""Fails when an ELF file of the portable folder would not run on every x86-64 Linux from
Debian 12's generation on: when it needs a glibc symbol version above 2.36, a library that is
neither in the folder nor among those left to the system (packaging/linux/system-libraries.txt),
or has a RUNPATH (or an RPATH) that leads outside the folder.
Usage: portable_check.py FOLDER"""
import os
import re
import subprocess
import sys

GLIBC_NEWEST = (2, 36)
HERE = os.path.dirname(os.path.abspath(__file__))
LIST = os.path.join(HERE, "..", "..", "packaging", "linux", "system-libraries.txt")


def elf_files(folder):
    for top, _, names in os.walk(folder):
        for name in sorted(names):
            path = os.path.join(top, name)
            if not os.path.islink(path):
                with open(path, "rb") as file:
                    if file.read(4) == b"\x7fELF":
                        yield path


def readelf(option, path):
    return subprocess.run(["readelf", option, "-W", path], check=True, capture_output=True,
                          text=True).stdout


def problems(path, folder, system, carried):
    dynamic = readelf("-d", path)
    for needed in re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", dynamic):
        if needed not in carried and not any(pattern.search(needed) for pattern in system):
            yield f"needs {needed}, which the folder does not carry nor leaves to the system"
    for kind, paths in re.findall(r"\((RUNPATH|RPATH)\)\s+Library \w+: \[(.*)\]", dynamic):
        if kind == "RPATH":
            yield f"has an RPATH ({paths}), which outranks LD_LIBRARY_PATH; a RUNPATH is wanted"
        for entry in paths.split(":"):
            resolved = os.path.normpath(entry.replace("$ORIGIN", os.path.dirname(path)))
            if not entry.startswith("$ORIGIN") or os.path.commonpath([resolved, folder]) != folder:
                yield f"has a RUNPATH entry {entry!r} outside the folder"
    versions = re.findall(r"Name: GLIBC_([0-9.]+)", readelf("-V", path))
    for version in versions:
        if tuple(int(part) for part in version.split(".")) > GLIBC_NEWEST:
            yield f"needs GLIBC_{version}, above Debian 12's glibc 2.36"


def main():
    folder = os.path.realpath(sys.argv[1])
    with open(LIST, encoding="utf-8") as file:
        system = [re.compile(line.strip()) for line in file
                  if line.strip() and not line.startswith("#")]
    carried = set(os.listdir(os.path.join(folder, "lib")))
    failures = 0
    count = 0
    for path in elf_files(folder):
        count += 1
        for problem in problems(path, folder, system, carried):
            print(f"FAIL: {os.path.relpath(path, folder)} {problem}")
            failures += 1
    if count < 3:
        print(f"FAIL: only {count} ELF files in {folder}")
        return 1
    if failures == 0:
        print(f"{count} ELF files: glibc 2.36 at most, libraries of the folder or the system's"
              " list, RUNPATHs inside the folder")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
