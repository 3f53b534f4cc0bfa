#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
# Starts the program with a session bus and an accessibility bus whose status says it is on and
# a screen reader too, on a virtual X server (xcb, the default) or a headless Wayland compositor
# (wayland), then runs atspi_test.py against it. With QT_FROM, a folder, it also fails unless
# every Qt library that the program loaded came from there.
# Usage: atspi_test.sh PROGRAM [xcb|wayland] [QT_FROM]
set -eu
here=$(dirname "$0")
platform=${2:-xcb}
# shellcheck disable=SC2016 # the script's own variables
session='
    weston=
    if [ "$3" = wayland ]; then
        XDG_RUNTIME_DIR=$(mktemp -d) WAYLAND_DISPLAY=vfe-atspi-test
        export XDG_RUNTIME_DIR WAYLAND_DISPLAY
        weston --backend=headless-backend.so --socket=$WAYLAND_DISPLAY --idle-time=0 \
            >"$XDG_RUNTIME_DIR/weston.log" 2>&1 & weston=$!
        for i in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
        [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] ||
            { cat "$XDG_RUNTIME_DIR/weston.log"; echo "FAIL: weston did not start"; exit 1; }
    fi
    /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
    for i in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
            string:IsEnabled variant:boolean:true >/dev/null 2>&1 && break
        sleep 0.1
    done
    # AT-SPI 2.62 (Debian forky) has IsEnabled alone; before, Qt also heeds this one.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null 2>&1 || true
    QT_QPA_PLATFORM=$3 "$1" & program=$!
    status=0
    /usr/bin/python3 "$2" || status=$?
    if [ $status -eq 0 ] && [ -n "$4" ]; then
        elsewhere=$(grep -o "/[^ ]*/libQt6[^/ ]*" /proc/$program/maps | sort -u | grep -v "^$4/" || true)
        [ -z "$elsewhere" ] || { echo "FAIL: Qt loaded from outside $4: $elsewhere"; status=1; }
        grep -q " $4/plugins/platforms/" /proc/$program/maps ||
            { echo "FAIL: no platform plugin from $4/plugins"; status=1; }
    fi
    kill $program $launcher $weston 2>/dev/null || true
    exit $status'
if [ "$platform" = wayland ]; then
    exec dbus-run-session -- sh -c "$session" sh "$1" "$here/atspi_test.py" "$platform" "${3:-}"
fi
# The X server listens on its socket in /tmp alone, not on Linux's abstract one, which every
# chroot of the machine shares: tests in two new systems at once each reach their own.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten local" dbus-run-session -- \
    sh -c "$session" sh "$1" "$here/atspi_test.py" "$platform" "${3:-}"
