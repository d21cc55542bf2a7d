# Sourced by the state scripts: a restore run until file $1 is put in place
# (with its index sorted), stopped by the end of its key script at the next
# file's record count; the run after the sort keeps its hand-off record and
# the drive file, which are transient.
through=$1
{
  printf '2A<ENTER><ENTER>Y'
  for ((i = 0; i < through; i++)); do printf '<ENTER>'; done
} > "$SCRATCH/restore.keys"
"$FIREDESK" --keys "$SCRATCH/restore.keys" BACKREST > /dev/null 2>&1 || true
test -e ZKSORTK.DAT
