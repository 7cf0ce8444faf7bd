#!/usr/bin/env python3
"""Writes the texts of the mastery tab into assets/Data/quillmere_language.json.

The tab reads its captions and the guide in the category "Mastery", and a node's value line under
"mastery_" + its boost kind + "_desc", where {0} takes the value as a percentage; without a text it would
show the key itself. Texts already in the file are kept. Edit here, run
`/usr/bin/python3 scripts/gen-mastery-texts.py`, commit both.
"""
from language_texts import add_missing_english

CAPTIONS = {
    "Mastery": "Mastery",
    "Reset": "Reset",
    "Enhance": "Enhance",
    "Common": "Common",
    "Promotion": "Promotion",
    "mastery_guide_title": "Mastery",
    "mastery_guide_points": "Every hero level gained gives one common point. Each tree spends its own points.",
    "mastery_guide_unlock": "A node unlocks when every node linked to it from the tier before is at its max level.",
    "mastery_guide_enhance": "Select a node and press Enhance to raise its level for the points shown.",
    "mastery_guide_reset": "Reset returns every point spent on the tree shown.",
}

# Every boost kind a row may name.
BOOSTS = {
    "None": "{0}",
    "ATK": "ATK +{0}",
    "HP": "HP +{0}",
    "GoldObtain": "Gold obtained +{0}",
    "SkillDmg": "Skill damage +{0}",
    "ExperienceAcquisition": "Experience gained +{0}",
    "CompanionASPD": "Pet attack speed +{0}",
    "EVA": "Evasion +{0}",
    "AbsenceReward": "Patrol rewards +{0}",
    "BattleTimeLimit": "Battle time +{0}",
    "MoveSpeed": "Move speed +{0}",
    "SkillChanceHeal": "Heal chance +{0}",
    "Range": "Range +{0}",
    "ASPD": "Attack speed +{0}",
    "BaseATK": "Base ATK +{0}",
}


def main():
    texts = dict(CAPTIONS)
    texts.update({"mastery_%s_desc" % boost: text for boost, text in BOOSTS.items()})
    add_missing_english({"Mastery": texts})


if __name__ == "__main__":
    main()
