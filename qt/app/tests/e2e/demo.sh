#!/usr/bin/env bash
# Shows the program at work without a screen: runs it in a virtual display
# and saves the entry window, the error box for abc and the lab-work window
# filled for 37 as PNG files.
# Usage: demo.sh LAB5_EXECUTABLE OUTPUT_FOLDER
set -euo pipefail
source "$(dirname "$0")/harness.sh"

e2e_start_display "$2"
e2e_start_at_entry_window "$1"
e2e_screenshot demo-entry-window

e2e_enter_and_press abc
e2e_wait_window lab5
e2e_screenshot demo-error-box
e2e_confirm_error_box lab5

e2e_enter_and_press 37
e2e_wait_window "$E2E_LAB_WORK_TITLE"
lab_work=$E2E_WINDOW
e2e_wait "the lab-work window to be maximised" e2e_has_state "$lab_work" MAXIMIZED_VERT
e2e_screenshot demo-lab-work-37

e2e_close_ending_program "$lab_work"
echo "demo: screenshots in $2"
