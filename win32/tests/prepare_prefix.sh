#!/usr/bin/env bash
# Makes the 32-bit wine prefix that the tests of lab5.exe start from, once
# per build folder and version of wine: wine takes a minute or so to make
# one, and each test then runs in a copy of its registry. Made under the
# tests' own locale, so that no later start rewrites its regional settings.
# A prefix of another wine would be updated by each test's first start, in
# the drive C that the tests share.
# Usage: prepare_prefix.sh PREFIX
set -euo pipefail
prefix=$1
version=$(wine --version)
[ "$(cat "$prefix/.prepared" 2>/dev/null)" = "$version" ] && exit 0
rm -rf "$prefix"
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all LC_ALL=C.UTF-8
# No display: wine's first start makes the prefix without showing anything.
# Its browser and .NET stand-ins would be offered for download: not wanted.
unset DISPLAY
WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init </dev/null >/dev/null 2>&1
wineserver -w
echo "$version" >"$prefix/.prepared"
