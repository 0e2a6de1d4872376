* Saturn in the First House
You meet the world with reserve, and people often take you for
someone older, graver or more responsible than you feel inside. As a
child you may have been shy, awkward or burdened, learning early
that your place had to be earned. Confidence comes slowly, through
effort and proven competence, but it comes to stay. # The face you
present can look stern when you are only being careful.
Self-criticism is your heaviest load. Many with this placement grow
younger in spirit with the years, as if the armour could at last be
set down once the person inside was secure.
* Saturn in the Second House
You learned early that security has to be built by hand. Money may
have been scarce or anxious in your youth, and you tend to be
careful with it, saving against a rainy day and distrusting easy
profits. Earnings usually grow slowly but steadily, through patient
work, property, long-term savings or posts of responsibility. Fear
of want can make you mean with yourself even when there is plenty.
Your self-worth may hang on what you have achieved. Over time
prudence brings real solidity, and with it the freedom to be
generous at last.
* Saturn in the Third House
You think carefully and speak deliberately. School may have been
hard going, or you may have been called slow when you were simply
thorough, and the disciplined mind you develop later often outstrips
quicker classmates. An older sibling's role may have fallen to you,
or distance and duty may mark your bond with brothers and sisters.
Your thoughts lean towards worry and you expect the worst before you
hope for the best. Technical writing, research, editing or teaching
a structured subject can suit you. With time your words carry
authority, because you mean exactly what you say.
* Saturn in the Fourth House
Home may have brought responsibility before it brought comfort.
Perhaps a parent was strict, absent, ill or weighed down by worry,
or the household never felt quite secure. The result is often a deep
need for a base of your own, and you may work for years to build
one. Property tends to come later in life, through patient effort.
You may become the one who cares for elderly relatives. Reserve can
make it hard to show tenderness at home. The later years often bring
the stability you have long sought, standing on foundations you laid
yourself.
* Saturn in the Fifth House
Pleasure does not come easily to you. You may be shy in love, wary
of romance, or feel that you must earn the right to enjoy yourself.
Children may come late or be few, and parenthood is something you
take very seriously. # Creative work tends to be disciplined rather
than spontaneous; think of the musician who practises scales for
years before the concert. Love affairs may involve older partners,
long courtships or commitments that last. You learn to play with
age. Work built on such patience can have lasting value, and the
joy, when it comes, is hard won and deep.
* Saturn in the Sixth House
You are a conscientious worker who takes duty to heart. You may work
long hours and carry more than your share, sometimes in jobs that
feel routine or thankless, and your reliability earns respect.
Health asks for steady care: bones, teeth, skin and joints are the
usual weak points, and chronic complaints respond well to regular
habits. You can be hard on yourself and on colleagues whose
standards are lower. Learn to pace yourself and to find meaning in
the work itself. Diligence kept within limits can lead to real
mastery and a sound old age.
* Saturn in the Seventh House
Relationships are serious business for you. You may marry late,
marry someone older or more established, or feel that partnership
brings duties as well as companionship. Fear of rejection or of
being tied down can make you slow to commit. Once you give your
word, though, you are loyal and enduring, and your relationships
tend to improve as the years pass. In business you are a dependable
partner who honours contracts. Legal matters may meet delays. The
lesson is to let love and duty work together and to build, with one
partner, something that lasts.
* Saturn in the Eighth House
You approach intimacy and the deep matters of life with caution.
There may be fears around sex, death, loss or depending on another
person, and letting go rarely comes easily. Shared money can bring
burdens: delayed inheritances, debts, tax problems or a partner's
financial troubles. You are usually scrupulous with other people's
resources and may do well in finance, insurance or the
administration of estates. Facing what frightens you brings a deep,
quiet strength. Many with this placement live to a good age, wiser
for every crisis they have come through.
* Saturn in the Ninth House
You take belief seriously. A strict or conventional religious
upbringing may have shaped you, or you may be a sceptic who demands
proof before accepting any creed. Higher education may come late or
cost great effort, yet it often leads to real expertise. Journeys
abroad are likely to be undertaken for work rather than pleasure.
You look for a philosophy that is practical and will stand the test
of time. Narrowness of outlook is the danger. Your hard-won
understanding can make you a respected teacher, trusted precisely
because you have doubted.
* Saturn in the Tenth House
Saturn is strong here, and you are ambitious, serious and ready to
work hard for lasting success. The climb is usually slow, rung by
rung, and real authority often arrives in middle life or later. A
parent may have set high standards that you still measure yourself
against. # You accept responsibility readily and are often trusted
with it. The danger is ambition that hardens into coldness, or a
fall from a height reached too quickly or by cutting corners.
Integrity is your best protection. What you build this way tends to
endure, and you may become a recognised authority in your field.
* Saturn in the Eleventh House
You choose friends carefully and may have few, but they tend to be
loyal, and often older or more serious than you. Groups can feel
awkward, and you may prefer a small circle to a crowd. Over time you
are likely to take on duties in organisations, as treasurer,
secretary or chair. Your hopes are realistic and long term, and they
may take years to come true. A fear of not belonging can hold you
back from joining in. The friendships you keep through the decades
become some of your most enduring treasures.
* Saturn in the Twelfth House
You may carry a quiet weight: an unnamed fear, a sense of guilt, or
a feeling of being held back by something you cannot quite see.
Solitude is both a burden and a necessity for you. You may work in
institutions, hospitals, prisons or archives, carrying
responsibilities that no one notices. Old patterns, inherited from
your family or your own past, ask to be faced. With discipline and
inner work, fear can become wisdom. Spiritual practice, therapy or
quiet service bring peace, and your strength grows in silence.
