/*
 * Assembles a fixed list of coloured shapes that stands for a furnished room, with y up, the
 * floor's top at 0 and walls on the low x and high z sides. One Builder passes through the
 * furnishing functions in turn; they fill in shapes and hand them to its add, which appends them
 * to the shared list. The Builder also holds the random state, so the order of calls matters: an
 * extra draw in the bookcase changes the leaves and trinkets placed later. Loose trinkets then top
 * the list up to its final size.
 */
#include "sample_room.h"

#include <cmath>

namespace hf::test {
namespace {

using geometry::Shape;
using geometry::ShapeKind;

// Carries the two things the furnishing functions share: the growing list of parts and the state
// of the random sequence. The box and round helpers only fill in a Shape; nothing joins the room
// until add is called.
struct Builder {
  std::vector<RoomPart> parts;
  std::uint32_t seed = 12345;

  float random() {  // a fixed sequence, so the room is the same every run
    // The 32-bit unsigned product wraps on overflow, which is well defined, so the sequence is the
    // same on any platform.
    seed = seed * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at least 0
    // and below 1. The first draw leaves seed at 87628868, giving 342300 / 16777216, about 0.0204.
    return float(seed >> 8) / float(1u << 24);
  }
  // The returned reference points into `parts` and may dangle after the next add, so callers use
  // it at once, to set a rotation or maxEdge that the helpers take no argument for.
  Shape& add(Shape s, const char* hex, bool big = false) {
    Color c = Color::hex(hex);
    parts.push_back({std::move(s), Vec3(c.r, c.g, c.b), big});
    return parts.back().shape;
  }
  // `at` is the box's centre, so something standing on a surface needs half its height added. The
  // floor slab, 0.4 thick at y -0.2, has its top at 0.
  Shape box(Vec3 at, Vec3 size, float bevel, unsigned sharp = 0, float subdivide = 0) {
    Shape s;
    s.kind = ShapeKind::box;
    s.position = at;
    s.box = {.size = size, .bevel = bevel, .sharpFaces = sharp, .maxEdge = subdivide};
    return s;
  }
  // Height and bevel stay 0 for shapes given by a radius alone, such as the spheres.
  Shape round(ShapeKind kind, Vec3 at, float radius, float height = 0, float bevel = 0) {
    Shape s;
    s.kind = kind;
    s.position = at;
    s.radius = radius, s.height = height, s.bevel = bevel;
    return s;
  }
};

// The walls' inner faces lie at x -6.5 and z 6.5: each is 0.4 thick and centred at 6.7 from the
// middle. These two and the floor are the parts marked big, and they carry a 0.55 edge limit.
void shell(Builder& b) {
  using namespace geometry;
  b.add(b.box({0, -0.2f, 0}, {13, 0.4f, 13}, 0.12f, 0, 0.55f), "#AE8358", true);
  b.add(b.box({-6.7f, 6, 0}, {0.4f, 12, 13}, 0.07f, 0, 0.55f), "#4F7C7C", true);
  b.add(b.box({0, 6, 6.7f}, {13.8f, 12, 0.4f}, 0.07f, 0, 0.55f), "#4F7C7C", true);
  for (int i = 0; i < 16; ++i) {  // floor boards' seams, as thin strips
    // Strips run from y -0.005 to 0.025, so they cut through the floor's top instead of lying in
    // the same plane, where the two surfaces would flicker. Their centres go from x -6 to 6.
    b.add(b.box({-6 + 0.8f * i, 0.01f, 0}, {0.04f, 0.03f, 12.9f}, 0.01f), "#8E6A48");
  }
  // Wainscot, skirting, rail and cap on both walls.
  for (int wall = 0; wall < 2; ++wall) {
    for (int k = 0; k < 5; ++k) {
      Shape p;
      p.kind = ShapeKind::panel;
      p.panel = {
          .size = {2.5f, 3.2f, 0.12f}, .columns = 1, .rows = 1, .margin = 0.3f, .maxEdge = 0.55f};
      // Panels 2.5 wide at centres -5, -2.5, 0, 2.5 and 5 meet edge to edge and cover -6.25 to
      // 6.25.
      float along = -5 + 2.5f * k;
      if (wall == 0)
        p.position = {-6.44f, 1.9f, along}, p.rotation = {0, -90, 0};
      else
        p.position = {along, 1.9f, 6.44f}, p.rotation = {0, 0, 0};
      b.add(p, "#35595F");
    }
    // Axis vectors let one lambda serve both walls. The first strip, 0.5 high and 0.2 deep, comes
    // out as {0.2, 0.5, 12.9} on wall 0 and {12.9, 0.5, 0.2} on wall 1.
    Vec3 along = wall == 0 ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    Vec3 out = wall == 0 ? Vec3(-6.4f, 0, 0) : Vec3(0, 0, 6.4f);
    Vec3 thin = wall == 0 ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    auto strip = [&](float y, float h, float depth, const char* color) {
      Vec3 size = along * 12.9f + Vec3(0, h, 0) + thin * depth;
      b.add(b.box(out + Vec3(0, y, 0) - thin * (depth * 0.5f - 0.05f), size, 0.12f), color);
    };
    strip(0.25f, 0.5f, 0.2f, "#6E4733");
    strip(3.6f, 0.25f, 0.22f, "#6E4733");
    strip(11.9f, 0.3f, 0.3f, "#6E4733");
  }
}

void bookcase(Builder& b) {
  Vec3 at{-3, 0, 5.2f};
  b.add(b.box(at + Vec3(0, 6.85f, 0), {8.7f, 13.7f, 0.2f}, 0.07f), "#6E4733");
  for (int side : {-1, 1})
    b.add(b.box(at + Vec3(side * 4.25f, 6.85f, -1.2f), {0.2f, 13.7f, 2.6f}, 0.07f), "#6E4733");
  for (int shelf = 0; shelf < 6; ++shelf) {
    // Shelf centres go from 0.3 to 13.3, leaving 2.4 clear between boards, enough for the tallest
    // book at just under 2.2. The sixth board is the top and gets no books.
    float y = 0.3f + shelf * 2.6f;
    b.add(b.box(at + Vec3(0, y, -1.2f), {8.4f, 0.2f, 2.4f}, 0.07f), "#6E4733");
    if (shelf == 5) break;
    float x = -4.0f;
    const char* colors[] = {"#A24C42", "#35595F", "#D29C4E", "#F0E0BE", "#659058", "#2C3C4E"};
    // A book starts left of 3.6 and is under 0.45 wide, so it ends before 4.05, inside the side
    // panel's face at 4.15. Each step moves x by at least 0.27, so the loop ends.
    while (x < 3.6f) {
      float w = 0.25f + 0.2f * b.random(), h = 1.4f + 0.8f * b.random();
      // Adding 0.1 reaches the top of the 0.2 thick shelf, and half the height then stands the
      // book on it.
      Shape book = b.box(at + Vec3(x + w * 0.5f, y + 0.1f + h * 0.5f, -1.3f), {w, h, 1.6f}, 0.035f);
      if (b.random() < 0.15f) book.rotation = {0, 0, -8};  // leaning
      // A draw is below 1, so the index runs from 0 to 5; the remainder keeps it in the array even
      // if the product were to round up to 6.
      b.add(book, colors[int(b.random() * 6) % 6]);
      x += w + 0.02f;
    }
  }
}

void desk(Builder& b) {
  Vec3 at{3.5f, 0, 4.5f};
  b.add(b.box(at + Vec3(0, 4.45f, 0), {10.4f * 0.6f, 0.3f, 2.8f}, 0.07f), "#6E4733");
  for (int i = 0; i < 3; ++i) {
    // Drawers 1.1 high at a spacing of 1.2 leave a gap of 0.1. Their fronts lie at z -1.4 from the
    // desk's origin, so a knob centred at -1.45 is partly sunk in and partly stands out.
    b.add(b.box(at + Vec3(2.2f, 0.7f + i * 1.2f, -0.2f), {1.6f, 1.1f, 2.4f}, 0.07f), "#6E4733");
    b.add(b.round(ShapeKind::sphere, at + Vec3(2.2f, 0.8f + i * 1.2f, -1.45f), 0.1f), "#DEAA5C");
  }
  for (int side : {-1, 1})
    for (int d : {-1, 1}) {
      Shape leg;
      leg.kind = ShapeKind::lathe;
      leg.position = at + Vec3(side * 2.8f, 0, d * 1.2f);
      // Profile points are radius, then height. Starting and ending at radius 0 closes the leg at
      // both ends, and its top at 4.3 meets the underside of the desk top.
      leg.lathe.profile = geometry::bevelProfile(
          {{0, 0}, {0.18f, 0}, {0.12f, 1.5f}, {0.2f, 3.0f}, {0.16f, 4.3f}, {0, 4.3f}}, 0.05f);
      b.add(leg, "#6E4733");
    }
  // A lamp: a turned base, a stem and a shade.
  Shape base;
  base.kind = ShapeKind::lathe;
  base.position = at + Vec3(-2, 4.6f, 0.5f);
  base.lathe.profile = geometry::bevelProfile(
      {{0, 0}, {0.6f, 0}, {0.6f, 0.15f}, {0.15f, 0.4f}, {0.1f, 1.8f}, {0, 1.8f}}, 0.06f);
  b.add(base, "#DEAA5C");
  Shape shade;
  shade.kind = ShapeKind::lathe;
  shade.position = base.position + Vec3(0, 1.6f, 0);
  shade.lathe.profile = {{0.9f, 0}, {0.45f, 1.0f}, {0.4f, 1.0f}, {0.85f, 0.02f}};
  // This profile never touches the axis, so it is joined end to start, which makes the shade a
  // thin closed wall, open above and below.
  shade.lathe.loop = true;
  b.add(shade, "#F0E0BE");
  for (int k = 0; k < 8; ++k) {  // papers and a pen
    b.add(
        b.box(at + Vec3(0.5f + 0.05f * k, 4.62f + 0.012f * k, -0.3f), {1.6f, 0.01f, 1.2f}, 0.004f),
        "#F0E0BE");
  }
}

void chair(Builder& b, Vec3 at) {
  b.add(b.box(at + Vec3(0, 2.3f, 0), {2.2f, 0.3f, 2.2f}, 0.12f), "#6E4733");
  Shape cushion = b.box(at + Vec3(0, 2.55f, 0), {2.0f, 0.3f, 2.0f}, 0.14f);
  b.add(cushion, "#A24C42");
  for (int x : {-1, 1})
    for (int z : {-1, 1}) {
      Shape leg;
      leg.kind = ShapeKind::tube;
      // The tubes' paths already include `at`, so their position is left alone; setting it too
      // would shift them twice. The legs splay slightly and end at 2.2, inside the seat, whose
      // underside is at 2.15.
      leg.tube.path = {at + Vec3(x * 0.9f, 0, z * 0.9f), at + Vec3(x * 0.95f, 2.2f, z * 0.95f)};
      leg.tube.radius = 0.09f;
      b.add(leg, "#6E4733");
    }
  for (int k = 0; k < 5; ++k) {
    Shape rail;
    rail.kind = ShapeKind::tube;
    float x = -0.8f + 0.4f * k;
    rail.tube.path = {at + Vec3(x, 2.5f, 1.0f), at + Vec3(x, 4.6f, 1.1f)};
    rail.tube.radius = 0.07f;
    b.add(rail, "#6E4733");
  }
  Shape top;
  top.kind = ShapeKind::tube;
  top.tube.path =
      geometry::smoothPath(std::vector<Vec3>{at + Vec3(-1, 4.6f, 1.1f), at + Vec3(0, 4.8f, 1.15f),
                                             at + Vec3(1, 4.6f, 1.1f)},
                           false);
  top.tube.radius = 0.12f;
  b.add(top, "#6E4733");
}

void armchair(Builder& b) {
  Vec3 at{0.5f, 0, 3};
  b.add(b.box(at + Vec3(0, 1.2f, 0), {4.2f, 1.6f, 3.6f}, 0.45f), "#D29C4E");
  b.add(b.box(at + Vec3(0, 2.2f, -0.2f), {3.0f, 0.6f, 2.8f}, 0.3f), "#D29C4E");
  // A bevel of 0.45 is half the 0.9 depth, so the back's edges round over completely. The seat
  // cushion and arms use the same proportion.
  b.add(b.box(at + Vec3(0, 3.6f, 1.4f), {4.0f, 3.6f, 0.9f}, 0.45f), "#D29C4E");
  for (int side : {-1, 1})
    b.add(b.box(at + Vec3(side * 1.9f, 2.6f, 0), {0.8f, 1.6f, 3.6f}, 0.4f), "#D29C4E");
  b.add(b.box(at + Vec3(0, 3.3f, 0.8f), {1.3f, 1.3f, 0.4f}, 0.3f), "#35595F");
  for (int x : {-1, 1})
    for (int z : {-1, 1})
      b.add(b.round(ShapeKind::cylinder, at + Vec3(x * 1.8f, 0.2f, z * 1.5f), 0.18f, 0.4f, 0.05f),
            "#6E4733");
}

void clock(Builder& b) {
  Vec3 at{1.5f, 9, 6.3f};
  Shape face;
  face.kind = ShapeKind::cylinder;
  // A quarter turn about x points the cylinder's axis along z, so its flat face looks into the
  // room, which lies toward lower z.
  face.position = at, face.rotation = {90, 0, 0};
  face.radius = 1.5f, face.height = 0.3f, face.bevel = 0.12f;
  b.add(face, "#6E4733");
  // Copying the face keeps its turn. The dial's front is at -0.21 from the clock's centre, beyond
  // the case's -0.15, and the hour marks go further still, to -0.24.
  Shape dial = face;
  dial.radius = 1.25f, dial.height = 0.1f, dial.bevel = 0.04f;
  dial.position = at + Vec3(0, 0, -0.16f);
  b.add(dial, "#F0E0BE");
  for (int h = 0; h < 12; ++h) {
    // Sine for x and cosine for y put hour 0 at the top. The mark's turn of -30 degrees per hour
    // keeps its long side pointing at the centre.
    float a = glm::radians(30.0f * h);
    b.add(b.box(at + Vec3(1.05f * std::sin(a), 1.05f * std::cos(a), -0.22f), {0.06f, 0.2f, 0.04f},
                0.015f),
          "#2C3C4E")
        .rotation = {0, 0, -30.0f * h};
  }
  for (int g = 0; g < 3; ++g) {
    Shape gear;
    gear.kind = ShapeKind::extrusion;
    gear.position = at + Vec3(1.4f + 0.5f * g, -0.8f + 1.1f * g, -0.1f);
    gear.extrusion.outline = geometry::gearOutline({.teeth = 10 + 4 * g,
                                                    .radius = 0.45f + 0.15f * g,
                                                    .toothDepth = 0.08f,
                                                    .hole = 0.06f,
                                                    .spokes = g ? 5 : 0,
                                                    .spokeWidth = 0.06f,
                                                    .rim = 0.08f,
                                                    .hub = 0.14f,
                                                    .cornerRadius = 0.012f},
                                                   0.01f);
    gear.extrusion.depth = 0.12f, gear.extrusion.bevel = 0.03f;
    b.add(gear, "#DEAA5C");
  }
  Shape pendulum;
  pendulum.kind = ShapeKind::tube;
  pendulum.tube.path = {at + Vec3(0, -1.4f, -0.1f), at + Vec3(0, -3.6f, -0.1f)};
  pendulum.tube.radius = 0.04f;
  b.add(pendulum, "#DEAA5C");
  b.add(b.round(ShapeKind::cylinder, at + Vec3(0, -3.8f, -0.1f), 0.35f, 0.08f, 0.03f), "#DEAA5C")
      .rotation = {90, 0, 0};
}

void smallThings(Builder& b) {
  // A globe on a turned stand, a rug, a chest, a pot with leaves, frames, a keypad.
  b.add(b.round(ShapeKind::sphere, {-4, 3.2f, -3}, 0.9f), "#35595F");
  Shape ring;
  ring.kind = ShapeKind::torus;
  // The ring shares the globe's centre and is wider, 1.05 against 0.9, so it circles the ball
  // without touching. The stand below is 2.3 high, just where the globe's underside lies.
  ring.position = {-4, 3.2f, -3}, ring.rotation = {0, 0, 70};
  ring.radius = 1.05f, ring.thickness = 0.05f;
  b.add(ring, "#DEAA5C");
  Shape stand;
  stand.kind = ShapeKind::lathe;
  stand.position = {-4, 0, -3};
  stand.lathe.profile = geometry::bevelProfile(
      {{0, 0}, {0.8f, 0}, {0.8f, 0.15f}, {0.12f, 0.5f}, {0.1f, 2.3f}, {0, 2.3f}}, 0.05f);
  b.add(stand, "#6E4733");
  b.add(b.round(ShapeKind::cylinder, {0, 0.03f, -1}, 6.5f, 0.06f, 0.02f), "#A24C42").maxEdge =
      0.55f;
  Shape star;
  star.kind = ShapeKind::extrusion;
  star.position = {0, 0.07f, -1}, star.rotation = {90, 0, 0};
  star.extrusion.outline = {geometry::starOutline(8, 2.2f, 0.9f, 0.05f, 0.01f)};
  star.extrusion.depth = 0.02f, star.extrusion.bevel = 0.008f;
  b.add(star, "#D29C4E");
  b.add(b.box({4.5f, 0.9f, -3}, {3.5f, 1.8f, 2}, 0.07f), "#6E4733");
  Shape lid;
  lid.kind = ShapeKind::cylinder;
  // Laid along x at the chest's top, the cylinder has its lower half inside the box, and its
  // diameter of 2 matches the chest's depth, so the upper half shows as a rounded lid.
  lid.position = {4.5f, 1.8f, -3}, lid.rotation = {0, 0, 90};
  lid.radius = 1.0f, lid.height = 3.5f, lid.bevel = 0.07f;
  b.add(lid, "#6E4733");
  for (int band : {-1, 1}) {
    Shape strap = lid;
    // A radius 0.04 larger than the lid's makes the straps stand out from it.
    strap.radius = 1.04f, strap.height = 0.2f, strap.bevel = 0.03f;
    strap.position.x += band * 1.2f;
    b.add(strap, "#DEAA5C");
  }
  Shape pot;
  pot.kind = ShapeKind::lathe;
  pot.position = {5.5f, 0, 5.5f};
  // The outline climbs the outside, crosses the rim at 1.8 and drops inside to 1.5 before
  // returning to the axis, so the pot is filled to just below its rim.
  pot.lathe.profile = geometry::bevelProfile({{0, 0},
                                              {0.7f, 0},
                                              {1.0f, 1.6f},
                                              {1.1f, 1.6f},
                                              {1.1f, 1.8f},
                                              {0.9f, 1.8f},
                                              {0.9f, 1.5f},
                                              {0, 1.5f}},
                                             0.05f);
  b.add(pot, "#A24C42");
  for (int leaf = 0; leaf < 14; ++leaf) {
    Shape l;
    l.kind = ShapeKind::ellipsoid;
    float a = 360.0f * leaf / 14;
    l.position = {5.5f + 0.7f * std::cos(glm::radians(a)), 2.6f + 0.5f * b.random(),
                  5.5f + 0.7f * std::sin(glm::radians(a))};
    l.rotation = {40, -a, 0};
    l.radii = {0.15f, 0.08f, 0.9f};
    b.add(l, "#659058");
  }
  for (int f = 0; f < 3; ++f) {
    Shape frame;
    frame.kind = ShapeKind::extrusion;
    frame.position = {-6.4f, 7 + 1.8f * f, -4 + 1.5f * f}, frame.rotation = {0, -90, 0};
    frame.extrusion.outline.outer = geometry::roundedRectOutline({1.2f, 1.5f}, 0.06f, 0.01f);
    // The hole is 0.3 smaller than the outside both ways, leaving a border 0.15 wide.
    frame.extrusion.outline.holes = {geometry::roundedRectOutline({0.9f, 1.2f}, 0.03f, 0.01f)};
    frame.extrusion.depth = 0.12f, frame.extrusion.bevel = 0.04f;
    b.add(frame, "#DEAA5C");
  }
  // The keypad: a plate and twelve keys.
  Vec3 pad{-6.42f, 5.5f, -1};
  b.add(b.box(pad, {0.15f, 3.6f, 2.15f}, 0.07f), "#DEAA5C");
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col)
      b.add(b.box(pad + Vec3(0.12f, 0.9f - 0.6f * row, -0.6f + 0.6f * col), {0.12f, 0.5f, 0.5f},
                  0.035f),
            "#F0E0BE");
  // The door.
  Shape door;
  door.kind = ShapeKind::panel;
  door.position = {-6.35f, 3.05f, -4.2f}, door.rotation = {0, -90, 0};
  door.panel = {.size = {3.0f, 6.1f, 0.3f}, .columns = 2, .rows = 2, .rowWeights = {1, 1.6f}};
  b.add(door, "#A24C42");
}

}  // namespace

std::vector<RoomPart> sampleRoom() {
  Builder b;
  shell(b);
  bookcase(b);
  desk(b);
  chair(b, {4, 0, 1.5f});
  armchair(b);
  clock(b);
  smallThings(b);
  // Trinkets until the room is as busy as the real one: cups, coins, screws, bottles.
  while (b.parts.size() < 1600) {
    // Values in braces are evaluated left to right, so x is drawn before z and the layout repeats.
    // Both fall between -5 and 5.
    Vec3 at{-5 + 10 * b.random(), 0.0f, -5 + 10 * b.random()};
    // The draw gives 0 to 3 and default takes the 3. Each branch adds one part, so the room ends
    // at exactly 1600.
    switch (int(b.random() * 4)) {
      case 0:
        b.add(b.round(ShapeKind::cylinder, at + Vec3(0, 0.05f, 0), 0.12f, 0.04f, 0.015f),
              "#DEAA5C");
        break;
      case 1:
        b.add(b.box(at + Vec3(0, 0.1f, 0), {0.3f, 0.2f, 0.2f}, 0.035f), "#F0E0BE");
        break;
      case 2:
        b.add(b.round(ShapeKind::capsule, at + Vec3(0, 0.08f, 0), 0.08f, 0.8f), "#659058")
            .rotation = {0, 360 * b.random(), 90};
        break;
      default:
        b.add(b.round(ShapeKind::sphere, at + Vec3(0, 0.1f, 0), 0.1f), "#A24C42");
        break;
    }
  }
  return b.parts;
}

}  // namespace hf::test
