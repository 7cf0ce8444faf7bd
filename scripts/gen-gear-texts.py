#!/usr/bin/env python3
"""Writes the texts of the gear list popups, their reveals and the per-item gear screens into assets/Data/quillmere_language.json.

The gear popups read a gear's name in the category "Equipment" keyed by its name code (the rows of
assets/db/DBEquipment.json) and its description keyed by the name code and "_desc", and their captions in "Default"; without a text they would show the code or
the built-in English. A text already in the file is kept. Edit here, run `python3 scripts/gen-gear-texts.py`,
commit both.
"""
import json
import os

from language_texts import HERE, add_missing_english

GEAR = os.path.join(HERE, "..", "assets", "db", "DBEquipment.json")

CAPTIONS = {
    "weapon": "Weapon",
    "armor": "Armor",
    "belt": "Belt",
    "level": "Level",
    "owned_effect": "Owned effect",
    "equipped_effect": "Equipped effect",
    "enhance_all": "Enhance All",
    "fuse": "Fuse",
    "summon": "Summon",
    "enhance_result": "Enhanced",
    "fuse_result": "Fused",
    "fuse_max_level": "Fused at top level",
    "fuse_received": "Shards received",
    "fusion_level": "Level cap",
    "fusion_done": "Fusion complete",
    "max_level": "Max level",
    "upgrade_done": "Upgraded",
    "upgrade_stat": "Level up!",
    # The per-item gear detail, scrap and fuse screens and the inventory's sort button.
    "upgrade": "Upgrade",
    "upgrade_max": "Upgrade Max",
    "scrap": "Scrap",
    "equip": "Equip",
    "unequip": "Unequip",
    "by_slot": "By Slot",
    "by_level": "By Level",
    "by_rarity": "By Rarity",
    "fuse_all": "Fuse All",
    "fuse_start": "Tap fuse button",
    "fuse_select_more": "Select an identical item",
    "fuse_select": "Select an item to fuse",
    # The loadout's way into the equipment screen.
    "inventory": "Inventory",
}


# The gear detail popup describes a gear by the text "<name code>_desc": its rarity, kind and rank.
RARITIES = ["Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Exotic"]


def words(code):
    return " ".join(word.capitalize() for word in code.split("_"))


def description(row):
    rarity = row.get("rarity")
    named = RARITIES[rarity] if isinstance(rarity, int) and 0 <= rarity < len(RARITIES) else ""
    article = "An" if named[:1] in "AEIOU" and named else "A"
    kind = row.get("type", "gear")
    return " ".join(part for part in (article, named, kind) if part) + f" of rank {row.get('rank', 1)}."


def main():
    with open(GEAR, encoding="utf-8") as f:
        rows = json.load(f)
    names = {row["name_code"]: words(row["name_code"]) for row in rows if row.get("name_code")}
    names.update({row["name_code"] + "_desc": description(row) for row in rows if row.get("name_code")})
    add_missing_english({"Equipment": names, "Default": CAPTIONS})


if __name__ == "__main__":
    main()
