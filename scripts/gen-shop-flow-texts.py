#!/usr/bin/env python3
"""Writes the texts of the shop's purchase flows into assets/Data/quillmere_language.json (category
"Shop"): the toast of a daily deal already bought and the message of a store purchase that waits for the
store's confirmation. Texts already in the file keep their place. The output is committed; the game reads
it and never runs this script. Edit here, run `python3 scripts/gen-shop-flow-texts.py`, commit both.
"""
from language_texts import add_missing_english

SHOP = {
    "bought_daily_shop_item": "This item has already been bought",
    "purchase_pending": "Your purchase will be delivered as soon as the store confirms it.",
}


def main():
    add_missing_english({"Shop": SHOP})


if __name__ == "__main__":
    main()
