#!/bin/bash
# Runs lab5-key against outputs that fail or are no regular files, built in a
# private folder: device nodes, a named pipe, a symbolic link, a file-size
# limit, a memory limit, a closed pipe. Every failure must end with one line
# naming it and status 1, never with status 0 or a crash.
# With "devices" it runs only the cases of device nodes, which need root to
# make them, and ends with status 77 (skipped) where it cannot.
# Usage: output_failures_test.sh LAB5_KEY SANITIZED(ON|OFF) [devices]
set -uo pipefail
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
key=$1
sanitized=$2
part=${3:-}
if [ "$part" = devices ] && [ "$(id -u)" -ne 0 ]; then
    echo "not root: the device nodes cannot be made; skipped"
    exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/runtime"
export XDG_RUNTIME_DIR=$dir/runtime
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect STATUS STDERR-PATTERN COMMAND...: runs the command with its standard
# error in $dir/err and checks both (an empty pattern wants no message).
expect() {
    local status=$1 pattern=$2
    shift 2
    "$@" 2>"$dir/err"
    local got=$?
    [ "$got" -eq "$status" ] || fail "$*: status $got, expected $status: $(cat "$dir/err")"
    if [ -z "$pattern" ]; then
        [ ! -s "$dir/err" ] || fail "$*: wrote to standard error: $(cat "$dir/err")"
    else
        grep -q -- "$pattern" "$dir/err" || fail "$*: no '$pattern' in: $(cat "$dir/err")"
    fi
}

is_pdf() { [ "$(head -c 5 "$1")" = "%PDF-" ]; }

# A pdf goes into a device as it is, and the device stays a device.
if [ "$part" = devices ]; then
    mknod "$dir/full" c 1 7
    mknod "$dir/null" c 1 3
    expect 1 "lab5-key: cannot write $dir/full: No space left on device" "$key" --format pdf --output "$dir/full" 37
    expect 0 "" "$key" --format pdf --output "$dir/null" 37
    for device in full null; do
        [ -c "$dir/$device" ] || fail "the $device device was replaced: $(ls -l "$dir/$device")"
    done
    # The text formats into a full device.
    for format in text tsv csv; do
        expect 1 "lab5-key: cannot write standard output: No space left on device" \
            sh -c '"$1" --format "$2" >"$3"' - "$key" "$format" "$dir/full"
    done
    expect 1 "lab5-key: cannot write standard output: No space left on device" \
        sh -c '"$1" --help >"$2"' - "$key" "$dir/full"
    [ "$failures" -eq 0 ] || exit 1
    echo "all device outputs reported"
    exit 0
fi

# The usage into a full or closed output is no success.
expect 1 "lab5-key: cannot write standard output: File too large" \
    sh -c 'ulimit -f 1; "$1" --help >"$2"' - "$key" "$dir/help.txt"
expect 1 "lab5-key: cannot write standard output: Bad file descriptor" sh -c '"$1" --help >&-' - "$key"

# The key draws offscreen whatever platform the environment names, and
# without XDG_RUNTIME_DIR it neither warns nor leaves a runtime folder.
mkdir "$dir/tmp"
for platform in wayland bogus xcb; do
    rm -f "$dir/platform.pdf"
    expect 0 "" env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=$platform \
        "$key" --format pdf --output "$dir/platform.pdf" 37
    is_pdf "$dir/platform.pdf" || fail "QT_QPA_PLATFORM=$platform: no PDF"
done
expect 0 "" env -u XDG_RUNTIME_DIR TMPDIR="$dir/tmp" "$key" --format pdf --output "$dir/runtime.pdf" 37
[ -z "$(ls -A "$dir/tmp")" ] || fail "a run without XDG_RUNTIME_DIR left: $(ls -A "$dir/tmp")"

# A named pipe is written into, and stays a pipe.
mkfifo "$dir/fifo"
cat "$dir/fifo" >"$dir/from-fifo" &
reader=$!
expect 0 "" "$key" --format pdf --output "$dir/fifo" 37
wait "$reader"
[ -p "$dir/fifo" ] || fail "the named pipe was replaced"
is_pdf "$dir/from-fifo" || fail "the reader of the named pipe got no PDF"

# A symbolic link: the file it points to gets the key, the link stays.
echo old >"$dir/target.pdf"
ln -s target.pdf "$dir/link.pdf"
expect 0 "" "$key" --format pdf --output "$dir/link.pdf" 37
[ -L "$dir/link.pdf" ] || fail "the symbolic link was replaced"
is_pdf "$dir/target.pdf" || fail "the file behind the link holds no PDF"

# "-" and the name of an open descriptor are standard output.
expect 0 "" sh -c '"$1" --format pdf --output - 37 >"$2"' - "$key" "$dir/dash.pdf"
is_pdf "$dir/dash.pdf" || fail "--output - wrote no PDF to standard output"
ln -s /proc/self/fd/1 "$dir/stdout"
expect 0 "" sh -c '"$1" --format pdf --output "$2" 37 >"$3"' - "$key" "$dir/stdout" "$dir/redirected.pdf"
[ -L "$dir/stdout" ] || fail "the link to the open standard output was replaced"
is_pdf "$dir/redirected.pdf" || fail "the pdf did not go to the open standard output"

# Standard output closed, and a file-size limit that cuts a record.
expect 1 "lab5-key: cannot write standard output: Bad file descriptor" sh -c '"$1" 37 >&-' - "$key"
expect 1 "lab5-key: cannot write standard output: File too large" \
    sh -c 'ulimit -f 8; "$1" --format csv >"$2"' - "$key" "$dir/limited.csv"
expect 1 "lab5-key: cannot write $dir/limited.pdf: File too large" \
    sh -c 'ulimit -f 8; "$1" --format pdf --output "$2"' - "$key" "$dir/limited.pdf"

# A reader that stops early: quiet, ended by the pipe's signal as any
# filter is (141 in the shell), or with status 1 where the signal is ignored
# and the write fails. The key is longer than a pipe holds, so the reader
# has gone before it is all written.
for case in ":141" "trap '' PIPE;:1"; do
    trap=${case%:*} expected=${case##*:}
    status=$(bash -c "$trap"' "$1" $(seq 100 3000) 2>"$2" | head -1 >/dev/null; echo "${PIPESTATUS[0]}"' - "$key" "$dir/err")
    [ ! -s "$dir/err" ] || fail "a closed pipe ($trap) gave a message: $(cat "$dir/err")"
    [ "$status" -eq "$expected" ] || fail "a closed pipe ($trap) ended with status $status, expected $expected"
done

# A descriptor closed when the program starts is not one Qt opens later.
expect 1 "^lab5-key: cannot write /proc/self/fd/3: Bad file descriptor$" \
    sh -c '"$1" --format pdf --output /proc/self/fd/3 37 3>&-' - "$key"

# Out of memory while the pdf of 10,000 entries is made: a message and
# status 1, never an abort. Whether a limit is reached depends on the machine,
# so several are tried. AddressSanitizer reserves more address space than
# any such limit allows, so it runs only without it.
if [ "$sanitized" = OFF ]; then
    ran_out=0
    for limit in 90000 100000 110000 120000 140000 160000; do
        (ulimit -v "$limit"; "$key" --format pdf --output "$dir/big.pdf" $(seq 1 10000)) 2>"$dir/err" >/dev/null
        status=$?
        case $status in
            0) ;;
            1) grep -q "^lab5-key: out of memory$" "$dir/err" && ran_out=1 ;;
            127) ;;  # too little to load the libraries at all
            *) fail "memory limit $limit: status $status: $(tail -3 "$dir/err")" ;;
        esac
        [ ! -e "$dir/big.pdf" ] || [ "$status" -eq 0 ] || fail "memory limit $limit left a document behind"
        rm -f "$dir/big.pdf"
    done
    [ "$ran_out" -eq 1 ] || fail "no memory limit made lab5-key run out of memory"

    # Limits from the least at which the libraries load up to one at which
    # the pdf is made, in steps finer than the bands where Qt's initialisers
    # or fontconfig once failed: one line and status 1 at each, never a
    # signal. Where the libraries load depends on the machine, so it is
    # found first.
    small() {
        env -i PATH=/usr/bin:/bin bash -c 'ulimit -v "$1"; exec "$2" --format pdf --output "$3" 37' \
            - "$1" "$key" "$dir/small.pdf" 2>"$dir/err" >/dev/null
    }
    low=20000 high=400000
    while [ $((high - low)) -gt 100 ]; do
        middle=$(((low + high) / 2))
        small "$middle"
        if [ $? -eq 127 ]; then low=$middle; else high=$middle; fi
    done
    made=0
    for limit in $(seq "$high" 100 $((high + 6000))) $(seq $((high + 6000)) 2000 $((high + 120000))); do
        small "$limit"
        status=$?
        case $status in
            0) made=1; break ;;
            127) ;;
            1) [ "$(grep -c . "$dir/err")" -eq 1 ] || fail "memory limit $limit: not one line: $(head -5 "$dir/err")" ;;
            *) fail "memory limit $limit: status $status: $(tail -3 "$dir/err")" ;;
        esac
    done
    [ "$made" -eq 1 ] || fail "no memory limit up to $((high + 120000)) KB let the pdf be made"
fi

[ "$failures" -eq 0 ] || exit 1
echo "all output failures reported"
