"""The things that stand in the landscapes. Each has its foot at the origin; a tree is 100 high."""

from paper import circle, line, mix, path, tag

CREAM = "#fff3dc"
LAMP = "#ffd36b"


def shaded(colour, amount=.16):
  return mix(colour, "#141438", amount)


def lit(colour, amount=.12):
  return mix(colour, "#fff2c8", amount)


def pine(colour, snow=None):
  side = "Q6,-84 14,-72 L8,-73 Q14,-58 22,-48 L13,-50 Q20,-35 28,-26 L17,-28 Q24,-14 34,-6 L3,-5 V8"
  half = f"M-.3,-100 {side} H-.3Z"
  tree = path(half, shaded(colour, .1), transform="scale(-1 1)") + path(half, colour)
  tree = line("M0,-85 V6", colour, 3) + tree  # Closes the seam between the halves.
  if not snow:
    return tree
  return tree + path("M0,-101 Q6,-86 11,-77 Q5,-75 1,-80 Q-5,-74 -11,-77 Q-6,-86 0,-101 "
                     "M-9,-70 Q0,-65 9,-70 L18,-54 Q10,-50 4,-57 Q-6,-49 -18,-54Z "
                     "M-14,-47 Q0,-41 14,-47 L23,-32 Q12,-27 -2,-35 Q-12,-27 -23,-32Z "
                     "M-19,-25 Q0,-19 19,-25 L28,-12 Q16,-8 6,-14 Q-10,-6 -28,-12Z", snow)


def oak(colour, trunk):
  crown = ((0, -72, 26), (-22, -52, 21), (22, -53, 22), (0, -46, 21))
  return ("".join(circle(x, y, r, shaded(colour, .12)) for x, y, r in crown) +
          "".join(circle(x + 2, y - 4, r - 3, colour) for x, y, r in crown[:3]) +
          circle(8, -82, 11, lit(colour, .16)) + circle(28, -62, 8, lit(colour, .16)) +
          path("M-4,6 L-2,-30 -14,-47 -1,-37 1,-60 3,-33 15,-46 3,-25 4,6Z", trunk))


def poplar(colour, trunk):
  return (path("M0,-108 C22,-80 30,-18 0,-16 C-30,-18 -22,-80 0,-108", shaded(colour, .1)) +
          path("M0,-108 C22,-80 30,-18 0,-16Z", colour) +
          line("M0,5 V-66 M0,-30 L9,-41 M0,-44 L-8,-54", trunk, 2.4))


def palm(leaves, trunk):
  frond = "M0,0 C14,-17 40,-16 54,6 L43,0 41,-5 38,-2 29,-4 27,-9 23,-4 Q10,-4 0,0"
  crown = "".join(path(frond, colour, transform=f"scale({side} 1) rotate({turn})")
                  for side in (1, -1)
                  for turn, colour in ((38, shaded(leaves)), (-48, leaves), (-4, lit(leaves))))
  return (path("M-5,4 Q-2,-56 19,-98 L23,-96 Q6,-54 5,4Z", trunk) +
          tag("g", circle(-3, 4, 4, trunk) + circle(4, 5, 4, trunk) + crown,
              transform="translate(21 -97) rotate(10)"))


def cactus(colour):
  arms = "M0,-36 H-12 Q-23,-36 -23,-47 V-66 M0,-50 H11 Q22,-50 22,-61 V-78"
  return (line(arms, colour, 12) + line("M0,0 V-92", colour, 17) +
          line("M3,0 V-92 M-21,-48 V-66 M24,-62 V-78", lit(colour, .2), 2.4))


def grass(colour):
  return path("M-9,3 Q-11,-12 -22,-22 Q-8,-17 -4,-4 Q-5,-22 -9,-36 Q2,-24 2,-5 Q6,-22 17,-30 "
              "Q9,-16 8,-4 Q14,-12 24,-14 Q14,-8 11,3Z", colour)


def fern(colour):
  leaflets = "".join(path("M0,0 Q14,-14 27,-10 Q16,2 0,0 Q-14,-14 -27,-10 Q-16,2 0,0", colour,
                          transform=f"translate({i * i * .3:.1f} {-14 - i * 11}) rotate({i * 3}) "
                                    f"scale({1 - i * .1:.1f})") for i in range(8))
  return line("M0,4 Q-1,-54 17,-99", colour, 2) + leaflets


def reeds(colour):
  return (line("M-8,0 Q-8,-50 -16,-92 M2,0 Q2,-60 7,-112 M10,0 Q13,-40 24,-74", colour, 1.8) +
          line("M-12.4,-70 L-14.8,-85 M4.7,-86 L6.3,-104 M18.6,-55 L22,-68", colour, 6) +
          path("M-10,0 Q-16,-44 -36,-62 Q-12,-48 -4,0 M6,0 Q14,-34 42,-48 Q20,-30 13,0", colour))


def flower(petal, stem):
  petals = ((0, -5), (4.8, -1.5), (3, 4), (-3, 4), (-4.8, -1.5))
  return (line("M0,0 Q-3,-14 0,-28", stem, 1.6) + path("M-1,-6 Q1,-16 10,-16 Q8,-7 -1,-6", stem) +
          "".join(circle(x, y - 28, 3.6, petal) for x, y in petals) +
          circle(0, -28, 2.8, "#f7a823"))


def leaf(colour):
  return (path("M0,-9 C8,-4 7,5 0,8 C-7,5 -8,-4 0,-9", colour) +
          line("M0,-4 V11", shaded(colour, .25), .8))


def rock(colour):
  return (path("M-30,4 L-23,-16 -5,-26 16,-19 30,4Z", shaded(colour)) +
          path("M-5,-26 L16,-19 30,4 H4 L-1,-12Z", colour))


def mesa(colour):
  return (path("M-110,20 L-62,-22 -55,-70 -20,-73 -16,-64 22,-66 28,-30 38,-29 41,-58 52,-58 "
               "57,-20 110,20Z", colour) +
          path("M-110,20 L-62,-22 -55,-70 -36,-72 -40,-24 -58,20Z", shaded(colour, .1)) +
          line("M-56,-54 H22 M-58,-42 H24", lit(colour), 2))


def cloud(colour):
  return (path("M-62,0 A15,15 0 0 1 -54,-28 A24,24 0 0 1 -20,-42 A28,28 0 0 1 32,-33 "
               "A17,17 0 0 1 56,-22 A11,11 0 0 1 62,0Z", mix(colour, "#8fa0d8", .22)) +
          path("M-34,0 A13,13 0 0 1 -24,-22 A20,20 0 0 1 12,-25 A15,15 0 0 1 38,-17 "
               "Q56,-22 58,-8 H76 A4,4 0 0 1 76,0Z", colour))


def streak(colour):
  return line("M-70,0 H50 M-30,-9 H20 M0,9 H85", colour, 9.4)


def birds(colour):
  bird = "M-10,-3 Q-4,-7 0,-1 Q4,-8 11,-6 Q4,-4 0,2 Q-4,-4 -10,-3"
  return "".join(path(bird, colour, transform=f"translate({x} {y}) scale({scale})")
                 for x, y, scale in ((0, 0, 1), (27, -13, .75), (-22, -17, .6), (44, 5, .5)))


def dot(colour):
  return circle(0, 0, 2, colour)


def twinkle(colour):
  return path("M0,-6 Q.8,-.8 6,0 Q.8,.8 0,6 Q-.8,.8 -6,0 Q-.8,-.8 0,-6", colour)


def deer(colour):
  return (path("M-20,-34 Q-4,-37 10,-36 L16,-52 11,-57 19,-56 24,-55 32,-49 31,-46 23,-46 "
               "Q22,-30 16,-22 L15,2 H12.6 L10,-19 Q0,-17 -10,-21 L-16,-12 -15,2 H-17.6 L-21,-13 "
               "-20,-21 Q-25,-28 -22,-32 L-26,-37Z", colour) +
          line("M8,-22 L6,1 M-12,-22 L-9,-10 -10,1", colour, 2.2) +
          line("M20,-55 Q12,-64 14,-74 M16,-61 L8,-65 M14,-67 L19,-72 M22,-55 Q27,-63 25,-72 "
               "M25,-62 L31,-66", colour, 1.4))


def cottage(wall, roof):
  return (path("M14,-56 h8 v16 h-8Z M-36,4 V-24 L-18,-44 0,-24 V4Z", shaded(wall)) +
          path("M0,4 V-24 H36 V4Z", wall) + path("M-19,-48 H24 L42,-22 H-1Z", roof) +
          line("M-39,-23 L-19,-46", roof, 4) + path("M-24,4 v-17 h11 v17Z", shaded(wall, .5)) +
          path("M7,-16 h9 v10 h-9Z M21,-16 h9 v10 h-9Z", LAMP) + circle(-18, -27, 3.4, LAMP))


def windmill(roof):
  sail = line("M0,0 V-52", "#7a5340", 2) + path("M1,-52 h11 v38 h-11Z", CREAM) + line(
      "M1,-42 h11 M1,-33 h11 M1,-24 h11", "#d9bf9a", .8)
  sails = "".join(tag("g", sail, transform=f"translate(0 -62) rotate({turn})")
                  for turn in range(28, 360, 90))
  return (path("M-19,5 L-12,-58 H12 L19,5Z", "#f2dfbd") +
          path("M-19,5 L-12,-58 h7 L-8,5Z", "#d9bf9a") +
          path("M-15,-57 Q0,-92 15,-57Z M-3,5 V-10 a5,5 0 0 1 10,0 V5Z", roof) + sails +
          circle(0, -62, 3, "#7a5340"))


def balloon(colour):
  return (line("M-7,-14 L-4,-4 M7,-14 L4,-4", "#7a5340", .8) +
          path("M-5,-5 H5 L4,3 H-4Z", "#9a6238") +
          path("M-7,-14 C-52,-52 -20,-78 0,-78 C20,-78 52,-52 7,-14Z", colour) +
          path("M-4,-14 C-30,-52 -12,-78 0,-78 C12,-78 30,-52 4,-14Z", CREAM) +
          path("M-1.5,-14 C-11,-52 -5,-78 0,-78 C5,-78 11,-52 1.5,-14Z", colour))


def lighthouse(stripe):
  return (path("M-15,4 L-9,-76 H9 L15,4Z", CREAM) + path("M-6,-92 H6 V-78 H-6Z", LAMP) +
          path("M-13.7,-13 L-12.5,-29 H12.5 L13.7,-13Z M-11.3,-45 L-10.1,-61 H10.1 L11.3,-45Z "
               "M-10,-91 L0,-103 10,-91Z M-13,-80 H13 L10,-74 H-10Z", stripe) +
          path("M-15,4 L-9,-74 H-4 L-6,4Z", "#141438", fill_opacity=.12) +
          path("M-1,4 v-11 h6 v11Z M0,-41 h4 v7 h-4Z", "#3c4a6b"))


def sailboat(hull, sail):
  return (path("M1,-58 Q22,-36 26,-11 H1Z", sail) +
          path("M-2,-50 L-22,-11 H-2Z", shaded(sail, .1)) +
          path("M-27,-8 H29 L19,2 H-19Z M0,-58 V-65 L-10,-61Z", hull) +
          line("M-30,4 H24 M-14,9 H34", sail, 1.2, stroke_opacity=.4))


def starfish(colour):
  return line("M0,0 V-9 M0,0 L9,-3 M0,0 L5,7 M0,0 L-5,7 M0,0 L-9,-3", colour, 4.4)


def lily(pad, bloom):
  return (path("M0,0 L20,-4 A24,7 0 1 0 23,2Z", pad) +
          path("M-4,0 Q-15,-1 -16,-9 Q-10,-9 -8,-6 Q-9,-12 -4,-16 Q1,-12 0,-6 "
               "Q2,-9 8,-9 Q7,-1 -4,0", bloom))
