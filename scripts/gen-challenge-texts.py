#!/usr/bin/env python3
"""Writes the English texts of the world-achievement popup, the chapter challenges and the event stages
into assets/Data/quillmere_language.json, under the key "<category>/<name code>" the screens look up.

A key the file already holds keeps its texts (other languages included); only missing keys are added. The
output is committed; the game reads it and never runs this script. Edit here, run
`python3 scripts/gen-challenge-texts.py`, commit both.
"""
from language_texts import add_missing_english

TEXTS = {
    "Default": {
        "easy": "Easy",
        "normal": "Normal",
        "hard": "Hard",
        "nightmare": "Nightmare",
        "room": "Room",
        "event_fire": "Ember Trial",
        "event_fire_desc": "Fire foes guard these rooms. Clear them to earn rubies.",
        "event_ice": "Frost Trial",
        "event_ice_desc": "Ice foes hold these rooms. Clear them to earn rubies.",
        "element_1": "Fire",
        "element_2": "Ice",
        "end_in": "End in {0}",
        "start_in": "Start in {0}",
        "event_daily_cap": "Tries left: {0}",
        "recharge_left": "{0} recharge left",
    },
    "Home": {
        "Clear": "Clear",
        "chapter_chest": "CHAPTER CHEST",
    },
    "Challenge": {
        "challenge_mode": "CHALLENGE",
        "ChallengeMode_Title": "Chapter challenges",
        "ChallengeMode_Desc": "Every world you have passed offers Easy, Normal and Hard missions, each with a reward.",
    },
}


def main():
    add_missing_english(TEXTS)


if __name__ == "__main__":
    main()
