#!/usr/bin/env python3
"""Writes the texts of the world cards into assets/Data/quillmere_language.json.

For each world of assets/db/DBWorldConfig.json: its short name ("Home/WORLD_<index>") and its story line
("ChapStory/story_chap_<index>"); then the titles of the new-world popup. Other texts of the file are kept
as they are. The output is committed; the game reads it and never runs this script. Edit here, run
`python3 scripts/gen-world-texts.py`, commit both.
"""
import json
import os

from language_texts import read_language, write_language

HERE = os.path.dirname(os.path.abspath(__file__))
WORLDS = os.path.join(HERE, "..", "assets", "db", "DBWorldConfig.json")

# By world index: the name and the story line of its card.
WORLD_TEXTS = {
    1: ("Emberwood", "The siege begins at the edge of the burning forest."),
    2: ("Dune Gate", "Across the sands the bolt-throwers guard the old gate."),
    1000: ("Endless Siege", "Wave after wave, for as long as you stand."),
}

OTHER_TEXTS = {
    "Home/new_world_unlocked": "New world unlocked!",
}


def main():
    with open(WORLDS, encoding="utf-8") as f:
        worlds = json.load(f)
    generated = {}
    for world in worlds:
        index = world["index"]
        if index not in WORLD_TEXTS:
            raise SystemExit(f"gen-world-texts: no texts for world {index}")
        name, story = WORLD_TEXTS[index]
        generated[f"Home/WORLD_{index}"] = {"en": name}
        generated[f"ChapStory/story_chap_{index}"] = {"en": story}
    for key, text in OTHER_TEXTS.items():
        generated[key] = {"en": text}
    write_language(read_language(), generated)


if __name__ == "__main__":
    main()
