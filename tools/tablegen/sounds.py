"""How every unit the coefficient tables list sounds.

A kana unit is described the way a Japanese listener hears it: an onset
consonant, an optional glide (the y of ｷｬ, the w of ｳｨ) and a vowel; or one of
the special sounds: the moraic nasal ﾝ, the long-vowel mark ｰ, padding
(digits, the blank, punctuation: nothing is heard) and a Latin letter met in
the kana table. A Latin letter is described by the sounds it stands for when
a name is read out; C stands for k or s, Y for y or i.

Units with the same description are the same sound and share one row of the
table: ｦ is heard as ｵ, ﾁﾞ as ｼﾞ, ﾂﾞ as ｽﾞ, and ｳﾞ with its small kana as the
ﾊﾞ row (ｳﾞｧ as ﾊﾞ, ｳﾞｨ as ﾋﾞ), which is how examiners read them.

The palatal consonants ｼ ﾁ ｼﾞ (sh ch j) carry their y in the consonant, so
ｼｬ is sh + a, while ｷｬ is k + y + a.

Every other byte is a sound nobody can name: above all the halves of
double-byte characters (kanji, hiragana, full-width letters), which the
judgement cuts into one-byte units. Each such byte is heard as itself and as
nothing else, entirely different from every other unit; it is not padding,
or two different characters would be judged the same name.
"""

from dataclasses import dataclass
from typing import Optional


@dataclass(frozen=True)
class Consonant:
    place: Optional[str]  # None for a vowel with no consonant before it
    manner: Optional[str]
    voiced: bool


CONSONANTS = {
    "-": Consonant(None, None, True),  # a plain vowel: ｱ ｲ ｳ ｴ ｵ
    "k": Consonant("velar", "plosive", False),
    "g": Consonant("velar", "plosive", True),
    "s": Consonant("alveolar", "fricative", False),
    "z": Consonant("alveolar", "fricative", True),  # ｻﾞ ｽﾞ ｾﾞ ｿﾞ, also ﾂﾞ
    "sh": Consonant("postalveolar", "fricative", False),  # ｼ ｼｬ ｼｪ
    "j": Consonant("postalveolar", "affricate", True),  # ｼﾞ ｼﾞｬ, also ﾁﾞ
    "t": Consonant("alveolar", "plosive", False),
    "d": Consonant("alveolar", "plosive", True),
    "ts": Consonant("alveolar", "affricate", False),  # ﾂ ﾂｧ
    "ch": Consonant("postalveolar", "affricate", False),  # ﾁ ﾁｬ ﾁｪ
    "n": Consonant("alveolar", "nasal", True),
    "h": Consonant("glottal", "fricative", False),  # ﾊ ﾋ ﾍ ﾎ
    "f": Consonant("bilabial", "fricative", False),  # ﾌ ﾌｧ: the Japanese f
    "b": Consonant("bilabial", "plosive", True),
    "p": Consonant("bilabial", "plosive", False),
    "m": Consonant("bilabial", "nasal", True),
    "r": Consonant("alveolar", "flap", True),  # ﾗ row; also L and R
    # Only in the letters' readings:
    "v": Consonant("bilabial", "fricative", True),  # V, as ｳﾞ is said
    "w": Consonant("labiovelar", "approximant", True),
    "y": Consonant("palatal", "approximant", True),
    "ks": Consonant("alveolar", "affricate", False),  # X as in TAXI
}

# Five vowels placed by height (0 close, 1 mid, 2 open) and backness
# (0 front, 1 central, 2 back): i and e are neighbours, so are u and o.
VOWELS = {
    "i": (0, 0),
    "e": (1, 0),
    "a": (2, 1),
    "o": (1, 2),
    "u": (0, 2),
}

# Consonant pairs that kana spell as one letter with and without the voicing
# marks (清音 / 濁音 / 半濁音: ｶ ｶﾞ, ﾊ ﾊﾞ ﾊﾟ, ﾂ ﾂﾞ). Listeners hear them as close
# even where the mouth does more than voice them (h against b).
VOICING_PARTNERS = [
    {"k", "g"}, {"s", "z"}, {"sh", "j"}, {"t", "d"}, {"ch", "j"}, {"ts", "z"},
    {"h", "b"}, {"h", "p"}, {"f", "b"}, {"f", "p"}, {"b", "p"},
]


@dataclass(frozen=True)
class Syllable:
    onset: str  # a key of CONSONANTS
    glide: str  # "" or "y" or "w"
    vowel: str  # a key of VOWELS


@dataclass(frozen=True)
class Special:
    kind: str  # one of the constants below


@dataclass(frozen=True)
class Letter:
    name: str  # a key of LETTER_SOUNDS


@dataclass(frozen=True)
class Unheard:
    byte: int  # a byte no listed unit is: the same sound only as itself


MORAIC_NASAL = Special("moraic nasal")  # ﾝ
LONG_VOWEL = Special("long vowel")  # ｰ
PADDING = Special("padding")  # digits, blank, punctuation: no sound
LATIN = Special("latin")  # any Latin letter, in the kana table
UNKNOWN = Special("unknown")  # a unit the table does not list

# unit, onset, glide, vowel ("-" for none); ﾝ and ｰ are listed apart. The
# order is the order of the header columns and, as far as the byte search
# allows, of the rows. A section holds 129 usable rows; rarer combinations
# (ﾂｨ, ﾃｭ, ｽｨ, ...) are left out and count as a unit the table does not list.
KANA_TABLE = """
ｱ - - a    ｲ - - i    ｳ - - u    ｴ - - e    ｵ - - o
ｶ k - a    ｷ k - i    ｸ k - u    ｹ k - e    ｺ k - o
ｻ s - a    ｼ sh - i   ｽ s - u    ｾ s - e    ｿ s - o
ﾀ t - a    ﾁ ch - i   ﾂ ts - u   ﾃ t - e    ﾄ t - o
ﾅ n - a    ﾆ n - i    ﾇ n - u    ﾈ n - e    ﾉ n - o
ﾊ h - a    ﾋ h - i    ﾌ f - u    ﾍ h - e    ﾎ h - o
ﾏ m - a    ﾐ m - i    ﾑ m - u    ﾒ m - e    ﾓ m - o
ﾔ - y a    ﾕ - y u    ﾖ - y o
ﾗ r - a    ﾘ r - i    ﾙ r - u    ﾚ r - e    ﾛ r - o
ﾜ - w a    ｦ - - o
ｶﾞ g - a   ｷﾞ g - i   ｸﾞ g - u   ｹﾞ g - e   ｺﾞ g - o
ｻﾞ z - a   ｼﾞ j - i   ｽﾞ z - u   ｾﾞ z - e   ｿﾞ z - o
ﾀﾞ d - a   ﾁﾞ j - i   ﾂﾞ z - u   ﾃﾞ d - e   ﾄﾞ d - o
ﾊﾞ b - a   ﾋﾞ b - i   ﾌﾞ b - u   ﾍﾞ b - e   ﾎﾞ b - o
ﾊﾟ p - a   ﾋﾟ p - i   ﾌﾟ p - u   ﾍﾟ p - e   ﾎﾟ p - o
ｳﾞ b - u
ｷｬ k y a   ｷｭ k y u   ｷｮ k y o
ｼｬ sh - a  ｼｭ sh - u  ｼｮ sh - o
ﾁｬ ch - a  ﾁｭ ch - u  ﾁｮ ch - o
ﾆｬ n y a   ﾆｭ n y u   ﾆｮ n y o
ﾋｬ h y a   ﾋｭ h y u   ﾋｮ h y o
ﾐｬ m y a   ﾐｭ m y u   ﾐｮ m y o
ﾘｬ r y a   ﾘｭ r y u   ﾘｮ r y o
ｷﾞｬ g y a  ｷﾞｭ g y u  ｷﾞｮ g y o
ｼﾞｬ j - a  ｼﾞｭ j - u  ｼﾞｮ j - o
ﾁﾞｬ j - a  ﾁﾞｭ j - u  ﾁﾞｮ j - o
ﾋﾞｬ b y a  ﾋﾞｭ b y u  ﾋﾞｮ b y o
ﾋﾟｬ p y a  ﾋﾟｭ p y u  ﾋﾟｮ p y o
ｲｪ - y e   ｳｨ - w i   ｳｪ - w e   ｳｫ - w o
ｸｧ k w a   ｸｨ k w i   ｸｪ k w e   ｸｫ k w o   ｸﾞｧ g w a
ｼｪ sh - e  ｼﾞｪ j - e  ﾁｪ ch - e  ﾁﾞｪ j - e
ﾂｧ ts - a  ﾂｪ ts - e  ﾂｫ ts - o
ﾃｨ t - i   ﾃﾞｨ d - i  ﾃﾞｭ d y u
ﾌｧ f - a   ﾌｨ f - i   ﾌｪ f - e   ﾌｫ f - o   ﾌｭ f y u
ｳﾞｧ b - a  ｳﾞｨ b - i  ｳﾞｪ b - e  ｳﾞｫ b - o  ｳﾞｭ b y u
"""

# What the user types to pad a name, and marks that are not pronounced.
PADDING_UNITS = list("0123456789 ") + list("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~") + list("｡｢｣､･")

LETTERS = [chr(code) for code in range(ord("A"), ord("Z") + 1)]

# The sounds a Latin letter stands for when a Japanese listener hears a name
# read out: L and R are one sound, V is said as ｳﾞ, X begins XENON with z.
LETTER_SOUNDS = {
    "A": ["a"], "B": ["b"], "C": ["k", "s"], "D": ["d"], "E": ["e"],
    "F": ["f"], "G": ["g", "j"], "H": ["h"], "I": ["i"], "J": ["j"],
    "K": ["k"], "L": ["r"], "M": ["m"], "N": ["n"], "O": ["o"],
    "P": ["p"], "Q": ["k"], "R": ["r"], "S": ["s"], "T": ["t"],
    "U": ["u"], "V": ["v"], "W": ["w"], "X": ["ks", "z"], "Y": ["y", "i"],
    "Z": ["z"],
}


def _parse_kana_table(text):
    units = []
    for line in text.strip().splitlines():
        fields = line.split()
        for at in range(0, len(fields), 4):
            label, onset, glide, vowel = fields[at:at + 4]
            units.append((label, Syllable(onset, "" if glide == "-" else glide, vowel)))
    return units


def kana_units():
    """Every kana unit with its sound, in table order."""
    units = _parse_kana_table(KANA_TABLE)
    at_wa = [label for label, _ in units].index("ｦ") + 1
    return units[:at_wa] + [("ﾝ", MORAIC_NASAL), ("ｰ", LONG_VOWEL)] + units[at_wa:]


def padding_units():
    return [(unit, PADDING) for unit in PADDING_UNITS]


def letter_units():
    return [(letter, Letter(letter)) for letter in LETTERS]

