# Sourced by the state scripts: the whole set put in place by the restore's
# one commit, and the indexes of files 1 to $1 rebuilt and sorted, the later
# ones still as they were: a restore stopped between two runs of its chain
# of index sorts (the start after a kill sorts the index that the hand-off
# record names). Made by a whole restore with the step's own key script,
# then the later indexes put back as they were before it; the hand-off
# record and the drive file that a stopped chain leaves are transient.
through=$1
declare -A index_of=([1]=ZKR04001.IDX [2]=ZKR04002.IDX [3]=ZKR04003.IDX [4]=ZKR04004.IDX
                     [6]=HSTY4001.IDX [7]=HSTY4002.IDX [8]=HSTY4004.IDX)
mkdir -p "$SCRATCH/indexes_before"
for number in "${!index_of[@]}"; do
  name=${index_of[$number]}
  if ((number > through)) && [ -e "$name" ]; then cp "$name" "$SCRATCH/indexes_before/$name"; fi
done
"$FIREDESK" --keys "$(dirname "$0")/keys" BACKREST > /dev/null 2>&1 || true
test -e HSTY4004.IDX
for number in "${!index_of[@]}"; do
  name=${index_of[$number]}
  ((number > through)) || continue
  if [ -e "$SCRATCH/indexes_before/$name" ]; then cp "$SCRATCH/indexes_before/$name" "$name"; else rm -f "$name"; fi
done
