#!/usr/bin/env python3
"""Writes the shipped rows of the hero, skill, battle, progression and gacha tables into assets/db/.

The output is committed; the build reads the JSON files and never runs this script. Edit the numbers
here, run `python3 scripts/gen-battle-tables.py`, and commit both. assets/db/README.md explains
the curves.
"""
import json
import math
import os

from game_config import add_missing_game_config

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "db")


def write(table, rows):
    with open(os.path.join(OUT, table + ".json"), "w") as f:
        f.write("[\n")
        f.write(",\n".join(json.dumps(r, separators=(", ", ": ")) for r in rows))
        f.write("\n]\n")


def reward(item_type, amount, name_code="", rarity=0, level=0):
    r = {"item_type": item_type, "name_code": name_code, "amount": amount}
    if rarity:
        r["rarity"] = rarity
    if level:
        r["level"] = level
    return r


def round_to(value, step):
    return int(step * round(value / step))


# ---- heroes ------------------------------------------------------------------------------------------

def hero(id_, hero_id, name, code, cls, rarity, unlock_shard, effects, unique, bonuses):
    return {
        "id": id_, "heroId": hero_id, "hero_name": name, "hero_name_code": code, "hero_class": cls,
        "version": 1, "rarity": rarity, "base_state": 0,
        "owned_effect": {"list_owned_effect": [{"level": l, "stat": s, "value": v} for l, s, v in effects]},
        "unique_skill": unique,
        "data": {
            "available": 1,
            "level_stat_bonus": [{"level": l, "stat_Type": s, "stat_Value": v, "allHero": a}
                                 for l, s, v, a in bonuses],
            "evolve_stat_bonus": [
                {"stats": [{"stat_Type": "ATK", "stat_Value": 0.05 * (i + 1), "is_ability": 0, "ignore_des": 0},
                           {"stat_Type": "HP", "stat_Value": 0.05 * (i + 1), "is_ability": 0, "ignore_des": 0}],
                 "allHero": 0, "empty_level": 0} for i in range(4)],
            "unlock_shard": unlock_shard, "evolve_shard": [10, 20, 30, 40], "special": 0,
        },
    }


def no_unique():
    return {"level_unlock": 0, "skill_name": "", "duration": 0, "cooldown": 0, "list_value": []}


HEROES = [
    hero(1, 1, "Knight", "Knight", "Warrior", 1, 0,
         [(1, "HP", 0.02), (10, "ATK", 0.02), (30, "HP", 0.03), (60, "ATK", 0.03)], no_unique(),
         [(20, "HP", 0.05, 0), (40, "ATK", 0.05, 0), (60, "DmgResistance", 0.03, 1), (80, "ATK", 0.08, 0),
          (100, "HP", 0.1, 1)]),
    hero(2, 2, "Archer", "Archer", "Archer", 2, 30,
         [(1, "ATK", 0.02), (10, "CritChance", 0.01), (30, "ATK", 0.03), (60, "Range", 0.02)],
         {"level_unlock": 10, "skill_name": "Pointless", "duration": 5, "cooldown": 20, "list_value": [1.5, 3]},
         [(20, "ATK", 0.05, 0), (40, "CritDmg", 0.1, 0), (60, "ASPD", 0.03, 1), (80, "ATK", 0.08, 0),
          (100, "CritChance", 0.03, 1)]),
    hero(3, 3, "Pirate", "Pirate", "Assassin", 3, 50,
         [(1, "GoldObtain", 0.03), (10, "ATK", 0.02), (30, "GoldObtain", 0.04), (60, "BossDmg", 0.03)],
         {"level_unlock": 15, "skill_name": "BountyShip", "duration": 6, "cooldown": 25, "list_value": [2, 4]},
         [(20, "ATK", 0.05, 0), (40, "BossDmg", 0.05, 0), (60, "GoldObtain", 0.05, 1), (80, "ATK", 0.08, 0),
          (100, "CritDmg", 0.15, 1)]),
    hero(4, 4, "Wizard", "Wizard", "Magician", 3, 50,
         [(1, "SkillDmg", 0.03), (10, "ATK", 0.02), (30, "SkillCooldown", 0.02), (60, "SkillDmg", 0.04)],
         no_unique(),
         [(20, "SkillDmg", 0.05, 0), (40, "ATK", 0.05, 0), (60, "SkillCooldown", 0.03, 1), (80, "ATK", 0.08, 0),
          (100, "SkillDmg", 0.1, 1)]),
]

HERO_SKILLS = [
    # id, name, name code, cooldown, charges, hero, joystick, aim, data
    (1, "Berserker rage", "BerserkerRage", 18, 1, 1, False, False, {"atk_bonus": 0.5, "duration": 5}),
    (2, "Punish", "Punish", 8, 1, 1, False, True, {"dmg_ratio": 2.5, "radius": 2}),
    (3, "Split shot", "SplitShot", 10, 1, 2, False, True, {"dmg_ratio": 1.2, "arrows": 5}),
    (4, "Hawkeye", "Hawkeye", 20, 1, 2, False, False, {"crit_bonus": 0.3, "duration": 6}),
    (5, "Rocket launcher", "RocketLauncher_Ship", 12, 2, 3, False, True, {"dmg_ratio": 3, "radius": 1.5}),
    (6, "Ion shield", "IonShield_Ship", 22, 1, 3, False, False, {"shield_ratio": 0.3, "duration": 4}),
    (7, "Melt", "Melt", 9, 1, 4, False, True, {"dmg_ratio": 1.8, "burn": 0.2}),
    (8, "Blink", "Blink", 6, 2, 4, True, False, {"distance": 4}),
]

# Experience to reach hero level L from L - 1; 120 is the cap of the first promotion.
HERO_UPGRADE = [{"id": l, "version": 1, "level": l, "exp": 0 if l == 1 else round_to(20 + 15 * (l - 1) ** 1.4, 5)}
                for l in range(1, 121)]

SKINS = [
    (1, 0, "knight_gold", "skin_knight_gold", "Knight", "gold", 3, "Summon"),
    (2, 0, "knight_dark", "skin_knight_dark", "Knight", "dark", 4, "Shop"),
    (3, 0, "archer_forest", "skin_archer_forest", "Archer", "forest", 2, "Summon"),
    (4, 0, "pirate_captain", "skin_pirate_captain", "Pirate", "captain", 4, "Event"),
    (5, 0, "wizard_frost", "skin_wizard_frost", "Wizard", "frost", 3, "Summon"),
    (6, 1, "sword_flame", "skin_sword_flame", "knight_sword", "flame", 3, "Summon"),
]

PETS = [  # id, name code, rarity, rank, classes, attack speed
    (1, "white_chicken", 0, 1, ["Chicken"], 1.0),
    (2, "brown_snail", 0, 1, ["Snail"], 0.8),
    (3, "red_cat", 1, 1, ["Cat"], 1.2),
    (4, "blue_bird", 2, 2, ["Bird"], 1.4),
    (5, "silver_wolf", 3, 2, ["Wolf"], 1.3),
    (6, "fire_drake", 4, 3, ["Dragon"], 1.1),
]

# ---- skills, perks, relics, traits, mastery ------------------------------------------------------------

SKILLS = [  # id, name code, rarity, cooldown, duration, values (the first is the main stat at level 1)
    # The volleys last long enough for all their throws: 11 axes 5/12 s apart, 9 coins spread over the
    # duration, 5 balls 0.25 s apart.
    (1, "axe", 0, 6, 5, [120, 3]),
    (2, "magic_coin", 0, 8, 4.5, [100, 5]),
    (3, "magic_ball", 1, 7, 1.25, [150, 2]),
    (4, "fury", 1, 15, 5, [30, 0.2]),
    (5, "lightning_strike", 2, 10, 0, [220, 4]),
    (6, "meteorite", 3, 14, 0, [400, 2.5]),
    # Strikes around the target: the main value is the damage ratio of each hit.
    (7, "burn", 1, 12, 5, [60, 1]),
    (8, "comet_shower", 2, 14, 3, [150, 2]),
    (9, "ultimate_rainbow", 3, 16, 3, [180, 2]),
    (10, "checkmate", 2, 13, 3, [160, 1.5]),
    (11, "explosion_trap", 1, 10, 1, [200, 2]),
    (12, "the_light_of_justice", 3, 15, 3, [170, 1.5]),
    (13, "light_comes_from_dust", 2, 12, 2, [300, 3]),
    (14, "death_calls", 3, 14, 4, [600, 2]),
    (15, "devil_diablo", 3, 20, 4, [350, 2]),
    # Damage fields and a piercing shot. The planets fall faster the longer the duration (its length / 2.5
    # per second over 2.5 units); the storm's tick ratio is half its main value.
    (16, "death_planets", 3, 15, 5, [250, 2]),
    (17, "bat_army", 2, 12, 4, [80, 1]),
    (18, "winter_verflow", 3, 18, 6, [100, 2]),
    (19, "piercing_arrow", 1, 8, 0, [200, 2]),
]


# ---- companion skills ----------------------------------------------------------------------------------
# The main value is the damage ratio of each sunflower shot, eye shot, bomb burst and tempest pass. The
# sunflower lives at most 6 s and fires up to five volleys of 3; the eye spreads its 10 shots over the
# duration less 1 s; the eagle drops "eagle_hug_bomb_count" bombs over the duration; the bat flies until the
# skill stops.
COMPANION_SKILLS = [
    (20, "sun_flower", 1, 12, 6, [50, 1]),
    (21, "emperor_eyes", 2, 12, 4, [80, 1]),
    (22, "eagle_hugs_bomb", 2, 14, 5, [90, 2]),
    (23, "apocalyptic_tempest", 3, 15, 4, [300, 2]),
]
SKILLS += COMPANION_SKILLS

# Game-configuration keys the companions and traits read, with their values; added to DBGameConfig when
# absent.
COMPANION_CONFIG = [("eagle_hug_bomb_count", "10")]


def trait_config():
    return [("trait_synergy_bonus", json.dumps(TRAIT_SYNERGY_BONUS, separators=(",", ":")))]


def companion_config():
    add_missing_game_config(COMPANION_CONFIG + trait_config())


def active(dmg, cd, count=1, pierce=0, size=1.0, speed=1.0, duration=0.0, knockback=0.2, hp=0.0):
    return {"dmgRatio": dmg, "knockback": knockback, "duration": duration, "size": size, "speed": speed,
            "cooldown": cd, "projectileCount": count, "pierceCount": pierce, "hpRatio": hp}


def perk(id_, name, code, category, levels=(), passive=None, cond="", upgrade="", act=1, ads=0):
    row = {"id": id_, "version": 1, "name": name, "name_code": code, "category": category}
    for i in range(5):
        row["active_lv%d" % (i + 1)] = levels[i] if i < len(levels) else None
    row["passive_stats"] = ""
    row["passive_level_values"] = (
        {"stats": [{"passive_stat": s, "passive_values": v} for s, v in passive]} if passive else None)
    row.update({"perk_cond": cond, "upgrade_info": upgrade, "act_unlock": act,
                "data": {"angel": 0, "level_up": 1, "ads": ads, "equipment": 0, "hero": 0, "additionalData": {}}})
    return row


PERKS = [
    perk(1, "Old sword", "OldSword", "Weapon",
         [active(0.8, 1.2), active(0.95, 1.1), active(1.1, 1.0), active(1.25, 0.9), active(1.45, 0.8)],
         upgrade="SwordOfLight"),
    perk(2, "Sword of light", "SwordOfLight", "Weapon",
         [active(1.8, 0.8, pierce=2), active(2.1, 0.75, pierce=3)], cond="OldSword,HolyChalice", act=1),
    perk(3, "Crossbow", "Crossbow", "Weapon",
         [active(0.6, 1.0, speed=12), active(0.7, 0.9, 2, speed=12), active(0.8, 0.85, 2, 1, speed=13),
          active(0.9, 0.8, 3, 1, speed=13), active(1.05, 0.7, 3, 2, speed=14)], upgrade="RepeaterCrossbow"),
    perk(4, "Magic ball", "MagicBall", "ActiveSkill",
         [active(1.2, 4), active(1.4, 3.8), active(1.6, 3.6, 2), active(1.8, 3.4, 2), active(2.1, 3.2, 3)]),
    perk(5, "Boomerang", "Boomerang", "ActiveSkill",
         [active(0.9, 3, pierce=99), active(1.0, 2.8, pierce=99), active(1.1, 2.6, 2, 99),
          active(1.25, 2.4, 2, 99), active(1.4, 2.2, 3, 99)], act=1),
    perk(6, "Torch", "Torch", "ActiveSkill",
         [active(0.5, 6, duration=3), active(0.6, 6, duration=3.5), active(0.7, 5.5, duration=4)], act=2),
    perk(7, "Hermes wings", "HermesWings", "PassiveSkill", passive=[("bonus_speed", [0.08, 0.16, 0.24, 0.32, 0.4])]),
    perk(8, "Iron anvil", "IronAnvil", "PassiveSkill", passive=[("damage_reduction", [0.05, 0.1, 0.15, 0.2, 0.25])]),
    perk(9, "Holy chalice", "HolyChalice", "PassiveSkill", passive=[("hp_max", [0.1, 0.2, 0.3, 0.4, 0.5])]),
    perk(10, "Magical magnet", "MagicalMagnet", "PassiveSkill", passive=[("magnet_range", [0.3, 0.6, 0.9])]),
    perk(11, "Exp book", "ExpBook", "PassiveSkill", passive=[("bonus_exp", [0.1, 0.2, 0.3, 0.4, 0.5])]),
    perk(12, "Power bullet", "PowerBullet", "PassiveSkill", passive=[("bonus_atk", [0.06, 0.12, 0.18, 0.24, 0.3])]),
    perk(13, "Healing potion", "HealingPotion", "Supply", passive=[("regenerate", [0.3])]),
    perk(14, "Gold", "Gold", "Supply", passive=[("add_gold", [50])]),
    perk(15, "Gold pouch", "Gold1000", "Supply", passive=[("add_gold", [1000])], ads=1),
]

# Draw weights by world ("0" is every world without a weight of its own).
PERK_CHANCES = [
    ("OldSword", "weapon", {"0": 20}), ("SwordOfLight", "weapon", {"0": 6}),
    ("Crossbow", "weapon", {"0": 18}), ("MagicBall", "skill", {"0": 15}),
    ("Boomerang", "skill", {"0": 12, "1": 15}), ("Torch", "skill", {"0": 10, "1": 0}),
    ("HermesWings", "passive", {"0": 10}), ("IronAnvil", "passive", {"0": 10}),
    ("HolyChalice", "passive", {"0": 10}), ("MagicalMagnet", "passive", {"0": 8}),
    ("ExpBook", "passive", {"0": 8, "1": 12}), ("PowerBullet", "passive", {"0": 10}),
    ("HealingPotion", "supply", {"0": 6}), ("Gold", "supply", {"0": 6}), ("Gold1000", "supply", {"0": 0}),
]

RELICS = [  # id, name code, class, special, cost, value type, formula, cap
    (1, "golden_mask", 0, 0, "500", "percent", "0.02*level", 0.5),
    (2, "old_fossil", 1, 0, "2A", "percent", "0.015*level", 0.4),
    (3, "pirate_treasure", 2, 0, "5A", "percent", "0.03*level|0.01*level", 0.6),
    (4, "ancient_book", 3, 0, "12A", "flat", "5*level", 0),
    (5, "stone_statue", 4, 0, "30A", "percent", "0.02*level", 0.5),
    (6, "ruby_necklace", 5, 0, "80A", "decimal", "0.1*level", 5),
    (7, "star_core", 6, 1, "", "percent", "0.05*level", 1),
]

# Masks whose skills act in battle (outside the summon sequence): "bonded_mask" and "demons_mask" cast
# magic_ball and magic_coin every first value seconds, "priest_mask" slows enemies by its first value,
# "warrior_mask" makes the axe last its first value in seconds.
RELICS += [
    (8, "bonded_mask", 0, 1, "", "flat", "10 - 0.05*level", 0),
    (9, "demons_mask", 0, 1, "", "flat", "9 - 0.04*level", 0),
    (10, "priest_mask", 0, 1, "", "percent", "0.1 + 0.004*level", 0.4),
    (11, "warrior_mask", 0, 1, "", "flat", "6 + 0.05*level", 12),
]

# Two more fossils, so one class holds three relics.
RELICS += [
    (12, "amber_fossil", 1, 0, "150A", "percent", "0.012*level", 0.4),
    (13, "dragon_fossil", 1, 0, "300A", "flat", "2*level", 0),
]

TRAITS = [  # name code, stat, rank, value
    ("sharp", "ATK", 0, 0.03), ("sturdy", "HP", 0, 0.03), ("nimble", "MovementSpeed", 0, 0.02),
    ("keen", "CritChance", 1, 0.02), ("brutal", "CritDmg", 1, 0.08), ("swift", "ASPD", 1, 0.03),
    ("titan", "HP", 2, 0.08), ("slayer", "BossDmg", 2, 0.06),
]

# From rank C up, one trait per stat the hero model takes from traits, so every rank can be rolled.
TRAIT_STATS = [("ATK", 1.0), ("HP", 1.0), ("CritDmg", 2.0), ("PetDmg", 1.5), ("SkillDmg", 1.5),
               ("GoldObtain", 1.0)]
TRAIT_RANK_VALUES = {3: 0.10, 4: 0.14, 5: 0.20, 6: 0.28, 7: 0.38, 8: 0.50}  # C to SSS
TRAIT_RANK_NAMES = ["f", "e", "d", "c", "b", "a", "s", "ss", "sss"]
TRAITS += [("%s_%s" % (stat.lower(), TRAIT_RANK_NAMES[rank]), stat, rank, round(value * scale, 3))
           for rank, value in TRAIT_RANK_VALUES.items() for stat, scale in TRAIT_STATS]

# Each further SSS trait equipped adds the next bonus of the list to those before it.
TRAIT_SYNERGY_BONUS = [{"ATK": 0.05}, {"HP": 0.05}, {"CritDmg": 0.1}, {"ATK": 0.1, "HP": 0.1},
                       {"HPRecoveryPercent": 0.02}]

MASTERY = [  # type, boost, max level, formula, cost, tier, requires (node numbers: positions in the tree from 0)
    ("common", "ATK", 10, "0.01*level", 1, 0, []),
    ("common", "HP", 10, "0.01*level", 1, 0, []),
    ("common", "GoldObtain", 5, "0.02*level", 2, 1, [0]),
    ("common", "ExperienceAcquisition", 5, "0.02*level", 2, 1, [1]),
    ("common", "SkillDmg", 5, "0.03*level", 3, 2, [2, 3]),
    ("common", "MoveSpeed", 3, "0.02*level", 3, 2, [2, 3]),
    ("promotion", "BaseATK", 5, "0.04*level", 2, 0, []),
    ("promotion", "ASPD", 5, "0.02*level", 3, 1, [0]),
    ("promotion", "BattleTimeLimit", 3, "5*level", 4, 2, [1]),
]

# ---- enemies, weapons, rooms, chapters -----------------------------------------------------------------

ENEMIES = [  # name code, class, move, attack, hp, atk, speed, cooldown
    ("orc1", "orc", "Walk", "Melee", 60, 8, 1.4, 1.2),
    ("act1_orc1", "orc", "Walk", "Melee", 45, 6, 1.5, 1.2),
    ("slime1", "slime", "Walk", "Melee", 30, 5, 1.1, 1.5),
    ("slime2", "slime", "Walk", "Melee", 55, 7, 1.0, 1.5),
    ("orc2", "orc", "Walk", "Melee", 90, 10, 1.3, 1.2),
    ("orc3", "orc_thrower", "Walk", "Gunner", 70, 9, 1.2, 2.0),
    ("goblin1", "goblin", "Walk", "Gunner", 50, 7, 1.8, 1.6),
    ("bat1", "bat", "Fly", "Gunner", 35, 6, 2.2, 1.8),
    ("eyebat1", "eyebat", "Fly", "Gunner", 60, 9, 1.6, 2.5),
    ("mushroom1", "mushroom", "Walk", "Melee", 80, 6, 0.9, 1.4),
    # A story boss has 20 s: its health is what a new Knight deals in about 12 s at chapter scale 1.
    ("troll1", "boss_troll", "Walk", "Melee", 150, 12, 1.0, 2.0),
    ("cyclop1", "boss_cyclop", "Walk", "Gunner", 220, 14, 0.9, 2.4),
    # The boss raid and fallen warrior draw their bosses from these (a boss raid sets their health and attack
    # from its level row); no story room uses them.
    ("orc4", "orc", "Walk", "Melee", 110, 11, 1.3, 1.2),
    ("orc5", "orc", "Walk", "Melee", 130, 12, 1.2, 1.2),
    ("eyebat3", "eyebat", "Fly", "Gunner", 90, 11, 1.5, 2.5),
    ("skeleton1", "skeleton", "Walk", "Melee", 70, 9, 1.4, 1.3),
    ("skeleton3", "skeleton", "Walk", "Melee", 90, 10, 1.3, 1.3),
    ("skeleton4", "skeleton", "Walk", "Melee", 100, 11, 1.3, 1.3),
    ("skeleton5", "skeleton", "Walk", "Melee", 110, 12, 1.2, 1.3),
    ("skeleton6", "skeleton", "Walk", "Melee", 130, 13, 1.2, 1.3),
    # The challenge dungeon draws its waves' enemies from the story kinds and these; no story room uses them.
    ("eyebat2", "eyebat", "Fly", "Gunner", 75, 10, 1.5, 2.5),
    ("bug1", "bug", "Walk", "Melee", 40, 6, 1.7, 1.1),
    ("bug2", "bug", "Walk", "Melee", 60, 8, 1.6, 1.1),
    ("bug3", "bug", "Walk", "Melee", 85, 10, 1.5, 1.1),
    ("flower1", "flower", "Walk", "Gunner", 50, 7, 0.6, 2.2),
    ("flower2", "flower", "Walk", "Gunner", 70, 9, 0.6, 2.2),
    ("flower3", "flower", "Walk", "Gunner", 95, 11, 0.6, 2.2),
    # The tyrant dragon's health and attack are its level rows' own: its room scales a base of 1. It walks in
    # slowly until the hero is in its reach.
    ("tyrant_dragon", "dragon", "Walk", "Gunner", 1, 1, 0.5, 10.0),
]

ENEMY_WEAPONS = [
    dict(name_code="orc3_spear", fire_type="Throw", bullets_per_shot=1, bullet_speed=7, bullet_gravity_scale=1,
         data=dict(range=6)),
    dict(name_code="goblin1_dagger", fire_type="Throw", bullets_per_shot=1, bullet_speed=9, bullet_gravity_scale=0.6,
         data=dict(range=7)),
    dict(name_code="bat1_spit", fire_type="SpreadShoot", bullets_per_shot=3, bullet_delta_angle=15,
         bullet_speed=6, data=dict(range=6.5, bullet_prefab="bullet_spit")),
    dict(name_code="eyebat1_beam", fire_type="None", bullets_per_shot=1, bullet_speed=0, be_lazer=1,
         data=dict(range=8, ignore_ground=1)),
    dict(name_code="cyclop1_rock", fire_type="Throw", bullets_per_shot=1, bullet_speed=8, bullet_gravity_scale=1.2,
         boom_at_impact=1, knockback=1.5, batch_count=3, batch_delay=0.4, data=dict(range=9, bullet_prefab="rock")),
    dict(name_code="cyclop1_eye", fire_type="RoundShoot", bullets_per_shot=12, bullet_delta_angle=30,
         bullet_speed=5, data=dict(range=10, aim_at_player=0)),
]

WEAPON_FIELDS = ["fire_type", "bullets_per_shot", "bullet_delta_time", "bullet_speed", "bullet_delta_angle",
                 "phase1", "knockback", "bullet_accelerate", "bullet_gravity_scale", "angle_velocity",
                 "boom_at_impact", "ground_reflect", "homing", "piercing", "removable", "reflect_count",
                 "batch_count", "batch_delay", "bullet_angle_accuracy"]

HERO_WEAPONS = [  # name code, name, class, damage, rate, range, bullet speed
    ("knight_sword", "Knight's sword", 3, 22, 1.0, 1.6, 0),
    ("archer_bow", "Hunting bow", 1, 16, 1.4, 6.5, 14),
    ("pirate_pistol", "Flintlock", 2, 19, 1.2, 5.0, 16),
    ("wizard_staff", "Oak staff", 4, 18, 1.1, 6.0, 10),
]


# Chapter scales over the play order s = 0 .. 99. A hero who spends the gold of each chapter on gold stats,
# cheapest first, gains about the same attack and health per chapter (roughly ATK 60 + 23 s, HP 270 + 30 s
# without gear), so enemy health follows his attack and enemy attack his health, both linearly; attack rises
# by a further 2 % of its base per chapter, so the story keeps getting harder. Exponential scales outrun him
# within a few levels. The tenth chapter of a level has a stronger boss.
HP_GROWTH, ATK_GROWTH, ATK_HARDER, GOLD_GROWTH = 0.38, 0.12, 0.02, 0.05
LAST_CHAPTER_BOSS_HP, LAST_CHAPTER_BOSS_ATK = 1.4, 1.2


def chapter_rows():
    rows = []
    for level in range(1, 11):
        for chapter in range(1, 11):
            step = (level - 1) * 10 + (chapter - 1)
            hp = 1 + HP_GROWTH * step
            atk = (1 + ATK_GROWTH * step) * (1 + ATK_HARDER * step)
            rows.append({
                "id": len(rows) + 1, "version": "1", "index": len(rows) + 1, "world": "1", "level": level,
                "name_code": "1_%d_%d" % (level, chapter),
                "hp_scale": "%.4g" % hp, "atk_scale": "%.4g" % atk,
                "hp_boss_scale": "%.4g" % (hp * (LAST_CHAPTER_BOSS_HP if chapter == 10 else 1.0)),
                "atk_boss_scale": "%.4g" % (atk * (LAST_CHAPTER_BOSS_ATK if chapter == 10 else 1.0)),
                "gold_scale": "%.2f" % (1 + GOLD_GROWTH * step),
            })
    return rows


# Side-mode levels 1 to 30. A boss raid boss has a tenth of the row's scales as health and attack whatever its
# kind; gold rush bosses have the row's health. Level 1 is meant for the hero that has cleared chapter 5.
DUNGEON_LEVELS = 30


def boss_raid_rows():
    return [{"id": level, "version": "1", "level": level,
             "hp_scale": "%.4g" % (3000 * 1.3 ** (level - 1)), "atk_scale": "%.4g" % (100 * 1.24 ** (level - 1)),
             "reward": 20 + 5 * (level - 1), "stat_sub": {"hp": [], "atk": []}}
            for level in range(1, DUNGEON_LEVELS + 1)]


def gold_rush_rows():
    return [{"id": level, "version": "1", "level": level, "hp": "%.4g" % (400 * 1.3 ** (level - 1)),
             "reward": "%d" % round_to(1000 * 1.15 ** (level - 1), 10)}
            for level in range(1, DUNGEON_LEVELS + 1)]


def mastery_rows():
    """A node's number is its position among the rows of its tree, counted from 0: the tab draws the lines
    of `require` to the nodes at those positions."""
    rows, numbers = [], {}
    for i, (t, b, m, fn, c, g, req) in enumerate(MASTERY):
        n = numbers.get(t, 0)
        numbers[t] = n + 1
        assert all(r < n for r in req), "a node requires only nodes above it in its tree"
        rows.append({"id": i + 1, "version": "1", "mastery_id": "%s_%d" % (t, n), "type": t, "boost": b,
                     "max_level": m, "value_fn": fn, "cost": c, "condition": {"group": g, "require": req}})
    return rows


def room_rows():
    rows = []
    for world, count, hp_step, dmg_step in ((1, 20, 0.05, 0.03), (1000, 30, 0.1, 0.06)):
        for n in range(1, count + 1):
            rows.append({
                "id": len(rows) + 1, "version": 1, "worldId": world, "room_number": n,
                "ehpi": round(hp_step * (n - 1), 3), "edmgi": round(dmg_step * (n - 1), 3),
                "level_bucket": "w%d_b%d" % (world, (n - 1) // 5 + 1),
                "data": {"core_xp_min": 2 + n // 4, "core_xp_max": 4 + n // 3, "player_xp_min": 5 + n,
                         "player_xp_max": 8 + 2 * n, "gold_min": 10 + 3 * n, "gold_max": 20 + 5 * n, "reach": n},
                "gachabox": ["Orange_Shining_Box"] if n % 10 == 0 else [],
            })
    return rows


# ---- levels, talents, stamina, towers ------------------------------------------------------------------

def player_level_rows():
    rows = []
    for level in range(1, 51):
        rewards = [reward("gold", round_to(200 + 60 * level, 10)), reward("ruby", 10 + 2 * (level // 5))]
        if level % 5 == 0:
            rewards.append(reward("hero_material", 5 * (level // 5)))
        if level % 10 == 0:
            rewards.append(reward("equipment", 1, rarity=2 + level // 25, level=1))
        rows.append({"id": level, "version": 1, "level": level,
                     "xp": round_to(60 * level ** 1.5 + 40 * level, 10),
                     "rewards": rewards, "reward_amount": len(rewards)})
    return rows


# ---- talents ----------------------------------------------------------------------------------------
# Ten talents drawn at random for gold (the draw animation lights ten distinct ones); StartPerk and
# RerollPerk have a single level. Draw numbers start at 0; the first three draws give fixed talents.

TALENTS = ["ATK", "HP", "HPRecovery", "CritChance", "CritDmg", "GoldObtain", "SkillDmg", "BossDmg",
           "StartPerk", "RerollPerk"]
TALENT_LEVELS = {"StartPerk": 1, "RerollPerk": 1}
TALENT_DRAWS = 120
TALENT_FORCED = {0: "ATK", 1: "HP", 2: "ATK"}


def upgrade_rows():
    rows = []
    for name in TALENTS:
        for level in range(1, TALENT_LEVELS.get(name, 30) + 1):
            rows.append({"id": len(rows) + 1, "version": 1, "upgrade_name": name, "level": level})
    return rows


def upgrade_price_rows():
    rows = []
    for n in range(TALENT_DRAWS):
        rows.append({"id": n + 1, "version": 1, "number": n, "price": round_to(100 * 1.06 ** n, 10),
                     "unlock_level": min(50, 1 + n // 3), "force": TALENT_FORCED.get(n, ""), "exclude": ""})
    return rows


def main():
    write("DBHeroConfig", HEROES)
    write("DBHeroSkill", [{"id": i, "name": n, "name_code": c, "cool_down": cd, "charge": ch, "version": 1,
                           "hero_ref_id": h, "require_joystick": j, "require_aim": a, "desc": c + "_desc",
                           "data": d} for i, n, c, cd, ch, h, j, a, d in HERO_SKILLS])
    write("DBHeroUpgrade", HERO_UPGRADE)
    write("DBSkin", [{"id": i, "version": 1, "type": t, "name_code": c, "name": n, "item_code": item,
                      "skin_name": s, "rarity": r, "place": p} for i, t, c, n, item, s, r, p in SKINS])
    write("DBPet", [{"id": i, "version": 1, "namecode": c, "rarity": r, "rank": k, "pet_class": {"list_class": cl},
                     "aspd": a} for i, c, r, k, cl, a in PETS])
    write("DBSkill", [{"id": i, "namecode": c, "version": "1", "rarity": r, "owned_effect": {"ATK": 0.02 * (r + 1)},
                       "data": {"list_fn_value": [], "list_value": v}, "cooldown": cd, "duration": du}
                      for i, c, r, cd, du, v in SKILLS])
    write("DBPerk", PERKS)
    write("DBPerkChance", [{"id": i + 1, "version": 1, "perk": p, "tag": t, "tag_weight": 1, "data": d}
                           for i, (p, t, d) in enumerate(PERK_CHANCES)])
    write("DBRelic", [{"id": i, "version": "1", "namecode": c, "relic_class": k, "special": s,
                       "unlock_cost": {"cost": cost} if cost else None,
                       "skill_data": {"namecode": c, "cooldown": 0, "list_value": [], "value_type": vt,
                                      "fn_value": fn, "max_value": mx}}
                      for i, c, k, s, cost, vt, fn, mx in RELICS])
    write("DBTrait", [{"id": i + 1, "version": "1", "namecode": c, "trait_type": s, "rank": r, "value": v}
                      for i, (c, s, r, v) in enumerate(TRAITS)])
    write("DBMastery", mastery_rows())
    write("DBEnemy", [{"id": i + 1, "version": 1, "name_code": c, "enemy_class": cl, "move_type": mv,
                       "atk_type": at, "hp": hp, "atk": atk, "move_speed": sp, "atk_cd": cd,
                       "data": {"always_anim_run": mv == "Fly"}}
                      for i, (c, cl, mv, at, hp, atk, sp, cd) in enumerate(ENEMIES)])
    weapons = []
    for i, w in enumerate(ENEMY_WEAPONS):
        row = {"id": i + 1, "version": 1, "name_code": w["name_code"]}
        for field in WEAPON_FIELDS:
            row[field] = w.get(field, "None" if field == "fire_type" else (1 if field == "batch_count" else 0))
        data = {"ignore_ground": 0, "aim_at_player": 1, "default_aim_angle": 0, "range": 10, "bullet_prefab": ""}
        data.update(w.get("data", {}))
        row["data"] = data
        row["be_lazer"] = w.get("be_lazer", 0)
        weapons.append(row)
    write("DBEnemyWeapon", weapons)
    write("DBWeaponConfig", [{"id": i + 1, "name": n, "name_code": c, "hero_class": k, "dmg": d, "rate": r,
                              "reload": 0, "range": rg, "knock_back": 0.3, "bullet_speed": bs, "bullet_per_shot": 1,
                              "delta_time_bullet": 0, "bullets": 0, "weapon_pose": k, "piercing": 0,
                              "accurency": 1, "r_rarity": 1.1, "r_level": 0.05, "version": 1, "weaponId": i + 1,
                              "bullet_color": "", "bullet_type": 0, "bullet_size": 1, "rarity": 0, "sub_rarity": 0,
                              "base_power": round(d * r * 2), "r_const": 1, "special_type": 0, "skill_data": None}
                             for i, (c, n, k, d, r, rg, bs) in enumerate(HERO_WEAPONS)])
    write("DBRoom", room_rows())
    write("DBChapter", chapter_rows())
    write("DBBossRaid", boss_raid_rows())
    write("DBGoldRush", gold_rush_rows())
    write("DBMissionConfig", [{"id": n, "act_ref_id": 1, "missionId": 100 + n, "name": "mission_1_%d" % n,
                               "number": n, "desc": "", "version": 1, "data_version": 1, "hard_mode_require": 0,
                               "normal_require": n - 1, "power": 100 * n, "power_hard": 250 * n,
                               "data": {"drop_gold": 20 + 10 * n}} for n in range(1, 11)])
    write("DBLevelInGame", [{"id": l, "level": l, "exp": round(8 + 4 * (l - 1) + 0.3 * (l - 1) ** 2, 1)}
                            for l in range(1, 61)])
    write("DBWorldConfig", [
        {"id": 1, "name_code": "map_world_1", "type": "story", "version": 1, "index": 1,
         "rewards": [reward("gold", 300), reward("material", 1), reward("hero_material", 5)]},
        {"id": 2, "name_code": "map_world_2", "type": "story", "version": 1, "index": 2,
         "rewards": [reward("gold", 600), reward("material", 2), reward("hero_material", 10)]},
        {"id": 3, "name_code": "map_endless", "type": "endless", "version": 1, "index": 1000,
         "rewards": [reward("gold", 100), reward("material", 1), reward("hero_material", 2)]},
    ])
    write("DBPlayerLevel", player_level_rows())
    write("DBUpgrade", upgrade_rows())
    write("DBUpgradePrice", upgrade_price_rows())
    write("DBStaminaConfig", [
        {"id": 1, "version": 1, "staminaId": 1, "type": 0, "value": 10, "price_unit": "ruby", "price": 50,
         "count": 0, "iap_id": ""},
        {"id": 2, "version": 1, "staminaId": 2, "type": 0, "value": 5, "price_unit": "ad", "price": 0,
         "count": 3, "iap_id": ""},
        {"id": 3, "version": 1, "staminaId": 3, "type": 0, "value": 60, "price_unit": "usd", "price": 0,
         "count": 2, "iap_id": "com.vexbolt.stamina60"},
    ])
    write("DBTower", [
        {"id": 1, "version": 1, "name_code": "tower_fire", "is_lock": 0, "price_unit": "key_gold", "price": 1,
         "floor": 10, "data": {"enemy_v": 1, "v_effect": 0.2, "ehpi": 0.1, "edmgi": 0.05}},
        {"id": 2, "version": 1, "name_code": "tower_ice", "is_lock": 1, "price_unit": "key_silver", "price": 2,
         "floor": 10, "data": {"enemy_v": 2, "v_effect": 0.25, "ehpi": 0.15, "edmgi": 0.08}},
    ])
    write("DBGachaBox", [
        {"id": 1, "version": 1, "boxId": "Orange_Shining_Box", "item": "Gold", "icon": "", "tag": "", "rarity": 0,
         "min": 300, "max": 801, "random_each": 0, "chance": 0, "weight": 50, "data": {}},
        {"id": 2, "version": 1, "boxId": "Orange_Shining_Box", "item": "Ruby", "icon": "", "tag": "", "rarity": 0,
         "min": 10, "max": 31, "random_each": 0, "chance": 0, "weight": 30, "data": {}},
        {"id": 3, "version": 1, "boxId": "Orange_Shining_Box", "item": "HeroMaterial", "icon": "", "tag": "",
         "rarity": 0, "min": 5, "max": 16, "random_each": 0, "chance": 0, "weight": 20, "data": {}},
    ] + shop_boxes(4))


# The boxes the shop rolls (scripts/gen-economy-tables.py writes the shop items naming them): a gear chest of
# one random piece, mostly Common, silver, golden, special and hero-shard chests, fixed gold and ruby packs, and
# the daily deals.
def shop_boxes(first_id):
    def row(box, item, tag, rarity, amount, weight):
        return {"version": 1, "boxId": box, "item": item, "icon": "", "tag": tag, "rarity": rarity,
                "min": amount, "max": amount + 1, "random_each": 0, "chance": 0, "weight": weight, "data": {}}
    rows = [row("Chest_Gear", "Equipment", "random", 0, 1, 70), row("Chest_Gear", "Equipment", "random", 1, 1, 25),
            row("Chest_Gear", "Equipment", "random", 2, 1, 5), row("Shop_Gold_Small", "Gold", "", 0, 1000, 1),
            row("Shop_Gold_Big", "Gold", "", 0, 6000, 1), row("Shop_Ruby_Daily", "Ruby", "", 0, 20, 1),
            row("Chest_Silver", "Equipment", "random", 0, 1, 90), row("Chest_Silver", "Equipment", "random", 1, 1, 10),
            row("Chest_Golden", "Equipment", "random", 1, 1, 70), row("Chest_Golden", "Equipment", "random", 2, 1, 30),
            row("Chest_Special", "Equipment", "random", 2, 1, 80), row("Chest_Special", "Equipment", "random", 3, 1, 20),
            row("Chest_HeroShard", "HeroMaterial", "", 0, 10, 1), row("Shop_Gold_Medium", "Gold", "", 0, 2000, 1),
            row("Shop_Ruby_Small", "Ruby", "", 0, 500, 1), row("Shop_Ruby_Big", "Ruby", "", 0, 2600, 1),
            row("Daily_Gold", "Gold", "", 0, 500, 1), row("Daily_Material", "HeroMaterial", "", 0, 20, 1),
            row("Daily_Ruby", "Ruby", "", 0, 80, 1)]
    # The battle pass packs and the offer packs, every row of a box given (no weights): rubies and gold or
    # hero material, growing with the price.
    rows += [row("BattlePass_Normal", "Ruby", "", 0, 300, 0), row("BattlePass_Plus", "Ruby", "", 0, 800, 0),
             row("BattlePass_Plus", "HeroMaterial", "", 0, 30, 0)]
    for box, ruby, gold in [("Offer_Pack1", 300, 5000), ("Offer_Pack2", 800, 20000), ("Offer_Pack3", 1800, 50000),
                            ("Offer_SuperPack", 4000, 120000)]:
        rows += [row(box, "Ruby", "", 0, ruby, 0), row(box, "Gold", "", 0, gold, 0)]
    # The piggy bank's rubies by level: a level's bank ranges from the previous box's amount to its own.
    rows += [row("PiggyBank%d" % n, "Ruby", "", 0, amount, 1)
             for n, amount in enumerate([300, 600, 1000, 1500, 2200, 3000], 1)]
    return [dict({"id": first_id + i}, **r) for i, r in enumerate(rows)]


if __name__ == "__main__":
    main()
    companion_config()
