#!/usr/bin/python3
"""Draws the picture of every sprite path the game looks up, under assets/, from one table of families.

Sources: the colour emoji of Debian's fonts-noto-color-emoji and shapes, gradients and outlines drawn here
(one style: flat colours, a dark outline, soft shading). No picture carries text. The output is the same
bytes for the same table; only the listed paths are written. Needs Debian's python3-pil (scripts/setup);
the game reads the committed pictures and needs neither package. Run from the repository root.
"""
import json
import math
import pathlib
import re
import zlib

from PIL import Image, ImageDraw, ImageFilter, ImageFont

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
OUTLINE = (34, 26, 40, 255)
ICON = 128
FIGURE = 256

HEROES = ["Knight", "Archer", "Pirate", "Wizard"]
RARITIES = ["Common", "UnCommon", "Rare", "Epic", "Legendary", "Mythic", "Exotic"]
RARITY_COLOURS = [(160, 164, 170), (86, 184, 92), (64, 140, 230), (168, 84, 224), (246, 178, 40),
                  (232, 64, 72), (40, 214, 200)]
GEAR = ["weapon", "helmet", "gloves", "armor", "belt", "boots"]
BOXES = ["silver", "green", "blue", "purple", "yellow", "emerald", "red"]
HEADER_COLOURS = {"White": (214, 218, 226), "Green": (72, 170, 80), "Blue": (58, 132, 226), "Purple": (150, 82, 214),
                  "Yellow": (236, 178, 40), "Red": (214, 56, 56)}
BUTTONS = ["blue", "red", "green", "yellow", "orange", "purple", "gray"]
COLOURS = {"silver": (176, 184, 196), "green": (84, 180, 72), "blue": (58, 132, 226), "purple": (150, 82, 214),
           "yellow": (244, 196, 48), "emerald": (32, 176, 132), "red": (220, 62, 62), "orange": (240, 138, 40),
           "gray": (132, 136, 146), "black": (60, 56, 72)}

# ---------------------------------------------------------------------------------------------------------
# The sprite paths, as the shipped tables and the code name them.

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
    for name in ["gold", "icon_gold", "icon_exp", "icon_ruby", "hero_material", "hero_upgrade", "research_material",
                 "graveyard_shovel", "graveyard_sword", "graveyard_TNT", "relic_material", "trait_material",
                 "challenge_token", "daily_quest_token", "weekly_quest_token", "season_event_token",
                 "chest_common", "chest_uncommon", "chest_rare", "orange_shining_box", "luminous", "hero_stone",
                 "bp_token"]
]
SPRITES += ["Images/Arena/arena_token", "Images/Arena/arena_ticket"]
# The keys of the dungeon modes, as reward icons ("Images/UI/key_" + the mode's name).
DUNGEON_KEY_COLOURS = {"BossRaid": COLOURS["red"], "GoldRush": COLOURS["yellow"], "FallenWarrior": COLOURS["purple"],
                       "TyrantDragon": COLOURS["orange"], "DungeonChallengeBalrog": COLOURS["emerald"]}
SPRITES += [f"Images/UI/key_{mode}" for mode in DUNGEON_KEY_COLOURS]
# The season event's wheel of fortune and the icon of its random gear slot.
SPRITES += ["Images/UI/SeasonEvent/wheel", "Images/Equipment/random_equipment"]
# The kind marks of shards: the gear types, and pets and skills.
SPRITES += [f"Images/UI/EquipmentType/MiniIcon/icon_{kind}" for kind in GEAR + ["pet", "skill"]]
SPRITES += [f"Images/UI/HeroFrame/Frame_{rarity}" for rarity in RARITIES]
SPRITES += [f"Images/UI/Common/Rarity_letter/{rarity}" for rarity in RARITIES]
SPRITES += [f"Images/UI/Common/Item_Box/itembox_{box}" for box in BOXES]
SPRITES += [f"Images/UI/btn_{colour}" for colour in BUTTONS]
SPRITES += [f"Images/Characters/Heroes/HeroIcon/{hero}" for hero in HEROES]
# Element badges, one per element id.
SPRITES += [f"Images/Pyrewisp/Element/element_{element}" for element in range(6)]
# The shard loader spells the folder "Character"; both spellings are served.
SPRITES += [f"Images/{folder}/Heroes/Shards/shard_{hero}" for hero in HEROES for folder in ("Character", "Characters")]


def rows(table: str) -> list:
    return json.loads(pathlib.Path(f"assets/db/{table}.json").read_text())


def name_table(header: str, enum: str) -> list:
    """The member names of an enum, read from its name table so a new member gets its picture too."""
    return re.findall(r'\{' + enum + r'::\w+, "(\w+)"\}', pathlib.Path(header).read_text())


SPRITES += [f"Images/GameFeatureIcon/icFeature_{feature}"
            for feature in name_table("src/game/core/GameFeature.h", "GameFeature")]

# Skill icons of the skill bar, one per skill code, and the skill effects' pictures.
SKILL_CODES = ["axe", "magic_coin", "meteorite", "fury", "magic_ball", "lightning_strike", "death_calls",
               "sun_flower", "bat_army", "comet_shower", "eagle_hugs_bomb", "explosion_trap", "checkmate",
               "emperor_eyes", "burn", "piercing_arrow", "apocalyptic_tempest", "ultimate_rainbow",
               "winter_verflow", "the_light_of_justice", "death_planets", "light_comes_from_dust",
               "devil_diablo", "heart_of_hope"]
SPRITES += [f"Images/UI/Skill/{code}" for code in SKILL_CODES]
# The hero's own skill buttons in a fight, one per hero skill code.
HERO_SKILL_EMOJI = {"Blink": "💨", "SilentSlash": "🗡️", "Melt": "🔥", "MegaBullet": "💥", "Grenade": "💣",
                    "RocketLauncher": "🚀", "KiBarrier": "🛡️", "KirinFist": "👊", "RocketLauncher_Ship": "🚀",
                    "IonShield_Ship": "🛡️", "TrickKnife": "🔪", "Retreat": "🏃", "EnterSandman": "😴",
                    "SmashingSolo": "🎸", "BerserkerRage": "💢", "Punish": "⚔️", "FlashBang": "💫",
                    "Chakram": "🌀", "SplitShot": "🏹", "Hawkeye": "🦅"}
SPRITES += [f"Images/UI/HeroSkill/icon_{code}"
            for code in name_table("src/game/hero/HeroSkill.h", "HeroSkill::NameCode") if code != "None"]
SPRITES += [f"Images/Perk/{row['name_code']}" for row in rows("DBPerk")]
SPRITES += [f"Images/Upgrade/{name}" for name in sorted({r["upgrade_name"] for r in rows("DBUpgrade") if r["level"] == 1})]
SPRITES += ["Images/UI/hand_tutorial"]
SPRITES += [f"Images/Pyrewisp/Skin/{row['name_code']}" for row in rows("DBSkin")]
SPRITES += [f"Images/UI/MainStat/icon_stat_{stat}"
            for stat in name_table("src/game/database/records/HeroMainStat.h", "HeroMainStat")]
SPRITES += [f"Images/Characters/Heroes/HeroUniqueSkill/{skill}"
            for skill in sorted({r["unique_skill"]["skill_name"] for r in rows("DBHeroConfig")
                                 if r.get("unique_skill") and r["unique_skill"].get("skill_name")})]
# Material icons the code names: the hero material of the hero change popup, the unnamed material reward.
SPRITES += ["Images/Equipment/Icon/ic_hero_material", "Images/Equipment/Icon/ic_random"]
# The list pictures of the shipped pets beside the loaders' fallback.
SPRITES += [f"Images/UI/Pet/{pet}" for pet in ["brown_snail", "red_cat", "blue_bird", "silver_wolf", "fire_drake"]]
# The icons of the shipped relics in their class folders, and the class badges.
RELIC_CLASSES = name_table("src/game/database/models/RelicClass.h", "RelicClass")
SPRITES += [f"Images/UI/Relic/RelicIcon/{RELIC_CLASSES[row['relic_class']]}/relic_{row['namecode']}"
            for row in rows("DBRelic")]
SPRITES += [f"Images/UI/Relic/RelicClass/relic_class_{name}" for name in RELIC_CLASSES]
# The weekly gift's day pictures and its spent receive button.
SPRITES += [f"Images/DailyReward/img_reward_day{day}" for day in range(1, 8)] + ["Images/UI/btn_disable_long"]
# The flying icons of the count effects, one per counted kind.
SPRITES += [f"Images/UI/CountFX/{kind}" for kind in name_table("src/game/ui/CountFXManager.h", "T") if kind != "None"]
# The ad boosts' pictures, one per shipped boost.
SPRITES += [f"Images/Pyrewisp/AdBoost/{row['name_code']}" for row in rows("DBAdBoost")]
# The favour pictures of the favour popup and the home favour button.
SPRITES += [f"Images/Favour/icon_{favour}" for favour in ("midas", "kratos", "hestia")]
# The flying boxes, one per skin, and the cooldown prize's icon.
SPRITES += [f"Images/FlyingBox/box_{skin}" for skin in ("Ruby", "Gold", "CoolDown")] + ["Images/FlyingBox/icon_cooldown"]
# The shop cards' item icons, one per shipped shop row that names one.
SPRITES += [f"Images/Shop/{row['data']['icon']}" for row in rows("DBShopItem") if (row.get("data") or {}).get("icon")]
# The key icons of the key kinds the reward names give (the tower card shows its price in them).
SPRITES += [f"Images/Pyrewisp/Common/key_{kind}" for kind in ("gold", "silver", "wood", "ekey0", "ekey1", "ekey2", "ekey3")]


# The alchemy fragments of the four hero classes, by the class's member name (the alchemy screens) and in
# lower case (the reward widget).
FRAGMENT_LOOK = {"Archer": ("🏹", (84, 180, 72)), "Assassin": ("🗡️", (150, 82, 214)),
                 "Warrior": ("🛡️", (220, 62, 62)), "Magician": ("🔮", (58, 132, 226))}
SPRITES += [f"Images/UI/Alchemy/Fragments/fragment_{name}" for cls in FRAGMENT_LOOK for name in (cls, cls.lower())]


# The research nodes' icons, one per node.
SPRITES += [f"Images/UI/ResearchIcon/{node}"
            for node in name_table("src/game/castle/research/ResearchType.h", "ResearchType")]

# The trait screens: a badge per trait rank (the letter is a text drawn over it), the slot backgrounds
# unlocked and locked, and the open lock.
TRAIT_RANKS = ["F", "E", "D", "C", "B", "A", "S", "SS", "SSS"]
TRAIT_RANK_COLOURS = [(150, 154, 162), (92, 176, 96), (60, 150, 220), (70, 110, 230), (150, 82, 214),
                      (232, 84, 160), (246, 178, 40), (240, 110, 40), (228, 48, 56)]
SPRITES += [f"Images/UI/Trait/rank_{rank}" for rank in TRAIT_RANKS]
SPRITES += ["Images/UI/Trait/slot_bg", "Images/UI/Trait/slot_bg_locked", "Images/UI/Icon/unlock"]


def code_sprites() -> list:
    """The whole sprite paths written in the game's code; route patterns, prefixes and comments left out."""
    found = set()
    for source in pathlib.Path("src/game").rglob("*.[ch]*"):
        for line in source.read_text().splitlines():
            if not line.lstrip().startswith("//"):
                found.update(re.findall(r'"((?:Images|LevelDesign|Characters)/[^"{}<>]*[^"{}<>/_])"', line))
    return sorted(path for path in found if not path.startswith("LevelDesign/Map/Map1/map"))


def template_sprites() -> list:
    """The sprite paths the templates name ("path" and "sprite" fields) and the figures' slot pictures
    ("<skeleton>/<attachment>")."""
    found = set()

    def walk(value, key=None):
        if isinstance(value, dict):
            for inner_key, inner in value.items():
                walk(inner, inner_key)
        elif isinstance(value, list):
            for inner in value:
                walk(inner, key)
        elif key in ("path", "sprite") and isinstance(value, str) and "/" in value and not value.startswith("Prefabs"):
            found.add(value)

    for template in sorted(pathlib.Path("assets/templates").rglob("*.json")):
        walk(json.loads(template.read_text()))
    for animation in sorted(pathlib.Path("assets/animation").glob("*.json")):
        data = json.loads(animation.read_text())
        walk(data)
        shown = {slot["attachment"] for slot in data.get("slots", []) if slot.get("attachment")}
        for skin in data.get("skins", []):
            shown.update(v for v in (skin.get("attachments") or {}).values() if isinstance(v, str))
        found.update(f"{animation.stem}/{attachment}" for attachment in shown)
        # Pictures a frame switches to as it plays ("picture" events, their text the attachment).
        found.update(f"{animation.stem}/{event['string']}" for anim in data.get("animations", [])
                     for event in anim.get("events", []) if event.get("name") == "picture" and event.get("string"))
    return sorted(found)


def map_sprites() -> list:
    """Each theme's layers (scrolling maps) or its tile and wall (tile maps)."""
    found = []
    for theme in sorted(pathlib.Path("assets/templates/maps").glob("Map*.json")):
        data = json.loads(theme.read_text())
        names = [layer["name"] for layer in data.get("layers", [])] if data.get("kind") == "scroll" else ["tile", "wall"]
        found += [f"LevelDesign/Map/Map{data['theme']}/{name}" for name in names]
    return found


SPRITES += code_sprites() + template_sprites() + map_sprites()
# The not-enough-resource popup's go-to icons by feature and the dungeon modes' flags.
SPRITES += [f"Images/UI/GameFeatureIcon/ic_feature_{feature}"
            for feature in name_table("src/game/core/GameFeature.h", "GameFeature")]
SPRITES += [f"Images/UI/Dungeon/Flag/flag_{mode}" for mode in ("GoldRush", "BossRaid", "FallenWarrior", "TyrantDragon")]
# The popups' panel pictures (PopupBuilder).
SPRITES += ["Images/UI/Popup/panel", "Images/UI/Popup/panel_plain", "Images/UI/Popup/box", "Images/UI/Popup/tooltip"]
# The mastery nodes' icons, one per boost kind (the loader falls back to ATK's); the tab's point pictures are
# found in its code.
MASTERY_LOOK = {"ATK": "⚔️", "HP": "❤️", "GoldObtain": "🪙", "SkillDmg": "💥", "ExperienceAcquisition": "📈",
                "CompanionASPD": "🐾", "EVA": "💨", "AbsenceReward": "💤", "BattleTimeLimit": "⏳", "MoveSpeed": "👟",
                "SkillChanceHeal": "💗", "Range": "🔭", "ASPD": "⏩", "BaseATK": "🗡️"}
SPRITES += [f"Images/UI/Mastery/MasteryIcon/mastery_{boost}" for boost in MASTERY_LOOK]

# The gear pictures, one per shipped gear row and gloves kind, where the gear screens and the reward icons
# look them up ("Images/UI/Gear/<type>/<name code>"): the type's emoji tinted by the rarity, with a badge
# that tells the pieces of one type apart (the tier of the fusion line; for gloves, the skill they boost).
GEAR_EMOJI = {"weapon": "🗡️", "helmet": "🪖", "gloves": "🧤", "armor": "🛡️", "belt": "🎗️", "boots": "🥾"}
GEAR_TIER_BADGES = ["🪵", "🔩", "🏰", "🔮", "🐉", "⭐"]
GLOVES_SKILL_BADGES = {"axe": "🪓", "magic_coin": "🪙", "magic_ball": "🔮", "fury": "💢"}
GEAR_LOOK = {}
for row in rows("DBEquipment"):
    look = (row["type"], row["rarity"], GEAR_TIER_BADGES[min(row["rarity"], len(GEAR_TIER_BADGES) - 1)])
    GEAR_LOOK[f"Images/UI/Gear/{row['type']}/{row['name_code']}"] = look
    # The per-item slots of the equipment screen and the fuse panel look a piece up by its name code alone.
    GEAR_LOOK[f"Images/Equipment/Weapon/{row['name_code']}"] = look
for row in rows("DBGloves"):
    GEAR_LOOK[f"Images/UI/Gear/gloves/{row['namecode']}"] = (
        "gloves", row["rarity"], GLOVES_SKILL_BADGES.get(row["skill_name"], "✨"))
SPRITES += sorted(GEAR_LOOK)

# ---------------------------------------------------------------------------------------------------------
# Drawing.

_font = None


def emoji(char: str, size: int, outline: int = 3) -> Image.Image:
    """The colour emoji `char`, `size` pixels square, with a dark outline."""
    global _font
    if _font is None:
        _font = ImageFont.truetype(EMOJI_FONT, 109)
    canvas = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((80, 80), char, font=_font, embedded_color=True, anchor="mm")
    canvas = canvas.crop(canvas.getbbox() or (0, 0, 160, 160))
    inner = size - 2 * outline - 2
    scale = inner / max(canvas.size)
    canvas = canvas.resize((max(1, round(canvas.width * scale)), max(1, round(canvas.height * scale))), Image.LANCZOS)
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    out.paste(canvas, ((size - canvas.width) // 2, (size - canvas.height) // 2), canvas)
    return outlined(out, outline)


def outlined(picture: Image.Image, width: int) -> Image.Image:
    if width <= 0:
        return picture
    alpha = picture.getchannel("A").point(lambda a: 255 if a > 40 else 0)
    ring = alpha.filter(ImageFilter.MaxFilter(2 * width + 1))
    out = Image.new("RGBA", picture.size, OUTLINE[:3] + (0,))
    out.putalpha(ring)
    out.alpha_composite(picture)
    return out


def tinted(picture: Image.Image, colour, share: float) -> Image.Image:
    overlay = Image.new("RGBA", picture.size, tuple(colour) + (255,))
    mixed = Image.blend(picture.convert("RGBA"), overlay, share)
    mixed.putalpha(picture.getchannel("A"))
    return mixed


def shade(colour, factor: float):
    return tuple(max(0, min(255, round(c * factor))) for c in colour[:3])


def gradient(size, top, bottom) -> Image.Image:
    w, h = size
    column = Image.new("RGBA", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        column.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    return column.resize((w, h))


def rounded_tile(size, colour, radius=None, border=4) -> Image.Image:
    """A rounded tile in `colour`: lighter at the top, a darker rim and the dark outline."""
    w, h = size
    radius = radius if radius is not None else min(w, h) // 5
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), radius, fill=255)
    out = Image.new("RGBA", size, OUTLINE)
    out.putalpha(mask)
    inner = gradient(size, shade(colour, 1.25), shade(colour, 0.8))
    inner_mask = Image.new("L", size, 0)
    ImageDraw.Draw(inner_mask).rounded_rectangle((border, border, w - 1 - border, h - 1 - border),
                                                 max(1, radius - border), fill=255)
    out.paste(inner, (0, 0), inner_mask)
    return out


def on_tile(char: str, colour, size=ICON) -> Image.Image:
    out = rounded_tile((size, size), colour)
    out.alpha_composite(emoji(char, size - 28), (14, 14))
    return out


def disc(size, colour, ring=None) -> Image.Image:
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    draw.ellipse((0, 0, size - 1, size - 1), fill=OUTLINE)
    draw.ellipse((4, 4, size - 5, size - 5), fill=tuple(ring or shade(colour, 0.75)) + (255,))
    draw.ellipse((size // 8, size // 8, size - 1 - size // 8, size - 1 - size // 8), fill=tuple(colour) + (255,))
    draw.ellipse((size // 4, size // 6, size // 2, size // 3), fill=shade(colour, 1.35) + (255,))
    return out


def wheel(size) -> Image.Image:
    """A wheel of fortune: a gold rim, eight alternating sectors and a hub."""
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    draw.ellipse((0, 0, size - 1, size - 1), fill=OUTLINE)
    draw.ellipse((6, 6, size - 7, size - 7), fill=(236, 178, 40, 255))
    inner = (size // 14, size // 14, size - 1 - size // 14, size - 1 - size // 14)
    sectors = [(70, 90, 170), (150, 82, 214)]
    for i in range(8):
        start = -90 - 22.5 + 45 * i
        draw.pieslice(inner, start, start + 45, fill=sectors[i % 2] + (255,), outline=OUTLINE, width=3)
    hub = size // 2
    draw.ellipse((hub - size // 9, hub - size // 9, hub + size // 9, hub + size // 9), fill=OUTLINE)
    return out


def glow_ball(size, colour) -> Image.Image:
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    for step in range(size // 2, 0, -1):
        t = step / (size / 2)
        c = tuple(round(a + (255 - a) * (1 - t) * 0.8) for a in colour)
        draw.ellipse((size / 2 - step, size / 2 - step, size / 2 + step, size / 2 + step),
                     fill=c + (round(255 * min(1.0, (1.2 - t) * 1.6)),))
    return out


def streak(size, colour) -> Image.Image:
    """A bullet's streak: long, glowing, white hot at the head. No dark outline: drawn a few pixels high in
    the fight, an outline would be all that shows."""
    w, h = size
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    glow = (236, 112, 24)
    draw.rounded_rectangle((0, 0, w - 1, h - 1), h // 2, fill=glow + (210,))
    for x in range(3, w - 3):
        t = x / w
        draw.line((x, 5, x, h - 6), fill=tuple(colour) + (round(150 + 105 * t),))
    draw.rounded_rectangle((w - h - 2, 6, w - 6, h - 7), h // 2, fill=(255, 250, 220, 255))
    return out.filter(ImageFilter.SMOOTH)


def arrow_shape(size) -> Image.Image:
    w, h = size
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    mid = h // 2
    draw.rectangle((8, mid - 3, w - 24, mid + 3), fill=OUTLINE)
    draw.rectangle((10, mid - 1, w - 24, mid + 1), fill=(196, 140, 80, 255))
    draw.polygon([(w - 28, 2), (w - 1, mid), (w - 28, h - 3)], fill=OUTLINE)
    draw.polygon([(w - 25, 6), (w - 5, mid), (w - 25, h - 7)], fill=(210, 216, 226, 255))
    draw.polygon([(0, 4), (16, mid), (0, h - 5)], fill=(226, 70, 70, 255))
    return out


def power_arrow(size=64) -> Image.Image:
    """The power overlay's arrow: white with a dark outline on nothing, so its tint shows whole. It points
    left: the overlay turns it a quarter clockwise for a gain (up) and counter-clockwise for a loss (down)."""
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    mid = size // 2
    head = [(4, mid), (size // 2, 6), (size // 2, size - 7)]
    shaft = (size // 2 - 2, mid - size // 8, size - 6, mid + size // 8)
    draw.polygon(head, fill=OUTLINE)
    draw.rectangle(shaft, fill=OUTLINE)
    inset = [(10, mid), (size // 2 - 3, 13), (size // 2 - 3, size - 14)]
    draw.polygon(inset, fill=(255, 255, 255, 255))
    draw.rectangle((shaft[0] - 2, shaft[1] + 3, shaft[2] - 3, shaft[3] - 3), fill=(255, 255, 255, 255))
    return out


def speech_bubble(size=(208, 56)) -> Image.Image:
    """A speech bubble at the bubble's own shape (2.6 x 0.7 units): white, outlined, its tail pointing down
    at the speaker's head."""
    w, h = size
    tail = h // 4
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    body = (2, 2, w - 3, h - 3 - tail)
    draw.rounded_rectangle(body, (h - tail) // 2, fill=OUTLINE)
    draw.polygon([(w // 2 - tail, body[3] - 2), (w // 2 + tail, body[3] - 2), (w // 2, h - 1)], fill=OUTLINE)
    draw.rounded_rectangle((5, 5, w - 6, body[3] - 3), (h - tail) // 2 - 3, fill=(255, 255, 255, 255))
    draw.polygon([(w // 2 - tail + 4, body[3] - 4), (w // 2 + tail - 4, body[3] - 4), (w // 2, h - 6)],
                 fill=(255, 255, 255, 255))
    return out


def button(colour, size=(192, 96)) -> Image.Image:
    """A button: rounded, a light top band, a pressed shade along the bottom."""
    w, h = size
    out = rounded_tile(size, colour, radius=h // 3, border=5)
    draw = ImageDraw.Draw(out)
    draw.rounded_rectangle((8, 8, w - 9, h // 2 - 4), h // 5, fill=shade(colour, 1.3) + (150,))
    draw.rounded_rectangle((8, h - 22, w - 9, h - 8), h // 6, fill=shade(colour, 0.62) + (255,))
    return out


def frame(size, colour, thickness=14) -> Image.Image:
    """A square frame in `colour` around a see-through middle."""
    out = rounded_tile((size, size), colour, radius=size // 6, border=5)
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).rounded_rectangle((thickness, thickness, size - 1 - thickness, size - 1 - thickness),
                                           size // 10, fill=255)
    out.paste((0, 0, 0, 0), (0, 0), mask)
    ImageDraw.Draw(out).rounded_rectangle((thickness - 3, thickness - 3, size + 2 - thickness, size + 2 - thickness),
                                          size // 10, outline=OUTLINE, width=3)
    return out


def star(size, colour) -> Image.Image:
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)

    def points(radius_out, radius_in):
        c = size / 2
        return [(c + (radius_out if i % 2 == 0 else radius_in) * math.sin(i * math.pi / 5),
                 c - (radius_out if i % 2 == 0 else radius_in) * math.cos(i * math.pi / 5) + size * 0.04)
                for i in range(10)]

    draw.polygon(points(size * 0.5, size * 0.22), fill=OUTLINE)
    draw.polygon(points(size * 0.43, size * 0.18), fill=tuple(colour) + (255,))
    draw.polygon(points(size * 0.2, size * 0.09), fill=shade(colour, 1.3) + (255,))
    return out


def gem(size, colour) -> Image.Image:
    """A cut gem in `colour` (the rarity badge)."""
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    s = size
    outer = [(s * 0.5, s * 0.04), (s * 0.94, s * 0.38), (s * 0.5, s * 0.96), (s * 0.06, s * 0.38)]
    inner = [(s * 0.5, s * 0.12), (s * 0.85, s * 0.39), (s * 0.5, s * 0.86), (s * 0.15, s * 0.39)]
    draw.polygon(outer, fill=OUTLINE)
    draw.polygon(inner, fill=tuple(colour) + (255,))
    draw.polygon([(s * 0.5, s * 0.12), (s * 0.85, s * 0.39), (s * 0.5, s * 0.39)], fill=shade(colour, 1.35) + (255,))
    draw.polygon([(s * 0.5, s * 0.86), (s * 0.15, s * 0.39), (s * 0.5, s * 0.39)], fill=shade(colour, 0.7) + (255,))
    return out


def shadow(size=(128, 40)) -> Image.Image:
    """The soft dark ellipse under a figure."""
    w, h = size
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    ImageDraw.Draw(out).ellipse((4, 4, w - 5, h - 5), fill=(20, 16, 28, 150))
    return out.filter(ImageFilter.GaussianBlur(3))


def chest(colour, size=ICON) -> Image.Image:
    """A treasure chest: a box and a rounded lid in `colour`, gold bands and lock."""
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    s = size
    draw.rounded_rectangle((s * 0.08, s * 0.22, s * 0.92, s * 0.9), 12, fill=OUTLINE)
    draw.rounded_rectangle((s * 0.12, s * 0.26, s * 0.88, s * 0.5), 10, fill=shade(colour, 1.2) + (255,))
    draw.rectangle((s * 0.12, s * 0.52, s * 0.88, s * 0.86), fill=tuple(colour) + (255,))
    draw.rectangle((s * 0.12, s * 0.74, s * 0.88, s * 0.86), fill=shade(colour, 0.75) + (255,))
    gold = (250, 204, 60, 255)
    for x in (0.2, 0.72):
        draw.rectangle((s * x, s * 0.26, s * (x + 0.08), s * 0.86), fill=gold)
    draw.rounded_rectangle((s * 0.42, s * 0.42, s * 0.58, s * 0.62), 4, fill=OUTLINE)
    draw.rounded_rectangle((s * 0.45, s * 0.45, s * 0.55, s * 0.59), 3, fill=gold)
    return out


# The reveal's chests by art name: body colour, and an emoji on the front of the crafting chest.
REVEAL_CHESTS = {"chest_1": ((150, 96, 52), None), "chest_2": ((232, 172, 44), None),
                 "craft": ((112, 122, 148), "⚒️")}
BURST_COLOURS = {"UnCommon": (86, 184, 92), "Rare": (64, 140, 230), "Epic": (168, 84, 224),
                 "Epic_S": (246, 120, 230)}


def reveal_chest(path: str) -> Image.Image:
    """The reveal's chest, closed or with its lid thrown back and light rising from inside."""
    name = path.split("/", 1)[1]
    art, state = name.rsplit("_", 1)
    colour, mark = REVEAL_CHESTS[art]
    size = FIGURE
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    closed = chest(colour, size)
    if state == "closed":
        out.alpha_composite(closed)
    else:
        s = size
        out.alpha_composite(glow_ball(s * 3 // 4, (255, 236, 150)), (s // 8, 0))
        body = closed.crop((0, int(s * 0.5), s, s))
        draw = ImageDraw.Draw(out)
        # The lid, thrown back above the box.
        draw.rounded_rectangle((s * 0.1, s * 0.14, s * 0.9, s * 0.4), 12, fill=OUTLINE)
        draw.rounded_rectangle((s * 0.14, s * 0.18, s * 0.86, s * 0.36), 10, fill=shade(colour, 0.7) + (255,))
        draw.rectangle((s * 0.12, s * 0.42, s * 0.88, s * 0.54), fill=(255, 244, 190, 255))
        out.alpha_composite(body, (0, int(s * 0.5)))
    if mark:
        out.alpha_composite(emoji(mark, size // 4), (size * 3 // 8, size * 5 // 8))
    return out


def chest_burst(path: str) -> Image.Image:
    """The rarity burst behind an opened chest: rays and a glow in the rarity's colour."""
    name = path.split("/", 1)[1][len("burst_"):]
    colour = BURST_COLOURS[name]
    size = 384
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    centre = size / 2
    rays = 16 if name == "Epic_S" else 12
    for i in range(rays):
        a = 2 * math.pi * i / rays
        b = a + math.pi / rays * 0.6
        draw.polygon([(centre, centre), (centre + math.cos(a) * centre, centre + math.sin(a) * centre),
                      (centre + math.cos(b) * centre, centre + math.sin(b) * centre)],
                     fill=tuple(colour) + (150,))
    out = out.filter(ImageFilter.GaussianBlur(2))
    out.alpha_composite(glow_ball(size // 2, shade(colour, 1.3)), (size // 4, size // 4))
    return out


def dungeon_flag(path: str) -> Image.Image:
    """A dungeon mode's pennant: a pole and a swallow-tailed cloth in the mode's colour with its emoji."""
    mode = path.rsplit("_", 1)[1]
    char, kind = FEATURE_LOOK.get(mode, ("🏰", "battle"))
    colour = FEATURE_KINDS[kind]
    s = ICON
    out = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    draw.rectangle((s * 0.12, s * 0.04, s * 0.2, s * 0.96), fill=OUTLINE)
    draw.rectangle((s * 0.14, s * 0.06, s * 0.18, s * 0.94), fill=(200, 170, 120, 255))
    cloth = [(s * 0.2, s * 0.08), (s * 0.94, s * 0.08), (s * 0.78, s * 0.38), (s * 0.94, s * 0.68), (s * 0.2, s * 0.68)]
    draw.polygon(cloth, fill=OUTLINE)
    inner = [(s * 0.23, s * 0.12), (s * 0.87, s * 0.12), (s * 0.73, s * 0.38), (s * 0.87, s * 0.64), (s * 0.23, s * 0.64)]
    draw.polygon(inner, fill=tuple(colour) + (255,))
    out.alpha_composite(emoji(char, int(s * 0.4)), (int(s * 0.3), int(s * 0.18)))
    return out


def panel(colour, size=(192, 192)) -> Image.Image:
    out = rounded_tile(size, colour, radius=28, border=6)
    ImageDraw.Draw(out).rounded_rectangle((14, 14, size[0] - 15, size[1] - 15), 18,
                                          fill=shade(colour, 1.45) + (255,))
    return out


# Popup pictures, nine-sliced. The popup panel: a dark outline, a light rim, a header band across the top
# border behind the title, and the body; its colours are its own (drawn untinted). The box is the panel's
# inner section, light so that its tint gives its colour; the tooltip is a small dark panel.
POPUP_PANEL = "Images/UI/Popup/panel"
POPUP_PANEL_PLAIN = "Images/UI/Popup/panel_plain"
POPUP_BOX = "Images/UI/Popup/box"
POPUP_TOOLTIP = "Images/UI/Popup/tooltip"
PANEL_SIDE, PANEL_TOP = 36, 92
PANEL_RIM = (112, 126, 178)
PANEL_BODY = ((66, 73, 106), (52, 58, 84))
PANEL_HEADER = ((96, 110, 168), (74, 86, 136))


def popup_panel(header: bool) -> Image.Image:
    w, h = 160, PANEL_TOP + PANEL_SIDE + 32
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    draw.rounded_rectangle((0, 0, w - 1, h - 1), 26, fill=OUTLINE)
    draw.rounded_rectangle((4, 4, w - 5, h - 5), 22, fill=PANEL_RIM + (255,))
    draw.rounded_rectangle((24, 6, w - 25, 9), 2, fill=shade(PANEL_RIM, 1.35) + (255,))  # the rim's highlight
    draw.rounded_rectangle((11, 11, w - 12, h - 12), 16, fill=shade(PANEL_RIM, 0.45) + (255,))
    body = gradient((w - 28, h - 28), *PANEL_BODY)
    mask = Image.new("L", body.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, body.width - 1, body.height - 1), 13, fill=255)
    out.paste(body, (14, 14), mask)
    if header:
        band = gradient((w - 28, PANEL_TOP - 22), *PANEL_HEADER)
        band_mask = Image.new("L", band.size, 0)
        ImageDraw.Draw(band_mask).rounded_rectangle((0, 0, band.width - 1, band.height + 12), 13, fill=255)
        out.paste(band, (14, 14), band_mask)
        draw.rectangle((14, PANEL_TOP - 9, w - 15, PANEL_TOP - 7), fill=shade(PANEL_HEADER[1], 0.55) + (255,))
        draw.rectangle((14, PANEL_TOP - 6, w - 15, PANEL_TOP - 5), fill=shade(PANEL_RIM, 1.1) + (160,))
    return out


def popup_box() -> Image.Image:
    w = h = 96
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    draw.rounded_rectangle((0, 0, w - 1, h - 1), 16, fill=(120, 120, 130, 255))
    draw.rounded_rectangle((3, 3, w - 4, h - 4), 13, fill=(190, 190, 200, 255))  # the inner shadow
    draw.rounded_rectangle((3, 8, w - 4, h - 4), 13, fill=(255, 255, 255, 255))
    return out


def popup_tooltip() -> Image.Image:
    w = h = 64
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    draw.rounded_rectangle((0, 0, w - 1, h - 1), 12, fill=OUTLINE)
    draw.rounded_rectangle((3, 3, w - 4, h - 4), 10, fill=(150, 162, 206, 255))
    draw.rounded_rectangle((5, 5, w - 6, h - 6), 8, fill=(22, 25, 38, 255))
    return out


def banner(colour, size=(512, 160)) -> Image.Image:
    w, h = size
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    for x0, x1 in ((0, 90), (w - 90, w)):
        draw.polygon([(x0, 40), (x1, 40), (x1, h - 10), (x0, h - 10), (x0 + (30 if x0 == 0 else 60), h // 2 + 15)],
                     fill=OUTLINE)
        draw.polygon([(x0 + 4, 44), (x1 - 4, 44), (x1 - 4, h - 14), (x0 + 4, h - 14)], fill=shade(colour, 0.7) + (255,))
    out.alpha_composite(rounded_tile((w - 120, h - 40), colour, radius=20, border=6), (60, 0))
    return out


def slime(size, colour) -> Image.Image:
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    s = size
    draw.pieslice((s * 0.06, s * 0.2, s * 0.94, s * 1.5), 180, 360, fill=OUTLINE)
    draw.rectangle((s * 0.06, s * 0.84, s * 0.94, s * 0.96), fill=OUTLINE)
    draw.pieslice((s * 0.1, s * 0.24, s * 0.9, s * 1.44), 180, 360, fill=tuple(colour) + (255,))
    draw.rectangle((s * 0.1, s * 0.83, s * 0.9, s * 0.92), fill=shade(colour, 0.8) + (255,))
    draw.ellipse((s * 0.22, s * 0.34, s * 0.42, s * 0.46), fill=shade(colour, 1.4) + (255,))
    for x in (0.36, 0.6):
        draw.ellipse((s * x, s * 0.52, s * (x + 0.1), s * 0.66), fill=(255, 255, 255, 255))
        draw.ellipse((s * (x + 0.03), s * 0.56, s * (x + 0.08), s * 0.64), fill=OUTLINE)
    return out


def figure(face: str, body, size=FIGURE) -> Image.Image:
    """A whole figure: a torso and legs in `body` colours under the face emoji."""
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    s = size
    for x in (0.34, 0.54):  # legs
        draw.rounded_rectangle((s * x, s * 0.7, s * (x + 0.13), s * 0.98), 8, fill=OUTLINE)
        draw.rounded_rectangle((s * x + 4, s * 0.7, s * (x + 0.13) - 4, s * 0.98 - 4), 6, fill=shade(body, 0.6) + (255,))
    draw.rounded_rectangle((s * 0.26, s * 0.42, s * 0.74, s * 0.8), 26, fill=OUTLINE)
    torso = gradient((round(s * 0.48) - 10, round(s * 0.38) - 10), shade(body, 1.2), shade(body, 0.75))
    mask = Image.new("L", torso.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, torso.width - 1, torso.height - 1), 20, fill=255)
    out.paste(torso, (round(s * 0.26) + 5, round(s * 0.42) + 5), mask)
    draw.rectangle((s * 0.27, s * 0.62, s * 0.73, s * 0.66), fill=shade(body, 0.5) + (255,))  # belt
    head = emoji(face, round(s * 0.5))
    out.alpha_composite(head, (round(s * 0.25), 0))
    return out


def hills(size, colour, seed: int, height: float, bumps: int, trees=False) -> Image.Image:
    """A row of hills (or tree tops) across the width that joins its own edges when repeated."""
    w, h = size
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    phase = [(seed * 0.37 + k * 1.7) % (2 * math.pi) for k in range(3)]

    def top(x):
        u = x / w * 2 * math.pi
        wave = (math.sin(u * bumps + phase[0]) * 0.5 + math.sin(u * bumps * 2 + phase[1]) * 0.3 +
                math.sin(u * (bumps * 3 + 1) + phase[2]) * 0.2)
        return h * (1 - height) + h * height * 0.35 * (1 - wave)

    outline = [(0, h)] + [(x, top(x) - 3) for x in range(0, w + 1, 4)] + [(w, h)]
    fill = [(0, h)] + [(x, top(x) + 2) for x in range(0, w + 1, 4)] + [(w, h)]
    draw.polygon(outline, fill=OUTLINE)
    draw.polygon(fill, fill=tuple(colour) + (255,))
    if trees:
        for k in range(bumps * 2):
            x = (k + 0.5) * w / (bumps * 2)
            y = top(x)
            draw.ellipse((x - h * 0.2, y - h * 0.25, x + h * 0.2, y + h * 0.15), fill=OUTLINE)
            draw.ellipse((x - h * 0.17, y - h * 0.22, x + h * 0.17, y + h * 0.12), fill=shade(colour, 1.15) + (255,))
    return out


# The palettes of the map themes: sky top and bottom, far row, near row, ground and its top; `far` is hills
# or town roofs.
PALETTES = {
    "town": ((96, 150, 220), (200, 226, 250), (120, 130, 160), (90, 140, 80), (150, 150, 160), (110, 170, 90)),
    "green": ((80, 160, 230), (210, 236, 250), (110, 160, 140), (60, 130, 60), (140, 100, 70), (100, 180, 70)),
    "swamp": ((110, 140, 130), (200, 215, 190), (90, 110, 90), (70, 100, 60), (100, 90, 60), (110, 140, 70)),
    "fire": ((120, 40, 50), (250, 150, 90), (90, 50, 60), (70, 40, 40), (90, 60, 55), (220, 90, 40)),
    "rock": ((120, 160, 210), (220, 228, 236), (140, 140, 160), (110, 110, 110), (150, 130, 110), (170, 160, 140)),
    "dark": ((50, 30, 70), (150, 110, 170), (80, 60, 100), (60, 50, 80), (90, 70, 90), (120, 90, 140)),
    "desert": ((110, 170, 230), (250, 236, 200), (210, 170, 120), (170, 150, 80), (230, 200, 140), (240, 215, 150)),
}
THEME_LOOKS = {1: ("town", True), 2: ("town", True), 3: ("rock", False), 4: ("green", False), 5: ("green", False),
               6: ("swamp", False), 7: ("fire", False), 8: ("fire", False), 9: ("rock", False), 10: ("rock", False),
               11: ("swamp", False), 12: ("dark", False), 13: ("town", True), 14: ("rock", False),
               15: ("desert", False), 16: ("desert", True), 17: ("rock", True), 18: ("desert", False),
               19: ("desert", False), 20: ("desert", False)}


def roofs(size, colour, seed: int) -> Image.Image:
    """A row of town houses across the width, even spacing so the row repeats."""
    w, h = size
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    count = 9
    for k in range(count):
        x0 = k * w // count
        x1 = (k + 1) * w // count - 6
        top = round(h * (0.15 + 0.45 * ((zlib.crc32(f"{seed}{k}".encode()) % 100) / 100)))
        body = shade(colour, 0.85 + 0.3 * (k % 3) / 2)
        draw.rectangle((x0, top, x1, h), fill=OUTLINE)
        draw.rectangle((x0 + 3, top + 3, x1 - 3, h), fill=body + (255,))
        for wy in range(top + 12, h - 10, 22):
            for wx in range(x0 + 10, x1 - 14, 20):
                draw.rectangle((wx, wy, wx + 8, wy + 10), fill=(250, 226, 140, 255))
    return out


def map_layer(path: str) -> Image.Image:
    theme = int(re.search(r"Map(\d+)/", path).group(1))
    layer = path.rsplit("/", 1)[1]
    look, town = THEME_LOOKS.get(theme, ("green", False))
    sky_top, sky_bottom, far, near, ground, top = PALETTES[look]
    if layer == "sky":
        out = gradient((512, 576), sky_top, sky_bottom)
        draw = ImageDraw.Draw(out)
        for k in range(3):  # clouds, inside the width so the picture repeats cleanly
            x, y = 60 + k * 160, 100 + (theme * 74 + k * 106) % 240
            for dx, dy, r in ((0, 0, 36), (40, -16, 44), (84, 0, 36)):
                draw.ellipse((x + dx - r, y + dy - r, x + dx + r, y + dy + r), fill=shade(sky_bottom, 1.1) + (255,))
        return out
    if layer == "far":
        return roofs((576, 96), far, theme) if town else hills((576, 96), far, theme, 0.9, 3)
    if layer == "near":
        return hills((832, 64), near, theme + 5, 0.8, 6, trees=look in ("green", "swamp", "town"))
    if layer in ("ground", "tile"):
        w, h = (480, 256) if layer == "ground" else (256, 256)
        out = gradient((w, h), ground, shade(ground, 0.6))
        draw = ImageDraw.Draw(out)
        for k in range(40):  # pebbles, placed from the path so the bytes repeat
            x = zlib.crc32(f"{path}{k}x".encode()) % w
            y = 24 + zlib.crc32(f"{path}{k}y".encode()) % (h - 30)
            draw.ellipse((x - 5, y - 3, x + 5, y + 3), fill=shade(ground, 0.7) + (255,))
        if layer == "ground":
            draw.rectangle((0, 0, w, 16), fill=top + (255,))
            draw.rectangle((0, 16, w, 20), fill=OUTLINE)
        return out
    # wall: stone blocks
    out = gradient((128, 256), shade(ground, 0.9), shade(ground, 0.6))
    draw = ImageDraw.Draw(out)
    for row in range(8):
        y = row * 32
        offset = 32 if row % 2 else 0
        draw.line((0, y, 128, y), fill=OUTLINE, width=3)
        for x in range(offset, 129, 64):
            draw.line((x, y, x, y + 32), fill=OUTLINE, width=3)
    return out


# ---------------------------------------------------------------------------------------------------------
# What each name shows: the first keyword found in a name picks its emoji.

KEYWORDS = [
    ("gold", "🪙"), ("coin", "🪙"), ("ruby", "💎"), ("gem", "💎"), ("stamina", "⚡"), ("energy", "⚡"),
    ("exp", "⭐"), ("key", "🔑"), ("chest", "🧰"), ("box", "🎁"), ("ticket", "🎫"), ("token", "🏅"),
    ("medal", "🏅"), ("shovel", "⛏️"), ("tnt", "🧨"), ("sword", "⚔️"), ("atk", "⚔️"), ("attack", "⚔️"),
    ("damage", "💥"), ("dmg", "💥"), ("crit", "🎯"), ("hprecovery", "💗"), ("regen", "💗"), ("heal", "💗"),
    ("hp", "❤️"), ("health", "❤️"), ("aspd", "⏩"), ("speed", "👟"), ("move", "👟"), ("def", "🛡️"),
    ("armor", "🛡️"), ("shield", "🛡️"), ("helmet", "🪖"), ("glove", "🧤"), ("belt", "🎗️"), ("boot", "🥾"),
    ("weapon", "🗡️"), ("crossbow", "🏹"), ("bow", "🏹"), ("arrow", "🏹"), ("arena", "🏟️"), ("shop", "🛒"),
    ("offer", "🛍️"), ("pet", "🐾"), ("hero", "🦸"), ("relic", "🏺"), ("mask", "🎭"), ("trait", "🧬"),
    ("research", "🔬"), ("material", "🧪"), ("stone", "🪨"), ("alchemy", "⚗️"), ("fragment", "🧩"),
    ("shard", "🧩"), ("skin", "👕"), ("mastery", "📖"), ("talent", "🌟"), ("upgrade", "⬆️"), ("skill", "✨"),
    ("perk", "🍀"), ("quest", "📜"), ("mission", "📜"), ("daily", "☀️"), ("weekly", "🌙"), ("season", "🎉"),
    ("event", "🎉"), ("bp", "🎖️"), ("pass", "🎖️"), ("challenge", "🏆"), ("rank", "🏆"), ("leader", "🏆"),
    ("graveyard", "🪦"), ("dungeon", "🏰"), ("tower", "🗼"), ("boss", "👹"), ("campaign", "🗺️"), ("map", "🗺️"),
    ("story", "🗺️"), ("mail", "✉️"), ("inbox", "✉️"), ("friend", "🤝"), ("guild", "🛡️"), ("clan", "🛡️"),
    ("setting", "⚙️"), ("option", "⚙️"), ("ad", "📺"), ("video", "📺"), ("gift", "🎁"), ("reward", "🎁"),
    ("login", "🚪"), ("lucky", "🍀"), ("wheel", "🎡"), ("spin", "🎡"), ("luminous", "💡"), ("shining", "🌟"),
    ("kill", "💀"), ("luck", "🍀"), ("gear", "⚙️"), ("equip", "🗡️"), ("idle", "💤"), ("afk", "💤"),
    ("auto", "🔁"), ("revive", "💫"), ("life", "❤️"), ("magic", "🔮"), ("fire", "🔥"), ("ice", "❄️"),
    ("poison", "☠️"), ("thunder", "⚡"), ("lightning", "⚡"), ("chapter", "📘"), ("stage", "🚩"),
    ("achievement", "🏆"), ("collection", "📚"), ("book", "📚"), ("vip", "👑"), ("premium", "👑"),
    ("free", "🎁"), ("sale", "🏷️"), ("pack", "📦"), ("bundle", "📦"), ("rate", "⭐"), ("star", "⭐"),
    ("notice", "🔔"), ("news", "📣"), ("chat", "💬"), ("profile", "👤"), ("avatar", "👤"), ("name", "👤"),
]
FALLBACK = "✨"


def keyword_emoji(name: str) -> str:
    lowered = name.lower()
    for word, char in KEYWORDS:
        if word in lowered:
            return char
    return FALLBACK


SKILL_EMOJI = {"axe": "🪓", "magic_coin": "🪙", "meteorite": "☄️", "fury": "💢", "magic_ball": "🔮",
               "lightning_strike": "⚡", "death_calls": "💀", "sun_flower": "🌻", "bat_army": "🦇",
               "comet_shower": "🌠", "eagle_hugs_bomb": "🦅", "explosion_trap": "💣", "checkmate": "♟️",
               "emperor_eyes": "👁️", "burn": "🔥", "piercing_arrow": "🏹", "apocalyptic_tempest": "🌪️",
               "ultimate_rainbow": "🌈", "winter_verflow": "❄️", "the_light_of_justice": "⚔️",
               "death_planets": "🪐", "light_comes_from_dust": "✨", "devil_diablo": "😈", "heart_of_hope": "💖"}
UNIQUE_EMOJI = {"BountyShip": "⛵", "DemolitionGrenade": "💣", "DestructiveMagic": "🔮", "Pointless": "🤡",
                "Snowball": "☃️", "SpiralShuriken": "🌀", "SuperMutant": "🦇"}
# Heroes: the face and the clothes' colour; their weapons by attachment name.
HERO_LOOK = {"Knight": ("🤴", (120, 140, 170)), "Archer": ("🧝", (70, 150, 70)),
             "Pirate": ("🧔", (180, 50, 50)), "Wizard": ("🧙", (110, 70, 190))}
WEAPONS = {"gun1": "🗡️", "bow1": "🏹", "bow": "🏹", "pistol1": "🔫", "staff1": "🪄", "club": "🏏", "axe": "🪓",
           "sling": "🪃", "rock": "🪨", "shield": "🛡️", "hammer": "🔨"}
# Enemies and pets: a whole emoji, or a face on a body of a colour, or a slime.
CREATURES = {"orc1": ("👹", (90, 140, 70)), "orc2": ("👹", (120, 110, 60)), "orc3": ("👹", (70, 120, 120)),
             "orc4": ("👹", (140, 80, 60)), "orc5": ("👹", (90, 70, 130)), "act1_orc1": ("👹", (90, 140, 70)),
             "troll1": ("🧌", None), "cyclop1": ("👾", (120, 90, 160)), "goblin1": ("👺", (70, 130, 60)),
             "skeleton1": ("💀", (220, 220, 210)), "skeleton3": ("💀", (180, 170, 150)),
             "skeleton4": ("💀", (150, 160, 190)), "skeleton5": ("💀", (190, 150, 150)),
             "skeleton6": ("💀", (120, 120, 130)), "bat1": ("🦇", None), "eyebat1": ("👁️", None),
             "eyebat3": ("👁️", None), "mushroom1": ("🍄", None), "slime1": ("slime", (90, 200, 90)),
             "slime2": ("slime", (80, 150, 230)), "pet_blue_bird": ("🐦", None), "pet_brown_snail": ("🐌", None),
             "pet_fire_drake": ("🐲", None), "pet_red_cat": ("🐈", None), "pet_silver_wolf": ("🐺", None),
             "pet_white_chicken": ("🐔", None), "SuperMutantBat": ("🦇", None),
             "skill_eagle": ("🦅", None), "skill_emperor_eye": ("👁️", None), "skill_sun_flower": ("🌻", None),
             "skill_tempest_bat": ("🦇", None), "skill_checkmate_chess": ("♟️", None),
             "skill_death_calls": ("💀", None), "skill_devil_diablo": ("😈", None),
             "skill_explosion_trap": ("💣", None), "skill_light_comes_from_dust": ("✨", None),
             "skill_lightning_strike": ("⚡", None), "PointlessAvatar": ("🤡", None),
             "eyebat2": ("👁️", None), "bug1": ("🐛", None), "bug2": ("🐞", None), "bug3": ("🪲", None),
             "flower1": ("🌸", None), "flower2": ("🌺", None), "flower3": ("🌻", None),
             "tyrant_dragon": ("🐉", None), "AlchemyFragment": ("⚗️", None), "ghost4": ("👻", None)}
# The whack-a-mole moles by skin picture, and their hats.
MOLE_LOOK = {"WhackAMoleMole": {"orc_green": ("👹", (90, 140, 70)), "orc_brown": ("👹", (150, 110, 70)),
                                "orc_boom": ("💣", None), "orc_gold": ("👹", (230, 190, 60)),
                                "orc_special": ("👺", (150, 70, 190)), "hat": ("🎩", None), "hat_gold": ("👑", None)}}
BULLET_COLOURS = {"knight": (255, 214, 90), "pirate": (90, 90, 100), "wizard": (170, 110, 255)}


def figure_part(path: str) -> Image.Image:
    skeleton, attachment = path.split("/")
    if attachment in ("banner_win", "banner_lose"):
        return banner((240, 190, 50) if attachment == "banner_win" else (120, 120, 135))
    if skeleton in HERO_LOOK:
        face, clothes = HERO_LOOK[skeleton]
        if attachment.startswith("body"):
            return figure(face, (230, 190, 60) if attachment.endswith("_gold") else clothes)
        if attachment.startswith("head"):
            return Image.new("RGBA", (4, 4), (0, 0, 0, 0))  # the head is drawn on the body's picture
        return emoji(WEAPONS.get(attachment, "🗡️"), 112)
    if skeleton in MOLE_LOOK:
        look, body = MOLE_LOOK[skeleton].get(attachment, ("👹", (90, 140, 70)))
        return figure(look, body) if body is not None else emoji(look, 128 if attachment.startswith("hat") else FIGURE)
    look, body = CREATURES.get(skeleton, ("👾", (120, 120, 120)))
    if attachment in WEAPONS and not skeleton.startswith("skill_") or attachment == "shield":
        return emoji(WEAPONS[attachment], 112)
    if attachment == "head":
        return Image.new("RGBA", (4, 4), (0, 0, 0, 0))  # the head is drawn on the body's picture
    if look == "slime":
        return slime(FIGURE, body)
    if body is not None:
        return figure(look, body)
    # Pets walk beside the hero, smaller than it; skill companions are smaller still than enemies.
    size = 144 if skeleton.startswith("pet_") else 192 if skeleton.startswith("skill_") else FIGURE
    return emoji(look, size)


def bullet(path: str) -> Image.Image:
    name = path.rsplit("/", 1)[1]
    if name.endswith("archer") or "arrow" in name:
        return arrow_shape((128, 32))
    for hero, colour in BULLET_COLOURS.items():
        if name.endswith(hero):
            return streak((128, 32), colour) if hero == "knight" else glow_ball(64, colour)
    if "fire_drake" in name or "meteorite" in name or "comet" in name:
        return emoji("🔥" if "drake" in name else "☄️", 96)
    for key, char in {"BountyShip": "⛵", "DestructiveMagic": "🔮", "Grenade": "💣", "Snowball": "❄️",
                      "Shuriken": "🌀", "axe": "🪓", "magic_coin": "🪙", "sun_flower": "🌻", "emperor_eye": "👁️",
                      "eagle_bomb": "🦅", "tempest": "🌪️", "burn_bomb": "💣", "planet_black": "🌑",
                      "planet_green": "🌍", "planet_yellow": "🌕", "magic_ball": "🔮", "cyclop": "🪨"}.items():
        if key in name:
            return emoji(char, 96)
    rainbow = re.search(r"rainbow_(\d)", name)
    if rainbow:
        return glow_ball(64, RARITY_COLOURS[int(rainbow.group(1)) % 7])
    palette = [(240, 90, 80), (110, 210, 110), (120, 160, 255), (250, 200, 70), (200, 120, 240), (255, 150, 60)]
    return glow_ball(48, palette[zlib.crc32(name.encode()) % len(palette)])


def skill_effect(path: str) -> Image.Image:
    code = path.split("/")[2]
    name = path.rsplit("/", 1)[1]
    for key, char in {"lightning": "⚡", "aura": "💢", "fire": "🔥", "chess": "♟️", "impact": "💥",
                      "trap_explosion": "💥", "trap": "🪤", "justice": "⚔️", "dust": "✨", "death": "💀",
                      "devil": "😈", "bat": "🦇", "Explode": "💥"}.items():
        if key in name:
            return emoji(char, ICON)
    return emoji(SKILL_EMOJI.get(code, "✨"), ICON)


# Feature icons: what each feature is, and its tile's colour by kind (battle, gear and heroes, shop, events,
# quests, castle). A feature missing here takes its keyword's emoji, with a warning.
FEATURE_KINDS = {"battle": (200, 72, 64), "gear": (58, 132, 226), "shop": (232, 168, 40),
                 "event": (150, 82, 214), "quest": (70, 160, 90), "castle": (120, 100, 150)}
FEATURE_LOOK = {
    "None": ("❔", "gear"), "StoryMode": ("🗺️", "battle"), "Shop": ("🛒", "shop"), "Summon": ("🔮", "shop"),
    "SummonGear": ("⚒️", "shop"), "SummonSkill": ("🪄", "shop"), "SummonPet": ("🥚", "shop"),
    "ShopPackage": ("📦", "shop"), "ShopDaily": ("🛍️", "shop"),
    **{f"Skill{slot}": ("🪄", "gear") for slot in range(1, 7)}, **{f"Pet{slot}": ("🐾", "gear") for slot in range(1, 6)},
    "Weapon": ("🗡️", "gear"), "Armor": ("🛡️", "gear"), "Skill": ("🪄", "gear"), "Pet": ("🐾", "gear"),
    "Belt": ("🎗️", "gear"), "Helmet": ("🪖", "gear"), "Gloves": ("🧤", "gear"), "Boots": ("🥾", "gear"),
    "Loadout": ("🎒", "gear"), "Dungeon": ("⛓️", "battle"), "Castle": ("🏰", "castle"),
    "MainUpgrade": ("💪", "gear"), "X2Speed": ("⏩", "battle"), "GoldRush": ("💰", "battle"),
    "BossRaid": ("👹", "battle"), "FallenWarrior": ("⚰️", "battle"), "Favour": ("💝", "event"),
    "Graveyard": ("🪦", "castle"), "Research": ("🔬", "castle"), "Mastery": ("🎓", "gear"),
    "Patrol": ("🧭", "event"), "BeginnerChallenge": ("🔰", "quest"), "Login7Day": ("🗓️", "quest"),
    "HeroLevelup": ("⏫", "gear"), "HeroPromotion": ("🎖️", "gear"), "Defeat": ("💔", "battle"),
    "Relic": ("🏺", "gear"), "TyrantDragon": ("🐉", "battle"), "Trait": ("🧬", "gear"),
    "DungeonChallengeBalrog": ("👿", "battle"), "PiggyBank": ("🐷", "shop"), "BattlePass": ("🎟️", "quest"),
    "DailyMission": ("📋", "quest"), "WeeklyMission": ("📝", "quest"), "Achievement": ("🏆", "quest"),
    "GrowthFund": ("📈", "shop"), "SeasonEvent": ("🎉", "event"), "DailyEvent": ("🎪", "event"),
    "DailyReward": ("🎁", "quest"), "MonthlyCard": ("💳", "shop"), "SpecialDiscount": ("🏷️", "shop"),
    "Friend": ("🤝", "event"), "DailyChallenge": ("🎯", "quest"), "QuickPatrol": ("⏱️", "event"),
    "Mail": ("✉️", "quest"), "AdRewards": ("📺", "shop"), "RemoveAds": ("🚫", "shop"),
    "FlyingBoxRuby": ("💎", "shop"), "FlyingBoxGold": ("🪙", "shop"), "FlyingBoxCooldown": ("⏳", "shop"),
    "GraveyardQuickMining": ("⛏️", "castle"), "SpecialEvent": ("🌟", "event"), "Monopoly": ("🎲", "event"),
    "WhackAMole": ("🔨", "event"), "PunBall": ("⚽", "event"), "Alchemy": ("⚗️", "castle"),
}


def feature_icon(path: str) -> Image.Image:
    name = path.rsplit("/", 1)[1].replace("icFeature_", "")
    if name not in FEATURE_LOOK:
        print(f"make-art: no look for the feature {name}; its keyword picks the icon")
        return on_tile(keyword_emoji(name), FEATURE_KINDS["gear"])
    char, kind = FEATURE_LOOK[name]
    return on_tile(char, FEATURE_KINDS[kind])


def category_colour(path: str):
    for word, colour in (("/Skill/", (64, 120, 220)), ("/Perk/", (70, 170, 90)), ("/Upgrade/", (230, 150, 40)),
                         ("/MainStat/", (200, 70, 70)), ("/Mastery/", (150, 90, 210)), ("/Relic", (180, 120, 70)),
                         ("/HeroUniqueSkill/", (210, 80, 160))):
        if word in path:
            return colour
    return (110, 120, 140)


# Icons whose names no keyword reads, or reads wrongly ("HolyChalice" is no ice, "DmgResistance" no blow).
ICON_LOOK = {
    "Images/UI/icon_clock": "⏰",
    "Images/Perk/Boomerang": "🪃", "Images/Perk/HermesWings": "🪽", "Images/Perk/IronAnvil": "🔨",
    "Images/Perk/PowerBullet": "💥", "Images/Perk/Torch": "🔥", "Images/Perk/HolyChalice": "🍷",
    "Images/Perk/MagicalMagnet": "🧲",
    "Images/UI/MainStat/icon_stat_DoubleShotChance": "🏹", "Images/UI/MainStat/icon_stat_TripleShotChance": "🏹",
    "Images/UI/MainStat/icon_stat_Power": "💪", "Images/UI/MainStat/icon_stat_Range": "🔭",
    "Images/UI/MainStat/icon_stat_SkillCooldown": "⏳", "Images/UI/MainStat/icon_stat_DmgResistance": "🛡️",
    "Images/UI/MainStat/icon_stat_ResearchSpeed": "⏱️", "Images/UI/MainStat/icon_stat_EvasionRate": "💨",
    "Images/Equipment/Icon/ic_random": "🎲", "Images/Equipment/random_equipment": "🎁",
    "Images/UI/Pet/white_chicken": "🐔",
    "Images/UI/Pet/brown_snail": "🐌", "Images/UI/Pet/red_cat": "🐈", "Images/UI/Pet/blue_bird": "🐦",
    "Images/UI/Pet/silver_wolf": "🐺", "Images/UI/Pet/fire_drake": "🐲",
    "Images/UI/CountFX/GlovesMaterial": "🧶", "Images/UI/CountFX/Gold": "🪙", "Images/UI/CountFX/Ruby": "💎",
    "Images/UI/CountFX/BattlePassToken": "🎟️", "Images/UI/CountFX/KeyBossRaid": "🔑",
    "Images/UI/CountFX/KeyGoldRush": "🗝️", "Images/UI/CountFX/HeroMaterial": "📜",
    "Images/UI/CountFX/GraveyardSword": "🗡️", "Images/UI/CountFX/GraveyardShovel": "⛏️",
    "Images/UI/CountFX/GraveyardTNT": "🧨", "Images/UI/CountFX/GraveyardSoul": "👻",
    "Images/UI/CountFX/RelicMaterial": "🏺", "Images/UI/CountFX/TraitMaterial": "🔮",
    **{f"Images/DailyReward/img_reward_day{day}": "🎁" for day in range(1, 7)},
    "Images/DailyReward/img_reward_day7": "🏆",
    "Images/Pyrewisp/AdBoost/adboost_life": "❤️", "Images/Pyrewisp/AdBoost/adboost_atk": "⚔️",
    "Images/Pyrewisp/AdBoost/adboost_hp": "💚", "Images/Pyrewisp/AdBoost/adboost_gold": "🪙",
    "Images/Favour/icon_midas": "💰", "Images/Favour/icon_kratos": "🗡️", "Images/Favour/icon_hestia": "🔥",
    "Images/FlyingBox/icon_cooldown": "⏳",
}
ICON_LOOK.update({f"Images/UI/Mastery/MasteryIcon/mastery_{boost}": char for boost, char in MASTERY_LOOK.items()})
ICON_LOOK.update({"Images/UI/Mastery/icon_point_common": "📗", "Images/UI/Mastery/icon_point_promotion": "📕"})
# Relics by name code (the loader's fallback, priest_mask, keeps the plain relic look) and class badges.
RELIC_LOOK = {"golden_mask": "🎭", "bonded_mask": "👹", "demons_mask": "👺", "warrior_mask": "🪖",
              "old_fossil": "🐚", "amber_fossil": "🦗", "dragon_fossil": "🦴", "pirate_treasure": "💰",
              "ancient_book": "📜", "stone_statue": "🗿", "ruby_necklace": "📿", "star_core": "🌟"}
RELIC_CLASS_LOOK = {"Mask": "🎭", "Fossil": "🦴", "Treasure": "💰", "Book": "📖", "Statue": "🗿",
                    "Necklace": "📿", "Core": "💠"}
ICON_LOOK.update({path: RELIC_LOOK[path.rsplit("/relic_", 1)[1]] for path in SPRITES
                  if "/RelicIcon/" in path and path.rsplit("/relic_", 1)[1] in RELIC_LOOK})
ICON_LOOK.update({f"Images/UI/Relic/RelicClass/relic_class_{name}": char for name, char in RELIC_CLASS_LOOK.items()})

# The research nodes' icons.
RESEARCH_LOOK = {"ImprovedCooking": "🍲", "Acceleration": "⏩", "MonsterCommunity": "👾", "ShovelBox": "📦",
                 "SpiritAwake": "👻", "BasicArmor": "🛡️", "WeaponsCombined": "⚔️", "HumanKnowledge": "📚",
                 "ShovelStorage": "🗄️", "MonsterExperiment": "🧪", "HoldfastSkills": "🧗", "StrengthSurged": "💪",
                 "SpeedUp": "⚡", "Damnation": "🔥", "TrulyAMaster": "🎓", "ShovelDepot": "🏚️",
                 "LostChapter": "📜", "SoulHarvester": "💀", "HeartSteel": "❤️", "ExplosivePower": "💥",
                 "RadioactiveSubtances": "☢️", "OdinsEye": "👁️", "DuoBlade": "🗡️", "ImmortalsHuman": "🧬"}
ICON_LOOK.update({f"Images/UI/ResearchIcon/{name}": char for name, char in RESEARCH_LOOK.items()})

def alchemy_fragment(path: str) -> Image.Image:
    name = path.rsplit("_", 1)[1].capitalize()
    char, colour = FRAGMENT_LOOK.get(name, ("🧩", (120, 120, 140)))
    return on_tile(char, colour)


def gear_picture(path: str) -> Image.Image:
    if path not in GEAR_LOOK:
        raise SystemExit(f"make-art: no gear row names {path}")
    kind, rarity, badge = GEAR_LOOK[path]
    colour = RARITY_COLOURS[max(0, min(rarity, len(RARITY_COLOURS) - 1))]
    out = Image.new("RGBA", (ICON, ICON), (0, 0, 0, 0))
    out.alpha_composite(tinted(emoji(GEAR_EMOJI[kind], 108), colour, 0.3), (4, 0))
    out.alpha_composite(disc(56, colour), (ICON - 58, ICON - 58))
    out.alpha_composite(emoji(badge, 40), (ICON - 50, ICON - 50))
    return out


def icon(path: str) -> Image.Image:
    name = path.rsplit("/", 1)[1]
    return emoji(ICON_LOOK.get(path) or keyword_emoji(name.replace("icFeature_", "").replace("icon_", "")), ICON)


def tiled_icon(path: str) -> Image.Image:
    name = path.rsplit("/", 1)[1]
    if path in ICON_LOOK:
        char = ICON_LOOK[path]
    elif "/UI/Skill/" in path:
        char = SKILL_EMOJI.get(name, FALLBACK)
    elif "/HeroUniqueSkill/" in path:
        char = UNIQUE_EMOJI.get(name, FALLBACK)
    else:
        char = keyword_emoji(name.replace("icFeature_", "").replace("icon_stat_", "").replace("mastery_", ""))
    return on_tile(char, category_colour(path))


def hero_portrait(path: str) -> Image.Image:
    hero = next((h for h in HEROES if path.endswith(h)), "Knight")
    face, clothes = HERO_LOOK[hero]
    out = rounded_tile((ICON, ICON), clothes)
    out.alpha_composite(emoji(face, ICON - 24), (12, 12))
    return out


def shard(path: str) -> Image.Image:
    hero = next((h for h in HEROES if path.endswith(h)), "Knight")
    out = gem(ICON, (140, 120, 220))
    out.alpha_composite(emoji(HERO_LOOK[hero][0], 64), (32, 34))
    return out


def skin(path: str) -> Image.Image:
    name = path.rsplit("/", 1)[1]
    hero = next((h for h in HEROES if h.lower() in name.lower()), HEROES[zlib.crc32(name.encode()) % 4])
    out = rounded_tile((ICON, ICON), RARITY_COLOURS[zlib.crc32(name.encode()) % 7])
    out.alpha_composite(emoji(HERO_LOOK[hero][0], ICON - 24), (12, 12))
    return out


def element(path: str) -> Image.Image:
    index = int(path[-1])
    colours = [(220, 80, 60), (60, 140, 230), (80, 180, 80), (240, 200, 50), (120, 80, 180), (250, 230, 150)]
    out = disc(ICON, colours[index])
    out.alpha_composite(emoji("🔥💧🌿⚡🌑☀️"[index] if index != 4 else "🌑", 80), (24, 24))
    return out


def colour_of(path: str):
    name = path.rsplit("_", 1)[-1].lower()
    return COLOURS.get(name, (120, 120, 140))


def nine_slice(picture: Image.Image, border: int):
    return picture, {"left": border, "bottom": border, "right": border, "top": border}


# The currency header and the world widgets (their rows stand at the top of FAMILIES): the world maps
# named by the map templates' data, drawn in their theme's colours.
SPRITES += [f"Images/UI/World/WorldMap/{name}"
            for name in json.loads(pathlib.Path("assets/templates/ui/WorldMaps.json").read_text())["maps"]]
WORLD_LOOKS = {"map_world_1": "green", "map_world_2": "desert", "map_endless": "dark"}


def world_map(path: str) -> Image.Image:
    """A world's map picture: its theme's sky, two rows of hills and a framed edge."""
    name = path.rsplit("/", 1)[1]
    sky_top, sky_bottom, far, near, ground, top = PALETTES[WORLD_LOOKS.get(name, "rock")]
    w, h = 360, 220
    seed = zlib.crc32(name.encode()) % 97
    picture = gradient((w, h), sky_top, sky_bottom)
    picture.alpha_composite(hills((w, 110), far, seed, 0.9, 2), (0, h - 150))
    picture.alpha_composite(hills((w, 80), near, seed + 3, 0.8, 3, trees=True), (0, h - 80))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), 24, fill=255)
    out = Image.new("RGBA", (w, h), OUTLINE)
    out.putalpha(mask)
    inner = Image.new("L", (w, h), 0)
    ImageDraw.Draw(inner).rounded_rectangle((5, 5, w - 6, h - 6), 20, fill=255)
    out.paste(picture, (0, 0), inner)
    return out


# The story intro's comic frames: (size, sky top, sky bottom, hills colour or None, what each of the two
# pictures shows as (emoji, size, x, y) with x and y shares of the frame from its top-left corner).
COMIC_FRAMES = {
    1: ((600, 340), (96, 160, 236), (206, 232, 250), (92, 168, 84),
        [("☀️", 84, 0.14, 0.24), ("🏰", 176, 0.5, 0.56), ("🌳", 90, 0.84, 0.72)],
        [("☀️", 84, 0.2, 0.18), ("🏰", 176, 0.5, 0.56), ("🌳", 90, 0.84, 0.72), ("🕊️", 56, 0.72, 0.22),
         ("🕊️", 44, 0.82, 0.32)]),
    2: ((295, 380), (70, 60, 110), (150, 130, 170), (70, 90, 80),
        [("☁️", 150, 0.5, 0.26), ("🏰", 104, 0.5, 0.8)],
        [("🌩️", 150, 0.5, 0.24), ("😈", 96, 0.5, 0.5), ("🏰", 104, 0.5, 0.8)]),
    3: ((295, 380), (120, 50, 60), (230, 130, 90), (90, 70, 60),
        [("🦇", 64, 0.75, 0.2), ("👹", 110, 0.3, 0.62), ("💀", 90, 0.72, 0.74)],
        [("🦇", 64, 0.3, 0.16), ("🦇", 56, 0.7, 0.26), ("👺", 96, 0.62, 0.52), ("👹", 110, 0.28, 0.66),
         ("💀", 90, 0.74, 0.8)]),
    4: ((600, 340), (140, 40, 40), (250, 150, 80), (80, 60, 60),
        [("🏰", 176, 0.5, 0.56), ("🔥", 76, 0.33, 0.46), ("🔥", 70, 0.67, 0.4)],
        [("💨", 90, 0.3, 0.2), ("💨", 80, 0.72, 0.18), ("🏰", 176, 0.5, 0.56), ("🔥", 90, 0.33, 0.44),
         ("🔥", 86, 0.67, 0.38), ("💥", 110, 0.5, 0.36), ("👹", 84, 0.86, 0.74)]),
    5: ((295, 340), (30, 40, 90), (80, 90, 150), None,
        [("🌙", 70, 0.78, 0.2), ("😴", 140, 0.5, 0.6)],
        [("🌙", 70, 0.78, 0.2), ("🤴", 140, 0.5, 0.6), ("❗", 70, 0.22, 0.26)]),
    6: ((295, 340), (210, 140, 70), (250, 220, 150), (110, 150, 80),
        [("🤴", 130, 0.42, 0.6), ("🗡️", 90, 0.78, 0.62)],
        [("🤴", 130, 0.42, 0.6), ("🗡️", 96, 0.66, 0.3), ("✨", 54, 0.86, 0.18), ("✨", 44, 0.5, 0.14)]),
    7: ((600, 340), (236, 150, 90), (252, 222, 170), (120, 150, 80),
        [("🤴", 130, 0.18, 0.6), ("👹", 100, 0.62, 0.64), ("💀", 90, 0.8, 0.68), ("👺", 84, 0.93, 0.6)],
        [("🤴", 130, 0.44, 0.58), ("💨", 70, 0.3, 0.64), ("💥", 120, 0.64, 0.52), ("💀", 90, 0.84, 0.74),
         ("👺", 84, 0.95, 0.6)]),
    8: ((295, 340), (90, 30, 50), (190, 80, 80), (80, 60, 60),
        [("🧌", 190, 0.55, 0.56)],
        [("🧌", 170, 0.64, 0.52), ("⚡", 80, 0.36, 0.36), ("🤴", 100, 0.2, 0.72)]),
    9: ((295, 340), (250, 170, 90), (252, 236, 180), (100, 170, 90),
        [("🤴", 120, 0.34, 0.64), ("🗺️", 80, 0.72, 0.36)],
        [("☀️", 90, 0.5, 0.2), ("🤴", 120, 0.34, 0.64), ("🚩", 100, 0.76, 0.56)]),
}


def comic_frame(path: str) -> Image.Image:
    """One picture of a story frame: its sky, its hills, what it shows, and a comic border."""
    match = re.search(r"frame_(\d)_([ab])$", path)
    size, sky_top, sky_bottom, land, first, second = COMIC_FRAMES[int(match.group(1))]
    w, h = size
    picture = gradient(size, sky_top, sky_bottom)
    if land is not None:
        picture.alpha_composite(hills((w, h // 3), land, int(match.group(1)), 0.8, 2), (0, h - h // 3))
    for char, px, x, y in first if match.group(2) == "a" else second:
        picture.alpha_composite(emoji(char, px), (round(w * x - px / 2), round(h * y - px / 2)))
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), 12, fill=255)
    out.paste(OUTLINE, (0, 0), mask)
    inner = Image.new("L", size, 0)
    ImageDraw.Draw(inner).rounded_rectangle((3, 3, w - 4, h - 4), 10, fill=255)
    out.paste((250, 246, 236, 255), (0, 0), inner)
    art = Image.new("L", size, 0)
    ImageDraw.Draw(art).rounded_rectangle((8, 8, w - 9, h - 9), 7, fill=255)
    out.paste(picture, (0, 0), art)
    return out


# The graveyard board's cell pictures, tool effects and selection box: graves on a patch of earth, the
# uncovered rewards on their own, the box plain white so the code tints it green or red.
GRAVEYARD_EARTH = (92, 70, 52)
GRAVEYARD_LOOK = {"grave1": ("🪦", None), "grave2": ("🪦", (150, 150, 160)), "grave3": ("🪦", (90, 90, 110)),
                  "grave4": ("🪦", (200, 120, 90)), "ruby": ("💎", None), "xp_shard": ("📜", None),
                  "sword": ("🗡️", None), "shovel": ("⛏️", None), "TNT": ("🧨", None), "enemy": ("🧟", None),
                  "gate": ("🚪", None), "bomb": ("💣", None)}


def graveyard_picture(path: str) -> Image.Image:
    name = path.rsplit("/", 1)[1]
    if name == "selected_box":
        return nine_slice(frame(ICON, (255, 255, 255), 10), 20)
    if name == "dirt":
        return tinted(emoji("💨", ICON), (130, 96, 64), 0.7)
    if name.startswith("soul"):
        count = int(name[-1])
        out = Image.new("RGBA", (ICON, ICON), (0, 0, 0, 0))
        size = 72 if count == 1 else 56
        spots = {1: [(28, 28)], 2: [(12, 36), (60, 24)], 3: [(8, 48), (64, 48), (36, 8)]}[count]
        for x, y in spots:
            out.alpha_composite(emoji("👻", size), (x, y))
        return out
    char, tint = GRAVEYARD_LOOK.get(name, ("🪦", None))
    if not name.startswith("grave"):
        return emoji(char, ICON)
    out = rounded_tile((ICON, ICON), GRAVEYARD_EARTH)
    stone = emoji(char, ICON - 28)
    if tint is not None:
        stone = tinted(stone, tint, 0.35)
    if name == "grave3":  # a double grave: a second stone behind the first
        out.alpha_composite(tinted(emoji(char, ICON - 52), (70, 70, 90), 0.4), (50, 6))
    out.alpha_composite(stone, (14, 14))
    if name == "grave4":  # cracked by the first hit
        ImageDraw.Draw(out).line([(54, 30), (66, 52), (58, 70), (72, 94)], fill=OUTLINE, width=4)
    return out


# The home screen's buttons that open no feature of their own: the start button's crossed swords (drawn
# bare on its green face) and the side buttons' pictures, on tiles as the feature icons are.
HOME_BUTTON_LOOK = {"chapter_chest": ("🧰", "quest"), "season_offer": ("🛍️", "shop"), "gift_code": ("🎁", "event"),
                    "ads_ruby": ("💎", "shop"), "hero_offer": ("🦸", "shop")}


def home_button(path: str) -> Image.Image:
    name = path.rsplit("/", 1)[1]
    if name == "start":
        return emoji("⚔️", ICON)
    if name not in HOME_BUTTON_LOOK:
        raise SystemExit(f"make-art: no look for the home button {name}")
    char, kind = HOME_BUTTON_LOOK[name]
    return on_tile(char, FEATURE_KINDS[kind])


# The families: the first pattern a path matches draws it. A result is a picture, or a picture and its
# nine-slice borders.
# The dice board's slots, one colour per kind, and the die's faces: white with their pips.
MONOPOLY_SLOT_COLOURS = {"normal": (92, 98, 124), "start": (64, 160, 96), "reward": (58, 120, 200),
                         "special": (150, 82, 214), "lucky": (236, 150, 40), "jackpot": (214, 52, 72)}
DIE_PIPS = {1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)], 4: [(0, 0), (2, 0), (0, 2), (2, 2)],
            5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)], 6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)]}


def die_face(path: str) -> Image.Image:
    face = int(path.rsplit("_", 1)[1])
    out = rounded_tile((128, 128), (236, 236, 242), radius=24, border=6)
    draw = ImageDraw.Draw(out)
    for column, row in DIE_PIPS[face]:
        x, y = 34 + column * 30, 34 + row * 30
        draw.ellipse((x - 11, y - 11, x + 11, y + 11), fill=(214, 40, 56, 255) if face == 1 else (30, 30, 40, 255))
    return out


# The special-event hub's cards: each event's picture on a tile of its card's colour, and the ball game's token.
SPECIAL_EVENT_LOOK = {"icon_monopoly": ("🎲", (58, 100, 168)), "icon_whackamole": ("🔨", (79, 138, 58)),
                      "icon_punball": ("🎱", (132, 72, 154))}


def special_event_picture(path: str) -> Image.Image:
    name = path.rsplit("/", 1)[1]
    if name in SPECIAL_EVENT_LOOK:
        char, colour = SPECIAL_EVENT_LOOK[name]
        return on_tile(char, shade(colour, 1.25))
    return emoji("🔵", 64)


SPRITES += [f"Images/UI/Monopoly/slot_{kind}" for kind in MONOPOLY_SLOT_COLOURS]
SPRITES += [f"MonopolyDice/face_{face}" for face in DIE_PIPS]


# The ball board's pictures: a cell tile (light, so the board's tints colour it), the walls, a ball, the aim
# arrow (upright, its head at the top, stretched to the aim's length), the target ring and the collector.
def punball_picture(path: str) -> Image.Image:
    name = path.rsplit("/", 1)[1]
    if name == "cell":
        return rounded_tile((96, 96), (222, 226, 238), radius=14, border=3)
    if name == "wall":
        return rounded_tile((64, 64), (96, 104, 150), radius=10, border=4)
    if name == "ball":
        return disc(64, (250, 214, 70))
    if name == "target":
        out = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
        draw = ImageDraw.Draw(out)
        draw.ellipse((2, 2, 61, 61), outline=OUTLINE, width=10)
        draw.ellipse((5, 5, 58, 58), outline=(255, 255, 255, 255), width=4)
        return out
    if name == "collector":
        out = Image.new("RGBA", (128, 64), (110, 196, 255, 60))
        ImageDraw.Draw(out).rectangle((0, 0, 127, 3), fill=(150, 220, 255, 200))
        return out
    if name == "arrow":
        w, h = 48, 256
        out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        draw = ImageDraw.Draw(out)
        for top in range(40, h, 28):
            draw.rounded_rectangle((w // 2 - 7, top, w // 2 + 7, min(h - 1, top + 16)), 6, fill=OUTLINE)
            draw.rounded_rectangle((w // 2 - 4, top + 3, w // 2 + 4, min(h - 4, top + 13)), 4,
                                   fill=(255, 244, 200, 255))
        draw.polygon([(w // 2, 0), (w - 1, 40), (0, 40)], fill=OUTLINE)
        draw.polygon([(w // 2, 7), (w - 9, 35), (8, 35)], fill=(255, 214, 70, 255))
        return out
    raise SystemExit(f"make-art: no ball board picture {path}")


FAMILIES = [
    (r"^Images/UI/Monopoly/slot_", lambda p: nine_slice(panel(MONOPOLY_SLOT_COLOURS[p.rsplit("_", 1)[1]]), 36)),
    (r"^Images/UI/Monopoly/icon_token$", lambda p: emoji("🎟️", 64)),
    (r"^Images/UI/MiniEvent/SpecialEvent/", special_event_picture),
    (r"^MonopolyDice/face_", die_face),
    (r"^Images/UI/SeasonEvent/wheel$", lambda p: wheel(512)),
    (r"^Images/UI/Castle/Graveyard/", graveyard_picture),
    (r"^LevelDesign/Map/", map_layer),
    (r"^Bullet/|/bullet_", bullet),
    (r"^Images/Skill/|^Images/HeroUniqueSkill/", skill_effect),
    (r"^Images/UI/btn_disable_long$", lambda p: nine_slice(button(COLOURS["gray"], (256, 64)), 24)),
    (r"^Images/UI/btn_", lambda p: nine_slice(button(colour_of(p)), 32)),
    (r"^Images/UI/Common/Item_Box/", lambda p: nine_slice(rounded_tile((ICON, ICON), colour_of(p)), 28)),
    (r"^Images/UI/HeroFrame/Frame_", lambda p: nine_slice(frame(ICON, RARITY_COLOURS[RARITIES.index(p.rsplit("_", 1)[1])]), 30)),
    (r"^Images/UI/Common/Rarity_letter/", lambda p: gem(64, RARITY_COLOURS[RARITIES.index(p.rsplit("/", 1)[1])])),
    (r"^Images/UI/chest_(common|uncommon|rare)$",
     lambda p: chest({"common": (176, 130, 90), "uncommon": (84, 180, 72), "rare": (58, 132, 226)}[p.rsplit("_", 1)[1]])),
    (r"^Images/UI/star_active$", lambda p: star(ICON, (250, 204, 50))),
    (r"^Images/UI/star_inactive$", lambda p: star(ICON, (110, 110, 120))),
    (r"^Images/UI/Icon/claimable$", lambda p: disc(48, (232, 52, 52))),
    (r"^Images/UI/Icon/advertise$", lambda p: emoji("📺", 64)),
    (r"^Images/UI/Icon/lock$", lambda p: emoji("🔒", 64)),
    (r"^Images/UI/Icon/unlock$", lambda p: emoji("🔓", 64)),
    (r"^Images/UI/Trait/rank_", lambda p: gem(64, TRAIT_RANK_COLOURS[TRAIT_RANKS.index(p.rsplit("_", 1)[1])])),
    (r"^Images/UI/Trait/slot_bg$", lambda p: nine_slice(panel((64, 72, 112)), 36)),
    (r"^Images/UI/Trait/slot_bg_locked$", lambda p: nine_slice(panel((132, 100, 48)), 36)),
    (r"^Images/UI/Icon/check$", lambda p: emoji("✅", 64)),
    (r"^Images/UI/Quest/mark_question$", lambda p: emoji("❓", 64)),
    # The title bands of the gear detail popup, one per rarity colour.
    (r"^Images/UI/Header_(White|Green|Blue|Purple|Yellow|Red)$",
     lambda p: nine_slice(button(HEADER_COLOURS[p.rsplit("_", 1)[1]], (256, 96)), 28)),
    (r"^Images/UI/icon_watch$", lambda p: emoji("📺", 64)),
    # The currency header and the world widgets.
    (r"^Images/UI/Header/btn_x2_off$", lambda p: nine_slice(button(COLOURS["blue"], (168, 64)), 24)),
    (r"^Images/UI/Header/btn_x2_on$", lambda p: nine_slice(button(COLOURS["orange"], (168, 64)), 24)),
    (r"^Images/UI/Header/level_badge$", lambda p: star(ICON, (250, 204, 50))),
    (r"^Images/UI/Header/icon_setting$", lambda p: on_tile("⚙️", (90, 96, 130))),
    (r"^Images/UI/Header/icon_speeding$", lambda p: emoji("⏩", 64)),
    (r"^Images/UI/World/world_card$", lambda p: nine_slice(panel((74, 70, 120)), 36)),
    (r"^Images/UI/World/icon_lock$", lambda p: emoji("🔒", ICON)),
    (r"^Images/UI/World/WorldMap/", world_map),
    (r"^Images/UI/HomeButton/", home_button),
    (r"^Images/UI/HeroSkill/bg$", lambda p: disc(ICON, (60, 70, 100))),
    (r"^Images/UI/HeroSkill/icon_",
     lambda p: on_tile(HERO_SKILL_EMOJI.get(p.split("icon_", 1)[1], "✨"), (70, 96, 150))),
    (r"^Images/UI/HeroSkill/ring$", lambda p: frame(ICON, (250, 204, 50), 10)),
    (r"^Images/UI/Joystick/joystick_base$|^Images/UI/Joystick/btn_jump_bg$",
     lambda p: disc(ICON, (70, 80, 110))),
    (r"^Images/UI/Joystick/joystick_handle$", lambda p: disc(64, (200, 210, 230))),
    (r"^Images/UI/Joystick/btn_jump$", lambda p: on_tile("⬆️", (58, 132, 226))),
    (r"^Images/UI/arrow$", lambda p: power_arrow()),
    (r"^Images/UI/InGame/bubble_chat$", lambda p: speech_bubble()),
    (r"^Characters/Common/shadow$", lambda p: shadow()),
    (r"^Images/UI/hand_tutorial$", lambda p: emoji("👆", ICON)),
    (r"^Images/UI/Splash$", lambda p: map_layer("LevelDesign/Map/Map1/sky")),
    (r"^Images/Pyrewisp/Element/element_", element),
    (r"^Images/Pyrewisp/Common/key_", lambda p: emoji("🔑", ICON)),
    (r"^Images/UI/key_(BossRaid|GoldRush|FallenWarrior|TyrantDragon|DungeonChallengeBalrog)$",
     lambda p: on_tile("🔑", DUNGEON_KEY_COLOURS[p.rsplit("_", 1)[1]])),
    (r"^Images/Pyrewisp/Element/hero_medal_bg$", lambda p: disc(ICON, (90, 80, 130))),
    (r"^Images/UI/Popup/panel$", lambda p: (popup_panel(True), {"left": PANEL_SIDE, "bottom": PANEL_SIDE,
                                                                 "right": PANEL_SIDE, "top": PANEL_TOP})),
    (r"^Images/UI/Popup/panel_plain$", lambda p: nine_slice(popup_panel(False), PANEL_SIDE)),
    (r"^Images/UI/Popup/box$", lambda p: nine_slice(popup_box(), 24)),
    (r"^Images/UI/Popup/tooltip$", lambda p: nine_slice(popup_tooltip(), 16)),
    (r"^Images/Shop/Offer/ItemBG/", lambda p: nine_slice(panel(colour_of(p), (256, 128)), 32)),
    (r"^Images/Characters/Heroes/HeroIcon/", hero_portrait),
    (r"^Images/Characters?/Heroes/Shards/", shard),
    (r"^Images/Pyrewisp/Skin/", skin),
    (r"^Images/GameFeatureIcon/", feature_icon),
    (r"^Images/UI/GameFeatureIcon/ic_feature_", lambda p: feature_icon(p.replace("ic_feature_", "icFeature_"))),
    (r"^Images/UI/Dungeon/Flag/flag_", dungeon_flag),
    (r"^Images/FlyingBox/box_", lambda p: chest({"Ruby": (214, 48, 84), "Gold": (232, 172, 44),
                                                  "CoolDown": (64, 160, 230)}[p.rsplit("_", 1)[1]])),
    (r"^Images/UI/Alchemy/Fragments/fragment_", alchemy_fragment),
    (r"^Images/UI/Gear/", gear_picture),
    (r"^Images/Equipment/Weapon/(?!Crossbow$)", gear_picture),
    (r"/UI/Skill/|/Perk/|/Upgrade/|/MainStat/|/Mastery/|/Relic|/HeroUniqueSkill/", tiled_icon),
    (r"^Images/UI/MiniEvent/Punball/", punball_picture),
    (r"^Images/", icon),
    (r"^StoryIntro/frame_\d_[ab]$", comic_frame),
    (r"^ChestAnimation/", reveal_chest),
    (r"^ChestOpenEffect/", chest_burst),
    (r"^[A-Za-z0-9_]+/[A-Za-z0-9_]+$", figure_part),
]


def draw(path: str):
    for pattern, painter in FAMILIES:
        if re.search(pattern, path):
            made = painter(path)
            return made if isinstance(made, tuple) else (made, None)
    raise SystemExit(f"make-art: no family draws {path}")


def main() -> None:
    for path in sorted(set(SPRITES)):
        picture, border = draw(path)
        target = pathlib.Path("assets") / (path + ".png")
        target.parent.mkdir(parents=True, exist_ok=True)
        picture.save(target, optimize=True)
        slice_file = pathlib.Path("assets") / (path + ".slice.json")
        if border:
            slice_file.write_text(json.dumps(border) + "\n")


if __name__ == "__main__":
    main()
