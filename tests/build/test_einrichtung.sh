#!/usr/bin/env bash
# The set-up path of ./test and ./run on a machine where no package is
# installed yet: dpkg-query reports every package missing, and stand-ins for
# apt-get, sudo, localedef, cmake and ctest print to standard output as the
# real ones do. Standard output of the set-up must still be the build folder
# and nothing else, so that ./test and ./run find it.
#
#   test_einrichtung.sh REPOSITORY_ROOT
set -euo pipefail

src="${1:?usage: $0 REPOSITORY_ROOT}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }

# A copy of the scripts, so the build folder it computes is our own.
root="$work/repo"
mkdir -p "$root/scripts"
cp "$src/test" "$src/run" "$root/"
cp "$src/scripts/setup-build" "$src/scripts/install-deps" "$src/scripts/debian-packages.txt" \
   "$root/scripts/"

stubs="$work/stubs"
log="$work/calls.log"
mkdir -p "$stubs"
stub() { # name, body
    printf '#!/usr/bin/env bash\necho "%s $*" >>"%s"\n%s\n' "$1" "$log" "$2" >"$stubs/$1"
    chmod +x "$stubs/$1"
}
stub dpkg-query 'echo "dpkg-query: no packages found matching $1" >&2; exit 1'
stub apt-get 'echo "Reading package lists... Done"; echo "Setting up $*"'
stub sudo 'echo "sudo: running $1"; exec "$@"'
stub id 'if [[ "${1:-}" == "-u" ]]; then echo 1000; else echo "uid=1000(nutzer)"; fi'
stub locale 'printf "C\nC.utf8\nPOSIX\n"'
stub localedef 'echo "localedef: generating $*"'
stub cmake 'prev=; for a in "$@"; do [[ "$prev" == -B ]] && mkdir -p "$a"; prev="$a"; done
echo "-- Configuring done"; echo "[1/1] Linking CXX executable bin/x"'
stub ctest 'echo "CTEST_DIR=$(pwd)"; echo "CTEST_ARGS=$*"'

export PATH="$stubs:$PATH"
unset ORVESTA_BUILD_TYPE
expected="$root/build/debug"

# The set-up itself: one line, the build folder.
out="$("$root/scripts/setup-build" 2>"$work/setup.err")" || fail "setup-build failed: $(cat "$work/setup.err")"
[[ "$out" == "$expected" ]] || fail "setup-build printed '$out', expected '$expected'"
grep -q '^apt-get update' "$log" || fail "apt-get update was not called"
grep -q '^apt-get install .*cmake' "$log" || fail "the missing packages were not installed"
grep -q '^sudo apt-get install' "$log" || fail "apt-get did not go through sudo for a normal user"
grep -q '^localedef' "$log" || fail "the German locale was not generated"
grep -q 'Reading package lists' "$work/setup.err" || fail "apt-get's output did not reach standard error"

# ./test goes into the build folder and hands its arguments to ctest.
out="$("$root/test" -R Zeit 2>"$work/test.err")" || fail "./test failed: $(cat "$work/test.err")"
grep -qx "CTEST_DIR=$expected" <<<"$out" || fail "./test ran ctest in the wrong folder: $out"
grep -q "CTEST_ARGS=.*-R Zeit" <<<"$out" || fail "./test lost its arguments: $out"

# ./run starts the program from the build folder with its arguments.
mkdir -p "$expected/bin"
printf '#!/usr/bin/env bash\necho "kora_server started: $*"\n' >"$expected/bin/kora_server"
chmod +x "$expected/bin/kora_server"
out="$("$root/run" kora_server -console 2>"$work/run.err")" || fail "./run failed: $(cat "$work/run.err")"
[[ "$out" == "kora_server started: -console" ]] || fail "./run printed '$out'"

# An unknown program is a clear error that names the programs there are.
if "$root/run" nichtda >/dev/null 2>"$work/run2.err"; then fail "./run started an unknown program"; fi
grep -q "run: programs: kora_server" "$work/run2.err" || fail "./run did not list the programs: $(cat "$work/run2.err")"

echo "set-up path: build folder '$expected' comes back clean"
