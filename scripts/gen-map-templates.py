#!/usr/bin/env python3
"""Writes the authored values of the battle map templates: one assets/templates/maps/Map<t>.json per theme
(the registered templates "LevelDesign/Map/Map<t>/map<t>_<v>" are built from it), and
assets/templates/maps/fixed.json, the fixed maps "LevelDesign/Map/Map<world>/<map id>" named by the shipped
room texts under assets/Data/RoomModel/, each pointing at a theme and variant.

The output is committed; the build reads the JSON files and never runs this script. Edit the tables here,
run `python3 scripts/gen-map-templates.py`, and commit both.
"""
import glob
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
MAPS = os.path.join(ROOT, "assets", "templates", "maps")
ROOMS = os.path.join(ROOT, "assets", "Data", "RoomModel")

VARIANTS = 5

# Repeating layers of a scrolling map, back to front: (name, depth, unscaled width, height, x, y, drawing
# order, texture velocity or None). The scale is (depth + 10) / 10, so every scaled width stays above the
# 20-unit view and a copy always covers the view behind the one in front.
SCROLL_LAYERS = [
    ("sky", 10.0, 16.0, 18.0, -8.0, 14.0, -40, (0.02, 0.0)),
    ("far", 5.0, 18.0, 3.0, -9.0, 1.2, -30, None),
    ("near", 0.0, 26.0, 2.0, -13.0, 0.0, -20, None),
    ("ground", 0.0, 30.0, 16.0, -15.0, -9.0, -10, None),
]

# Tile maps: (expansion mode, limit x, limit y).
TILE_MODES = {
    "Infinity": (False, False),
    "OnlyVertical": (True, False),
}

# theme number -> (theme name, placeholder tint, kind): "scroll" or a tile mode. Themes 19 and 20 lie
# beyond the shipped story levels (1 to 10), so the story's run to the right never meets a side wall.
THEMES = {
    1: ("Downtown", (0.62, 0.66, 0.72), "scroll"),
    2: ("Suburban", (0.55, 0.75, 0.55), "scroll"),
    3: ("Bridge", (0.60, 0.55, 0.50), "scroll"),
    4: ("WoodlandEdge", (0.45, 0.70, 0.40), "scroll"),
    5: ("Forest", (0.30, 0.60, 0.30), "scroll"),
    6: ("Swamp", (0.45, 0.55, 0.35), "scroll"),
    7: ("Volcano", (0.75, 0.40, 0.30), "scroll"),
    8: ("Lava", (0.90, 0.35, 0.20), "scroll"),
    9: ("Crater", (0.60, 0.50, 0.45), "scroll"),
    10: ("MountainPath", (0.65, 0.65, 0.60), "scroll"),
    11: ("AbandonedForest", (0.40, 0.50, 0.40), "scroll"),
    12: ("LairOfMonster", (0.50, 0.35, 0.50), "scroll"),
    13: ("ArmoryWarning", (0.70, 0.60, 0.35), "scroll"),
    14: ("BackToTheGround", (0.55, 0.45, 0.35), "scroll"),
    15: ("BarrenDesert", (0.90, 0.80, 0.55), "scroll"),
    16: ("WastelandTown", (0.75, 0.65, 0.50), "scroll"),
    17: ("AncientStronghold", (0.60, 0.60, 0.70), "scroll"),
    18: ("RoadOasis", (0.70, 0.80, 0.60), "scroll"),
    19: ("Oasis", (0.50, 0.80, 0.75), "Infinity"),
    20: ("DesertBorder", (0.85, 0.70, 0.50), "OnlyVertical"),
}

EXPAND_DISTANCE = 10.24

# Position triggers along a story map's route to the right: x of each, in map units. Their numbers come from
# the map's trigger manager when the template is built, so the order here does not matter.
POS_TRIGGERS_X = [8.0, 16.0, 24.0, 32.0, 40.0]
# Each trigger is a tall box, so a hero crossing at any height reaches it.
POS_TRIGGER_SIZE = [0.5, 12.0]

# Lesson and hint triggers: tall boxes like the position triggers. The start trigger begins the movement
# lesson after its delay (game-time seconds) and the end trigger ends it; neither loops, so both stay
# collapsed once the lesson was seen. A hint names the one-step tutorial that holds its text, and shows for
# `time_show` seconds. The first level's theme (level 1 of every world draws theme 1) carries the hints. No
# theme carries the movement lesson: in the shipped fights the hero runs by itself and the joystick relay is
# bound to nothing, so the lesson would ask for a stick that is not there.
LESSON_THEMES = set()
HINT_THEMES = {1}
LESSON_TRIGGER_SIZE = [0.5, 12.0]
LESSON_TRIGGERS = [
    {"code": "Move", "phase": "StartTut", "x": 3.0, "delay": 1.0, "loop": False, "lock_control": False},
    {"code": "Move", "phase": "EndTut", "x": 12.0, "delay": 0.0, "loop": False, "lock_control": False},
]
HINT_TRIGGERS = [
    {"code": "tip_auto_attack", "x": 20.0, "time_show": 5.0, "force_show": False},
]


def dump(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=2)
        f.write("\n")


def variant_tint(tint, variant):
    # Each variant a little lighter than the one before.
    lift = 0.05 * (variant - 1)
    return [round(min(1.0, c + lift), 3) for c in tint]


def theme_data(number, name, tint, kind):
    data = {
        "theme": number,
        "name": name,
        "map_part_type": number - 1,
        "variants": [{"tint": variant_tint(tint, v)} for v in range(1, VARIANTS + 1)],
    }
    if kind == "scroll":
        data["kind"] = "scroll"
        layers = []
        for layer, depth, width, height, x, y, order, velocity in SCROLL_LAYERS:
            entry = {"name": layer, "depth": depth, "width": width, "height": height, "x": x, "y": y,
                     "order": order}
            if velocity is not None:
                entry["velocity"] = list(velocity)
            layers.append(entry)
        data["layers"] = layers
        data["pos_triggers"] = {"size": POS_TRIGGER_SIZE, "x": POS_TRIGGERS_X}
        if number in LESSON_THEMES:
            data["tut_triggers"] = {"size": LESSON_TRIGGER_SIZE, "triggers": LESSON_TRIGGERS}
        if number in HINT_THEMES:
            data["tip_triggers"] = {"size": LESSON_TRIGGER_SIZE, "triggers": HINT_TRIGGERS}
    else:
        limit_x, limit_y = TILE_MODES[kind]
        data["kind"] = "tiles"
        data["tiles"] = {
            "expand_type": kind,
            "expand_distance": EXPAND_DISTANCE,
            "tile_size": round(EXPAND_DISTANCE - 0.24, 2),
            "limit_x": limit_x,
            "limit_y": limit_y,
            # Side walls and the vertical expansion triggers, used where the mode switches them on.
            "wall_x": round(EXPAND_DISTANCE * 1.5, 2),
            "wall_height": round(EXPAND_DISTANCE * 3, 2),
            "trigger_y": EXPAND_DISTANCE,
        }
    return data


def fixed_maps():
    """(world, map id) of every shipped room text; story rooms are named <world>_<level>_<chapter>."""
    found = set()
    for path in glob.glob(os.path.join(ROOMS, "*", "*.json")):
        with open(path) as f:
            room = json.load(f)
        map_id = room.get("m_MapId")
        if not map_id:
            continue
        stem = os.path.splitext(os.path.basename(path))[0]
        parts = stem.split("_")
        world = int(parts[0]) if os.path.basename(os.path.dirname(path)) == "StoryMode" else 1
        found.add((world, map_id))
    entries = []
    for world, map_id in sorted(found):
        # A map id "map<t>_<v>" borrows that theme and variant; others use the first theme's first variant.
        theme, variant = 1, 1
        if map_id.startswith("map") and "_" in map_id:
            head, tail = map_id[3:].split("_", 1)
            if head.isdigit() and tail.isdigit() and int(head) in THEMES and 1 <= int(tail) <= VARIANTS:
                theme, variant = int(head), int(tail)
        entries.append({"world": world, "map_id": map_id, "theme": theme, "variant": variant})
    return entries


def main():
    os.makedirs(MAPS, exist_ok=True)
    for number, (name, tint, kind) in THEMES.items():
        dump(os.path.join(MAPS, f"Map{number}.json"), theme_data(number, name, tint, kind))
    dump(os.path.join(MAPS, "fixed.json"), fixed_maps())


if __name__ == "__main__":
    main()
