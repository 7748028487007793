"""The checker's own rules, on small made-up levels."""

import unittest

import check_levels
import rules
from language import Language


class GivesAwayTest(unittest.TestCase):
    def test_clues_that_hand_over_another_word(self):
        cases = [
            # language, clue, other word of the level, whether it gives that word away
            ("en", "Rage", "RAGE", True),
            ("en", "Hand out cards", "CARD", True),  # a plural form
            ("de", "Er bedeckt Strand und Wüste", "STRAND", True),
            ("de", "Gelenk in der Mitte des Beins", "BEIN", True),
            ("fr", "Accord signé entre États", "ETAT", True),  # accents aside
            ("fr", "Contraire de « sur »", "SUR", True),  # a short word, quoted
            ("es", "Del color del oro", "ORO", True),  # a short word, even the commonest
            ("en", "Charge for a service", "FOR", True),
            ("de", "Nicht ein einziges Mal", "EIN", True),
            ("fr", "À deux pas", "PAS", True),
            ("en", "Feeling when a worry ends", "FEEL", True),  # the word and a short ending
            ("de", "Sandiges Ufer", "SAND", True),
            ("de", "Großes stehendes Gewässer", "STEHEN", True),
            ("en", "Not thick", "NOTE", False),
            ("en", "Landscape at dawn", "LAND", False),  # a word that only begins with it is another word
            ("en", "Card games", "GAMESTER", False),
            ("de", "Kleine Axt", "KLEID", False),
            ("de", "Ein Lied vortragen", "EINS", False),  # too short for its forms to count
        ]
        for code, clue, other, expected in cases:
            with self.subTest(clue=clue, other=other):
                self.assertEqual(rules.gives_away(Language(code), clue, other), expected)

    def test_a_level_fault_names_both_words(self):
        clues = {"ANGER": "Rage", "RAGE": "Fury", "GEAR": "Toothed wheel", "AGE": "Years lived"}
        faults = list(check_levels.level_faults(Language("en"), clues, 50, ["ANGER", "RAGE", "GEAR", "AGE"]))
        self.assertIn("the clue of ANGER gives RAGE away: Rage", faults)
        self.assertFalse(any("RAGE gives" in fault for fault in faults))


class OwnAnswerTest(unittest.TestCase):
    def test_a_clue_never_holds_its_word_inside_a_longer_one(self):
        cases = [
            ("METRO", "Cien centímetros", True),  # accents aside
            ("ROUE", "La brouette n’en a qu’une", True),
            ("RAUS", "Ab nach draußen!", True),  # in capitals ß is SS
            ("TOI", "Celui que je tutoie", True),
            ("SOL", "El sol sale", False),  # the word as a whole is the stem rule's
        ]
        for word, clue, expected in cases:
            with self.subTest(word=word, clue=clue):
                self.assertEqual(rules.holds_inside(word, clue), expected)

    def test_two_clues_of_a_level_are_never_near_twins(self):
        cases = [
            ("DOCTORA", "Médica", "DOCTOR", "Médico", True),
            ("HIDE", "Keep out of sight", "HID", "Kept out of sight", True),
            ("ABRE", "Lo contrario de «cierra»", "MAL", "Lo contrario de «bien»", False),  # unlike words
            ("HIDE", "Keep out of sight", "HID", "Put away where none will look", False),
        ]
        for word, clue, other, other_clue, expected in cases:
            with self.subTest(word=word, other=other):
                self.assertEqual(rules.near_twins(word, clue, other, other_clue), expected)
        faults = check_levels.level_faults(
            Language("en"), {"HIDE": "Keep out of sight", "HID": "Kept out of sight"}, 50, ["HIDE", "HID"]
        )
        self.assertIn("the clues of HIDE and HID are near twins: Keep out of sight / Kept out of sight", list(faults))


class TwinsTest(unittest.TestCase):
    class Shipped:
        """A made-up language: a word blocked in English and French, drug slang in German, and a word harmless
        here though French blocks it."""

        code = "xx"

        @staticmethod
        def read_words():
            return [("SHIT", ""), ("DEALT", ""), ("PINE", "Tree with needles"), ("TREE", "Oak or elm")]

        @staticmethod
        def innocent_twins():
            return {"PINE"}

    def test_a_word_blocked_elsewhere_is_blocked_here_or_known_to_be_harmless(self):
        faults = list(check_levels.twin_faults(self.Shipped()))
        self.assertEqual(
            sorted(fault.split(";")[0] for fault in faults),
            ["DEALT: blocked in de", "SHIT: blocked in en", "SHIT: blocked in fr"],
        )


if __name__ == "__main__":
    unittest.main()
