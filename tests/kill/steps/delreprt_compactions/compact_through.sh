# Sourced by the state scripts: the three deletions made and the first $1
# of the four files compacted (and sorted); the others still hold their
# marked records. The compacted files are those of a whole run of the step
# on a copy of the state before it, since a later compaction never touches
# an earlier file.
compacted=$1
rm -rf "$SCRATCH/whole" && mkdir -p "$SCRATCH/whole"
cp -R . "$SCRATCH/whole/"
(cd "$SCRATCH/whole" && "$FIREDESK" --keys "$(dirname "$0")/keys" DELREPRT > /dev/null 2>&1)
source "$(dirname "$0")/delete_through.sh" 3
for ((i = 1; i <= compacted; i++)); do cp "$SCRATCH/whole/ZKR0400$i.DAT" "$SCRATCH/whole/ZKR0400$i.IDX" .; done
cp "$SCRATCH/whole/DLTFLAG.DAT" .
