#!/usr/bin/env python3
"""Writes the English texts of the battle pass screens into assets/Data/quillmere_language.json.

The battle pass popup, its reward and task tabs, the bypass confirmation, the purchase popup and the home
button read these codes in the category "BattlePass" (the locked-pass toast in "Home"); a text already in the file is kept.
The output is committed; the game reads it and never runs this script. Edit here, run
`/usr/bin/python3 scripts/gen-battle-pass-texts.py`, commit both.
"""
from language_texts import add_missing_english

BATTLE_PASS = {
    "season_end_in": "Season end in: ",
    "season_ended": "Season ended",
    "premium": "PREMIUM",
    "activated": "Activated",
    "tab_reward": "REWARDS",
    "tab_quest": "TASKS",
    "track_free": "FREE",
    "track_premium": "PREMIUM",
    "bp_go": "Go",
    "bp_claim": "Claim",
    "buy_bp_point": "Buy {0} battle pass tokens?",
    "bp_type_daily": "Daily",
    "bp_type_weekly": "Weekly",
    # Task descriptions by the counter the task names (lower case).
    "bp_desc_login": "Log in",
    "bp_desc_clearstage": "Clear stages",
    "bp_desc_defeatenemy": "Defeat enemies",
    "bp_desc_clearbossraid": "Win boss raids",
    "bp_desc_cleargoldrush": "Win gold rushes",
    "bp_desc_openchest": "Summon items",
    "bp_desc_watchads": "Watch ads",
    # The pass purchase popup.
    "bp_purchase_title": "BATTLE PASS",
    "bp_normal_title": "NORMAL PASS",
    "bp_plus_title": "PLUS PASS",
    "bp_normal_desc": "Unlocks the premium track and up to 10 levels at once",
    "bp_plus_desc": "Unlocks the premium track, up to 20 levels at once and both boxes",
}

HOME = {
    "noti_purchase_BP": "Buy the battle pass to unlock this reward",
}


def main():
    add_missing_english({"BattlePass": BATTLE_PASS, "Home": HOME})


if __name__ == "__main__":
    main()
