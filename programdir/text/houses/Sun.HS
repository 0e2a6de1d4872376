* Sun in the First House
You meet the world head on, and people notice you before you have
said a word. Your sense of who you are is bound up with how you
present yourself, so you tend to lead, to take the initiative and to
put your own stamp on whatever you touch. Vitality is usually strong
and recovery from illness quick. # The risk is that everything
becomes a question of image, and that disagreement feels like a
personal slight. Once you accept that others have their own centre
of gravity, your confidence turns into a warmth that draws people in
rather than overwhelming them.
* Sun in the Second House
Your identity grows through what you build, earn and keep. Money
matters less for its own sake than as proof that you can stand on
your own feet, and you often have a sound instinct for lasting value
in goods, land or skills. You like quality and will pay for it. The
lesson here is that self-worth and net worth are different things;
when the balance dips, your confidence need not dip with it.
Generosity comes easily once you feel secure, and your steadiness
makes you the person others turn to in practical matters.
* Sun in the Third House
You come alive in conversation and in the trade of ideas, and in
your circle you may be the one who always has news, an opinion or a
useful address. Writing, teaching, selling, driving and local
affairs can all carry your sense of purpose. Brothers, sisters and
neighbours often play a larger part in your story than they do for
most people. Your curiosity is wide, though it may flit from subject
to subject. Depth arrives when you choose one or two fields and let
your quick mind settle long enough to master them.
* Sun in the Fourth House
Your deepest sense of self is rooted in home, family and the place
you come from. You may be private in public and expansive only among
those you trust, and a parent, often the father, may have shaped
your outlook strongly, for good or ill. Many people with this
placement come into their own later in life, once they have made a
home on their own terms. Property, history, genealogy and anything
that preserves the past can appeal to you. Guard against letting
family duty become the whole of your identity.
* Sun in the Fifth House
You need to express yourself, and you shine when you are making
something, performing, playing or falling in love. A childlike
quality stays with you, a delight in games, holidays and the theatre
of life. Children, your own or other people's, often bring you great
pride and some of your most meaningful experiences. Romance tends to
be dramatic and wholehearted. Gambling is a temptation, at the card
table or in love, and pride can make it hard to admit a mistake.
Your creative gifts are real; give them discipline and they can
carry you far.
* Sun in the Sixth House
You find your purpose through useful work done well. Craft,
technique and the sense of doing a job properly matter to you, and
you may be drawn to medicine, nutrition, administration or any trade
that demands precision. Your health is closely tied to your sense of
meaning: when work feels pointless, the body tends to complain. You
are often happier serving a cause or an employer you respect than
standing in the limelight. Beware of perfectionism and of measuring
your worth by how busy you are. Rest is part of the work, not a
betrayal of it.
* Sun in the Seventh House
You discover yourself through other people, and partnership, in love
or in business, is where your life finds its focus. You are often at
your best as one half of a pair, and you may have a gift for
diplomacy, negotiation, counselling or law. Early on you might hand
your own strength to a partner and then feel let down when they
cannot carry it. The work of this placement is to bring your own
light into the relationship instead of borrowing it. A marriage or a
close alliance often marks a turning point in your career or
standing.
* Sun in the Eighth House
Life asks you to go beneath the surface. You are drawn to what is
hidden, whether in people, in finance or in the great questions of
death and renewal, and you rarely settle for the easy explanation.
Your identity tends to be forged in crises that strip away what is
false and leave you stronger. Joint resources, inheritance,
insurance, research and psychology are areas where you may excel.
You can be intensely private and slow to trust. When you stop
guarding yourself so tightly, your insight becomes a healing power
for others.
* Sun in the Ninth House
You need a horizon. Travel, study, belief and the search for meaning
are not hobbies for you but the core of who you are, and you may
feel most alive far from home or deep in a book. Teaching,
publishing, law, religion or work with foreign cultures can suit you
well. You have a natural optimism and a talent for seeing the larger
pattern. The weakness is a tendency to preach, or to hold a grand
idea so tightly that you forget to test it. Keep asking questions
and your vision stays generous.
* Sun in the Tenth House
Your sense of self is tied to what you achieve in the world, and you
want your work to be seen and to count. Ambition is strong, and you
are often treated as an authority even when young. Public life,
management, politics or any field with a clear ladder can suit you.
One parent may have been a powerful figure whose expectations you
still carry. The danger is that the title becomes the person and
private life is sacrificed to status. Your reputation will rest most
securely on integrity, and you have the steadiness to earn it.
* Sun in the Eleventh House
You flourish among friends, colleagues and groups who share your
hopes. Causes, clubs, networks and collective projects give your
life direction, and you may become a natural organiser or
spokesperson. Your goals look to the future and are often
idealistic, and you feel most fulfilled when your own ambitions
serve a wider good. Friends frequently open doors for you. The trap
is to lose yourself in the crowd or to need its approval too much.
Know your own aim, and the right allies will gather around it.
* Sun in the Twelfth House
You shine most brightly out of sight. Much of your strength is
inward, and you may be happiest working behind the scenes, in
hospitals, retreats, archives, the arts or any setting that serves
others quietly. Recognition can come late, or feel strangely beside
the point. In youth you may have doubted yourself or felt overlooked
within your family. Solitude restores you, and a spiritual or
imaginative life is often essential. The task is to believe in the
light you carry, so that humility does not turn into self-erasure.
