#!/usr/bin/env bash
# Runs a command, such as wine with a Windows program, on a virtual X display
# of its own, in a wine prefix of its own whose registry is a copy of the
# prepared prefix's (its drive C shared, read only in effect), with a wine
# server of its own: tests run side by side without seeing each other's
# windows, clipboard or settings. Everything started here is ended on every
# way out.
#   --window-manager  with openbox, which frames the windows as a desktop
#                     does (wine itself maximises, keeps windows on top and
#                     moves the focus, so the tests need none)
#   --panel PIXELS    reserves PIXELS at the bottom of the screen, as a
#                     desktop's panel does: the screen's work area (the root
#                     window's _NET_WORKAREA, which wine reads) ends above it
# Usage: run_on_virtual_display.sh [--window-manager] [--panel PIXELS] PREPARED_PREFIX OUTPUT_FOLDER COMMAND...
set -euo pipefail
manager=no panel=0
while :; do
    case $1 in
        --window-manager) manager=yes; shift ;;
        --panel) panel=$2; shift 2 ;;
        *) break ;;
    esac
done
prepared=$1 out=$2
shift 2
mkdir -p "$out"
work=$(mktemp -d)
xvfb= server= openbox=

cleanup() {
    if [ -n "$server" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
    if [ -n "$openbox" ]; then
        kill "$openbox" 2>/dev/null || true
        wait "$openbox" 2>/dev/null || true
    fi
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir "$work/prefix"
cp -a "$prepared/system.reg" "$prepared/user.reg" "$prepared/userdef.reg" "$prepared/.update-timestamp" \
    "$prepared/dosdevices" "$work/prefix/"
ln -s "$prepared/drive_c" "$work/prefix/drive_c"
export WINEPREFIX=$work/prefix WINEARCH=win32 WINEDEBUG=-all LC_ALL=C.UTF-8

# Xvfb writes its display number once it listens.
width=1280 height=1024
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" 2>"$out/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start: $(cat "$out/xvfb.log")" >&2; exit 1; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb gave no display within 30 s" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
unset WAYLAND_DISPLAY
if [ "$panel" -gt 0 ]; then
    xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, $width, $((height - panel))"
fi
if [ "$manager" = yes ]; then
    openbox --sm-disable >"$out/openbox.log" 2>&1 &
    openbox=$!
    for _ in $(seq 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi

# One server for the test, kept until the end; wine's services start
# before the program, with their output here.
wineserver -p
server=started
wineboot </dev/null >"$out/wineboot.log" 2>&1

# Inside CTest's own timeout, so that the clean-up above always runs.
timeout 240 "$@"
