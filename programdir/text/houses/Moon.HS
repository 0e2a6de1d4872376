* Moon in the First House
Your feelings are written on your face. You respond to people and
places instantly and instinctively, and others sense your moods
before you have named them yourself. This sensitivity makes you
approachable and sympathetic, and many with this placement have a
gift for reaching the public. Yet your temperament can change like
the weather, and you may take on the atmosphere of whoever stands
nearest. Appearance and health may rise and fall with your emotional
state. Learning which feelings are truly your own gives you a
steadier base from which to care for others.
* Moon in the Second House
Emotional security and material security are closely linked for you.
You feel calmer with savings in the bank and familiar things around
you, and you may keep objects for their memories long after they
have stopped being useful. Income may rise and fall in cycles,
sometimes through dealings with the public, food, housing or women.
Your instinct for what people need can be a commercial asset. Be
careful not to comfort yourself with shopping when you are low. What
you really value is the feeling of being held, and that cannot be
bought.
* Moon in the Third House
Your mind is coloured by your moods. You think with your feelings,
remember conversations by how they made you feel, and may change
your opinions as your circumstances change. Talk is how you digest
emotion, so letters, calls and long chats with siblings or
neighbours matter a great deal. You often have a good memory and a
knack for catching the tone of a place. Restlessness can keep you
moving about or changing routines. Writing things down is one of the
best ways to settle an anxious mind.
* Moon in the Fourth House
The Moon is at home here, and so is your heart. You need a nest, a
place of your own that feels safe and familiar, and you may be
deeply attached to your family, your mother in particular, and to
the past. Cooking, gardening, property and caring for relatives
often come naturally. You tend to protect your private life and may
keep your softest feelings for a very few. Moving house can be an
emotionally significant event. In later years you often find the
peace and belonging you have been building all along.
* Moon in the Fifth House
You need to play, to create and to be loved for who you are. Your
emotional life flows into romance, hobbies and children, and you may
have a particular tenderness for the young and a talent for
entertaining them. Love affairs can be many and changeable, ruled by
the heart rather than by reason. Creative work lets you turn moods
into something others can enjoy, whether drama, music, cookery or
craft. The risk is needing constant reassurance or taking chances on
impulse. When you feel secure, your warmth and spontaneity lift
everyone around you.
* Moon in the Sixth House
Your wellbeing depends on routine. When your days have a rhythm you
feel steady; when work is chaotic or unkind, your health and
digestion may be the first to tell you. You are often happiest
looking after others in practical ways, and nursing, catering,
social care or domestic work can suit you. Colleagues become a kind
of family, for better or worse. You can worry over small things and
fuss about details. Learn to treat your own needs with the same care
you give to the people you serve.
* Moon in the Seventh House
You need a partner to feel complete, and relationships are where
your emotions are most deeply stirred. You are sensitive to what
others want and readily adapt to them, sometimes so well that you
lose track of your own wishes. You may seek a partner who mothers
you, or find yourself mothering them. Marriage may come early or
bring changes of fortune. You also have a gift for dealing with the
public and sensing the mood of a client. Balance comes when you can
offer care without resting your security entirely on someone else.
* Moon in the Eighth House
Your feelings run deep and are rarely shown in full. You sense
undercurrents that others miss, and you may be drawn to psychology,
healing, research or the occult. Emotional bonds tend to be intense
and all or nothing, and questions of trust, jealousy and shared
money can stir strong reactions. Family legacies, whether property
or old emotional patterns, often play a part in your life. Periods
of loss can become times of profound renewal. You heal best when you
let someone into the inner rooms you usually keep locked.
* Moon in the Ninth House
You feel at home among ideas, distant places and other cultures.
Travel soothes you, and you may settle far from where you were born
or keep a lasting attachment to a foreign land. Your beliefs are
held with feeling rather than argument, perhaps shaped by your
mother or an early religious upbringing. You learn best when a
subject touches your imagination. Moods can make your convictions
shift, and you may wander from one philosophy to another. Over time
you gather a wisdom that is more intuitive than academic, and often
kinder for it.
* Moon in the Tenth House
Your private feelings have a way of becoming public. You may be well
known in your circle, sensitive to your reputation and happiest in a
career that lets you care for, feed, house or serve people. Your
mother, or the parent who nurtured you, often had a strong influence
on your direction in life. Popularity can ebb and flow like a tide,
and changes of position may come more often than you would like. You
do best when your work is something you feel, not merely something
you do. Keep one place where you need not perform.
* Moon in the Eleventh House
Friends are your emotional anchor. You need company, and you often
find a sense of family in clubs, communities or groups working
towards a shared hope. Many of your friends may be women, or people
you look after in some way. Your wishes and goals can shift as your
feelings shift, so you may drift from one circle to another. You are
good at sensing what a group needs and at making people feel
included. Be wary of leaning on the crowd for approval. Choose
friends who nourish you, not just those who happen to be near.
* Moon in the Twelfth House
Your feelings are private, sometimes hidden even from yourself. You
absorb the moods of others like a sponge and may need regular
solitude to wring them out. A rich inner life, vivid dreams and
strong intuition are the gifts of this placement, along with
compassion for anyone who suffers. Early family life may have taught
you to keep your needs quiet. Work in hospitals, charities, retreats
or the arts can suit you well. Healing comes when you admit your own
needs as readily as you answer the needs of others.
