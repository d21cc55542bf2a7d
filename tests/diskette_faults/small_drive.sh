# Sourced by the diskette fault tests: drives that can be made to fail.
#
#   mount_small_drive DIR BYTES   a tmpfs of BYTES (rounded up to whole pages)
#                                 mounted on DIR, which is created: a diskette
#                                 that fills when the files outgrow it
#   make_read_only DIR            DIR, a mount made by mount_small_drive,
#                                 remounted read-only: a write-protected
#                                 diskette (root writes to a read-only mount
#                                 fail as anyone's do, unlike a chmod)
#
# Mounting needs root: where it is not permitted the script exits 77, which
# CTest counts as skipped. Every mount is undone when the script exits.

small_drive_mounts=()

unmount_small_drives() {
  local mount
  cd /
  for mount in "${small_drive_mounts[@]}"; do umount -l "$mount" 2> /dev/null || true; done
}
trap unmount_small_drives EXIT

mount_small_drive() {
  local dir=$1 bytes=$2 log
  mkdir -p "$dir"
  if ! log=$(mount -t tmpfs -o "size=$bytes,mode=0755" tmpfs "$dir" 2>&1); then
    echo "skipped: cannot mount a small tmpfs: $log"
    exit 77
  fi
  small_drive_mounts+=("$dir")
}

make_read_only() {
  mount -o remount,ro "$1"
}
