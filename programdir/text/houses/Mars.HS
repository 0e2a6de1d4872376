* Mars in the First House
You meet life head first. Energy, courage and a readiness to act
show in your manner, and people sense that you will push back if
pushed. You move quickly, speak directly and prefer starting things
to waiting for permission. # A strong constitution usually comes
with this placement, along with a tendency to small injuries to the
head or face from haste. Sport or hard physical work keeps your
temper sweet. The lesson is patience: not every door needs to be
kicked open. Channelled well, your drive makes you the one who goes
first and shows others that it can be done.
* Mars in the Second House
You earn by effort, and you are not afraid of hard work for a decent
wage. Trades that use tools, fire, metal or physical strength, as
well as sales, sport and enterprise of your own, can pay you well.
Money tends to flow out as fast as it comes in, often on impulse or
on equipment for your latest project. You defend your possessions
and your principles with equal vigour. Finances may swing from feast
to famine until you learn to pace your spending. Once you do, your
drive becomes a steady engine of security.
* Mars in the Third House
Your mind is quick, combative and eager. You love an argument and
usually win it, though a sharp word spoken in haste can cost you
more than it gains. Journalism, campaigning, teaching, sales or
debate give outlet to your mental energy. Rivalry with a brother or
sister may have sharpened you early. You are restless in your own
neighbourhood and often on the move, so take care on the roads,
where impatience can lead to accidents. Counting to ten before you
reply turns a forceful tongue into a persuasive one.
* Mars in the Fourth House
Your energy is rooted in the home, for better or worse. You may have
grown up in a household where tempers ran high or a parent ruled by
force, and you may still need to be in charge under your own roof.
Building, renovating and gardening are excellent outlets. Family
disputes over property can flare. Old anger from childhood may
surface in private moments. Later life often brings a burst of
vigour and new undertakings. Your task is to make home a base from
which to act in the world, rather than the field where every battle
is fought.
* Mars in the Fifth House
You pursue pleasure with passion. Competition, sport, adventure and
the thrill of romance bring you alive, and you may be a bold, ardent
lover who enjoys the chase more than the capture. Creative work must
carry physical energy, in dance, acting, music or craft. With
children you are a spirited playmate, though your temper may flare
when they defy you. Gambling and dangerous hobbies can tempt you, so
know your limits. Your enthusiasm is infectious; give it a worthy
goal and you inspire others to take their own creative risks.
* Mars in the Sixth House
You work hard and you work fast. Idleness frustrates you, and you
may take on more than your share, then resent colleagues who do
less. Practical trades, engineering, surgery, the emergency
services, the armed forces or sport can all use your energy.
Friction with co-workers is likely if you push too hard. Your health
needs watching for fevers, inflammation, cuts and strain from
overwork. Regular exercise is one of the best remedies you have. Aim
your drive at work you believe in and you can achieve an impressive
amount through sheer application.
* Mars in the Seventh House
Your energy is stirred by other people, and relationships are where
you feel most alive and most provoked. You may be drawn to strong,
assertive partners, and marriage can be passionate, competitive and
sometimes stormy. Impulsive engagements and early marriages are
common. In business you are a vigorous partner but may face open
rivals or legal disputes. It is easy to see your own aggression in
others and fight it there. The lesson is to assert yourself fairly,
neither bullying nor giving in, so that your partnerships become
lively alliances of equals.
* Mars in the Eighth House
Your desires run deep and strong. Intimacy, power and the great
questions of life and death fascinate you, and you rarely do
anything by halves. In a crisis you are resourceful and brave, which
suits surgery, investigation, emergency work, finance or research.
Disputes over joint money, taxes or an inheritance may arise. Each
upheaval tends to leave you stronger, as if you were tempered by
fire. The shadow is a need for control, or a refusal to let go. When
you use your will for renewal rather than domination, you become a
powerful agent of change.
* Mars in the Ninth House
You fight for what you believe. Causes, religions, philosophies and
political ideals can become crusades for you, and you defend your
convictions with fire. Adventurous travel attracts you, the harder
the terrain the better, and you may seek physical challenges abroad.
Study is likely to be either a battle or a passion, rarely something
in between. Legal disputes are possible. You can be intolerant of
views you consider weak. Your quest for truth is sincere and brave;
temper zeal with humility and your convictions will inspire rather
than alienate.
* Mars in the Tenth House
You want to get to the top, and you are willing to work for it.
Competition sharpens you, and you are usually happiest in charge,
whether in business, the military, sport, engineering, surgery or
any competitive field. You like freedom to act and may clash with
bosses who hold you back. Your reputation may be for courage, or for
temper. Public conflict can come with success. Drive alone will not
sustain a career; patience and tact are what keep you in post.
Direct your energy into real achievements and you can become a
leader people follow willingly.
* Mars in the Eleventh House
You throw your energy into friendships, teams and causes. Often you
are the person who organises the campaign, rallies the club or takes
the lead in collective action. Your friends are often lively,
competitive or adventurous people. Disputes within groups can flare
when you push your own plans too hard, and a friendship may end in a
quarrel over principle. You pursue your hopes with real
determination and may be drawn to activism or team sport. Learn to
cooperate as well as compete, and your drive can achieve much for a
community.
* Mars in the Twelfth House
Your drive works out of sight. You may find it hard to show anger
openly, swallowing frustration or acting in private rather than
confronting anyone. Hidden rivals, or your own self-defeating
habits, can trip you up. Yet there is great strength in this
placement, a capacity for tireless effort behind the scenes and for
fighting on behalf of those who cannot fight for themselves. Work in
hospitals, prisons, research or charity can suit you. Physical
exercise and honest speech release pent-up tension. Once you own
your anger, it becomes quiet, reliable courage.
