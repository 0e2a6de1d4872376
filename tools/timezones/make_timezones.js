// make_timezones.js: writes the time-zone file "\data\timezone.txt" from the
// IANA time-zone data (Debian tzdata).
//
// Usage: node make_timezones.js <zoneinfo folder> <output file>
//
// One line per region (see tzdata.js for the choice of regions): the name
// padded to 34 characters, two blanks, "WEST" or "EAST", and the standard
// offset in hours as the last three characters (" 05", "5.5"); lines end in
// CR LF and the file ends with a line "^". The time-zone help takes the last
// three characters of a line as the zone and the word WEST as its side, so
// no name of an east zone may contain WEST, and a zone whose offset does not
// fit in three characters (5.75, 10.5) or lies beyond 12 hours, which the
// Data Entry dialog refuses, is left out.
'use strict';

const fs = require('fs');
const path = require('path');
const { readZone, analyseZone, selectRegions, kHour } = require('./tzdata.js');

// " 05", "5.5", or null when the offset cannot be written in three characters.
function offsetText(hours) {
  const size = Math.abs(hours);
  if (size > 12) return null;
  const text = Number.isInteger(size) ? String(size).padStart(2, '0') : String(size);
  return text.length <= 3 ? text.padStart(3, ' ') : null;
}

// East zones must not carry the word WEST anywhere in their line.
function eastName(name) {
  return name.replace(/WESTERN/g, 'W.').replace(/WEST/g, 'W.');
}

function zoneLine(region, stdSeconds) {
  const hours = stdSeconds / kHour;
  const text = offsetText(hours);
  if (text === null) return null;
  const west = hours < 0;
  const name = west ? region.name : eastName(region.name);
  return `${name.padEnd(34)}  ${west ? 'WEST' : 'EAST'}  ${text}`;
}

function main() {
  const [zoneinfoDir, outFile] = process.argv.slice(2);
  if (!zoneinfoDir || !outFile) {
    console.error('usage: node make_timezones.js <zoneinfo folder> <output file>');
    process.exit(2);
  }
  const lines = [];
  const leftOut = [];
  for (const region of selectRegions(zoneinfoDir)) {
    const { todayStd } = analyseZone(readZone(zoneinfoDir, region.zoneId));
    const line = zoneLine(region, todayStd);
    if (line === null) leftOut.push(`${region.name} (${todayStd / kHour})`);
    else if (!lines.includes(line)) lines.push(line);
  }
  lines.push('^');
  fs.mkdirSync(path.dirname(outFile), { recursive: true });
  fs.writeFileSync(outFile, lines.map((l) => `${l}\r\n`).join(''), 'latin1');
  console.log(`${lines.length - 1} time zones; left out: ${leftOut.join(', ') || 'none'}`);
}

main();
