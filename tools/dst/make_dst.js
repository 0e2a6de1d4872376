// make_dst.js: writes the daylight-saving database, the region file
// "\data\dsthd" and the rule file "\data\dst", from the IANA time-zone data
// (Debian tzdata).
//
// Usage: node make_dst.js <zoneinfo folder> <output folder>
//
// Regions: those of tzdata.js that have used daylight saving at least once,
// in name order. A region line is the name padded to 36 characters, the
// region code as four digits, "." and the number of the block's first record
// ("USA EASTERN ... 0199.8123"); lines end in CR LF and the file ends with a
// line "^". Codes number the blocks 1, 2, ...; regions with the same periods
// share a block and its code.
//
// Rule file: 16-byte records of four little-endian single-precision floats
// (region code, start, end, correction in hours). Start and end are DstDay
// values: days since 1 January 1900, 0h, of the local clock time in force
// just before the change (standard time at the start, summer time at the
// end). A float holds such a day count to 1/256 day, so the start is rounded
// up and the end down: every moment inside a stored period is inside the
// real one. Each region's block lists its periods in time order from the
// start of its records up to those beginning in 2040; a period of double
// summer time lies inside a period of simple summer time and follows it, so
// that the lookup (the last covering record wins) finds 2 inside and 1
// around it. Each block ends with free records (correction -1) for the
// program's "Upda&te Daylight Saving Database": kFreeRecords of them, or
// fewer when that is what it takes to stay within the program's limit of
// 10000 records; the generator fails when even one each does not fit.
//
// When tzdata changes, rebuilding regenerates both files (the build runs
// this script whenever it or the zoneinfo data is newer than its output).
'use strict';

const fs = require('fs');
const path = require('path');
const { readZone, analyseZone, selectRegions, kHour, kSecondsPerDay, kEndUt } =
    require('../timezones/tzdata.js');

const kFreeRecords = 5;
const kMaxRecords = 10000;
const kRecordBytes = 16;
const kDaysFrom1900To1970 = 25567;

// The float just above or just below x (x > 0).
function floatBeside(x, up) {
  const f = Math.fround(x);
  if (up ? f >= x : f <= x) return f;
  const buffer = new DataView(new ArrayBuffer(4));
  buffer.setFloat32(0, f);
  buffer.setUint32(0, buffer.getUint32(0) + (up ? 1 : -1));
  return buffer.getFloat32(0);
}

function dstDay(localSeconds) {
  return localSeconds / kSecondsPerDay + kDaysFrom1900To1970;
}

// Local clock time just before interval i begins.
function clockBefore(intervals, i) {
  return intervals[i].startUt + intervals[i - 1].utoff;
}

// One record for intervals first..last with the given correction (seconds).
function period(intervals, first, last, correction) {
  const end = last + 1 < intervals.length ? clockBefore(intervals, last + 1)
      : kEndUt + intervals[last].utoff;
  return {
    start: floatBeside(dstDay(clockBefore(intervals, first)), true),
    end: floatBeside(dstDay(end), false),
    hours: correction / kHour,
  };
}

// Runs of consecutive intervals inside first..last whose correction differs
// from base, each as [first, last, correction].
function innerRuns(corrections, first, last, base) {
  const runs = [];
  for (let i = first; i <= last; i++) {
    if (corrections[i] === base) continue;
    let j = i;
    while (j + 1 <= last && corrections[j + 1] === corrections[i]) j++;
    runs.push([i, j, corrections[i]]);
    i = j;
  }
  return runs;
}

// The periods of one zone: each run of daylight saving as one record with
// its smallest correction, followed by records for its parts with more.
function zonePeriods(zone) {
  const { intervals, corrections } = zone;
  const periods = [];
  for (let i = 1; i < intervals.length && intervals[i].startUt < kEndUt; i++) {
    if (corrections[i] === 0) continue;
    let last = i;
    while (last + 1 < intervals.length && corrections[last + 1] > 0) last++;
    const base = Math.min(...corrections.slice(i, last + 1));
    periods.push(period(intervals, i, last, base));
    for (const [a, b, c] of innerRuns(corrections, i, last, base)) {
      periods.push(period(intervals, a, b, c));
    }
    i = last;
  }
  return periods.filter((p) => p.start < p.end);
}

// Every region with daylight saving and its periods; regions whose periods
// are the same (zones that tzdata links to one another, such as Jersey and
// London) share one block.
function regionPeriods(zoneinfoDir) {
  const result = [];
  for (const region of selectRegions(zoneinfoDir)) {
    const periods = zonePeriods(analyseZone(readZone(zoneinfoDir, region.zoneId)));
    if (periods.length > 0) result.push({ name: region.name, periods });
  }
  return result;
}

// Lines and records with freeRecords free records after each block.
function layOut(regions, freeRecords) {
  const lines = [];
  const records = [];
  const blocks = new Map();
  for (const { name, periods } of regions) {
    const key = JSON.stringify(periods);
    if (!blocks.has(key)) {
      const block = { code: blocks.size + 1, first: records.length + 1 };
      blocks.set(key, block);
      for (const p of periods) records.push([block.code, p.start, p.end, p.hours]);
      for (let k = 0; k < freeRecords; k++) records.push([block.code, 0, 0, -1]);
    }
    const { code, first } = blocks.get(key);
    lines.push(`${name.padEnd(36)}${String(code).padStart(4, '0')}.${first}`);
  }
  return { lines, records, blocks: blocks.size };
}

// The layout with the most free records per block (at most kFreeRecords)
// that fits in kMaxRecords records, or null.
function buildDatabase(zoneinfoDir) {
  const regions = regionPeriods(zoneinfoDir);
  for (let free = kFreeRecords; free >= 1; free--) {
    const layout = layOut(regions, free);
    if (layout.records.length <= kMaxRecords) return { ...layout, free };
  }
  return null;
}

function encodeRecords(records) {
  const bytes = Buffer.alloc(records.length * kRecordBytes);
  records.forEach((fields, r) => {
    fields.forEach((value, k) => bytes.writeFloatLE(value, r * kRecordBytes + 4 * k));
  });
  return bytes;
}

function main() {
  const [zoneinfoDir, outDir] = process.argv.slice(2);
  if (!zoneinfoDir || !outDir) {
    console.error('usage: node make_dst.js <zoneinfo folder> <output folder>');
    process.exit(2);
  }
  const database = buildDatabase(zoneinfoDir);
  if (database === null) {
    console.error(`the periods need more than the ${kMaxRecords} records the program reads`);
    process.exit(1);
  }
  const { lines, records, blocks, free } = database;
  fs.mkdirSync(outDir, { recursive: true });
  fs.writeFileSync(path.join(outDir, 'dsthd'),
      [...lines, '^'].map((l) => `${l}\r\n`).join(''), 'latin1');
  fs.writeFileSync(path.join(outDir, 'dst'), encodeRecords(records));
  console.log(`${lines.length} regions, ${blocks} blocks, ${records.length} records ` +
              `(${free} free in each block)`);
}

if (require.main === module) main();
module.exports = { buildDatabase, zonePeriods };
