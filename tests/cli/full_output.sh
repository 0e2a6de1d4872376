#!/bin/sh
# Every verb sends its answer to a standard output that cannot be written
# (/dev/full): each must say so and exit 1, not 0.
# $1: the orrery program, $2: the staged program folder.
set -u
orrery=$1
programdir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/config"
export XDG_CONFIG_HOME="$work/config"
bad=0
check() {
  # $1: a name for the run; the rest: the verb and its options.
  name=$1; shift
  "$@" > /dev/full 2> "$work/err"
  rc=$?
  if [ $rc -ne 1 ] || ! grep -q "cannot write the standard output" "$work/err"; then
    echo "$name: exit $rc, said: $(cat "$work/err")"; bad=1
  fi
}
check chart "$orrery" chart --program-dir "$programdir" --date "03 04 1982" --time "14 35" --lat "55 57N" \
  --lon "003 12W" --dst 1 --zone 0W
check chart-json "$orrery" chart --program-dir "$programdir" --date "03 04 1982" --time "14 35" --lat "55 57N" \
  --lon "003 12W" --dst 1 --zone 0W --json
check aspects "$orrery" aspects --program-dir "$programdir" --date "03 04 1982" --time "14 35" --lat "55 57N" \
  --lon "003 12W" --dst 1 --zone 0W --mode 3 --text
check render "$orrery" render --program-dir "$programdir" --date "03 04 1982" --time "14 35" --lat "55 57N" \
  --lon "003 12W" --dst 1 --zone 0W --size 400x300 --out "$work/w.png"
check place "$orrery" place --program-dir "$programdir" london
check zone "$orrery" zone --program-dir "$programdir" --longitude "003 12W"
check dst "$orrery" dst --program-dir "$programdir" --region "ALBANIA" --date "03 04 1982" --time "14 35"
exit $bad
