# Drives the real lab5 executable in a private virtual X display with a
# window manager, as a student would: keys and clicks through xdotool, window
# state read back with xprop and xwininfo, screenshots with ImageMagick.
# Sourced by the end-to-end tests and by `make demo`; everything it starts is
# stopped again when the sourcing script exits.
set -euo pipefail
export LC_ALL=C.UTF-8

E2E_TIMEOUT=${E2E_TIMEOUT:-30}
E2E_SCREEN_WIDTH=1280
E2E_SCREEN_HEIGHT=1024
E2E_ENTRY_TITLE="Лабораторная работа № 5. Ввод номера"
E2E_LAB_WORK_TITLE="ЛАБОРАТОРНАЯ РАБОТА № 5"

e2e_fail() {
    echo "FAIL: $*" >&2
    # What was on the screen and what the program wrote tell a failure apart
    # from a lost event.
    if [ -n "${E2E_OUT:-}" ] && [ -n "${DISPLAY:-}" ]; then
        import -window root "$E2E_OUT/failure.png" 2>/dev/null && echo "screen at the failure: $E2E_OUT/failure.png" >&2
        echo "windows shown: $(e2e_client_windows 2>/dev/null | while read -r id; do xdotool getwindowname "$id"; done | paste -sd ';')" >&2
    fi
    if [ -f "${E2E_OUT:-}/program.log" ]; then
        echo "the program wrote:" >&2
        cat "$E2E_OUT/program.log" >&2
    fi
    exit 1
}

e2e_log() {
    echo "e2e: $*"
}

# Stops the processes with the given ids that still run, in the order given.
e2e_stop() {
    local pid
    for pid in "$@"; do
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}

# Stops, in reverse order, whatever this harness has started.
e2e_cleanup() {
    e2e_stop ${E2E_PROGRAM_PID:-} ${E2E_WM_PID:-} ${E2E_XVFB_PID:-}
    [ -n "${E2E_TMP:-}" ] && rm -rf "$E2E_TMP"
    return 0
}

# Repeats a command every tenth of a second until it succeeds; fails the
# test with the description after E2E_TIMEOUT seconds.
e2e_wait() {
    local what=$1
    shift
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "timed out waiting for $what"
        sleep 0.1
    done
}

# Starts Xvfb on a display number it chooses itself (so parallel runs never
# collide) and openbox on it; exports DISPLAY. $1: folder for logs and shots.
#
# Xvfb writes the number once it listens. -noreset keeps it from resetting
# whenever its last client leaves: a reset drops every connection still
# being set up, so the check for openbox below could otherwise cut openbox's
# own connection ("Failed to open the display").
#
# The first synthetic key switches the server's core keyboard to xdotool's
# device and so changes the keyboard mapping; openbox answers a mapping
# change by dropping and taking again its key bindings, and a key pressed
# meanwhile (Alt+F4) reaches the program instead. One key before openbox
# starts makes that change while nothing listens.
e2e_start_display() {
    E2E_OUT=$1
    mkdir -p "$E2E_OUT"
    rm -f "$E2E_OUT/program.log" "$E2E_OUT/failure.png"
    E2E_TMP=$(mktemp -d)
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    Xvfb -displayfd 3 -noreset -screen 0 "${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT}x24" -dpi 96 -nolisten tcp \
        3>"$E2E_TMP/display" 2>"$E2E_OUT/xvfb.log" &
    E2E_XVFB_PID=$!
    e2e_wait "Xvfb to start" test -s "$E2E_TMP/display"
    export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
    unset WAYLAND_DISPLAY
    xdotool key Shift_L
    openbox --sm-disable >"$E2E_OUT/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_wait "openbox to manage the screen" e2e_window_manager_ready
    e2e_log "display $DISPLAY with openbox ready"
}

e2e_window_manager_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Starts the program as a user would; $1 the executable.
e2e_start_program() {
    "$1" >"$E2E_OUT/program.log" 2>&1 &
    E2E_PROGRAM_PID=$!
}

# Waits for the program to end and checks its exit status.
e2e_expect_exit_status() {
    local expected=$1
    e2e_wait "the program to end" e2e_program_ended
    local status=0
    wait "$E2E_PROGRAM_PID" || status=$?
    E2E_PROGRAM_PID=
    # What the program wrote says why, a sanitizer's report for one.
    [ "$status" -eq "$expected" ] || e2e_fail "exit status $status, expected $expected"
    e2e_log "program ended with exit status $status"
}

# Closes window $1 as a user does, with Alt+F4 on the active window, and
# expects the program to end with exit status 0.
e2e_close_ending_program() {
    e2e_activate "$1"
    e2e_keys alt+F4
    e2e_expect_exit_status 0
}

e2e_program_ended() {
    ! kill -0 "$E2E_PROGRAM_PID" 2>/dev/null
}

# The windows the window manager shows, as decimal ids, one a line.
e2e_client_windows() {
    xprop -root -notype _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' | while read -r id; do
        printf '%d\n' "$id"
    done
}

e2e_window_title() {
    xdotool getwindowname "$1"
}

# Prints the id of the shown window whose title is exactly $1.
e2e_window_titled() {
    local id
    for id in $(e2e_client_windows); do
        if [ "$(e2e_window_title "$id" 2>/dev/null)" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Waits for a shown window titled $1 and sets E2E_WINDOW to its id.
e2e_wait_window() {
    e2e_wait "a window titled \"$1\"" e2e_window_titled "$1"
    E2E_WINDOW=$(e2e_window_titled "$1")
}

e2e_wait_window_gone() {
    e2e_wait "the window titled \"$1\" to go" e2e_not e2e_window_titled "$1"
}

e2e_not() {
    ! "$@"
}

# Whether window $1 is stacked above window $2.
e2e_stacked_above() {
    local id upper=no
    for id in $(xprop -root -notype _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'); do
        id=$(printf '%d' "$id")
        [ "$id" = "$2" ] && upper=yes
        [ "$id" = "$1" ] && [ "$upper" = yes ] && return 0
    done
    return 1
}

e2e_net_wm_state() {
    xprop -id "$1" -notype _NET_WM_STATE
}

e2e_has_state() {
    e2e_net_wm_state "$1" | grep -q "_NET_WM_STATE_$2"
}

e2e_is_viewable() {
    xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

# Client-area geometry: sets E2E_X, E2E_Y (absolute), E2E_W, E2E_H.
e2e_geometry() {
    local info
    info=$(xwininfo -id "$1")
    E2E_X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    E2E_Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    E2E_W=$(sed -n 's/.*Width: *//p' <<<"$info")
    E2E_H=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# The window manager's frame around a window: sets E2E_FRAME_LEFT, _RIGHT,
# _TOP and _BOTTOM.
e2e_frame_extents() {
    local extents
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*' | tr -d ,)
    read -r E2E_FRAME_LEFT E2E_FRAME_RIGHT E2E_FRAME_TOP E2E_FRAME_BOTTOM <<<"$extents"
}

# The bounds of window $1 with the window manager's frame: "WxH+X+Y".
outer_geometry() {
    e2e_geometry "$1"
    e2e_frame_extents "$1"
    echo "$((E2E_W + E2E_FRAME_LEFT + E2E_FRAME_RIGHT))x$((E2E_H + E2E_FRAME_TOP + E2E_FRAME_BOTTOM))+$((E2E_X - E2E_FRAME_LEFT))+$((E2E_Y - E2E_FRAME_TOP))"
}

has_outer_geometry() {
    [ "$(outer_geometry "$1")" = "$2" ]
}

# Clicks at a point of a window's client area.
e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

e2e_keys() {
    xdotool key --delay 50 "$@"
}

e2e_type() {
    xdotool type --delay 50 "$1"
}

# Activates a window through the window manager and waits until it has it.
e2e_activate() {
    xdotool windowactivate "$1" 2>/dev/null || true
    e2e_wait "window $1 to become active" e2e_is_active "$1"
}

e2e_is_active() {
    [ "$(xdotool getactivewindow)" = "$1" ]
}

# Saves the whole screen as $E2E_OUT/$1.png. X gives no sign that a client
# has finished painting, so the shot waits a moment first; no check reads it.
e2e_screenshot() {
    sleep 0.5
    import -window root "$E2E_OUT/$1.png"
    e2e_log "screenshot $E2E_OUT/$1.png"
}

# The entry window's controls, in its client coordinates (96 dpi layout).
E2E_EDIT1_X=260
E2E_EDIT1_Y=127
E2E_BUTTON1_X=260
E2E_BUTTON1_Y=184

# Starts the program ($1) and waits until its entry window is up and active;
# sets E2E_ENTRY to the window's id.
e2e_start_at_entry_window() {
    e2e_start_program "$1"
    e2e_wait_window "$E2E_ENTRY_TITLE"
    E2E_ENTRY=$E2E_WINDOW
    e2e_wait "the entry window to be active" e2e_is_active "$E2E_ENTRY"
}

# Replaces the text of Edit1 with $1, typed, and clicks Button1.
e2e_enter_and_press() {
    e2e_click "$E2E_ENTRY" "$E2E_EDIT1_X" "$E2E_EDIT1_Y"
    e2e_keys ctrl+a
    e2e_type "$1"
    e2e_click "$E2E_ENTRY" "$E2E_BUTTON1_X" "$E2E_BUTTON1_Y"
}

# Presses OK on the error box titled $1 and waits for it to close.
e2e_confirm_error_box() {
    e2e_wait_window "$1"
    e2e_activate "$E2E_WINDOW"
    e2e_keys Return
    e2e_wait_window_gone "$1"
}
