#!/usr/bin/env python3
"""Writes the built-in beginner-challenge lists under assets/Data/Config/Challenge7Days/: the quests of the
seven days (Challenge7DaysConfig.json) and the milestone chests (Challenge7DaysRewardConfig.json). The game
reads them only when the challenge tables of the configuration database have no rows.

The output is committed; edit here, run `python3 scripts/gen-beginner-challenge.py`, commit both.
"""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Data" / "Config" / "Challenge7Days"

# Per day: (kind, goal, chapter values or None). Every day starts with its login quest.
DAYS = {
    1: [("ENHANCE_ATK", 5, None), ("CLEAR_CHAPTER", 1, [1, 1, 2])],
    2: [("WATCH_ADS", 1, None), ("ENHANCE_HP", 5, None)],
    3: [("CLEAR_BOSS_RAID", 1, None), ("SUMMON_SKILL", 10, None)],
    4: [("WATCH_ADS", 3, None), ("ENHANCE_ASPD", 5, None)],
    5: [("SUMMON_GEAR", 10, None), ("RECEIVE_FAVOUR", 2, None)],
    6: [("CLEAR_GOLD_RUSH", 1, None), ("SUMMON_PET", 10, None)],
    7: [("ENHANCE_CRITICAL_HIT_CHANCE", 5, None), ("CLEAR_CHAPTER", 1, [1, 2, 1])],
}
# Challenge points of a day's three quests: ten a day, seventy in all (the screen's maximum).
POINTS = [3, 3, 4]
CHESTS = [(1, 10, 0, 50), (2, 25, 0, 100), (3, 40, 1, 150), (4, 55, 0, 200), (5, 70, 1, 300)]


def quests():
    models = []
    for day, rest in DAYS.items():
        for n, (kind, goal, values) in enumerate([("LOGIN", day, None)] + rest):
            model = {"c_uid": str(day * 100 + n + 1), "day": day, "quest_type": kind, "quest_goal": goal,
                     "token": POINTS[n], "ruby": 10 + 5 * day}
            if values:
                model["list_value"] = values
            models.append(model)
    return {"listModel": models}


def chests():
    rewards = []
    for index, token, show, ruby in CHESTS:
        rewards.append({"c_uid": str(index), "index": index, "token": token, "show_reward": show,
                        "rewards": [{"item_type": "ruby", "name_code": "", "amount": ruby},
                                    {"item_type": "gold", "name_code": "", "amount": ruby * 20}]})
    return {"listReward": rewards}


def write(name, value):
    text = json.dumps(value, indent=1) + "\n"
    (OUT / name).write_text(text)


OUT.mkdir(parents=True, exist_ok=True)
write("Challenge7DaysConfig.json", quests())
write("Challenge7DaysRewardConfig.json", chests())
