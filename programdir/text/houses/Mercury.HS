* Mercury in the First House
Your mind is the first thing people meet in you. You are quick to
notice, quick to speak and quick to move on, with a youthful
alertness that often lasts well into old age. You may talk with your
hands, read faces easily and adjust your manner to whoever is in
front of you. # Self-analysis comes naturally, sometimes too
naturally, and a restless nervous system needs regular quiet. You
can talk your way into rooms that stay closed to others. The gift
matures when you learn to listen as well as you speak and to finish
one thought before starting the next.
* Mercury in the Second House
Your thinking turns naturally to what is useful and what it is
worth. You weigh ideas the way a merchant weighs goods, and you may
earn through words, numbers, teaching, trading or a skill of the
hands. Many with this placement keep more than one source of income.
You like to know exactly where the money goes and can drive a shrewd
bargain. Opinions form slowly and, once formed, hold steady. The
risk is letting financial worry keep you awake at night. What you
know is itself capital, and it pays interest all your life.
* Mercury in the Third House
Mercury is on home ground in this house, and your mind is rarely
still. You read on the bus, chat with strangers in queues and may
keep three conversations going at once. Languages, puzzles,
journalism, teaching and any work that carries information from one
place to another come easily. A brother, sister or cousin was
probably your first sparring partner, and the bond often stays
lively. The cost of so much input is a jangled nervous system.
Walking, writing lists and switching off the phone at night help you
turn a busy mind into a clear one.
* Mercury in the Fourth House
Your mind lives close to home. You may work from a desk in the
kitchen, keep a house full of books and papers, or have grown up in
a family where talk around the table shaped how you think. Memory is
strong, and the past, whether family history, local lore or old
letters, holds a quiet fascination. # You may move house more often
than most, or spend much thought on parents and property. With
outsiders you can be guarded about your real opinions. In later life
your mind often stays keen, turning inward to make sense of where
you came from.
* Mercury in the Fifth House
You think playfully. Stories, jokes, word games and clever
strategies delight you, and you may have a talent for writing,
drama, teaching children or inventing games. Attraction begins in
the mind for you: a sharp remark does more than a handsome face.
With your own children you are likely to be a talker and a teacher
who welcomes their questions. Card tables and markets can tempt you
to bet on your own cleverness. Your ideas are many; the discipline
lies in carrying one of them all the way to a finished piece of
work.
* Mercury in the Sixth House
You have a craftsman's mind that likes to take things apart and make
them run better. Lists, schedules, systems and careful procedures
satisfy you, and you may do well in editing, accounting,
programming, laboratory work or health care. Colleagues rely on you
to spot the error in the figures. The same attention, turned on your
own body, can become worry, and stress often settles in the stomach
or the nerves. Short breaks, a tidy desk and work that stretches
your intellect keep you well. At your best you turn good ideas into
methods that actually work.
* Mercury in the Seventh House
You sharpen your thoughts against another mind. A partner, client or
colleague who answers back brings out your best ideas, and you may
have a real gift for negotiation, interviewing, mediation or advice.
Witty, well read or somewhat younger partners tend to attract you,
and a silent marriage would starve you. Contracts and agreements
figure prominently in your life, so read them carefully before
signing. Because you see every side of a question, you can be talked
out of your own view. Keep a point of your own in every dialogue.
* Mercury in the Eighth House
Your mind is drawn to what people would rather not discuss. You want
to know what lies beneath the polite surface, and you may have a
talent for research, investigation, psychology, tax, insurance or
any work that handles secrets or other people's money. You can keep
a confidence, and you read motives quickly. Thoughts about death and
the meaning of loss may visit you early in life. A suspicious
streak, or a habit of brooding over an old hurt, is the shadow side.
Used well, your insight lets you name the truth that helps others
heal.
* Mercury in the Ninth House
Your mind wants a map of the whole world. You learn best by
travelling, comparing cultures and asking what things mean, and you
may be drawn to philosophy, law, languages, publishing, religion or
university life. Foreign contacts and long journeys often bring
useful ideas. You enjoy debate and can be a persuasive teacher. The
weakness is impatience with detail, or loyalty to a favourite theory
long after the facts have moved on. You grow wisest when you stay as
curious about small facts as about large principles, and when you
let travel change your mind.
* Mercury in the Tenth House
Your working life is likely to run on words, ideas and contacts. You
may be a writer, teacher, broker, agent, planner or spokesperson,
and you may hold more than one role at once or change direction
several times. You think strategically about your career and like to
plan three moves ahead. You present yourself well to superiors and
can speak with authority in public. A reputation for cleverness
needs substance behind it. Be careful what you put in writing, for
your words may travel further than you intend.
* Mercury in the Eleventh House
You thrive in a network. Your friends are likely to be many and
varied, and you enjoy the talk, the news and the exchange of ideas
that groups provide. Societies, online communities, committees and
campaigns draw you in, and you are often the one who keeps everyone
informed. Your hopes for the future are reasoned rather than dreamy,
and you revise them as you learn more. You may have friends much
younger or older than yourself. The risk is many acquaintances and
few confidants. Let one or two friendships go deeper than
conversation.
* Mercury in the Twelfth House
Much of your thinking happens out of sight. You pick up impressions,
atmospheres and half-spoken feelings, and your mind works in images
and hunches as much as in logic. As a child you may have found it
hard to speak up, or felt that your ideas went unheard. Writing in
private, poetry, research in libraries or work in hospitals and
institutions can suit you. Worries may circle at night. When you
trust your inner voice and give it words, you can express what many
people feel but cannot say.
