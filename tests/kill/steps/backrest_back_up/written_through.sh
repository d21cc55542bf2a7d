# Sourced by the state scripts: the first $1 pieces of the back-up set on
# the diskettes, each renamed into place whole, and the data directory as it
# was. The pieces are those of a whole run of the step on a copy of the
# state before it, in the order the back-up writes them.
written=$1
pieces=(drives/A/ZKR04001.BUP drives/A/ZKR04002.BUP drives/A/ZKR04003.BUP drives/A/ZKR04004.BUP
  drives/A/ZKR04010.BUP drives/A/HSTY4001.BUP disk2/HSTY4001.BUP disk2/HSTY4002.BUP)
rm -rf "$SCRATCH/whole" && mkdir -p "$SCRATCH/whole"
cp -R . "$SCRATCH/whole/"
(cd "$SCRATCH/whole" && "$FIREDESK" --keys "$(dirname "$0")/keys" BACKREST > /dev/null 2>&1)
for ((i = 0; i < written; i++)); do cp "$SCRATCH/whole/${pieces[$i]}" "${pieces[$i]}"; done
