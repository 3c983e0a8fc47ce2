#!/usr/bin/env python3
"""Plays the road book (docs/roads/*.road) against the sandbox, on the built tree (build/release,
or BUILD_DIR), and fails when a window showed a gain or a cost that the totals did not then make.

Each road is a console session of its own: a new account logs in through scripts/run.sh
--virtual-time and the road's lines run in order. docs/roads.md describes the lines; in short:

    # a comment
    include opening               the lines of docs/roads/opening.txt (shared by several roads)
    level 40                      (before the first command) the new role starts at that level
    > tap UIHouse uiZhuchengdi/btnShop     a console command; its answer must end with `ok`
    < txtGold [Text] "7988"       a line that answer must hold (whole lines less their indentation, in order)
    <+ imgYellow [Image]          the answer's very next line after the last one held (a node's children)
    ! error: covered by UIMenke   the command must answer exactly this error instead
    control vip 1                 a sandbox control command; its answer must start with `ok`
    step buy the pack: gold +1000 item 5101 +2 silver -500 (also food, soldiers)
    step the bond: retainer 1105 charm +8300   a retainer's attribute (force, intelligence,
                                  politics, charm); the role's power moves by the same
    ...                           commands, answers
    end                           the totals moved by exactly the step's figures, nothing else

At `step` and `end` the totals are read from both sides: the client's (`state` and `state
items`) and the sandbox's own (its control command `purse`). Both must agree with each other and
must have moved by the step's figures: silver, gold, food, soldiers and each item named, every
other total unchanged. A step that names a retainer's attribute also reads every retainer's four
attributes (`state retainers` and the sandbox's `retainers`) and the role's power: the named
ones moved by the figures, the power by their sum, every other unchanged. A failure names the road, its line and what differed; every road is
played, and the exit status is 1 when any failed.

Usage: scripts/play-roads.py [-h] [-v] [road name or file ...]  (-v: every answer to standard error)  (from anywhere; it runs in the project's root)"""

import concurrent.futures
import glob
import json
import os
import queue
import re
import socket
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROAD_DIR = os.path.join(ROOT, "docs", "roads")
ANSWER_SECONDS = 120
# -v: every command and its answer to standard error, to write a road from what it shows.
VERBOSE = False


class RoadFailure(Exception):
    pass


class Line:
    def __init__(self, number, kind, text):
        self.number, self.kind, self.text = number, kind, text


def parse(path, included=()):
    """The road's lines, and the level its role starts at (or None). `include <name>` puts the
    lines of docs/roads/<name>.txt in its place (a part that several roads share)."""
    lines, level = [], None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            text = raw.rstrip("\n")
            if not text.strip() or text.lstrip().startswith("#"):
                continue
            if text.startswith("include "):
                part = os.path.join(ROAD_DIR, text.split(None, 1)[1].strip() + ".txt")
                if part in included or not os.path.exists(part):
                    raise RoadFailure(f"line {number}: cannot include {text.split(None, 1)[1]!r}")
                lines += parse(part, included + (part,))[0]
                continue
            if text.startswith("> "):
                lines.append(Line(number, "command", text[2:]))
            elif text.startswith("<+ "):
                lines.append(Line(number, "next", text[3:]))
            elif text.startswith("< "):
                lines.append(Line(number, "holds", text[2:]))
            elif text.startswith("! "):
                lines.append(Line(number, "error", text[2:]))
            elif text.startswith("control "):
                lines.append(Line(number, "control", text[len("control "):]))
            elif text.startswith("step "):
                lines.append(Line(number, "step", text[len("step "):]))
            elif text == "end":
                lines.append(Line(number, "end", ""))
            elif text.startswith("level ") and not lines:
                level = int(text.split()[1])
            else:
                raise RoadFailure(f"line {number}: not a road line: {text!r}")
    return lines, level


FIGURE = re.compile(r"(silver|gold|food|soldiers)\s+([+-]\d+)|item\s+(\d+)\s+([+-]\d+)"
                    r"|retainer\s+(\d+)\s+(force|intelligence|politics|charm)\s+([+-]\d+)")
ATTRIBUTES = (("force", "WL"), ("intelligence", "ZL"), ("politics", "ZZ"), ("charm", "ML"))


def step_figures(text, number):
    """`<name>: gold +1000 item 5101 +2`: the step's name and its moves by total."""
    name, _, rest = text.partition(":")
    moves = {}
    pos = 0
    rest = rest.replace(",", " ")
    for m in FIGURE.finditer(rest):
        if rest[pos:m.start()].strip():
            raise RoadFailure(f"line {number}: cannot read the step's figures at {rest[pos:].strip()!r}")
        pos = m.end()
        if m.group(1):
            key, value = m.group(1), int(m.group(2))
        elif m.group(3):
            key, value = f"item {m.group(3)}", int(m.group(4))
        else:
            key, value = f"retainer {m.group(5)} {m.group(6)}", int(m.group(7))
        if key in moves:
            raise RoadFailure(f"line {number}: {key} named twice")
        moves[key] = value
    if rest[pos:].strip():
        raise RoadFailure(f"line {number}: cannot read the step's figures at {rest[pos:].strip()!r}")
    # A retainer's gain is the role's power's too.
    shares = [v for k, v in moves.items() if k.startswith("retainer ")]
    if shares:
        moves["power"] = sum(shares)
    return name.strip(), moves


class Session:
    """One client console against its own sandbox, through scripts/run.sh."""

    def __init__(self, account, level):
        # Each road has a sandbox of its own, so one role name serves them all.
        env = dict(os.environ, ACCOUNT=account, ROLE="行路人")
        env.pop("ROLE_LEVEL", None)
        if level is not None:
            env["ROLE_LEVEL"] = str(level)
        self.proc = subprocess.Popen(["scripts/run.sh", "--virtual-time"], cwd=ROOT, env=env,
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE)
        self.out = queue.Queue()
        self.err_lines = []
        self.control_port = None
        self.control_ready = threading.Event()
        threading.Thread(target=self._read_out, daemon=True).start()
        threading.Thread(target=self._read_err, daemon=True).start()
        self.control_sock = None
        try:
            self.login = self.answer("the login")
            if self.login[-1] != "ok":
                raise RoadFailure(f"the login answered {self.login[-1]!r}")
            if not self.control_ready.wait(ANSWER_SECONDS) or self.control_port is None:
                raise RoadFailure("the sandbox's control port was never reported")
        except RoadFailure:
            self.close()
            raise

    def _read_out(self):
        for raw in self.proc.stdout:
            self.out.put(raw.decode("utf-8", "replace").rstrip("\n"))
        self.out.put(None)

    def _read_err(self):
        for raw in self.proc.stderr:
            line = raw.decode("utf-8", "replace").rstrip("\n")
            self.err_lines.append(line)
            m = re.search(r"^sandbox server: .*control=(\d+)", line)
            if m:
                self.control_port = int(m.group(1))
                self.control_ready.set()
        self.control_ready.set()

    def answer(self, what):
        """The lines of one answer, up to and with its last (`ok` or `error: ...`)."""
        lines = []
        deadline = time.monotonic() + ANSWER_SECONDS
        while True:
            try:
                line = self.out.get(timeout=max(0.1, deadline - time.monotonic()))
            except queue.Empty:
                raise RoadFailure(f"no answer to {what} within {ANSWER_SECONDS} s")
            if line is None:
                tail = "\n".join(self.err_lines[-15:])
                raise RoadFailure(f"the client ended during {what}:\n{tail}")
            lines.append(line)
            if line == "ok" or line.startswith("error:"):
                return lines

    def command(self, text):
        self.proc.stdin.write((text + "\n").encode("utf-8"))
        self.proc.stdin.flush()
        lines = self.answer(repr(text))
        if VERBOSE and not text.startswith("state"):
            print("> " + text + "\n" + "\n".join(lines), file=sys.stderr)
        return lines

    def control(self, text):
        if self.control_sock is None:
            self.control_sock = socket.create_connection(("127.0.0.1", self.control_port), timeout=30)
            self.control_file = self.control_sock.makefile("rb")
        self.control_sock.sendall((text + "\n").encode("utf-8"))
        return self.control_file.readline().decode("utf-8", "replace").rstrip("\n")

    def close(self):
        try:
            if self.proc.poll() is None:
                self.proc.stdin.write(b"quit\n")
                self.proc.stdin.flush()
                self.proc.stdin.close()
            self.proc.wait(timeout=20)
        except (OSError, subprocess.TimeoutExpired):
            # SIGTERM lets run.sh stop the client and the sandbox it started.
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if self.control_sock is not None:
            self.control_sock.close()


def json_answer(session, text):
    lines = session.command(text)
    if lines[-1] != "ok" or len(lines) < 2:
        raise RoadFailure(f"{text!r} answered {lines[-1]!r}")
    return json.loads(lines[-2])


def totals(session, retainers=False):
    """(the client's totals, the sandbox's), each {"silver": n, "gold": n, "food": n, "soldiers": n,
    "item <sid>": n}; with `retainers` also each retainer's four attributes ("retainer <sid>
    force": n ...) and the role's power, their sum."""
    store = json_answer(session, "state")
    player = store.get("playerInfo")
    if not isinstance(player, dict) or not all(isinstance(player.get(k), int) for k in ("money", "gold", "food", "soldier")):
        raise RoadFailure("`state` holds no playerInfo with money, gold, food and soldier")
    client = {"silver": player["money"], "gold": player["gold"], "food": player["food"], "soldiers": player["soldier"]}
    for sid, count in json_answer(session, "state items").items():
        if int(count) != 0:
            client[f"item {sid}"] = int(count)
    answer = session.control("purse")
    m = re.search(r"silver=(-?\d+) gold=(-?\d+) food=(-?\d+) soldier=(-?\d+) items=(\S*)", answer)
    if not answer.startswith("purse") or not m:
        raise RoadFailure(f"the sandbox's purse answered {answer!r}")
    server = {"silver": int(m.group(1)), "gold": int(m.group(2)), "food": int(m.group(3)), "soldiers": int(m.group(4))}
    for pair in filter(None, m.group(5).split(",")):
        sid, count = pair.split(":")
        server[f"item {sid}"] = int(count)
    if retainers:
        for record in json_answer(session, "state retainers"):
            for attribute, field in ATTRIBUTES:
                client[f"retainer {record['sid']} {attribute}"] = int(record[field])
        client["power"] = int(player.get("power", 0))
        answer = session.control("retainers")
        parts = answer.split(" ", 2)
        if len(parts) < 3 or parts[0] != "retainers":
            raise RoadFailure(f"the sandbox's retainers answered {answer!r}")
        server["power"] = 0
        for entry in parts[2].split(";")[0].split():
            sid, _, values = entry.partition(":")
            for (attribute, _), value in zip(ATTRIBUTES, values.split(",")):
                server[f"retainer {sid} {attribute}"] = int(value)
                server["power"] += int(value)
    return client, server


def differences(before, after, moves):
    """What moved otherwise than `moves` says, as readable phrases."""
    wrong = []
    for key in sorted(set(before) | set(after) | set(moves)):
        moved = after.get(key, 0) - before.get(key, 0)
        wanted = moves.get(key, 0)
        if moved != wanted:
            wrong.append(f"{key} moved {moved:+d}, shown {wanted:+d}")
    return wrong


def disagreements(client, server):
    wrong = []
    for key in sorted(set(client) | set(server)):
        if client.get(key, 0) != server.get(key, 0):
            wrong.append(f"{key}: client {client.get(key, 0)}, sandbox {server.get(key, 0)}")
    return wrong


def play(path):
    name = os.path.splitext(os.path.basename(path))[0]
    lines, level = parse(path)
    session = Session(f"road-{name}-{os.getpid()}", level)
    failures = []
    try:
        last = []
        held_from = 0
        step = None
        for line in lines:
            where = f"{name}.road line {line.number}"
            if line.kind == "command":
                last, held_from = session.command(line.text), 0
                nxt = lines[lines.index(line) + 1] if lines.index(line) + 1 < len(lines) else None
                if last[-1] != "ok" and not (nxt and nxt.kind == "error"):
                    raise RoadFailure(f"{where}: {line.text!r} answered {last[-1]!r}\n  " + "\n  ".join(last[:-1]))
            elif line.kind == "error":
                if last[-1] != line.text:
                    raise RoadFailure(f"{where}: the command answered {last[-1]!r}, not {line.text!r}")
            elif line.kind == "holds":
                # A tree's indentation is layout: the line is compared without it.
                stripped = [answer.strip() for answer in last]
                try:
                    held_from = stripped.index(line.text.strip(), held_from) + 1
                except ValueError:
                    raise RoadFailure(f"{where}: the answer does not hold {line.text!r}; it was:\n  " + "\n  ".join(last))
            elif line.kind == "next":
                # The line right after the last one held: a node's own child, not a later node's.
                stripped = [answer.strip() for answer in last]
                if held_from == 0 or held_from >= len(stripped) or stripped[held_from] != line.text.strip():
                    got = stripped[held_from] if 0 < held_from < len(stripped) else "nothing"
                    raise RoadFailure(f"{where}: the line after the last one held is {got!r}, not {line.text!r}")
                held_from += 1
            elif line.kind == "control":
                answer = session.control(line.text)
                if not answer.startswith("ok"):
                    raise RoadFailure(f"{where}: control {line.text!r} answered {answer!r}")
            elif line.kind == "step":
                if step is not None:
                    raise RoadFailure(f"{where}: a step opens inside step {step[0]!r}")
                step_name, moves = step_figures(line.text, line.number)
                # A step that names a retainer's gain reads every retainer, so another's move fails it.
                before = totals(session, "power" in moves)
                wrong = disagreements(*before)
                if wrong:
                    failures.append(f"{where}: before {step_name!r} the client and the sandbox differ: " + "; ".join(wrong))
                step = (step_name, moves, before, line.number)
            elif line.kind == "end":
                if step is None:
                    raise RoadFailure(f"{where}: `end` without a step")
                step_name, moves, before, opened = step
                after = totals(session, "power" in moves)
                for side, b, a in (("the client", before[0], after[0]), ("the sandbox", before[1], after[1])):
                    wrong = differences(b, a, moves)
                    if wrong:
                        failures.append(f"{name}.road line {opened}, step {step_name!r}: {side}'s totals: " + "; ".join(wrong))
                wrong = disagreements(*after)
                if wrong:
                    failures.append(f"{where}: after {step_name!r} the client and the sandbox differ: " + "; ".join(wrong))
                step = None
        if step is not None:
            raise RoadFailure(f"{name}.road: step {step[0]!r} (line {step[3]}) has no `end`")
    except RoadFailure as e:
        failures.append(str(e) if str(e).startswith(name) else f"{name}.road: {e}")
    finally:
        session.close()
    return failures


def main():
    global VERBOSE
    names = sys.argv[1:]
    if names and names[0] == "-v":
        VERBOSE = True
        names = names[1:]
    if names and names[0] in ("-h", "--help"):
        print(__doc__)
        return
    if names:
        paths = [n if os.path.exists(n) else os.path.join(ROAD_DIR, n + ".road") for n in names]
        missing = [n for n, p in zip(names, paths) if not os.path.isfile(p)]
        if missing:
            print(f"play-roads: no road named {', '.join(missing)} (docs/roads/*.road)", file=sys.stderr)
            sys.exit(2)
    else:
        paths = sorted(glob.glob(os.path.join(ROAD_DIR, "*.road")))
    if not paths:
        print("play-roads: no road to play", file=sys.stderr)
        sys.exit(1)
    def one(path):
        started = time.monotonic()
        try:
            failures = play(path)
        except RoadFailure as e:
            failures = [f"{os.path.basename(path)}: {e}"]
        return path, failures, time.monotonic() - started

    # Each road has its own client and sandbox, so they run side by side; the report keeps the
    # book's order.
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        results = list(pool.map(one, paths))
    failed = 0
    for path, failures, took in results:
        road = os.path.splitext(os.path.basename(path))[0]
        if failures:
            failed += 1
            print(f"play-roads: {road}: FAILED ({took:.0f} s)")
            for f in failures:
                print("  " + f)
        else:
            print(f"play-roads: {road}: passed ({took:.0f} s)")
    if failed:
        print(f"play-roads: {failed} of {len(paths)} roads failed")
    else:
        print(f"play-roads: all {len(paths)} roads passed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
