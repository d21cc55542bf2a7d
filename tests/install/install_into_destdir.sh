#!/usr/bin/env bash
# install_into_destdir.sh BUILD_DIR
#
# `cmake --install` (what `make install` runs) into a staging DESTDIR, with
# the default prefix and with one of its own: the binary in PREFIX/bin and
# the man page in PREFIX/share/man/man1, and the installed binary runs.
set -euo pipefail

build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

built_version=$("$build/firedesk" --version)

check_install() {
  local prefix=$1 destdir=$2
  shift 2
  DESTDIR=$destdir cmake --install "$build" "$@" > "$stage/install.log" 2>&1 ||
    { fail "cmake --install $* failed"; cat "$stage/install.log" >&2; return; }
  local root=$destdir$prefix
  [ -x "$root/bin/firedesk" ] || fail "$root/bin/firedesk is not installed"
  [ -f "$root/share/man/man1/firedesk.1" ] || fail "$root/share/man/man1/firedesk.1 is not installed"
  local installed
  installed=$("$root/bin/firedesk" --version) || fail "the installed firedesk --version failed"
  [ "$installed" = "$built_version" ] || fail "the installed firedesk says \"$installed\", not \"$built_version\""
  # Nothing outside the prefix, under DESTDIR.
  local outside
  outside=$(cd "$destdir" && find . -type f ! -path ".$prefix/*")
  [ -z "$outside" ] || fail "installed outside $prefix: $outside"
}

check_install /usr/local "$stage/default"
check_install /opt/firedesk "$stage/opt" --prefix /opt/firedesk

[ "$failures" -eq 0 ] || exit 1
echo "installed into a DESTDIR: $built_version"
