#!/usr/bin/env python3
"""Writes the texts of the shop's cards, sections and daily-deals panel into assets/Data/quillmere_language.json:
the "Free" of free offers, the countdown lead "free_in", the pity lines of the chest cards ({0} the openings
left to the pity reward, {1} those left to the second one), the titles of the fixed sections (category "Shop",
keyed by the shop category) and the names and descriptions (category "Shop") of the shipped shop items. Texts already in
the file keep their place. The output is committed; the game reads it and never runs this script. Edit here,
run `python3 scripts/gen-shop-card-texts.py`, commit both.
"""
from language_texts import add_missing_english

SHOP = {
    "Free": "Free",
    "free_in": "Free in ",
    "txt_pity_count": "Guaranteed reward in {0} opens",
    "txt_pity_guarantee": "Guaranteed reward in {0} open!",
    "txt_special_pity_count": "Epic gear in {0} opens",
    "txt_special_pity_guarantee": "Epic gear in {0} open!",
    "txt_special_alt_pity_count": "Legendary gear in {1} opens",
    "txt_special_alt_pity_guarantee": "Legendary gear in {1} open!",
}

ITEMS = {
    "chest_gear": ("Gear Chest", "A random piece of gear"),
    "chest_silver": ("Silver Chest", "Common gear, free every 4 hours"),
    "chest_gold": ("Golden Chest", "Uncommon gear or better"),
    "special_chest": ("Special Chest", "Rare gear or better"),
    "hero_shard_chest": ("Hero Chest", "Hero materials"),
    "gold_pack_free": ("Pouch of Gold", ""),
    "gold_pack_medium": ("Sack of Gold", ""),
    "gold_pack_big": ("Chest of Gold", ""),
    "ruby_pack_daily": ("Handful of Rubies", ""),
    "ruby_pack_small": ("Pouch of Rubies", ""),
    "ruby_pack_big": ("Chest of Rubies", ""),
    "daily_deal_ad": ("Gold Deal", ""),
    "daily_deal_gold": ("Material Deal", ""),
    "daily_deal_ruby": ("Ruby Deal", ""),
    "BattlePassNormalPack": ("Normal Pass", "Unlocks the premium track and up to 10 levels"),
    "BattlePassPlusPack": ("Plus Pass", "Unlocks the premium track and up to 20 levels"),
    "Pack1": ("Starter Pack", "Rubies and gold for your first adventure"),
    "Pack2": ("Explorer Pack", "Rubies and gold for the second world"),
    "Pack3": ("Champion Pack", "Rubies and gold for the third world"),
    "SuperPack": ("Super Pack", "A mountain of rubies and gold"),
}

TITLES = {
    "Daily": "Daily Deals",
    "Chest": "Chests",
    "SpecialChest": "Special Chests",
    "HeroShard": "Hero Chests",
    "Gold": "Gold",
    "Ruby": "Rubies",
    "Package": "Packages",
}


def main():
    shop = dict(SHOP)
    for code, (name, desc) in ITEMS.items():
        shop[code] = name
        if desc:
            shop[code + "_desc"] = desc
    shop.update(TITLES)
    add_missing_english({"Shop": shop, "Default": {"free_in": "Free in "}})


if __name__ == "__main__":
    main()
