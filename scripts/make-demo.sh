#!/usr/bin/env bash
# make-demo.sh FIREDESK DIR: makes the demo data directory DIR unless it
# exists: a new installation for a demo department, a sample month of
# incidents (March 1986) keyed into it, and the drive folders A and B for
# the diskettes.
set -euo pipefail
firedesk=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
dir=$2
[ -d "$dir" ] && exit 0
rm -rf "$dir.new"
mkdir -p "$dir.new/drives/A" "$dir.new/drives/B"
(
  cd "$dir.new"
  "$firedesk" init --id 17001 --name "SPRINGFIELD FIRE DEPARTMENT" --ambulance Y
  "$firedesk" sample --month 03/86 --incidents 300
)
mv "$dir.new" "$dir"
echo "made the demo data directory $dir: the Springfield Fire Department with March 1986 keyed in"
echo "(diskette drives in $dir/drives)"
