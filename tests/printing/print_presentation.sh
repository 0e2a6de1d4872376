#!/bin/sh
# orrery print of the User chart's full presentation page: one A4 page
# holding the chart's name, the listing beside the grid and the counts.
# Arguments: the orrery program, the PDF to write.
set -e
orrery="$1"
out="$2"
rm -f "$out"
"$orrery" print --kind presentation --user --out "$out" | grep -q "wrote $out (1 page)"
pdfinfo "$out" | grep -q '^Pages: *1$'
text=$(pdftotext -layout "$out" -)
for expected in "ALEX MORGAN" "Placidus Cusps" "Declination" "Masculine" "Feminine" "Cardinal"; do
  echo "$text" | grep -q "$expected" || { echo "missing: $expected"; exit 1; }
done
