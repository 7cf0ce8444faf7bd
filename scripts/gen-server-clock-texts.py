#!/usr/bin/env python3
"""Writes the English texts of the features that run on the game server's clock into
assets/Data/quillmere_language.json.

Their buttons carry an "Online only" band while that clock cannot be had, and a tap then tells why; the
game reads these codes in the category "Home". A text already in the file is kept. The output is committed;
the game reads it and never runs this script. Edit here, run `/usr/bin/python3 scripts/gen-server-clock-texts.py`,
commit both.
"""
from language_texts import add_missing_english

TEXTS = {
    "online_only": "Online only",
    "server_clock_beginner_challenge":
        "The 7-day challenge counts its days on the game server's clock. Connect to the internet to open it.",
    "server_clock_special_event":
        "Events run on the game server's clock. Connect to the internet to open them.",
    "server_clock_season_event":
        "The season event runs on the game server's clock. Connect to the internet to open it.",
    "server_clock_season_offer":
        "Season offers run on the game server's clock. Connect to the internet to open them.",
    "server_clock_mini_event":
        "This game refills its tokens on the game server's clock. Connect to the internet to play it.",
}


def main():
    add_missing_english({"Home": TEXTS})


if __name__ == "__main__":
    main()
