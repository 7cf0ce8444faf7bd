#!/usr/bin/env python3
"""Writes the texts of the active skills into assets/Data/quillmere_language.json.

The skill tab and the skill detail popup read a skill's name in the category "Skill", keyed by its name
code, and its description under the name code + "_desc" with the placeholders {0} and {1} the game fills
(fury: the ATK factor and the seconds; magic_ball, lightning_strike, checkmate and burn: a count and the
damage in percent of ATK; every other skill: the damage in percent of ATK). Other texts of the file are
kept as they are. The output is committed; the game reads it and never runs this script. Edit here, run
`python3 scripts/gen-skill-texts.py`, commit both.
"""
from language_texts import read_language, write_language

# Every skill name code, in the order of the game's list of skills.
SKILLS = [
    "axe", "magic_coin", "meteorite", "fury", "magic_ball", "lightning_strike", "death_calls",
    "sun_flower", "bat_army", "comet_shower", "eagle_hugs_bomb", "explosion_trap", "checkmate",
    "emperor_eyes", "burn", "piercing_arrow", "apocalyptic_tempest", "ultimate_rainbow", "winter_verflow",
    "the_light_of_justice", "death_planets", "light_comes_from_dust", "devil_diablo", "heart_of_hope",
]

DESCRIPTIONS = {
    "axe": "Throws spinning axes that deal {0}% of ATK as damage",
    "magic_coin": "Scatters magic coins that deal {0}% of ATK as damage",
    "meteorite": "Drops a meteorite that deals {0}% of ATK as damage",
    "fury": "Raises ATK by x{0} for {1} seconds",
    "magic_ball": "Summons {0} magic balls, each dealing {1}% of ATK as damage",
    "lightning_strike": "Calls down {0} lightning strikes, each dealing {1}% of ATK as damage",
    "death_calls": "Marks nearby enemies, dealing {0}% of ATK as damage",
    "sun_flower": "Plants a sun flower that fires for {0}% of ATK as damage",
    "bat_army": "Sends a swarm of bats that deal {0}% of ATK as damage",
    "comet_shower": "Rains comets that deal {0}% of ATK as damage",
    "eagle_hugs_bomb": "An eagle drops bombs that deal {0}% of ATK as damage",
    "explosion_trap": "Sets traps that explode for {0}% of ATK as damage",
    "checkmate": "Places {0} chess pieces, each dealing {1}% of ATK as damage",
    "emperor_eyes": "Fires piercing beams that deal {0}% of ATK as damage",
    "burn": "Throws {0} fire bombs, each burning for {1}% of ATK as damage",
    "piercing_arrow": "Shoots an arrow that pierces for {0}% of ATK as damage",
    "apocalyptic_tempest": "Raises a tempest that deals {0}% of ATK as damage",
    "ultimate_rainbow": "Casts a rainbow that deals {0}% of ATK as damage",
    "winter_verflow": "Freezes the field, dealing {0}% of ATK as damage",
    "the_light_of_justice": "Calls a pillar of light that deals {0}% of ATK as damage",
    "death_planets": "Orbiting planets deal {0}% of ATK as damage",
    "light_comes_from_dust": "Bursts of light deal {0}% of ATK as damage",
    "devil_diablo": "Summons a devil that deals {0}% of ATK as damage",
    "heart_of_hope": "Sends a heart that deals {0}% of ATK as damage",
}

LABELS = {
    "choose_slot_replace": "Tap a slot above to place this skill there",
    "enhance_all": "Enhance All",
    "summon": "Summon",
    "cooldown": "Cooldown",
    "owned_effect": "Owned Effect (ATK)",
    "equip": "Equip",
    "remove": "Remove",
    "enhance": "Enhance",
    "fuse": "Fuse",
    "equipped": "Equipped",
}


def title(code):
    return " ".join(word.capitalize() for word in code.split("_"))


def main():
    language = read_language()
    generated = {}
    for code in SKILLS:
        generated["Skill/" + code] = {"en": title(code)}
        generated["Skill/" + code + "_desc"] = {"en": DESCRIPTIONS[code]}
    for code, text in LABELS.items():
        generated["Skill/" + code] = {"en": text}
    write_language(language, generated)


if __name__ == "__main__":
    main()
