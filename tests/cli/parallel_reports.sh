#!/bin/sh
# Runs many `orrery aspects --text` side by side, sharing one per-user
# folder, for two different charts; every run must print its own chart's
# report, whole, and exit 0. The report file of a process is its own.
# $1: the orrery program, $2: the staged program folder.
set -u
orrery=$1
programdir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/config"
export XDG_CONFIG_HOME="$work/config"
chart() {
  "$orrery" aspects --program-dir "$programdir" --text --mode 3 --date "$1" --time "14 35" \
    --lat "55 57N" --lon "003 12W" --dst 1 --zone 0W --name "Run $1"
}
chart "03 04 1982" > "$work/a.ref" || exit 1
chart "15 10 1990" > "$work/b.ref" || exit 1
cmp -s "$work/a.ref" "$work/b.ref" && { echo "the two charts give one report"; exit 1; }
i=0
while [ $i -lt 20 ]; do
  (chart "03 04 1982" > "$work/a.$i"; echo $? > "$work/a.$i.rc") &
  (chart "15 10 1990" > "$work/b.$i"; echo $? > "$work/b.$i.rc") &
  i=$((i + 1))
done
wait
bad=0
i=0
while [ $i -lt 20 ]; do
  for k in a b; do
    if [ "$(cat "$work/$k.$i.rc")" != 0 ] || ! cmp -s "$work/$k.ref" "$work/$k.$i"; then
      echo "run $k.$i printed another report or failed"; bad=1
    fi
  done
  i=$((i + 1))
done
left=$(ls "$work/config/kestrel" | grep -c temx || true)
[ "$left" -eq 0 ] || { echo "$left report files left behind"; bad=1; }
exit $bad
