* Pluto in the First House
You have an intensity that people feel even when you are silent.
Your presence can be magnetic, unnerving or quietly commanding, and
you often sense more about others than they reveal to you. Life
tends to test you early, perhaps through illness, family upheaval or
a battle of wills, and you learn to survive by keeping your true
self well guarded. # You may reinvent yourself several times,
shedding old identities as a snake sheds its skin. The danger is a
need to control every encounter. Used openly, your strength of will
lets you change yourself and gives others the courage to change too.
* Pluto in the Second House
Money and possessions carry a deep charge for you. You may live
through dramatic changes of fortune, losing much and building again,
or feel driven to gather resources as a form of protection. You can
be a shrewd manager of assets, and you may do well in finance,
mining, salvage, recycling or any field that extracts value from
what others throw away. Life may overturn your values more than
once, forcing you to rebuild your sense of worth from the ground up.
Each time, you discover that your real wealth lies in your own
resourcefulness.
* Pluto in the Third House
Your mind goes straight to the heart of things. You ask the question
others avoid, notice what is left unsaid and may have a gift for
detective work, interviewing, analysis or forceful writing. In your
hands words can wound or heal, and you usually know which you are
choosing. # The bond with a brother or sister may be intense, marked
by rivalry, a shared secret or a loyalty that outlasts everything.
Early schooling may have carried hidden pressures. Your powers of
persuasion are considerable. Use them to reveal rather than to
manipulate, and your words can change minds for good.
* Pluto in the Fourth House
The roots of your family run deep and hold a power you may only
understand later. Perhaps a parent dominated the household, a secret
shaped the family without being spoken, or hard circumstances forced
you to grow up early. Home becomes the place where old patterns must
be faced and broken. # Some with this placement gut and rebuild
houses, dig into the family tree or feel bound to ancestral land. A
move or a death in the family may mark a complete turning point.
Your task is to lay down what you inherited without losing the
endurance it taught you.
* Pluto in the Fifth House
You love with an all or nothing intensity. A romance can become an
obsession, and an affair may change the course of your life.
Creative work springs from the depths and may absorb you completely;
half measures bore you. Children can play a decisive role in your
growth, and as a parent you may need to guard against wanting to
shape them in your own image. Battles of will in love are possible,
as are reckless bets when pride is at stake. When passion is allowed
to heal rather than possess, it brings you joy that others rarely
know.
* Pluto in the Sixth House
You bring a fierce commitment to your work and may be driven to
master your craft or to overhaul the way things are done. Research,
medicine, psychology, forensic work or any job that demands depth
and stamina can suit you. Conflicts with colleagues or employers
tend to be about control. Health may pass through a crisis that
changes your whole way of living, diet, habits and all. Compulsive
working is a real danger. When you put your formidable energy into
useful service and also learn to rest, the daily round itself
becomes a source of renewal.
* Pluto in the Seventh House
Partners are the people who change you most. You may attract
intense, dominant or compelling figures, and jealousy, control and
hidden agendas can surface in close bonds. A marriage or partnership
may remake your life from top to bottom, for good or ill. Open
enemies and legal battles can also appear on this stage. The
challenge is neither to hand your power to another nor to try to own
them. Once trust is established, a relationship can become the place
where both of you discover strengths neither knew you had.
* Pluto in the Eighth House
Pluto is at home here, and the deepest mysteries of life draw you:
sex, death, power and rebirth. You may pass through crises that
alter you entirely, and you have a remarkable capacity to survive
and begin again. Shared money, inheritances, taxes or a partner's
resources may become a battleground or change hands dramatically.
Talent for psychology, research, finance, surgery or the occult is
common. Intimacy is never casual for you. Your rare gift is to look
steadily at what others fear, and to come back with something of
value.
* Pluto in the Ninth House
Your beliefs are held with passion and are likely to be torn down
and rebuilt at least once. You want the truth beneath religion, law
or philosophy, and you may be drawn to esoteric teachings,
investigative scholarship or radical ideas. A journey abroad can
change you for good, especially to places that confront you with
other ways of living. You may become a powerful teacher, preacher or
advocate. The danger is fanaticism, or the urge to convert everyone
you meet. Stay willing to be changed by what you learn, and your
search becomes a path to real wisdom.
* Pluto in the Tenth House
You are driven to achieve influence, and you understand
instinctively how power works in organisations. Your career may
bring dramatic rises and falls, perhaps in politics, finance,
medicine, research or large institutions. A parent may have been
dominant, or may have undergone a great upheaval that shaped your
ambitions. People may respect you, fear you or both. Struggles with
authority are likely until you become an authority yourself. The
lesson is to hold power with integrity, and then your position can
become a lever for genuine reform.
* Pluto in the Eleventh House
Friendships for you are never merely social. You may be drawn to
powerful, influential or unusual people, and one friend can change
the direction of your life. Groups and organisations may become
arenas for struggles over leadership, or vehicles for genuine social
change. Some friendships end abruptly; others survive a crisis and
become unbreakable. Your hopes run deep, and you pursue them with
relentless determination. The challenge is to avoid pulling strings
behind the scenes. Use your influence openly for the common good and
your circle can achieve remarkable things.
* Pluto in the Twelfth House
Your power works beneath the surface. You may have a hidden reserve
of strength that appears only in a crisis, and a rich, sometimes
turbulent inner life. Buried fears, family secrets or
half-remembered experiences may need to be brought into the light,
and therapy, dream work or spiritual practice can be deeply healing.
Work behind the scenes, in research, psychology, hospitals or
institutions, may suit you. Self-sabotage is the enemy to watch for.
When you face your own shadows, you gain a rare understanding of the
human psyche and the ability to guide others through theirs.
