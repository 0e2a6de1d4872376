* Venus in the First House
Charm comes naturally to you. People tend to find you pleasant, easy
and attractive, and you have an instinct for putting others at ease.
You care how you look and how your surroundings look, and you may
have a good eye for colour, line and style. # Doors often open for
you through goodwill rather than force. The shadow is a habit of
pleasing, of saying yes to avoid a scene, or of leaning too much on
looks. Your grace is most powerful when it carries an honest
opinion, and people trust it more once they know you can say no.
* Venus in the Second House
You have a feel for beautiful things and a talent for attracting
money, often through art, design, beauty, hospitality, music or your
agreeable way with people. Comfort matters to you: good food, fine
fabrics, a well made object that lasts for decades. # You usually
know what things are worth and can be a sound judge of quality. The
danger is indulgence, buying pleasure to soothe a bad day. Your
sense of your own value may rise and fall with how appreciated you
feel. Once you know you are worth loving without any price attached,
you enjoy your possessions more freely.
* Venus in the Third House
Your words have a graceful touch. You can say difficult things
kindly, write a charming letter and smooth over the small frictions
of everyday life, which makes you a natural at sales, teaching,
public relations or writing. Brothers, sisters and neighbours are
usually on good terms with you. You enjoy short trips, pretty towns,
bookshops and coffee houses. Romance may begin through conversation,
a class or someone who lives nearby. The weakness is a reluctance to
say anything unwelcome. Your tact becomes a true gift when it serves
honesty rather than replacing it.
* Venus in the Fourth House
Home is your sanctuary, and you pour love into it. You may have a
flair for decorating, gardening or cooking, and your house is likely
to be a place where guests feel welcome at once. Family life tends
to be affectionate, and you may have enjoyed a close, warm bond with
a parent. Property or family money can bring benefits. You want
peace in private life and may go to great lengths to avoid a family
quarrel, even at your own expense. Later years often bring comfort
and contentment among the people and things you cherish.
* Venus in the Fifth House
You have a romantic heart and a love of pleasure. Courtship,
flirtation, parties and holidays make you glow, and you may have
real artistic talent in music, painting, drama or design. Children
usually bring you joy, and you may be an affectionate, even
indulgent parent. You enjoy being adored and attract admirers
without trying. Games of chance may favour you now and then, but
luck is not a plan. The deepest fulfilment comes not from the thrill
of a new romance but from creating something, or loving someone,
with your whole heart.
* Venus in the Sixth House
You like a pleasant working life, and you usually get on well with
colleagues. A harmonious office, considerate manners and work that
has some beauty or kindness in it matter to you more than you may
admit. Fields such as design, beauty, catering, health or care can
suit you, and love sometimes grows out of the workplace. Your health
benefits from moderation; rich food and sweet habits are the weak
spot. Pets can be a great source of affection. You show love in
small, practical acts, and people remember them long afterwards.
* Venus in the Seventh House
You are made for partnership. A committed relationship is where you
feel most complete, and you often attract kind, good looking or
cultured partners who may bring social or financial benefits. Your
sense of fairness makes you a fine diplomat, agent, counsellor or
business partner. You dislike conflict and may give way too easily
to keep the peace. Marriage is often a happy turning point, though
it should not be the only source of your contentment. Relationships
flourish when you state your own wishes as clearly as you honour the
other person's.
* Venus in the Eighth House
You love deeply and privately. Casual affection does not satisfy
you; you want an intimacy that changes both people. Money may come
through a partner, an inheritance, investments or the careful
management of other people's resources. Sensuality is strong and may
be hidden behind a reserved manner. Jealousy or possessiveness can
arise when trust is uncertain. You are drawn to beauty in what is
dark, mysterious or forbidden. When a relationship has earned your
trust, your love becomes loyal and healing, able to weather losses
that would break lighter bonds.
* Venus in the Ninth House
You love what is far away and different. Foreign lands, other
languages and cultures, and ideas that broaden the mind give you
deep pleasure, and you may fall in love abroad or with someone from
a background unlike your own. You want a philosophy that is generous
and beautiful, and you may be drawn to art history, literature, law
or teaching. Distant people and places are easy to idealise. Your
tolerance makes you a natural bridge between worlds, and your
travels often bring love and opportunity together.
* Venus in the Tenth House
Your charm works in public. Employers and the public usually like
you, and careers in the arts, fashion, beauty, diplomacy, public
relations or any field where grace counts can suit you. Patrons,
often women, may help you rise. Marriage and career can become
entwined, whether through a partner who raises your standing or
through working side by side. You like to be respected and admired.
The risk is relying on charm instead of effort. Combine your natural
appeal with real work and your reputation will be both pleasant and
solid.
* Venus in the Eleventh House
You make friends easily and usually keep them. Your circle is likely
to be wide and congenial, and clubs, gatherings and social life give
you much joy. A friendship may turn into love, or a lover into a
lifelong friend. Friends often bring opportunities, and influential
contacts may help your hopes come true. You can be a gracious host
or organiser who brings people together. Be wary of measuring your
worth by popularity. The friendships that count most will be those
built on shared ideals rather than social convenience.
* Venus in the Twelfth House
Your love has a hidden or selfless quality. You may love in silence,
keep private affections, or feel a deep tenderness for those who are
lonely, ill or forgotten. Solitude, music, poetry and quiet beauty
nourish you. There is a risk of giving yourself to someone who needs
rescuing and then feeling unappreciated. Work in charities,
hospitals, retreats or the arts can be rewarding. A secret
attachment may shape a chapter of your romantic life. Your love
finds its fullest form when it includes compassion for yourself as
well as for others.
