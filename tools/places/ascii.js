// ascii.js: turns place and country names into plain capital ASCII.
//
// Exports toAsciiCaps(name): accents are dropped (Unicode NFKD, combining
// marks removed), letters without a decomposition are spelt out (Ł → L,
// ß → SS, Þ → TH), Cyrillic and Greek letters are transliterated letter by
// letter, quotation marks become an apostrophe, dashes a hyphen; anything
// else outside printable ASCII is dropped. Runs of blanks become one blank.
// Used by the place-file and time-zone generators.
'use strict';

const kSpelt = {
  'ß': 'SS', 'æ': 'AE', 'Æ': 'AE', 'œ': 'OE', 'Œ': 'OE', 'ø': 'O', 'Ø': 'O',
  'ł': 'L', 'Ł': 'L', 'đ': 'D', 'Đ': 'D', 'ð': 'D', 'Ð': 'D', 'þ': 'TH',
  'Þ': 'TH', 'ı': 'I', 'ħ': 'H', 'Ħ': 'H', 'ə': 'E', 'Ə': 'E', 'ŋ': 'NG',
  'Ŋ': 'NG', 'ĸ': 'K', 'ſ': 'S',
  '’': "'", '‘': "'", 'ʻ': "'", 'ʼ': "'", '`': "'", '´': "'",
  '–': '-', '—': '-', '‐': '-',
};

// Cyrillic (Russian, Ukrainian, Serbian letters) and Greek, lower case; the
// capitals are found through toLowerCase().
const kTransliterated = {
  'а': 'A', 'б': 'B', 'в': 'V', 'г': 'G', 'ґ': 'G', 'д': 'D', 'е': 'E',
  'ё': 'E', 'є': 'YE', 'ж': 'ZH', 'з': 'Z', 'и': 'I', 'і': 'I', 'ї': 'YI',
  'й': 'Y', 'ј': 'J', 'к': 'K', 'л': 'L', 'љ': 'LJ', 'м': 'M', 'н': 'N',
  'њ': 'NJ', 'о': 'O', 'п': 'P', 'р': 'R', 'с': 'S', 'т': 'T', 'ћ': 'C',
  'ђ': 'DJ', 'у': 'U', 'ф': 'F', 'х': 'KH', 'ц': 'TS', 'ч': 'CH', 'џ': 'DZ',
  'ш': 'SH', 'щ': 'SHCH', 'ъ': '', 'ы': 'Y', 'ь': '', 'э': 'E', 'ю': 'YU',
  'я': 'YA',
  'α': 'A', 'β': 'V', 'γ': 'G', 'δ': 'D', 'ε': 'E', 'ζ': 'Z', 'η': 'I',
  'θ': 'TH', 'ι': 'I', 'κ': 'K', 'λ': 'L', 'μ': 'M', 'ν': 'N', 'ξ': 'X',
  'ο': 'O', 'π': 'P', 'ρ': 'R', 'σ': 'S', 'ς': 'S', 'τ': 'T', 'υ': 'Y',
  'φ': 'F', 'χ': 'CH', 'ψ': 'PS', 'ω': 'O',
};

function spellOut(ch) {
  if (ch in kSpelt) return kSpelt[ch];
  const lower = ch.toLowerCase();
  if (lower in kTransliterated) return kTransliterated[lower];
  const code = ch.codePointAt(0);
  return code >= 0x20 && code <= 0x7e ? ch : '';
}

function toAsciiCaps(name) {
  const decomposed = name.normalize('NFKD').replace(/[\u0300-\u036f]/g, '');
  let out = '';
  for (const ch of decomposed) out += spellOut(ch);
  return out.toUpperCase().replace(/\s+/g, ' ').trim();
}

module.exports = { toAsciiCaps };
