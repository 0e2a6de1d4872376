* Jupiter in the First House
You carry an air of optimism that reaches the room before you do.
You think big, trust life and expect things to turn out well, and
this confidence has a way of making them do so. People come to you
for encouragement, and you give it freely, along with advice,
opinions and the occasional sermon. Jupiter enlarges what it
touches, and some with this placement find that their weight rises
easily in middle life. The danger is overconfidence: promising too
much, or taking risks because you feel lucky. Your good fortune
lasts longest when you share it.
* Jupiter in the Second House
You rarely believe that there will not be enough, and life often
bears you out. Income can come through teaching, law, publishing,
travel, import and export or any work that widens horizons, and you
tend to earn more as your knowledge grows. You enjoy living well and
giving generously, and money can slip through your fingers as a
result. Over-optimistic investments are the real danger. Your values
are broad and often ethical, and meanness in others dismays you. A
simple budget and a little patience can turn natural prosperity into
lasting wealth.
* Jupiter in the Third House
Your mind is broad, hospitable and endlessly curious. You like to
know a little about everything and to tell others what you have
found, and you may be a fluent talker, a generous teacher or a
popular writer. Brothers, sisters and neighbours are often friendly
and helpful, and opportunities arrive through chance conversations
and short trips. You see the bright side of most ideas. The flaw is
exaggeration, or taking on so many interests that none gets proper
attention. Choose what is worth deepening, and your ideas can travel
far.
* Jupiter in the Fourth House
You come from, or build, a generous home. Your family may be large,
warm or prosperous, and a parent may have given you faith, learning
or a belief in your own luck. You like space around you, a big table
and room for guests, and property can be a source of good fortune. #
Private life tends to be happy, and the second half of life is often
easier than the first. Some with this placement live abroad yet
carry home wherever they go. Beware of buying more house than you
need or taking on every relative's troubles. Your door is open, and
many find shelter behind it.
* Jupiter in the Fifth House
Life is meant to be enjoyed, and you mean to enjoy it. Parties,
holidays, games, the arts and the pleasures of love all attract you,
and you bring warmth and generosity to each. Creative gifts are
often real and grow with confidence and training. Children tend to
bring happiness, and you may be a proud, expansive parent or
everyone's favourite aunt or uncle. Speculation can go well for you,
though luck is not a strategy. Overindulgence in pleasure or romance
is the weakness. When you balance enthusiasm with judgement, your
spirit of play becomes a lasting creative force.
* Jupiter in the Sixth House
You find meaning in work that improves people's lives. Health care,
teaching, welfare, administration or any job where you can make
conditions better for others can suit you, and the people you work
beside tend to like and trust you. Openings tend to come through
your daily routine and your reputation for being reliable and
cheerful. # Health is generally sound and recovery quick, but excess
in food or drink can show up in the liver, the waistline or the
blood sugar. You may say yes to every task from sheer willingness. A
well paced routine lets your generosity serve without wearing you
out.
* Jupiter in the Seventh House
Partnership brings you growth and often good fortune. You tend to
attract generous, cultured or successful partners, and marriage or a
business alliance may widen your world considerably. You are
fair-minded and can be an excellent counsellor, lawyer, agent or
mediator, and legal matters usually go your way. You may idealise a
partner or expect too much, and some with this placement marry more
than once in search of the perfect match. Your relationships thrive
when both people are free to grow, and when you give as much as you
hope to receive.
* Jupiter in the Eighth House
Other people's resources often work in your favour, through
marriage, inheritance, investment, insurance or a partner's success.
You handle joint finances with confidence and may do well in
banking, fund management or the settling of estates. Intimacy tends
to be generous and life-affirming. You meet death and crisis with a
philosophical spirit, often finding meaning in loss and coming
through with deeper faith. Psychology, esoteric study or research
into hidden subjects may attract you. Beware of debt and of boldness
with borrowed money. Your power to recover after hard times is one
of your great blessings.
* Jupiter in the Ninth House
Jupiter is at home here, and your spirit longs for wide horizons.
Travel, higher learning, philosophy, religion and foreign cultures
are where you find joy and good fortune, and you may live or work
abroad for a time. Teaching, publishing, law or academic life are
natural fields for you. You carry an instinctive faith that life has
meaning, and others may look to you as a guide. The danger is
dogmatism, or an endless search that never settles anywhere. Your
wisdom grows when you keep an open mind and live by the truths you
have already found.
* Jupiter in the Tenth House
You are likely to rise in the world. Jupiter here often brings a
good name, the support of superiors and success in a career with
breadth or moral weight, such as law, politics, education, medicine,
religion or business. People trust your judgement and hand you
responsibility. A generous or influential parent may have smoothed
your early path. Arrogance can bring you down, as can promising more
than you deliver. You are at your best when your ambition serves a
purpose larger than your own advancement, and then success tends to
come without strain.
* Jupiter in the Eleventh House
Friends are your good fortune. You tend to have many of them, often
generous, influential or well travelled, and they open doors for you
throughout life. Societies, charities and causes give you a sense of
purpose, and you may be asked to lead them. Your hopes are large and
are often fulfilled, especially when they serve others as well as
yourself. You are tolerant and easy with people of every kind. The
danger is being too easy-going, or joining so many groups that your
commitments thin out. Your friendships become a channel through
which much good flows.
* Jupiter in the Twelfth House
There is a quiet protection in your life, as if someone unseen were
watching over you. In hard times help tends to arrive from
unexpected quarters, and you may come through crises that would sink
others. Spirituality, meditation, charitable work or service in
hospitals and institutions can bring deep satisfaction. Your
generosity often works anonymously, and you give without needing to
be seen. Solitude renews you. The risk is escapism, or indulgence
kept secret. Your faith and compassion grow in retreat, and your
kindness is a blessing to those who suffer.
