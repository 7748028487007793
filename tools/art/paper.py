"""Scissors and glue for the landscapes: a square sheet to which layers are added, back to front."""

import math
import random

SIZE = 1000


def tag(name, body="", **attributes):
  """An SVG element. Underscores in attribute names stand for hyphens."""
  text = "".join(f' {key.replace("_", "-")}="{round(value, 2) if type(value) is float else value}"'
                 for key, value in attributes.items())
  return f"<{name}{text}>{body}</{name}>" if body else f"<{name}{text}/>"


def faded(opacity):
  """Attributes that fade each shape by itself: `opacity` costs a whole extra picture to draw."""
  return {"fill_opacity": opacity, "stroke_opacity": opacity}


def path(outline, fill, **attributes):
  return tag("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
  return path(outline, "none", stroke=colour, stroke_width=width, **attributes)


def circle(x, y, radius, fill, **attributes):
  return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def polygon(points):
  return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z"


def mix(first, second, amount):
  """The colour `amount` of the way from one "#rrggbb" to another."""
  pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
  return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


class Ridge:
  """A smooth skyline through heights that are spread evenly across the sheet."""

  def __init__(self, *heights):
    self.heights = heights

  def __call__(self, x):
    last = len(self.heights) - 1
    whole, t = divmod(min(max(x / SIZE, 0), 1) * last, 1)
    a, b, c, d = (self.heights[min(max(int(whole) + i, 0), last)] for i in range(-1, 3))
    return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

  def outline(self):
    """The skyline, closed below the sheet."""
    h = [self.heights[0], *self.heights, self.heights[-1]]
    step = SIZE / (len(self.heights) - 1)
    curves = (f"C{(i + 1 / 3) * step:.1f},{b + (c - a) / 6:.1f} "
              f"{(i + 2 / 3) * step:.1f},{c - (d - b) / 6:.1f} {(i + 1) * step:.1f},{c}"
              for i, (a, b, c, d) in enumerate(zip(h, h[1:], h[2:], h[3:])))
    return f"M-20,{h[0]} H0 {' '.join(curves)} h20 V{SIZE + 20} H-20Z"


class Sheet:
  """One picture in the making. Chance is seeded by its name, so it always comes out the same."""

  def __init__(self, name):
    self.random = random.Random(name)
    self.between = self.random.uniform
    self.definitions = {}
    self.layers = []

  def add(self, *elements):
    self.layers += elements

  def define(self, name, body, **attributes):
    """Stores an element once, and returns the reference to it."""
    key = (name, body, *attributes.items())
    if key not in self.definitions:
      identity = f"d{len(self.definitions)}"
      self.definitions[key] = identity, tag(name, body, id=identity, **attributes)
    return "#" + self.definitions[key][0]

  def gradient(self, *stops):
    """A fill that changes down the sheet. A stop is (y, colour) or (y, colour, opacity)."""
    body = "".join(tag("stop", offset=f"{y / SIZE:.3f}", stop_color=colour,
                       stop_opacity=opacity[0] if opacity else 1) for y, colour, *opacity in stops)
    fill = self.define("linearGradient", body, x2=0, y2=SIZE, gradientUnits="userSpaceOnUse")
    return f"url({fill})"

  def stamp(self, cutout, x, y, scale=1.0, flip=False, turn=0, **attributes):
    across = -scale if flip else scale
    transform = f"translate({x:.1f} {y:.1f}) rotate({turn:.0f}) scale({across:.2f} {scale:.2f})"
    self.add(tag("use", href=self.define("g", cutout), transform=transform, **attributes))

  def sky(self, *stops):
    self.add(tag("rect", width=SIZE, height=SIZE, fill=self.gradient(*stops)))

  def glow(self, x, y, radius, colour, opacity):
    stops = "".join(tag("stop", offset=t, stop_color=colour, stop_opacity=(1 - t)**2)
                    for t in (0, .25, .5, .75, 1))
    fill = self.define("radialGradient", stops)
    self.add(circle(x, y, radius, f"url({fill})", fill_opacity=opacity))

  def sun(self, x, y, radius, colour, halo=.13):
    self.glow(x, y, radius * 6, colour, halo * 3)
    for ring, strength in ((2.7, .5), (2, .8), (1.45, 1.2)):
      self.add(circle(x, y, radius * ring, colour, fill_opacity=halo * strength))
    self.add(circle(x, y, radius, colour))

  def paper(self, outline, fill, shadow=.022):
    """A layer that casts a soft shadow. Stacked strokes draw far faster than a blur would."""
    shape = self.define("path", "", d=outline)
    for width in (2, 4, 7, 10, 14):
      self.add(tag("use", href=shape, fill="none", stroke="#141438", stroke_width=width,
                   stroke_opacity=f"{shadow * 2 / math.sqrt(width):.3f}"))
    self.add(tag("use", href=shape, fill=fill))

  def hill(self, heights, crest, foot, depth=110):
    """A layer of land that fades from the colour of its crest to that of its foot."""
    ridge, top = Ridge(*heights), min(heights)
    self.paper(ridge.outline(), self.gradient((top, crest), (top + depth, foot)))
    return ridge

  def plant(self, ridge, cutouts, count, scale, spans=((0, SIZE),), sink=(2, 12)):
    """Stands `count` cut-outs on each span of a ridge, the lower ones in front."""
    places = []
    for left, right in spans:
      for i in range(count):
        x = left + (i + self.between(0, .9)) * (right - left) / count
        places.append((ridge(x) + self.between(*sink), x))
    for y, x in sorted(places):
      self.stamp(self.random.choice(cutouts), x, y, scale * self.between(.7, 1.2),
                 flip=self.random.random() < .5)

  def scatter(self, cutouts, count, rows, scale=(.5, 1), opacity=(.4, .9), turn=0):
    for i in range(count):
      x = (i + self.between(0, 1)) * SIZE / count
      self.stamp(self.random.choice(cutouts), x, self.between(*rows), self.between(*scale),
                 turn=self.between(-turn, turn), **faded(self.between(*opacity)))

  def mountain(self, x, y, spread, base, lit, shade, snow=None):
    """A peak at (x, y), lit from the right. `snow` is the lit and the shaded colour of its cap."""
    height = base - y

    def edge(lean, roughness):
      return [(x + lean * spread * i / 6 + (-1)**i * self.between(.3, 1) * roughness * spread,
               y + height * i / 6) for i in range(1, 7)]

    left, spine, right = edge(-1, .035), edge(.12, .07), edge(1, .035)
    whole = polygon([*reversed(left), (x, y), *right])
    dark_side = polygon([*reversed(left), (x, y), *spine])
    self.paper(whole, lit)
    self.add(path(dark_side, shade))
    if not snow:
      return
    hem = [(x + spread * i / 12, y + height * (.3 + (-1)**i * self.between(.02, .07)))
           for i in range(-2, 3)]
    hem = [(x - spread, y + height / 3), *hem, (x + spread, y + height / 3)]
    cap = self.define("clipPath", path(polygon([(x - spread, y), *hem, (x + spread, y)]), "#000"))
    self.add(tag("g", path(whole, snow[0]) + path(dark_side, snow[1]), clip_path=f"url({cap})"))

  def glitter(self, x, top, bottom, width, colour):
    """The path that a low sun or moon lays on water."""
    for y in range(top, bottom, 7):
      nearness = (y - top) / (bottom - top)
      half = width * (.5 + nearness * .5) * self.between(.35, 1)
      start = x - half + self.between(-.2, .2) * width
      self.add(line(f"M{start:.1f},{y} h{2 * half:.1f}", colour, 2.6, **faded(.75 - nearness * .7)))

  def svg(self):
    definitions = "\n".join(element for _, element in self.definitions.values())
    body = "\n".join(["", "<!-- Written by tools/art/backgrounds.py. -->",
                      tag("defs", f"\n{definitions}\n"), *self.layers, ""])
    return tag("svg", body, xmlns="http://www.w3.org/2000/svg", width=2160, height=2160,
               viewBox=f"0 0 {SIZE} {SIZE}", stroke_linecap="round", stroke_linejoin="round") + "\n"
