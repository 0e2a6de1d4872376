// TzdataTest.js: the corrections that tools/timezones/tzdata.js finds for
// the daylight-saving database, on a small tzdata fixture (data/tzdata.zi,
// real zone and rule lines of tzdata 2025b) compiled by the system's zic.
//
// Each row names a zone and a UT moment; the expected standard offset and
// correction are those of the zone's own lines in the fixture (STDOFF and
// the rule's SAVE), in hours. Run: node --test TzdataTest.js
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { readZone, analyseZone } = require('../../tools/timezones/tzdata.js');

const fixture = path.join(__dirname, 'data', 'tzdata.zi');

// The fixture compiled into a temporary zoneinfo folder, its source beside it
// as Debian installs tzdata.zi beside the compiled files.
function compiledFixture() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrel-tzdata-'));
  const zic = ['/usr/sbin/zic', '/usr/bin/zic'].find((p) => fs.existsSync(p)) || 'zic';
  execFileSync(zic, ['-d', dir, fixture]);
  fs.copyFileSync(fixture, path.join(dir, 'tzdata.zi'));
  return dir;
}

const zoneinfo = compiledFixture();
test.after(() => fs.rmSync(zoneinfo, { recursive: true, force: true }));

function readingAt(zoneId, isoUt) {
  const zone = analyseZone(readZone(zoneinfo, zoneId));
  const ut = Date.parse(isoUt) / 1000;
  let i = 0;
  while (i + 1 < zone.intervals.length && zone.intervals[i + 1].startUt <= ut) i++;
  return { utoff: zone.intervals[i].utoff / 3600, correction: zone.corrections[i] / 3600 };
}

// id, zone, UT moment, expected UT offset and correction (hours), why.
const rows = [
  // A standard time that ends at the first negative saving is its own.
  [1, 'Africa/Windhoek', '1960-06-01T12:00Z', 2, 0, 'SAST +2, no saving 1943-1990'],
  [2, 'Africa/Windhoek', '1990-06-01T12:00Z', 2, 0, 'CAT +2 before the winters of 1994'],
  [3, 'Africa/Windhoek', '2000-01-15T12:00Z', 2, 1, 'summer between two WAT winters'],
  [4, 'Africa/Windhoek', '2000-07-15T12:00Z', 1, 0, 'WAT winter read as standard time'],
  [5, 'Africa/Windhoek', '2020-01-15T12:00Z', 2, 0, 'CAT +2 for good since 2017'],
  [6, 'Europe/Dublin', '1980-07-01T12:00Z', 1, 1, 'IST summer, negative winters'],
  [7, 'Europe/Dublin', '1980-01-15T12:00Z', 0, 0, 'GMT winter'],
  // The standard time changes as the saving begins.
  [8, 'Europe/Paris', '1941-01-15T12:00Z', 2, 1, 'CEST on CET +1, occupied France'],
  [9, 'Europe/Paris', '1940-04-01T12:00Z', 1, 1, 'WEST on WET before 14 June 1940'],
  [10, 'America/Argentina/Cordoba', '1992-01-15T12:00Z', -2, 1, 'summer on -3 after -4 until Oct 1991'],
  // A saving below the standard time that went before it.
  [11, 'Europe/Minsk', '1942-07-01T12:00Z', 2, 1, 'CEST on CET +1 after MSK +3'],
  [12, 'Europe/Minsk', '1942-12-01T12:00Z', 1, 0, 'CET winter'],
];

for (const [id, zoneId, isoUt, utoff, correction, why] of rows) {
  test(`row ${id}: ${zoneId} ${isoUt} (${why})`, () => {
    const got = readingAt(zoneId, isoUt);
    assert.deepStrictEqual(got, { utoff, correction });
  });
}

test('without the source text a saving falls back to the nearest standard time', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrel-tzdata-'));
  try {
    fs.cpSync(zoneinfo, dir, { recursive: true });
    fs.rmSync(path.join(dir, 'tzdata.zi'));
    const zone = analyseZone(readZone(dir, 'Europe/Dublin'));
    const july1980 = Date.parse('1980-07-01T12:00Z') / 1000;
    const i = zone.intervals.findLastIndex((iv) => iv.startUt <= july1980);
    assert.strictEqual(zone.corrections[i] / 3600, 1);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
