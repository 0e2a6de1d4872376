#!/usr/bin/env node
// make_synastry.js: writes the synastry interpretation texts of the
// compatibility profile.
//
// Usage: node tools/synastry/make_synastry.js PROGRAMDIR
//
// Writes PROGRAMDIR/synastry/<aspect directory>/<NAME>.txt for the five
// major aspects (directories Conjunct, oppositi.on, Trine, Square,
// Sextile) and the thirteen points of the first person (NAME Sun .. Pluto,
// node, asc, MC). Each file has thirteen sections, one per point of the
// second person in chart order (Sun .. Pluto, North Node, Ascendant, Mid
// Heaven), in the format of the installed texts: a "*" line names the
// section, the body lines follow, lines end in CR LF.
//
// The texts speak of the first person as JOHN and of the second as MARY;
// the compatibility profile puts the two people's names in their place.
// Pronouns (he, him, his, himself) always mean JOHN, whom the profile
// makes a woman's where needed; MARY is always named and no text uses a
// female pronoun, so that the replacement can never turn a word about one
// person into a word about the other. Each section is composed from
// hand-written phrases for the two points and for the aspect; the choice
// among the variants turns on the pair, so neighbouring sections read
// differently. The output is committed; run this again after changing a
// phrase and commit what it writes.
'use strict';

const fs = require('fs');
const path = require('path');

// ---- The points ------------------------------------------------------------
// name: the file name (first person) and the section title word;
// title: as the section title shows it;
// mine: what the point is in JOHN, after "JOHN's";
// yours: what the point is in MARY, after "MARY's";
// gives: what JOHN brings through it (a verb phrase, pronouns his);
// needs: what MARY looks for through it (a noun phrase, after "MARY's");
// area: the part of life it rules;
// easy / hard: how JOHN's point behaves toward MARY when the contact runs
// smoothly or with friction (whole sentences);
// feels: how MARY experiences the contact to her point (whole sentences,
// easy and hard).
const POINTS = [
  {
    name: 'Sun', title: 'Sun', mine: 'Sun', yours: 'Sun',
    gives: 'brings warmth, confidence and a clear sense of where he is going',
    needs: 'wish to be seen and valued for what MARY truly is',
    area: 'purpose and self-expression',
    easy: 'JOHN is proud of MARY and shows it openly, and his encouragement lights up the whole relationship.',
    hard: 'JOHN can take the centre of the stage without noticing, and his pride is easily wounded when MARY does not follow his lead.',
    feelsEasy: 'MARY feels recognised and enlivened, more confident in the company of JOHN than alone.',
    feelsHard: 'MARY can feel outshone or managed, and needs room to shine in a light that is not borrowed from JOHN.',
  },
  {
    name: 'Moon', title: 'Moon', mine: 'Moon', yours: 'Moon',
    gives: 'offers care, sympathy and a feeling of home',
    needs: 'need to feel safe, understood and emotionally at ease',
    area: 'home, family and feeling',
    easy: 'JOHN senses the moods of MARY without being told, and his instinct is to comfort rather than to judge.',
    hard: 'JOHN reacts from his moods, and on a bad day his touchiness or withdrawal is felt at once by MARY.',
    feelsEasy: 'MARY feels at home with JOHN, able to relax and to be looked after.',
    feelsHard: 'MARY may find the emotional weather changeable, and needs more steadiness than JOHN can always give.',
  },
  {
    name: 'Mercury', title: 'Mercury', mine: 'Mercury', yours: 'Mercury',
    gives: 'brings ideas, questions and lively talk',
    needs: 'need to be heard, to think aloud and to be understood',
    area: 'conversation, learning and everyday plans',
    easy: 'JOHN talks with MARY easily and listens well, and the two can sort out almost anything by discussing it.',
    hard: 'JOHN can be quick to argue, to correct or to split hairs, and his words may land harder than he intends.',
    feelsEasy: 'MARY feels understood and mentally awake, and conversation becomes one of the pleasures of the bond.',
    feelsHard: 'MARY may feel talked over or misread, and small misunderstandings need to be cleared up before they grow.',
  },
  {
    name: 'Venus', title: 'Venus', mine: 'Venus', yours: 'Venus',
    gives: 'offers tenderness, charm and a delight in shared pleasures',
    needs: 'wish for affection, beauty and harmony',
    area: 'love, pleasure and taste',
    easy: 'JOHN is affectionate and appreciative toward MARY, and he enjoys making life together pleasant and graceful.',
    hard: 'JOHN may show affection in ways MARY does not recognise, or may want harmony so much that he avoids honest disagreement.',
    feelsEasy: 'MARY feels loved, admired and at ease, and the two share a taste for the same comforts and beauties.',
    feelsHard: 'MARY may feel that affection is given on terms, and the two can differ over money, taste or pleasure.',
  },
  {
    name: 'Mars', title: 'Mars', mine: 'Mars', yours: 'Mars',
    gives: 'brings energy, desire and the will to act',
    needs: 'drive to act, to compete and to win',
    area: 'desire, energy and initiative',
    easy: 'JOHN spurs MARY into action, and his energy makes plans happen and keeps the physical side of the bond alive.',
    hard: 'JOHN can be impatient, blunt or forceful, and his temper rises quickly when he feels blocked.',
    feelsEasy: 'MARY feels stirred and encouraged, braver and more ready to act with JOHN in support.',
    feelsHard: 'MARY may feel pushed or provoked, and rivalry can take the place of teamwork unless both agree on a goal.',
  },
  {
    name: 'Jupiter', title: 'Jupiter', mine: 'Jupiter', yours: 'Jupiter',
    gives: 'offers encouragement, good humour and faith in the future',
    needs: 'hope for growth, meaning and adventure',
    area: 'growth, belief and good fortune',
    easy: 'JOHN is generous with MARY, believes in the best outcome and opens doors that MARY might not open alone.',
    hard: 'JOHN promises more than he delivers, or preaches where he means to help, and his optimism can overlook the details.',
    feelsEasy: 'MARY feels lucky and expansive in this company, and the two grow together through travel, study or shared ideals.',
    feelsHard: 'MARY may find that the two disagree about beliefs or spending, and that good intentions run ahead of practical sense.',
  },
  {
    name: 'Saturn', title: 'Saturn', mine: 'Saturn', yours: 'Saturn',
    gives: 'brings caution, structure and a sense of responsibility',
    needs: 'need for order, security and lasting commitment',
    area: 'duty, time and commitment',
    easy: 'JOHN is loyal and dependable toward MARY, and his steadiness gives the relationship its staying power.',
    hard: 'JOHN can be cool, critical or controlling, and he may hold back the praise that MARY longs for.',
    feelsEasy: 'MARY feels secure, knowing that JOHN means what he says and will still be there in years to come.',
    feelsHard: 'MARY may feel restricted or judged, and the bond can feel like an obligation unless warmth is added to duty.',
  },
  {
    name: 'Uranus', title: 'Uranus', mine: 'Uranus', yours: 'Uranus',
    gives: 'brings surprise, independence and new ideas',
    needs: 'need for freedom, change and individuality',
    area: 'freedom, change and originality',
    easy: 'JOHN keeps the relationship fresh, and his unconventional outlook frees MARY from old habits.',
    hard: 'JOHN is unpredictable, and his need for freedom can make him seem detached just when closeness is wanted.',
    feelsEasy: 'MARY feels excited and free, awake to new possibilities that JOHN seems to open without trying.',
    feelsHard: 'MARY may feel unsettled, never quite sure what JOHN will do next, and needs a few fixed points to rely on.',
  },
  {
    name: 'Neptune', title: 'Neptune', mine: 'Neptune', yours: 'Neptune',
    gives: 'offers imagination, compassion and a touch of mystery',
    needs: 'longing for the ideal, for beauty and for spiritual closeness',
    area: 'dreams, ideals and compassion',
    easy: 'JOHN brings a poetic, forgiving quality to the bond, and his sympathy helps MARY feel deeply understood.',
    hard: 'JOHN can be vague or evasive, and he may see MARY through a haze of wishful thinking rather than as MARY is.',
    feelsEasy: 'MARY feels inspired and gently held, sharing with JOHN a love of music, art or quiet reflection.',
    feelsHard: 'MARY may feel confused or let down when ideals meet daily life, and clear, honest words are the remedy.',
  },
  {
    name: 'Pluto', title: 'Pluto', mine: 'Pluto', yours: 'Pluto',
    gives: 'brings depth, intensity and the power to change things',
    needs: 'need for depth, trust and a hand on the forces that shape life',
    area: 'power, trust and renewal',
    easy: 'JOHN helps MARY to face what needs facing, and his quiet strength supports real and lasting change.',
    hard: 'JOHN can be possessive or secretive, and he may try to control what he fears to lose.',
    feelsEasy: 'MARY feels strengthened and renewed, as though the bond reaches below the surface of everyday life.',
    feelsHard: 'MARY may feel watched or overwhelmed, and power struggles must give way to trust if the bond is to heal rather than wound.',
  },
  {
    name: 'node', title: 'North Node', mine: 'North Node', yours: 'North Node',
    gives: 'brings the direction in which he is meant to grow',
    needs: 'path of growth and the lessons life seems to hold',
    area: 'growth and direction in life',
    easy: 'JOHN meets MARY as a fellow traveller, and his own aims in life seem to point the same way.',
    hard: 'JOHN may pull toward old, comfortable patterns that do not help MARY forward.',
    feelsEasy: 'MARY feels that the meeting was meant, and that JOHN helps MARY become more fully the person MARY is becoming.',
    feelsHard: 'MARY may feel held back at times, and both must choose growth over habit for the bond to fulfil its promise.',
  },
  {
    name: 'asc', title: 'Ascendant', mine: 'Ascendant', yours: 'Ascendant',
    gives: 'shows the manner and the outlook with which he meets the world',
    needs: 'way of meeting the world and first impression',
    area: 'personal manner and first impressions',
    easy: 'JOHN likes the way MARY comes across, and his own manner puts MARY at ease from the first meeting.',
    hard: 'JOHN can rub MARY the wrong way in small matters of manner, timing or style.',
    feelsEasy: 'MARY feels natural and unguarded with JOHN, and others tend to see the two as a good match.',
    feelsHard: 'MARY may feel self-conscious or misjudged, and first impressions between the two need a second look.',
  },
  {
    name: 'MC', title: 'Mid Heaven', mine: 'Mid Heaven', yours: 'Mid Heaven',
    gives: 'brings his aims, his ambitions and his public standing',
    needs: 'career, reputation and aims in the world',
    area: 'career, ambition and standing in the world',
    easy: 'JOHN supports the ambitions of MARY, and the two can be a fine team in public life or in a shared enterprise.',
    hard: 'JOHN may put his career first, or may judge the aims of MARY by standards of his own.',
    feelsEasy: 'MARY feels encouraged to reach higher, and the relationship itself may raise the standing of both.',
    feelsHard: 'MARY may feel that public life and private life pull apart, and the two must agree on what success means.',
  },
];

// Planets whose conjunctions carry friction as well as strength.
const TENSE = new Set(['Mars', 'Saturn', 'Uranus', 'Pluto']);

// ---- The aspects -----------------------------------------------------------
// opening(A, B): the first sentence, A = "JOHN's <point>", B = "MARY's <point>";
// link: how JOHN's gift meets MARY's need (after "JOHN <gives>, ");
// same: a sentence for the same point on both sides;
// area(x, y): the sentence about the two parts of life;
// close: the closing advice, several variants.
const ASPECTS = [
  {
    dir: 'Conjunct', word: 'Conjunct',
    openings: [
      (A, B) => `${A} falls on ${B}, and this is one of the closest contacts two charts can make.`,
      (A, B) => `${A} and ${B} stand together in the same degrees, so that each person feels the other at once and strongly.`,
      (A, B) => `With ${A} joined to ${B}, the two meet in the same place, and neither can ignore what the other brings.`,
    ],
    link: { easy: 'and this speaks straight to MARY{need}, so that the two blend in a natural and immediate way.',
            hard: 'and this strikes straight at MARY{need}, with a force that can unite the two or set them against each other.' },
    same: 'The same planet on both sides gives a deep likeness here: each recognises in the other something already known.',
    area: (x, y) => x === y
      ? `In matters of ${x} the two tend to think and act as one, which is a comfort and sometimes a blind spot.`
      : `JOHN's ${x} and MARY's ${y} become woven together, so that what touches one person soon touches the other.`,
    closes: [
      'Used with awareness, this contact is a strong bond, and it asks only that each keeps a little room to be separate.',
      'The closeness is real; the task is to enjoy it without losing sight of the differences that still remain.',
      'Whatever else the charts show, this meeting point is likely to be felt from the first day to the last.',
    ],
  },
  {
    dir: 'oppositi.on', word: 'Opposition',
    openings: [
      (A, B) => `${A} faces ${B} from across the zodiac, and the attraction of opposites is strong.`,
      (A, B) => `${A} stands opposite ${B}, so that each person sees in the other a side of life not fully lived.`,
      (A, B) => `The opposition of ${A} to ${B} works like a mirror: the two are drawn together and yet pull in different directions.`,
    ],
    link: { easy: 'and from the other side comes MARY{need}; each completes what the other leaves open.',
            hard: 'while MARY{need} pulls the other way, and the two can end up defending opposite positions.' },
    same: 'With the same planet facing itself, the two want the same things in opposite ways, and this is both fascinating and trying.',
    area: (x, y) => x === y
      ? `In matters of ${x} the two take opposite sides, and each learns most by listening to the other.`
      : `A balance must be found between JOHN's ${x} and MARY's ${y}, and compromise works far better here than a contest of wills.`,
    closes: [
      'When JOHN meets MARY halfway, this opposition becomes a partnership in which each supplies what the other lacks.',
      'The secret is to treat the difference as a resource: neither is wrong, and together the two see the whole.',
      'If the tug of war is put aside, the pull between the two becomes a lasting fascination.',
    ],
  },
  {
    dir: 'Trine', word: 'Trine',
    openings: [
      (A, B) => `${A} forms a trine to ${B}, one of the easiest and most harmonious contacts in the comparison.`,
      (A, B) => `${A} flows together with ${B}, and the two understand each other here with little effort.`,
      (A, B) => `The trine from ${A} to ${B} is a gift: things between the two simply work.`,
    ],
    link: 'and this answers MARY{need} so naturally that neither has to ask.',
    same: 'With the same planet in harmony on both sides, the two share instincts and tastes that make life together easy.',
    area: (x, y) => x === y
      ? `In matters of ${x} they are of one mind and support each other without thinking about it.`
      : `Where JOHN's ${x} touches MARY's ${y}, each gives the other what is wanted, and shared plans tend to succeed.`,
    closes: [
      'The only danger of so easy a contact is that it is taken for granted; it is worth building on deliberately.',
      'This is a source of goodwill that the two can return to whenever other parts of the relationship are strained.',
      'Here the two can relax and be themselves, which is rarer and more precious than it sounds.',
    ],
  },
  {
    dir: 'Square', word: 'Square',
    openings: [
      (A, B) => `${A} squares ${B}, and this is a contact of friction, challenge and growth.`,
      (A, B) => `${A} grinds against ${B}, so that the two often rub each other the wrong way before they learn to work together.`,
      (A, B) => `The square between ${A} and ${B} brings tension that neither can quite ignore.`,
    ],
    link: 'but this cuts across MARY{need}, and what one does by instinct the other may take amiss.',
    same: 'With the same planet at odds with itself, the two want similar things at different times and in different ways.',
    area: (x, y) => x === y
      ? `In matters of ${x} quarrels tend to start, and so does the growth that comes from working them through.`
      : `The friction shows where JOHN's ${x} meets MARY's ${y}, and it is there that patience pays the richest rewards.`,
    closes: [
      'If JOHN can hold back his first reaction and MARY can say plainly what is needed, the friction turns into strength.',
      'Squares build character: this one asks for honesty, humour and a willingness on both sides to give ground.',
      'The tension keeps the bond alive and never dull, provided that neither tries to win at the cost of the other.',
    ],
  },
  {
    dir: 'Sextile', word: 'Sextile',
    openings: [
      (A, B) => `${A} forms a sextile to ${B}, a friendly contact that opens doors for both.`,
      (A, B) => `${A} and ${B} meet in a sextile, and the two find it easy to cooperate here.`,
      (A, B) => `The sextile from ${A} to ${B} offers opportunity rather than certainty: good things come when both reach for them.`,
    ],
    link: 'and this can support MARY{need} whenever the two make the effort to join forces.',
    same: 'With the same planet in a sextile, the two share a friendly, practical understanding of each other.',
    area: (x, y) => x === y
      ? `In matters of ${x} they encourage each other, and small shared projects work especially well.`
      : `JOHN's ${x} and MARY's ${y} link up easily, and talking things over usually leads to a good plan.`,
    closes: [
      'This contact rewards initiative: the more the two do together, the more it gives.',
      'It is a quiet helper in the relationship, and it grows stronger with friendship and shared interests.',
      'Used well, it turns good intentions into real achievements that both can enjoy.',
    ],
  },
];

// ---- Composing a section ---------------------------------------------------

function pick(list, seed) { return list[seed % list.length]; }

function isHard(aspect, p, q) {
  if (aspect.dir === 'Square') return true;
  if (aspect.dir === 'oppositi.on') return TENSE.has(p.name) || TENSE.has(q.name);
  if (aspect.dir === 'Conjunct') return TENSE.has(p.name) || TENSE.has(q.name);
  return false;
}

function linkText(aspect, hard) {
  const link = typeof aspect.link === 'string' ? aspect.link : (hard ? aspect.link.hard : aspect.link.easy);
  return link;
}

function section(aspect, ai, p, pi, q, qi) {
  const A = `JOHN's ${p.mine}`;
  const B = `MARY's ${q.yours}`;
  const hard = isHard(aspect, p, q);
  const seed = 2 * pi + qi + ai;
  const sentences = [];
  sentences.push(pick(aspect.openings, seed)(A, B));
  const need = linkText(aspect, hard).replace('MARY{need}', `MARY's ${q.needs}`);
  sentences.push(`JOHN ${p.gives}, ${need}`);
  if (pi === qi) sentences.push(aspect.same);
  // Which side the third sentence looks from alternates with the pair.
  if ((pi + qi + ai) % 2 === 0) sentences.push(hard ? p.hard : p.easy);
  else sentences.push(hard ? q.feelsHard : q.feelsEasy);
  sentences.push(aspect.area(p.area, q.area));
  sentences.push(pick(aspect.closes, pi + 2 * qi + 2 * ai));
  return sentences.join(' ');
}

// Wraps text into lines of at most `width` characters.
function wrap(text, width) {
  const lines = [];
  let line = '';
  for (const word of text.split(' ')) {
    if (line && line.length + 1 + word.length > width) {
      lines.push(line);
      line = word;
    } else {
      line = line ? `${line} ${word}` : word;
    }
  }
  if (line) lines.push(line);
  return lines;
}

const FEMALE = /\b(she|her|hers|herself)\b/i;

function fileText(aspect, ai, p, pi) {
  const lines = [];
  POINTS.forEach((q, qi) => {
    lines.push(`* ${p.title} ${aspect.word} ${q.title}`);
    const body = section(aspect, ai, p, pi, q, qi);
    if (FEMALE.test(body)) throw new Error(`a female pronoun in ${p.name} ${aspect.word} ${q.name}: ${body}`);
    lines.push(...wrap(body, 72));
  });
  return lines.join('\r\n') + '\r\n';
}

function main() {
  const programDir = process.argv[2];
  if (!programDir) {
    console.error('usage: node make_synastry.js PROGRAMDIR');
    process.exit(2);
  }
  let files = 0;
  ASPECTS.forEach((aspect, ai) => {
    const dir = path.join(programDir, 'synastry', aspect.dir);
    fs.mkdirSync(dir, { recursive: true });
    POINTS.forEach((p, pi) => {
      fs.writeFileSync(path.join(dir, `${p.name}.txt`), fileText(aspect, ai, p, pi));
      ++files;
    });
  });
  console.log(`make_synastry: ${files} files below ${path.join(programDir, 'synastry')}`);
}

main();
