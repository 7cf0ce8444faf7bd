#!/usr/bin/env python3
"""Writes the texts of the heroes' level and evolve bonuses into assets/Data/quillmere_language.json.

A bonus row reads, in the category "BonusLevelEvolve", the text of its stat ("<stat_Type>") after
"allHero" when the bonus applies to every hero. The stats are those of the hero rows of
scripts/gen-battle-tables.py; the script stops on a stat it has no text for. The texts hold no "{value}":
the game's stat value format gives the empty text, which would leave a dangling sign or blank (and a
blank before the ", " that joins an evolve step's stats). Other texts of the file are kept as they are. The output is committed; the game reads it and never runs this script.
Edit here, run `python3 scripts/gen-bonus-texts.py`, commit both.
"""
from battle_tables import load_battle_tables
from language_texts import read_language, write_language

CATEGORY = "BonusLevelEvolve"

STAT_TEXTS = {
    "ATK": "Attack up", "HP": "Max health up", "ASPD": "Attack speed up", "BossDmg": "Damage to bosses up",
    "CritChance": "Critical chance up", "CritDmg": "Critical damage up", "DmgResistance": "Damage taken down",
    "GoldObtain": "Gold gained up", "SkillCooldown": "Skill cooldown down", "SkillDmg": "Skill damage up",
}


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
    language = read_language()
    generated = {CATEGORY + "/allHero": {"en": "All heroes:"}}
    for stat in shipped_stats(battle.HEROES):
        if stat not in STAT_TEXTS:
            raise SystemExit("no bonus text for the stat " + stat)
        generated[CATEGORY + "/" + stat] = {"en": STAT_TEXTS[stat]}
    write_language(language, generated)


if __name__ == "__main__":
    main()
