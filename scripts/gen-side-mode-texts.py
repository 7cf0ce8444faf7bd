#!/usr/bin/env python3
"""Writes the English texts of the side modes, the mini-events and the castle screens into
assets/Data/quillmere_language.json, under the key "<category>/<name code>" the screens look up.

Where a screen gives a text of its own to fall back on, the text here is that one. Some keys come from the
shipped tables in assets/db (tower and glove names, the stats of glove bonuses, research nodes and their
boosts): the script stops with the missing names when a row has no text here nor in the file, so run it after
the table generators. A key the file already holds keeps its texts (other languages included); only missing
keys are added. The output is committed; the game reads it and never runs this script. Edit here, run
`python3 scripts/gen-side-mode-texts.py`, commit both. tests/game/debug/tester/ShippedLanguageFileTest.cpp
checks the keys are present.
"""
import json
import os
import sys

from language_texts import add_missing_english, read_language

DB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "db")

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
        "daily_event": "Daily Events",
        "play": "Play",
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
        "run_away": "Run away",
        "tyrant_dragon_highest_record": "Highest record: ",
        "tyrant_dragon_best_chest": "Best levels beaten:",
        "tyrant_dragon_damage_record": "Damage dealt",
        "challenge_balrog_heroes": "Heroes: {0}/{1}",
        "challenge_balrog_grade_increase": "Grade Increase: ",
        "challenge_balrog_glove_level": "Glove Lv. <color=yellow>+{0}</color>",
        "challenge_balrog_level_plus": "Level + 1",
        "challenge_balrog_grade_plus": "Grade + 1",
        "challenge_balrog_leader": "Leader",
        "challenge_balrog_wheel": "Glove Bonus",
        "challenge_balrog_spin": "Spin",
        "challenge_balrog_spin_ads": "Spin again",
        "challenge_balrog_result": "Challenge Complete",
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

# The special-event cards: the ticker's texts, and the play text of each event's name code.
MINI_EVENT_TEXTS = {
    "mini_event_daily_token_depleted": "Out of tokens for today",
    "mini_event_daily_token_regenerate": "Next token in {x}",
    "mini_event_monopoly_play": "Play now!",
    "mini_event_whackamole_play": "Play now!",
    "mini_event_punball_play": "Play now!",
}

# The special-event hub: its title, each card's event name (its name code) and the cards' play button.
SPECIAL_EVENT_TEXTS = {
    "special_event_title": "Special Events",
    "special_event_play": "Play",
    "mini_event_monopoly": "Dice Board",
    "mini_event_whackamole": "Whack-a-Mole",
    "mini_event_punball": "Punball",
}

# The whack-a-mole popup: the special-mole notice, the refused close and play, the panel and the rules.
WHACK_A_MOLE_TEXTS = {
    "whack_a_mole_title": "Whack-a-Mole",
    "whack_a_mole_special_mole_appear": "A special mole is coming this game!",
    "whack_a_mole_cant_close": "Can't close this mini game while playing!",
    "whack_a_mole_no_more_tokens": "No more tokens left!",
    "whack_a_mole_play": "Play",
    "whack_a_mole_total_point": "Total points",
    "whack_a_mole_rule_title": "How to play",
    "whack_a_mole_rule_desc":
        "Tap a hole to swing the hammer. Moles come faster as time runs out.\n"
        "Hat moles take two hits, gold moles double your score and bombs cost points.\n"
        "Your score picks the reward when the time is up.",
}

# The dice board's popup, its roll button, its toasts and the die picker.
MONOPOLY_TEXTS = {
    "monopoly_title": "Dice Board",
    "monopoly_roll": "Roll",
    "monopoly_skip": "Skip",
    "monopoly_points": "Points",
    "monopoly_no_more_token": "No more tokens left!",
    "monopoly_free_daily_token": "You've just got a free daily token!",
    "monopoly_choose_dice": "Choose a face",
    "monopoly_choose": "Choose",
}

# The ball board's controls.
PUNBALL_TEXTS = {
    "punball_start": "Start",
    "punball_spawn_enemy": "Spawn",
    "punball_home": "Home",
}

# The graveyard popup's labels, its toasts and the message of a close refused while auto mining.
GRAVEYARD_TEXTS = {
    "graveyard_title": "Graveyard",
    "graveyard_floor": "Floor {0}",
    "graveyard_new_monster": "Encounter a new monster!",
    "graveyard_gate_appeared": "The gate has appeared!",
    "graveyard_auto_mining_exit":
        "You can't exit the graveyard while auto mining. Please stop auto mining before quitting!",
    "graveyard_ok": "OK",
    "graveyard_quick_mining": "Quick Mining",
    "graveyard_auto_mining": "Auto Mining...",
    # Quick mining's toasts.
    "graveyard_next_floor": "Finished mining this floor. Going into the next floor...",
    "graveyard_auto_mining_finish": "Auto Mining Finish",
    # The guide's two pages and its button.
    "graveyard_guide_title": "Graveyard Guide",
    "graveyard_next": "Next",
    "graveyard_guide_dig": "Dig the graves of each floor for souls, rubies, tools and hero material.",
    "graveyard_guide_shovel": "The shovel digs one grave. A double grave takes two hits.",
    "graveyard_guide_sword": "The sword defeats a monster you have dug up.",
    "graveyard_guide_tnt": "TNT blasts open the 3 x 3 graves around the one you pick.",
    "graveyard_guide_gate":
        "Every floor hides a gate. Tap it once it is dug up to reach the next floor and earn rubies.",
    "graveyard_guide_refill": "Shovels come back over time, up to their limit.",
    "graveyard_guide_research": "Spend souls on research for more shovels, a faster refill and more souls.",
    "graveyard_guide_quick": "Quick Mining digs floor after floor with your shovels after one ad.",
}

CASTLE_TEXTS = {
    "research_idle": "No research running",
    "castle_title": "CASTLE",
    "graveyard": "Graveyard",
    "research": "Research",
    "alchemy": "Alchemy",
}
# The research popup's title, its buttons and the last level's marker.
RESEARCH_SCREEN_TEXTS = {"research_title": "RESEARCH", "research": "Research", "skip": "Skip", "research_max": "MAX"}

# The research nodes by their names, the running-research label, and the bonus format of each boost (the
# popup's own fallback "Value +{0}", whichever boost a row names).
RESEARCH_NAMES = {
    "ImprovedCooking": "Improved Cooking", "Acceleration": "Acceleration",
    "MonsterCommunity": "Monster Community", "ShovelBox": "Shovel Box", "SpiritAwake": "Spirit Awake",
    "BasicArmor": "Basic Armor", "WeaponsCombined": "Weapons Combined", "HumanKnowledge": "Human Knowledge",
    "ShovelStorage": "Shovel Storage", "MonsterExperiment": "Monster Experiment",
    "HoldfastSkills": "Holdfast Skills", "StrengthSurged": "Strength Surged", "SpeedUp": "Speed Up",
    "Damnation": "Damnation", "TrulyAMaster": "Truly a Master", "ShovelDepot": "Shovel Depot",
    "LostChapter": "Lost Chapter", "SoulHarvester": "Soul Harvester", "HeartSteel": "Heart of Steel",
    "ExplosivePower": "Explosive Power", "RadioactiveSubtances": "Radioactive Substances",
    "OdinsEye": "Odin's Eye", "DuoBlade": "Duo Blade", "ImmortalsHuman": "Immortal Human",
}
RESEARCH_BOOSTS = ["ATK", "HP", "ShovelChargeSpeed", "ShovelLimit", "SoulObtain", "ResearchSpeed"]

# The alchemy tabs: the title (shown in upper case) and the description of each.
ALCHEMY_TEXTS = {
    "Item": "Shop",
    "Hero": "Hero",
    "Fragment": "Fragment",
    "Exchange": "Exchange",
    "desc_Item": "Spend luminous on today's offers. The offers change every day.",
    "desc_Hero": "Craft a hero from fragments of its class.",
    "desc_Fragment": "Turn hero stones into class fragments.",
    "desc_Exchange": "Trade fragments of one class for another.",
    "not_enough_luminous": "Not enough luminous",
    "daily_luminous": "Daily luminous",
    "shop_time_remain": "New offers in",
    "sold": "SOLD",
    "info_title": "ALCHEMY",
    "info_next": "Next",
    "info_page_1": "Take your luminous once a day: the more heroes you own, the more you get.",
    "info_page_2": "Spend luminous on the shop's offers. New offers arrive every day at midnight.",
    "info_fragment_title": "FRAGMENTS",
    "info_fragment": "Hero stones turn into fragments of the four hero classes. Fragments craft heroes of their class.",
    # The hero tab and its picker.
    "all_heroes": "Heroes",
    "craft": "Craft",
    "hero_all_crafted": "You own every hero alchemy can craft.",
    "hero_not_enough_fragment": "Not enough Fragment",
    "select_hero": "SELECT HERO",
    "select": "Select",
    # The fragment tab and the craft result.
    "fragment_hint": "Each hero stone turns into 5 fragments of a random class.",
    "craft_x1": "Craft x1",
    "craft_x10": "Craft x10",
    "not_enough_hero_stone": "Not enough hero stone",
    "fragment_result": "FRAGMENTS",
    # The exchange tab and its class picker.
    "exchange_give": "Give",
    "exchange_receive": "Receive",
    "btn_exchange": "Exchange",
    "not_enough_fragment": "Not enough fragment",
    "select_fragment": "SELECT FRAGMENT",
}

# Stat names of glove bonuses: any hero stat, and "Grade" for the grade increase.
STAT_NAMES = {
    "ATK": "ATK", "HP": "HP", "HPRecovery": "HP Recovery", "ASPD": "Attack Speed",
    "CritDmg": "Crit Damage", "CritChance": "Crit Chance", "DoubleShotChance": "Double Shot Chance",
    "TripleShotChance": "Triple Shot Chance", "BasicATKBonus": "Basic ATK Bonus",
    "SkillCooldown": "Skill Cooldown", "MovementSpeed": "Movement Speed", "BasicATKDmg": "Basic ATK Damage",
    "EvasionRate": "Evasion", "Range": "Range", "PetDmg": "Pet Damage", "PetATKSpeed": "Pet Attack Speed",
    "SkillDmg": "Skill Damage", "BossDmg": "Boss Damage", "GoldObtain": "Gold Gain",
    "ADVATK": "Advanced ATK", "NormalEnemyDmg": "Damage to Normal Enemies", "Power": "Power",
    "CompanionASPDBonus": "Companion Attack Speed", "SkillChanceHeal": "Skill Heal Chance",
    "DmgToBoss": "Damage to Bosses", "HPRecoveryPercent": "HP Recovery %",
    "DmgResistance": "Damage Resistance", "AdditionMaxShovel": "Extra Shovels",
    "ShovelRecharge": "Shovel Recharge", "ResearchMaterialGain": "Soul Gain",
    "ResearchSpeed": "Research Speed", "ExperienceAcquisition": "EXP Gain", "AbsenceReward": "Idle Reward",
    "Grade": "Grade",
}

# Names of the shipped towers (category Default) and gloves (category Gloves), by name code.
TOWER_NAMES = {"tower_fire": "Fire Tower", "tower_ice": "Ice Tower"}
GLOVE_NAMES = {
    "gloves_axe": "Axe Gloves", "gloves_coin": "Coin Gloves", "gloves_ball": "Ball Gloves",
    "gloves_fury": "Fury Gloves", "gloves_axe_plus": "Axe Gloves+", "gloves_ball_plus": "Ball Gloves+",
    "gloves_fury_epic": "Epic Fury Gloves", "gloves_coin_legend": "Legendary Coin Gloves",
}


def table(name):
    with open(os.path.join(DB, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def shipped_codes():
    """{category: codes} of the keys the shipped tables make the screens look up."""
    boosts = table("DBChallengeBalrogBoost")
    research = table("DBResearch")
    return {
        "Default": [row["name_code"] for row in table("DBTower")],
        "Gloves": [row["namecode"] for row in table("DBGloves")],
        "Stats": ["Grade" if row["stat"] == "GradeIncrease" else row["stat"] for row in boosts],
        "Research": [row["type"] for row in research] +
                    ["research_%s_desc" % row["boost"] for row in research if row.get("boost")],
    }


def with_shipped_names(texts, language):
    """texts plus a text for every code of shipped_codes(); stops when one has no text anywhere."""
    known = {"Default": TOWER_NAMES, "Gloves": GLOVE_NAMES, "Stats": STAT_NAMES, "Research": texts["Research"]}
    missing = []
    for category, codes in shipped_codes().items():
        for code in codes:
            if category + "/" + code in language or code in known[category]:
                continue
            if category == "Research" and code.startswith("research_"):
                texts["Research"][code] = "Value +{0}"
            else:
                missing.append(category + "/" + code)
    if missing:
        sys.exit("no English text for: " + ", ".join(missing))
    for category, names in (("Default", TOWER_NAMES), ("Gloves", GLOVE_NAMES), ("Stats", STAT_NAMES)):
        texts.setdefault(category, {}).update(names)
    return texts


def main():
    texts = {category: dict(codes) for category, codes in TEXTS.items()}
    texts["MiniEvent"].update(MINI_EVENT_TEXTS)
    texts["MiniEvent"].update(SPECIAL_EVENT_TEXTS)
    texts["MiniEvent"].update(WHACK_A_MOLE_TEXTS)
    texts["MiniEvent"].update(MONOPOLY_TEXTS)
    texts["MiniEvent"].update(PUNBALL_TEXTS)
    texts["Castle"].update(CASTLE_TEXTS)
    texts["Research"]["Researching"] = "Researching"
    texts["Research"].update(RESEARCH_NAMES)
    texts["Research"].update(RESEARCH_SCREEN_TEXTS)
    texts["Research"].update({"research_%s_desc" % boost: "Value +{0}" for boost in RESEARCH_BOOSTS})
    texts["Alchemy"] = dict(ALCHEMY_TEXTS)
    texts["Graveyard"] = dict(GRAVEYARD_TEXTS)
    add_missing_english(with_shipped_names(texts, read_language()))


if __name__ == "__main__":
    main()
