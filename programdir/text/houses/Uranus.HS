* Uranus in the First House
You strike people as different, and you would not have it otherwise.
There is something electric in your manner, a streak of independence
that resists every attempt to put you in a box. You may dress or
live unconventionally, change direction suddenly and surprise even
those who know you well. Freedom is essential to you, and you react
sharply to being told what to do. Your nerves can run high and your
health may respond best to unusual remedies. The gift is
originality; the challenge is to rebel for a reason rather than out
of habit.
* Uranus in the Second House
Your finances rarely follow a straight line. Income may arrive in
sudden windfalls and vanish just as suddenly, and you may earn
through technology, invention, freelance work or some unusual trade.
Security through a steady salary can feel like a cage to you. Your
values are your own, often at odds with those of your family or
society. You may be indifferent to possessions one year and
collecting gadgets the next. Build a small reserve for the lean
months. Your willingness to try new ways of earning can open doors
others never notice.
* Uranus in the Third House
Your mind works in flashes. Ideas arrive suddenly and fully formed,
and you may leap to conclusions that others reach only after long
reasoning, or miss entirely. Schooling may have been interrupted,
unusual or a source of rebellion. Brothers, sisters or neighbours
may be eccentric, or your relations with them may be on and off.
Technology, science, radio, the internet and new forms of
communication can fascinate you. You may speak bluntly and shock
people without meaning to. Your original thinking is a gift,
especially when you learn to explain it patiently.
* Uranus in the Fourth House
Your home life may have been unsettled, full of sudden moves,
unusual arrangements or a parent who was unpredictable or absent. As
a result, you may feel that roots are something you have to create
for yourself, or that freedom matters more than a settled base. Your
own home may be unconventional, shared with friends, full of gadgets
or frequently changed. Family ties can be loose or erratic. In later
life you may make a sudden change of residence. What you need is a
home that gives you security without taking away your freedom.
* Uranus in the Fifth House
Love for you arrives like lightning. Romances may begin suddenly,
burn brightly and end just as fast, and you are drawn to unusual,
independent or unconventional partners. Creative gifts can be
striking, especially in new media, music, electronic arts or
anything experimental. Children may be independent, gifted or born
under unusual circumstances, and you may take an unconventional
approach to parenting. Speculation can bring sudden gains or losses,
so caution is wise. Your need for excitement is strong. When you
channel it into creativity, your originality can be truly inspired.
* Uranus in the Sixth House
Ordinary routine frustrates you, and you do your best work on your
own terms. Freelance or flexible hours, technical and scientific
work, and jobs that leave room for invention suit you better than a
fixed timetable under close supervision. You may change jobs often,
or quietly redesign the way things are done wherever you work.
Colleagues may find you brilliant but erratic. Your nervous system
is sensitive, and stress can strike suddenly as tension, cramps or
sleeplessness. Unconventional therapies may help you. Build a rhythm
of your own that still gives your body regular rest.
* Uranus in the Seventh House
You need room to breathe inside any partnership. Conventional
arrangements can feel confining, and you are drawn to independent,
unusual or brilliant people who will not try to own you.
Relationships may begin in a flash and end just as quickly, and
separation followed by reunion can become a recurring pattern.
Marriage may be unconventional in its form, its timing or the
partner you choose. Business partners may be inventive but
unreliable. Once you accept that you want both closeness and space,
you can choose someone who wants the same, and the bond becomes a
meeting of free minds.
* Uranus in the Eighth House
Crises tend to arrive without warning, and they often turn out, in
the end, to have set you free. Money shared with others, whether a
partner's income, an inheritance or an investment, may be subject to
sudden reversals, so keep your own affairs in order. Your approach
to intimacy may be experimental or curiously detached, and you may
need freedom even in your closest bonds. Astrology, psychology,
research into the unexplained or new ideas about life and death can
fascinate you. Flashes of insight into the hidden workings of things
are your particular gift.
* Uranus in the Ninth House
Your beliefs are your own, reached by independent thought rather
than inherited from tradition. You may be drawn to unorthodox
philosophies, new spiritual movements, frontier science or radical
politics, and you may change your views dramatically more than once.
Journeys can come up suddenly and take you far off the usual routes,
and you may feel more at home abroad than where you grew up.
Education may be unconventional, interrupted or largely self-taught.
You are quick to challenge authorities in law, religion or academia.
Many of your insights are simply ahead of their time.
* Uranus in the Tenth House
Your career is unlikely to follow the expected path. You may change
direction abruptly, work in technology, science, broadcasting,
astrology or another progressive field, or become known for an idea
that no one else had. Authority sits badly with you, and you may
clash with employers until you work for yourself. Your public
standing can rise and fall without warning. A parent may have been
unusual, unpredictable or often away. The challenge is to find work
that honours your independence and still builds something solid.
When you manage it, you can become a pioneer in your field.
* Uranus in the Eleventh House
Uranus is at home here, and your friendships are as original as you
are. Your circle may include inventors, rebels, scientists and
people from every walk of life, and you are happiest among those who
think for themselves. Groups working for reform, technology or
humanitarian causes attract you. Friends may appear suddenly and
vanish just as abruptly, yet many stay for life in a loose,
undemanding way. Your hopes for the future are visionary and
sometimes radical. You work best as a free member of a group rather
than a follower, and you can spark collective change.
* Uranus in the Twelfth House
Your independence works behind the scenes. You may keep a rebellious
streak well hidden, even from yourself, and flashes of intuition may
rise unexpectedly from the depths of the mind. Solitude, dreams and
meditation are where your best insights arrive. You may be drawn to
research, to work in institutions, or to quiet efforts on behalf of
people the system has failed. Nervous tension can build up
unnoticed, so regular release is important. Old habits may break
suddenly and leave you freer. When you trust these inner signals,
you bring original ideas from the unconscious into daylight.
