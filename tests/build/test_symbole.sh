#!/usr/bin/env bash
# No two of the system's shared libraries define the same global function or
# variable: the dynamic linker would silently bind every caller to one of them.
set -euo pipefail
dir="$1"
shopt -s nullglob
libs=("$dir"/liborvesta_*.so)
if [ ${#libs[@]} -eq 0 ]; then
    echo "keine Bibliotheken in $dir" >&2
    exit 1
fi
doppelt="$(for f in "${libs[@]}"; do
    nm -D --defined-only "$f" | awk -v lib="$(basename "$f")" '$2 ~ /^[TDB]$/ && $3 !~ /^(__bss_start|_edata|_end|_init|_fini)$/ { print $3, lib }'
done | sort | awk '
    $1 == vorher { if (!gemeldet) print vorher, vorlib; print $1, $2; gemeldet = 1; next }
    { vorher = $1; vorlib = $2; gemeldet = 0 }')"
if [ -n "$doppelt" ]; then
    echo "Mehrfach definierte Symbole:" >&2
    echo "$doppelt" | c++filt >&2
    exit 1
fi
echo "${#libs[@]} Bibliotheken ohne mehrfach definierte Symbole"
