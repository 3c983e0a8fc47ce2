#!/usr/bin/env bash
# Builds the client and the sandbox server, starts the sandbox on free loopback ports and runs
# the client against it: the client logs in as a new user (agreement, account name, enter, role
# name, create), prints each window as it opens, and then leaves its console to you (type
# `help`-less commands such as `windows`, `tree UIMainCity`, `state`, `wait 5`, `quit`; see
# docs/console.md). The sandbox server stops when the client exits.
#
# Options are passed on to the client (e.g. --virtual-time). ACCOUNT and ROLE override the
# account and role names (default: a fresh account each run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_TESTS=OFF -DGAME_BENCH=OFF

work="$(mktemp -d "${TMPDIR:-/tmp}/gameclient-run.XXXXXX")"
sandbox_pid=""
cleanup() {
    if [[ -n "$sandbox_pid" ]] && kill -0 "$sandbox_pid" 2>/dev/null; then
        kill -TERM "$sandbox_pid" 2>/dev/null || true
        wait "$sandbox_pid" 2>/dev/null || true
    fi
    rm -f "$work/ready" "$work/app.json" "$work/store.sqlite"*
}
trap cleanup EXIT INT TERM

# The sandbox on free ports; its ready line names them.
build/release/sandbox-server --host 127.0.0.1 --port 0 --http-port 0 --ready-file "$work/ready" \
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
echo "sandbox server: $(cat "$work/ready"); logs: $work/client.log, $work/sandbox.log" >&2

# The app metadata with the server list pointed at the sandbox.
sed -e "s/\"GMCPort\": *\"[^\"]*\"/\"GMCPort\": \"$http_port\"/" \
    -e "s/\"GMCDomainName\": *\"[^\"]*\"/\"GMCDomainName\": \"127.0.0.1\"/" data/app.json >"$work/app.json"

account="${ACCOUNT:-player$$}"
role="${ROLE:-新官$((RANDOM % 1000))}"
echo "logging in as $account, role $role; the console is yours once it answers ok" >&2
status=0
{ printf 'login %s %s\n' "$account" "$role"; cat; } |
    build/release/gameclient --console --meta "$work/app.json" --store "$work/store.sqlite" \
        --log "$work/client.log" "$@" || status=$?
exit "$status"
