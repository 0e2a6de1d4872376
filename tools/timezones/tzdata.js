// tzdata.js: reads the IANA time-zone data installed by Debian's tzdata and
// turns it into the regions, standard offsets and daylight-saving periods
// that the time-zone file and the daylight-saving database are made of.
//
// Sections, in this order:
//   1. readZone: a compiled zoneinfo file (TZif, RFC 8536) as a list of
//      intervals {startUt, utoff, isdst}, extended past its last transition
//      to the end of 2041 by the POSIX TZ rule in its footer. Times in seconds since 1970 UT,
//      offsets in seconds east of Greenwich.
//   2. analyseZone: the clock correction (daylight saving) of every interval
//      and the zone's standard offset today, in seconds.
//   3. selectRegions: the regions shown to the user, one per zone of
//      zone.tab (the main zones only for the countries with many), named by
//      country (iso3166.tab) and zone.
//
//   4. readZoneLines: the zone's lines of the source text tzdata.zi (beside
//      the compiled files), for the standard offset (STDOFF) each line sets.
//
// The correction of an interval is its offset minus the standard time in
// force. A standard interval is its own standard time; a daylight-saving
// interval takes the standard offset of the zone line in force when it
// begins, since the standard time may change as the saving begins
// (occupied France 1940, Minsk 1941, Argentina 1991). Without the source
// text the nearest interval that is not daylight saving stands in.
// Three adjustments keep the two files consistent with each other:
//   - "negative daylight saving" (a winter time below the standard offset,
//     as tzdata describes Ireland since 1971, Namibia 1994-2017 and Morocco
//     during Ramadan) is read the usual way round: the lower offset is the
//     standard time and the higher one carries the correction;
//   - a standard time up to two hours ahead of today's standard offset, by
//     whole quarters of an hour (Britain 1968-71, Portugal 1992-96, Russia
//     2011-14), counts as a correction on today's standard offset, since that
//     is the zone the user finds in the time-zone file; the local mean times
//     of before standard time (Stockholm +1:00:14) are no summer time;
//   - the first interval (local mean time) never carries a correction.
'use strict';

const fs = require('fs');
const path = require('path');
const { toAsciiCaps } = require('../places/ascii.js');

const kSecondsPerDay = 86400;
const kHour = 3600;
const kQuarterHour = 900;
// The database holds the periods that begin before 1 January 2041, 0h UT.
const kEndUt = Date.UTC(2041, 0, 1) / 1000;
// The moment that stands for "today" when the standard offset is named.
const kTodayUt = Date.UTC(2025, 0, 15) / 1000;

// ---- 1. Compiled zone files -------------------------------------------------

function readHeader(buf, at) {
  if (buf.toString('latin1', at, at + 4) !== 'TZif') throw new Error('not a TZif file');
  const counts = [];
  for (let i = 0; i < 6; i++) counts.push(buf.readUInt32BE(at + 20 + 4 * i));
  const [isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt] = counts;
  return { version: buf[at + 4], isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt };
}

function blockBytes(h, timeBytes) {
  return h.timecnt * timeBytes + h.timecnt + h.typecnt * 6 + h.charcnt +
         h.leapcnt * (timeBytes + 4) + h.isstdcnt + h.isutcnt;
}

// The 64-bit data block of a version 2+ file: transitions, types, footer.
function readDataBlock(buf) {
  const v1 = readHeader(buf, 0);
  if (v1.version < 0x32) throw new Error('TZif version 1 files are not supported');
  const start = 44 + blockBytes(v1, 4);
  const h = readHeader(buf, start);
  let at = start + 44;
  const times = [];
  for (let i = 0; i < h.timecnt; i++) times.push(Number(buf.readBigInt64BE(at + 8 * i)));
  at += 8 * h.timecnt;
  const indexes = [...buf.subarray(at, at + h.timecnt)];
  at += h.timecnt;
  const types = [];
  for (let i = 0; i < h.typecnt; i++) {
    types.push({ utoff: buf.readInt32BE(at + 6 * i), isdst: buf[at + 6 * i + 4] !== 0 });
  }
  const footerStart = start + 44 + blockBytes(h, 8);
  const footer = buf.toString('latin1', footerStart).split('\n')[1] || '';
  return { times, indexes, types, footer };
}

// POSIX TZ offsets are hours west of Greenwich: "5" is UT-5, "-5:30" UT+5:30.
function parseClock(text) {
  const m = /^([+-]?)(\d+)(?::(\d+))?(?::(\d+))?$/.exec(text);
  if (!m) throw new Error(`bad time "${text}"`);
  const seconds = Number(m[2]) * kHour + Number(m[3] || 0) * 60 + Number(m[4] || 0);
  return m[1] === '-' ? -seconds : seconds;
}

// Splits "STDoffset[DST[offset][,start[/time],end[/time]]]".
function parsePosixTz(tz) {
  const m = /^(<[^>]*>|[A-Za-z]+)([+-]?[\d:]+)(?:(<[^>]*>|[A-Za-z]+)([+-]?[\d:]+)?(?:,([^,]+),([^,]+)))?$/.exec(tz);
  if (!m) throw new Error(`unreadable TZ rule "${tz}"`);
  const stdUtoff = -parseClock(m[2]);
  if (!m[3]) return { stdUtoff, dst: null };
  const dstUtoff = m[4] ? -parseClock(m[4]) : stdUtoff + kHour;
  return { stdUtoff, dst: { dstUtoff, start: parseRule(m[5]), end: parseRule(m[6]) } };
}

function parseRule(text) {
  const [date, time] = text.split('/');
  return { date, seconds: time === undefined ? 2 * kHour : parseClock(time) };
}

function isLeap(year) {
  return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
}

// Day of the rule's date in the year, as days since 1970.
function ruleDay(date, year) {
  const jan1 = Date.UTC(year, 0, 1) / 1000 / kSecondsPerDay;
  if (date[0] === 'J') {  // Jn: 1..365, February 29 never counted
    const n = Number(date.slice(1));
    return jan1 + n - 1 + (isLeap(year) && n >= 60 ? 1 : 0);
  }
  if (date[0] !== 'M') return jan1 + Number(date);  // n: 0..365
  const [month, week, weekday] = date.slice(1).split('.').map(Number);
  const first = Date.UTC(year, month - 1, 1) / 1000 / kSecondsPerDay;
  const firstWeekday = new Date(first * kSecondsPerDay * 1000).getUTCDay();
  let day = first + ((weekday - firstWeekday + 7) % 7) + 7 * (week - 1);
  const monthDays = new Date(Date.UTC(year, month, 0)).getUTCDate();
  while (day >= first + monthDays) day -= 7;  // week 5: the last such weekday
  return day;
}

// The transitions of the footer rule for one year, as {ut, utoff, isdst}.
function ruleTransitions(rule, year) {
  const { stdUtoff, dst } = rule;
  const startUt = ruleDay(dst.start.date, year) * kSecondsPerDay + dst.start.seconds - stdUtoff;
  const endUt = ruleDay(dst.end.date, year) * kSecondsPerDay + dst.end.seconds - dst.dstUtoff;
  return [
    { ut: startUt, utoff: dst.dstUtoff, isdst: true },
    { ut: endUt, utoff: stdUtoff, isdst: false },
  ].sort((a, b) => a.ut - b.ut);
}

// Reads a zone as intervals, the first starting at -Infinity (type 0). Each
// interval carries lineStd, the STDOFF of the zone line in force at its
// start, when the source text names the zone (else undefined).
function readZone(zoneinfoDir, zoneId) {
  const data = readDataBlock(fs.readFileSync(path.join(zoneinfoDir, zoneId)));
  const intervals = [{ startUt: -Infinity, ...data.types[0] }];
  data.times.forEach((t, i) => intervals.push({ startUt: t, ...data.types[data.indexes[i]] }));
  const rule = data.footer ? parsePosixTz(data.footer) : null;
  if (rule && rule.dst) extendByRule(intervals, rule);
  const lines = readZoneLines(zoneinfoDir, zoneId);
  if (lines) markLineStandard(intervals, lines);
  return intervals;
}

function extendByRule(intervals, rule) {
  const lastUt = intervals[intervals.length - 1].startUt;
  const firstYear = Number.isFinite(lastUt) ? new Date(lastUt * 1000).getUTCFullYear() : 1970;
  for (let year = firstYear; year <= 2041; year++) {
    for (const t of ruleTransitions(rule, year)) {
      if (t.ut > lastUt) intervals.push({ startUt: t.ut, utoff: t.utoff, isdst: t.isdst });
    }
  }
}

// ---- 2. Corrections -----------------------------------------------------------

// Index of the nearest standard interval before (step -1) or after (+1) i.
function nearestStandard(intervals, i, step) {
  for (let j = i + step; j >= 0 && j < intervals.length; j += step) {
    if (!intervals[j].isdst) return j;
  }
  return -1;
}

// A correction that daylight saving can have: more than nothing, at most 3
// hours. A zone that jumps across the date line while on summer time (Samoa,
// December 2011) would otherwise show one of a day.
function plausibleSaving(utoff, std) {
  return utoff - std !== 0 && Math.abs(utoff - std) <= 3 * kHour;
}

// The standard offset in force in each interval, before the adjustments: its
// own offset, or for daylight saving that of the standard time before it
// (after it, when the one before is missing or makes no sense).
function legalStandard(intervals) {
  return intervals.map((iv, i) => {
    if (!iv.isdst) return iv.utoff;
    if (iv.lineStd !== undefined) return iv.lineStd;
    const before = nearestStandard(intervals, i, -1);
    const after = nearestStandard(intervals, i, 1);
    if (before >= 0 && plausibleSaving(iv.utoff, intervals[before].utoff)) return intervals[before].utoff;
    if (after >= 0 && plausibleSaving(iv.utoff, intervals[after].utoff)) return intervals[after].utoff;
    return before >= 0 ? intervals[before].utoff : iv.utoff - kHour;
  });
}

// A daylight-saving interval below its standard offset ("negative" saving).
function isNegativeSaving(intervals, std, i) {
  return i >= 0 && i < intervals.length && intervals[i].isdst && intervals[i].utoff < std[i];
}

// A run of standard intervals that follows a negative daylight-saving
// interval and is followed by another daylight-saving interval (the summers
// of Ireland since 1971 and of Namibia 1994-2017, Morocco between Ramadans)
// takes the lower offset as its standard time; the negative interval itself
// is then standard time. A run that only ends at the first negative interval
// (Namibia 1943-94, standard time before the winters began) or begins at the
// last one (Namibia from 2017) is standard time of its own and keeps its
// offset.
function turnNegativeSaving(intervals, std) {
  const negative = intervals.map((iv, i) => isNegativeSaving(intervals, std, i));
  for (let first = 1; first < intervals.length; first++) {
    if (intervals[first].isdst || !intervals[first - 1].isdst) continue;
    let last = first;
    while (last + 1 < intervals.length && !intervals[last + 1].isdst) last++;
    const before = first - 1;
    const after = last + 1;
    if (after < intervals.length && negative[before]) {
      const lows = [before, after].filter((i) => negative[i]).map((i) => intervals[i].utoff);
      const low = Math.min(...lows);
      for (let j = first; j <= last; j++) if (intervals[j].utoff > low) std[j] = low;
    }
    first = last;
  }
  negative.forEach((isNegative, i) => { if (isNegative) std[i] = intervals[i].utoff; });
}

function intervalAt(intervals, ut) {
  let found = 0;
  for (let i = 0; i < intervals.length; i++) if (intervals[i].startUt <= ut) found = i;
  return found;
}

// {intervals, corrections (seconds, one per interval), todayStd (seconds)}.
function analyseZone(intervals) {
  const std = legalStandard(intervals);
  turnNegativeSaving(intervals, std);
  const todayStd = std[intervalAt(intervals, kTodayUt)];
  for (let i = 1; i < std.length; i++) {
    const ahead = std[i] - todayStd;
    if (ahead > 0 && ahead <= 2 * kHour && ahead % kQuarterHour === 0) std[i] = todayStd;
  }
  const corrections = intervals.map((iv, i) => (i === 0 ? 0 : Math.max(0, iv.utoff - std[i])));
  return { intervals, corrections, todayStd };
}

// ---- 3. Regions ------------------------------------------------------------------

// Names of the countries whose short name in iso3166.tab is not the one
// users look for.
const kCountryNames = { GB: 'UNITED KINGDOM', US: 'USA' };

// The zones shown for the countries with many zones, and their names.
const kMainZones = {
  US: [['America/New_York', 'EASTERN'], ['America/Chicago', 'CENTRAL'],
       ['America/Denver', 'MOUNTAIN'], ['America/Phoenix', 'ARIZONA'],
       ['America/Los_Angeles', 'PACIFIC'], ['America/Anchorage', 'ALASKA'],
       ['Pacific/Honolulu', 'HAWAII'], ['America/Indiana/Indianapolis', 'INDIANA'],
       ['America/Detroit', 'MICHIGAN'], ['America/Adak', 'ALEUTIAN ISLANDS']],
  CA: [['America/St_Johns', 'NEWFOUNDLAND'], ['America/Halifax', 'ATLANTIC'],
       ['America/Toronto', 'EASTERN'], ['America/Winnipeg', 'CENTRAL'],
       ['America/Regina', 'SASKATCHEWAN'], ['America/Edmonton', 'MOUNTAIN'],
       ['America/Vancouver', 'PACIFIC'], ['America/Whitehorse', 'YUKON']],
  AU: [['Australia/Sydney', 'NSW'], ['Australia/Melbourne', 'VICTORIA'],
       ['Australia/Brisbane', 'QUEENSLAND'], ['Australia/Adelaide', 'SOUTH'],
       ['Australia/Darwin', 'NORTHERN TERRITORY'], ['Australia/Perth', 'WA'],
       ['Australia/Hobart', 'TASMANIA'], ['Australia/Broken_Hill', 'BROKEN HILL'],
       ['Australia/Lord_Howe', 'LORD HOWE ISLAND']],
  BR: [['America/Sao_Paulo', 'SOUTH-EAST'], ['America/Fortaleza', 'NORTH-EAST'],
       ['America/Recife', 'PERNAMBUCO'], ['America/Bahia', 'BAHIA'],
       ['America/Belem', 'PARA'], ['America/Araguaina', 'TOCANTINS'],
       ['America/Manaus', 'AMAZONAS'], ['America/Cuiaba', 'MATO GROSSO'],
       ['America/Campo_Grande', 'MATO GROSSO DO SUL'], ['America/Porto_Velho', 'RONDONIA'],
       ['America/Rio_Branco', 'ACRE'], ['America/Noronha', 'ATLANTIC ISLANDS']],
  RU: [['Europe/Kaliningrad', 'KALININGRAD'], ['Europe/Moscow', 'MOSCOW'],
       ['Europe/Samara', 'SAMARA'], ['Asia/Yekaterinburg', 'YEKATERINBURG'],
       ['Asia/Omsk', 'OMSK'], ['Asia/Novosibirsk', 'NOVOSIBIRSK'],
       ['Asia/Krasnoyarsk', 'KRASNOYARSK'], ['Asia/Irkutsk', 'IRKUTSK'],
       ['Asia/Yakutsk', 'YAKUTSK'], ['Asia/Vladivostok', 'VLADIVOSTOK'],
       ['Asia/Magadan', 'MAGADAN'], ['Asia/Kamchatka', 'KAMCHATKA']],
  MX: [['America/Mexico_City', 'CENTRAL'], ['America/Cancun', 'QUINTANA ROO'],
       ['America/Chihuahua', 'CHIHUAHUA'], ['America/Mazatlan', 'PACIFIC'],
       ['America/Hermosillo', 'SONORA'], ['America/Tijuana', 'BAJA CALIFORNIA']],
  AR: [['America/Argentina/Buenos_Aires', 'BUENOS AIRES'],
       ['America/Argentina/Cordoba', 'CORDOBA'], ['America/Argentina/Mendoza', 'MENDOZA'],
       ['America/Argentina/San_Luis', 'SAN LUIS'], ['America/Argentina/Salta', 'SALTA'],
       ['America/Argentina/Ushuaia', 'TIERRA DEL FUEGO']],
  KZ: [['Asia/Almaty', 'ALMATY'], ['Asia/Qyzylorda', 'QYZYLORDA'], ['Asia/Aqtobe', 'AQTOBE'],
       ['Asia/Aqtau', 'AQTAU'], ['Asia/Oral', 'ORAL'], ['Asia/Atyrau', 'ATYRAU']],
};

// Countries left out: research stations only.
const kLeftOut = new Set(['AQ']);

function readTab(zoneinfoDir, file) {
  return fs.readFileSync(path.join(zoneinfoDir, file), 'utf8').split('\n')
      .filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));
}

function countryName(code, isoNames) {
  const name = kCountryNames[code] || toAsciiCaps(isoNames.get(code) || code);
  return name.replace(/ & /g, ' AND ').replace(/&/g, ' AND ');
}

// A zone that covers most of its country carries the country's name alone.
function isMainZone(comment) {
  return comment === '' || /^most of\b/i.test(comment) || /\((mainland|most areas)\)/i.test(comment);
}

function cityLabel(zoneId) {
  const city = zoneId.split('/').pop().replace(/_/g, ' ');
  return toAsciiCaps(city);
}

// [{zoneId, country, name}] sorted by name: every zone.tab zone of a country
// with one or a few zones, the main zones of the countries in kMainZones.
function selectRegions(zoneinfoDir) {
  const isoNames = new Map(readTab(zoneinfoDir, 'iso3166.tab').map(([c, n]) => [c, n]));
  const zones = readTab(zoneinfoDir, 'zone.tab');
  const perCountry = new Map();
  for (const [code] of zones) perCountry.set(code, (perCountry.get(code) || 0) + 1);
  const regions = [];
  for (const [code, , zoneId, comment = ''] of zones) {
    if (kLeftOut.has(code)) continue;
    const country = countryName(code, isoNames);
    if (kMainZones[code]) {
      const entry = kMainZones[code].find(([id]) => id === zoneId);
      if (entry) regions.push({ zoneId, country: code, name: `${country} ${entry[1]}` });
      continue;
    }
    const alone = perCountry.get(code) === 1 || isMainZone(comment);
    regions.push({ zoneId, country: code, name: alone ? country : `${country} ${cityLabel(zoneId)}` });
  }
  regions.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  return regions;
}

// ---- 4. Zone lines of the source text -----------------------------------------

const kMonths = ['ja', 'f', 'mar', 'ap', 'may', 'jun', 'jul', 'au', 's', 'o', 'n', 'd'];
const kWeekdays = ['su', 'm', 'tu', 'w', 'th', 'f', 'sa'];

// Month or weekday names as tzdata.zi abbreviates them ("Au", "Su"), or
// written out in full.
function nameIndex(names, text) {
  const t = text.toLowerCase();
  return names.findIndex((n) => t.startsWith(n));
}

// Day of a zic day field ("5", "lastSu", "Su>=8", "Sa<=1") as days since 1970.
function untilDay(year, month, field) {
  const first = Date.UTC(year, month, 1) / 1000 / kSecondsPerDay;
  const weekdayOf = (day) => new Date(day * kSecondsPerDay * 1000).getUTCDay();
  if (/^\d+$/.test(field)) return first + Number(field) - 1;
  if (field.startsWith('last')) {
    const weekday = nameIndex(kWeekdays, field.slice(4));
    let day = Date.UTC(year, month + 1, 0) / 1000 / kSecondsPerDay;
    while (weekdayOf(day) !== weekday) day--;
    return day;
  }
  const m = /^([A-Za-z]+)([<>]=)(\d+)$/.exec(field);
  if (!m) throw new Error(`bad day "${field}"`);
  const weekday = nameIndex(kWeekdays, m[1]);
  let day = first + Number(m[3]) - 1;
  while (weekdayOf(day) !== weekday) day += m[2] === '>=' ? 1 : -1;
  return day;
}

// The UNTIL fields of a zone line as {localSeconds, kind}: the moment as if
// it were UT, and "u" (UT), "s" (standard time) or "w" (wall clock).
function parseUntil(fields) {
  if (fields.length === 0) return null;
  const year = Number(fields[0]);
  const month = fields[1] ? nameIndex(kMonths, fields[1]) : 0;
  const day = untilDay(year, month, fields[2] || '1');
  let time = fields[3] || '0';
  let kind = 'w';
  const suffix = /[a-z]$/i.exec(time);
  if (suffix) {
    const letter = suffix[0].toLowerCase();
    kind = 'guz'.includes(letter) ? 'u' : letter === 's' ? 's' : 'w';
    time = time.slice(0, -1);
  }
  return { localSeconds: day * kSecondsPerDay + parseClock(time), kind };
}

// The zone's lines of tzdata.zi as [{std, until}] (until null on the last),
// following a link to its zone; null when the file or the zone is missing.
function readZoneLines(zoneinfoDir, zoneId) {
  const file = path.join(zoneinfoDir, 'tzdata.zi');
  if (!fs.existsSync(file)) return null;
  const text = fs.readFileSync(file, 'utf8').split('\n');
  const link = text.find((l) => l.startsWith('L ') && l.split(/\s+/)[2] === zoneId);
  const name = link ? link.split(/\s+/)[1] : zoneId;
  const start = text.findIndex((l) => l.startsWith('Z ') && l.split(/\s+/)[1] === name);
  if (start < 0) return null;
  const lines = [];
  for (let i = start; i < text.length; i++) {
    const fields = text[i].trim().split(/\s+/);
    if (i > start && (/^[RLZ#]$/.test(fields[0]) || fields[0] === '')) break;
    const own = i === start ? fields.slice(2) : fields;
    lines.push({ std: parseClock(own[0]), until: parseUntil(own.slice(3)) });
  }
  return lines;
}

// The offset in force just before ut.
function offsetBefore(intervals, ut) {
  let found = intervals[0];
  for (const iv of intervals) if (iv.startUt < ut) found = iv;
  return found.utoff;
}

// The UT moment a zone line ends.
function untilUt(line, intervals) {
  const { localSeconds, kind } = line.until;
  if (kind === 'u') return localSeconds;
  if (kind === 's') return localSeconds - line.std;
  let ut = localSeconds - line.std;
  for (let k = 0; k < 2; k++) ut = localSeconds - offsetBefore(intervals, ut);
  return ut;
}

// Sets lineStd on each interval: the STDOFF of the line in force at its start.
function markLineStandard(intervals, lines) {
  const ends = lines.map((line) => (line.until ? untilUt(line, intervals) : Infinity));
  for (const iv of intervals) {
    const k = ends.findIndex((end) => iv.startUt < end);
    iv.lineStd = lines[k < 0 ? lines.length - 1 : k].std;
  }
}

module.exports = { readZone, analyseZone, selectRegions, kHour, kSecondsPerDay, kEndUt };
