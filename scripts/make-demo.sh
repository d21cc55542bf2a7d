#!/usr/bin/env bash
# make-demo.sh FIREDESK DIR: makes the demo data directory DIR unless it
# exists: the drive folders A and B for the diskettes.
set -euo pipefail
firedesk=$1
dir=$2
[ -d "$dir" ] && exit 0
mkdir -p "$dir/drives/A" "$dir/drives/B"
echo "made the demo data directory $dir (diskette drives in $dir/drives)"
