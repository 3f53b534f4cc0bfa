#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
# The release's Linux files as users get them, in brand-new minimal Debian 12, 13 and forky
# (testing) systems at once: linux_user_test.sh in each. Most of their time is apt's downloads
# and the tests' waits, which the three share well. Needs root.
# Usage: linux_release_test.sh DEB PORTABLE_ARCHIVE CACHE
set -eu
here=$(cd "$(dirname "$0")" && pwd)
logs=$(mktemp -d)
# One system: made, the files and the tests copied in, the tests run, the system removed.
test_on() { # SUITE
    # shellcheck source=scripts/machine
    . "$here/../../scripts/machine"
    trap machine_remove EXIT
    begun=$(date +%s)
    machine_new "$1" "$cache"
    mkdir -p "$machine/root/test"
    cp "$deb" "$archive" "$here/linux_user_test.sh" "$here/../ui/atspi_test.sh" \
        "$here/../ui/atspi_test.py" "$machine/root/test/"
    if machine_run "cd test && sh linux_user_test.sh ${deb##*/} ${archive##*/}"; then
        echo "PASS  the Linux files on Debian $1 ($(($(date +%s) - begun)) s)"
    else
        echo "FAIL  the Linux files on Debian $1"
        return 1
    fi
}
deb=$1 archive=$2 cache=$3
pids=
for suite in bookworm trixie forky; do
    (test_on $suite) >"$logs/$suite.log" 2>&1 &
    pids="$pids $!"
done
status=0
for pid in $pids; do
    wait "$pid" || status=1
done
for suite in bookworm trixie forky; do
    grep -v 'dbus-daemon\|XDG_RUNTIME_DIR\|SpiRegistry' "$logs/$suite.log"
done
rm -rf "$logs"
exit $status
