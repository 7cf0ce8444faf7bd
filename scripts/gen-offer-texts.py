#!/usr/bin/env python3
"""Writes the texts of the gold and ruby top-ups into assets/Data/quillmere_language.json (category
"Shop"). Texts already in the file keep their place. The output is committed; the game reads it and never
runs this script. Edit here, run `python3 scripts/gen-offer-texts.py`, commit both.
"""
from language_texts import add_missing_english

SHOP = {
    "do_you_want_watch_ad": "Watch an ad to get this gold?",
    "go_to_shop": "Find more in the shop",
    "not_enough_ruby": "Not enough rubies",
}


def main():
    add_missing_english({"Shop": SHOP})


if __name__ == "__main__":
    main()
