#!/usr/bin/env python3
"""Writes a 1x1 placeholder PNG under assets/ for every sprite path the first screens look up.

The renderer draws every sprite as a placeholder shape; the file only tells the resource store that a
picture is stored at the path. Run from the repository root; existing files are left alone, so a real
picture put at a path is never overwritten.
"""
import pathlib
import re
import struct
import zlib

HEROES = ["Knight", "Archer", "Pirate", "Wizard"]
RARITIES = ["Common", "UnCommon", "Rare", "Epic", "Legendary", "Mythic", "Exotic"]
GEAR = ["weapon", "helmet", "gloves", "armor", "belt", "boots"]
BOXES = ["silver", "green", "blue", "purple", "yellow", "emerald", "red"]
BUTTONS = ["blue", "red", "green", "yellow", "orange", "purple", "gray"]

SPRITES = [
    # Fallbacks of the loaders.
    "Images/UI/Pet/white_chicken",
    "Images/UI/Skill/magic_coin",
    "Images/UI/MainStat/icon_stat_ATK",
    "Images/Characters/Heroes/HeroUniqueSkill/Pointless",
    "Images/UI/Mastery/MasteryIcon/mastery_ATK",
    "Images/UI/Relic/RelicIcon/Mask/relic_priest_mask",
    "Images/UI/Relic/RelicClass/relic_class_mask",
    "Images/UI/Alchemy/Fragments/fragment_archer",
    "Images/Equipment/Crossbow",
    "Images/Equipment/Weapon/Crossbow",
    "Images/Equipment/WeaponIngame/Crossbow",
    "Images/Shop/Offer/Icon/ic_offer_default",
    "Images/Shop/Offer/ItemBG/chapter_banner_green",
    "Images/Pyrewisp/Element/medal",
    "Images/Pyrewisp/Element/hero_medal_bg",
    "Images/UI/star_active",
    "Images/UI/star_inactive",
    # Notice badges of buttons.
    "Images/UI/Icon/claimable",
    "Images/UI/Icon/advertise",
]
# Reward icons.
SPRITES += [
    f"Images/UI/{name}"
    for name in ["gold", "icon_exp", "icon_ruby", "hero_material", "hero_upgrade", "research_material",
                 "graveyard_shovel", "graveyard_sword", "graveyard_TNT", "relic_material", "trait_material",
                 "challenge_token", "daily_quest_token", "weekly_quest_token", "season_event_token",
                 "chest_common", "chest_uncommon", "chest_rare", "orange_shining_box", "luminous", "hero_stone",
                 "bp_token"]
]
SPRITES += ["Images/Arena/arena_token", "Images/Arena/arena_ticket"]
SPRITES += [f"Images/UI/EquipmentType/MiniIcon/icon_{kind}" for kind in GEAR]
SPRITES += [f"Images/UI/HeroFrame/Frame_{rarity}" for rarity in RARITIES]
SPRITES += [f"Images/UI/Common/Rarity_letter/{rarity}" for rarity in RARITIES]
SPRITES += [f"Images/UI/Common/Item_Box/itembox_{box}" for box in BOXES]
SPRITES += [f"Images/UI/btn_{colour}" for colour in BUTTONS]
SPRITES += [f"Images/Characters/Heroes/HeroIcon/{hero}" for hero in HEROES]
# Element badges, one per element id.
SPRITES += [f"Images/Pyrewisp/Element/element_{element}" for element in range(6)]
# The shard loader spells the folder "Character"; both spellings are served.
SPRITES += [f"Images/{folder}/Heroes/Shards/shard_{hero}" for hero in HEROES for folder in ("Character", "Characters")]


def game_features() -> list:
    """The member names of GameFeature, read from its name table so a new member gets its icon too."""
    header = pathlib.Path("src/game/core/GameFeature.h").read_text()
    return re.findall(r'\{GameFeature::\w+, "(\w+)"\}', header)


# Feature icons, one per GameFeature member.
SPRITES += [f"Images/GameFeatureIcon/icFeature_{feature}" for feature in game_features()]

# Skill icons of the skill bar, one per skill code, and the skill effects' pictures.
SKILL_CODES = ["axe", "magic_coin", "meteorite", "fury", "magic_ball", "lightning_strike", "death_calls",
               "sun_flower", "bat_army", "comet_shower", "eagle_hugs_bomb", "explosion_trap", "checkmate",
               "emperor_eyes", "burn", "piercing_arrow", "apocalyptic_tempest", "ultimate_rainbow",
               "winter_verflow", "the_light_of_justice", "death_planets", "light_comes_from_dust",
               "devil_diablo", "heart_of_hope"]
SPRITES += [f"Images/UI/Skill/{code}" for code in SKILL_CODES]
SPRITES += ["Images/Skill/lightning_strike/fx_lightning_bolt"]
SPRITES += ["Images/Skill/fury/fx_fury_aura"]
SPRITES += ["Images/Skill/burn/fx_burn_fire", "Images/Skill/burn/bullet_burn_bomb",
            "Images/Skill/comet_shower/bullet_comet", "Images/Skill/meteorite/bullet_meteorite"]
SPRITES += [f"Images/Skill/ultimate_rainbow/bullet_rainbow_{i}" for i in range(7)]
SPRITES += ["Images/Skill/checkmate/fx_chess_piece", "Images/Skill/checkmate/fx_checkmate_impact",
            "Images/Skill/explosion_trap/fx_trap", "Images/Skill/explosion_trap/fx_trap_explosion",
            "Images/Skill/the_light_of_justice/fx_justice_sword"]
SPRITES += ["Images/Skill/light_comes_from_dust/fx_light_dust", "Images/Skill/death_calls/fx_death_calls",
            "Images/Skill/devil_diablo/fx_devil_diablo"]
SPRITES += [f"Images/Skill/death_planets/bullet_planet_{c}" for c in ("black", "green", "yellow")]
SPRITES += ["Images/Skill/bat_army/fx_bat_army", "Images/Skill/axe/bullet_axe",
            "Images/Skill/magic_ball/bullet_magic_ball", "Images/Skill/magic_coin/bullet_magic_coin",
            "Images/Skill/piercing_arrow/bullet_piercing_arrow"]
SPRITES += ["Images/Skill/sun_flower/bullet_sun_flower", "Images/Skill/emperor_eyes/bullet_emperor_eye",
            "Images/Skill/eagle_hugs_bomb/bullet_eagle_bomb",
            "Images/Skill/apocalyptic_tempest/bullet_apocalyptic_tempest"]


def shipped_perks() -> list:
    """The name codes of the shipped perk rows."""
    import json
    return [row["name_code"] for row in json.loads(pathlib.Path("assets/db/DBPerk.json").read_text())]


# Perk pictures, one per shipped perk.
SPRITES += [f"Images/Perk/{perk}" for perk in shipped_perks()]



def talents() -> list:
    """The shipped talent names, read from the talent table so a new talent gets its icon too."""
    import json
    rows = json.loads(pathlib.Path("assets/db/DBUpgrade.json").read_text())
    return sorted({row["upgrade_name"] for row in rows if row["level"] == 1})


# Talent icons, and the tutorial hand of the gold upgrade panel.
SPRITES += [f"Images/Upgrade/{talent}" for talent in talents()]
SPRITES += ["Images/UI/hand_tutorial", "Images/UI/MainStat/icon_stat_HP", "Images/UI/MainStat/icon_stat_HPRecovery",
            "Images/UI/MainStat/icon_stat_ASPD", "Images/UI/MainStat/icon_stat_CritChance",
            "Images/UI/MainStat/icon_stat_CritDmg"]


def shipped_skins() -> list:
    """The name codes of the shipped skin rows."""
    import json
    return [row["name_code"] for row in json.loads(pathlib.Path("assets/db/DBSkin.json").read_text())]


# Skin pictures, one per shipped skin.
SPRITES += [f"Images/Pyrewisp/Skin/{skin}" for skin in shipped_skins()]


def hero_main_stats() -> list:
    """The member names of HeroMainStat, read from its name table: the stat rows ask for an icon per stat."""
    header = pathlib.Path("src/game/database/records/HeroMainStat.h").read_text()
    return re.findall(r'\{HeroMainStat::\w+, "(\w+)"\}', header)


# Stat icons, one per hero stat.
SPRITES += [f"Images/UI/MainStat/icon_stat_{stat}" for stat in hero_main_stats()]


def hero_unique_skills() -> list:
    """The unique skills the shipped hero rows name (heroes without one name none)."""
    import json
    rows = json.loads(pathlib.Path("assets/db/DBHeroConfig.json").read_text())
    return sorted({row["unique_skill"]["skill_name"] for row in rows
                   if row.get("unique_skill") and row["unique_skill"].get("skill_name")})


# Unique-skill icons, one per shipped unique skill.
SPRITES += [f"Images/Characters/Heroes/HeroUniqueSkill/{skill}" for skill in hero_unique_skills()]
# Material icons the code names: the hero material of the hero change popup, the unnamed material reward.
SPRITES += ["Images/Equipment/Icon/ic_hero_material", "Images/Equipment/Icon/ic_random"]


def code_sprites() -> list:
    """The whole sprite paths written in the game's code (templates' images, loaders' fixed paths); route
    patterns, prefixes and paths named in comments are left out."""
    found = set()
    for source in pathlib.Path("src/game").rglob("*.[ch]*"):
        for line in source.read_text().splitlines():
            if line.lstrip().startswith("//"):
                continue
            found.update(re.findall(r'"(Images/[^"{}<>]*[^"{}<>/_])"', line))
    return sorted(found)


# Sprites the code names by their whole path.
SPRITES += code_sprites()


def png_1x1() -> bytes:
    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"\x00\x80\x80\x80\xff")
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def main() -> None:
    data = png_1x1()
    for sprite in SPRITES:
        target = pathlib.Path("assets") / (sprite + ".png")
        if target.exists():
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)


if __name__ == "__main__":
    main()
