#!/usr/bin/env python3
"""Writes the English texts of the mailbox screens into assets/Data/quillmere_language.json.

The mailbox, its rows, the mail content popup and the older mailbox shell's letter read these codes in
the category "Default"; a text already in the file is kept. The output is committed; the game reads it
and never runs this script. Edit here, run `/usr/bin/python3 scripts/gen-mail-texts.py`, commit both.
"""
from language_texts import add_missing_english

TEXTS = {
    "mailbox": "Mailbox",
    "mail_empty": "No mail for now",
    "expired_in": "Expired in:",
    "delete": "Delete",
    "rewards": "Rewards",
    "claimed": "Claimed",
    "mail_letter_title": "A letter",
    "mail_letter_expire": "Never expires",
    "mail_letter_content": "Welcome to the siege! Letters from the keep arrive here.",
}


def main():
    add_missing_english({"Default": TEXTS})


if __name__ == "__main__":
    main()
