#!/usr/bin/env python3
"""Checks the sandbox server's layers (docs/sandbox-server.md, "Layers"): every source of
tools/sandbox-server/ lies in one of its five folders, and

  - a file includes sandbox headers of its own layer or lower ones only (base < economy <
    state < features < world); a header is named by its file name, which is unique over the folders;
  - a feature file includes no other feature's header: the replies of one family stand apart
    from the others';
  - a feature file writes none of the purse's pushes itself (the silver, gold and item pushes)
    and changes no role's gold by hand: a gain or a cost is made through the economy (Purse,
    Prizes), which pushes it.

Each breach is printed as `file:line: what` and fails the check. Reads only the sources (well
under a second). Usage: scripts/check-sandbox-layers.py"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SANDBOX = os.path.join("tools", "sandbox-server")
RANKS = {"base": 0, "economy": 1, "state": 2, "features": 3, "world": 4}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+\.h)"')
# The purse's pushes: the silver total (30003), the gold total (30004) and the items gained or lost
# (30006), by their writers, their records or their numbers.
PURSE_PUSH = re.compile(r'\b(goldPush|itemGainPush|sc_broadcast_RESET_MONEY|sc_broadcast_RESET_GOLD|'
                        r'sc_broadcast_itemBoxUpdate)\b|\b(beginPush|amountPush)\s*\(\s*3000[346]\b')
# A role's gold changed by hand, past the purse's rules and push.
GOLD_WRITE = re.compile(r'\brole\.gold\s*(\+\+|--|[-+]?=(?!=))')


def family(name, families):
    """A feature file's family: the feature whose replies it holds. One feature's replies may lie
    in several files named after it (ContestReplies, ContestLogReplies, ContestArrestReplies), so
    the family is the shortest feature name `Foo` with a FooReplies.h that begins the file's name;
    a file that no such name begins is a family of its own."""
    stem = os.path.splitext(name)[0]
    owners = [f for f in families if stem.startswith(f)]
    return min(owners, key=len) if owners else stem


def main():
    os.chdir(ROOT)
    problems = []  # (key, text)
    layer_of = {}  # header file name -> layer
    files = []
    for dirpath, _, names in os.walk(SANDBOX):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(dirpath, SANDBOX)
            if rel not in RANKS:
                problems.append((path, f"{path}: lies in no layer: move it into one of "
                                       f"{', '.join(RANKS)} (docs/sandbox-server.md)"))
                continue
            files.append((path, rel, name))
            if name.endswith(".h"):
                if name in layer_of:
                    problems.append((path, f"{path}: a header of this name is in {layer_of[name]} "
                                           "too: a name is one header"))
                layer_of[name] = rel
    families = [n[:-len("Replies.h")] for n, l in layer_of.items()
                if l == "features" and n.endswith("Replies.h")]
    for path, layer, name in sorted(files):
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
        for number, text in enumerate(lines, 1):
            m = INCLUDE.match(text)
            if m and m.group(1) in layer_of:
                header = m.group(1)
                to = layer_of[header]
                if RANKS[to] > RANKS[layer]:
                    problems.append((f"{path}: \"{header}\"",
                                     f"{path}:{number}: {layer} includes {to}: \"{header}\""))
                elif layer == to == "features" and family(header, families) != family(name, families):
                    problems.append((f"{path}: \"{header}\"",
                                     f"{path}:{number}: a feature includes another's: \"{header}\""))
            if layer == "features":
                code = text.split("//", 1)[0]
                p = PURSE_PUSH.search(code)
                if p:
                    what = p.group(1) or p.group(0).replace(" ", "") + ")"
                    problems.append((f"{path}: {what}",
                                     f"{path}:{number}: a feature writes a purse push itself: {what}"))
                if GOLD_WRITE.search(code):
                    problems.append((f"{path}: role.gold",
                                     f"{path}:{number}: a feature changes the role's gold itself"))

    for _, text in problems:
        print(text)
    if problems:
        print(f"sandbox layers: {len(problems)} breach(es) (docs/sandbox-server.md)")
        return 1
    print("sandbox layers: no breach")
    return 0

if __name__ == "__main__":
    sys.exit(main())
