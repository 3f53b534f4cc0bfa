#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
# Every test of the Windows program, under Wine on virtual X servers: the executable's
# properties; the unit and widget tests, again at 150 % and on a dark desktop; the program from
# the zip, driven at 100, 125, 150 and 200 % and on a dark desktop; the installer in a new Wine
# prefix. Then it times the program's start beside a bare Qt window, into OUT/startup.md.
# Usage: run_all.sh OUT QT NAME   (OUT is scripts/windows' folder; OUT/NAME the program's)
set -eu
out=$1 qt=$2 name=$3
folder=$out/$name
WINEPREFIX=$out/wine
WINEDEBUG=-all
# No dialogs offering to install Wine's .NET and HTML engines, which nothing here uses, and no
# Linux menu entries for the installer's shortcuts.
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
if [ ! -d "$WINEPREFIX" ]; then
    wine wineboot --init >/dev/null 2>&1
    # Wine places its windows itself: with no window manager on the virtual X server it would
    # otherwise wait a second for one each time a window closes.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w
fi
# Windows' display scale, as its dots per inch (96 at 100 %), and its dark mode.
display() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
        /v AppsUseLightTheme /t REG_DWORD /d "$2" /f >/dev/null 2>&1
    wineserver -w
}
on_x() { xvfb-run -a -s "-screen 0 1024x768x24" "$@"; }
# Where the tests find Qt's and MinGW's DLLs; the program from its folder needs nothing else.
tests_path="Z:$qt/bin;Z:$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)");Z:/usr/x86_64-w64-mingw32/lib"

# The unit and widget tests; a widget test's log is in a file of its own under Wine.
windows_tests() {
    rm -f "$out"/build/tests/*.log
    WINEPATH=$tests_path on_x ctest --preset windows "$@" && return 0
    for log in "$out"/build/tests/*.log; do
        if grep -q '^FAIL!' "$log"; then
            echo "== $log"
            cat "$log"
        fi
    done
    return 1
}
tests/windows/executable_test.sh "$folder/velmoric-flow-equations.exe" "$out/$name-setup.exe"
display 96 1
windows_tests
echo "   the tests of captions, indicators and geometry again at 144 dpi (150 %)"
display 144 1
VFE_TEST_SCALE=1.5 windows_tests -L look -E @
echo "   the windows on a dark desktop"
display 96 0
VFE_TEST_COLOUR_SCHEME=dark windows_tests -R '^screenshot_test$'
for dpi in 96 120 144 192; do
    display "$dpi" 1
    on_x tests/windows/program_test.sh "$out/$name.zip" "$out/screenshots/$dpi-dpi" \
        "$(awk -v d="$dpi" 'BEGIN { print d / 96 }')"
done
display 96 0
on_x tests/windows/program_test.sh "$out/$name.zip" "$out/screenshots/96-dpi-dark"
display 96 1
on_x tests/windows/installer_test.sh "$out/$name-setup.exe" "$folder" "$out/screenshots/installed"

echo "== start-up under Wine: the program beside a bare Qt window"
# On Windows, qt_standard_project_setup() puts every executable in the build's top folder.
WINEPATH=$tests_path on_x bench/startup/wine_startup.sh "$out/build" 15 >"$out/startup.md"
cat "$out/startup.md"
