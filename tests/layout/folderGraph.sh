#!/usr/bin/env bash
# The folders of src/ include each other only along the arrows that the
# README's layout table allows (its "may include" column, the one list of
# them), and those arrows form no cycle.
# Usage: folderGraph.sh [source root]
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
readme="$root/README.md"
failed=0
complain() {
    echo "folder graph: $*" >&2
    failed=1
}

# "folder target" for every arrow the table allows.
allowed=$(awk -F'|' '/^\| *`src\/[a-z]+` *\|/ {
        folder = $2; gsub(/[ `]|src\//, "", folder)
        may = $(NF - 1); gsub(/[ `]/, "", may)
        print folder " -"
        n = split(may, to, ",")
        for (i = 1; i <= n; i++) if (to[i] != "" && to[i] != "-") print folder " " to[i]
    }' "$readme")
[ -n "$allowed" ] || { echo "folder graph: no layout table in $readme" >&2; exit 1; }

for dir in "$root"/src/*/; do
    folder=$(basename "$dir")
    grep -qx "$folder -" <<<"$allowed" || complain "src/$folder has no row in the README's layout table"
    while IFS= read -r hit; do
        file=${hit%%:*}
        target=$(sed -n 's/^#include "\([a-zA-Z0-9_]*\)\/.*/\1/p' <<<"${hit#*:}")
        [ -n "$target" ] && [ "$target" != "$folder" ] || continue
        grep -qx "$folder $target" <<<"$allowed" ||
            complain "${file#"$root"/} includes $target/, an arrow the README's layout table does not allow"
    done < <(grep -rH '^#include "' "$dir" || true)
done

# The allowed arrows must sort into layers.
if ! grep -v ' -$' <<<"$allowed" | tsort >/dev/null 2>&1; then
    complain "the README's layout table allows a folder cycle"
fi
exit $failed
