#!/usr/bin/env python3
"""Writes the themes' landscapes to assets/art/backgrounds/.

A picture is 1000 square and is cropped to the window: portrait shows x 250 to 750, landscape shows
y 300 to 800. So the horizon and a landmark lie where those two cross, the sky stays dark enough
for white text down to y 380, and nothing large is as pale as a cream tile.
"""

from pathlib import Path

import cutouts as cut
from paper import Ridge, Sheet, circle, line, mix, path, polygon

OUTPUT = Path(__file__).resolve().parents[2] / "assets/art/backgrounds"


def clouds(sheet, cutout, opacity, *places):
  for x, y, scale in places:
    sheet.stamp(cutout, x, y, scale, flip=sheet.random.random() < .5, opacity=opacity)


def stars(sheet, count, bottom):
  sheet.scatter([cut.dot("#fff6dc")], count, (0, bottom), scale=(.25, .7), opacity=(.25, .85))
  sheet.scatter([cut.twinkle("#fff6dc")], count // 10, (0, bottom - 40))


def forest_dawn(sheet):
  sheet.sky((0, "#2f6cc9"), (300, "#5f8fd6"), (410, "#b3a3c9"), (490, "#f7b49a"), (560, "#ffd39a"))
  sheet.sun(640, 505, 50, "#ffe096")
  clouds(sheet, cut.cloud("#ffe9e0"), .42, (300, 150, 1.1), (700, 240, .8), (120, 410, 1),
         (370, 385, .6), (890, 395, .85))
  sheet.stamp(cut.birds("#55598f"), 520, 440, .85)
  sheet.hill((505, 468, 520, 492, 532, 548, 520, 478, 515), "#9a9fca", "#e3bfb4")
  ridge = sheet.hill((560, 545, 528, 562, 572, 548, 566, 540, 552), "#6f9fb8", "#b0c2c0")
  sheet.plant(ridge, [cut.pine("#6f9fb8")], 26, .22, ((0, 330), (660, 1000)), sink=(1, 5))
  ridge = sheet.hill((585, 615, 604, 590, 618, 622, 596, 580), "#4a8c9c", "#83b3ab")
  sheet.plant(ridge, [cut.pine("#478899")], 16, .42, ((0, 335), (590, 1000)))
  sheet.stamp(cut.deer("#35707f"), 385, ridge(385) + 1, .62)
  ridge = sheet.hill((650, 668, 690, 702, 684, 660, 645), "#2f7a7e", "#529790", 130)
  sheet.plant(ridge, [cut.pine("#2c757b")], 12, .78, ((0, 400), (600, 1000)))
  ridge = sheet.hill((735, 760, 790, 800, 785, 755, 730), "#1d5f64", "#2d7771", 160)
  sheet.plant(ridge, [cut.pine("#1a5a60")], 6, 1.3, ((-20, 330), (680, 1020)))
  for x, y, scale in ((18, 830, 3.3), (105, 850, 2.5), (985, 835, 3.5), (900, 860, 2.3)):
    sheet.stamp(cut.pine("#11454d"), x, y, scale)
  ridge = sheet.hill((850, 880, 905, 945, 915, 880, 850), "#124a50", "#0c383f")
  sheet.plant(ridge, [cut.fern("#1f6a62"), cut.fern("#2a7d6b"), cut.grass("#2a7d6b")], 8, .8,
              ((200, 420), (590, 800)), sink=(10, 90))


def meadow(sheet):
  sheet.sky((0, "#137f9f"), (320, "#2ba6b8"), (450, "#68c6bf"), (550, "#c0e6a4"))
  sheet.sun(345, 478, 38, "#ffe27a")
  clouds(sheet, cut.cloud("#ffffff"), .45, (330, 170, 1.1), (690, 110, .7), (110, 400, 1.05),
         (600, 400, .7), (900, 440, .95))
  sheet.stamp(cut.balloon("#f0704c"), 700, 290, .7)
  sheet.stamp(cut.balloon("#ffb627"), 205, 470, .45)
  sheet.hill((520, 498, 535, 545, 512, 530, 492, 515), "#74c2a6", "#b4e0a8")
  ridge = sheet.hill((575, 548, 562, 585, 556, 545, 580, 560), "#8fce6e", "#b9de7c")
  grove = [cut.oak("#5cb56c", "#5a8556"), cut.poplar("#55ad6c", "#4b8355")]
  sheet.plant(ridge, grove, 4, .34, ((60, 320), (760, 980)), sink=(1, 6))
  sheet.stamp(cut.windmill("#dd5a3c"), 672, ridge(672) + 3, .85)
  ridge = sheet.hill((640, 615, 592, 612, 645, 650, 618, 600), "#62b95c", "#98d166")
  sheet.stamp(cut.cottage("#f7e6c4", "#dd5a3c"), 310, ridge(310) + 7, .6)
  for x, scale in ((268, .5), (352, .38), (880, .6), (905, .45)):
    sheet.stamp(cut.poplar("#35955a", "#3f6b45"), x, ridge(x) + 5, scale)
  sheet.scatter([cut.dot("#fff3b0"), cut.dot("#ffffff")], 90, (650, 700))
  ridge = sheet.hill((665, 690, 715, 700, 672, 680, 705), "#3fa257", "#69ba59", 130)
  for x, scale in ((70, 1.5), (165, .95), (770, .9), (950, 1.6)):
    sheet.stamp(cut.oak("#2f9455", "#54452f"), x, ridge(x) + 12, scale)
  ridge = sheet.hill((770, 748, 770, 790, 778, 752, 765), "#268750", "#35994f", 150)
  blooms = [cut.flower(petal, "#1d7046") for petal in ("#fff3dc", "#ffd84d", "#ff9a8a")]
  sheet.plant(ridge, [*blooms, cut.grass("#1d7046")], 60, .6, sink=(4, 70))
  ridge = sheet.hill((860, 880, 900, 935, 910, 885, 860), "#186b46", "#11573d")
  sheet.plant(ridge, [*blooms, cut.grass("#2a8a52"), cut.grass("#237d4c")], 44, 1, sink=(6, 95))


def coast(sheet):
  sheet.sky((0, "#1f6fd0"), (330, "#48a2e6"), (470, "#7cc6ec"), (545, "#f7d3ae"))
  sheet.sun(400, 492, 34, "#ffe27a")
  clouds(sheet, cut.cloud("#ffffff"), .5, (690, 160, 1.1), (310, 260, .75), (150, 420, .95),
         (870, 400, .8))
  sheet.stamp(cut.birds("#ffffff"), 560, 410)
  sheet.add(path("M130,546 Q180,508 225,530 Q255,520 300,546Z", "#7fb6d4"))
  sheet.hill((545, 545), "#3aa5d4", "#2fb9cf")
  sheet.glitter(400, 550, 615, 46, "#fff3c4")
  sheet.paper("M590,612 L618,575 640,570 655,540 Q740,520 820,528 Q920,480 1020,492 V640Z",
              "#b98a6e")
  sheet.add(path("M655,540 L690,545 672,615 590,612 618,575 640,570Z "
                 "M790,540 L830,535 815,625 760,620Z M915,510 L960,505 950,630 890,630Z",
                 "#9c705f"),
            path("M648,546 Q650,530 680,528 Q750,516 818,523 Q920,472 1020,486 V530 "
                 "Q950,512 900,536 Q850,560 790,546 Q740,560 700,546 Q670,554 648,546",
                 "#58b56e"))
  sheet.stamp(cut.lighthouse("#e8553a"), 695, 534, .95)
  sheet.stamp(cut.cottage("#f7e6c4", "#3d6fb0"), 765, 534, .48)
  sheet.stamp(cut.sailboat("#e8553a", "#fffaf0"), 310, 588, .75)
  sheet.stamp(cut.sailboat("#27508f", "#fffaf0"), 545, 566, .36)
  waves = ((606, 4, 24, "#219fc9"), (644, 6, 18, "#1a93c0"), (690, 8, 14, "#17a3bf"),
           (738, 9, 11, "#2bbcc0"))
  for y, swell, count, colour in waves:
    heights = [round(y + (-1)**i * swell * sheet.between(.5, 1)) for i in range(count)]
    sheet.paper(Ridge(*heights).outline(), mix(colour, "#ffffff", .55))
    sheet.add(path(Ridge(*(h + 2 + i % 2 * swell // 3 for i, h in enumerate(heights))).outline(),
                   sheet.gradient((y, mix(colour, "#8ff0e0", .3)), (y + 50, colour))))
  shore = (715, 745, 800, 850, 842, 868, 820, 775, 755)
  sheet.hill([y - 14 + i % 2 * 5 for i, y in enumerate(shore)], "#d8f6ee", "#d8f6ee")
  sheet.hill(shore, "#e8bd7e", "#dcae70")
  ridge = sheet.hill((760, 800, 880, 925, 915, 850, 795), "#f0c884", "#d99f5f", 260)
  for x, y, scale, flip in ((14, 815, 2.6, False), (80, 820, 1.6, False), (990, 820, 2.1, True)):
    sheet.stamp(cut.palm("#1f8a5f", "#8a5a3a"), x, y, scale, flip)
  sheet.plant(ridge, [cut.grass("#6f9a54"), cut.rock("#b08468")], 3, .9, ((240, 340), (680, 770)),
              sink=(30, 100))
  sheet.stamp(cut.starfish("#ee6a48"), 400, 965, 1.2, turn=20)
  sheet.stamp(cut.starfish("#fbe4c4"), 610, 975, .8, turn=-12)


def dusk_peaks(sheet):
  sheet.sky((0, "#241f5e"), (280, "#5a3a8e"), (410, "#b45591"), (500, "#f78a72"), (570, "#ffc178"))
  stars(sheet, 90, 370)
  sheet.sun(625, 508, 44, "#ffd992")
  clouds(sheet, cut.streak("#ffa79a"), .3, (330, 250, .9), (700, 340, 1), (130, 380, 1.1),
         (900, 395, .8), (560, 440, .7))
  far = [sheet.gradient((470, colour), (620, "#e58a8e")) for colour in ("#c470a0", "#a35c9a")]
  for x, y in ((40, 490), (270, 480), (510, 515), (745, 495), (970, 475)):
    sheet.mountain(x, y, 170, 640, *far)
  near = [sheet.gradient((470, colour), (690, "#a85a96")) for colour in ("#8c55a3", "#573c8a")]
  for x, y, spread in ((150, 455, 220), (835, 440, 240), (400, 425, 250)):
    sheet.mountain(x, y, spread, 690, *near, snow=("#ffc4b8", "#b592cf"))
  ridge = sheet.hill((630, 660, 640, 668, 650, 622, 655, 635), "#533a86", "#7f4b92")
  sheet.plant(ridge, [cut.pine("#503884")], 60, .3, sink=(1, 7))
  ridge = sheet.hill((690, 705, 735, 745, 720, 700, 685), "#3a2c6e", "#553a80", 130)
  sheet.plant(ridge, [cut.pine("#372a6a")], 13, .7, ((0, 420), (580, 1000)))
  ridge = sheet.hill((770, 790, 830, 850, 825, 790, 765), "#281f55", "#362866", 150)
  sheet.plant(ridge, [cut.pine("#251d50")], 6, 1.35, ((-20, 340), (670, 1020)))
  ridge = sheet.hill((890, 905, 925, 950, 935, 905, 890), "#1a1640", "#141234")
  sheet.plant(ridge, [cut.rock("#352b66"), cut.grass("#30275f")], 16, 1, sink=(8, 60))


def dunes(sheet):
  sheet.sky((0, "#1f6f94"), (300, "#4a9aa8"), (420, "#c2b598"), (490, "#f9b777"), (560, "#ff9f62"))
  sheet.sun(520, 492, 58, "#ffdc8a")
  clouds(sheet, cut.streak("#ffe9c9"), .3, (340, 150, 1), (680, 270, .9), (150, 400, 1.1),
         (850, 375, 1))
  sheet.stamp(cut.birds("#8a5548"), 650, 425, .8)
  for x, scale, colour in ((190, .7, "#e38f70"), (830, .75, "#e38f70"), (70, 1.3, "#cf735c"),
                           (335, 1, "#cf735c"), (705, .8, "#d67b60"), (945, 1.45, "#cf735c")):
    sheet.stamp(cut.mesa(colour), x, 560, scale, flip=x > 500)
  layers = (((568, 552, 572, 566, 548, 570, 556, 566), "#f2a860"),
            ((590, 622, 612, 584, 616, 628, 592, 612), "#ec9850"),
            ((676, 636, 668, 694, 672, 640, 680), "#e28445"),
            ((712, 742, 716, 752, 772, 738, 706), "#cf6c3f"),
            ((800, 778, 826, 858, 812, 826, 780), "#b25339"),
            ((880, 900, 905, 945, 930, 895, 880), "#8a3c35"))
  for depth, (heights, colour) in enumerate(layers):
    ridge = sheet.hill(heights, mix(colour, "#ffc070", .28), colour)
    shade_dunes(sheet, ridge, 50 + 16 * depth)
    if depth in (2, 3):
      for x in ((275, 850), (60, 728, 945))[depth - 2]:
        sheet.stamp(cut.cactus(mix("#2f7560", colour, .5 - depth * .13)), x, ridge(x) + 10,
                    sheet.between(.9, 1.2) * (depth * .6 - .6), flip=x > 500)
    if depth > 2:
      scrub = [cut.rock(cut.shaded(colour, .08)), cut.grass(cut.shaded(colour, .25))]
      sheet.plant(ridge, scrub, 9, depth * .15, sink=(12, 60))
  sheet.stamp(cut.cactus("#2b5a50"), 290, 985, 1.3)


def shade_dunes(sheet, ridge, reach):
  """Darkens the lee of each crest, from a wind-curved edge down to the next hollow."""
  for crest in range(10, 1000, 5):
    if not ridge(crest - 5) > ridge(crest) <= ridge(crest + 5):
      continue
    x, y = crest, ridge(crest)
    slope = [(x, y)]
    while x < 1000 and ridge(x + 5) >= ridge(x):
      x += 5
      slope.append((x, ridge(x)))
    edge = (f" Q{x - 20},{y + reach * 1.3:.0f} {crest - reach * .6:.0f},{y + reach * 1.4:.0f}"
            f" C{crest + reach * 1.3:.0f},{y + reach * .6:.0f} {crest - reach * .3:.0f},"
            f"{y + reach * .4:.0f} {crest},{y:.1f}Z")
    sheet.add(path(polygon(slope)[:-1] + edge,
                   sheet.gradient((y, "#8a2f3c", .3), (y + reach * 1.4, "#8a2f3c", .04))))


def autumn(sheet):
  sheet.sky((0, "#6b4680"), (290, "#c0647a"), (420, "#ee9468"), (540, "#ffd383"))
  sheet.sun(375, 492, 44, "#ffe291")
  clouds(sheet, cut.cloud("#ffdfc4"), .36, (680, 170, 1.1), (310, 270, .7), (130, 410, .9),
         (620, 420, .7), (890, 390, .9))
  sheet.stamp(cut.birds("#8a4560"), 490, 450, .8)
  sheet.hill((500, 525, 510, 545, 520, 488, 520, 505), "#cf8a86", "#f5b985")

  def wood(haze):
    trunk = mix("#5a2a2a", "#eda16e", haze)
    colours = [mix(leaves, "#eda16e", haze) for leaves in ("#d8452f", "#f07f26", "#f7b52e")]
    return [tree(colour, trunk) for colour in colours for tree in (cut.oak, cut.oak, cut.poplar)]

  ridge = sheet.hill((565, 550, 572, 580, 566, 552, 570), "#dd8f52", "#f0b562")
  sheet.plant(ridge, wood(.55), 20, .3, ((0, 450), (560, 1000)), sink=(1, 8))
  ridge = sheet.hill((600, 615, 622, 618, 598, 606, 620), "#cf7a35", "#e6a445")
  sheet.plant(ridge, wood(.25), 8, .58, ((0, 330), (715, 1000)))
  sheet.stamp(cut.cottage("#f7e6c4", "#8a3434"), 655, ridge(655) + 8, .75)
  ridge = sheet.hill((668, 684, 690, 676, 688, 680, 660), "#b85c2c", "#cf8236", 130)
  sheet.add(path("M520,677 C470,700 600,715 540,745 C480,775 380,790 400,900 H640 "
                 "C520,800 640,780 625,738 C610,705 505,700 540,678Z", "#efb96e"))
  sheet.plant(ridge, wood(.05), 5, 1, ((0, 320), (720, 1000)), sink=(8, 26))
  ridge = sheet.hill((755, 770, 810, 845, 815, 775, 750), "#8f3c2a", "#a9532c", 160)
  for x, scale, colour in ((25, 2.6, "#c43a2c"), (150, 1.4, "#e8741f"), (255, 1.3, "#c43a2c"),
                           (750, 1.4, "#f0a428"), (975, 2.7, "#e06420")):
    sheet.stamp(cut.oak(colour, "#4a2226"), x, ridge(x) + 22, scale, flip=x > 500)
  ridge = sheet.hill((870, 890, 915, 945, 920, 895, 870), "#632a2a", "#4a2028")
  sheet.plant(ridge, [cut.fern("#a5472b"), cut.grass("#8a3a2a")], 20, .75, sink=(10, 80))
  leaves = [cut.leaf(colour) for colour in ("#e8552f", "#f7952a", "#ffc53d")]
  sheet.scatter(leaves, 34, (60, 990), scale=(.5, .9), opacity=(.6, .9), turn=180)


def snow(sheet):
  sheet.sky((0, "#27468f"), (320, "#4f7cc4"), (460, "#9fa9de"), (560, "#f2c4d2"))
  sheet.sun(345, 520, 36, "#ffd9b0", halo=.1)
  clouds(sheet, cut.cloud("#e6ecff"), .3, (320, 170, 1), (700, 270, .85), (110, 395, .9),
         (880, 380, .8))
  rock = [sheet.gradient((470, colour), (630, "#b9c0e8")) for colour in ("#8d9fd8", "#6b82c4")]
  for x, y, spread in ((230, 495, 170), (790, 480, 190), (470, 505, 160), (70, 455, 200),
                       (950, 450, 200), (620, 435, 220)):
    sheet.mountain(x, y, spread, 640, *rock, snow=("#ece2f5", "#b4c2ee"))
  ridge = sheet.hill((585, 602, 580, 596, 606, 584, 598), "#bccdf2", "#93aee2", 80)
  sheet.plant(ridge, [cut.pine("#6a8cc6")], 17, .3, ((0, 300), (560, 1000)), sink=(1, 9))
  ridge = sheet.hill((655, 632, 612, 640, 662, 648, 628), "#c4d6f6", "#84a4de")
  sheet.plant(ridge, [cut.pine("#3f6ba6", "#d3e1fa")], 7, .62, ((0, 295), (680, 1000)))
  sheet.glow(352, 612, 70, "#ffd36b", .55)
  sheet.stamp(cut.cottage("#a85a48", "#e6eefc"), 340, ridge(340) + 8, .8)
  sheet.add(line("M354,570 c-9,-10 10,-14 2,-25 s6,-16 10,-22", "#e6eefc", 4, opacity=.4))
  ridge = sheet.hill((700, 722, 738, 720, 700, 715, 735), "#b0c8f2", "#7095d6", 130)
  sheet.plant(ridge, [cut.pine("#2a5590", "#c9dbf8")], 4, 1.1, ((0, 290), (710, 1000)))
  ridge = sheet.hill((770, 782, 815, 835, 820, 790, 765), "#94b4ea", "#5780c8", 170)
  for x, scale in ((20, 2.7), (110, 1.7), (262, 1.5), (745, 1.7), (905, 1.6), (985, 2.8)):
    sheet.stamp(cut.pine("#1c4078", "#bcd2f5"), x, ridge(x) + 40, scale)
  sheet.hill((880, 895, 915, 945, 925, 900, 880), "#769cdd", "#426ab4", 130)
  sheet.scatter([cut.dot("#ffffff")], 240, (0, 1000), scale=(.35, 1.15), opacity=(.3, .8))


def night_lake(sheet):
  sheet.sky((0, "#0b1238"), (300, "#152a60"), (470, "#235587"), (580, "#4a9aa6"))
  stars(sheet, 260, 520)
  sheet.sun(630, 432, 36, "#f2df9e", halo=.07)
  for x, y, radius in ((618, 422, 7), (642, 444, 9), (621, 448, 4), (643, 416, 3.4)):
    sheet.add(circle(x, y, radius, "#dfc984"))
  clouds(sheet, cut.streak("#7fa6d4"), .2, (700, 462, .8), (330, 230, 1), (170, 410, 1))
  rock = [sheet.gradient((480, colour), (600, "#3a7f9a")) for colour in ("#2c5c8f", "#1e4478")]
  for x, y, spread in ((480, 520, 150), (760, 510, 170), (90, 480, 190), (310, 470, 200),
                       (930, 465, 200)):
    sheet.mountain(x, y, spread, 605, *rock)
  ridge = sheet.hill((560, 572, 580, 592, 592, 578, 556), "#173a66", "#173a66")
  sheet.plant(ridge, [cut.pine("#153762")], 24, .36, ((0, 440), (690, 1000)), sink=(1, 8))
  sheet.glow(365, 585, 55, "#ffd36b", .5)
  sheet.stamp(cut.cottage("#3a4a78", "#10264c"), 358, 596, .55)
  sheet.hill((600, 600), "#2f7396", "#12305f", 230)
  sheet.add(path("M0,600 V640 C300,630 400,605 560,605 S850,630 1000,646 V600Z", "#153762",
                 opacity=.5))
  sheet.glitter(630, 606, 780, 58, "#f7eec4")
  sheet.glitter(368, 605, 650, 12, "#ffd36b")
  sheet.scatter([line("M-22,0 H22 M-4,5 H34", "#7fc0d4", 1.4)], 36, (625, 920), opacity=(.12, .35))
  sheet.stamp(cut.sailboat("#10264c", "#9fbcdc"), 500, 634, .55)
  for x, y, scale in ((190, 742, .9), (290, 700, .6), (420, 775, .9), (800, 745, .8),
                      (440, 935, 1.2), (570, 950, 1)):
    sheet.stamp(cut.lily("#1f6f70", "#f0b4d4"), x, y, scale, flip=x > 500)
  ridge = sheet.hill((720, 780, 900, 975, 985, 965, 890, 785, 725), "#0c2146", "#07142f", 250)
  for x, scale in ((15, 2.9), (85, 1.9), (925, 1.8), (990, 3)):
    sheet.stamp(cut.pine("#0a1c3e"), x, ridge(x) + 20, scale)
  sheet.plant(ridge, [cut.reeds("#0a1c3e")], 7, 1, ((110, 370), (650, 900)), sink=(4, 20))
  for i in range(26):
    x, y = 20 + i * 38, sheet.between(660, 960)
    sheet.glow(x, y, 13, "#e6ff8a", .55)
    sheet.add(circle(x, y, 1.4, "#f6ffc4"))


def main():
  OUTPUT.mkdir(exist_ok=True)
  for theme in (forest_dawn, meadow, coast, dusk_peaks, dunes, autumn, snow, night_lake):
    sheet = Sheet(theme.__name__)
    theme(sheet)
    (OUTPUT / f"{theme.__name__}.svg").write_text(sheet.svg())


if __name__ == "__main__":
  main()
