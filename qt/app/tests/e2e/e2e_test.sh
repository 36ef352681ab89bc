#!/usr/bin/env bash
# End-to-end tests of the real executable in a virtual display.
# Usage: e2e_test.sh CASE LAB5_EXECUTABLE OUTPUT_FOLDER
set -euo pipefail
source "$(dirname "$0")/harness.sh"

CASE=$1
LAB5=$2
e2e_start_display "$3/$CASE"

expect_lab_work_filled() {
    e2e_wait_window "$E2E_LAB_WORK_TITLE"
    LAB_WORK=$E2E_WINDOW
    e2e_wait "the lab-work window to be maximised" e2e_has_state "$LAB_WORK" MAXIMIZED_VERT
    e2e_has_state "$LAB_WORK" MAXIMIZED_HORZ || e2e_fail "lab-work window not maximised across"
    e2e_wait "the entry window to be unmapped" e2e_not e2e_is_viewable "$E2E_ENTRY"
    e2e_window_titled "$E2E_ENTRY_TITLE" >/dev/null && e2e_fail "the entry window is still managed"
    return 0
}

# Only the entry window is shown, centred and above other windows; closing
# it before any press ends the program. The frame is known only once the
# window is mapped, and the window then fits its client area into it.
case_entry_window() {
    e2e_start_at_entry_window "$LAB5"
    e2e_screenshot entry-window
    [ "$(e2e_client_windows | wc -l)" -eq 1 ] || e2e_fail "more than the entry window is shown"
    e2e_has_state "$E2E_ENTRY" ABOVE || e2e_fail "entry window not above others: $(e2e_net_wm_state "$E2E_ENTRY")"
    local centred="534x277+$(((E2E_SCREEN_WIDTH - 534) / 2))+$(((E2E_SCREEN_HEIGHT - 277) / 2))"
    e2e_log "entry window at $(outer_geometry "$E2E_ENTRY")"
    e2e_wait "the entry window's frame at $centred" has_outer_geometry "$E2E_ENTRY" "$centred"
    e2e_close_ending_program "$E2E_ENTRY"
}

# A press with 37 shows the lab-work window maximised and hides the entry
# window; closing the lab-work window ends the program.
case_press_37() {
    e2e_start_at_entry_window "$LAB5"
    e2e_enter_and_press 37
    expect_lab_work_filled
    e2e_screenshot lab-work-37
    e2e_close_ending_program "$LAB_WORK"
}

# abc fails in the first trial: the error box captioned with the title shows
# while the entry window's stay-on-top standing is suspended. After OK the
# lab-work window, shown by the press, has the keyboard: Enter goes into the
# instruction text, where on the entry window's button it would press it
# again. The entry window then takes a corrected number.
case_error_box() {
    e2e_start_at_entry_window "$LAB5"
    e2e_enter_and_press abc
    e2e_wait_window lab5
    local box=$E2E_WINDOW
    e2e_wait "the error box to be active" e2e_is_active "$box"
    local lab_work
    lab_work=$(e2e_window_titled "$E2E_LAB_WORK_TITLE") || e2e_fail "lab-work window not shown behind the box"
    e2e_has_state "$E2E_ENTRY" ABOVE && e2e_fail "entry window stays above while the error box is open"
    e2e_wait "the entry window above the lab-work window" e2e_stacked_above "$E2E_ENTRY" "$lab_work"
    e2e_stacked_above "$box" "$E2E_ENTRY" || e2e_fail "error box below the entry window"
    e2e_screenshot error-box-abc
    e2e_confirm_error_box lab5
    e2e_wait "the entry window to be above again" e2e_has_state "$E2E_ENTRY" ABOVE
    e2e_wait "the lab-work window to be active" e2e_is_active "$lab_work"
    e2e_keys Return
    e2e_screenshot after-error-box
    e2e_window_titled lab5 >/dev/null && e2e_fail "Enter after the error box pressed the entry window's button"
    e2e_is_active "$lab_work" || e2e_fail "the lab-work window lost the keyboard"
    e2e_enter_and_press 1
    expect_lab_work_filled
    e2e_screenshot lab-work-after-correction
    e2e_close_ending_program "$LAB_WORK"
}

# The error box belongs to the entry window, above which it stays. It never
# leaves the program's windows deaf: minimised, it comes back as soon as the
# window manager gives another window of the program the focus, and a click
# into the lab-work window or Alt+Tab brings it to the front, active; OK
# then ends it as usual.
case_error_box_minimised() {
    e2e_start_at_entry_window "$LAB5"
    e2e_enter_and_press abc
    e2e_wait_window lab5
    local box=$E2E_WINDOW lab_work
    e2e_wait "the error box to be active" e2e_is_active "$box"
    lab_work=$(e2e_window_titled "$E2E_LAB_WORK_TITLE") || e2e_fail "lab-work window not shown behind the box"
    xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$E2E_ENTRY")" \
        || e2e_fail "error box not transient for the entry window: $(xprop -id "$box" WM_TRANSIENT_FOR)"
    xdotool windowminimize "$box"
    sleep 1
    e2e_wait "the error box to come back after being minimised" e2e_is_viewable "$box"
    e2e_wait "the error box to be active after being minimised" e2e_is_active "$box"
    e2e_click "$lab_work" 400 300
    sleep 0.5
    e2e_wait "the error box to be active after a click" e2e_is_active "$box"
    e2e_keys alt+Tab
    sleep 0.5
    e2e_wait "the error box to be active after Alt+Tab" e2e_is_active "$box"
    e2e_is_viewable "$E2E_ENTRY" || e2e_fail "the entry window did not come back with the box"
    e2e_screenshot error-box-back
    e2e_confirm_error_box lab5
    e2e_enter_and_press 37
    expect_lab_work_filled
    e2e_close_ending_program "$LAB_WORK"
}

# A number copied from a spreadsheet's cell ends with a line break; pasted
# into the entry box it is the number, and the press gives its table.
case_paste_with_line_break() {
    e2e_start_at_entry_window "$LAB5"
    printf '37\r\n' | xclip -selection clipboard
    e2e_click "$E2E_ENTRY" "$E2E_EDIT1_X" "$E2E_EDIT1_Y"
    e2e_keys ctrl+a ctrl+v
    e2e_click "$E2E_ENTRY" "$E2E_BUTTON1_X" "$E2E_BUTTON1_Y"
    expect_lab_work_filled
    e2e_window_titled lab5 >/dev/null && e2e_fail "the pasted number gave an error box"
    e2e_screenshot lab-work-pasted-37
    e2e_close_ending_program "$LAB_WORK"
}

# $2 characters of the text $1 repeated, in UTF-8, to the file $3.
repeated_text() {
    python3 -c 'import sys; text, count = sys.argv[1], int(sys.argv[2]); sys.stdout.write((text * (count // len(text) + 1))[:count])' \
        "$1" "$2" >"$3"
}

# The share of pixels in the entry window's strip between Edit1 and Button1
# that are the labels' red, as a percentage.
red_under_entry_box() {
    import -window "$E2E_ENTRY" png:- | convert - -crop "534x16+0+$((E2E_EDIT1_Y + 25))" +repage -fuzz 25% \
        -fill black +opaque red -fill white -opaque red -format '%[fx:ceil(100*mean)]' info:
}

notice_shown() {
    [ "$(red_under_entry_box)" -gt 0 ]
}

# The clipboard holds exactly the file $1's text; a program that does not
# answer the request in time fails the comparison.
clipboard_holds() {
    timeout 5 xclip -o -selection clipboard | cmp -s - "$1"
}

# Pastes the file $1 into Edit1 and checks that the box keeps only its
# first characters, which the notice under it says, and that the program
# answers at once: the box's text copied is on the clipboard, and a press
# shows its error box. The toolkit lays a box's whole text out at every
# change and repaint: a megabyte of right-to-left text froze the program
# for seconds at each event, and under a memory limit crashed it.
paste_long_text() {
    local kept=1000
    xclip -selection clipboard "$1"
    e2e_click "$E2E_ENTRY" "$E2E_EDIT1_X" "$E2E_EDIT1_Y"
    e2e_keys ctrl+a ctrl+v
    e2e_wait "the notice under the entry box" notice_shown
    e2e_screenshot long-paste
    python3 -c 'import sys; sys.stdout.write(open(sys.argv[1], encoding="utf-8").read()[:int(sys.argv[2])])' \
        "$1" "$kept" >"$E2E_TMP/kept"
    e2e_keys ctrl+a ctrl+c
    e2e_wait "the box's first $kept characters on the clipboard" clipboard_holds "$E2E_TMP/kept"
    e2e_click "$E2E_ENTRY" "$E2E_BUTTON1_X" "$E2E_BUTTON1_Y"
    e2e_wait_window lab5
    e2e_screenshot long-paste-error-box
    e2e_confirm_error_box lab5
}

# A megabyte of Hebrew, and one of Arabic, pasted in turn; the notice goes
# when the student empties the box.
case_long_right_to_left_paste() {
    e2e_start_at_entry_window "$LAB5"
    notice_shown && e2e_fail "the notice shows before any paste"
    repeated_text 'שלום עולם ' 1048576 "$E2E_TMP/hebrew"
    paste_long_text "$E2E_TMP/hebrew"
    e2e_click "$E2E_ENTRY" "$E2E_EDIT1_X" "$E2E_EDIT1_Y"
    e2e_keys ctrl+a BackSpace
    e2e_wait "the notice to go" e2e_not notice_shown
    repeated_text 'مرحبا بالعالم ' 1048576 "$E2E_TMP/arabic"
    paste_long_text "$E2E_TMP/arabic"
    e2e_activate "$E2E_ENTRY"
    e2e_close_ending_program "$E2E_ENTRY"
}

# Starts the program under a limit of $1 KB of virtual memory.
start_with_memory_limit() {
    e2e_log "virtual memory limited to $1 KB"
    printf '#!/bin/sh\nulimit -v %s\nexec "%s"\n' "$1" "$LAB5" >"$E2E_TMP/limited"
    chmod +x "$E2E_TMP/limited"
    e2e_start_at_entry_window "$E2E_TMP/limited"
}

# Under the memory limits where a pasted 1.25 MB of Latin, Hebrew, Arabic
# and directional overrides crashed the toolkit's text layout (or left the
# window empty), the program takes the paste as without a limit and ends
# normally. Under a limit too tight for the paste to arrive at all (the
# toolkit's display connection finds no memory for the clipboard's reply),
# the program ends as it says it does when the memory runs out.
case_long_paste_under_memory_limit() {
    repeated_text $'lab 5 \u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 \u202e1\u202c ' 1250000 "$E2E_TMP/mixed"
    local limit
    for limit in 140000 160000 180000 200000 300000; do
        start_with_memory_limit "$limit"
        notice_shown && e2e_fail "the notice shows before the paste"
        paste_long_text "$E2E_TMP/mixed"
        e2e_activate "$E2E_ENTRY"
        e2e_close_ending_program "$E2E_ENTRY"
    done
    start_with_memory_limit 110000
    xclip -selection clipboard "$E2E_TMP/mixed"
    e2e_click "$E2E_ENTRY" "$E2E_EDIT1_X" "$E2E_EDIT1_Y"
    e2e_keys ctrl+a ctrl+v
    e2e_expect_exit_status 1
    grep -qx 'lab5: out of memory' "$E2E_OUT/program.log" || e2e_fail "no out-of-memory message"
    grep -q X11 "$E2E_OUT/program.log" && e2e_fail "the display was said to be lost"
    return 0
}

# The table for 37, then the lab-work window restored from maximised, as the
# student does with a double click on its title bar.
press_37_and_restore() {
    e2e_start_at_entry_window "$LAB5"
    e2e_enter_and_press 37
    expect_lab_work_filled
    e2e_geometry "$LAB_WORK"
    e2e_frame_extents "$LAB_WORK"
    xdotool mousemove "$((E2E_X + 200))" "$((E2E_Y - E2E_FRAME_TOP / 2))" click --repeat 2 --delay 100 1
    e2e_wait "the lab-work window to be restored" e2e_not e2e_has_state "$LAB_WORK" MAXIMIZED_VERT
}

# Restored from maximised, the lab-work window has its designed bounds,
# frame included.
case_restore_lab_work_window() {
    press_37_and_restore
    local designed=870x500+263+196
    e2e_wait "the restored window's frame at $designed" has_outer_geometry "$LAB_WORK" "$designed"
    e2e_screenshot lab-work-restored
    e2e_log "restored lab-work window at $(outer_geometry "$LAB_WORK")"
    e2e_close_ending_program "$LAB_WORK"
}

# The colour of the screen's pixel at $1,$2 as "R,G,B".
screen_pixel() {
    import -window root -crop "1x1+$1+$2" +repage png:- \
        | convert - -format '%[fx:round(255*r)],%[fx:round(255*g)],%[fx:round(255*b)]' info:
}

has_client_size() {
    e2e_geometry "$1"
    [ "${E2E_W}x${E2E_H}" = "$2" ]
}

# Grown by another program (a script, a window manager's keyboard resize),
# the lab-work window shows its own colour where it grew before it paints
# there, not white. The program is stopped meanwhile, so that only the
# window system can show anything there.
case_grown_by_program() {
    press_37_and_restore
    e2e_screenshot lab-work-before-growing
    kill -STOP "$E2E_PROGRAM_PID"
    xdotool windowsize "$LAB_WORK" 1100 800
    e2e_wait "the lab-work window to grow" has_client_size "$LAB_WORK" 1100x800
    local colour
    colour=$(screen_pixel "$((E2E_X + 1080))" "$((E2E_Y + 780))")
    import -window root "$E2E_OUT/lab-work-grown.png"
    kill -CONT "$E2E_PROGRAM_PID"
    [ "$colour" = "166,202,240" ] || e2e_fail "the part the window grew by shows $colour, not its sky blue"
    e2e_close_ending_program "$LAB_WORK"
}

# A press after a failed one while the student has minimised the lab-work
# window brings it back maximised and active; the screen is never empty.
case_press_with_lab_work_window_minimised() {
    e2e_start_at_entry_window "$LAB5"
    e2e_enter_and_press abc
    e2e_confirm_error_box lab5
    local lab_work
    lab_work=$(e2e_window_titled "$E2E_LAB_WORK_TITLE") || e2e_fail "lab-work window not shown"
    xdotool windowminimize "$lab_work"
    e2e_wait "the lab-work window to be minimised" e2e_has_state "$lab_work" HIDDEN
    e2e_enter_and_press 37
    expect_lab_work_filled
    e2e_wait "the lab-work window to be shown again" e2e_not e2e_has_state "$LAB_WORK" HIDDEN
    e2e_wait "the lab-work window to be viewable" e2e_is_viewable "$LAB_WORK"
    e2e_wait "the lab-work window to be active" e2e_is_active "$LAB_WORK"
    e2e_wait "the lab-work window to be maximised" e2e_has_state "$LAB_WORK" MAXIMIZED_VERT
    e2e_screenshot lab-work-after-minimised
    e2e_has_state "$LAB_WORK" MAXIMIZED_VERT || e2e_fail "the lab-work window came back unmaximised"
    e2e_close_ending_program "$LAB_WORK"
}

# Restored by the student and then minimised, the lab-work window comes back
# restored after the next press: a press only brings it to the front.
case_press_with_restored_lab_work_window_minimised() {
    e2e_start_at_entry_window "$LAB5"
    e2e_enter_and_press abc
    e2e_confirm_error_box lab5
    local lab_work
    lab_work=$(e2e_window_titled "$E2E_LAB_WORK_TITLE") || e2e_fail "lab-work window not shown"
    e2e_wait "the lab-work window to be maximised" e2e_has_state "$lab_work" MAXIMIZED_VERT
    e2e_geometry "$lab_work"
    e2e_frame_extents "$lab_work"
    xdotool mousemove "$((E2E_X + 200))" "$((E2E_Y - E2E_FRAME_TOP / 2))" click --repeat 2 --delay 100 1
    e2e_wait "the lab-work window to be restored" e2e_not e2e_has_state "$lab_work" MAXIMIZED_VERT
    xdotool windowminimize "$lab_work"
    e2e_wait "the lab-work window to be minimised" e2e_has_state "$lab_work" HIDDEN
    e2e_enter_and_press 37
    e2e_wait "the entry window to be unmapped" e2e_not e2e_is_viewable "$E2E_ENTRY"
    e2e_wait "the lab-work window to be shown again" e2e_not e2e_has_state "$lab_work" HIDDEN
    e2e_wait "the lab-work window to be viewable" e2e_is_viewable "$lab_work"
    e2e_wait "the lab-work window to be active" e2e_is_active "$lab_work"
    e2e_screenshot lab-work-restored-after-minimised
    e2e_has_state "$lab_work" MAXIMIZED_VERT && e2e_fail "the restored lab-work window came back maximised"
    e2e_close_ending_program "$lab_work"
}

# The error box's caption is the title made from the executable's name.
case_title_from_executable_name() {
    cp "$LAB5" "$E2E_TMP/LAB5.EXE"
    e2e_start_at_entry_window "$E2E_TMP/LAB5.EXE"
    e2e_enter_and_press abc
    e2e_wait_window Lab5
    e2e_screenshot error-box-lab5-exe
    e2e_confirm_error_box Lab5
    e2e_activate "$E2E_ENTRY"
    e2e_close_ending_program "$E2E_ENTRY"
}

"case_$CASE"
echo "PASS: $CASE"
