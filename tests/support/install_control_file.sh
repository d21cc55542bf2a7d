#!/usr/bin/env bash
# install_control_file.sh: run from a scenario's setup in its data directory,
# with FIREDESK set. Puts the control file EOD04.DAT of a new installation
# there, and nothing else: the suite starts only in an installation, and a
# scenario that brings data files of its own (an index to sort, a sort
# request) has init refuse to write among them.
set -euo pipefail
new=$(mktemp -d)
trap 'rm -rf "$new"' EXIT
(cd "$new" && "$FIREDESK" init > /dev/null)
mv "$new/EOD04.DAT" .
