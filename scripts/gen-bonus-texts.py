#!/usr/bin/env python3
"""Writes the texts of the heroes' level and evolve bonuses into assets/Data/quillmere_language.json.

A bonus row reads, in the category "BonusLevelEvolve", the text of its stat ("<stat_Type>") after
"allHero" when the bonus applies to every hero. The stats are those of the hero rows of
scripts/gen-battle-tables.py; the script stops on a stat it has no text for. The texts hold no "{value}":
the game's stat value format gives the empty text, which would leave a dangling sign or blank (and a
blank before the ", " that joins an evolve step's stats). Other texts of the file are kept as they are. The output is committed; the game reads it and never runs this script.
Edit here, run `python3 scripts/gen-bonus-texts.py`, commit both.
"""
import importlib.util
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LANGUAGE = os.path.join(HERE, "..", "assets", "Data", "quillmere_language.json")
CATEGORY = "BonusLevelEvolve"

STAT_TEXTS = {
    "ATK": "Attack up", "HP": "Max health up", "ASPD": "Attack speed up", "BossDmg": "Damage to bosses up",
    "CritChance": "Critical chance up", "CritDmg": "Critical damage up", "DmgResistance": "Damage taken down",
    "GoldObtain": "Gold gained up", "SkillCooldown": "Skill cooldown down", "SkillDmg": "Skill damage up",
}


def load_battle_tables():
    spec = importlib.util.spec_from_file_location("gen_battle_tables", os.path.join(HERE, "gen-battle-tables.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def shipped_stats(heroes):
    stats = []
    for hero in heroes:
        data = hero["data"]
        entries = list(data["level_stat_bonus"])
        for step in data["evolve_stat_bonus"]:
            entries += [s for s in step.get("stats") or [] if s["stat_Type"].lower() != "skill_lv"]
        for entry in entries:
            if entry["stat_Type"] not in stats:
                stats.append(entry["stat_Type"])
    return stats


def main():
    battle = load_battle_tables()
    with open(LANGUAGE, encoding="utf-8") as f:
        language = json.load(f)
    generated = {CATEGORY + "/allHero": {"en": "All heroes:"}}
    for stat in shipped_stats(battle.HEROES):
        if stat not in STAT_TEXTS:
            raise SystemExit("no bonus text for the stat " + stat)
        generated[CATEGORY + "/" + stat] = {"en": STAT_TEXTS[stat]}
    kept = {key: value for key, value in language.items() if key not in generated}
    kept.update(generated)
    with open(LANGUAGE, "w", encoding="utf-8") as f:
        f.write("{\n")
        f.write(",\n".join(json.dumps(k, ensure_ascii=False) + ": " + json.dumps(v, ensure_ascii=False)
                           for k, v in kept.items()))
        f.write("\n}\n")


if __name__ == "__main__":
    main()
