#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Kromvi needs. Safe to run again:
# it installs only what is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format libclang-rt-14-dev libgtest-dev libbenchmark-dev
  qt6-base-dev libqt6svg6 libmspack-dev fp-utils libxcb1-dev pkg-config
  xdg-utils locales
  valgrind strace
  xvfb xauth xdotool xclip imagemagick x11-xserver-utils python3-dbus python3-gi
  fonts-dejavu-core adwaita-icon-theme
  qt6-gtk-platformtheme
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-daemon
  appstream desktop-file-utils dpkg-dev lintian shared-mime-info libglib2.0-bin
  weston qt6-wayland
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
