#!/usr/bin/env python3
"""Writes the English texts of the message the game shows when it cannot save because the storage is full
into assets/Data/quillmere_language.json (category "Default"). A text already in the file is kept. The
output is committed; the game reads it and never runs this script. Edit here, run
`python3 scripts/gen-storage-texts.py`, commit both.
"""
from language_texts import add_missing_english

TEXTS = {
    "storage_full_title": "Storage full",
    "storage_full_message":
        "Your device's storage is full, so the game cannot save. Your progress is kept as of the last save. "
        "Free some space and the game saves again on its own.",
}


def main():
    add_missing_english({"Default": TEXTS})


if __name__ == "__main__":
    main()
