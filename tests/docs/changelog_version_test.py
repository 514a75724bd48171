#!/usr/bin/env python3
"""The changelog's newest heading is the version that project() gives, the one
that --version, the About box and the packages show.

usage: changelog_version_test.py CHANGELOG.md VERSION
"""
import sys


def newest_version(text):
    for line in text.splitlines():
        if line.startswith("## "):
            return line[3:].split(" ")[0]
    return None


def main():
    with open(sys.argv[1], encoding="utf-8") as changelog:
        newest = newest_version(changelog.read())
    if newest != sys.argv[2]:
        print(f"CHANGELOG.md's newest heading is {newest}, the project's version {sys.argv[2]}",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
