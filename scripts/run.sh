#!/usr/bin/env bash
# Builds the client and the sandbox server, starts the sandbox on free loopback ports and runs
# the client against it: the client logs in as a new user (agreement, account name, enter, role
# name, create), prints each window as it opens, and then leaves its console to you (commands
# such as `windows`, `tree UIMainCity`, `state`, `wait 5`, `quit`; see docs/console.md). The
# sandbox server stops when the client exits.
#
# Standard output carries only the console's answers; the build, the sandbox's ports and the
# progress lines go to standard error. Options are passed on to the client (e.g. --virtual-time).
# ACCOUNT and ROLE override the account and role names (default: a fresh account each run); they
# may hold blanks and quotes. BUILD_DIR overrides the build tree (default build/release). The
# run's temporary folder (its store, metadata and logs) is removed when the client exits; LOG_DIR
# keeps the two logs: they are copied there (client.log, sandbox.log) first.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build/release}"

# --help answers at once: nothing is built, no sandbox is started, nobody logs in.
for arg in "$@"; do
    if [[ "$arg" == "--help" || "$arg" == "-h" ]]; then
        cat <<'USAGE'
usage: scripts/run.sh [client options]
Builds the client and the sandbox server, starts the sandbox on free loopback ports, logs in as
a new user and leaves the console to you (`help` lists its commands; docs/console.md, docs/roads.md).
The exit status is the client's: 1 when the login failed, or with --strict when any command
answered an error.
  ACCOUNT=<name>    the account (default: a fresh one each run)
  ROLE=<name>       the role name of a new role (default: 新官 and a number)
  ROLE_LEVEL=<n>    the player level new roles start at (default 1)
  BUILD_DIR=<dir>   the build tree (default build/release)
  LOG_DIR=<dir>     keep the run's logs: client.log and sandbox.log are copied there at exit
                    (default: removed with the run's temporary folder)
USAGE
        if [[ -x "$build_dir/gameclient" ]]; then
            echo "client options:"
            "$build_dir/gameclient" --help
        else
            echo "client options: $build_dir/gameclient --help, once built"
        fi
        exit 0
    fi
done
{
    scripts/setup.sh
    # Only the two programs are built, in a tree configured as the test command configures it,
    # so either command reuses what the other built.
    source scripts/release-options.sh
    if [[ ! -x "$build_dir/gameclient" || ! -x "$build_dir/sandbox-server" ]]; then
        echo "run.sh: building (first run only): 602 steps, 50 min of processor time, about 13 min on 4 free cores, 3 min on 16; a busy shared machine takes more (24 min, 93 min of processor time on 15 cores at a load of 45) (docs/build.md)"
    fi
    # Runs started together (the road book plays several at once) take turns here: two
    # configures or builds of one tree at a time overwrite each other's files.
    mkdir -p "$build_dir"
    (
        flock 9
        cmake -S . -B "$build_dir" -G Ninja "${release_options[@]}" >/dev/null
        cmake --build "$build_dir" -j "$(nproc)" --target gameclient sandbox-server
    ) 9>"$build_dir/.run-build.lock"
} >&2

work="$(mktemp -d "${TMPDIR:-/tmp}/gameclient-run.XXXXXX")"
sandbox_pid=""
client_pid=""
feeder_pid=""
# Stops what is still running: the feeder, which may be waiting on the terminal for a line that
# never comes, the client (on a signal) and the sandbox.
stop() {
    if [[ -n "$1" ]] && kill -0 "$1" 2>/dev/null; then
        kill -TERM "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}
cleanup() {
    stop "$feeder_pid"
    stop "$client_pid"
    stop "$sandbox_pid"
    if [[ -n "${LOG_DIR:-}" ]]; then
        mkdir -p "$LOG_DIR" && cp -f "$work/client.log" "$work/sandbox.log" "$LOG_DIR/" 2>/dev/null ||
            echo "run.sh: the logs could not be copied to $LOG_DIR" >&2
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The sandbox on free ports; its ready line names them. Its control port takes the sandbox's
# commands from another terminal (`level 40` opens the trade building). ROLE_LEVEL=n makes new
# roles start at level n.
"$build_dir/sandbox-server" --host 127.0.0.1 --port 0 --http-port 0 --control-port 0 --ready-file "$work/ready" \
    ${ROLE_LEVEL:+--role-level "$ROLE_LEVEL"} \
    </dev/null >"$work/sandbox.out" 2>"$work/sandbox.log" &
sandbox_pid=$!
for _ in $(seq 1 100); do
    [[ -s "$work/ready" ]] && break
    if ! kill -0 "$sandbox_pid" 2>/dev/null; then
        echo "run.sh: the sandbox server did not start:" >&2
        cat "$work/sandbox.log" >&2
        exit 1
    fi
    sleep 0.1
done
if [[ ! -s "$work/ready" ]]; then
    echo "run.sh: the sandbox server did not report its ports in time" >&2
    exit 1
fi
http_port="$(sed -n 's/.*http=\([0-9][0-9]*\).*/\1/p' "$work/ready")"
echo "sandbox server: $(cat "$work/ready"); logs (removed at exit${LOG_DIR:+, copied to $LOG_DIR first}): $work/client.log, $work/sandbox.log" >&2

# The app metadata with the server list pointed at the sandbox.
sed -e "s/\"GMCPort\": *\"[^\"]*\"/\"GMCPort\": \"$http_port\"/" \
    -e "s/\"GMCDomainName\": *\"[^\"]*\"/\"GMCDomainName\": \"127.0.0.1\"/" data/app.json >"$work/app.json"

# One console word: quoted, with \ and " escaped, so blanks and quotes stay in it.
console_word() {
    local s="${1//\\/\\\\}"
    s="${s//\"/\\\"}"
    printf '"%s"' "$s"
}

account="${ACCOUNT:-player$$}"
role="${ROLE:-新官$((RANDOM % 1000))}"
echo "logging in as $account, role $role; the console is yours once it answers ok" >&2
# The console reads the login line, then what you type (or the file given as input), through a
# pipe the feeder writes. Client and feeder run in the background: the shell's `wait` gives way
# to a signal (Ctrl-C, SIGTERM), where a foreground pipeline held it until every part ended, and
# once the client has ended (`quit`, the end of input) the feeder is stopped at once rather than
# when its next line finds the pipe closed.
mkfifo "$work/input"
exec 3<&0
{
    printf 'login %s %s\n' "$(console_word "$account")" "$(console_word "$role")"
    exec cat <&3 2>/dev/null
} >"$work/input" &
feeder_pid=$!
"$build_dir/gameclient" --console --meta "$work/app.json" --store "$work/store.sqlite" \
    --log "$work/client.log" "$@" <"$work/input" 3<&- &
client_pid=$!
exec 3<&-
set +e
wait "$client_pid"
status=$?
set -e
client_pid=""
exit "$status"
