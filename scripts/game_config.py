"""Adds game-configuration rows (assets/db/DBGameConfig.json) the generators' content reads, keeping the
rows already there (the file is also edited by hand)."""
import json
import os

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "db", "DBGameConfig.json")


def add_missing_game_config(pairs):
    """Appends each (name, value) whose name the table lacks, numbered after the last row."""
    with open(PATH) as f:
        rows = json.load(f)
    names = {r["name"] for r in rows}
    for name, value in pairs:
        if name not in names:
            rows.append({"id": max(r["id"] for r in rows) + 1, "version": 1, "name": name, "value": value})
            names.add(name)
    with open(PATH, "w") as f:
        f.write("[\n")
        f.write(",\n".join("  " + json.dumps(r, separators=(", ", ": ")) for r in rows))
        f.write("\n]\n")
