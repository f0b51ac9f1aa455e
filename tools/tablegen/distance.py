"""How far apart two sounds are heard: the value a table gives a unit pair.

The scale follows from the verdict. T is the sum of the values of the unit
pairs, and names are similar when T + N < 50.

Kana names of n sound units have N = 50 - 10n, so they are similar exactly
when T < 10n. One differing pair of value v in an n-unit name is therefore
similar exactly when v < 10n, and the values fall into bands:

    0        the same sound
    30..39   a close difference: similar from four units on, never in names
             of three units or fewer (30 is not below 30), as the examination
             criteria judge short names strictly
    40..49   a partly different sound: similar from five units on
    50..59   an entirely different sound: similar only from six units on

Any two differences add up to at least 60: never similar in five units (two
close differences in a five-unit name are not similar) nor in six; two close
ones pass from seven units on (long names are judged leniently); two entirely
different sounds (100 or more) never pass in ten units or fewer.

Latin names of n letters have N = 60 - 20n and are similar exactly when
T < 20n - 10. The same bands, on that scale:

    20       two letters for one sound (C and K): similar from two letters on
    55       close: similar from four letters on, not in three (55 >= 50)
    75       partly different: similar from five letters on, not in four
    95       entirely different: similar only from six letters on; two of
             them (190) never pass in ten letters

What is close follows the examination criteria for similarity of sound:

- a differing sound that keeps its vowel is close, the closer the more of
  place, manner and voicing its consonant keeps (ｶ/ﾀ 30, ｶ/ｻ 33, ｶ/ﾏ 36);
- a sound that keeps its consonant is close when the vowels are neighbours
  (ｲ/ｴ, ｳ/ｵ: ｷ/ｹ 34) and only partly so when they are not (ｶ/ｷ 44): the
  criteria name a same-row sound with a vowel that is not near as an
  exception to similarity;
- 清音 / 濁音 / 半濁音 (ｶ/ｶﾞ, ﾊ/ﾊﾞ/ﾊﾟ) count as consonants one feature apart;
- a small ｬ ｭ ｮ or ｧ..ｫ that is all the difference is close (ｷｬ/ｶ 30);
- the weak sounds ﾝ and ｰ, and ﾂ (which also stands for the small ｯ that
  input folds into it), are close to each other, to their absence and to
  vowels, and never more than close to any sound;
- padding against a sound is that sound missing: close for a weak sound,
  partly different for a bare vowel, entirely different (at the low end)
  for any other sound.

Where one sound stands against two (the letter C against K and S), the
closer reading counts.
"""

from sounds import (CONSONANTS, LATIN, LETTER_SOUNDS, LONG_VOWEL, MORAIC_NASAL, PADDING,
                    UNKNOWN, VOICING_PARTNERS, VOWELS, Letter, Syllable, Unheard)

# Rows: how far the consonants are (0 same; 1, 2, 3 of place, manner and
# voicing differ; voicing partners count 1). Columns: how far the vowels are
# (0 same; 1 neighbours; 2 and 3 further apart in the vowel chart).
SYLLABLE_VALUES = [
    [0, 34, 40, 44],
    [30, 40, 46, 50],
    [33, 44, 50, 54],
    [36, 48, 54, 58],
]
GLIDE_ONLY = 30  # ｷｬ against ｶ, ﾔ against ｱ: the 拗音 is a weak sound
GLIDE_EXTRA = 3  # a glide on top of another difference
MOST_FOR_A_SOUND = 58  # one sound never outweighs an entirely different one

WEAK_ABSENT = 30  # ﾝ or ｰ against padding: the weak sound left out
WEAK_FOR_WEAK = 33  # ﾝ, ｰ and ﾂ (ｯ) standing for one another
LONG_VOWEL_FOR_IU = 30  # ｰ written out as ｲ or ｳ (ｹｰ/ｹｲ, ｺｰ/ｺｳ)
LONG_VOWEL_FOR_VOWEL = 33  # ｰ against ｱ, ｴ, ｵ
NASAL_FOR_NU_MU = 30  # ﾝ against ﾇ or ﾑ, which lose their vowel in speech
NASAL_FOR_NASAL = 34  # ﾝ against another n or m sound
WEAK_FOR_VOWEL = 36  # ﾝ or ｰ against a bare vowel or glide
WEAK_FOR_SOUND = 38  # ﾝ or ｰ against any other sound
TSU_ABSENT = 36  # ﾂ against padding: it may be the folded small ｯ
VOWEL_ABSENT = 44  # a bare vowel against padding
GLIDE_VOWEL_ABSENT = 46  # ﾔ ﾕ ﾖ ﾜ ｳｨ ... against padding
SOUND_ABSENT = 50  # any other sound against padding

LETTER_VALUES = [20, 55, 75, 95]  # by how far the closest readings are
LETTER_ABSENT = 90  # a letter against padding, as the zero the user inserts
CROSS_SCRIPT = 99  # a Latin letter against a kana sound
UNLISTED = 99  # a unit the table does not know, as the lookup itself counts it;
# also a byte of a double-byte character against anything but itself


def consonant_level(a, b):
    """How many of place, manner and voicing differ."""
    first, second = CONSONANTS[a], CONSONANTS[b]
    return ((first.place != second.place) + (first.manner != second.manner)
            + (first.voiced != second.voiced))


def vowel_level(a, b):
    (height_a, back_a), (height_b, back_b) = VOWELS[a], VOWELS[b]
    return abs(height_a - height_b) + abs(back_a - back_b)


def syllable_value(a, b):
    level = consonant_level(a.onset, b.onset)
    if {a.onset, b.onset} in VOICING_PARTNERS:
        level = 1
    vowels = vowel_level(a.vowel, b.vowel)
    glide_differs = a.glide != b.glide
    if level == 0 and vowels == 0:
        return GLIDE_ONLY if glide_differs else 0
    value = SYLLABLE_VALUES[level][vowels] + (GLIDE_EXTRA if glide_differs else 0)
    return min(value, MOST_FOR_A_SOUND)


def is_bare_vowel(sound):
    return isinstance(sound, Syllable) and sound.onset == "-"


def is_tsu(sound):
    return sound == Syllable("ts", "", "u")


def is_weak(sound):
    return sound in (MORAIC_NASAL, LONG_VOWEL) or is_tsu(sound)


def absent_value(sound):
    """A sound against padding: the sound left out."""
    if sound in (MORAIC_NASAL, LONG_VOWEL):
        return WEAK_ABSENT
    if is_tsu(sound):
        return TSU_ABSENT
    if is_bare_vowel(sound):
        return GLIDE_VOWEL_ABSENT if sound.glide else VOWEL_ABSENT
    return SOUND_ABSENT


def weak_value(weak, other):
    """ﾝ or ｰ against a syllable or another weak sound."""
    if is_weak(other):
        return WEAK_FOR_WEAK
    if weak == LONG_VOWEL and is_bare_vowel(other) and not other.glide:
        return LONG_VOWEL_FOR_IU if other.vowel in ("i", "u") else LONG_VOWEL_FOR_VOWEL
    if weak == MORAIC_NASAL and other.onset in ("n", "m"):
        plain_u = other.vowel == "u" and not other.glide
        return NASAL_FOR_NU_MU if plain_u else NASAL_FOR_NASAL
    if is_bare_vowel(other):
        return WEAK_FOR_VOWEL
    return WEAK_FOR_SOUND


def letter_value(a, b):
    level = min(reading_level(x, y) for x in LETTER_SOUNDS[a.name] for y in LETTER_SOUNDS[b.name])
    return LETTER_VALUES[level]


def reading_level(a, b):
    """How far apart two sounds of letters are: 0 the same, 3 unrelated."""
    if a in VOWELS and b in VOWELS:
        return vowel_level(a, b)
    if a in CONSONANTS and b in CONSONANTS:
        return consonant_level(a, b)
    return 1 if {a, b} in ({"y", "i"}, {"w", "u"}) else 3


def kana_value(a, b):
    if a == PADDING or b == PADDING:
        return absent_value(b if a == PADDING else a)
    if a in (MORAIC_NASAL, LONG_VOWEL):
        return weak_value(a, b)
    if b in (MORAIC_NASAL, LONG_VOWEL):
        return weak_value(b, a)
    return syllable_value(a, b)


def is_latin(sound):
    return sound == LATIN or isinstance(sound, Letter)


def distance(a, b):
    """The table value for two sounds, whichever stands first."""
    if a == b:
        return 0
    if UNKNOWN in (a, b) or isinstance(a, Unheard) or isinstance(b, Unheard):
        return UNLISTED
    if isinstance(a, Letter) and isinstance(b, Letter):
        return letter_value(a, b)
    if is_latin(a) or is_latin(b):
        return LETTER_ABSENT if PADDING in (a, b) else CROSS_SCRIPT
    return kana_value(a, b)
