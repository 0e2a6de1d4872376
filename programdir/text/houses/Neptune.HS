* Neptune in the First House
People find you hard to pin down. You seem to change with the
company, reflecting back whatever others hope to see, and this gives
you a soft, dreamy or glamorous air that can be very attractive. You
are extremely sensitive to atmosphere, and crowds, noise or harsh
people can drain you quickly. Artistic, musical or healing gifts are
common with this placement. Your sense of identity may feel fluid,
so that you struggle to say what you want. Alcohol and medicines can
affect you strongly. The task is to build a clear outline around a
very open heart.
* Neptune in the Second House
Money and you have a hazy relationship. You may not quite know where
it goes, lend it to people who never repay, or feel vaguely guilty
about having it at all. Earnings can come through music, film,
photography, healing, charity work or anything connected with the
sea, and inspiration may be worth more to you than wages. Be wary of
schemes that promise easy riches, and keep your accounts in writing.
Your true values are spiritual or artistic rather than material.
Clarity about practical matters protects the dreams that matter most
to you.
* Neptune in the Third House
Your mind thinks in pictures, moods and music more than in straight
lines. You may be a natural storyteller or poet, able to sense what
a person means before they finish the sentence. At school you may
have daydreamed through lessons that did not touch your imagination,
or struggled with facts and figures while excelling in the arts.
Misunderstandings in letters, contracts or conversations can arise,
so check details twice. A sibling may be a source of mystery, sorrow
or deep sympathy. Your words can heal when they spring from
imagination rather than evasion.
* Neptune in the Fourth House
Your picture of home may be part memory and part dream. The family
atmosphere could have been loving yet elusive, with a parent who was
absent, idealised, unwell or simply hard to know, or with a secret
never quite spoken. You may long for a perfect home you cannot quite
find and move often in search of it. A house near water, or one that
serves as a retreat, can give you peace. Take care with property
dealings, where vagueness can be costly. In later years a spiritual
or creative sanctuary may become your true home.
* Neptune in the Fifth House
You love with your imagination. Romance can feel like a film in
which you cast your beloved in a role they did not audition for, and
the awakening can hurt. Yet the same gift makes you a natural
artist, and music, dance, acting, photography or film can be where
your deepest feelings find form. Children may be especially
sensitive, gifted or in need of extra care, and you may have a
strong compassion for young people in general. Gambling and escapist
pleasures are risky for you. Your creativity thrives when you let
fantasy serve a craft.
* Neptune in the Sixth House
You want your work to mean something, and a job done only for money
can leave you oddly exhausted. Service comes naturally, and you may
be drawn to nursing, therapy, healing, charity or the arts, though
you can take on others' troubles to the point of depletion. Your
health can be puzzling, with vague symptoms, sensitivities to food
or medicines, or a nervous system that reacts to stress in
unexpected ways. Gentle therapies often help more than harsh ones.
Clear boundaries at work let your compassion flow without draining
you dry.
* Neptune in the Seventh House
You seek a soulmate, and you may see in a partner an ideal that no
human being can fully embody. Some with this placement are drawn to
people who need saving, or find that a partner is not who they
seemed. Yet relationships can also be truly spiritual, tender and
selfless, based on compassion and a shared dream. In business, read
contracts carefully and be clear about who does what. Your challenge
is to see partners as they really are. When you do, your capacity
for unconditional love becomes a real gift.
* Neptune in the Eighth House
The boundary between this world and the unseen is thin for you. You
may have psychic experiences, a strong intuition about people's
hidden motives, or a mystical attitude to death and rebirth.
Intimacy can be a longing for union that goes beyond the body. Joint
finances, inheritances and a partner's money need careful attention,
as confusion or deception are possible here. Be wary of dependence
or manipulation in close bonds. Your sensitivity can make you a
gifted healer, counsellor or guide for people in crisis.
* Neptune in the Ninth House
Your search for meaning is spiritual and imaginative. You may be
drawn to mysticism, religious devotion, pilgrimage or faraway places
that seem enchanted. You often have a deep compassion for people of
other cultures and beliefs. Teachers and gurus can inspire you
greatly, but also mislead you if you follow without question. Higher
education may be uneven, flourishing in the arts and stalling in dry
subjects. Long journeys, especially over water, can be deeply
moving. Your faith is real; keep your feet on the ground while your
mind reaches for the sky.
* Neptune in the Tenth House
Your vocation may be hard to define, and you may drift between
callings before finding the one that fits. Careers in the arts,
film, music, photography, healing, charity or spiritual work can
suit you, as can anything that serves a vision larger than yourself.
Your public image may be glamorous, mysterious or misunderstood, and
scandal is a risk if you are careless. A parent may have been
idealised, absent or hard to read. Be clear about your goals and
keep your dealings honest. Then you can inspire others through your
work.
* Neptune in the Eleventh House
You idealise friendship and may be drawn to groups with spiritual,
artistic or humanitarian aims. Your friends may include artists,
healers, dreamers or people in need, and you give generously of your
time and compassion. Disappointment can come when friends fail to
live up to your ideals, or when a group's aims turn out to be murky.
Your hopes may be visionary but vague, so turning them into concrete
plans takes effort. Choose your companions with care, and your
circle can become a source of inspiration and shared purpose.
* Neptune in the Twelfth House
This is Neptune's natural house, and your inner life is vast. You
have deep intuition, compassion for suffering and a natural feeling
for the spiritual, the artistic and the unseen. Solitude and quiet
are essential to your wellbeing, and you may find peace in
meditation, prayer, music or work in hospitals, retreats or
charities. The danger is escapism, through drink, drugs, fantasy or
withdrawal from the world. You may carry the pain of others without
knowing it. Grounding practices let your deep sensitivity become a
source of healing.
