#!/usr/bin/env bash
# Installs what building, running and testing cuotiben needs (Debian 12). Safe to run again:
# it installs only what is missing.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-webengine-dev
  qt6-httpserver-dev qt6-websockets-dev qtkeychain-qt6-dev
  # the stand-in's state mode keeps its database in SQLite through Qt SQL
  libqt6sql6-sqlite
  libxkbcommon-dev zlib1g-dev libsndfile1-dev libglib2.0-dev
  fonts-wqy-microhei
  gnome-keyring dbus dbus-x11 libgl1-mesa-dri
  libxcb1-dev xvfb
  # JPEG decoding straight into the picture's pixel layout (Platform/Picture.cpp)
  libjpeg62-turbo-dev
  pipewire pipewire-bin wireplumber gstreamer1.0-pipewire gstreamer1.0-tools
  # sound: the tests' own sound server, the media backend's decoders (without plugins-base
  # the media player of Qt 6.4 crashes when it is made), lame for the tests' MP3s
  pulseaudio pulseaudio-utils gstreamer1.0-plugins-base gstreamer1.0-plugins-good lame
  # fuzzing: Debian's clang with its sanitizer and libFuzzer runtime
  clang libclang-rt-14-dev
  # the house checks: scripts/check-format.sh and scripts/check-tidy.sh (run-clang-tidy)
  clang-format clang-tidy
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
