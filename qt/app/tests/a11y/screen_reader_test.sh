#!/usr/bin/env bash
# The real program read through the desktop accessibility bus (AT-SPI), as a
# screen reader reads it, in the end-to-end harness's virtual display.
# Usage: screen_reader_test.sh CASE LAB5_EXECUTABLE LAB5_KEY_EXECUTABLE OUTPUT_FOLDER
set -euo pipefail
# Its own D-Bus session, so the test neither needs nor touches a desktop's.
if [ -z "${A11Y_PRIVATE_SESSION:-}" ]; then
    A11Y_PRIVATE_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../e2e/harness.sh"

CASE=$1
LAB5=$2
LAB5_KEY=$3
# Debian's own Python, which has python3-pyatspi, whatever python3 is first on PATH.
READER=(/usr/bin/python3 "$HERE/screen_reader.py")

e2e_start_display "$4/$CASE"

a11y_cleanup() {
    e2e_cleanup
    e2e_stop ${A11Y_REGISTRY_PID:-} ${A11Y_LAUNCHER_PID:-}
}
trap a11y_cleanup EXIT

# Asks without starting anything: asking org.a11y.Bus itself would have
# D-Bus start a second bus launcher of its own.
a11y_launcher_ready() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus | grep -q 'boolean true'
}

a11y_bus_address() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        | sed 's/^ *//'
}

a11y_registry_ready() {
    dbus-send --bus="$(a11y_bus_address)" --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetNameOwner string:org.a11y.atspi.Registry
}

# The accessibility bus and the registry that applications and screen
# readers meet at.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_OUT/at-spi-bus-launcher.log" 2>&1 &
A11Y_LAUNCHER_PID=$!
e2e_wait "the accessibility bus" a11y_launcher_ready
/usr/libexec/at-spi2-registryd >"$E2E_OUT/at-spi2-registryd.log" 2>&1 &
A11Y_REGISTRY_PID=$!
e2e_wait "the accessibility registry" a11y_registry_ready
e2e_log "accessibility bus $(a11y_bus_address) ready"

# Qt bridges to AT-SPI only when a screen reader is said to be running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

# After a press with 37 the table reads the twenty texts the answer key
# gives for 37, and the three row labels the key prints, as row headers.
case_table_after_press_37() {
    e2e_start_at_entry_window "$LAB5"
    e2e_enter_and_press 37
    e2e_wait_window "$E2E_LAB_WORK_TITLE"
    local lab_work=$E2E_WINDOW

    "${READER[@]}" cells >"$E2E_OUT/read-cells.tsv"
    "$LAB5_KEY" --format tsv 37 | awk -F'\t' '$2 ~ /^[0-3]$/' | cut -f3- >"$E2E_OUT/key-cells.tsv"
    diff -u "$E2E_OUT/key-cells.tsv" "$E2E_OUT/read-cells.tsv" || e2e_fail "the cells read differ from the key"
    e2e_log "read the 20 cells: $(tr '\t\n' ' |' <"$E2E_OUT/read-cells.tsv")"

    "${READER[@]}" row-headers >"$E2E_OUT/read-row-headers.txt"
    "$LAB5_KEY" 37 >"$E2E_OUT/key.txt"
    [ "$(grep -c . "$E2E_OUT/read-row-headers.txt")" -eq 3 ] || e2e_fail "not three row headers"
    local label
    while IFS= read -r label; do
        awk -v label="$label " 'index($0, label) == 1 { found = 1 } END { exit !found }' "$E2E_OUT/key.txt" \
            || e2e_fail "row header \"$label\" begins no row of the key"
        e2e_log "row header: $label"
    done <"$E2E_OUT/read-row-headers.txt"

    e2e_close_ending_program "$lab_work"
}

# The error box reads its message as one, for abc and for a message longer
# than the box is wide, which the box wraps without breaking it itself.
case_error_box() {
    e2e_start_at_entry_window "$LAB5"
    local typed message
    for typed in abc "$(printf 'x%.0s' {1..45})"; do
        e2e_enter_and_press "$typed"
        e2e_wait_window lab5
        message=$("${READER[@]}" alert lab5)
        [ "$message" = "'$typed' is not a valid floating point value." ] || e2e_fail "error box reads \"$message\""
        e2e_log "error box: $message"
        e2e_confirm_error_box lab5
    done
    e2e_activate "$E2E_ENTRY"
    e2e_close_ending_program "$E2E_ENTRY"
}

# Field $2 (role, states) of what a screen reader is told of the
# control named $1 in the lab-work window.
told() {
    "${READER[@]}" describe "$E2E_LAB_WORK_TITLE" "$1" | sed -n "$2p"
}

# What a screen reader is told of the lab-work window: while the error box
# is open its controls are blocked, not "sensitive"; afterwards they are
# again. The diagram is an image.
case_what_is_told() {
    e2e_start_at_entry_window "$LAB5"
    e2e_enter_and_press abc
    e2e_wait_window lab5
    local memo="Краткая инструкция" diagram="Ход луча в плоскопараллельной пластине" states
    states=$(told "$memo" 2)
    e2e_log "the instructions while the box is open: $states"
    grep -qw sensitive <<<"$states" && e2e_fail "the blocked instructions are told to be sensitive: $states"
    e2e_confirm_error_box lab5
    e2e_wait "the instructions to be sensitive again" eval 'told "$memo" 2 | grep -qw sensitive'
    [ "$(told "$diagram" 1)" = image ] || e2e_fail "the diagram is told to be a $(told "$diagram" 1)"
    e2e_activate "$E2E_ENTRY"
    e2e_close_ending_program "$E2E_ENTRY"
}

# The entry window's outer size and centring and its controls' places and
# sizes on screens of 96, 120 and 144 pixels per inch (the toolkit's font
# density): each designed length (534 × 277; Edit1 at 208, 104, 105 × 47;
# Button1 at 208, 168, 105 × 33) times the form font's text height / 13,
# that height being 13, 16 and 20 pixels, rounded to the nearest pixel.
# Where a screen reader is told the controls are is where they are drawn.
case_controls_at_density() {
    local density window edit button
    while read -r density window edit button; do
        e2e_log "at $density pixels per inch"
        export QT_FONT_DPI=$density
        e2e_start_at_entry_window "$LAB5"
        local width=${window%x*} height=${window#*x}
        local centred="${window}+$(((E2E_SCREEN_WIDTH - width) / 2))+$(((E2E_SCREEN_HEIGHT - height) / 2))"
        e2e_wait "the entry window's frame at $centred" has_outer_geometry "$E2E_ENTRY" "$centred"
        e2e_geometry "$E2E_ENTRY"
        local control expected read x y w h
        for control in "text $edit" "push button $button"; do
            IFS=, read -r x y w h <<<"${control##* }"
            expected="$((E2E_X + x)) $((E2E_Y + y)) $w $h"
            read=$("${READER[@]}" extents "$E2E_ENTRY_TITLE" "${control% *}")
            [ "$read" = "$expected" ] || e2e_fail "the ${control% *} is told at \"$read\", not \"$expected\""
        done
        e2e_close_ending_program "$E2E_ENTRY"
    done <<'EOF_TABLE'
96 534x277 208,104,105,47 208,168,105,33
120 657x341 256,128,129,58 256,207,129,41
144 822x426 320,160,162,72 320,258,162,51
EOF_TABLE
    unset QT_FONT_DPI
}

# After a press with 37 the instructions have the focus and the table's
# current cell (1, 1) is not focused; after Tab the table has the focus and
# that cell is.
case_current_cell_follows_the_focus() {
    e2e_start_at_entry_window "$LAB5"
    e2e_enter_and_press 37
    e2e_wait_window "$E2E_LAB_WORK_TITLE"
    local lab_work=$E2E_WINDOW memo="Краткая инструкция" cell
    e2e_activate "$lab_work"
    e2e_wait "the instructions to have the focus" eval 'told "$memo" 2 | grep -qw focused'
    cell=$("${READER[@]}" cell-states 1 1)
    e2e_log "cell (1, 1) while the instructions have the focus: $cell"
    grep -qw focused <<<"$cell" && e2e_fail "cell (1, 1) is told to be focused: $cell"
    e2e_keys Tab
    e2e_wait "cell (1, 1) to be focused" eval '"${READER[@]}" cell-states 1 1 | grep -qw focused'
    told "$memo" 2 | grep -qw focused && e2e_fail "the instructions are still told to be focused"
    e2e_log "cell (1, 1) with the table focused: $("${READER[@]}" cell-states 1 1)"
    e2e_close_ending_program "$lab_work"
}

"case_$CASE"
echo "PASS: $CASE"
