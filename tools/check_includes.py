"""Fails when a source file includes from a folder it may not depend on.

Usage: check_includes.py ROOT LAYER...   (the folders of src/, lowest first)
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]', re.MULTILINE)
PLATFORM = re.compile(r"SDL|GLES|EGL|GL/|box2d")


def allowed_folders(layers):
    """Maps each source folder to the folders it may include from."""
    allowed = {f"src/{layer}": set(layers[: index + 1]) for index, layer in enumerate(layers)}
    allowed["src/engine"] = {"engine"}
    allowed["server"] = {"codec", "protocol", "server"}
    return allowed


def faults(root, folder, allowed):
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        for quote, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if quote == '"' and (name.split("/")[0] not in allowed or ".." in name):
                yield f'{path}: error: {folder} may not include "{name}"'
            elif quote == "<" and PLATFORM.match(name) and folder != "src/engine":
                yield f"{path}: error: only src/engine may include <{name}>"


def main():
    root, layers = Path(sys.argv[1]), sys.argv[2:]
    found = [fault for folder, allowed in allowed_folders(layers).items() for fault in faults(root, folder, allowed)]
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
