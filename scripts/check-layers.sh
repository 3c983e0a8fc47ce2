#!/usr/bin/env bash
# Checks that the include graph under src/ points down the layers of docs/layers.md: a file
# includes headers of its own layer and of lower ones only. Each upward include is printed as
#   file:line: <layer> includes <layer>: "<header>"
# and the check fails when one of them is not in scripts/layers-allow.txt, when that list names
# an include that is gone (so the list only ever shrinks), when an include climbs out of its
# directory ("../"), or when a file or header lies in no layer. Needs bash, grep, sort and awk.
set -euo pipefail
cd "$(dirname "$0")/.."
allow=scripts/layers-allow.txt

grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("|<(client|platform|app)/)' src \
    --include='*.h' --include='*.hpp' --include='*.inl' --include='*.c' --include='*.cc' --include='*.cpp' |
    LC_ALL=C sort -t: -k1,1 -k2,2n |
    awk -v allow="$allow" '
# The layer of a file under src/, or of an include path (relative to src/).
function layer(path, dirs) {
    sub(/^src\//, "", path)
    split(path, dirs, "/")
    if (dirs[1] == "client") return dirs[2]
    return dirs[1]
}
# Lower ranks are lower layers; layers of one rank may include each other. -1: not a layer.
function rank(name) {
    if (name == "platform") return 0
    # The shared helpers send requests and log messages, so the wire layer is one rank with them.
    if (name == "common" || name == "dataConfig" || name == "message") return 1
    if (name == "gameData") return 3
    if (name == "framework" || name == "scene" || name == "sdk" || name == "unit") return 4
    if (name == "ui") return 5
    if (name == "app") return 6
    return -1
}
BEGIN {
    # One allowed include a line, `file: "header"`; "#" starts a comment.
    while ((getline line < allow) > 0) {
        sub(/#.*/, "", line)
        if (line !~ /[^[:space:]]/) continue
        file = line; sub(/:.*/, "", file); gsub(/[[:space:]]/, "", file)
        header = line; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
        allowed[file ":" header] = 1
    }
    close(allow)
}
{
    # grep gives file:line:text.
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    num = rest; sub(/:.*/, "", num)
    header = substr(rest, length(num) + 2); sub(/^[^"<]*["<]/, "", header); sub(/[">].*/, "", header)
    if (header ~ /\.\.\//) {
        printf "%s:%s: \"%s\" climbs out of its directory: include it by its path under src/\n", file, num, header
        bad++
        next
    }
    # Any other header not named from src/ is beside the file (or outside the project).
    if (header !~ /^(client|platform|app)\//) next
    from = layer(file); to = layer(header)
    if (rank(from) < 0 || rank(to) < 0) {
        printf "%s:%s: \"%s\" is no layer: place it in scripts/check-layers.sh and docs/layers.md\n", file, num, rank(from) < 0 ? from : to
        bad++
        next
    }
    if (rank(to) <= rank(from)) next
    total++
    key = file ":" header
    if (key in allowed) {
        seen[key] = 1
        note = " (allowed)"
    } else {
        note = ""
        bad++
    }
    printf "%s:%s: %s includes %s: \"%s\"%s\n", file, num, from, to, header, note
}
END {
    for (key in allowed)
        if (!(key in seen)) {
            split(key, name, ":")
            printf "%s: \"%s\" is in %s but no longer included: take it off the list\n", name[1], name[2], allow
            stale++
        }
    if (bad || stale) {
        printf "layers: %d upward include(s), %d not allowed, %d stale allowance(s) (docs/layers.md)\n", total, bad, stale
        exit 1
    }
    printf "layers: %d upward include(s), all in %s\n", total, allow
}
'
