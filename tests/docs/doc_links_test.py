#!/usr/bin/env python3
"""Every link between README.md, docs/*.md and the files beside them leads
somewhere: the file exists, and a #part names a heading of that page (as the
repository's web view makes a heading's anchor).

usage: doc_links_test.py SOURCE_DIR
"""
import pathlib
import re
import sys

LINK = re.compile(r"\]\(([^)\s]+)\)")


def anchor(heading):
    text = heading.strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(page):
    found, in_code = set(), False
    for line in page.read_text(encoding="utf-8").splitlines():
        if line.startswith("```"):
            in_code = not in_code
        elif not in_code and line.startswith("#"):
            found.add(anchor(line.lstrip("#")))
    return found


def page_links(page):
    in_code = False
    for number, line in enumerate(page.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("```"):
            in_code = not in_code
        elif not in_code:
            for target in LINK.findall(line):
                if not re.match(r"[a-z]+:", target):
                    yield number, target


def main():
    source = pathlib.Path(sys.argv[1]).resolve()
    failures, count = [], 0
    for page in [source / "README.md", source / "CHANGELOG.md"] + sorted((source / "docs").glob("*.md")):
        for number, target in page_links(page):
            count += 1
            path, _, part = target.partition("#")
            linked = (page.parent / path).resolve() if path else page
            where = f"{page.relative_to(source)}:{number}: {target}"
            if not linked.exists():
                failures.append(f"{where}: no such file")
            elif part and (linked.suffix != ".md" or part not in anchors(linked)):
                failures.append(f"{where}: no heading #{part} there")
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{count} links, {len(failures)} broken")
    return 1 if failures or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
