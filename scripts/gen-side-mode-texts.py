#!/usr/bin/env python3
"""Writes the English texts of the side modes, the mini-events and the castle screens into
assets/Data/quillmere_language.json, under the key "<category>/<name code>" the screens look up.

Where a screen gives a text of its own to fall back on, the text here is that one. A key the file already
holds keeps its texts (other languages included); only missing keys are added. The output is committed;
the game reads it and never runs this script. Edit here, run `python3 scripts/gen-side-mode-texts.py`,
commit both. tests/game/debug/tester/ShippedLanguageFileTest.cpp checks the keys are present.
"""
from language_texts import add_missing_english

TEXTS = {
    "Default": {
        "watch_ad": "Watch Ads",
        "floor": "Floor",
        "enter": "Enter",
        "level": "Level",
        "reward": "Reward",
    },
    "DailyEvent": {
        "gold_mine": "Gold Mine",
        "gold_mine_desc": "Stay mine monsters to earn plenty of Gold",
        "gold_mine_count_left": "Challenge left :",
        "gold_mine_no_chance": "Chances used up",
        "boss_raid": "Boss Raid",
        "boss_raid_desc": "Defeat the raid bosses before time runs out to earn Rubies",
    },
    "Dungeon": {
        "BossRaid": "Boss Raid",
        "GoldRush": "Gold Rush",
        "FallenWarrior": "Fallen Warrior",
        "TyrantDragon": "Tyrant Dragon",
        "DungeonChallengeBalrog": "Challenge Balrog",
        "info_dungeon_BossRaid": "Defeat the bosses before time runs out to earn Rubies.",
        "info_dungeon_GoldRush": "Defeat the gold boss before time runs out to earn Gold.",
        "info_dungeon_FallenWarrior": "Survive every wave, pick up boosts, and earn relic materials.",
        "info_dungeon_TyrantDragon": "Deal as much damage as you can to the Tyrant Dragon to earn chests.",
        "info_dungeon_DungeonChallengeBalrog": "Fight wave after wave with your heroes to win gloves.",
        "dungeon": "Dungeon",
        "best_level": "Best",
    },
    "MiniEvent": {
        "Start": "Start",
        "Special": "Special",
        "Lucky": "Lucky",
        "Jackpot": "Jackpot",
        "desc_monopoly_slot_Start": "Collect the rewards every time you pass the start.",
        "desc_monopoly_slot_Special": "Luck decides: one step forward or one step back.",
        "desc_monopoly_slot_Lucky": "Win one of the rewards at random.",
        "lucky_slot_forward": "You got lucky, take one step forward!",
        "lucky_slot_backward": "You've had bad luck, take one step backward!",
        "score": "Score",
        "time": "Time",
        "whack_a_mole_player_point": "Your score: {x}",
    },
    "Castle": {
        "graveyard_shovel_full": "Shovels full",
        "graveyard_get_shovel_in_time": "+{0} shovel in {1}",
        "research_complete": "Research complete",
        "research_time_remain": "Time left: {0}",
    },
    "Research": {
        "noti_research_locked": "Need prerequisite research",
    },
}


def main():
    add_missing_english(TEXTS)


if __name__ == "__main__":
    main()
