"""Lists the records and enumerations of the protocol's headers for the code that walks them (see description.h).

Usage: describe_records.py OUTPUT HEADER...   (paths that contain "protocol/")

It reads the plain structs of those headers, as clang-format lays them out, and stops at a line it does not understand.
"""

import re
import sys
from pathlib import Path

ENUM = re.compile(r"enum class (\w+) \{(.*?)\};", re.DOTALL)
MEMBER = re.compile(r"[\w:<>]+ (\w+)(?: = [^;]+|\{\})?;")
NOT_A_MEMBER = re.compile(r"$|static |using |const .*\) const ")


def read_header(path, records, enums):
    text = re.sub(r"//.*", "", path.read_text(encoding="utf-8"))
    text = ENUM.sub(lambda enum: " ".join(enum[0].split()), text)
    scope = []
    for line in map(str.strip, text.splitlines()):
        if enum := ENUM.fullmatch(line):
            enums["::".join(scope + [enum[1]])] = [item.split()[0] for item in enum[2].split(",") if item.strip()]
        elif struct := re.fullmatch(r"struct (\w+) \{(\};)?", line):
            records["::".join(scope + [struct[1]])] = []
            scope += [] if struct[2] else [struct[1]]
        elif scope and line == "};":
            scope.pop()
        elif scope and not NOT_A_MEMBER.match(line):
            member = MEMBER.fullmatch(line) or sys.exit(f"{path}: error: not a plain member: {line}")
            records["::".join(scope)].append(member[1])


def describe_record(name, members):
    visits = "".join(f'        visit("{member}", record.{member});\n' for member in members)
    return (
        f"template <>\nstruct Description<{name}> {{\n"
        f'    static constexpr std::string_view NAME = "{name}";\n'
        f"    static constexpr size_t MEMBER_COUNT = {len(members)};\n"
        "    static void ForEachMember([[maybe_unused]] auto& record, [[maybe_unused]] auto&& visit) {\n"
        f"{visits}    }}\n}};\n"
    )


def describe_enum(name, items):
    pairs = "".join(f'        {{"{item}", static_cast<int>({name}::{item})}},\n' for item in items)
    return (
        f"template <>\nstruct Description<{name}> {{\n"
        f'    static constexpr std::string_view NAME = "{name}";\n'
        f"    static constexpr Enumerator ENUMERATORS[] = {{\n{pairs}    }};\n}};\n"
    )


def main():
    output, headers = Path(sys.argv[1]), sys.argv[2:]
    records, enums = {}, {}
    for header in headers:
        read_header(Path(header), records, enums)
    parts = ["// Written by tools/describe_records.py.\n#pragma once\n"]
    parts += [f'#include "{header[header.rindex("protocol/"):]}"' for header in ["protocol/description.h", *headers]]
    parts += ["\nnamespace Vorn {\ninline namespace Protocols {\n"]
    parts += [describe_enum(*enum) for enum in enums.items()]
    parts += [describe_record(*record) for record in records.items()]
    parts += [f"using AllRecords = TypeList<{', '.join(records)}>;\n"]
    parts += [f"using AllEnumerations = TypeList<{', '.join(enums)}>;\n\n}}\n}}\n"]
    parts += ["#define VORN_FOR_EACH_RECORD(DO) " + " ".join(f"DO({name})" for name in records) + "\n"]
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("\n".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
