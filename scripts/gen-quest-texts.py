#!/usr/bin/env python3
"""Writes the English texts of the quest popup (its titles, tabs, buttons and the row descriptions of the
daily quests, weekly quests and game achievements) and of the beginner challenge popup into assets/Data/quillmere_language.json, under the key
"<category>/<name code>" the screens look up. Weekly and achievement descriptions take the goal as {0}.

A key the file already holds keeps its texts (other languages included); only missing keys are added. The
output is committed; the game reads it and never runs this script. Edit here, run
`python3 scripts/gen-quest-texts.py`, commit both.
"""
from language_texts import add_missing_english

DAILY = {
    "Login": "Log in to the game",
    "ClearStage": "Clear story stages",
    "DefeatEnemy": "Defeat enemies",
    "ClearBossRaid": "Clear the Boss Raid",
    "ClearGoldRush": "Clear the Gold Rush",
    "OpenChest": "Open chests",
    "WatchAds": "Watch ads",
    "CompleteDailyQuests": "Complete daily quests",
}

WEEKLY = {
    "Login": "Log in on {0} days",
    "MergeEquipment": "Merge gear {0} times",
    "KillEnemy": "Defeat {0} enemies",
    "KillBoss": "Defeat {0} bosses",
    "PlayMainChapter": "Play {0} story chapters",
    "OpenChest": "Open {0} chests",
    "WeeklyToken": "Collect {0} weekly tokens",
}

ACHIEVEMENTS = {
    "Login": "Log in on {0} days",
    "MergeEquipment": "Merge gear {0} times",
    "KillEnemy": "Defeat {0} enemies",
    "PlayMainChapter": "Play {0} story chapters",
    "SpentRuby": "Spend {0} rubies",
    "EquipmentLevel": "Raise a gear item to level {0}",
    "ClaimPatrolGold": "Collect patrol rewards {0} times",
    "AccLevel": "Reach player level {0}",
    "BuyStaminaByRuby": "Buy stamina with rubies {0} times",
    "UpgradeTalent": "Upgrade talents {0} times",
    "PurchaseShop": "Make {0} shop purchases",
    "PlayChallengeMode": "Play {0} challenge chapters",
    "KillBoss": "Defeat {0} bosses",
    "OpenChest": "Open {0} chests",
}

CHALLENGE = {
    "login": "Log in to the game",
    "clear_chapter": "Clear",
    "enhance_atk": "Enhance ATK {0} times",
    "enhance_hp": "Enhance HP {0} times",
    "enhance_hp_recovery": "Enhance HP Recovery {0} times",
    "enhance_aspd": "Enhance attack speed {0} times",
    "enhance_critical_hit_chance": "Enhance critical chance {0} times",
    "enhance_critical_hit_damage": "Enhance critical damage {0} times",
    "summon_gear": "Summon gear {0} times",
    "summon_skill": "Summon skills {0} times",
    "summon_pet": "Summon pets {0} times",
    "watch_ads": "Watch {0} ads",
    "receive_favour": "Receive {0} favours",
    "clear_boss_raid": "Clear the Boss Raid {0} times",
    "clear_gold_rush": "Clear the Gold Rush {0} times",
}

TEXTS = {
    "BeginnerChallenge": {
        "beginner_challenge": "7-DAY CHALLENGE",
        "receive_all": "RECEIVE ALL",
        "new_quest_every_day": "A new quest opens every day",
        **{"beginner_challenge_desc_" + k: v for k, v in CHALLENGE.items()},
    },
    "DailyQuest_Achie": {
        "Daily Quest": "DAILY QUESTS",
        "Weekly Quest": "WEEKLY QUESTS",
        "Achievement": "ACHIEVEMENTS",
        "tab_daily": "Daily",
        "tab_weekly": "Weekly",
        "tab_achievement": "Achievements",
        "Quest": "Quest",
        "BonusQuest": "Bonus",
        "go_to": "GO",
        "claim": "CLAIM",
        "claimed": "DONE",
        "watch_ads_claim": "AD CLAIM",
        **{"daily_quest_desc_" + k: v for k, v in DAILY.items()},
        **{"weekly_quest_desc_" + k: v for k, v in WEEKLY.items()},
        **{"game_achievement_desc_" + k: v for k, v in ACHIEVEMENTS.items()},
    },
}


def main():
    add_missing_english(TEXTS)


if __name__ == "__main__":
    main()
