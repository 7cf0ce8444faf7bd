#!/usr/bin/env python3
"""Writes the texts of the shipped gloves into assets/Data/quillmere_language.json.

The gloves kinds are the rows of assets/db/DBGloves.json. The gloves popup reads a pair's name in the
category "Gloves" keyed by its name code, the boosted skill's name in "Skill" keyed by the skill's name
code, and the bonus stats' names in "Stats"; without a text it would show the code itself. A skill or stat
text already in the file is kept (another screen may have written it). Edit here, run
`python3 scripts/gen-gloves-texts.py`, commit both.
"""
import json
import os

from language_texts import HERE, add_missing_english, read_language, write_language

GLOVES = os.path.join(HERE, "..", "assets", "db", "DBGloves.json")

# Bonus stats a pair can carry that the file has no text for yet.
STATS = {"SkillDmg": "Skill Damage", "Grade": "Grade"}


def words(code):
    return " ".join(word.capitalize() for word in code.split("_"))


def main():
    with open(GLOVES, encoding="utf-8") as f:
        rows = json.load(f)
    generated = {}
    for row in rows:
        code = row["namecode"]
        name = code[len("gloves_"):] if code.startswith("gloves_") else code
        generated["Gloves/" + code] = {"en": words(name) + " Gloves"}
    write_language(read_language(), generated)
    skills = {row["skill_name"]: words(row["skill_name"]) for row in rows if row.get("skill_name")}
    add_missing_english({"Skill": skills, "Stats": STATS})


if __name__ == "__main__":
    main()
