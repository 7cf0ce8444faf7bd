#!/usr/bin/env python3
"""Writes the shipped room texts into assets/Data/RoomModel/<mode>/<room id>.json.

The story rooms are the chapters of the first world as scripts/gen-battle-tables.py makes them, fought
by the enemies of its enemy table; the five dungeon templates follow. The output is committed; the game
reads it and never runs this script. Edit here, run `python3 scripts/gen-room-texts.py`, commit both.
Each text is the compact form the game itself writes, so reading and writing it back gives the same text.
assets/README.md explains the content.
"""
import json
import os
import re
import shutil

from battle_tables import load_battle_tables

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
OUT = os.path.join(ROOT, "assets", "Data", "RoomModel")
ENEMY_ENUM = os.path.join(ROOT, "src", "game", "modes", "EnemyNameCode.h")

GAME_MODES = {"StoryMode": 0, "BossRaid": 1, "GoldRush": 2, "FallenWarrior": 3, "TyrantDragon": 4,
              "DungeonChallengeBalrog": 5}
NORMAL, BOSS = 0, 1


def enemy_values():
    """Name code -> integer value, read from the enumeration the game compiles."""
    with open(ENEMY_ENUM) as f:
        text = f.read()
    body = text[text.index("enum class EnemyNameCode"):]
    body = body[:body.index("};")]
    return {name: int(value) for name, value in re.findall(r"^\s*(\w+) = (\d+),", body, re.M)}


BATTLE = load_battle_tables()
VALUES = enemy_values()
# The enemy table's kinds in table order; the "boss_" classes fight the boss waves.
KINDS = [(code, cls) for code, cls, *_ in BATTLE.ENEMIES]
BOSSES = [code for code, cls in KINDS if cls.startswith("boss_")]
# The dragon fights only in its own room.
NORMALS = [code for code, cls in KINDS if not cls.startswith("boss_") and cls != "dragon"]
# The normal kinds in the order the story brings them in: two at first, one more every four chapters.
STORY_KINDS = ["slime1", "act1_orc1", "orc1", "slime2", "goblin1", "orc2", "bat1", "orc3", "mushroom1", "eyebat1"]


def group(code, count, delay=0.0, delta_time=1.0, delta_pos=0.3):
    return {"m_EnemyNamecode": VALUES[code], "m_DelayTime": float(delay), "m_NumberEnemy": int(count),
            "m_DeltaTime": float(delta_time), "m_DeltaPos": float(delta_pos),
            "m_PositionSpawn": {"x": 0.0, "y": 0.0, "z": 0.0}}


def subwave(number, groups, delay=0.0):
    return {"m_SubWaveNumber": number, "m_DelayTime": float(delay), "m_DeltaTime": 0.1, "m_DeltaPos": 0.1,
            "m_ListGroupData": groups}


def wave(index, name, wave_type, subwaves):
    return {"m_WaveIndex": index, "m_WaveName": name, "m_WaveType": wave_type, "m_ListSubwaveData": subwaves}


def room(mode, room_id, waves, map_id="map1_1"):
    # Scales are written at the room defaults: the mode's apply step sets them from its table.
    return {"m_GameMode": GAME_MODES[mode], "m_RoomId": room_id, "m_MapId": map_id, "m_EnemyHPScale": 1.0,
            "m_EnemyATKScale": 1.0, "m_BossHPScale": 5.0, "m_BossATKScale": 5.0, "m_DropGoldScale": 1.0,
            "m_DropGold": True, "m_ListWaveData": waves}


def story_room(name_code, level, chapter):
    step = (level - 1) * 10 + (chapter - 1)  # 0 .. 99, as the chapter table's curve
    pool = STORY_KINDS[:min(len(STORY_KINDS), 2 + step // 4)]
    normal_waves = 2 + step // 25           # 2 to 5 normal waves
    subs_per_wave = 2 + (step % 10) // 5    # 2 or 3 sub-waves
    # Enemies enter one by one, 2 s apart at first: a new hero fights one or two at a time.
    spacing = round(max(1.0, 2.0 - 0.05 * step), 2)
    waves = []
    for w in range(normal_waves):
        subs = []
        for s in range(subs_per_wave):
            first = pool[(step + 2 * w + s) % len(pool)]
            second = pool[(step * 3 + w + 2 * s + 1) % len(pool)]
            count = 2 + step // 20 + (w + s) % 2
            groups = [group(first, count, delta_time=spacing)]
            if s > 0 or w > 0:
                groups.append(group(second, 1 + count // 2, delay=1.5, delta_time=spacing + 0.5))
            subs.append(subwave(s + 1, groups, delay=0.5 if s == 0 else 0.0))
        waves.append(wave(w, "wave_%d" % (w + 1), NORMAL, subs))
    boss = BOSSES[(level - 1) % len(BOSSES)]
    boss_groups = [group(boss, 1)]
    if chapter == 10:  # the level's last chapter brings an escort
        boss_groups.append(group(pool[step % len(pool)], 3, delay=2.0, delta_time=spacing))
    waves.append(wave(normal_waves, "boss", BOSS, [subwave(1, boss_groups, delay=1.0)]))
    return room("StoryMode", name_code, waves)


def gold_rush():
    # Enemies that stand still: normal ones die to a single hit, the bosses have the level row's health. Two
    # normal waves and a boss wave, then one of each, short enough for the mode's 60 s.
    waves = []
    bosses = 0
    for w, kind in enumerate("NNBNB"):
        if kind == "B":
            waves.append(wave(w, "boss_%d" % (bosses + 1), BOSS, [subwave(1, [group(BOSSES[bosses % len(BOSSES)], 1)])]))
            bosses += 1
        else:
            waves.append(wave(w, "wave_%d" % (w + 1), NORMAL, [
                subwave(1, [group(NORMALS[w % len(NORMALS)], 4, delta_time=0.4)]),
                subwave(2, [group(NORMALS[(w + 1) % len(NORMALS)], 4, delta_time=0.4)]),
            ]))
    return room("GoldRush", "goldrush", waves)


def boss_raid():
    # Ten boss waves; every wave's first sub-wave gets a boss drawn at the start of the raid.
    waves = [wave(w, "boss_%d" % (w + 1), BOSS, [subwave(1, [group(BOSSES[w % len(BOSSES)], 1)], delay=1.0)])
             for w in range(10)]
    return room("BossRaid", "bossraid1", waves)


def fallen_warrior():
    # Five waves of drawn bosses at the enemy scales, then the warrior's own boss wave, never replaced.
    waves = [wave(w, "guard_%d" % (w + 1), NORMAL, [
        subwave(1, [group(BOSSES[w % len(BOSSES)], 1 + w // 2)], delay=1.0),
        subwave(2, [group(NORMALS[w % len(NORMALS)], 3)]),
    ]) for w in range(5)]
    waves.append(wave(5, "warrior", BOSS, [subwave(1, [group(BOSSES[-1], 1)], delay=1.5)]))
    return room("FallenWarrior", "fallen_warrior", waves)


def tyrant_dragon():
    # One boss wave of the dragon: the level table scales its health and attack.
    waves = [wave(0, "dragon", BOSS, [subwave(1, [group("tyrant_dragon", 1)], delay=1.5)])]
    return room("TyrantDragon", "tyrant_dragon", waves)


def challenge():
    # Nine waves whose first sub-wave becomes ten drawn normal enemies, then the keeper's boss wave.
    waves = [wave(w, "wave_%d" % (w + 1), NORMAL, [
        subwave(1, [group(NORMALS[w % len(NORMALS)], 10, delta_time=0.5)]),
    ]) for w in range(9)]
    waves.append(wave(9, "keeper", BOSS, [subwave(1, [group(BOSSES[0], 1)], delay=1.5)]))
    return room("DungeonChallengeBalrog", "challenge_balrog", waves)


def write(mode, data):
    folder = os.path.join(OUT, mode)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, data["m_RoomId"] + ".json"), "w") as f:
        f.write(json.dumps(data, separators=(",", ":"), ensure_ascii=False))


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    for row in BATTLE.chapter_rows():
        write("StoryMode", story_room(row["name_code"], row["level"], int(row["name_code"].split("_")[2])))
    write("GoldRush", gold_rush())
    write("BossRaid", boss_raid())
    write("FallenWarrior", fallen_warrior())
    write("TyrantDragon", tyrant_dragon())
    write("DungeonChallengeBalrog", challenge())


if __name__ == "__main__":
    main()
