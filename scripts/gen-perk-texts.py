#!/usr/bin/env python3
"""Writes the texts of the shipped perks into assets/Data/quillmere_language.json.

The perks are the rows of scripts/gen-battle-tables.py. For each perk the card reads, in the category
"Perk": its name ("<code>_name", the row's name), the text of each level a pick brings ("<code><level>",
from the level's numbers) for weapons, active skills and passives, and one text ("<code>") for evolved
weapons and supplies. The info box and the banner of an applied perk read the perk's general text, keyed
"<code>" in the shared category "Default": the script stops rather than write one whose key differs from
a text already there only by case. Other texts of the file are kept as they are. The output is
committed; the game reads it and never runs this script. Edit here, run
`python3 scripts/gen-perk-texts.py`, commit both.
"""
from battle_tables import load_battle_tables
from language_texts import read_language, write_language

# The shop titles its categories with texts of the same shared keys, and its currency tab finds the gold
# section by the word "Gold" in its title: a perk whose code names a shop category keeps the title there.
SHOP_CATEGORY_TITLES = {"Gold": "Gold"}

# What a passive value raises, as the card says it.
PASSIVE_STATS = {
    "bonus_speed": "move speed", "damage_reduction": "damage reduction", "hp_max": "max health",
    "magnet_range": "pick-up range", "bonus_exp": "EXP", "bonus_atk": "attack",
}


def number(value):
    return ("%.2f" % value).rstrip("0").rstrip(".")


def percent(value):
    return number(value * 100) + "%"


def active_text(level):
    text = "%s damage every %s s" % (percent(level["dmgRatio"]), number(level["cooldown"]))
    if level["projectileCount"] > 1:
        text += ", %d at once" % level["projectileCount"]
    if 0 < level["pierceCount"] < 99:
        text += ", pierces %d" % level["pierceCount"]
    elif level["pierceCount"] >= 99:
        text += ", pierces all"
    if level["duration"] > 0:
        text += ", lasts %s s" % number(level["duration"])
    return text + "."


def passive_text(stat, value):
    return "+%s %s." % (percent(value), PASSIVE_STATS[stat])


def supply_text(stats):
    parts = []
    for entry in stats:
        value = entry["passive_values"][0]
        if entry["passive_stat"] == "regenerate":
            parts.append("Restores %s health." % percent(value))
        elif entry["passive_stat"] == "add_gold":
            parts.append("Grants %d gold." % value)
    return " ".join(parts)


def perk_texts(row):
    code = row["name_code"]
    texts = {code + "_name": row["name"]}
    category = row["category"]
    stats = (row["passive_level_values"] or {}).get("stats", [])
    if category in ("Weapon", "ActiveSkill"):
        levels = [row["active_lv%d" % (i + 1)] for i in range(5) if row["active_lv%d" % (i + 1)]]
        if row["perk_cond"]:
            texts[code] = active_text(levels[-1])
        else:
            for i, level in enumerate(levels):
                texts["%s%d" % (code, i + 1)] = active_text(level)
    elif category == "PassiveSkill":
        for stat in stats:
            for i, value in enumerate(stat["passive_values"]):
                texts["%s%d" % (code, i + 1)] = passive_text(stat["passive_stat"], value)
    else:
        texts[code] = supply_text(stats)
    return texts


def evolution_text(row, by_code):
    """How the perk evolves, when its evolved form is a shipped perk."""
    evolved = by_code.get(row["upgrade_info"])
    if not evolved:
        return ""
    partners = [by_code[code]["name"] for code in evolved["perk_cond"].split(",")
                if code != row["name_code"] and code in by_code]
    if not partners:
        return ""
    return " With %s it evolves into %s." % (" and ".join(p.lower() for p in partners), evolved["name"].lower())


def general_text(row, by_code):
    category = row["category"]
    stats = (row["passive_level_values"] or {}).get("stats", [])
    if row["perk_cond"]:
        parts = [by_code[code]["name"].lower() for code in row["perk_cond"].split(",") if code in by_code]
        text = "Evolved from %s." % " and ".join(parts)
    elif category == "Weapon":
        text = "A weapon that strikes on its own."
    elif category == "ActiveSkill":
        text = "A skill that strikes on its own every few seconds."
    elif category == "PassiveSkill":
        text = "Raises your %s." % " and ".join(PASSIVE_STATS[s["passive_stat"]] for s in stats)
    else:
        return supply_text(stats)
    return text + evolution_text(row, by_code)


def main():
    battle = load_battle_tables()
    language = read_language()
    generated = {}
    by_code = {row["name_code"]: row for row in battle.PERKS}
    for row in battle.PERKS:
        for key, text in perk_texts(row).items():
            generated["Perk/" + key] = {"en": text}
        code = row["name_code"]
        generated["Default/" + code] = {"en": SHOP_CATEGORY_TITLES.get(code) or general_text(row, by_code)}
    for key in generated:
        if key.startswith("Default/"):
            for other in language:
                if other != key and other.lower() == key.lower():
                    raise SystemExit("%s would stand beside %s in the shared category" % (key, other))
    write_language(language, generated)


if __name__ == "__main__":
    main()
