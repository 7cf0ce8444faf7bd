"""Adds game-configuration rows (assets/db/DBGameConfig.json) the generators' content reads, keeping the
rows already there (the file is also edited by hand)."""
import json
import os

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "db", "DBGameConfig.json")


def add_missing_game_config(pairs, replace=False):
    """Appends each (name, value) whose name the table lacks, numbered after the last row; with replace, a
    row already there takes the given value (for values derived from other generated tables)."""
    with open(PATH) as f:
        rows = json.load(f)
    by_name = {r["name"]: r for r in rows}
    for name, value in pairs:
        if name not in by_name:
            row = {"id": max(r["id"] for r in rows) + 1, "version": 1, "name": name, "value": value}
            rows.append(row)
            by_name[name] = row
        elif replace:
            by_name[name]["value"] = value
    with open(PATH, "w") as f:
        f.write("[\n")
        f.write(",\n".join("  " + json.dumps(r, separators=(", ", ": ")) for r in rows))
        f.write("\n]\n")
