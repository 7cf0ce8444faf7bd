#!/usr/bin/env python3
"""Writes the English texts of the growth fund and piggy bank popups into assets/Data/quillmere_language.json.

The growth fund popup reads these codes in the category "GrowthFund", the piggy bank popup its own in
"Default"; a text already in the file is kept.
The output is committed; the game reads it and never runs this script. Edit here, run
`/usr/bin/python3 scripts/gen-paid-offer-texts.py`, commit both.
"""
from language_texts import add_missing_english

GROWTH_FUND = {
    "gf_title": "GROWTH FUND",
    "gf_desc": "Reach player levels to claim the rewards of every fund you own",
    "gf_level": "LEVEL",
    "gf_free": "FREE",
    "gf_fund1": "FUND I",
    "gf_fund2": "FUND II",
    "gf_activated": "ACTIVATED",
}


PIGGY_BANK = {
    "piggybank_desc": "Challenge stages to store even more rubies. Smash the piggy when it's full to claim your "
                      "hard-earned rewards!",
    "piggybank_full_desc": "Your piggy bank is full! It is not possible to store more rubies. Smash and open it "
                           "quickly!",
    "piggybank_complete": "FULL!",
    "piggy_bank_msg_click_not_full": "Piggy Bank must be full to purchase.",
}


def main():
    add_missing_english({"GrowthFund": GROWTH_FUND, "Default": PIGGY_BANK})


if __name__ == "__main__":
    main()
