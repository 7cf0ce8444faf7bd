#!/usr/bin/env python3
"""Writes the shipped rows of the economy, gear, quest, tutorial and lookup tables into assets/db/.

The output is committed; the build reads the JSON files and never runs this script. Edit the numbers
here, run `python3 scripts/gen-economy-tables.py`, and commit both. assets/db/README.md explains the
choices. Live features the server fills (battle pass, season and mini-events, mail) ship empty.
"""
import json
import os

from game_config import add_missing_game_config
from language_texts import add_missing_english, read_language, write_language

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "db")


def write(table, rows):
    with open(os.path.join(OUT, table + ".json"), "w") as f:
        if not rows:
            f.write("[]\n")
            return
        f.write("[\n")
        f.write(",\n".join(json.dumps(r, separators=(", ", ": ")) for r in rows))
        f.write("\n]\n")


def reward(item_type, amount, name_code="", rarity=0, level=0):
    r = {"item_type": item_type, "name_code": name_code, "amount": amount}
    if rarity:
        r["rarity"] = rarity
    if level:
        r["level"] = level
    return r


def numbered(rows):
    return [dict({"id": i}, **row) for i, row in enumerate(rows, 1)]


# ---- error codes ---------------------------------------------------------------------------------------------

ERROR_CODES = [
    (-1, "Cannot reach the server. Check your connection and try again."),
    (0, "Done."),
    (1, "Your session has expired. Please log in again."),
    (2, "The server ran into a problem. Please try again later."),
    (3, "This account is now playing on another device."),
    (4, "Your login is no longer valid. Please log in again."),
    (5, "Player not found."),
    (7, "Not enough gold to upgrade this gear."),
    (8, "No player profile yet."),
    (9, "Not enough shards for this gear."),
    (10, "Not enough material to upgrade this gear."),
    (11, "This gear cannot go further in level."),
    (12, "This login does not exist."),
    (13, "Not enough gear to merge."),
    (26, "Not enough rubies."),
    (27, "This name is already taken."),
    (28, "Reach a higher room to upgrade this gear further."),
    (29, "This hero is already fully upgraded."),
    (30, "The request could not be verified."),
    (31, "Unlock the hero first."),
    (32, "Not enough gold to level up the hero."),
    (33, "Not enough material to level up the hero."),
    (34, "Not enough medals to level up the hero."),
    (35, "Not enough hero shards."),
    (36, "This hero is at the highest level."),
    (37, "Evolving this hero is still locked."),
    (38, "This hero is already unlocked."),
    (39, "This hero cannot evolve any further."),
    (100, "Not enough gold."),
    (101, "Not enough rubies."),
    (123, "The Facebook login is not valid."),
    (124, "Already logged in with Facebook."),
    (201, "Mission not found."),
    (202, "Act not found."),
    (203, "This mission has not started."),
    (301, "Chest not found."),
    (302, "This chest is already open."),
    (303, "Wrong chest type."),
    (304, "Wrong number of chests."),
    (305, "Not enough rubies to open this chest."),
    (306, "This chest cannot be opened yet."),
    (307, "No free openings left today."),
    (308, "The free opening is not ready yet."),
    (500, "Wrong shop item."),
    (501, "Not enough rubies."),
    (502, "No free purchases left."),
    (507, "Not enough gold."),
    (508, "Not enough keys or gold."),
    (509, "Not enough rubies."),
    (510, "The purchase failed."),
    (700, "Offer not found."),
    (701, "This offer is not available now."),
    (802, "Not enough gold."),
    (804, "Paying with rubies is not possible here."),
    (806, "Not enough rubies."),
    (900, "Daily mission not found."),
    (901, "Unknown way to open this mission."),
    (902, "Not enough rubies."),
    (903, "Paying with rubies is not possible for this mission."),
    (904, "Watching an ad is not possible for this mission."),
    (905, "This daily mission is already complete."),
    (906, "The mission's task is not complete yet."),
    (907, "The daily mission is not complete yet."),
    (1000, "Challenge not found."),
    (1001, "This challenge has not started."),
    (1002, "No more challenges today."),
    (1003, "Not enough challenge tickets."),
    (1004, "You have no challenge tickets."),
    (1005, "You are not among the top players."),
    (1006, "The top reward was already received."),
    (1007, "Top reward not found."),
    (1008, "No more ads today."),
    (1009, "This challenge is still locked."),
    (1100, "This configuration is not available."),
    (1200, "Assignment not found."),
    (1201, "This hero is busy."),
    (1202, "No more assignments for now."),
    (1203, "This slot is busy."),
    (1204, "The assignment is not finished yet."),
    (1205, "Not enough rubies."),
    (1206, "This assignment cannot be reset."),
    (1300, "Mission not found."),
    (1301, "Not enough rubies for the boost."),
    (1400, "This gift code is not valid."),
    (1401, "This gift code was already used."),
    (1500, "This reward is not available."),
    (1600, "No attempts left today."),
    (1601, "Not enough stamina."),
    (1602, "No recharges left today."),
    (1604, "Not enough rubies to recharge."),
    (1800, "Stamina offer not found."),
    (1801, "You cannot buy more stamina today."),
    (1802, "This stamina purchase is not valid."),
    (1803, "Not enough stamina."),
    (1900, "Not enough rubies to revive."),
    (2000, "This mastery is still locked."),
    (2001, "This mastery is at its highest level."),
    (2002, "Not enough mastery points."),
    (2100, "Not enough gold for this upgrade."),
    (2200, "Not enough pet shards."),
    (2201, "This pet cannot go further in level."),
    (2300, "Not enough skill shards."),
    (2301, "This skill cannot go further in level."),
    (2400, "The flying box is empty."),
    (2500, "Not enough relic material."),
    (2501, "This relic cannot go further in level."),
    (2502, "Not enough promotion material."),
    (2503, "Every relic is already summoned."),
    (2600, "Not enough trait material."),
    (2601, "No trait to change."),
    (2700, "These gloves are fully enhanced."),
    (2701, "Not enough gloves material."),
    (2800, "Not enough luminous."),
    (2801, "This item is sold out."),
    (2802, "Today's luminous was already received."),
    (2803, "Not enough hero stones."),
    (2804, "Not enough fragments."),
    (2900, "There are no graveyard rewards."),
    (2901, "Graveyard reward not found."),
    (2902, "Use more tools to claim this reward."),
]


def error_codes():
    return numbered([{"error_code": code, "msg": msg, "version": 1, "msg_vn": None, "languages": {"en": msg}}
                     for code, msg in ERROR_CODES])


# ---- languages -------------------------------------------------------------------------------------------------

TEXTS = [
    ("notice", "Notice"), ("exit", "Exit"), ("retry", "Retry"), ("ok", "OK"),
    ("start_in", "Starts in {0}"), ("end_in", "Ends in {0}"),
    ("tut_1_1", "Drag anywhere to move. Your hero attacks on their own."),
    ("tut_1_2", "Clear every enemy to open the way on."),
    ("tut_1_3", "Pick up the gold and reach the exit."),
    ("tut_2_1", "Gold makes you stronger: upgrade your attack here."),
    ("tut_2_2", "Tap to upgrade."),
    ("tut_3_1", "Summon gear with rubies and keys."),
    ("tut_3_2", "Tap to summon."),
    ("tut_4_1", "The shop has daily deals and chests."),
    ("lang_name_en", "English"),
    ("tut_5_1", "Your hero fires at the nearest enemy on their own."),
]


def languages():
    return numbered([{"version": 1, "name_code": code, "languages": {"en": text}} for code, text in TEXTS])


# The tutorial step texts ("tut_<id>_<n>") as the game reads them: from the language file's Tutorial category.
def tutorial_texts():
    return {"Tutorial/" + code: {"en": text} for code, text in TEXTS if code.startswith("tut_")}


# ---- shop --------------------------------------------------------------------------------------------------------

def shop_item(code, category, prefab, box, **data):
    return {"version": 1, "name_code": code, "category": category, "prefab": prefab, "box": box,
            "a_cond": "", "e_cond": "", "cond_type": "", "data": data}


def shop():
    categories = numbered([
        {"version": 1, "name_code": name, "row": row, "container": container}
        for row, (name, container) in enumerate(
            [("Daily", "ShopContainer1"), ("Chest", "ShopContainer2"), ("Gold", "ShopContainer1"),
             ("Ruby", "ShopContainer1"), ("Package", "ShopContainer2")])])
    items = numbered([
        # The chests of the chest section: the gear chest (rubies for one opening, ten for the alternative
        # price, a silver key while it waits), a silver chest free every four hours or for silver keys, and a
        # golden chest for gold keys or gold.
        shop_item("chest_gear", "Chest", "ShopChestItem", "Chest_Gear", price_unit="ruby", price=60,
                  alt_price_unit="ruby", alt_price=540, sale_time=240, pity_count=10, pity_box="Chest_Gear",
                  key_type="silver", key_need=1, icon="chest_gear", bg_color="8A5A2B"),
        shop_item("chest_silver", "Chest", "ShopChestItem", "Chest_Silver", price_unit="key_silver", price=1,
                  alt_price_unit="ad", sale_time=240, key_type="silver", key_need=1, icon="ChestWood"),
        shop_item("chest_gold", "Chest", "ShopChestItem", "Chest_Golden", price_unit="gold", price=5000,
                  pity_count=10, pity_box="Chest_Golden", key_type="gold", key_need=1, icon="ChestGold"),
        # The special chest: special keys or rubies, ten for the alternative price, and two pity counts.
        shop_item("special_chest", "SpecialChest", "ShopChestItem", "Chest_Special", price_unit="ruby", price=300,
                  alt_price_unit="ruby", alt_price=2700, pity_count=10, pity_box="Chest_Special",
                  alt_pity_count=50, alt_pity_box="Chest_Special", key_type="special", key_need=1,
                  icon="ChestGold"),
        # The hero-shard chest: hero-shard keys or rubies, ten for the alternative price.
        shop_item("hero_shard_chest", "HeroShard", "ShopChestItem", "Chest_HeroShard", price_unit="ruby",
                  price=100, alt_price_unit="ruby", alt_price=900, key_type="hero_shard", key_need=1,
                  icon="ChestGold"),
        # Gold packs, counted in thousandths of an hour of patrol gold: the small one once for an ad, then
        # for rubies like the other two.
        shop_item("gold_pack_free", "Gold", "ShopItem", "Shop_Gold_Small", price_unit="ruby", price=30,
                  alt_price_unit="ad", icon="gold_1"),
        shop_item("gold_pack_medium", "Gold", "ShopItem", "Shop_Gold_Medium", price_unit="ruby", price=100,
                  icon="gold_2", bg_color="blue"),
        shop_item("gold_pack_big", "Gold", "ShopItem", "Shop_Gold_Big", price_unit="ruby", price=250,
                  icon="gold_3", bg_color="purple"),
        # A handful of rubies, claimed free and then for ads up to the claims' limit, afterwards sold for gold;
        # and two store packs.
        shop_item("ruby_pack_daily", "Ruby", "ShopItem", "Shop_Ruby_Daily", price_unit="gold", price=5000,
                  alt_price_unit="daily_free", icon="ruby_1"),
        shop_item("ruby_pack_small", "Ruby", "ShopItem", "Shop_Ruby_Small", price_unit="usd", price=4.99,
                  iap_id="vexbolt.ruby.small", icon="ruby_2", bg_color="blue"),
        shop_item("ruby_pack_big", "Ruby", "ShopItem", "Shop_Ruby_Big", price_unit="usd", price=19.99,
                  iap_id="vexbolt.ruby.big", icon="ruby_3", bg_color="ruby"),
        # The daily deals, rolled each day from their boxes: one for ads, one for gold, one for rubies.
        shop_item("daily_deal_ad", "Daily", "ShopItem", "Daily_Gold", price_unit="ad", max_buy=3, icon="gold_1"),
        shop_item("daily_deal_gold", "Daily", "ShopItem", "Daily_Material", price_unit="gold", price=2000,
                  max_buy=1, icon="hero_material"),
        shop_item("daily_deal_ruby", "Daily", "ShopItem", "Daily_Ruby", price_unit="ruby", price=50, max_buy=1,
                  icon="ruby_1"),
        # The battle pass purchases: each grants its box besides the pass (the Plus pack both boxes).
        shop_item("BattlePassNormalPack", "Package", "ShopOfferItem", "BattlePass_Normal", price_unit="usd",
                  price=9.99, iap_id="vexbolt.battlepass.normal", icon="bp_normal", multiple=3, mmp=1),
        shop_item("BattlePassPlusPack", "Package", "ShopOfferItem", "BattlePass_Plus", price_unit="usd",
                  price=19.99, iap_id="vexbolt.battlepass.plus", icon="bp_plus", multiple=5, mmp=2),
        # The package page's offer carousel: one pack per world reached ("Pack" + world), then the super pack.
        shop_item("Pack1", "Offers", "ShopOfferItem", "Offer_Pack1", price_unit="usd", price=1.99,
                  iap_id="vexbolt.offer.pack1", icon="offer_pack1", multiple=3, max_buy=1),
        shop_item("Pack2", "Offers", "ShopOfferItem", "Offer_Pack2", price_unit="usd", price=4.99,
                  iap_id="vexbolt.offer.pack2", icon="offer_pack2", multiple=4, max_buy=1),
        shop_item("Pack3", "Offers", "ShopOfferItem", "Offer_Pack3", price_unit="usd", price=9.99,
                  iap_id="vexbolt.offer.pack3", icon="offer_pack3", multiple=5, max_buy=1),
        shop_item("SuperPack", "Offers", "ShopOfferItem", "Offer_SuperPack", price_unit="usd", price=19.99,
                  iap_id="vexbolt.offer.superpack", icon="offer_superpack", multiple=1, max_buy=1),
    ] + [
        # The piggy bank's six levels, each bought once full; the box of level n holds its rubies.
        shop_item("PiggyBank%d" % n, "PiggyBank", "ShopItem", "PiggyBank%d" % n, price_unit="usd", price=price,
                  iap_id="vexbolt.piggy.%d" % n, icon="piggy_bank")
        for n, price in enumerate([1.99, 2.99, 4.99, 4.99, 9.99, 9.99], 1)
    ])
    # Store purchases carry no bonus beyond their product.
    purchase = numbered([
        {"version": 1, "iap_id": "default", "type": 0, "delay": 0, "reward_list": ""},
    ])
    return categories, items, purchase


def summons():
    # Rates per summon level: the common share shrinks as rarer gear grows; each level needs more summons.
    rows = []
    for level in range(1, 11):
        rare = 0.08 + 0.012 * (level - 1)
        epic = 0.015 + 0.006 * (level - 1)
        legendary = 0.002 + 0.0015 * (level - 1)
        mythic = 0.0 if level < 6 else 0.0005 * (level - 5)
        uncommon = 0.30
        common = round(1.0 - uncommon - rare - epic - legendary - mythic, 4)
        rows.append({"version": "1", "level": level, "common": common, "uncommon": uncommon,
                     "rare": round(rare, 4), "epic": round(epic, 4), "legendary": round(legendary, 4),
                     "mythic": round(mythic, 4), "exotic": 0.0, "upgrade_require": 20 * level,
                     "helmet_upgrade_require": 20 * level})
    return numbered(rows)


GEAR_TYPES = ["weapon", "helmet", "gloves", "armor", "belt", "boots"]


def merchant():
    stock = numbered([
        {"version": 1, "merchant_id": "merchant_w1", "type": "Equipment", "rarity": r, "min": 1, "max": 2,
         "price_unit": unit, "perk_chance": 1500}
        for r, unit in [(0, "gold"), (1, "gold"), (2, "ruby")]] + [
        {"version": 1, "merchant_id": "merchant_w1", "type": "ComponentAny", "rarity": 0, "min": 2, "max": 6,
         "price_unit": "gold", "perk_chance": 0}])
    prices = []
    for t in GEAR_TYPES:
        for r in range(3):
            prices.append({"version": 1, "rarity": r, "type": t, "price": [300, 900, 60][r],
                           "price_unit": ["gold", "gold", "ruby"][r]})
        prices.append({"version": 1, "rarity": 0, "type": "Component" + t, "price": 80, "price_unit": "gold"})
    prices.append({"version": 1, "rarity": 0, "type": "Perk", "price": 500, "price_unit": "gold"})
    prices.append({"version": 1, "rarity": 0, "type": "Perk", "price": 30, "price_unit": "ruby"})
    return stock, numbered(prices)


# ---- gear ---------------------------------------------------------------------------------------------------------

GEAR_NAMES = {
    "weapon": ["wooden_sword", "iron_sword", "knight_blade", "rune_blade", "dragon_fang", "star_edge"],
    "helmet": ["leather_cap", "iron_helm", "knight_helm", "rune_helm", "dragon_helm", "star_crown"],
    "gloves": ["cloth_gloves", "iron_gauntlets", "knight_gauntlets", "rune_grips", "dragon_claws", "star_grips"],
    "armor": ["leather_vest", "chain_mail", "knight_plate", "rune_plate", "dragon_scale", "star_mail"],
    "belt": ["rope_belt", "leather_belt", "knight_belt", "rune_belt", "dragon_belt", "star_sash"],
    "boots": ["sandals", "iron_boots", "knight_boots", "rune_boots", "dragon_boots", "star_steps"],
}

# Main stat of each type: base x (per level) x (rarity step). Weapons give attack, armor health, the
# others a smaller share of either (the gear model decides which).
GEAR_BASE = {"weapon": 12, "helmet": 6, "gloves": 5, "armor": 40, "belt": 20, "boots": 4}
RARITY_FIELDS = ["common", "uncommon", "rare", "epic", "legendary", "mythical"]


# What name-code gear adds to the hero (fractions of attack for weapons, of health for armors; belts add
# nothing): every owned piece its owned effect, the piece equipped in its type also the equipped effect of
# its rank (1 for Common and UnCommon, 2 for Rare and Epic, 3 for Legendary and Mythic). Over "level" and
# "rarity"; each piece of a fusion line is worth more than the one before at the same level.
GEAR_EFFECTS = [
    ("gear_owned_effect", "0.005*level*(1+rarity)"),
    ("gear_equipped_effect_1", "0.1*(1+rarity)+0.02*(level-1)"),
    ("gear_equipped_effect_2", "0.15*(1+rarity)+0.03*(level-1)"),
    ("gear_equipped_effect_3", "0.2*(1+rarity)+0.05*(level-1)"),
]


# What pets and skills add to the hero: every owned pet or skill its owned effect (a fraction of attack, as
# owned gear), and an equipped pet's shot the hero's attack times the attack ratio of its rank (DBPet "rank").
# Over "level" and "rarity".
PET_SKILL_EFFECTS = [
    ("pet_owned_effect", "0.005*level*(1+rarity)"),
    ("skill_owned_effect", "0.005*level*(1+rarity)"),
    ("pet_atk_ratio_1", "0.2+0.1*rarity+0.01*(level-1)"),
    ("pet_atk_ratio_2", "0.25+0.12*rarity+0.015*(level-1)"),
    ("pet_atk_ratio_3", "0.3+0.15*rarity+0.02*(level-1)"),
]


def gear():
    pieces = []
    for t in GEAR_TYPES:
        for rarity, name in enumerate(GEAR_NAMES[t]):
            pieces.append({"version": 1, "name_code": name, "type": t, "rarity": rarity, "rank": 1 + rarity // 2})
    stats = []
    for t in GEAR_TYPES:
        base = GEAR_BASE[t]
        for level in range(1, 21):
            values = {field: "base*%d*(1+0.15*(level-1))*(1+0.6*rarity)" % base for field in RARITY_FIELDS}
            stats.append({"version": 1, "type": t, "level": level, "values": values, "data": {}})
    upgrades = [{"version": 1, "level": level, "price": 200 + 150 * (level - 1) + 10 * (level - 1) ** 2,
                 "material": 2 + 2 * (level - 1)} for level in range(1, 51)]
    return numbered(pieces), numbered(stats), numbered(upgrades)


GLOVES = [
    ("gloves_axe", 0, "axe"), ("gloves_coin", 0, "magic_coin"),
    ("gloves_ball", 1, "magic_ball"), ("gloves_fury", 1, "fury"),
    ("gloves_axe_plus", 2, "axe"), ("gloves_ball_plus", 2, "magic_ball"),
    ("gloves_fury_epic", 3, "fury"), ("gloves_coin_legend", 4, "magic_coin"),
]


def gloves():
    kinds = numbered([{"version": "1", "namecode": code, "rarity": rarity, "skill_name": skill,
                       "fn_skill_boost": "%.2f+%.3f*level" % (0.05 + 0.05 * rarity, 0.01 + 0.002 * rarity)}
                      for code, rarity, skill in GLOVES])
    # Enhance costs rise with the level and the rarity; dismantling returns about 60 % of what went in.
    upgrades = []
    spent = [0] * 7
    for level in range(0, 30):
        enhance = [5 * (level + 1) * (1 + r // 2) for r in range(7)]
        dismantle = [max(1, (spent[r] * 6) // 10) for r in range(7)]
        upgrades.append({"version": "1", "level": level, "enhance_cost": enhance, "dismantle_cost": dismantle})
        spent = [spent[r] + enhance[r] for r in range(7)]
    return kinds, numbered(upgrades)


# ---- quests and achievements ------------------------------------------------------------------------------------

def quest(qid, type_, variable, value, rewards):
    return {"version": 1, "questId": qid, "type": type_, "rewards": rewards, "variable": variable, "value": value}


def daily_quests():
    rows = [
        quest("dq_login", "DailyQuest", "Login", 1, [reward("daily_quest_token", 10), reward("gold", 200)]),
        quest("dq_stage", "DailyQuest", "ClearStage", 3, [reward("daily_quest_token", 20), reward("gold", 400)]),
        quest("dq_enemy", "DailyQuest", "DefeatEnemy", 100, [reward("daily_quest_token", 20), reward("gold", 400)]),
        quest("dq_chest", "DailyQuest", "OpenChest", 1, [reward("daily_quest_token", 10), reward("ruby", 10)]),
        quest("dq_ads", "DailyQuest", "WatchAds", 2, [reward("daily_quest_token", 10), reward("ruby", 10)]),
        quest("dq_bonus", "DailyBonusQuest", "CompleteDailyQuests", 5, [reward("ruby", 50)]),
    ]
    for i, goal in enumerate([20, 40, 60, 80, 100], 1):
        rows.append(quest("dq_chest_%d" % i, "DailyQuestChest", "CompleteDailyQuests", goal,
                          [reward("gold", 500 * i), reward("ruby", 10 * i)]))
    return numbered(rows)


def weekly_quests():
    rows = [
        quest("wq_login", "WeeklyQuest", "Login", 5, [reward("weekly_quest_token", 20)]),
        quest("wq_merge", "WeeklyQuest", "MergeEquipment", 5, [reward("weekly_quest_token", 20)]),
        quest("wq_enemy", "WeeklyQuest", "KillEnemy", 1000, [reward("weekly_quest_token", 30)]),
        quest("wq_boss", "WeeklyQuest", "KillBoss", 10, [reward("weekly_quest_token", 30)]),
        quest("wq_chapter", "WeeklyQuest", "PlayMainChapter", 15, [reward("weekly_quest_token", 30)]),
        quest("wq_chest", "WeeklyQuest", "OpenChest", 5, [reward("weekly_quest_token", 20)]),
    ]
    for i, goal in enumerate([30, 60, 100, 150], 1):
        rows.append(quest("wq_chest_%d" % i, "WeeklyQuestChest", "WeeklyToken", goal,
                          [reward("gold", 2000 * i), reward("ruby", 30 * i)]))
    return numbered(rows)


# Lifetime counters in tiers: the shown goal is the next tier above the counter.
GAME_ACHIEVEMENTS = [
    ("Login", [3, 7, 14, 30]), ("KillEnemy", [100, 1000, 5000, 20000]), ("KillBoss", [5, 25, 100]),
    ("PlayMainChapter", [10, 50, 100]), ("AccLevel", [5, 10, 20, 30]), ("OpenChest", [5, 20, 50]),
    ("UpgradeTalent", [10, 50, 100]), ("MergeEquipment", [5, 20, 50]), ("SpentRuby", [500, 2000, 10000]),
]


def game_achievements():
    rows = []
    for variable, tiers in GAME_ACHIEVEMENTS:
        for tier, goal in enumerate(tiers, 1):
            rows.append(quest("ga_%s_%d" % (variable.lower(), tier), "GameAchievement", variable, goal,
                              [reward("ruby", 20 * tier)]))
    return numbered(rows)


# Survival flags of the story worlds: per world, goals in seconds of the best time survived there (its
# counter key "World<n>.BestTime"); the last goal of a world reads "Clear". Ids carry the goal after "-".
WORLD_FLAGS = [300, 600, 900]


def world_achievements():
    rows = []
    for world in range(1, 7):
        for i, seconds in enumerate(WORLD_FLAGS, 1):
            rows.append({"version": 1, "achieveId": "World%d-%d" % (world, seconds), "type": "World%d" % world,
                         "rewards": [reward("ruby", 10 * i * world), reward("gold", 300 * i * world)],
                         "gachabox": "", "variable": "World%d.BestTime" % world, "comparison": ">=",
                         "value": seconds, "rtype": 1})
    rows.extend(event_achievements())
    return numbered(rows)


# ---- chapter challenges and event stages --------------------------------------------------------------------

def challenge_modes():
    # Easy, Normal and Hard of each story world that ships; `index` starts the mission: world * 10 + number.
    rows = []
    for world in (1, 2):
        for number, rewards in enumerate([[reward("ruby", 30 * world)], [reward("gold", 2000 * world)],
                                          [reward("hero_material", 10 * world)]], 1):
            rows.append({"world": world, "number": number, "version": 1, "index": world * 10 + number,
                         "rewards": rewards})
    return numbered(rows)


# Weekly event stages in worlds of their own (101, 102), open three days of each seven.
EVENTS = [
    ("event_fire", "2024-01-01T00:00:00", 101, 1, 0.2, ["Gold,HeroMaterial", "Ruby", "Material"]),
    ("event_ice", "2024-01-04T00:00:00", 102, 2, 0.3, ["Gold", "Ruby,HeroMaterial", "Material,Ruby"]),
]
EVENT_ROOMS = [5, 10, 20]


def events():
    rows = []
    for code, start, world, element, effect, prewards in EVENTS:
        rows.append({"version": 1, "name_code": code, "start_date": start, "day_repeat": 7, "duration": 3,
                     "stamina": 5, "worldId": world, "daily_cap": 3, "recharge_price": 50, "max_recharge": 2,
                     "difficult": 3,
                     "data": {"ehpi": [0.0, 0.5, 1.0], "edmgi": [0.0, 0.3, 0.6], "rehpi": 0, "maxshe": 0,
                              "maxshr": 0, "redmgi": 0, "enemy_v": element, "v_effect": effect,
                              "prewards": prewards, "sh_gacha": "", "gacha_diff": []}})
    return numbered(rows)


def event_achievements():
    # Rooms cleared per event world and difficulty; the reward is a battle-pass reward text.
    rows = []
    for _, _, world, _, _, _ in EVENTS:
        for difficulty in range(3):
            for rooms in EVENT_ROOMS:
                rows.append({"version": 1, "achieveId": "World%d.%d-%d" % (world, difficulty, rooms),
                             "type": "World%d" % world, "rewards": [],
                             "gachabox": "Ruby:%d" % (rooms * (difficulty + 1)),
                             "variable": "World%d.%d.Times" % (world, difficulty), "comparison": ">=",
                             "value": rooms, "rtype": 1})
    return rows


# The main quest line. The shop (with the gear summon) opens at quest 12, the skill summon at 25, the pet
# summon at 36, the boss raid (with the dungeon hub) at 43 and the gold rush at 44 (DBGameConfig
# "<Feature>_unlock_by_quest_queue"), so a quest asks for a summon or a dungeon only from that index on.
# Chapter features open with a story clear (graveyard 1-3-9, fallen warrior 1-7-4, tyrant dragon 1-9-10;
# research once the graveyard is open and 200 souls are held), so their quests follow the clear that opens
# them. Chapters are asked in play order. The first 44 quests go to chapter 1-2-8, about an hour for a new
# player: short goals between the chapters, where a fight lasts about a minute, and kill counts about those
# of the fights between two chapter quests (17 to 29 enemies a chapter there). Upgrade quests ask for the six
# stats of the gold upgrade panel only (it has no double- or triple-shot row), with rising levels.
# Rubies: an 11-pull costs 500 ("summon_11_price"), and the quests before each summon quest pay at least
# that much since the last one. Keys come after the hub's first opening of the day has topped every mode
# up, so they add to that day's keys.
def chapter(level, number):
    return [1, level, number]


QUEST_LINE = [
    # Level 1-1: the first fights, the gold upgrades, the first chapters.
    ("DefeatEnemy", 10, None, [reward("gold", 150)]),
    ("EnhanceATK", 3, None, [reward("gold", 200)]),
    ("TryNormal", 1, chapter(1, 2), [reward("ruby", 30)]),
    ("EnhanceHP", 3, None, [reward("gold", 250)]),
    ("ClearChapter", 1, chapter(1, 3), [reward("ruby", 40)]),
    ("DefeatEnemy", 30, None, [reward("gold", 300)]),
    ("EnhanceATK", 6, None, [reward("ruby", 40)]),
    ("ClearChapter", 1, chapter(1, 5), [reward("ruby", 50)]),
    ("EnhanceHPReco", 3, None, [reward("gold", 400)]),
    ("ClearChapter", 1, chapter(1, 7), [reward("ruby", 60)]),
    ("EnhanceHP", 6, None, [reward("ruby", 300)]),
    # 12: the shop opens.
    ("SummonGear", 11, None, [reward("gold", 500)]),
    ("ClearChapter", 1, chapter(1, 9), [reward("ruby", 50)]),
    ("EnhanceASPD", 3, None, [reward("gold", 600)]),
    ("TryNormal", 1, chapter(1, 10), [reward("ruby", 40)]),
    ("ClearChapter", 1, chapter(1, 10), [reward("ruby", 80), reward("hero_material", 5)]),
    ("EnhanceATK", 12, None, [reward("gold", 800)]),
    ("DefeatEnemy", 40, None, [reward("ruby", 50)]),
    ("ClearChapter", 1, chapter(2, 2), [reward("gold", 1000)]),
    ("EnhanceCriticalHitChance", 3, None, [reward("ruby", 50)]),
    ("EnhanceHP", 12, None, [reward("gold", 1000)]),
    ("ClearChapter", 1, chapter(2, 4), [reward("ruby", 60)]),
    ("EnhanceCriticalHitDamage", 3, None, [reward("gold", 1200)]),
    ("DefeatEnemy", 50, None, [reward("ruby", 200)]),
    # 25: the skill summon opens.
    ("SummonSkill", 11, None, [reward("gold", 1200)]),
    ("ClearChapter", 1, chapter(2, 5), [reward("ruby", 60)]),
    ("EnhanceATK", 20, None, [reward("gold", 1500)]),
    ("EnhanceHPReco", 8, None, [reward("ruby", 50)]),
    ("DefeatEnemy", 60, None, [reward("gold", 1500)]),
    ("ClearChapter", 1, chapter(2, 6), [reward("ruby", 80)]),
    ("EnhanceASPD", 8, None, [reward("gold", 1800)]),
    ("EnhanceHP", 20, None, [reward("ruby", 60)]),
    ("TryNormal", 1, chapter(2, 7), [reward("ruby", 50)]),
    ("EnhanceCriticalHitChance", 8, None, [reward("gold", 2000)]),
    ("ClearChapter", 1, chapter(2, 7), [reward("ruby", 250)]),
    # 36: the pet summon opens.
    ("SummonPet", 11, None, [reward("gold", 2000)]),
    ("EnhanceATK", 30, None, [reward("ruby", 60)]),
    ("DefeatEnemy", 80, None, [reward("gold", 2500)]),
    ("ClearChapter", 1, chapter(2, 8), [reward("ruby", 80)]),
    ("EnhanceCriticalHitDamage", 10, None, [reward("gold", 2500)]),
    ("EnhanceHP", 30, None, [reward("ruby", 80)]),
    ("DefeatEnemy", 100, None, [reward("ruby", 100), reward("gold", 2000)]),
    # 43: the boss raid and the dungeon hub open; 44: the gold rush.
    ("ClearBossRaid", 1, [1], [reward("key", 2, "GoldRush"), reward("ruby", 50)]),
    ("ClearGoldRush", 1, [1], [reward("key", 2, "BossRaid"), reward("gold", 3000)]),
    # The rest of world 1, with the castle and the later dungeons on the way.
    ("ClearChapter", 1, chapter(2, 10), [reward("ruby", 100), reward("hero_material", 5)]),
    ("SummonGear", 22, None, [reward("gold", 3000)]),
    ("ClearBossRaid", 1, [2], [reward("ruby", 80)]),
    # From here a chapter quest at most every five chapters (fewer where fights grow long), so no quest waits
    # much past five fights.
    ("ClearChapter", 1, chapter(3, 5), [reward("ruby", 100)]),
    ("ClearChapter", 1, chapter(3, 7), [reward("ruby", 80)]),
    # The graveyard opens; its souls let the graveyard screen open the research at once (200 needed) and pay
    # the first research level (100).
    ("ClearChapter", 1, chapter(3, 9), [reward("research_material", 300), reward("ruby", 100)]),
    ("MineTotalGraves", 20, None, [reward("graveyard_shovel", 10), reward("ruby", 50)]),
    ("ResearchUpgrade", 1, None, [reward("ruby", 150)]),
    ("ClearChapter", 1, chapter(4, 5), [reward("ruby", 100)]),
    ("ClearChapter", 1, chapter(4, 10), [reward("ruby", 150), reward("hero_material", 10)]),
    ("SummonSkill", 22, None, [reward("gold", 5000)]),
    ("ClearChapter", 1, chapter(5, 5), [reward("ruby", 100)]),
    ("ClearChapter", 1, chapter(5, 10), [reward("ruby", 150)]),
    ("ClearChapter", 1, chapter(6, 5), [reward("ruby", 100)]),
    ("ClearChapter", 1, chapter(6, 10), [reward("ruby", 200)]),
    ("ClearChapter", 1, chapter(7, 4), [reward("key", 2, "FallenWarrior"), reward("ruby", 100)]),
    ("ClearFallenWarrior", 1, [1], [reward("ruby", 150)]),
    ("ClearChapter", 1, chapter(7, 10), [reward("ruby", 150)]),
    ("ClearChapter", 1, chapter(8, 5), [reward("ruby", 150)]),
    ("ClearChapter", 1, chapter(8, 10), [reward("ruby", 200)]),
    ("ClearChapter", 1, chapter(9, 5), [reward("ruby", 150)]),
    ("ClearChapter", 1, chapter(9, 10), [reward("key", 2, "TyrantDragon"), reward("ruby", 200)]),
    ("TryTyrantDragon", 1, None, [reward("ruby", 200)]),
    ("ClearChapter", 1, chapter(10, 5), [reward("ruby", 200)]),
    ("ClearChapter", 1, chapter(10, 10), [reward("ruby", 500), reward("hero_material", 20)]),
]


# The castle (with the graveyard) and the fallen warrior open by a story clear, but their lock notices name a
# quest ("<Feature>_unlock_by_quest_queue"): the quest of the line that asks for that clear.
CHAPTER_FEATURE_QUESTS = {"Castle": chapter(3, 9), "FallenWarrior": chapter(7, 4)}


def chapter_feature_quests():
    pairs = []
    for feature, wanted in CHAPTER_FEATURE_QUESTS.items():
        index = next(i for i, (kind, _, params, _) in enumerate(QUEST_LINE, 1)
                     if kind == "ClearChapter" and params == wanted)
        pairs.append((feature + "_unlock_by_quest_queue", str(index)))
    return pairs


def quest_queue():
    rows = []
    for index, (kind, goal, params, rewards) in enumerate(QUEST_LINE, 1):
        rows.append({"index": index, "name_code": "quest_%d" % index, "version": "1", "quest_type": kind,
                     "goal": goal, "reward": rewards, "data": {"list_value": params} if params else None})
    return numbered(rows)


# ---- tutorials ------------------------------------------------------------------------------------------------

def action(tutorial, scene, kind, target, **data):
    return {"version": 1, "tutorialId": tutorial, "scene": scene, "action": kind, "target_name": target,
            "languages": {}, "data": data}


def tutorials():
    tuts = numbered([
        {"version": 1, "tutorialId": 1, "name_code": "StoryMode", "trigger": "first_battle", "data": None},
        {"version": 1, "tutorialId": 2, "name_code": "MainUpgrade", "trigger": "unlock_feature_MainUpgrade",
         "data": None},
        {"version": 1, "tutorialId": 3, "name_code": "SummonGear", "trigger": "unlock_feature_SummonGear",
         "data": None},
        {"version": 1, "tutorialId": 4, "name_code": "Shop", "trigger": "unlock_feature_Shop", "data": None},
        # A battle hint: no trigger starts it; the level's hint trigger of that code reads its first step text.
        {"version": 1, "tutorialId": 5, "name_code": "tip_auto_attack", "trigger": None, "data": None},
    ])
    steps = [
        action(1, "SceneGame", "speak", "", show_text=1, btn_con=1, pause_game=1),
        action(1, "SceneGame", "show", "joystick", show_text=0, time_force=2.0, position="bottom"),
        action(1, "SceneGame", "speak", "", show_text=2, btn_con=1, pause_game=1),
        action(1, "SceneGame", "wait", "", time_wait=1.5),
        action(1, "SceneGame", "speak", "", show_text=3, btn_con=1),
        # The attack row's upgrade button of the home screen's gold-upgrade list.
        action(2, "SceneHome", "speak", "btnLevelUpATK", show_text=1, btn_con=1),
        action(2, "SceneHome", "click", "btnLevelUpATK", show_text=2, position="top"),
        action(3, "SceneHome", "speak", "btn_summon", show_text=1, btn_con=1),
        action(3, "SceneHome", "click", "btn_summon_gear", show_text=2, position="top"),
        # The shop's tab of the home screen's bottom bar.
        action(4, "SceneHome", "speak", "BtnShop", show_text=1, btn_con=1, hide_background=1),
        action(5, "SceneGame", "speak", "", show_text=1),
    ]
    return tuts, numbered(steps)


# ---- side modes, patrol, versions -------------------------------------------------------------------------------

def dungeons():
    return numbered([
        {"version": "1", "name_code": code, "daily_key": 2, "ads_key": 1, "max_level": levels, "time": time}
        for code, levels, time in [("BossRaid", 30, 90.0), ("GoldRush", 30, 60.0), ("FallenWarrior", 30, 120.0),
                                   ("TyrantDragon", 30, 120.0), ("DungeonChallengeBalrog", 20, 180.0)]])


# The fallen warrior's level ladder (enemy scales and the relic material of a clear) and the boosts drawn
# at the end of its waves.
def fallen_warrior():
    return numbered([{"version": "1", "level": level, "atk_scale": "%.4g" % (2 * 1.2 ** (level - 1)),
                      "hp_scale": "%.4g" % (3 * 1.25 ** (level - 1)), "reward": "%d" % (40 + 10 * (level - 1)),
                      "stat_sub": {"hp": [], "atk": []}}
                     for level in range(1, 31)])


def fallen_warrior_boosts():
    return numbered([{"version": "1", "name_code": "boost_" + stat.lower(), "boost_type": stat, "value": value,
                      "chance_weight": weight}
                     for stat, value, weight in [("ATK", 0.1, 30), ("HP", 0.1, 30), ("ASPD", 0.05, 15),
                                                 ("CritChance", 0.03, 10), ("CritDmg", 0.1, 10),
                                                 ("HPRecovery", 0.05, 5)]])


# The tyrant dragon's levels: the dragon's health and attack at each level, and what beating that many
# levels pays (trait material and random shards by rarity).
def tyrant_dragon():
    def shards(level):
        return {"common": 1 + level // 3, "uncommon": level // 4, "rare": level // 8, "epic": level // 15,
                "legendary": level // 25, "mythic": 0, "exotic": 0}
    return numbered([{"version": "1", "namecode": "tyrant_dragon_%d" % level, "level": level,
                      "atk": "%.4g" % (60 * 1.15 ** (level - 1)), "hp": "%.4g" % (4000 * 1.35 ** (level - 1)),
                      "reward": 10 + 5 * (level - 1), "item_reward": shards(level)}
                     for level in range(1, 31)])

# The challenge dungeon: the enemy scales of its 20 levels (abbreviated number texts), the lobby ladder by
# heroes owned, and the glove bonuses its wheel offers (values in `level`, the wheel's glove level).
def abbreviated(value):
    for suffix, size in (("B", 1e6), ("A", 1e3)):
        if value >= size:
            return ("%.2f" % (value / size)).rstrip("0").rstrip(".") + suffix
    return ("%.2f" % value).rstrip("0").rstrip(".")


def challenge_balrog():
    levels = numbered([{"version": "1", "level": level, "atk_scale": abbreviated(2.0 * 1.35 ** (level - 1)),
                        "hp_scale": abbreviated(3.0 * 1.4 ** (level - 1))} for level in range(1, 21)])
    bonus = numbered([{"version": "1", "level": heroes, "bonus": kind, "value": 1}
                      for heroes, kind in [(1, "IncreaseLevel"), (2, "IncreaseGrade"), (3, "IncreaseLevel"),
                                           (4, "IncreaseGrade")]])
    boost = numbered([{"version": "1", "namecode": code, "stat": stat, "fn_value": fn, "rate": 100}
                      for code, stat, fn in [
                          ("grade_increase_1", "GradeIncrease", "1"),
                          ("boost_atk", "ATK", "5+0.5*level"),
                          ("boost_hp", "HP", "5+0.5*level"),
                          ("boost_crit_dmg", "CritDmg", "8+0.8*level"),
                          ("boost_skill_dmg", "SkillDmg", "6+0.6*level"),
                          ("boost_crit_chance", "CritChance", "2+0.2*level"),
                          ("boost_aspd", "ASPD", "3+0.3*level"),
                          ("boost_boss_dmg", "BossDmg", "6+0.6*level"),
                      ]])
    return levels, bonus, boost

def patrol():
    return numbered([{"version": "1.0", "minutes": m, "gold_scale": s}
                     for m, s in [(0, 1), (60, 2), (180, 3), (360, 4), (720, 5), (1440, 6)]])


# The login calendars and the weekly gift: a week of day rewards, the chests of a ten-day block, the new
# players' seven days and the weekly gift's seven days (numbered from 0).
def daily_gifts():
    def row(type_, day, rewards):
        return {"version": 1, "reward_id": "%s_%d" % (type_, day), "type": type_, "day": day, "rewards": rewards}
    daily = [[reward("gold", 2000), reward("ruby", 10)], [reward("hero_material", 20), reward("gold", 3000)],
             [reward("ruby", 30)], [reward("gold", 5000), reward("research_material", 20)],
             [reward("hero_material", 40), reward("ruby", 20)], [reward("gold", 8000), reward("ruby", 30)],
             [reward("ruby", 80), reward("hero_material", 60)]]
    chest = {2: [reward("gold", 5000)], 4: [reward("ruby", 50)], 6: [reward("hero_material", 80)],
             8: [reward("gold", 10000), reward("ruby", 50)], 10: [reward("ruby", 150), reward("hero_material", 100)]}
    login = [[reward("gold", 5000)], [reward("ruby", 50)], [reward("hero_material", 50), reward("gold", 5000)],
             [reward("gold", 10000)], [reward("ruby", 100)], [reward("hero_material", 100), reward("ruby", 50)],
             [reward("ruby", 300), reward("gold", 20000), reward("hero_material", 150)]]
    week = [[reward("gold", 3000)], [reward("ruby", 20)], [reward("gold", 5000), reward("ruby", 10)],
            [reward("gold", 8000)], [reward("ruby", 40)], [reward("gold", 10000), reward("ruby", 20)],
            [reward("gold", 20000), reward("ruby", 60)]]
    rows = [row("daily", d, r) for d, r in enumerate(daily, 1)]
    rows += [row("chest", d, r) for d, r in sorted(chest.items())]
    rows += [row("login_7_days", d, r) for d, r in enumerate(login, 1)]
    rows += [row("week", d, r) for d, r in enumerate(week)]
    return numbered(rows)


# ---- ad offers --------------------------------------------------------------------------------------------------

# The watch-ad reward of a location: a share of the gold just earned there, a few times a day.
def watch_ad_rewards():
    def row(location, level, percent, min_gold, min_require, max_time):
        return {"version": 1, "level": level, "location": location, "enable": True, "type": "gold",
                "data": {"gold_percent": percent, "ruby_percent": 0, "shard_num": 0, "min_gold": min_gold,
                         "min_require": min_require, "max_time": max_time, "cycle": 0,
                         "arena_token_percent": 0}}
    return numbered([row("Shop", 3, 0.25, 50, 10, 3), row("campaign", 3, 0.5, 100, 50, 5),
                     row("daily_mission", 5, 0.25, 50, 10, 3)])


# The placements capped per time frame: the start chest at most once a day (frames of 1440 minutes counted
# from the player's first start), offered whenever allowed.
def mediations():
    return numbered([{"version": 1, "placement": "RewardMenuChest", "cap": 1, "pace": 1440, "chance": 10000}])


# The daily ad-rewards track: one step per watched ad, back to step 1 at local midnight.
AD_REWARD_STEPS = [[reward("gold", 3000)], [reward("ruby", 20)], [reward("hero_material", 20)],
                   [reward("gold", 8000)], [reward("ruby", 50)]]


def ad_rewards():
    return numbered([{"reward_id": 100 + goal, "goal": goal, "rewards": rewards, "data": {}}
                     for goal, rewards in enumerate(AD_REWARD_STEPS, 1)])


# The in-battle ad boosts: weights out of 100 and a value per world.
AD_BOOSTS = [
    ("adboost_life", "life", "add", 30, [1, 1, 2, 2, 2, 3, 3, 3], "Extra Life"),
    ("adboost_atk", "atk", "percent", 25, [10, 12, 14, 16, 18, 20, 22, 25], "Attack"),
    ("adboost_hp", "hp", "percent", 25, [10, 12, 14, 16, 18, 20, 22, 25], "Health"),
    ("adboost_gold", "gold", "percent", 20, [20, 25, 30, 35, 40, 45, 50, 60], "Gold"),
]


def ad_boosts():
    return numbered([{"version": 1, "name_code": code, "stat": stat, "op": op, "weight": weight, "e_worlds": values}
                     for code, stat, op, weight, values, _ in AD_BOOSTS])


def ad_offer_texts():
    texts = {code: name for code, _, _, _, _, name in AD_BOOSTS}
    texts.update({"increase": "increase", "ad_boost": "AD BOOST", "ad_boost_msg": "Watch an ad to spin for a boost!",
                  "spin": "SPIN", "bonus_reward": "BONUS REWARD", "watch_ad_reward_msg": "Watch an ad to receive:",
                  "watch_ad": "WATCH AD"})
    flying = {"flying_box_title": "FLYING BOX", "flying_box_desc_Ruby": "Watch an ad to get free rubies!",
              "flying_box_desc_Gold": "Short of gold? Watch an ad to get some!",
              "flying_box_desc_Cooldown": "Watch an ad: skills cool down 40% faster for 15 minutes!"}
    track = {"ad_reward_title": "Watch videos", "ad_reward_time_desc": "Watch ads to gain rewards",
             "ad_reward_claim": "CLAIM", "ad_reward_locked": "LOCKED", "ad_reward_claimed": "CLAIMED"}
    flying.update({"home_ads_ruby_title": "FREE RUBIES", "home_ads_ruby_msg": "Watch an ad to get free rubies!",
                   "start_chest_title": "FREE CHEST", "start_chest_msg": "Watch an ad to open a chest of:"})
    return {"Default": texts, "Home": flying, "AdRewards": track}


# ---- favours -------------------------------------------------------------------------------------------------

# Each favour levels up with its claims (goal: the claims that complete a level); VIP follows every ad watched
# (goal: the ad count below which the level holds).
FAVOUR_GOALS = [3, 8, 15, 25, 40]
FAVOURS = [("midas", "GoldObtain", [0.1, 0.15, 0.2, 0.3, 0.4], "Favour of Midas", "Increase Gold Obtain Amount"),
           ("kratos", "ATK", [0.05, 0.08, 0.12, 0.16, 0.2], "Favour of Kratos", "Increase Attack"),
           ("hestia", "FavourSkillCooldown", [0.05, 0.08, 0.1, 0.12, 0.15], "Favour of Hestia",
            "Reduce Skill Cooldown")]
VIP_LEVELS = [(10, 0.01), (30, 0.02), (60, 0.04), (100, 0.06), (200, 0.1)]


def favours():
    def effect(**values):
        return dict({"GoldObtain": 0, "ATK": 0, "HP": 0, "FavourSkillCooldown": 0}, **values)
    rows = [{"version": 1, "favour_type": "FavourOf" + name, "level": level, "goal": goal,
             "value": effect(**{field: values[level - 1]})}
            for name, field, values, _, _ in FAVOURS for level, goal in enumerate(FAVOUR_GOALS, 1)]
    rows += [{"version": 1, "favour_type": "VipFavour", "level": level, "goal": goal,
              "value": effect(ATK=bonus, HP=bonus)} for level, (goal, bonus) in enumerate(VIP_LEVELS, 1)]
    return numbered(rows)


def favour_texts():
    texts = {}
    for name, _, _, title, description in FAVOURS:
        texts[name + "_name"] = title
        texts[name + "_desc"] = description
    texts.update({"favour_title": "FAVOURS", "claim_ads": "CLAIM (AD)", "vip_title": "VIP",
                  "vip_hint": "Every ad you watch raises your VIP level.",
                  "vip_ads_hint": "Ads watched towards the next VIP level"})
    return {"Favour": texts}


# ---- castle research -----------------------------------------------------------------------------------------

# The 24 nodes in tree order with their tier and boost (their texts: gen-side-mode-texts.py). A node has 3 levels
# in tiers 1-3 and one more every three tiers after; its bonus, cost and time grow with tier and level.
# ShovelLimit adds shovels; the other boosts are shares.
RESEARCH_NODES = [
    ("ImprovedCooking", 1, "HP"),
    ("Acceleration", 2, "ResearchSpeed"),
    ("MonsterCommunity", 2, "SoulObtain"),
    ("ShovelBox", 3, "ShovelLimit"),
    ("SpiritAwake", 3, "ATK"),
    ("BasicArmor", 3, "HP"),
    ("WeaponsCombined", 4, "ATK"),
    ("HumanKnowledge", 5, "ResearchSpeed"),
    ("ShovelStorage", 5, "ShovelLimit"),
    ("MonsterExperiment", 5, "SoulObtain"),
    ("HoldfastSkills", 6, "HP"),
    ("StrengthSurged", 6, "ATK"),
    ("SpeedUp", 7, "ShovelChargeSpeed"),
    ("Damnation", 7, "ATK"),
    ("TrulyAMaster", 8, "ResearchSpeed"),
    ("ShovelDepot", 8, "ShovelLimit"),
    ("LostChapter", 8, "SoulObtain"),
    ("SoulHarvester", 9, "SoulObtain"),
    ("HeartSteel", 10, "HP"),
    ("ExplosivePower", 10, "ATK"),
    ("RadioactiveSubtances", 11, "ShovelChargeSpeed"),
    ("OdinsEye", 11, "ATK"),
    ("DuoBlade", 12, "ATK"),
    ("ImmortalsHuman", 12, "HP"),
]
# The bonus of one level: shovels for ShovelLimit, else a share (shown as a percentage).
RESEARCH_STEPS = {"ATK": 0.02, "HP": 0.02, "SoulObtain": 0.03, "ResearchSpeed": 0.02, "ShovelChargeSpeed": 0.03,
                  "ShovelLimit": 2}


def research():
    rows = []
    for node, tier, boost in RESEARCH_NODES:
        for level in range(1, 3 + (tier - 1) // 3 + 1):
            step = RESEARCH_STEPS[boost]
            percent = boost != "ShovelLimit"
            rows.append({"version": "1", "namecode": f"{node}_{level}", "type": node, "boost": boost,
                         "level": level,
                         "value": round(step * level * (1 + (tier - 1) * 0.1), 4) if percent else step * level,
                         "value_type": "percent" if percent else "number", "cost": 100 * tier * level,
                         "research_time": 5 * tier * level})
    return numbered(rows)



# ---- the alchemy shop ----------------------------------------------------------------------------------------

# Candidate offers of the daily luminous shop, every slot from 0 to the last covered; one row per slot is drawn.
def alchemy_shop():
    slots = [
        [(reward("gold", 20000), 60), (reward("gold", 50000), 140), (reward("hero_upgrade", 30), 80)],
        [(reward("ruby", 50), 150), (reward("ruby", 120), 320)],
        [(reward("weapon_shard", 2, rarity=2), 200), (reward("armor_shard", 2, rarity=2), 200)],
        [(reward("helmet_shard", 1, "iron_helm", rarity=1), 120), (reward("pet_shard", 2, rarity=1), 180)],
        [(reward("skill_shard", 2, rarity=2), 220), (reward("research_material", 300), 160)],
        [(reward("hero_material", 5), 250), (reward("weapon_shard", 1, rarity=3), 400)],
    ]
    rows = []
    for slot, offers in enumerate(slots):
        for item, price in offers:
            rows.append({"version": "1", "slot": slot, "price": price, "rate": 100, "rewards": [item]})
    return numbered(rows)


# ---- the dice board -------------------------------------------------------------------------------------------

# The ring of 20 slots from the start (slot 0) on; a lucky slot pays one of its rewards, drawn when the board is
# built.
MONOPOLY_SLOTS = [
    ("Start", []), ("Reward", [reward("gold", 2000)]), ("None", []), ("Reward", [reward("ruby", 20)]),
    ("Special", []), ("Reward", [reward("hero_material", 5)]),
    ("Lucky", [reward("gold", 5000), reward("ruby", 50), reward("hero_material", 10)]),
    ("Reward", [reward("gold", 3000)]), ("Special", []), ("Reward", [reward("research_material", 200)]),
    ("Jackpot", [reward("ruby", 300), reward("gold", 20000)]), ("Reward", [reward("gold", 2500)]), ("None", []),
    ("Reward", [reward("ruby", 30)]), ("Special", []),
    ("Lucky", [reward("gold", 8000), reward("ruby", 80), reward("research_material", 500)]),
    ("Reward", [reward("hero_material", 8)]), ("None", []), ("Special", []), ("Reward", [reward("gold", 4000)]),
]


def monopoly_slots():
    return numbered([{"version": "1", "slot_number": i, "slot_type": kind, "rewards": rewards, "data": {}}
                     for i, (kind, rewards) in enumerate(MONOPOLY_SLOTS)])


# The dice board's reward track: a chest at each goal of the day's dice points, the last one closed.
MONOPOLY_TRACK = [
    (20, [reward("gold", 5000)]), (50, [reward("ruby", 50)]), (100, [reward("hero_material", 15)]),
    (160, [reward("research_material", 800)]), (250, [reward("ruby", 200), reward("gold", 30000)]),
]


def monopoly_track():
    return [{"version": "1", "index": i, "mini_event_name_code": "mini_event_monopoly", "category": "Progress",
             "show_reward_item": 0 if i == len(MONOPOLY_TRACK) else 1, "goal": goal, "rewards": rewards, "data": {}}
            for i, (goal, rewards) in enumerate(MONOPOLY_TRACK, 1)]


# The 54 configuration sets the version check reports; the shipped rows are their version 1.
VERSION_SETS = [
    "common", "achievement", "daily_reward", "enemy", "enemy_weapon", "equipment", "equipment_stat",
    "equipment_upgrade", "gloves", "gloves_upgrade", "hero_upgrade", "player_level", "weapon", "hero", "perk",
    "gacha_box", "shop_item", "stamina", "upgrade", "upgrade_price", "world", "level_ingame", "pet", "skill",
    "mastery", "chapter", "dungeon", "goldrush", "bossraid", "summon", "quest_queue", "tutorial", "tutorial_action",
    "daily_quest", "favour", "challenge_period", "challenge_period_reward", "graveyard_reward", "research",
    "bp_seasons", "bp_rewards", "bp_tasks", "fallen_warrior", "fallen_warrior_boost", "relic", "tyrant_dragon",
    "trait", "challenge_balrog", "challenge_balrog_boost", "challenge_balrog_bonus", "mini_event_reward",
    "mini_event_monopoly_spin", "mini_event_whackamole_hole", "alchemy_shop",
]


# The tool-use event's reward cycle, claimed in index order and then again from 0: tools first, then
# souls and rubies, a larger pile every third claim.
def graveyard_rewards():
    cycle = [
        [reward("graveyard_shovel", 5)],
        [reward("research_material", 300)],
        [reward("graveyard_TNT", 2)],
        [reward("ruby", 50)],
        [reward("graveyard_sword", 2)],
        [reward("research_material", 1000), reward("hero_material", 5)],
    ]
    return numbered([{"version": "1", "index": i, "category": "GraveyardEvent_UseTools", "rewards": rewards,
                      "data": {}} for i, rewards in enumerate(cycle)])



# The whack-a-mole kinds: health, score, seconds up per game level (index = level 1 to 3) and the chance
# of each drawn kind per level (the last level draws Normal only). The special mole is never drawn.
def whackamole_holes():
    kinds = [
        ("Normal", 1, 5, "1.2|1.2|1.0|0.8", "0.55|0.45|0.4"),
        ("Boom", 1, -10, "1.2|1.2|1.0|0.8", "0.15|0.2|0.2"),
        ("Hat", 2, 10, "1.5|1.5|1.2|1.0", "0.2|0.25|0.25"),
        ("Gold", 1, 5, "1.0|1.0|0.8|0.7", "0.1|0.1|0.15"),
        ("Special", 5, 50, "3.0|3.0|3.0|3.0", "0|0|0"),
    ]
    return numbered([{"version": "1", "mode_type": kind, "health": health, "point": point, "show_time": shown,
                      "spawn_rate": rate, "data": {}} for kind, health, point, shown, rate in kinds])


# The whack-a-mole rewards: the track's chests by the score total, and the tier of one game's score
# (the first tier at goal 0, so every game earns one).
def whackamole_rewards():
    chests = [(200, [reward("gold", 2000)]), (500, [reward("ruby", 30)]), (1000, [reward("gold", 8000)]),
              (1800, [reward("ruby", 80)]), (3000, [reward("ruby", 150), reward("gold", 20000)])]
    tiers = [(0, [reward("gold", 200)]), (50, [reward("gold", 600)]), (100, [reward("gold", 1200)]),
             (200, [reward("ruby", 10), reward("gold", 1500)]), (350, [reward("ruby", 25), reward("gold", 2500)])]
    rows = [{"version": "1", "index": i, "mini_event_name_code": "mini_event_whackamole", "category": "Progress",
             "show_reward_item": 1, "goal": goal, "rewards": rewards, "data": {}}
            for i, (goal, rewards) in enumerate(chests)]
    rows += [{"version": "1", "index": i, "mini_event_name_code": "mini_event_whackamole",
              "category": "WhackAMoleSmashPoint", "show_reward_item": 1, "goal": goal, "rewards": rewards, "data": {}}
             for i, (goal, rewards) in enumerate(tiers)]
    return rows

def config_versions():
    return [{"id": 0, "name": name, "version": 1, "config_set_name": "update_4"} for name in VERSION_SETS]


EMPTY = [
    "DBChestConfig", "DBHeroPromo", "DBBattlePassSeason", "DBBattlePassTask", "DBBattlePassReward",
    "DBLeaderBoardUser", "DBLeagueCycle", "DBTreasure", "DBSeasonEventConfig",
    "DBSeasonEventQuest", "DBSeasonEventItem", "DBSeasonEventReward", "DBSeasonShopItem", "DBSeasonSpinItem",
    "DBSeasonSpinPrice", "DBChallengePeriod", "DBChallengePeriodReward", "DBGrowthFund",
]


def main():
    write("DBErrorCode", error_codes())
    write("DBGameLanguage", languages())
    write_language(read_language(), tutorial_texts())
    categories, items, purchase = shop()
    write("DBShopCategory", categories)
    write("DBShopItem", items)
    write("DbPurchaseReward", purchase)
    write("DBSummon", summons())
    stock, prices = merchant()
    write("DBMerchantShop", stock)
    write("DBMerchantPrice", prices)
    pieces, stats, upgrades = gear()
    write("DBEquipment", pieces)
    write("DBEquipmentStat", stats)
    write("DBEquipmentUpgrade", upgrades)
    add_missing_game_config(GEAR_EFFECTS)
    add_missing_game_config(PET_SKILL_EFFECTS)
    kinds, costs = gloves()
    write("DBGloves", kinds)
    write("DBGlovesUpgrade", costs)
    write("DBDailyQuest", daily_quests())
    write("DBWeeklyQuest", weekly_quests())
    write("DBGameAchievement", game_achievements())
    write("DBAchievement", world_achievements())
    write("DBChallengeMode", challenge_modes())
    write("DBEvent", events())
    write("DBQuestQueue", quest_queue())
    add_missing_game_config(chapter_feature_quests(), replace=True)
    tuts, steps = tutorials()
    write("DBTutorial", tuts)
    write("DBTutorialAction", steps)
    write("DBDungeon", dungeons())
    write("DBFallenWarrior", fallen_warrior())
    write("DBFallenWarriorBoost", fallen_warrior_boosts())
    write("DBTyrantDragon", tyrant_dragon())
    balrog_levels, balrog_bonus, balrog_boost = challenge_balrog()
    write("DBChallengeBalrog", balrog_levels)
    write("DBChallengeBalrogBonus", balrog_bonus)
    write("DBChallengeBalrogBoost", balrog_boost)
    write("DBPatrol", patrol())
    write("DBDailyGift", daily_gifts())
    write("DBConfigVersion", config_versions())
    write("DBWatchAdReward", watch_ad_rewards())
    write("DBAdBoost", ad_boosts())
    write("DBAdRewards", ad_rewards())
    write("DBMediation", mediations())
    # The start chest's box; the popup's built-in default names no shipped box.
    add_missing_game_config([("start_chest", "Chest_Silver")])
    add_missing_english(ad_offer_texts())
    write("DBGraveyardReward", graveyard_rewards())
    write("DBFavour", favours())
    add_missing_english(favour_texts())
    write("DBResearch", research())
    write("DBAlchemyShop", alchemy_shop())
    write("DBMiniEventWhackAMoleHole", whackamole_holes())
    write("DBMiniEventMonopolySpin", monopoly_slots())
    # One table holds every mini-event's reward rows: the dice board's track, then whack-a-mole's.
    write("DBMiniEventReward", numbered(monopoly_track() + whackamole_rewards()))
    for table in EMPTY:
        write(table, [])


if __name__ == "__main__":
    main()
