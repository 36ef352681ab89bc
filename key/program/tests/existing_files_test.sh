#!/bin/bash
# Writes the PDF over existing files, made in a private folder, and checks
# that lab5-key writes only where the shell's > could and that each file
# stays the same file: its links, owner, ACL and extended attributes, and an
# open descriptor's position. Also: an interrupted write leaves no temporary
# file behind.
# With "other-user" it runs the cases of a user who is not the file's
# owner, as uid 65534 through setpriv, and ends with status 77 (skipped)
# where the test cannot change its user (not root).
# Usage: existing_files_test.sh LAB5_KEY [other-user]
set -uo pipefail
export LC_ALL=C.UTF-8
key=$1
part=${2:-}
if [ "$part" = other-user ] && [ "$(id -u)" -ne 0 ]; then
    echo "not root: cannot run as another user; skipped"
    exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

is_pdf() { [ "$(head -c 5 "$1")" = "%PDF-" ]; }
identity() { stat -c '%i %h %U %G %a' "$1"; }
leftovers() { find "$dir" -name '.lab5-key-*'; }

# run STATUS COMMAND...: checks the command's status, and that it wrote no
# message where it succeeded.
run() {
    local status=$1
    shift
    "$@" 2>"$dir/err"
    local got=$?
    [ "$got" -eq "$status" ] || fail "$*: status $got, expected $status: $(cat "$dir/err")"
    [ "$status" -ne 0 ] || [ ! -s "$dir/err" ] || fail "$*: wrote to standard error: $(cat "$dir/err")"
}

if [ "$part" = other-user ]; then
    nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
    # A build in a folder only root may read (a chroot's /root, say) cannot
    # be run by another user at all: nothing to test there.
    if ! nobody "$key" --help >/dev/null 2>"$dir/err"; then
        echo "uid 65534 cannot run $key here: $(cat "$dir/err"); skipped"
        exit 77
    fi
    mkdir -m 777 "$dir/open"
    # A file that is root's, or read-only, is refused and stays as it was.
    for mode in 644 444; do
        echo old >"$dir/open/root-$mode.pdf"
        chmod "$mode" "$dir/open/root-$mode.pdf"
        before=$(identity "$dir/open/root-$mode.pdf")
        run 1 nobody "$key" --format pdf --output "$dir/open/root-$mode.pdf" 37
        grep -q "cannot write $dir/open/root-$mode.pdf: Permission denied" "$dir/err" ||
            fail "root's $mode file: $(cat "$dir/err")"
        [ "$(cat "$dir/open/root-$mode.pdf")" = old ] || fail "root's $mode file was written"
        [ "$(identity "$dir/open/root-$mode.pdf")" = "$before" ] || fail "root's $mode file changed"
    done
    echo old >"$dir/open/own-444.pdf"
    chown 65534:65534 "$dir/open/own-444.pdf"
    chmod 444 "$dir/open/own-444.pdf"
    run 1 nobody "$key" --format pdf --output "$dir/open/own-444.pdf" 37
    [ "$(cat "$dir/open/own-444.pdf")" = old ] || fail "the user's own read-only file was written"

    # A file root lets everyone write is written in place: still root's.
    echo old >"$dir/open/shared.pdf"
    chmod 666 "$dir/open/shared.pdf"
    before=$(identity "$dir/open/shared.pdf")
    run 0 nobody "$key" --format pdf --output "$dir/open/shared.pdf" 37
    is_pdf "$dir/open/shared.pdf" || fail "the shared file holds no PDF"
    [ "$(identity "$dir/open/shared.pdf")" = "$before" ] || fail "the shared file changed: $(identity "$dir/open/shared.pdf")"

    # A writable file in a folder the user cannot write, as > writes it.
    mkdir -m 755 "$dir/closed"
    echo old >"$dir/closed/key.pdf"
    chown 65534:65534 "$dir/closed/key.pdf"
    run 0 nobody "$key" --format pdf --output "$dir/closed/key.pdf" 37
    is_pdf "$dir/closed/key.pdf" || fail "the file in a closed folder holds no PDF"
    run 1 nobody "$key" --format pdf --output "$dir/closed/new.pdf" 37
    [ ! -e "$dir/closed/new.pdf" ] || fail "a new file was made in a closed folder"

    [ -z "$(leftovers)" ] || fail "temporary files left: $(leftovers)"
    [ "$failures" -eq 0 ] || exit 1
    echo "the other user writes only where > could"
    exit 0
fi

# A second hard link sees the new document: the file was written, not
# replaced.
echo old >"$dir/linked.pdf"
ln "$dir/linked.pdf" "$dir/other-name.pdf"
run 0 "$key" --format pdf --output "$dir/linked.pdf" 37
is_pdf "$dir/other-name.pdf" || fail "the hard link kept the old content"

# An extended attribute and an ACL (user 65534 may read and write) stay, and
# so do the permissions.
echo old >"$dir/attributes.pdf"
chmod 640 "$dir/attributes.pdf"
if python3 -c 'import os, sys; os.setxattr(sys.argv[1], "user.course", b"physics")' "$dir/attributes.pdf" 2>/dev/null; then
    run 0 "$key" --format pdf --output "$dir/attributes.pdf" 37
    is_pdf "$dir/attributes.pdf" || fail "the file with an attribute holds no PDF"
    [ "$(python3 -c 'import os, sys; print(os.getxattr(sys.argv[1], "user.course").decode())' "$dir/attributes.pdf")" = physics ] ||
        fail "the extended attribute was lost"
else
    echo "the file system keeps no extended attributes here; that case is skipped"
fi
echo old >"$dir/acl.pdf"
acl='import os, struct, sys
entries = [(1, 6, -1), (2, 6, 65534), (4, 4, -1), (0x10, 6, -1), (0x20, 0, -1)]
os.setxattr(sys.argv[1], "system.posix_acl_access",
            struct.pack("<I", 2) + b"".join(struct.pack("<HHI", t, p, i & 0xFFFFFFFF) for t, p, i in entries))'
if python3 -c "$acl" "$dir/acl.pdf" 2>/dev/null; then
    before=$(identity "$dir/acl.pdf")
    run 0 "$key" --format pdf --output "$dir/acl.pdf" 37
    is_pdf "$dir/acl.pdf" || fail "the file with an ACL holds no PDF"
    [ "$(identity "$dir/acl.pdf")" = "$before" ] || fail "the file with an ACL changed: $before → $(identity "$dir/acl.pdf")"
    python3 -c 'import os, sys; os.getxattr(sys.argv[1], "system.posix_acl_access")' "$dir/acl.pdf" 2>/dev/null ||
        fail "the ACL was lost"
else
    echo "the file system keeps no ACLs here; that case is skipped"
fi

# A plain file of the user's own is replaced whole and keeps its mode; the
# temporary name is short, so the longest names work.
long=$(printf 'k%.0s' $(seq 1 250))
for name in plain.pdf "$long"; do
    echo old >"$dir/$name"
    chmod 604 "$dir/$name"
    run 0 "$key" --format pdf --output "$dir/$name" 37
    is_pdf "$dir/$name" || fail "${name:0:20}…: no PDF"
    [ "$(stat -c %a "$dir/$name")" = 604 ] || fail "${name:0:20}…: mode $(stat -c %a "$dir/$name")"
done
run 0 "$key" --format pdf --output "$dir/${long:0:249}x" 37
is_pdf "$dir/${long:0:249}x" || fail "a new file of 250 characters holds no PDF"

# An open descriptor, named directly or through a link to /proc/self/fd, is
# written as >&3 writes it: appended where it was opened for appending.
ln -s /proc/self/fd "$dir/descriptors"
for name in /proc/self/fd/3 "$dir/descriptors/3"; do
    echo old text >"$dir/appended.txt"
    before=$(identity "$dir/appended.txt")
    run 0 sh -c '"$1" --format pdf --output "$2" 37 3>>"$3"' - "$key" "$name" "$dir/appended.txt"
    [ "$(head -1 "$dir/appended.txt")" = "old text" ] || fail "$name: the old text was overwritten"
    [ "$(sed -n 2p "$dir/appended.txt" | head -c 5)" = "%PDF-" ] || fail "$name: the PDF does not follow the old text"
    [ "$(identity "$dir/appended.txt")" = "$before" ] || fail "$name: the file was replaced"
    run 0 sh -c '"$1" --format pdf --output "$2" 37 3>"$3"' - "$key" "$name" "$dir/written.txt"
    is_pdf "$dir/written.txt" || fail "$name: no PDF through a descriptor opened for writing"
done
run 1 sh -c '"$1" --format pdf --output /proc/self/fd/3 37 3<"$2"' - "$key" "$dir/plain.pdf"

# A signal that ends the program while it writes the temporary file removes
# it: strace holds each write for a few seconds, so the signal lands then.
if command -v strace >/dev/null; then
    mkdir "$dir/signals"
    others() { find "$dir/signals" -mindepth 1 ! -name interrupted.pdf; }
    # Every signal whose default action ends the program, a real-time one
    # among them; no core files are written.
    ulimit -c 0
    for signal in TERM INT HUP QUIT USR1 USR2 ALRM PIPE RTMIN+3; do
        echo old >"$dir/signals/interrupted.pdf"
        env --default-signal strace -f -qq -o /dev/null -e trace=write \
            -e inject=write:delay_enter=3000000 "$key" --format pdf --output "$dir/signals/interrupted.pdf" 37 2>/dev/null &
        tracer=$!
        for _ in $(seq 1 600); do
            [ -n "$(others)" ] && break
            sleep 0.1
        done
        child=$(pgrep -P "$tracer")
        [ -n "$(others)" ] && [ -n "$child" ] || fail "SIG$signal: the write never began"
        kill "-$signal" "$child"
        wait "$tracer"
        [ -z "$(others)" ] || fail "SIG$signal left $(others)"
        [ "$(cat "$dir/signals/interrupted.pdf")" = old ] || fail "SIG$signal: the file was changed"
    done
else
    echo "strace is missing: the interrupted writes are skipped"
fi

[ -z "$(leftovers)" ] || fail "temporary files left: $(leftovers)"
[ "$failures" -eq 0 ] || exit 1
echo "existing files stay the same files"
