#!/usr/bin/env python3
"""Writes the English texts of the ads sandbox's test ad into assets/Data/quillmere_language.json.

The test ad (shown with `--ads-sandbox`) reads these codes in the category "AdRewards"; a text already in
the file is kept. The output is committed; the game reads it and never runs this script. Edit here, run
`/usr/bin/python3 scripts/gen-test-ad-texts.py`, commit both.
"""
from language_texts import add_missing_english

TEXTS = {
    "test_ad_title": "TEST AD",
    "test_ad_rewarded": "Rewarded video",
    "test_ad_interstitial": "Interstitial",
    "test_ad_placement": "Placement: {0}",
    "test_ad_reward_in": "Reward in {0} s",
    "test_ad_reward_earned": "Reward earned: close the ad",
    "test_ad_ends_in": "Ad ends in {0} s",
    "test_ad_ended": "Ad over: close it",
    "test_ad_hint_rewarded": "Close it before the countdown ends and no reward is paid.",
    "test_ad_hint_interstitial": "A stand-in of the ads sandbox: no real ad is shown.",
}


def main():
    add_missing_english({"AdRewards": TEXTS})


if __name__ == "__main__":
    main()
