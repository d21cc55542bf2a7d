#!/usr/bin/env bash
# Installs the Debian packages that building and testing firedesk need, when
# any is missing. Quiet and quick when everything is there.
set -euo pipefail

packages=(gcc g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev libncurses-dev libsqlite3-dev libcsv-dev sqlite3 tmux python3
  libhpdf-dev poppler-utils cups cups-client printer-driver-cups-pdf groff-base man-db strace)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  sudo=sudo
  command -v sudo >/dev/null || { echo "please install as root: apt-get install ${missing[*]}" >&2; exit 1; }
else
  sudo=
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
