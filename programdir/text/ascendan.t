* Aries Rising
You meet the world head first. People notice your directness before
anything else: a quick stride, a frank look, an answer given before the
question is quite finished. Life feels to you like a series of starts,
and you are at your best in the first rush of a venture, when nerve
matters more than method. # Waiting wears you down, and boredom can push
you into picking a fight simply to feel the air move. Your temper
flares and fades quickly, and you rarely hold a grudge. The lesson of
this rising sign is to finish what you open, and to notice that not
every door has to be kicked.
* Taurus Rising
Calm is your calling card. Others sense a settled, unhurried presence, a
person who will not be rushed and who seems comfortable in the body and
in the room. You take in the world through the senses first: texture,
taste, colour, the feel of a place. Trust is earned slowly with you, but
once given it lasts. Change is accepted only after long consideration,
and pushing you produces a quiet, immovable stubbornness. Your gift is
steadiness; your risk is staying in a comfortable rut long after it has
stopped feeding you.
* Gemini Rising
You come across as alert, curious and quick, someone who has already
noticed three things in the room and is keen to talk about all of them.
Your manner is light and youthful, and you may look younger than your
years for much of your life. # Conversation is how you find your bearings,
and you adapt your voice to whoever is in front of you. The shadow side
is restlessness: you can scatter your attention over too many interests
and leave people unsure which of your many faces is the real one.
Learning to stay with one thread a little longer repays you well.
* Cancer Rising
There is a protective quality to the way you approach life. You read the
mood of a room before you enter it fully, and you keep a careful shell
until you know you are safe. Strangers may find you reserved; those who
are let in discover warmth, loyalty and a long memory for kindness and
for slights alike. Your moods shift like tides, and your surroundings
affect you more than you admit. Home, family and the people you look
after are the ground you stand on.
* Leo Rising
You enter a room as if a light had been switched on. Your bearing is
upright and generous, and people tend to look to you even before you
speak. Dignity matters to you, and so does being appreciated for what
you give. # You are warm, loyal and openly affectionate, with a flair for
making an ordinary occasion feel like an event. When recognition does
not come, your pride can sting and you may overplay the part. The finest
expression of this rising sign is a heart that shines without needing an
audience to prove it.
* Virgo Rising
Your first response to life is to observe, sort and improve. You present
yourself modestly and neatly, and people soon notice how little escapes
you: the crooked picture, the flaw in an argument, the detail that makes
a plan work. You feel most at ease when you are useful. A nervous
sensitivity runs beneath the composed surface, and worry can settle in
the stomach or the skin. Be as patient with your own imperfections as
you are willing to be with a stubborn practical problem.
* Libra Rising
Grace and good manners colour your first impressions. You have a knack
for putting people at ease, and your instinct in any encounter is to
find common ground and smooth out friction. Appearance, beauty and
balance matter to you, in your clothes as much as in your home. # Much of
your life is shaped through partnerships, and you often discover who you
are by seeing yourself through another's eyes. Because you weigh every
side, decisions can take a long time, and you may say yes to keep the
peace. Learning to disagree kindly is your real strength.
* Scorpio Rising
You give away very little at first meeting, yet people feel your
presence strongly. Your gaze is steady and searching, and others
sometimes sense that you know more about them than they have said. You
guard your privacy carefully and prefer to watch before you act. Under
pressure you are formidable, resourceful and hard to defeat. Intensity
is your nature: you do not do things by halves, and life tends to bring
you through crises that strip away what is false and leave you stronger.
* Sagittarius Rising
Open, friendly and a little restless, you greet life as an adventure
waiting to happen. People warm to your humour and your easy optimism,
and you seem happiest on the move, whether across continents or through
ideas. # You speak your mind plainly and can be startled when honesty lands
as tactlessness. Freedom is essential to you; confinement of any kind
makes you fidget. A sense that life has meaning and a direction keeps you
going through hard times. Your task is to back your big promises with
steady follow-through.
* Capricorn Rising
You tend to meet the world with reserve and a sense of responsibility
that arrived early. Many with this rising sign seemed old as children
and grow lighter and younger as the years pass. You are cautious with
first impressions and prefer to let competence speak for you. Structure
reassures you; you like to know the rules before you play. Ambition runs
deep but quietly. Do not confuse seriousness with worth, and allow
yourself to enjoy the summit you climb so patiently.
* Aquarius Rising
People find you friendly yet hard to pin down. You are approachable and
interested in everyone, but part of you always stands slightly apart,
watching the whole pattern rather than the single thread. # Your manner or
appearance often carries something unexpected, and you resist being
told who you should be. Friendship and groups matter to you more than
convention. You can be stubborn about your independence, and emotional
scenes make you retreat into cool reason. Allowing others close without
feeling trapped is the quiet work of this rising sign.
* Pisces Rising
Your first response to the world is soft, receptive and deeply
impressionable. You absorb the feelings of others almost through the
skin, and your manner shifts to match the company you keep, which can
make you hard to define. There is often something dreamy or faraway in
your eyes. Kindness comes naturally, and you may find yourself drawn to
those in need. Because boundaries blur easily, you do well to choose
your surroundings carefully and to give yourself regular time alone to
settle.
