#!/bin/sh
# The full-disk trial: the game plays a deal to the win (tests/e2e/win.script) with its data
# folder on a 64 KB tmpfs filled to leave FREE kilobytes, for FREE from 0 up. Each run must
# either keep its win (status 0, and a fresh start on the freed disk finds it) or say that its
# values were never written (status 3 and the line), and no run leaves an empty store file.
# Needs root and tmpfs (mount -t tmpfs -o size=64k); otherwise it says so and is skipped (77).
# usage: full-disk-trial.sh TABLEAU RESOURCES SOURCE WORK [STEP_KB]
set -u
tableau=$(realpath "$1") resources=$(realpath "$2") source=$(realpath "$3") step=${5:-4}
mkdir -p "$4"
work=$(realpath "$4")
mnt=$work/tmpfs
mkdir -p "$mnt"
if [ "$(id -u)" != 0 ] || ! mount -t tmpfs -o size=64k tmpfs "$mnt" 2>/dev/null; then
  echo "full-disk trial skipped: mounting a 64 KB tmpfs needs root and a kernel that allows it"
  exit 77
fi
trap 'umount "$mnt" 2>/dev/null' EXIT
umount "$mnt"
printf 'dump\n' > "$work/read.script"
runs=0 kept=0 said=0 failures=0
free=0
while [ "$free" -le 64 ]; do
  mount -t tmpfs -o size=64k tmpfs "$mnt" || exit 1
  mkdir -p "$mnt/data"
  dd if=/dev/zero of="$mnt/fill" bs=1k count=$((64 - free)) 2>/dev/null
  # From the work folder, where the script's screenshot lands.
  (cd "$work" && "$tableau" script "$source/tests/e2e/win.script" --resources "$resources" \
    --data-dir "$mnt/data" >"$work/out" 2>"$work/err")
  status=$?
  runs=$((runs + 1))
  empty=$(find "$mnt/data" -name 'settings.sqlite*' -size 0 | grep -v -e '-shm$' | head -1)
  rm -f "$mnt/fill"
  "$tableau" script "$work/read.script" --resources "$resources" --data-dir "$mnt/data" \
    >"$work/after" 2>/dev/null
  won=$(grep -c '"game_scores_won":1' "$work/after")
  case $status in
  0) if [ "$won" = 1 ]; then kept=$((kept + 1)); else
       echo "free ${free} KB: status 0, but a restart does not find the win"; failures=$((failures + 1)); fi ;;
  3) if grep -q 'never written to the data folder' "$work/err"; then said=$((said + 1)); else
       echo "free ${free} KB: status 3 without its line"; failures=$((failures + 1)); fi ;;
  *) echo "free ${free} KB: status $status"; sed 's/^/  /' "$work/err" | head -5; failures=$((failures + 1)) ;;
  esac
  if [ -n "$empty" ]; then
    echo "free ${free} KB: an empty store file is left: $empty"; failures=$((failures + 1))
  fi
  umount "$mnt"
  free=$((free + step))
done
echo "full-disk trial: $runs runs on a 64 KB tmpfs ($step KB steps of free space): $kept kept the win, $said said their values were never written (status 3), $failures losses without a word"
[ "$failures" = 0 ]
