#!/usr/bin/env python3
"""Writes every SVG source under assets/art/ from the tables below.

Run with Debian's python3 (needs python3-fonttools, for text set as outlines):
    /usr/bin/python3 tools/artpack/gen/gen_art.py
The SVGs it writes are committed; the build only rasterizes them.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import icons
import images
import pictures as pic
import pieces
import ui
from svg import Doc, group, WHITE, PURPLE, TEAL, ORANGE

ART = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "art"))
# The desktop icon is no game art: it sits beside the art, where no sheet picks it up.
ICON = os.path.normpath(os.path.join(ART, "..", "icon", "tangram-collection.svg"))

TITLE = "col_title-0001-default"
INTERFACE = "interface-0001-default"
TANGRAM = "mtangram-0001-default"
PRIVACY = "sheet_priv"
LOOSE = "images"  # whole-file images, one PNG each


def icon_frame(name, size=72, colour=WHITE):
    d = Doc(size, size)
    d.add(icons.placed(d, name, 0, 0, size, colour))
    return d


def with_icon(doc, name, cx, cy, size, colour=WHITE):
    doc.add(icons.placed(doc, name, cx - size / 2, cy - size / 2, size, colour))
    return doc


PACK_COLOURS = [TEAL, (240, 140, 50), (226, 86, 122), PURPLE, (120, 170, 70), (54, 140, 205), (205, 70, 60), (215, 165, 40)]
PACK_ICONS = ["square", "shapes", "blocks", "classic", "walls", "rectangles", "star", "heart"]

PRAISE = {
    "1010TextGood": ("Good", (180, 240, 150), (60, 170, 90)),
    "1010TextNice": ("Nice", (150, 230, 250), (40, 140, 210)),
    "1010TextGreat": ("Great", (255, 232, 130), (250, 150, 40)),
    "1010TextAmazing": ("Amazing", (255, 180, 220), (220, 70, 150)),
    "1010TextPhenomenal": ("Phenomenal", (255, 244, 160), (250, 120, 40)),
    "1010TextHighscore": ("Highscore!", (255, 240, 150), (240, 170, 30)),
}


def title_frames():
    f = {}
    f["barTop"] = ui.bar_top_title()
    f["levelBadge"] = pic.level_badge_half()
    f["iconLevels"] = pic.levels_icon(64)
    f["iconLevels2"] = pic.levels_icon(56)
    f["iconMedals"] = pic.medal()
    f["numberBG1"], f["numberBG2"] = ui.number_plate()
    f["buttonBack"] = pic.back_button()
    f["bottomBarShadow"] = ui.shadow_strip(14, 0, 0.22)
    f["buttonLBBottom"], f["buttonLBTop"] = ui.two_layer(TEAL, (30, 106, 106))
    f["buttonSoundBottom"], f["buttonSoundTop"] = ui.two_layer(ORANGE, (206, 122, 40))
    f["iconLeaderboard"] = icon_frame("leaderboard", 84)
    f["iconSoundOn"] = icon_frame("sound_on", 84)
    f["iconSoundOff"] = icon_frame("sound_off", 84)
    f["TitleTopSlot1_1"], f["TitleTopSlot1_2"] = ui.card_slot((128, 210, 227), (27, 151, 177))
    f["TitleTopSlot2_1"], f["TitleTopSlot2_2"] = ui.card_slot((247, 197, 131), (207, 134, 39))
    f["TitleTopIcon1"] = pic.title_icon_tangram()
    f["TitleTopIcon2"] = pic.title_icon_blocks()
    for i, (colour, kind) in enumerate(zip(PACK_COLOURS, PACK_ICONS), start=1):
        f["slot%dMain" % i] = ui.pack_plate(colour)
        f["slot%dBarMiddle" % i], f["slot%dBarEnd" % i] = ui.pack_bar(colour)
        # the card anchors icon 4 at x 0.6 and icon 8 at its corner: their pictures sit to match
        if i == 4:
            f["slot%dIcon" % i] = pic.pack_icon(kind, 190, shift_x=48)
        elif i == 8:
            f["slot%dIcon" % i] = pic.pack_icon(kind, 90)
        else:
            f["slot%dIcon" % i] = pic.pack_icon(kind)
    f["previewBox"] = ui.preview_quarter()
    f["progressDot"] = pieces.white_disc(16)
    f.update(ui.entry_card_pieces())
    f["diffSelectPackCompleted"] = pic.completed_badge()
    f["lockedPack"] = pic.padlock()
    f["levelEndCrown"] = pic.crown()
    f["levelSelectButtonBottom"], f["levelSelectButtonTop"], f["levelSelectButtonShadow"] = ui.level_select()
    f["lvlEndRaute"] = ui.diamond()
    return f


def interface_frames():
    f = {}
    f["TopBarTangram"] = ui.bar_top_tangram()
    f["interfaceBar"] = ui.counter_back()
    f["interfaceHint"] = pic.bulb_colour()
    f["LevelBadgeTangram"] = pic.level_badge_tangram()
    f["interfaceButtonTopTangram"] = ui.round_white()
    for frame, icon in (("interfaceIconMenu", "menu"), ("interfaceIconBack", "back"), ("interfaceIconRepeat", "repeat"),
                        ("interfaceIconHint", "bulb"), ("interfaceIconMagnetOn", "magnet_on"),
                        ("interfaceIconMagnetOff", "magnet_off"), ("interfaceIconEye", "eye")):
        f[frame] = icon_frame(icon, 76)
    f["interfaceGiftBox"] = pic.gift_box()
    f["pBoxUseHint1"], f["pBoxUseHint2"] = ui.dialog_box()
    f["pBoxLevelUp1"], f["pBoxLevelUp2"] = ui.level_up_box()
    f["pButton"] = ui.white_button(360, 112, 30)
    f["levelEndBox1"], f["levelEndBox2"] = ui.level_end_box()
    f["levelEndSchleife"] = pic.ribbon()
    f["levelEndButton"] = ui.lip_button(400, 162, TEAL, (30, 104, 104), 40, False)
    f["levelEndButtonPressed"] = ui.lip_button(400, 162, TEAL, (30, 104, 104), 40, True)
    f["levelEndButtonNext"] = icon_frame("next", 56)
    f["EyeButton"] = ui.round_lip_button(198, 206, PURPLE, (84, 52, 66), False)
    f["EyeButtonPressed"] = ui.round_lip_button(198, 206, PURPLE, (84, 52, 66), True)
    f["ContinueButton"] = ui.lip_button(180, 186, ORANGE, (206, 122, 40), 40, False)
    f["ContinueButtonPressed"] = ui.lip_button(180, 186, ORANGE, (206, 122, 40), 40, True)
    f["ContinueButtonVideoIcon"] = icon_frame("video", 64)
    f["BGBottomShadow"] = ui.shadow_strip(28, 0.3, 0)
    f["1010BottomSlot"] = ui.slot_1010()
    f["1010ScoreBar1"], f["1010ScoreBar2"] = ui.score_bar()
    f["1010TextBG"] = ui.text_banner()
    for frame, (word, top, bottom) in PRAISE.items():
        f[frame] = pic.word_picture(word, 150, top, bottom)
    f["tHand"] = pic.hand(False)
    f["tHand2"] = pic.hand(True)
    return f


def tangram_frames():
    f = {}
    for k in range(17):
        f["pBlock%d" % k] = pieces.block_overlay(k)
    f["pBlockHint"] = pieces.block_hint()
    f["pTangramHint"] = pieces.tangram_hint()
    for k in pieces.DECALS:
        f["pTangram%d" % k] = pieces.decal(k)
    f["t10x10"] = pieces.white_square()
    f["BorderCircle"] = pieces.white_disc(40)
    f["Box3x3"] = pieces.board_box()
    for i, c in enumerate(pieces.block_colours(), start=1):
        f["1010Block%d" % i] = pieces.block_colour(c)
    for k in range(8):
        f["1010BlockTexture%d" % (k + 1)] = pieces.block_texture(k)
    return f


def privacy_frames():
    return {"GDPRbox": ui.gdpr_box(), "GDPRbutton": ui.white_button(420, 120, 34, lip=False)}


def loose_images():
    return {
        "BGTopStretchY": images.backdrop_stretch(),
        "buttonPrivacy": pic.privacy_button(),
        "crossPromo": images.cross_promo(),
        "titlePreview2": images.preview_tangram(),
        "titleMainPreview1": images.preview_title(),
        "titlePreview3": images.preview_blocks(),
    }


SHEETS = {TITLE: title_frames, INTERFACE: interface_frames, TANGRAM: tangram_frames, PRIVACY: privacy_frames, LOOSE: loose_images}


def write_folder(folder, frames):
    out = os.path.join(ART, folder)
    os.makedirs(out, exist_ok=True)
    for old in os.listdir(out):
        if old.endswith(".svg") and old[:-4] not in frames:
            os.remove(os.path.join(out, old))
    for name, doc in sorted(frames.items()):
        with open(os.path.join(out, name + ".svg"), "w") as fh:
            fh.write(doc.text())


def main():
    seen = set()
    for folder, build in SHEETS.items():
        frames = build()
        dup = seen.intersection(frames)
        if dup:
            sys.exit("frame names must be unique across sheets: %s" % sorted(dup))
        seen.update(frames)
        write_folder(folder, frames)
    os.makedirs(os.path.dirname(ICON), exist_ok=True)
    with open(ICON, "w") as fh:
        fh.write(images.app_icon().text())
    print("wrote %d sources under %s and the icon %s" % (len(seen), ART, ICON))


if __name__ == "__main__":
    main()
