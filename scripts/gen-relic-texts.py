#!/usr/bin/env python3
"""Writes the texts of the shipped relics and of the relic screens into assets/Data/quillmere_language.json.

The relics are the rows of assets/db/DBRelic.json. The relic screens read, in the category "Relic", a
relic's name keyed by its name code, its description keyed by the name code + "_desc" (its {0}, {1}...
take the relic's skill values, so a description uses no more placeholders than the relic's formula has
parts), the class names keyed by the class's member name, and the captions below. Texts already in the
file keep their place. The output is committed; the game reads it and never runs this script. Edit here,
run `/usr/bin/python3 scripts/gen-relic-texts.py`, commit both.
"""
import json
import os

from language_texts import HERE, add_missing_english

RELICS = os.path.join(HERE, "..", "assets", "db", "DBRelic.json")

CLASSES = ["Mask", "Fossil", "Treasure", "Book", "Statue", "Necklace", "Core"]

DESCRIPTIONS = {
    "golden_mask": "A mask of beaten gold, shining at {0}%.",
    "old_fossil": "A shell older than the kingdom, humming at {0}%.",
    "pirate_treasure": "A sealed chest of stolen gold: fortune {0}% and greed {1}%.",
    "ancient_book": "Pages nobody can read. They hold {0} forgotten words.",
    "stone_statue": "A watcher carved in stone, awake at {0}%.",
    "ruby_necklace": "A ruby that never cools. Its warmth reaches {0}.",
    "star_core": "The heart of a fallen star. Its light reaches {0}%.",
    "bonded_mask": "Equipped: casts a magic ball every {0} seconds in battle.",
    "demons_mask": "Equipped: throws magic coins every {0} seconds in battle.",
    "priest_mask": "Equipped: enemies move {0}% slower in battle.",
    "warrior_mask": "Equipped: the axe skill lasts {0} seconds.",
    "amber_fossil": "An insect sleeping in amber, glowing at {0}%.",
    "dragon_fossil": "A dragon's tooth turned to stone. It remembers {0} battles.",
}

CAPTIONS = {
    "relic_owned": "Owned",
    "relic_owned_effect": "Owned Effect: ATK & HP",
    "relic_catalogue": "Catalogue",
    "relic_search": "Search",
    "relic_found": "New Relic",
    "equip": "Equip",
    "enhance": "Enhance",
    "promotion": "Promotion",
}


def main():
    with open(RELICS, encoding="utf-8") as f:
        rows = json.load(f)
    texts = {}
    for row in rows:
        code = row["namecode"]
        texts[code] = " ".join(word.capitalize() for word in code.split("_"))
        if code not in DESCRIPTIONS:
            raise SystemExit("no description for relic " + code)
        texts[code + "_desc"] = DESCRIPTIONS[code]
    for name in CLASSES:
        texts[name] = name
    texts.update(CAPTIONS)
    add_missing_english({"Relic": texts})


if __name__ == "__main__":
    main()
