#!/usr/bin/env python3
"""Writes the suggestion texts of the defeat popup into assets/Data/quillmere_language.json (category
"GameFeatures"): the popup names one way to grow stronger after a lost fight and looks its text up by
these keys. A text already in the file is kept. Edit here, run `python3 scripts/gen-defeat-texts.py`,
commit both.
"""
from language_texts import add_missing_english

SUGGESTIONS = {
    "popup_defeated_summon": "Summon new gear to grow stronger!",
    "popup_defeated_levelup_gear": "Level up your gear, skills or pets!",
    "popup_defeated_favour": "Claim a favour for a boost in battle!",
}


def main():
    add_missing_english({"GameFeatures": SUGGESTIONS})


if __name__ == "__main__":
    main()
