#!/usr/bin/env python3
"""Writes the texts of the shipped pets into assets/Data/quillmere_language.json.

The pets are the rows of assets/db/DBPet.json. The pet screens read a pet's name in the category "Pet",
keyed by its name code; without a text they would show the name code itself. Other texts of the file are
kept as they are. The output is committed; the game reads it and never runs this script. Edit here, run
`python3 scripts/gen-pet-texts.py`, commit both.
"""
import json
import os

from language_texts import HERE, read_language, write_language

PETS = os.path.join(HERE, "..", "assets", "db", "DBPet.json")


def main():
    with open(PETS, encoding="utf-8") as f:
        rows = json.load(f)
    generated = {}
    for row in rows:
        code = row["namecode"]
        generated["Pet/" + code] = {"en": " ".join(word.capitalize() for word in code.split("_"))}
    write_language(read_language(), generated)


if __name__ == "__main__":
    main()
