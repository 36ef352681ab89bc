#!/usr/bin/env bash
# scripts/apt-sources on sample apt folders: both formats, comments, options,
# source entries, disabled entries and files apt skips, other releases.
set -euo pipefail
script=$(cd "$(dirname "$0")/.." && pwd)/apt-sources
apt=$(mktemp -d)
trap 'rm -rf "$apt"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
expect() { # expected-output release
  local out
  out=$(bash "$script" "$2" "$apt") || fail "apt-sources $2 ended with $?"
  [ "$out" = "$1" ] || fail "apt-sources $2 printed:
$out
instead of:
$1"
}

# No sources at all: nothing.
expect "" bookworm

mkdir "$apt/sources.list.d"
cat >"$apt/sources.list" <<'SOURCES'
# the installer's mirror
deb http://mirror.example/debian bookworm main contrib   # and contrib
deb-src http://mirror.example/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://mirror.example/debian bookworm-updates main
deb [ trusted=yes ] https://other.example/debian-security bookworm-security main
deb http://mirror.example/debian bullseye main
deb http://mirror.example/debian bookworm-backports-sloppy main
deb cdrom:[Debian GNU/Linux 12]/ bookworm main
deb http://tools.example/apt tools-bookworm main
SOURCES
cat >"$apt/sources.list.d/b-debian.sources" <<'SOURCES'
Types: deb deb-src
# a comment inside the paragraph
URIs: http://second.example/debian
  http://third.example/debian
Suites: bookworm
 bookworm-updates
Components: main non-free-firmware
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

types: deb
uris: http://off.example/debian
suites: bookworm
components: main
enabled: no

Types: deb-src
URIs: http://sources.example/debian
Suites: bookworm
Components: main
SOURCES
cat >"$apt/sources.list.d/a-no-components.sources" <<'SOURCES'
Types: deb
URIs: http://plain.example/repository
Suites: bookworm-plain
Components:
SOURCES
cat >"$apt/sources.list.d/c-duplicate.list" <<'SOURCES'
deb http://mirror.example/debian bookworm main contrib
SOURCES
# Names apt skips.
echo "deb http://skipped.example/debian bookworm main" >"$apt/sources.list.d/d.list.disabled"
echo "deb http://skipped.example/debian bookworm main" >"$apt/sources.list.d/e.list~"

expect "deb http://mirror.example/debian bookworm main contrib
deb http://mirror.example/debian bookworm-updates main
deb https://other.example/debian-security bookworm-security main
deb http://mirror.example/debian bookworm-backports-sloppy main
deb http://plain.example/repository bookworm-plain
deb http://second.example/debian bookworm main non-free-firmware
deb http://second.example/debian bookworm-updates main non-free-firmware
deb http://third.example/debian bookworm main non-free-firmware
deb http://third.example/debian bookworm-updates main non-free-firmware" bookworm
expect "deb http://mirror.example/debian bullseye main" bullseye
echo "apt-sources: passed"
