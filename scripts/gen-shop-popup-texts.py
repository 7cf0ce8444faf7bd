#!/usr/bin/env python3
"""Writes the texts of the shop's shortage popup into assets/Data/quillmere_language.json: the info texts
(category "Info_Item") of the resources the popup is asked for, which its headline reads after
"Not enough ", the names (category "Currency") of the rewards the chest reveal shows alone that have
none yet, the go-to texts (category "GameFeatures", "go_to_<feature>_desc") of the features it leads
to, and the note of the resources that refill every day. Texts already in the file keep their place. The
output is committed; the game reads it and never runs this script. Edit here, run
`python3 scripts/gen-shop-popup-texts.py`, commit both.
"""
from language_texts import add_missing_english

RESOURCE_INFO = {
    "info_graveyard_shovel": "Shovels",
    "info_research_material": "Research Materials",
    "info_hero_material": "Hero Materials",
    "info_relic_material": "Relic Materials",
    "info_trait_material": "Trait Materials",
}

REWARD_NAMES = {
    "hero_material": "Hero Material",
    "relic_material": "Relic Material",
    "trait_material": "Trait Material",
    "hero_stone": "Hero Stone",
    "graveyard_shovel": "Shovel",
}

GO_TO = {
    "GoldRush": "Win more in Gold Rush",
    "BossRaid": "Defeat bosses in Boss Raid",
    "FallenWarrior": "Fight the Fallen Warrior",
    "TyrantDragon": "Challenge the Tyrant Dragon",
    "Graveyard": "Dig in the Graveyard",
    "Research": "Research in the Castle",
    "Shop": "Find more in the Shop",
    "Patrol": "Collect it on Patrol",
    "DailyMission": "Complete Daily Missions",
    "DailyEvent": "Play the Daily Events",
}


def main():
    features = {f"go_to_{feature}_desc": text for feature, text in GO_TO.items()}
    features["auto_charge_every_day"] = "Refills every day"
    add_missing_english({"Info_Item": RESOURCE_INFO, "Currency": REWARD_NAMES, "GameFeatures": features})


if __name__ == "__main__":
    main()
