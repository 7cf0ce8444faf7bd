#!/usr/bin/env python3
"""Writes the texts of the trait tab and the trait popups into assets/Data/quillmere_language.json.

The trait screens read, in the category "Default", a trait's description keyed by "trait_desc_" + the
member name of its stat (its {0} takes the value in percent), the stat names of the catalogue rows keyed by
the member name, and the captions below. The stats are those of assets/db/DBTrait.json. Texts already in
the file keep their place. The output is committed; the game reads it and never runs this script. Edit
here, run `python3 scripts/gen-trait-texts.py`, commit both.
"""
import json
import os

from language_texts import HERE, add_missing_english

TRAITS = os.path.join(HERE, "..", "assets", "db", "DBTrait.json")

STAT_NAMES = {
    "ATK": "ATK",
    "HP": "HP",
    "CritDmg": "Critical Damage",
    "CritChance": "Critical Chance",
    "PetDmg": "Pet Damage",
    "SkillDmg": "Skill Damage",
    "GoldObtain": "Gold Obtained",
    "MovementSpeed": "Movement Speed",
    "ASPD": "Attack Speed",
    "BossDmg": "Boss Damage",
}

CAPTIONS = {
    "trait_title": "Traits",
    "trait_catalogue": "Catalogue",
    "trait_synergy": "Synergy",
    "trait_change": "Re-roll",
    "trait_auto_change": "Auto",
    "trait_stop_auto_change": "Stop",
    "trait_empty": "Empty slot",
    "trait_change_unavailable": "This re-roll is not available",
    "trait_synergy_row": "{0} SSS",
    "trait_summon_rate": "Re-roll chances",
    "trait_catalogue_title": "Trait Catalogue",
    "trait_synergy_title": "Trait Synergy",
    "trait_synergy_info_1": "Every equipped SSS trait unlocks one more synergy bonus.",
    "trait_synergy_info_2": "The bonuses add up: with three SSS traits the first three all apply.",
    "trait_synergy_info_3": "Lock a slot to keep its trait; a re-roll then costs more.",
    "trait_synergy_info_4": "Auto re-rolls until a slot reaches the goal rank or the material runs out.",
}


def main():
    with open(TRAITS, encoding="utf-8") as f:
        rows = json.load(f)
    texts = {}
    for stat in dict.fromkeys(row["trait_type"] for row in rows):
        if stat not in STAT_NAMES:
            raise SystemExit("no name for trait stat " + stat)
        texts[stat] = STAT_NAMES[stat]
        texts["trait_desc_" + stat] = "Increase " + STAT_NAMES[stat] + " by {0}%"
    texts.update(CAPTIONS)
    add_missing_english({"Default": texts})


if __name__ == "__main__":
    main()
