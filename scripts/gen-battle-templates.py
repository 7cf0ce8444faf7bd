#!/usr/bin/env python3
"""Writes the authored values of the battle templates: one assets/templates/enemies/<name_code>.json per
shipped enemy row of assets/db/DBEnemy.json, and the skeleton file assets/animation/<skeleton>.json of each
(bones, slots, and the animations "run", "idle", "attack", "hitted"; "attack" raises the event "attack"
where the kind strikes); one assets/templates/heroes/<name_code>.json per shipped hero of
assets/db/DBHeroConfig.json with its skeleton (the battle animations, "Level_Up", the menu poses and
dances, and the bone "aim_taget" that shots leave from); one assets/templates/bullets/<name>.json per hero
bullet and one assets/templates/bullets/e_bullet_<name_code>.json per shipped gunner plus the fallback
"e_bullet_flower1" that every other kind loads (collider, body, flight numbers, sprite, trail and impact
effect); one assets/templates/uniqueskills/<name>.json per hero unique skill (the skill object's fields,
its bullet and companion templates, its bullets, the bat's, the avatar's and the effects' looks) with the
skeletons of the bat and the avatar; the skeleton of the first-start story comic,
assets/animation/StoryIntro.json; and the chest of the reward reveal with its rarity burst,
assets/animation/ChestAnimation.json and assets/animation/ChestOpenEffect.json; and the gear fusion looks,
assets/animation/FuseAll.json, FuseAllEffect.json and FusionResult.json; and the alchemy's figure of the
fragment craft, assets/animation/AlchemyFragment.json, with the alchemy popup's template data
assets/templates/ui/PopupCastleAlchemy.json; and the timing of the season event's wheel and spin button,
assets/animation/SeasonEventSpinner.json and SeasonEventSpinButton.json; and the skeleton of the ball
board's enemy, assets/animation/ghost4.json.

The output is committed; the build reads the JSON files and never runs this script. Edit the table here,
run `python3 scripts/gen-battle-templates.py`, and commit both. Later battle families add their own tables.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ENEMIES = os.path.join(ROOT, "assets", "templates", "enemies")
HEROES = os.path.join(ROOT, "assets", "templates", "heroes")
BULLETS = os.path.join(ROOT, "assets", "templates", "bullets")
ANIMATION = os.path.join(ROOT, "assets", "animation")

# Body shapes: (figure width, figure height, mass) per look; the colliders follow the figure size.
LOOKS = {
    "orc": (1.2, 1.6, 1.2),
    "slime": (1.0, 0.8, 0.8),
    "goblin": (1.0, 1.3, 0.9),
    "bat": (1.0, 0.8, 0.6),
    "mushroom": (1.0, 1.2, 1.0),
    "big": (2.0, 2.6, 4.0),
    "dragon": (3.0, 3.0, 20.0),
}

# name code -> (look, attack event time in the attack animation or None to strike at its start, weapon)
KINDS = {
    "orc1": ("orc", 0.45, "club"),
    "act1_orc1": ("orc", 0.45, "club"),
    "slime1": ("slime", None, None),
    "slime2": ("slime", None, None),
    "orc2": ("orc", 0.45, "axe"),
    "orc3": ("orc", 0.5, "bow"),
    "goblin1": ("goblin", 0.4, "sling"),
    "bat1": ("bat", None, None),
    "eyebat1": ("bat", 0.35, None),
    "mushroom1": ("mushroom", None, None),
    "troll1": ("big", 0.6, "club"),
    "cyclop1": ("big", 0.6, "rock"),
    "eyebat2": ("bat", 0.35, None),
    "bug1": ("slime", None, None),
    "bug2": ("slime", None, None),
    "bug3": ("slime", None, None),
    "flower1": ("mushroom", 0.4, None),
    "flower2": ("mushroom", 0.4, None),
    "flower3": ("mushroom", 0.4, None),
    "tyrant_dragon": ("dragon", None, None),
}

# The tyrant dragon plays "attack_start" once before its volley and "attack_loop" while it fires; it keeps
# the plain "attack" every enemy skeleton has.
DRAGON_ANIMATIONS = [
    {"name": "idle", "duration": 1.2},
    {"name": "run", "duration": 1.0},
    {"name": "attack", "duration": 0.7},
    {"name": "attack_start", "duration": 1.0},
    {"name": "attack_loop", "duration": 0.6},
    {"name": "hitted", "duration": 0.3},
]


def dump(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=2)
        f.write("\n")


def skeleton(look, event_time, weapon, fly):
    width, height, _ = LOOKS[look]
    body_y = height * 0.35 + (0.4 if fly else 0.0)
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "y": round(body_y, 3)},
        {"name": "head", "parent": "body", "y": round(height * 0.38, 3)},
    ]
    slots = [
        {"name": "body", "bone": "body", "attachment": "body"},
        {"name": "head", "bone": "head", "attachment": "head"},
    ]
    if weapon:
        bones.append({"name": "weapon", "parent": "body", "x": round(width * 0.38, 3), "y": 0.1})
        slots.append({"name": "weapon", "bone": "weapon", "attachment": weapon})
    attack = {"name": "attack", "duration": 0.7}
    if event_time is not None:
        attack["events"] = [{"name": "attack", "time": event_time}]
    return {
        "bones": bones,
        "slots": slots,
        "skins": [{"name": "default"}],
        "animations": [
            {"name": "idle", "duration": 1.0},
            {"name": "run", "duration": 0.8},
            attack,
            {"name": "hitted", "duration": 0.3},
        ],
    }


def template(row, look):
    width, height, mass = LOOKS[look]
    fly = row.get("move_type") == "Fly"
    lift = 0.4 if fly else 0.0
    return {
        "name_code": row["name_code"],
        "body": {"mass": mass, "size": [round(width * 0.6, 3), round(height * 0.7, 3)],
                 "offset": [0, round(height * 0.35 + lift, 3)]},
        "hit_box": {"size": [round(width * 0.75, 3), round(height * 0.8, 3)],
                    "offset": [0, round(height * 0.4 + lift, 3)]},
        "attack_box": {"attack_type": row.get("atk_type", "Melee"),
                       "size": [round(width * (4.0 if row.get("atk_type") == "Gunner" else 1.2), 3),
                                round(height * 0.8, 3)],
                       "offset": [round(-width * (2.0 if row.get("atk_type") == "Gunner" else 0.45), 3),
                                  round(height * 0.4 + lift, 3)],
                       "dam_by_touch": False, "touch_modifier": 1},
        "bullet_point": [round(-width * 0.4, 3), round(height * 0.55 + lift, 3)],
        "bullet_template": ENEMY_BULLET_FOLDER + enemy_bullet_name(row),
        "text_anchor": [0, round(height + 0.2 + lift, 3)],
        "shadow": {"size": [round(width * 0.8, 3), 0.25]},
        "bar_offset": [0, round(height + 0.05 + lift, 3)],
        "on_hit_effect": "Prefabs/Gameplay/Characters/Common/Blood",
        "skeleton": row["name_code"],
        "figure_size": [width, height],
    }


# Heroes: name code -> (figure width, figure height, weapon attachment, skin attachments beside default).
# The body and head shapes stand on the ground line under the health bar.
HERO_LOOKS = {
    "Knight": (1.2, 1.6, "gun1", {"gold": {"body": "body_gold", "head": "head_gold"}}),
    "Archer": (1.1, 1.55, "bow1", {}),
    "Pirate": (1.25, 1.6, "pistol1", {}),
    "Wizard": (1.15, 1.7, "staff1", {}),
}


def hero_skeleton(code):
    width, height, weapon, skins = HERO_LOOKS[code]
    scale = height / 1.6
    y = lambda v: round(v * scale, 3)
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": y(0.2)},
        {"name": "body", "parent": "hip", "y": y(0.25)},
        {"name": "head", "parent": "body", "y": y(0.7)},
        {"name": "arm_front", "parent": "body", "x": round(width * 0.125, 3), "y": y(0.15)},
        {"name": "hand", "parent": "arm_front", "x": round(width * 0.25, 3), "y": y(-0.1)},
        {"name": "aim_taget", "parent": "hand", "x": round(width * 0.46, 3), "y": 0.05},
        {"name": "foot_l", "parent": "root", "x": -0.15},
        {"name": "foot_r", "parent": "root", "x": 0.15},
    ]
    slots = [
        {"name": "body", "bone": "body", "attachment": "body"},
        {"name": "head", "bone": "head", "attachment": "head"},
        {"name": "Weapon", "bone": "hand", "attachment": weapon},
        {"name": "Weapon_melee_2_dance", "bone": "hand"},
    ]
    step = lambda times: [{"name": "Foot_step", "time": t} for t in times]
    fire = lambda t: [{"name": "fire", "time": t}]
    dame = lambda t: [{"name": "Dame", "time": t}]
    animations = [
        {"name": "appear", "duration": 0.8, "events": step([0.6])},
        {"name": "idle", "duration": 1.0},
        {"name": "run", "duration": 0.6667, "events": step([0.1667, 0.5])},
        {"name": "hitted", "duration": 0.3},
        {"name": "die", "duration": 1.0},
        {"name": "attack", "duration": 0.4, "events": fire(0.1)},
        {"name": "Level_Up", "duration": 1.2},
        {"name": "skill_1", "duration": 0.6},
        {"name": "skill_1_end", "duration": 0.4},
        {"name": "attack_gun1", "duration": 0.4, "events": fire(0.1)},
        {"name": "attack_gun2", "duration": 0.5, "events": fire(0.15)},
        {"name": "attack_melee_1", "duration": 0.6, "events": dame(0.3)},
        {"name": "attack_melee_2", "duration": 0.7, "events": dame(0.35)},
    ]
    for kind in ("gun1", "gun2", "melee_1", "melee_2"):
        animations.append({"name": "pose_" + kind, "duration": 1.0})
    for kind in ("gun1", "gun2", "melee_1", "melee_2"):
        animations.append({"name": "dance_" + kind, "duration": 1.2})
    skin_list = [{"name": "default"}]
    for name, attachments in skins.items():
        skin_list.append({"name": name, "attachments": attachments})
    return {"bones": bones, "slots": slots, "skins": skin_list, "animations": animations}


def hero_template(code):
    width, height, _, _ = HERO_LOOKS[code]
    return {
        "name_code": code,
        "body": {"mass": 1, "size": [round(width * 0.55, 3), round(height * 0.8, 3)],
                 "offset": [0, round(height * 0.4, 3)]},
        "hit_box": {"size": [round(width * 0.65, 3), round(height * 0.85, 3)],
                    "offset": [0, round(height * 0.44, 3)]},
        "target_point": {"size": [round(width * 0.5, 3), round(height * 0.5, 3)],
                         "offset": [0, round(height * 0.38, 3)]},
        "fire_point": [round(width * 0.6, 3), round(height * 0.56, 3)],
        "text_anchor": [0, round(height + 0.3, 3)],
        "weapon_box": {"size": [round(width, 3), round(height * 0.75, 3)],
                       "offset": [round(width * 0.5, 3), round(height * 0.44, 3)]},
        "shadow": {"size": [round(width * 0.85, 3), 0.25]},
        "bar_offset": [0, round(height + 0.15, 3)],
        "magnet_factor": 0.65,
        "bullet": "Prefabs/Gameplay/Bullet/HeroBullet/bullet_" + code.lower(),
        "skeleton": code,
        "figure_size": [width, height],
    }


# Hero bullets: name code -> (sprite size, speed, trail colour, impact effect). All fly straight on the
# "Bullet" layer as kinematic triggers; the fly type is the shooter's.
HERO_BULLETS = {
    "Knight": ([0.5, 0.12], 9, [1.0, 0.95, 0.7, 0.8], "impact_arrow"),
    "Archer": ([0.6, 0.1], 10, [0.8, 1.0, 0.7, 0.8], "impact_arrow"),
    "Pirate": ([0.22, 0.22], 9, [1.0, 0.75, 0.4, 0.8], "impact_shot"),
    "Wizard": ([0.3, 0.3], 8, [0.6, 0.7, 1.0, 0.8], "impact_magic"),
}


def hero_bullet(code):
    size, speed, colour, impact = HERO_BULLETS[code]
    name = "bullet_" + code.lower()
    return name, {
        "name": name,
        "kind": "hero",
        "collider": {"shape": "circle", "radius": round(min(size) * 0.5 + 0.05, 3), "offset": [0, 0],
                     "trigger": True, "layer": "Bullet"},
        "body_type": "Kinematic",
        "gravity_scale": 0,
        "speed": speed,
        "range": 10,
        "lifetime": 5,
        "piercing": False,
        "curve_MaxSpeed": 2.5,
        "homing_turn_rate": 500,
        "sprite": {"path": "Bullet/HeroBullet/" + name, "size": size, "sorting_order": 150},
        "trail": {"time": 0.15, "width": [round(min(size), 3), 0.02], "color": colour, "sorting_order": 149},
        "impact": "Prefabs/Gameplay/Bullet/Impact/" + impact,
    }


# Enemy bullets: name code -> (sprite size, speed, trail colour or None). Kinematic triggers on the
# "ZombieBullet" layer, which meets the hero's hit box; the gunner launches them straight at the hero.
ENEMY_BULLET_FOLDER = "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/"
ENEMY_BULLETS = {
    "orc3": ([0.5, 0.1], 6, [1.0, 0.85, 0.6, 0.7]),
    "goblin1": ([0.2, 0.2], 5, None),
    "bat1": ([0.2, 0.2], 5, [0.8, 0.5, 1.0, 0.7]),
    "eyebat1": ([0.25, 0.25], 5, [1.0, 0.4, 0.4, 0.7]),
    "cyclop1": ([0.4, 0.4], 4, None),
    "flower1": ([0.22, 0.22], 5, [0.7, 1.0, 0.5, 0.7]),
}


def enemy_bullet_name(row):
    code = row["name_code"]
    return "e_bullet_" + (code if row.get("atk_type") == "Gunner" and code in ENEMY_BULLETS else "flower1")


def enemy_bullet(code):
    size, speed, colour = ENEMY_BULLETS[code]
    name = "e_bullet_" + code
    data = {
        "name": name,
        "kind": "enemy",
        "collider": {"shape": "circle", "radius": round(min(size) * 0.5 + 0.05, 3), "offset": [0, 0],
                     "trigger": True, "layer": "ZombieBullet"},
        "body_type": "Kinematic",
        "gravity_scale": 0,
        "speed": speed,
        "range": 12,
        "lifetime": 5,
        "piercing": False,
        "curve_MaxSpeed": 2.5,
        "homing_turn_rate": 500,
        "sprite": {"path": "Bullet/EnemyBullet/" + name, "size": size, "sorting_order": 150},
        "impact": "Prefabs/Gameplay/Bullet/Impact/impact_enemy",
    }
    if colour is not None:
        data["trail"] = {"time": 0.12, "width": [round(min(size), 3), 0.02], "color": colour,
                         "sorting_order": 149}
    return name, data


# The revive shield over the hero: one bubble slot and its four animations.
REVIVE_SHIELD = {
    "bones": [{"name": "root"}, {"name": "bubble", "parent": "root", "y": 0.7}],
    "slots": [{"name": "bubble", "bone": "bubble", "attachment": "shield"}],
    "skins": [{"name": "default"}],
    "animations": [
        {"name": "start", "duration": 0.4},
        {"name": "loop", "duration": 1.0},
        {"name": "warning", "duration": 0.5},
        {"name": "end", "duration": 0.3},
    ],
}


def main():
    with open(os.path.join(ROOT, "assets", "db", "DBEnemy.json")) as f:
        rows = json.load(f)
    os.makedirs(ENEMIES, exist_ok=True)
    for row in rows:
        code = row["name_code"]
        look, event_time, weapon = KINDS.get(code, ("orc", 0.45, None))
        dump(os.path.join(ENEMIES, code + ".json"), template(row, look))
        figure = skeleton(look, event_time, weapon, row.get("move_type") == "Fly")
        if code == "tyrant_dragon":
            figure["animations"] = DRAGON_ANIMATIONS
        dump(os.path.join(ANIMATION, code + ".json"), figure)
    # The ball board's enemy: no enemy row, its record is made in memory.
    dump(os.path.join(ANIMATION, "ghost4.json"), skeleton("bat", None, None, False))
    with open(os.path.join(ROOT, "assets", "db", "DBHeroConfig.json")) as f:
        heroes = [row["hero_name_code"] for row in json.load(f)]
    os.makedirs(HEROES, exist_ok=True)
    for code in heroes:
        dump(os.path.join(HEROES, code + ".json"), hero_template(code))
        dump(os.path.join(ANIMATION, code + ".json"), hero_skeleton(code))
    dump(os.path.join(ANIMATION, "HeroReviveShield.json"), REVIVE_SHIELD)
    os.makedirs(BULLETS, exist_ok=True)
    for code in heroes:
        if code in HERO_BULLETS:
            name, data = hero_bullet(code)
            dump(os.path.join(BULLETS, name + ".json"), data)
    for code in ENEMY_BULLETS:
        name, data = enemy_bullet(code)
        dump(os.path.join(BULLETS, name + ".json"), data)


# ---- skill objects ------------------------------------------------------------------------------------
# One assets/templates/skills/<code>.json per skill with an object: "fields" override the skill object's
# public fields, "templates" name its effect and projectile templates, "figure" is a skeleton figure on the
# skill object (assets/animation/<skeleton>.json) and "effects" give the look of its effect templates.
SKILLS = os.path.join(ROOT, "assets", "templates", "skills")

SKILL_TEMPLATES = {
    "lightning_strike": {
        "fields": {"lightning_count": 4, "damage_radius": 1},
        "templates": {"lightning_Pref": "Prefabs/Gameplay/Skill/lightning_strike/fx_lightning_bolt"},
        "figure": {"skeleton": "skill_lightning_strike", "position": [0, 2.2], "size": [1.2, 1.2],
                   "sorting_order": 160},
        "effects": {
            "fx_lightning_bolt": {"sprite": "Images/Skill/lightning_strike/fx_lightning_bolt", "size": [0.5, 6],
                                  "offset": [0, 3], "color": [1.0, 0.95, 0.35, 0.9], "sorting_order": 170},
        },
    },
}

# Strike and buff skills: their objects' data, added to the table above.
SKILL_TEMPLATES.update({
    "fury": {
        "templates": {"skillFX_Pref": "Prefabs/Gameplay/Skill/fury/fx_fury_aura"},
        "effects": {
            "fx_fury_aura": {"sprite": "Images/Skill/fury/fx_fury_aura", "size": [1.4, 1.8], "offset": [0, 0.9],
                             "color": [1.0, 0.35, 0.2, 0.55], "sorting_order": 155},
        },
    },
})

# Projectile skills: the thrown bomb's burning patch, the comets, the meteor and the rainbows.
SKILL_FOLDER = "Prefabs/Gameplay/Skill/"
RAINBOW_COLOURS = [[1.0, 0.3, 0.3, 1.0], [1.0, 0.6, 0.2, 1.0], [1.0, 0.95, 0.3, 1.0], [0.4, 1.0, 0.4, 1.0],
                   [0.3, 0.7, 1.0, 1.0], [0.45, 0.35, 1.0, 1.0], [0.8, 0.4, 1.0, 1.0]]
SKILL_TEMPLATES.update({
    "burn": {
        "fields": {"burn_time": 6, "throw_time": 0.4},
        "templates": {"bullet_burn": SKILL_FOLDER + "burn/bullet_burn_bomb",
                      "fire_burn_ref": SKILL_FOLDER + "burn/fx_burn_fire"},
        "effects": {
            "fx_burn_fire": {"sprite": "Images/Skill/burn/fx_burn_fire", "size": [2, 0.8], "offset": [0, 0.2],
                             "color": [1.0, 0.5, 0.15, 0.8], "sorting_order": 140},
        },
    },
    "comet_shower": {
        "fields": {"comet_count": 8, "explosion_radius": 1},
        "templates": {"m_Comet_Ref": SKILL_FOLDER + "comet_shower/bullet_comet"},
    },
    "meteorite": {
        "templates": {"m_Meteorite_Ref": SKILL_FOLDER + "meteorite/bullet_meteorite"},
    },
    "ultimate_rainbow": {
        "fields": {"rainbowCount": 7, "explosionRadius": 2},
        "templates": {"listRainbowPref": [SKILL_FOLDER + "ultimate_rainbow/bullet_rainbow_%d" % i
                                          for i in range(len(RAINBOW_COLOURS))]},
    },
})


def skill_bullet(code, name, size, speed, colour, piercing=True, curve=False, impact="impact_magic"):
    return {
        "name": name,
        "kind": "hero",
        "collider": {"shape": "circle", "radius": round(min(size) * 0.5, 3), "offset": [0, 0],
                     "trigger": True, "layer": "Bullet"},
        "body_type": "Kinematic",
        "gravity_scale": 1 if curve else 0,
        "speed": speed,
        "range": 10,
        "lifetime": 5,
        "piercing": piercing,
        "curve_MaxSpeed": 12 if curve else 2.5,
        "homing_turn_rate": 500,
        "sprite": {"path": "Images/Skill/%s/%s" % (code, name), "size": size, "sorting_order": 165},
        "trail": {"time": 0.2, "width": [round(min(size) * 0.8, 3), 0.02], "color": colour, "sorting_order": 164},
        "impact": "Prefabs/Gameplay/Bullet/Impact/" + impact,
    }


SKILL_BULLETS = [
    ("burn", "bullet_burn_bomb", [0.4, 0.4], 10, [1.0, 0.45, 0.1, 0.8], False, True),
    ("comet_shower", "bullet_comet", [0.6, 0.35], 10, [1.0, 0.8, 0.4, 0.9], True, False),
    ("meteorite", "bullet_meteorite", [0.9, 0.6], 8, [1.0, 0.5, 0.2, 0.9], True, False),
] + [("ultimate_rainbow", "bullet_rainbow_%d" % i, [0.9, 0.3], 8, c, True, False)
     for i, c in enumerate(RAINBOW_COLOURS)]


# Placed-strike skills: the chess piece, the trap and its explosion, the swords.
SKILL_TEMPLATES.update({
    "checkmate": {
        "fields": {"attack_count": 6, "explosion_radius": 1},
        "templates": {"chessHolder_Pref": SKILL_FOLDER + "checkmate/fx_chess_piece",
                      "impact_Pref": SKILL_FOLDER + "checkmate/fx_checkmate_impact"},
        "effects": {
            "fx_chess_piece": {"sprite": "Images/Skill/checkmate/fx_chess_piece", "size": [0.8, 1.4],
                               "offset": [0, 0.7], "color": [0.95, 0.95, 1.0, 1.0], "sorting_order": 166,
                               "figure": {"skeleton": "skill_checkmate_chess", "position": [0, 0.7],
                                          "size": [0.8, 1.4], "sorting_order": 167}},
            "fx_checkmate_impact": {"sprite": "Images/Skill/checkmate/fx_checkmate_impact", "size": [1.6, 0.6],
                                    "offset": [0, 0.1], "color": [0.8, 0.8, 1.0, 0.8], "sorting_order": 168},
        },
    },
    "explosion_trap": {
        "fields": {"explosion_radius": 1},
        "templates": {"trap_pref": SKILL_FOLDER + "explosion_trap/fx_trap",
                      "trap_impact_pref": SKILL_FOLDER + "explosion_trap/fx_trap_explosion"},
        "effects": {
            "fx_trap": {"sprite": "Images/Skill/explosion_trap/fx_trap", "size": [1.0, 0.5], "offset": [0, 0.25],
                        "color": [0.9, 0.55, 0.15, 1.0], "sorting_order": 141,
                        "figure": {"skeleton": "skill_explosion_trap", "position": [0, 0.25], "size": [1.0, 0.5],
                                   "sorting_order": 142}},
            "fx_trap_explosion": {"sprite": "Images/Skill/explosion_trap/fx_trap_explosion", "size": [2, 2],
                                  "offset": [0, 0.5], "color": [1.0, 0.6, 0.2, 0.85], "sorting_order": 169},
        },
    },
    "the_light_of_justice": {
        "fields": {"justiceSwordCount": 6, "explosionRadius": 1},
        "templates": {"m_JusticeSword_Ref": SKILL_FOLDER + "the_light_of_justice/fx_justice_sword"},
        "effects": {
            "fx_justice_sword": {"sprite": "Images/Skill/the_light_of_justice/fx_justice_sword", "size": [0.4, 1.6],
                                 "offset": [0, 0.8], "color": [1.0, 0.95, 0.6, 1.0], "sorting_order": 166},
        },
    },
})

# Delayed-strike skills: the rising light, the reaper and the devil (its sprite is the darkening overlay).
SKILL_TEMPLATES.update({
    "light_comes_from_dust": {
        "fields": {"skillAoeRadius": 3, "attackDelay": 1.8},
        "templates": {"animPref": SKILL_FOLDER + "light_comes_from_dust/fx_light_dust"},
        "effects": {
            "fx_light_dust": {"sprite": "Images/Skill/light_comes_from_dust/fx_light_dust", "size": [1.2, 8],
                              "offset": [0, 4], "color": [1.0, 1.0, 0.8, 0.6], "sorting_order": 139,
                              "figure": {"skeleton": "skill_light_comes_from_dust", "position": [0, 4],
                                         "size": [1.2, 2], "sorting_order": 140}},
        },
    },
    "death_calls": {
        "templates": {"anim_pref": SKILL_FOLDER + "death_calls/fx_death_calls"},
        "effects": {
            "fx_death_calls": {"sprite": "Images/Skill/death_calls/fx_death_calls", "size": [1.2, 1.8],
                               "offset": [0, 0.9], "color": [0.35, 0.2, 0.5, 0.9], "sorting_order": 166,
                               "figure": {"skeleton": "skill_death_calls", "position": [0, 0.9],
                                          "size": [1.2, 1.8], "sorting_order": 167}},
        },
    },
    "devil_diablo": {
        "templates": {"devilDiablo": SKILL_FOLDER + "devil_diablo/fx_devil_diablo"},
        "effects": {
            "fx_devil_diablo": {"sprite": "Images/Skill/devil_diablo/fx_devil_diablo", "size": [3, 3],
                                "offset": [0, 1.5], "color": [0, 0, 0, 0], "sorting_order": 168,
                                "figure": {"skeleton": "skill_devil_diablo", "position": [0, 1.5],
                                           "size": [2, 2.5], "sorting_order": 167}},
        },
    },
})

# Damage-field and thrown-projectile skills: the planets, the swarm, the storm (its particles are part of
# the skill object and hang over the hero), the axe, the ball, the coin and the arrow. The skills set the
# planets' speed and range and the coin's speed; the axe's and the arrow's flight are their bullets' own.
SKILL_TEMPLATES.update({
    "death_planets": {
        "templates": {"blackDeathPlanetPref": SKILL_FOLDER + "death_planets/bullet_planet_black",
                      "greenDeathPlanetPref": SKILL_FOLDER + "death_planets/bullet_planet_green",
                      "yellowDeathPlanetPref": SKILL_FOLDER + "death_planets/bullet_planet_yellow"},
    },
    "bat_army": {
        "fields": {"m_DamRadius": 1, "m_DamDeltaTime": 0.5},
        "templates": {"bat_particle_Pref": SKILL_FOLDER + "bat_army/fx_bat_army"},
        "effects": {
            "fx_bat_army": {"sprite": "Images/Skill/bat_army/fx_bat_army", "size": [1.6, 1.0], "offset": [0, 0],
                            "color": [0.3, 0.15, 0.35, 0.85], "sorting_order": 166,
                            "particles": {"offset": [0, 0], "emission_rate": 30, "lifetime": 0.5, "speed": 1.4,
                                          "size": 0.14, "duration": 1, "color": [0.45, 0.2, 0.5, 0.9],
                                          "sorting_order": 167}},
        },
    },
    "winter_verflow": {
        "fields": {"cooldown_damage": 0.5, "damageDeltaTime": 0.02},
        "particles": {"offset": [2, 3], "emission_rate": 80, "lifetime": 1.5, "speed": 2.2, "size": 0.1,
                      "duration": 1, "color": [0.75, 0.9, 1.0, 0.9], "sorting_order": 171},
    },
    "axe": {
        "fields": {"axe_count": 11},
        "templates": {"m_Axe_Ref": SKILL_FOLDER + "axe/bullet_axe"},
    },
    "magic_ball": {
        "fields": {"ball_count": 5, "ball_delta_time": 0.25},
        "templates": {"m_Ball_Ref": SKILL_FOLDER + "magic_ball/bullet_magic_ball"},
    },
    "magic_coin": {
        "fields": {"coin_count": 9},
        "templates": {"m_Coin_Ref": SKILL_FOLDER + "magic_coin/bullet_magic_coin"},
    },
    "piercing_arrow": {
        "templates": {"m_Arrow_Ref": SKILL_FOLDER + "piercing_arrow/bullet_piercing_arrow"},
    },
})

SKILL_BULLETS += [
    ("death_planets", "bullet_planet_black", [0.9, 0.9], 1, [0.3, 0.25, 0.4, 0.9], True, False),
    ("death_planets", "bullet_planet_green", [0.9, 0.9], 1, [0.4, 1.0, 0.5, 0.9], True, False),
    ("death_planets", "bullet_planet_yellow", [0.9, 0.9], 1, [1.0, 0.9, 0.3, 0.9], True, False),
    ("axe", "bullet_axe", [0.45, 0.45], 8, [0.85, 0.85, 0.9, 0.7], False, True),
    ("magic_ball", "bullet_magic_ball", [0.4, 0.4], 8, [0.6, 0.5, 1.0, 0.8], False, True),
    ("magic_coin", "bullet_magic_coin", [0.3, 0.3], 13, [1.0, 0.85, 0.2, 0.8], False, False),
    ("piercing_arrow", "bullet_piercing_arrow", [0.7, 0.12], 12, [0.9, 1.0, 0.8, 0.8], True, False),
]

# Skeletons of the skill figures: animation name -> duration.
SKILL_FIGURES = {
    "skill_lightning_strike": {"idle": 1.0, "Mjolnir": 0.6},
    "skill_checkmate_chess": {"idle": 1.0, "attack": 0.8},
    # The trap explodes at the "attack" event and at the end of "idle".
    "skill_explosion_trap": {"idle": (1.5, [("attack", 0.75)])},
    "skill_light_comes_from_dust": {"idle": 1.0, "appear": 2.0},
    "skill_death_calls": {"idle": 1.0, "appear": 3.0},
    "skill_devil_diablo": {"idle": 1.0, "appear": 1.8},
}


def skill_animation(name, timing):
    """A figure animation: a duration, or (duration, [(event, time), ...])."""
    if isinstance(timing, tuple):
        duration, events = timing
        return {"name": name, "duration": duration, "events": [{"name": e, "time": t} for e, t in events]}
    return {"name": name, "duration": timing}


def skill_figure(animations):
    return {
        "bones": [{"name": "root"}, {"name": "hammer", "parent": "root", "y": 0.5}],
        "slots": [{"name": "hammer", "bone": "hammer", "attachment": "hammer"}],
        "skins": [{"name": "default"}],
        "animations": [skill_animation(n, d) for n, d in animations.items()],
    }


def skill_main():
    os.makedirs(SKILLS, exist_ok=True)
    for code, data in SKILL_TEMPLATES.items():
        dump(os.path.join(SKILLS, code + ".json"), dict({"name": "skill_" + code}, **data))
    for name, animations in SKILL_FIGURES.items():
        dump(os.path.join(ANIMATION, name + ".json"), skill_figure(animations))
    for code, name, size, speed, colour, piercing, curve in SKILL_BULLETS:
        dump(os.path.join(BULLETS, name + ".json"), skill_bullet(code, name, size, speed, colour, piercing, curve))


# ---- companion skills ----------------------------------------------------------------------------------
# The sunflower, the eagle and the tempest bat are templates of their own, built from the "companion"
# section of their skill's file (figure, fire point, fields, templates); the eye is part of its skill's
# object ("eye"). The skills set the eye shots' speed and life, the tempest's speed and range; the
# sunflower's shots and the eagle's bomb fly by their bullets' own numbers.
SKILL_TEMPLATES.update({
    "sun_flower": {
        "templates": {"sun_flower_Pref": SKILL_FOLDER + "sun_flower/sun_flower"},
        "companion": {
            "figure": {"skeleton": "skill_sun_flower", "position": [0, 0.5], "size": [0.8, 1.0],
                       "sorting_order": 150},
            "fire_point": [0.15, 0.85],
            "fields": {"fire_delta_time": 1, "bullet_per_shot": 3, "bullet_spawn_delta_time": 0.15},
            "templates": {"bullet_Pref": SKILL_FOLDER + "sun_flower/bullet_sun_flower"},
        },
    },
    "emperor_eyes": {
        "eye": {
            "figure": {"skeleton": "skill_emperor_eye", "position": [0, 0], "size": [0.8, 0.6],
                       "sorting_order": 162},
            "fire_point": [0, -0.2],
            "fields": {"bullet_count": 10},
            "templates": {"m_Bullet_Pref": SKILL_FOLDER + "emperor_eyes/bullet_emperor_eye"},
        },
    },
    "eagle_hugs_bomb": {
        "templates": {"m_EaglePref": SKILL_FOLDER + "eagle_hugs_bomb/eagle",
                      "m_Bomb_Ref": SKILL_FOLDER + "eagle_hugs_bomb/bullet_eagle_bomb"},
        "companion": {
            "figure": {"skeleton": "skill_eagle", "position": [0, 0], "size": [1.2, 0.9], "sorting_order": 163},
            "fields": {"bomb_explode_radius": 1, "lerpDistance": 0.1, "lerp_speed": 0.001},
            "templates": {"m_Bomb_Ref": SKILL_FOLDER + "eagle_hugs_bomb/bullet_eagle_bomb"},
        },
    },
    "apocalyptic_tempest": {
        "templates": {"m_TempestBatPref": SKILL_FOLDER + "apocalyptic_tempest/tempest_bat",
                      "m_Tempest_Pref": SKILL_FOLDER + "apocalyptic_tempest/bullet_apocalyptic_tempest"},
        "companion": {
            "figure": {"skeleton": "skill_tempest_bat", "position": [0, 0], "size": [1.0, 0.8],
                       "sorting_order": 163},
            "fields": {"m_Speed": 4, "m_Range": 10},
            "templates": {"m_Tempest_Pref": SKILL_FOLDER + "apocalyptic_tempest/bullet_apocalyptic_tempest"},
        },
    },
})

SKILL_BULLETS += [
    ("sun_flower", "bullet_sun_flower", [0.3, 0.3], 10, [1.0, 0.85, 0.2, 0.8], False, False),
    ("emperor_eyes", "bullet_emperor_eye", [0.3, 0.3], 13, [0.7, 0.3, 1.0, 0.8], False, False),
    ("eagle_hugs_bomb", "bullet_eagle_bomb", [0.35, 0.35], 5, [0.3, 0.3, 0.3, 0.8], True, True),
    ("apocalyptic_tempest", "bullet_apocalyptic_tempest", [1.2, 1.6], 4, [0.5, 0.8, 1.0, 0.7], True, False),
]

# Skeletons of the companions: skeleton name -> (slot attachment, animation name -> duration).
COMPANION_FIGURES = {
    "skill_sun_flower": ("flower", {"appear": 0.5, "idle": 1.0, "attack": 0.5, "die": 0.5}),
    "skill_emperor_eye": ("eye", {"idle": 1.0}),
    "skill_eagle": ("eagle", {"appear": 0.6, "idle": 1.0, "die": 0.6}),
    "skill_tempest_bat": ("bat", {"appear": 0.5, "run": 0.6}),
}


def companion_main():
    for name, (attachment, animations) in COMPANION_FIGURES.items():
        dump(os.path.join(ANIMATION, name + ".json"), {
            "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.3}],
            "slots": [{"name": "body", "bone": "body", "attachment": attachment}],
            "skins": [{"name": "default"}],
            "animations": [{"name": n, "duration": d} for n, d in animations.items()],
        })


# ---- battle screen figures ----------------------------------------------------------------------------
# Skeletons of the battle screen's interface figures (status clock, attack-boss glow, victory banner, boss
# warning, fight banner, the lesson's guide figure): animation name -> duration.
SCREEN_FIGURES = {
    "BattleStatusClock": {"idle": 1.0, "noti": 0.5},
    "BattleStatusBtnBoss": {"idle": 1.0},
    "BattleVictory": {"Victory": 2.0},
    "BossWarning": {"appear": 0.6, "idle": 1.0},
    "UIFight": {"fight": 1.0},
    "InGameTutorial": {"idle": 1.0, "go_out": 0.5},
    "PopupUnlockNewFeature": {"Unlock_Feature": 1.5},
    # The challenge dungeon's bonus wheel: one spin animation per slot of its layout data (six).
    "ChallengeBalrogSpin": dict({"appear": 0.5, "light_start": 1.0, "light_end": 1.0},
                                **{"spin_%d" % n: 2.0 for n in range(1, 7)}),
}


def screen_main():
    for name, animations in SCREEN_FIGURES.items():
        dump(os.path.join(ANIMATION, name + ".json"), {
            "skins": [{"name": "default"}],
            "animations": [{"name": n, "duration": d} for n, d in animations.items()],
        })



# ---- mission-complete figures -------------------------------------------------------------------------
# Skeletons of the mission-complete screen's win and lose panels: animation name -> duration. "appear"
# plays once when the screen shows, "idle" loops under the result sequence.
MISSION_FIGURES = {
    "UIMissionCompleteWin": ("banner_win", {"appear": 1.0, "idle": 1.5}),
    "UIMissionCompleteLose": ("banner_lose", {"appear": 1.0, "idle": 1.5}),
}


def mission_main():
    for name, (attachment, animations) in MISSION_FIGURES.items():
        dump(os.path.join(ANIMATION, name + ".json"), {
            "bones": [{"name": "root"}, {"name": "banner", "parent": "root", "y": 0.1}],
            "slots": [{"name": "banner", "bone": "banner", "attachment": attachment}],
            "skins": [{"name": "default"}],
            "animations": [{"name": n, "duration": d} for n, d in animations.items()],
        })

# ---- hero unique skills --------------------------------------------------------------------------------
# One assets/templates/uniqueskills/<name>.json per unique skill: "fields" override the skill object's
# public fields, "templates" name its bullet and companion templates, "bullets" hold the bullets it fires
# (the bullet template format, by template name).
UNIQUE_SKILLS = os.path.join(ROOT, "assets", "templates", "uniqueskills")
UNIQUE_FOLDER = "Prefabs/Gameplay/HeroUniqueSkill/"


def unique_bullet(name, collider, speed, range_, piercing, sprite_size, body="Kinematic", gravity=0,
                  curve_max=2.5, trail=None):
    data = {
        "name": name,
        "kind": "hero",
        "collider": dict({"trigger": True, "layer": "Bullet"}, **collider),
        "body_type": body,
        "gravity_scale": gravity,
        "speed": speed,
        "range": range_,
        "lifetime": 5,
        "piercing": piercing,
        "curve_MaxSpeed": curve_max,
        "homing_turn_rate": 500,
        "sprite": {"path": "Bullet/HeroUniqueSkill/" + name, "size": sprite_size, "sorting_order": 155},
    }
    if trail is not None:
        data["trail"] = {"time": 0.2, "width": [round(min(sprite_size), 3), 0.02], "color": trail,
                         "sorting_order": 154}
    return data


UNIQUE_SKILL_TEMPLATES = {
    # Sweeps from 3 behind the hero to 10 ahead of it: a range of 13.
    "BountyShip": {
        "fields": {"m_DmgRatio": 0.5, "m_Ship_Speed": 5},
        "templates": {"m_Ship_Pref": UNIQUE_FOLDER + "BountyShip/bullet_BountyShip"},
        "bullets": {"bullet_BountyShip": unique_bullet(
            "bullet_BountyShip", {"shape": "box", "size": [1.6, 1.2], "offset": [0, 0.6]}, 5, 13, True,
            [1.8, 1.1])},
    },
    # From 3 behind to 15 ahead: a range of 18.
    "Snowball": {
        "fields": {"m_DmgRatio": 5, "m_Snowball_Speed": 8},
        "templates": {"m_Snowball_Pref": UNIQUE_FOLDER + "Snowball/bullet_Snowball"},
        "bullets": {"bullet_Snowball": unique_bullet(
            "bullet_Snowball", {"shape": "circle", "radius": 0.45, "offset": [0, 0.45]}, 8, 18, True,
            [0.9, 0.9], trail=[0.85, 0.95, 1.0, 0.7])},
    },
    # Thrown at a target within the hero's reach of 4; it ends on the first enemy it touches.
    "SpiralShuriken": {
        "fields": {"m_DmgRatio": 0.5, "m_DmgRadius": 1},
        "templates": {"m_Bullet_Pref": UNIQUE_FOLDER + "SpiralShuriken/bullet_SprialShuriken"},
        "bullets": {"bullet_SprialShuriken": unique_bullet(
            "bullet_SprialShuriken", {"shape": "circle", "radius": 0.22, "offset": [0, 0]}, 5, 4.5, False,
            [0.45, 0.45], trail=[0.8, 0.8, 0.9, 0.6])},
    },
    # Lobbed on a falling arc; it ends on the first enemy it touches or where it lands.
    "DemolitionGrenade": {
        "fields": {"m_DmgRatio": 0.5, "m_DmgRadius": 1},
        "templates": {"m_Grenade_Pref": UNIQUE_FOLDER +
                      "HeroSkillDemolitionGrenade/bullet_HeroSkillDemolitionGrenade"},
        "bullets": {"bullet_HeroSkillDemolitionGrenade": unique_bullet(
            "bullet_HeroSkillDemolitionGrenade", {"shape": "circle", "radius": 0.18, "offset": [0, 0]}, 5,
            10, False, [0.35, 0.35], body="Dynamic", gravity=1, curve_max=8)},
    },
    # Each comet falls from (target x - 1, hero y + 3) onto its target; the skill sets its range.
    "DestructiveMagic": {
        "fields": {"m_DmgRatio": 0.5, "comet_count": 3, "explosion_radius": 1, "waitForSecondsComet": 0.3},
        "templates": {"m_Bullet_Pref": UNIQUE_FOLDER + "DestructiveMagic/bullet_DestructiveMagic"},
        "bullets": {"bullet_DestructiveMagic": unique_bullet(
            "bullet_DestructiveMagic", {"shape": "circle", "radius": 0.3, "offset": [0, 0]}, 8, 3.2, True,
            [0.6, 0.6], trail=[1.0, 0.55, 0.2, 0.8])},
    },
    # The bat burns the enemies within its radius every 0.5 s, in a cloud of red particles.
    "SuperMutant": {
        "fields": {"m_ASPDBonus": 2, "m_BatDmgRatio": 7, "m_BatDmgRadius": 2},
        "templates": {"m_Bat_Pref": UNIQUE_FOLDER + "SuperMutant/SuperMutantBat"},
        "bat": {
            "radius": 1.5,
            "dmg_delta_time": 0.5,
            "figure": {"skeleton": "SuperMutantBat", "position": [0, 0], "size": [0.9, 0.7],
                       "sorting_order": 160, "animation": "fly"},
            "particles": {"emission_rate": 24, "lifetime": 0.6, "speed": 0.9, "size": 0.12,
                          "color": [0.75, 0.1, 0.2, 0.9], "sorting_order": 159},
        },
    },
    # The avatar stands where the hero stood until it explodes.
    "Pointless": {
        "fields": {"m_HeroBackoutDistance": 2, "m_DmgRatio": 0.5, "m_DmgRange": 1},
        "templates": {"avatar_Pref": UNIQUE_FOLDER + "Pointless/PointlessAvatar"},
        "avatar": {
            "figure": {"skeleton": "PointlessAvatar", "position": [0, 0], "size": [1.0, 1.5],
                       "sorting_order": 99, "animation": "idle"},
            "hit_box": {"size": [0.8, 1.4], "offset": [0, 0.7]},
            "explosion": UNIQUE_FOLDER + "Pointless/fx_PointlessExplode",
        },
        "effects": {
            "fx_PointlessExplode": {"sprite": "Images/HeroUniqueSkill/Pointless/fx_PointlessExplode",
                                    "size": [2, 2], "offset": [0, 0.6], "color": [0.7, 0.6, 1.0, 0.9],
                                    "sorting_order": 170},
        },
    },
}

# Skeletons of the unique skills' figures: skeleton name -> (slot attachment, animation name -> duration).
UNIQUE_SKILL_FIGURES = {
    "SuperMutantBat": ("bat", {"fly": 0.5}),
    "PointlessAvatar": ("avatar", {"idle": 1.0}),
}


def unique_figure(attachment, animations):
    return {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.3}],
        "slots": [{"name": "body", "bone": "body", "attachment": attachment}],
        "skins": [{"name": "default"}],
        "animations": [{"name": n, "duration": d} for n, d in animations.items()],
    }


def unique_skill_main():
    os.makedirs(UNIQUE_SKILLS, exist_ok=True)
    for name, data in UNIQUE_SKILL_TEMPLATES.items():
        dump(os.path.join(UNIQUE_SKILLS, name + ".json"), dict({"name": name}, **data))
    for name, (attachment, animations) in UNIQUE_SKILL_FIGURES.items():
        dump(os.path.join(ANIMATION, name + ".json"), unique_figure(attachment, animations))

# ---- pets ----------------------------------------------------------------------------------------------
# One assets/templates/pets/<name_code>.json per shipped pet row of assets/db/DBPet.json (figure, fire point
# and the bullet, impact and melee-effect templates), its skeleton assets/animation/pet_<name_code>.json
# ("idle", "run" and "atk", which raises the event "atk" where the shot leaves) and its bullet
# assets/templates/bullets/bullet_pet_<name_code>.json (a kinematic trigger on the "Bullet" layer; the pet
# sets its speed 8 and range at each shot).
PETS = os.path.join(ROOT, "assets", "templates", "pets")
PET_BULLET_FOLDER = "Prefabs/Gameplay/Bullet/PetBullet/"
PET_MELEE_FX = "Prefabs/Gameplay/Bullet/Impact/impact_shot"

# name code -> (figure width, figure height, "atk" event time, bullet sprite size, trail colour, impact)
PET_LOOKS = {
    "white_chicken": (0.6, 0.6, 0.25, [0.18, 0.18], [1.0, 1.0, 0.85, 0.8], "impact_shot"),
    "brown_snail": (0.6, 0.45, 0.35, [0.2, 0.2], [0.8, 0.6, 0.4, 0.8], "impact_shot"),
    "red_cat": (0.6, 0.6, 0.2, [0.22, 0.14], [1.0, 0.5, 0.4, 0.8], "impact_arrow"),
    "blue_bird": (0.55, 0.5, 0.15, [0.24, 0.1], [0.5, 0.75, 1.0, 0.8], "impact_arrow"),
    "silver_wolf": (0.8, 0.7, 0.3, [0.25, 0.16], [0.85, 0.9, 1.0, 0.8], "impact_arrow"),
    "fire_drake": (0.9, 0.8, 0.4, [0.3, 0.3], [1.0, 0.45, 0.1, 0.8], "impact_magic"),
}


def pet_skeleton(code):
    width, height, event_time, _, _, _ = PET_LOOKS[code]
    return {
        "bones": [{"name": "root"},
                  {"name": "body", "parent": "root", "y": round(height * 0.4, 3)},
                  {"name": "head", "parent": "body", "x": round(width * 0.25, 3), "y": round(height * 0.3, 3)}],
        "slots": [{"name": "body", "bone": "body", "attachment": "body"},
                  {"name": "head", "bone": "head", "attachment": "head"}],
        "skins": [{"name": "default"}],
        "animations": [
            {"name": "idle", "duration": 1.0},
            {"name": "run", "duration": 0.6},
            {"name": "atk", "duration": 0.5, "events": [{"name": "atk", "time": event_time}]},
        ],
    }


def pet_bullet(code):
    _, _, _, size, colour, impact = PET_LOOKS[code]
    name = "bullet_pet_" + code
    return name, {
        "name": name,
        "kind": "pet",
        "collider": {"shape": "circle", "radius": round(min(size) * 0.5 + 0.05, 3), "offset": [0, 0],
                     "trigger": True, "layer": "Bullet"},
        "body_type": "Kinematic",
        "gravity_scale": 0,
        "speed": 8,
        "range": 10,
        "lifetime": 5,
        "piercing": False,
        "sprite": {"path": "Bullet/PetBullet/" + name, "size": size, "sorting_order": 150},
        "trail": {"time": 0.12, "width": [round(min(size), 3), 0.02], "color": colour, "sorting_order": 149},
        "impact": "Prefabs/Gameplay/Bullet/Impact/" + impact,
    }


def pet_template(code, bullet_name):
    width, height, _, _, _, _ = PET_LOOKS[code]
    return {
        "name_code": code,
        "skeleton": "pet_" + code,
        "figure_size": [width, height],
        "fire_point": [round(width * 0.45, 3), round(height * 0.55, 3)],
        "bullet": PET_BULLET_FOLDER + bullet_name,
        "melee_effect": PET_MELEE_FX,
    }


def pet_main():
    with open(os.path.join(ROOT, "assets", "db", "DBPet.json")) as f:
        codes = [row["namecode"] for row in json.load(f)]
    os.makedirs(PETS, exist_ok=True)
    for code in codes:
        name, bullet = pet_bullet(code)
        dump(os.path.join(BULLETS, name + ".json"), bullet)
        dump(os.path.join(ANIMATION, "pet_" + code + ".json"), pet_skeleton(code))
        dump(os.path.join(PETS, code + ".json"), pet_template(code, name))


# ---- story intro ---------------------------------------------------------------------------------------
# The skeleton of the first-start comic "StoryIntro": nine frames on two pages. Frame i is the animation
# "frame_i" and draws in the slot of the same name at its bone (skeleton units of 100 interface points);
# its "picture" events switch the slot to the attachment their text names as the frame plays. The first
# page holds frames 1 to 4, the second frames 5 to 9; no slot shows anything in the setup pose.
INTRO_FRAMES = [
    # (bone x, bone y, duration, time of the second picture)
    (0.0, 4.15, 2.5, 1.2),      # page 1: the kingdom at peace (wide)
    (-1.525, 0.4, 2.5, 1.2),    # the sky darkens
    (1.525, 0.4, 2.5, 1.2),     # the horde marches
    (0.0, -3.35, 3.0, 1.4),     # the castle burns (wide)
    (-1.525, 4.15, 2.5, 1.2),   # page 2: the hero wakes
    (1.525, 4.15, 2.5, 1.2),    # the hero takes up arms
    (0.0, 0.6, 3.0, 1.4),       # the charge (wide)
    (-1.525, -2.95, 3.0, 1.4),  # the horde's champion
    (1.525, -2.95, 3.5, 1.6),   # the road ahead
]


def intro_main():
    bones = [{"name": "root"}]
    slots = []
    animations = []
    for index, (x, y, duration, second) in enumerate(INTRO_FRAMES, start=1):
        name = f"frame_{index}"
        bones.append({"name": name, "parent": "root", "x": x, "y": y})
        slots.append({"name": name, "bone": name})
        animations.append({"name": name, "duration": duration, "events": [
            {"name": "picture", "time": 0.0, "string": f"{name}_a"},
            {"name": "picture", "time": second, "string": f"{name}_b"},
        ]})
    dump(os.path.join(ANIMATION, "StoryIntro.json"), {
        "bones": bones,
        "slots": slots,
        "skins": [{"name": "default"}],
        "animations": animations,
    })


# ---- dungeon hub ----------------------------------------------------------------------------------------
# assets/templates/ui/UIDungeon.json: the hub's rows, top to bottom: the mode (its GameMode member name), the
# row's colour and the picture of its reward.
DUNGEON_HUB = os.path.join(ROOT, "assets", "templates", "ui", "UIDungeon.json")
DUNGEON_ROWS = [
    ("BossRaid", "#A8344A", "Images/UI/icon_ruby"),
    ("GoldRush", "#B8862A", "Images/UI/icon_gold"),
    ("FallenWarrior", "#5C4A8C", "Images/UI/relic_material"),
    ("TyrantDragon", "#2C7A58", "Images/UI/trait_material"),
    ("DungeonChallengeBalrog", "#8C3A2E", "Images/UI/EquipmentType/MiniIcon/icon_gloves"),
]


def dungeon_hub_main():
    dump(DUNGEON_HUB, {"rows": [{"game_mode": mode, "colour": colour, "icon": icon}
                                for mode, colour, icon in DUNGEON_ROWS]})


# ---- chest reveal --------------------------------------------------------------------------------------
# The chest of the reveal popup and the shop's chest cards, "ChestAnimation": one slot "chest" whose
# "picture" events switch its attachment. An idle loop shows the closed chest of its kind; an opening shows
# it closed, then open, and raises "item" where the rewards appear. The rarity burst behind it,
# "ChestOpenEffect": one animation per rarity that shows its burst and clears it at the end.
CHEST_KINDS = {"chest_1": "chest_1", "chest_2": "chest_2", "craft": "craft"}
CHEST_IDLE = 1.2
CHEST_OPEN = 1.0
CHEST_LID = 0.3     # the lid opens
CHEST_ITEM = 0.55   # the rewards appear
BURSTS = {"UnCommon": 0.8, "Rare": 0.9, "Epic": 1.0, "Epic_S": 1.2}


def picture(time, attachment):
    return {"name": "picture", "time": time, "string": attachment}


def chest_main():
    animations = []
    for idle in ("chest_1", "chest_2"):
        animations.append({"name": "idle_" + idle, "duration": CHEST_IDLE,
                           "events": [picture(0.0, idle + "_closed")]})
    for name, art in (("open_chest_1", "chest_1"), ("open_chest_2", "chest_2"), ("open_craft", "craft")):
        animations.append({"name": name, "duration": CHEST_OPEN, "events": [
            picture(0.0, art + "_closed"),
            picture(CHEST_LID, art + "_open"),
            {"name": "item", "time": CHEST_ITEM},
        ]})
    dump(os.path.join(ANIMATION, "ChestAnimation.json"), {
        "bones": [{"name": "root"}, {"name": "chest", "parent": "root"}],
        "slots": [{"name": "chest", "bone": "chest", "attachment": "chest_1_closed"}],
        "skins": [{"name": "default"}],
        "animations": animations,
    })
    dump(os.path.join(ANIMATION, "ChestOpenEffect.json"), {
        "bones": [{"name": "root"}, {"name": "burst", "parent": "root"}],
        "slots": [{"name": "burst", "bone": "burst"}],
        "skins": [{"name": "default"}],
        "animations": [{"name": name, "duration": duration, "events": [
            picture(0.0, "burst_" + name),
            picture(duration, ""),
        ]} for name, duration in BURSTS.items()],
    })


# ---- gear fusion ---------------------------------------------------------------------------------------
# "FuseAll": the merge of a fuse-all, "merge_all", raising "merge_effect" where the colour burst starts and
# "item_appear" where the new items come out. "FuseAllEffect": the burst in the colour of the best result.
# "FusionResult": the result of fusing three items, one colour a rarity band, each with its "_idle" loop.
MERGE_ALL = 2.6
MERGE_EFFECT = 0.9
ITEM_APPEAR = 1.8
FUSE_COLOURS = ("green", "blue", "purple")
FUSION_RESULT_COLOURS = ("green", "blue", "purple", "orange")
FUSION_BURST = 0.8
FUSION_IDLE = 1.2


def fusion_main():
    dump(os.path.join(ANIMATION, "FuseAll.json"), {
        "bones": [{"name": "root"}, {"name": "items", "parent": "root"}],
        "slots": [{"name": "items", "bone": "items"}],
        "skins": [{"name": "default"}],
        "animations": [{"name": "merge_all", "duration": MERGE_ALL, "events": [
            {"name": "merge_effect", "time": MERGE_EFFECT},
            {"name": "item_appear", "time": ITEM_APPEAR},
        ]}],
    })
    dump(os.path.join(ANIMATION, "FuseAllEffect.json"), {
        "bones": [{"name": "root"}, {"name": "burst", "parent": "root"}],
        "slots": [{"name": "burst", "bone": "burst"}],
        "skins": [{"name": "default"}],
        "animations": [{"name": colour, "duration": FUSION_BURST} for colour in FUSE_COLOURS],
    })
    animations = []
    for colour in FUSION_RESULT_COLOURS:
        animations.append({"name": colour, "duration": FUSION_BURST})
        animations.append({"name": colour + "_idle", "duration": FUSION_IDLE})
    dump(os.path.join(ANIMATION, "FusionResult.json"), {
        "bones": [{"name": "root"}, {"name": "glow", "parent": "root"}],
        "slots": [{"name": "glow", "bone": "glow"}],
        "skins": [{"name": "default"}],
        "animations": animations,
    })


# ---- alchemy --------------------------------------------------------------------------------------------
# "AlchemyFragment": the flask of the fragment tab and of the craft result. "idle" loops on the tab;
# "fragment" plays once on the result and raises "Item" where the fragments appear.
ALCHEMY_IDLE = 1.2
ALCHEMY_FRAGMENT = 1.4
ALCHEMY_ITEM = 0.8
ALCHEMY_TEMPLATE = os.path.join(ROOT, "assets", "templates", "ui", "PopupCastleAlchemy.json")
# Points per skeleton unit: the 256-pixel flask stands about 240 points high.
ALCHEMY_FIGURE_SCALE = 94


def alchemy_main():
    dump(os.path.join(ANIMATION, "AlchemyFragment.json"), {
        "bones": [{"name": "root"}, {"name": "flask", "parent": "root"}],
        "slots": [{"name": "flask", "bone": "flask", "attachment": "flask"}],
        "skins": [{"name": "default"}],
        "animations": [
            {"name": "idle", "duration": ALCHEMY_IDLE},
            {"name": "fragment", "duration": ALCHEMY_FRAGMENT, "events": [{"name": "Item", "time": ALCHEMY_ITEM}]},
        ],
    })
    dump(ALCHEMY_TEMPLATE, {"fragment_figure": {"skeleton": "AlchemyFragment", "scale": ALCHEMY_FIGURE_SCALE}})


# ---- season event ---------------------------------------------------------------------------------------
# "SeasonEventSpinner": the timing of the wheel of fortune; a spin turns the wheel for the length of
# "spin_run", then "spin_idle" loops. "SeasonEventSpinButton": the spin button's press ("click") and rest.
SEASON_SPIN_RUN = 4.0
SEASON_SPIN_IDLE = 2.0


def season_event_main():
    for name, animations in (("SeasonEventSpinner", [("spin_run", SEASON_SPIN_RUN), ("spin_idle", SEASON_SPIN_IDLE)]),
                             ("SeasonEventSpinButton", [("click", 0.3), ("idle", 1.0)])):
        dump(os.path.join(ANIMATION, name + ".json"), {
            "bones": [{"name": "root"}],
            "slots": [],
            "skins": [{"name": "default"}],
            "animations": [{"name": anim, "duration": duration} for anim, duration in animations],
        })


if __name__ == "__main__":
    main()
    skill_main()
    companion_main()
    screen_main()
    mission_main()
    unique_skill_main()
    pet_main()
    intro_main()
    dungeon_hub_main()
    chest_main()
    fusion_main()
    alchemy_main()
    season_event_main()
