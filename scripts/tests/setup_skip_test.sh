#!/usr/bin/env bash
# scripts/setup installs nothing with LAB5_SETUP=skip or without dpkg, says
# what it would have installed, and lets the make target go on; apt-get and
# sudo here only record that they were called.
set -euo pipefail
setup=$(cd "$(dirname "$0")/.." && pwd)/setup
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT
for tool in apt-get sudo; do
  printf '#!/bin/sh\necho called >"%s/%s.called"\nexit 1\n' "$tools" "$tool" >"$tools/$tool"
  chmod +x "$tools/$tool"
done
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(PATH=$tools:$PATH LAB5_SETUP=skip bash "$setup" run) || fail "LAB5_SETUP=skip ended with $?"
[[ $out == *"LAB5_SETUP=skip, so nothing is installed; for 'run' it would install the Debian packages: "* ]] ||
  fail "LAB5_SETUP=skip said: $out"

# A system without dpkg: only the commands the script needs besides.
bare=$tools/bare
mkdir "$bare"
for tool in bash cat cmp dirname grep id sort; do ln -s "$(command -v $tool)" "$bare/$tool"; done
ln -s "$tools/apt-get" "$bare/apt-get"
ln -s "$tools/sudo" "$bare/sudo"
out=$(PATH=$bare bash "$setup" run) || fail "without dpkg it ended with $?"
[[ $out == *"no dpkg on this system, so nothing is installed"*"build-essential"*"qt6-base-dev"* ]] ||
  fail "without dpkg it said: $out"

status=0
PATH=$tools:$PATH LAB5_SETUP=later bash "$setup" run >/dev/null 2>&1 || status=$?
[ $status -eq 2 ] || fail "LAB5_SETUP=later ended with $status"

! ls "$tools"/*.called >/dev/null 2>&1 || fail "it called $(ls "$tools"/*.called)"
echo "PASS"
