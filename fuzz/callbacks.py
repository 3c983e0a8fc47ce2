#!/usr/bin/env python3
"""Which reply callbacks a fuzz target's -print_coverage reached.

A reply callback is a lambda taking the reply (`const MsgData&`), handed to `sendMsg` or one of
its wrappers (the stores' `storeSendMsg`, `sharedQuery::ask`, the windows' `onReply` helpers,
the preload table...). Each becomes a `std::function<void(const MsgData&)>`, whose invoker
`std::_Function_handler<void (game::MsgData const&), <lambda>>::_M_invoke` is the name
-print_coverage gives it; the lambda itself is inlined there. Clang names such a lambda
`<enclosing function>::$_<n>` with a counter of the translation unit, so the name says neither
the file nor the line. The binary's debug information does: the invoker's inlined frames
(`__invoke_impl<void, (lambda at src/client/x.cpp:12:5) &, ...>`) carry the lambda's place, which
is the place of its `[` in the source.

So this tool
  1. lists every lambda taking `const MsgData&` in src/client (file, line, column of its `[`),
  2. maps every invoker of the binary to its lambda's place (nm, then llvm-symbolizer),
  3. reads the -print_coverage outputs given and marks a lambda reached when any invoker of it
     has hits,
and prints the counts per folder (gameData, message, framework, the windows' features, ...) and
the callbacks not reached, as file:line.

    fuzz/callbacks.py [--binary build/asan/fuzz/fuzz_windows] [--all] [--folder gameData] cov.txt...

A coverage file is the standard error of `<target> -runs=0 -print_coverage=1 <corpus dirs>`.
docs/fuzzing.md ("How reach is checked") has the commands.
"""

import argparse
import collections
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = os.path.join(ROOT, "src", "client")
# The invoker of a std::function<void(const game::MsgData&)>, mangled.
INVOKER = "_ZNSt17_Function_handlerIFvRKN4game7MsgDataEE"
LAMBDA_AT = re.compile(r"\(lambda at ([^:()]+):(\d+):(\d+)\)")
# A lambda whose first parameter is the reply: the capture list, then `(const MsgData&`.
SOURCE_LAMBDA = re.compile(r"\[[^\[\]{};]*\]\s*\(\s*const\s+(?:game::)?MsgData\s*&")


def source_lambdas():
    """{(path relative to the root, line, column): enclosing text line} of every reply lambda."""
    found = {}
    for base, _, files in os.walk(SOURCES):
        for name in files:
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(base, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            starts = [0] + [m.end() for m in re.finditer("\n", text)]
            for m in SOURCE_LAMBDA.finditer(text):
                line = text.count("\n", 0, m.start()) + 1
                column = m.start() - starts[line - 1] + 1
                found[(os.path.relpath(path, ROOT), line, column)] = text[starts[line - 1]:].split("\n", 1)[0].strip()
    return found


def normalise(path):
    """A lambda's file as the compiler wrote it, relative to the root."""
    path = os.path.normpath(path)
    if os.path.isabs(path):
        path = os.path.relpath(path, ROOT)
    while path.startswith("../"):
        path = path[3:]
    return path


def symbolize(binary, addresses):
    """{address: (file, line, column)} for the addresses whose frames name a lambda."""
    if not addresses:
        return {}
    run = subprocess.run(["llvm-symbolizer", "--obj=" + binary, "--inlining"],
                         input="".join("0x%x\n" % a for a in addresses), capture_output=True, text=True,
                         check=True)
    # Per address its frames (a function line, a file:line line each), then a blank line.
    out = {}
    blocks = run.stdout.split("\n\n")
    for address, block in zip(addresses, blocks):
        m = LAMBDA_AT.search(block)
        if m:
            out[address] = (normalise(m.group(1)), int(m.group(2)), int(m.group(3)))
    return out


def invokers(binary):
    """{demangled invoker name: (file, line, column) of its lambda} for the binary's invokers."""
    nm = subprocess.run(["nm", "-S", "--defined-only", binary], capture_output=True, text=True, check=True)
    symbols = []
    for row in nm.stdout.splitlines():
        parts = row.split()
        if len(parts) == 4 and parts[3].startswith(INVOKER) and parts[3].endswith("_M_invokeERKSt9_Any_dataS3_"):
            symbols.append((int(parts[0], 16), int(parts[1], 16), parts[3]))
    demangled = subprocess.run(["llvm-cxxfilt"], input="\n".join(s[2] for s in symbols) + "\n",
                               capture_output=True, text=True, check=True).stdout.splitlines()
    place = symbolize(binary, [s[0] for s in symbols])
    # An invoker whose first instruction is not yet in the lambda: try further into it.
    for step in (4, 8, 16, 32, 48, 64, 96, 128):
        missing = [s for s in symbols if s[0] not in place and step < s[1]]
        if not missing:
            break
        for a, p in symbolize(binary, [s[0] + step for s in missing]).items():
            place[a - step] = p
    out = {}
    for (address, _, mangled), name in zip(symbols, demangled):
        out[squeeze(name)] = (place.get(address), enclosing(squeeze(name)))
    return out


def enclosing(name):
    """The function an invoker's lambda was written in (its squeezed demangled name), if any."""
    m = re.match(r"std::_Function_handler<void\(game::MsgDataconst&\),(.*)::\$_\d+>::_M_invoke\(", name)
    return m.group(1) if m else None


def function_starts(binary, functions):
    """{squeezed demangled function: (file, line)} of the functions' first instructions."""
    nm = subprocess.run(["nm", "--defined-only", binary], capture_output=True, text=True, check=True)
    rows = [r.split() for r in nm.stdout.splitlines()]
    rows = [r for r in rows if len(r) == 3 and r[2].startswith("_Z") and r[1] in "tTwW"]
    demangled = subprocess.run(["llvm-cxxfilt"], input="\n".join(r[2] for r in rows) + "\n",
                               capture_output=True, text=True, check=True).stdout.splitlines()
    wanted = set(functions)
    addresses = {}
    for r, name in zip(rows, demangled):
        key = squeeze(name)
        # A member or free function: the name with its parameters, as the lambda's home reads.
        if key in wanted:
            addresses[key] = int(r[0], 16)
    if not addresses:
        return {}
    names = list(addresses)
    run = subprocess.run(["llvm-symbolizer", "--obj=" + binary], capture_output=True, text=True, check=True,
                         input="".join("0x%x\n" % addresses[n] for n in names))
    out = {}
    for name, block in zip(names, run.stdout.split("\n\n")):
        lines = block.strip().splitlines()
        if len(lines) >= 2:
            m = re.match(r"(.*):(\d+):\d+$", lines[-1])
            if m:
                out[name] = (normalise(m.group(1)), int(m.group(2)))
    return out


def place_the_rest(binary, names, lambdas):
    """Places the invokers whose code shows no lambda (an empty one, or one that only calls on):
    by clang's numbering, a function's lambdas follow each other in the source, so each goes to
    the first lambda of its home's file, at or after the home's first line and after those of
    the same home already placed, that no invoker has taken."""
    taken = {p for p, _ in names.values() if p}
    homes = function_starts(binary, {home for p, home in names.values() if not p and home})
    by_file = collections.defaultdict(list)
    for place in sorted(lambdas):
        by_file[place[0]].append(place)

    def number(name):
        m = re.search(r"\$_(\d+)>::_M_invoke", name)
        return int(m.group(1)) if m else 0

    for name in sorted((n for n, (p, h) in names.items() if not p), key=number):
        home = names[name][1]
        if home not in homes:
            continue
        path, line = homes[home]
        free = [p for p in by_file[path] if p not in taken and p[1] >= line]
        if free:
            taken.add(free[0])
            names[name] = (free[0], home)


def squeeze(name):
    return re.sub(r"\s+", "", name)


def coverage(files):
    """{squeezed function name: hits} over the -print_coverage outputs, the greatest hits."""
    hits = collections.defaultdict(int)
    row = re.compile(r"^(?:UN)?COVERED_FUNC: hits: (\d+) edges: \d+/\d+ (.*) \S+$")
    for path in files:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = row.match(line.strip())
                if m and "_Function_handler" in m.group(2):
                    key = squeeze(m.group(2))
                    hits[key] = max(hits[key], int(m.group(1)))
    return hits


def folder(path):
    """gameData, message, framework, ui/<feature> (a top-level window file: ui), ..."""
    parts = path.split("/")
    if len(parts) < 4 or parts[:2] != ["src", "client"]:
        return "other"
    if parts[2] == "ui" and len(parts) > 4:
        return "ui/" + parts[3]
    return parts[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", default=os.path.join(ROOT, "build/asan/fuzz/fuzz_windows"))
    parser.add_argument("--all", action="store_true", help="list the reached callbacks too")
    parser.add_argument("--folder", action="append", default=[],
                        help="list only the callbacks of this folder (gameData, ui, ui/login, ...)")
    parser.add_argument("coverage", nargs="*", help="-print_coverage outputs")
    args = parser.parse_args()

    lambdas = source_lambdas()
    names = invokers(args.binary)
    hits = coverage(args.coverage)
    reached = collections.defaultdict(int)
    in_binary = set()
    unplaced = []
    place_the_rest(args.binary, names, lambdas)
    for name, (place, _) in names.items():
        if place is None:
            unplaced.append(name)
            continue
        in_binary.add(place)
        reached[place] = max(reached[place], hits.get(name, 0))
    # A place the binary names that the source scan missed (a lambda written another way) counts
    # too: the binary is what runs.
    every = set(lambdas) | in_binary
    totals = collections.defaultdict(lambda: [0, 0])
    for place in every:
        t = totals[folder(place[0])]
        t[0] += 1
        t[1] += reached.get(place, 0) > 0
    print("%-28s %8s %8s" % ("folder", "reached", "of"))
    groups = [("gameData", lambda f: f == "gameData"), ("message", lambda f: f == "message"),
              ("framework", lambda f: f == "framework"), ("ui (every feature)", lambda f: f.startswith("ui")),
              ("other (common, scene, ...)", lambda f: not f.startswith("ui") and f not in ("gameData", "message", "framework"))]
    for label, test in groups:
        r = sum(t[1] for f, t in totals.items() if test(f))
        a = sum(t[0] for f, t in totals.items() if test(f))
        print("%-28s %8d %8d" % (label, r, a))
    print("%-28s %8d %8d" % ("all", sum(t[1] for t in totals.values()), sum(t[0] for t in totals.values())))
    print()
    for f in sorted(totals):
        if f.startswith("ui/") or f == "ui":
            print("  %-26s %8d %8d" % (f, totals[f][1], totals[f][0]))
    print()
    chosen = [p for p in sorted(every)
              if (args.all or reached.get(p, 0) == 0)
              and (not args.folder or any(folder(p[0]) == w or folder(p[0]).startswith(w + "/") for w in args.folder))]
    for p in chosen:
        state = "reached" if reached.get(p, 0) else ("not reached" if p in in_binary else "not in the binary")
        print("%s:%d:%d %s  %s" % (p[0], p[1], p[2], state, lambdas.get(p, "")[:100]))
    if unplaced:
        print("\n%d invokers whose lambda the debug information does not place:" % len(unplaced), file=sys.stderr)
        for n in unplaced[:20]:
            print("  " + n, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
