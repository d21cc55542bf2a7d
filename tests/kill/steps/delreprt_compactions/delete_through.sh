# Sourced by the state scripts: the first $1 of the step's deletions made,
# each in its commit, the run stopped by the end of its key script at the
# selection screen before it leaves.
deletions=$1
reports=(1038 1021 1002)
: > "$SCRATCH/delete.keys"
for ((i = 0; i < deletions; i++)); do printf '%s<ENTER>0<ENTER>NY' "${reports[$i]}" >> "$SCRATCH/delete.keys"; done
"$FIREDESK" --keys "$SCRATCH/delete.keys" DELREPRT > /dev/null 2>&1 || true
