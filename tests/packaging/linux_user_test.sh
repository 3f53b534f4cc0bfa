#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Velmoric developers
# SPDX-License-Identifier: MIT
# In a brand-new minimal Debian, as root, as a user would: the portable folder unpacked where
# the system has only the libraries that it leaves to the system (no Qt, no xcb-util), every
# ELF file finding its libraries, the program driven as a screen reader does on X11 and on
# Wayland, its menu entry put in and taken away; then the Debian package installed with
# apt-get and its program driven the same way; then the folder again beside the system's Qt,
# named in QT_PLUGIN_PATH as a KDE session names it, loading only its own.
# Usage: linux_user_test.sh DEB PORTABLE_ARCHIVE
set -eu
deb=$PWD/$1 archive=$PWD/$2
# A desktop session's locale, which the new system lacks: Qt would warn of the C locale.
export LC_ALL=C.UTF-8
fail() { echo "FAIL: $*"; exit 1; }
install_packages() {
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" \
        >>apt.log 2>&1 || { tail -n 20 apt.log; fail "apt-get install $*"; }
}
. /etc/os-release
echo "== $PRETTY_NAME"

# What the folder leaves to the system (packaging/linux/system-libraries.txt), a font, and the
# tests' display servers and buses.
install_packages libc6 libstdc++6 libgcc-s1 libx11-6 libx11-xcb1 libxcb1 libxcb-glx0 \
    libxcb-randr0 libxcb-render0 libxcb-shape0 libxcb-shm0 libxcb-sync1 libxcb-xfixes0 \
    libxcb-xkb1 libxkbcommon0 libxkbcommon-x11-0 libfontconfig1 libfreetype6 libwayland-client0 \
    libwayland-cursor0 libwayland-egl1 libegl1 libgl1 libglx0 libopengl0 libdbus-1-3 fonts-dejavu-core \
    xvfb xauth weston at-spi2-core python3-pyatspi dbus-daemon dbus-bin xz-utils
extra=$(dpkg-query -W -f='${Package}\n' |
    grep -E '^libqt|^qt6|^libxcb-(util|icccm|image|keysyms|render-util|cursor)' || true)
[ -z "$extra" ] || fail "the system is not bare: $extra"

home=$(mktemp -d) && cd "$home"
tar -xJf "$archive"
folder=$home/$(basename "$archive" .tar.xz)
missing=$(find "$folder" -type f \( -name '*.so*' -o -perm -u+x \) -exec sh -c '
    for file; do
        head -c 4 "$file" | grep -q ELF || continue
        ldd "$file" 2>&1 | sed -n "s|^\t*\(.*not found\)|$file: \1|p"
    done' sh {} +)
[ -z "$missing" ] || fail "libraries not found: $missing"
echo "every ELF file of the folder finds its libraries"
sh /root/test/atspi_test.sh "$folder/velmoric-flow-equations" xcb "$folder"
sh /root/test/atspi_test.sh "$folder/velmoric-flow-equations" wayland "$folder"

entry=$HOME/.local/share/applications/org.velmoric.flowequations.desktop
"$folder/install" >/dev/null
grep -qx "Exec=\"$folder/velmoric-flow-equations\"" "$entry" || fail "the menu entry: $(cat "$entry")"
[ -s "$HOME/.local/share/icons/hicolor/128x128/apps/org.velmoric.flowequations.png" ] ||
    fail "no icon in the user's folder"
"$folder/uninstall" >/dev/null
[ ! -e "$entry" ] || fail "uninstall left the menu entry"
echo "install puts the menu entry and icons in ~/.local/share, and uninstall takes them away"

install_packages "$deb"
sh /root/test/atspi_test.sh /usr/bin/velmoric-flow-equations xcb
plugins=$(find /usr/lib -type d -path '*qt6/plugins' | head -n 1)
[ -n "$plugins" ] || fail "the system's Qt has no plugins folder"
QT_PLUGIN_PATH=$plugins sh /root/test/atspi_test.sh "$folder/velmoric-flow-equations" xcb "$folder"
echo "the folder runs on its own Qt beside the system's Qt $(dpkg-query -W -f='${Version}' libqt6core6* | head -n 1)"
