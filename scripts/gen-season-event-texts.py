#!/usr/bin/env python3
"""Writes the English texts of the season event screens into assets/Data/quillmere_language.json.

The event popup, its quest rows, the token dialog and the offer popup read these codes in the category
"SeasonEvent"; a text already in the file is kept. The output is committed; the game reads it and never
runs this script. Edit here, run `/usr/bin/python3 scripts/gen-season-event-texts.py`, commit both.
"""
from language_texts import add_missing_english

TEXTS = {
    "season_event_spin_title": "Wheel of Fortune",
    "season_event_spin_desc": "Spin the wheel with event tokens and win prizes!",
    "season_event_ended": "Season event ended",
    "season_event_ended_in": "Event ended in: ",
    "season_event_tab_missions": "MISSIONS",
    "season_event_tab_spin": "SPIN",
    "season_event_spin_button": "SPIN",
    "season_event_spins_left": "Spins left today:",
    "season_event_spins_reset": "Spins reset in:",
    "season_event_chest_claimed": "Claimed",
    "season_event_quest_desc_Login": "Log in on {0} days",
    "season_event_quest_desc_PlayMainChapter": "Play {0} story chapters",
    "season_event_quest_desc_OpenChest": "Open {0} chests",
    "season_event_quest_desc_QuickPatrol": "Use quick patrol {0} times",
    "season_event_quest_desc_KillEnemy": "Defeat {0} enemies",
    "season_event_quest_desc_PlayDailyEvent": "Play {0} daily events",
    "season_event_purchase_token_title": "Purchase Spin",
    "season_event_purchase_token_desc": "Use Gems to buy Summer Pearl?",
    "season_event_offer_title": "Summer Discount",
    "season_event_offer_ended_in": "Time left: ",
}


def main():
    add_missing_english({"SeasonEvent": TEXTS})


if __name__ == "__main__":
    main()
