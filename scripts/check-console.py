#!/usr/bin/env python3
"""Checks what a newcomer meets first, on the built tree (build/release, or BUILD_DIR):

1. The README's first session: docs/first-session.txt holds the commands the README shows after
   `>`, and scripts/run.sh fed that file answers exactly the README's other lines. run.sh must
   find nothing to build: the test command built the tree with the same options. LOG_DIR keeps
   that run's two logs (the client's and the sandbox's) past its end.
2. scripts/run.sh in a terminal ends at once, and gives the terminal back, on `quit`, at the end
   of input (Ctrl-D), on Ctrl-C and on SIGTERM: nothing of the run (its shell, the feeder of its
   input, the client, the sandbox) is left behind.

Usage: scripts/check-console.py (from anywhere; it runs in the project's root)."""

import os
import pty
import re
import select
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SESSION_FILE = "docs/first-session.txt"
# The account and role the README's session logs in with: the answers do not depend on them, but
# a fixed pair keeps the run the same as the one shown.
ENV = dict(os.environ, ACCOUNT="tom", ROLE="新官")
failures = []


def fail(what):
    failures.append(what)
    print("check-console: " + what, file=sys.stderr)


def readme_session():
    """The README's first session: (the commands, the answer lines), in order."""
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        text = f.read()
    section = text.split("## A first session", 1)[1]
    block = section.split("```\n", 2)[1]
    commands, answers = [], []
    for line in block.splitlines():
        if line.startswith("$ "):
            continue
        if line.startswith("> "):
            commands.append(line[2:])
        else:
            answers.append(line)
    return commands, answers


# Three texts are drawn at random, from a generator the device clock seeds, so they differ from
# run to run: the role name the role window suggests, the loading window's tip and the
# confidante's greeting when she is favoured. The check reads past them.
# (Each pattern: what comes before the drawn text, the drawn text, what follows it.)
DRAWN = [
    re.compile(r"^(window UICreateRole: 男 \| 女 \| )([^|]*)( \|)"),
    re.compile(r"^(window UILoading: 加载中 \| )(.*)()$"),
    re.compile(r"^(window UIConfidanteDarling: )([^|]*)( \|)"),
]


def steady(line):
    for drawn in DRAWN:
        line = drawn.sub(r"\1(drawn)\3", line)
    return line


def check_session():
    commands, expected = readme_session()
    expected = [steady(line) for line in expected]
    with open(os.path.join(ROOT, SESSION_FILE), encoding="utf-8") as f:
        script = f.read().splitlines()
    if script != commands:
        for i, (a, b) in enumerate(zip(script + [""] * len(commands), commands + [""] * len(script))):
            if a != b:
                fail(f"{SESSION_FILE} line {i + 1} is {a!r}; the README's command there is {b!r}")
                break
        return
    logs = tempfile.mkdtemp(prefix="check-console-logs.")
    with open(os.path.join(ROOT, SESSION_FILE), "rb") as f:
        run = subprocess.run(["scripts/run.sh", "--virtual-time"], cwd=ROOT, env=dict(ENV, LOG_DIR=logs),
                             stdin=f, capture_output=True, timeout=300)
    check_kept_logs(logs)
    log = run.stderr.decode("utf-8", "replace")
    if "ninja: no work to do." not in log:
        fail("scripts/run.sh built something on the test command's tree; it must configure it alike:\n" + log)
    got = [steady(line) for line in run.stdout.decode("utf-8", "replace").splitlines()]
    if run.returncode != 0:
        fail(f"scripts/run.sh < {SESSION_FILE} exited with {run.returncode}")
    for i in range(max(len(got), len(expected))):
        a = got[i] if i < len(got) else "(nothing)"
        b = expected[i] if i < len(expected) else "(nothing)"
        if a != b:
            fail(f"the session's answer line {i + 1} is {a!r}; the README shows {b!r}")
            break
    check_back_at_the_residence(expected)


def check_back_at_the_residence(answers):
    """The session ends where docs/roads.md starts: every window its commands opened (after the
    login's) is closed again by the end, so the residence takes the first road's taps."""
    login_done = answers.index("ok") if "ok" in answers else len(answers)
    still_open = []
    for line in answers[login_done:]:
        if line.startswith("window "):
            still_open.append(line.split(":", 1)[0][len("window "):])
        elif line.startswith("closed ") and line[len("closed "):] in still_open:
            still_open.remove(line[len("closed "):])
    if still_open:
        fail("the README's session ends with " + ", ".join(still_open) + " still open, not at the residence")


def check_kept_logs(logs):
    """LOG_DIR keeps the run's two logs past its end: the client's, which saw the connection, and
    the sandbox's, which saw the account's login."""
    wanted = {"client.log": "network: connected to 127.0.0.1", "sandbox.log": "account check: account tom "}
    for name, text in wanted.items():
        path = os.path.join(logs, name)
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                if text not in f.read():
                    fail(f"LOG_DIR's {name} holds no {text!r}")
        except OSError:
            fail(f"LOG_DIR kept no {name}")
        else:
            os.remove(path)
    if not os.listdir(logs):
        os.rmdir(logs)


def holders_of(work):
    """The processes whose command line names the run's folder (the client, the sandbox)."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if work.encode() in f.read():
                    found.append(pid)
        except OSError:
            pass
    return found


def terminal_holders(terminal):
    """The processes that have the terminal open, as "pid (command line)"."""
    found = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            if any(os.readlink(f"/proc/{pid}/fd/{fd}") == terminal for fd in os.listdir(f"/proc/{pid}/fd")):
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    command = f.read().replace(b"\0", b" ").decode("utf-8", "replace").strip()
                found.append(f"{pid} ({command})")
        except OSError:
            pass
    return ", ".join(found) or "no process"


def check_terminal(name, act, status_wanted):
    """Runs scripts/run.sh in a pseudo-terminal, acts once the console is ready and expects the
    run to end within a few seconds with the terminal free (its reading end gets EIO once no
    process holds the terminal)."""
    pid, master = pty.fork()
    if pid == 0:
        os.chdir(ROOT)
        # As from a terminal of its own: a check started in the background (`cmd &`) inherits
        # Ctrl-C's signal ignored, which a shell cannot trap again, so the run would never hear it.
        signal.signal(signal.SIGINT, signal.SIG_DFL)
        signal.signal(signal.SIGQUIT, signal.SIG_DFL)
        os.execve("scripts/run.sh", ["scripts/run.sh", "--virtual-time"], ENV)
    out = b""
    work = None

    def read(deadline):
        nonlocal out
        while time.monotonic() < deadline:
            ready, _, _ = select.select([master], [], [], 0.1)
            if not ready:
                continue
            try:
                chunk = os.read(master, 4096)
            except OSError:
                return False  # no process holds the terminal any more
            if not chunk:
                return False
            out += chunk
            return True
        return None

    try:
        deadline = time.monotonic() + 120
        while b"\nok\r\n" not in out:
            if read(deadline) is not True:
                fail(f"{name}: the console did not answer the login:\n" + out.decode("utf-8", "replace"))
                return
        work = re.search(rb"removed at exit\): (\S+)/client\.log", out).group(1).decode()
        terminal = os.readlink(f"/proc/{pid}/fd/0")
        act(pid, master)
        # The run's processes stop within a second or two, more on a loaded machine; longer than
        # this is a run that keeps the terminal.
        deadline = time.monotonic() + 15
        while True:
            more = read(deadline)
            if more is None:
                fail(f"{name}: the terminal was still held 15 s later, by {terminal_holders(terminal)}:\n"
                     + out.decode("utf-8", "replace")[-400:])
                return
            if more is False:
                break
        _, status = os.waitpid(pid, 0)
        pid = 0
        if os.waitstatus_to_exitcode(status) != status_wanted:
            fail(f"{name}: scripts/run.sh exited with {os.waitstatus_to_exitcode(status)}, not {status_wanted}")
        left = holders_of(work)
        if left:
            fail(f"{name}: processes of the run still there: {left}")
    finally:
        if pid:
            os.killpg(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        os.close(master)


def main():
    check_session()
    check_terminal("quit", lambda pid, fd: os.write(fd, b"quit\n"), 0)
    check_terminal("Ctrl-D", lambda pid, fd: os.write(fd, b"\x04"), 0)
    check_terminal("Ctrl-C", lambda pid, fd: os.write(fd, b"\x03"), 130)
    check_terminal("SIGTERM", lambda pid, fd: os.kill(pid, signal.SIGTERM), 143)
    if failures:
        sys.exit(1)
    print("check-console: the README's session and the terminal's return pass")


if __name__ == "__main__":
    main()
