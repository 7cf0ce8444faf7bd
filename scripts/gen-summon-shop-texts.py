#!/usr/bin/env python3
"""Writes the texts of the summon cards, their popups and the shop frames into
assets/Data/quillmere_language.json: the card titles and labels (category "Shop"), the rarity names and
the titles of the shop categories that have none yet (category "Default"; the shop popup's filter tabs
look for "Offer", "Chest", "Shard", "Gold" and "Ruby" in them), and the tab names of the shop sub-screen.
Texts already in the file keep their place. The output is committed; the game reads it and never runs
this script. Edit here, run `python3 scripts/gen-summon-shop-texts.py`, commit both.
"""
from language_texts import add_missing_english

SHOP = {
    "summon": "Summon",
    "summon_gear_title": "Gear Summon",
    "summon_skill_title": "Skill Summon",
    "summon_pet_title": "Pet Summon",
    "summon_helmet_title": "Helmet Summon",
    "summon_rates": "Rates",
    "summon_rates_title": "Rarity Chances",
    "summon_locked": "Locked",
    "summon_level_up_desc": "Better rarity chances!",
    "shop_title": "SHOP",
    "tab_summon": "Summon",
    "tab_package": "Packages",
    "tab_offer": "Offers",
    "tab_chest": "Chests",
    "tab_shard": "Shards",
    "tab_currency": "Gold & Ruby",
    "tab_all": "All",
    "no_ads": "No Ads",
    "no_ads_tooltip": "Any purchase removes the ads between stages",
}

DEFAULT = {
    "Common": "Common",
    "Uncommon": "Uncommon",
    "Rare": "Rare",
    "Epic": "Epic",
    "Legendary": "Legendary",
    "Mythic": "Mythic",
    "Exotic": "Exotic",
    "Daily": "Daily Offers",
    "Chest": "Chests",
    "Ruby": "Ruby Packs",
    "Package": "Offer Packages",
    "Offers": "Special Offers",
    "Shard": "Shard Chests",
}


def main():
    add_missing_english({"Shop": SHOP, "Default": DEFAULT})


if __name__ == "__main__":
    main()
