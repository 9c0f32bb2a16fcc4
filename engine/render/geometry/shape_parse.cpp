// Shapes from template values. Each parameter is read by name, so that anything left over is a
// misspelling or belongs to another kind, and is reported as such.
#include "core/error.h"
#include "render/geometry/shape.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace hf::geometry {
namespace {

using Json = nlohmann::ordered_json;

// Typed access to one table, with errors that name the table and the key. Each lookup records its
// key in used_, and finish() rejects the keys never looked up, so a parameter is accepted simply
// by being read. It keeps a reference to the table, which must outlive the reader.
class Reader {
 public:
  Reader(const Json& value, std::string what) : value_(value), what_(std::move(what)) {}

  // Gives messages such as "box: 'bevel' must be at least 0". It never returns, so the callers go
  // on without a check of their own.
  [[noreturn]] void fail(std::string_view key, std::string_view problem) const {
    throw ScriptError(fmt::format("{}: '{}' {}", what_, key, problem));
  }
  // The key counts as used even when it is absent. A key present with a null value is found, so it
  // then fails the type check instead of taking the fallback.
  const Json* find(std::string_view key) {
    used_.insert(std::string(key));
    auto it = value_.find(key);
    return it == value_.end() ? nullptr : &*it;
  }
  const Json& require(std::string_view key) {
    const Json* v = find(key);
    if (!v) fail(key, "is required");
    return *v;
  }
  float number(const Json& v, std::string_view key) const {
    if (!v.is_number()) fail(key, "must be a number");
    return v.get<float>();
  }
  // The lower bound is tested on the fallback as well, so a computed fallback has to respect it
  // too.
  float number(std::string_view key, float fallback, float least = -1e30f) {
    const Json* v = find(key);
    float x = v ? number(*v, key) : fallback;
    if (x < least) fail(key, fmt::format("must be at least {}", least));
    return x;
  }
  // Unlike number(), this returns the fallback without testing it against the lower bound.
  int integer(std::string_view key, int fallback, int least) {
    const Json* v = find(key);
    if (!v) return fallback;
    // A whole number written as a float passes: 12.0 equals its truncation 12, while 2.5 differs
    // from 2 and is refused.
    if (!v->is_number_integer() && !(v->is_number() && v->get<double>() == int(v->get<double>())))
      fail(key, "must be a whole number");
    int x = int(v->get<double>());
    if (x < least) fail(key, fmt::format("must be at least {}", least));
    return x;
  }
  bool flag(std::string_view key, bool fallback) {
    const Json* v = find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(key, "must be true or false");
    return v->get<bool>();
  }
  std::string text(std::string_view key, std::string fallback) {
    const Json* v = find(key);
    if (!v) return fallback;
    if (!v->is_string()) fail(key, "must be a string");
    return v->get<std::string>();
  }
  // The length must match exactly; a single number is not spread over the components.
  template <int N>
  glm::vec<N, float> vector(const Json& v, std::string_view key) const {
    if (!v.is_array() || v.size() != N) fail(key, fmt::format("must be a list of {} numbers", N));
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i)
      out[i] = number(v[i], key);
    return out;
  }
  template <int N>
  glm::vec<N, float> vector(std::string_view key, glm::vec<N, float> fallback) {
    const Json* v = find(key);
    return v ? vector<N>(*v, key) : fallback;
  }
  // Works on a value already found, so the key must have been marked by find() or require() first.
  // The nested point lists of an outline's holes are read through it as well.
  template <int N>
  std::vector<glm::vec<N, float>> points(const Json& v, std::string_view key, std::size_t least) {
    if (!v.is_array() || v.size() < least)
      fail(key, fmt::format("must be a list of at least {} points", least));
    std::vector<glm::vec<N, float>> out;
    for (const Json& p : v)
      out.push_back(vector<N>(p, key));
    return out;
  }
  // An absent key and an empty list both give an empty vector, which PanelSpec takes as equal
  // weights.
  std::vector<float> numbers(std::string_view key) {
    const Json* v = find(key);
    if (!v) return {};
    if (!v->is_array()) fail(key, "must be a list of numbers");
    std::vector<float> out;
    for (const Json& x : *v)
      out.push_back(number(x, key));
    return out;
  }
  // Names in a list, as a bit mask over `names`.
  unsigned faces(std::string_view key) {
    // The position in this list is the bit number: left is 1, right 2, bottom 4, top 8, front 16,
    // back 32. A list of left and top gives 1 | 8 = 9, and a repeated name changes nothing.
    // Reordering the names would change the mask.
    static const char* const kNames[] = {"left", "right", "bottom", "top", "front", "back"};
    const Json* v = find(key);
    if (!v) return 0;
    if (!v->is_array()) fail(key, "must be a list of face names");
    unsigned mask = 0;
    for (const Json& name : *v) {
      int found = -1;
      // An entry that is not a string matches no name and so gets the same error as an unknown
      // one.
      for (int i = 0; i < 6; ++i)
        if (name.is_string() && name.get<std::string>() == kNames[i]) found = i;
      if (found < 0) fail(key, "names faces: left, right, bottom, top, front, back");
      mask |= 1u << found;
    }
    return mask;
  }
  // Call it after the last lookup, since a key read later would be reported as foreign. It stops
  // at the first leftover in the table's own order.
  void finish() const {
    for (auto it = value_.begin(); it != value_.end(); ++it) {
      if (!used_.count(it.key())) fail(it.key(), "is not a parameter here");
    }
  }

 private:
  const Json& value_;
  std::string what_;
  std::set<std::string, std::less<>> used_;
};

// Reads the nested table of an extrusion with a Reader of its own, so its errors name the
// outline's kind and its leftover keys are checked apart from those of the extrusion.
Outline readOutline(const Json& v, float tolerance) {
  if (!v.is_object()) throw ScriptError("extrusion: 'outline' must be a table with a kind");
  auto kindIt = v.find("kind");
  std::string kind = kindIt != v.end() && kindIt->is_string() ? kindIt->get<std::string>() : "";
  Reader named(v, "outline " + kind);
  // The kind was read directly from the table above; this lookup only marks it as used for
  // finish().
  named.find("kind");
  Outline out;
  if (kind == "polygon") {
    out.outer = named.points<2>(named.require("points"), "points", 3);
    if (const Json* holes = named.find("holes")) {
      if (!holes->is_array()) named.fail("holes", "must be a list of point lists");
      for (const Json& h : *holes)
        out.holes.push_back(named.points<2>(h, "holes", 3));
    }
    // One radius serves the outer loop and the holes alike, and is applied once they have been
    // read; 0 leaves the corners as given.
    float round = named.number("round", 0, 0);
    if (round > 0) {
      out.outer = roundCorners(out.outer, round, tolerance);
      for (auto& h : out.holes)
        h = roundCorners(h, round, tolerance);
    }
  } else if (kind == "rect") {
    Vec2 size = named.vector<2>(named.require("size"), "size");
    out.outer = roundedRectOutline(size, named.number("radius", 0, 0), tolerance);
  } else if (kind == "circle") {
    out.outer = circleOutline(named.number("radius", 0.5f, 1e-4f), tolerance);
  } else if (kind == "arch") {
    float width = named.number("width", 1, 1e-4f);
    // C++ does not fix the order in which these arguments are evaluated. The lookups only add to a
    // set, so the outline is the same either way; only which of two errors comes first may differ.
    out.outer = archOutline(width, named.number("height", 2, 1e-4f), named.number("radius", 0, 0),
                            tolerance);
  } else if (kind == "star") {
    int points = named.integer("points", 5, 2);
    float outer = named.number("outer", 1, 1e-4f);
    // Without a value the inner radius is half the outer one: outer = 3 gives 1.5.
    out.outer = starOutline(points, outer, named.number("inner", 0.5f * outer, 1e-4f),
                            named.number("radius", 0, 0), tolerance);
  } else if (kind == "gear") {
    // Absent keys keep the defaults of GearSpec. Some keys are shorter than their fields: depth,
    // width and tip describe the tooth, and round is the corner radius.
    GearSpec g;
    g.teeth = named.integer("teeth", g.teeth, 3);
    g.radius = named.number("radius", g.radius, 1e-3f);
    g.toothDepth = named.number("depth", g.toothDepth, 0);
    g.toothWidth = named.number("width", g.toothWidth, 0);
    g.tipWidth = named.number("tip", g.tipWidth, 0);
    g.hole = named.number("hole", g.hole, 0);
    g.spokes = named.integer("spokes", g.spokes, 0);
    g.spokeWidth = named.number("spokeWidth", g.spokeWidth, 0);
    g.rim = named.number("rim", g.rim, 0);
    g.hub = named.number("hub", g.hub, 0);
    g.cornerRadius = named.number("round", g.cornerRadius, 0);
    out = gearOutline(g, tolerance);
  } else {
    throw ScriptError(fmt::format(
        "outline: unknown kind '{}' (polygon, rect, circle, arch, star or gear)", kind));
  }
  named.finish();
  return out;
}

// Fills the part of the shape that its kind uses. The kind and the tolerance must be set
// beforehand: the tolerance is copied into the specs and already used here to round outlines,
// bevel profiles and smooth paths.
void readKind(Shape& s, Reader& r) {
  switch (s.kind) {
    case ShapeKind::box: {
      BoxSpec& b = s.box;
      b.size = r.vector<3>("size", b.size);
      b.bevel = r.number("bevel", 0, 0);
      b.sharpFaces = r.faces("sharp");
      b.bevelSegments = r.integer("segments", 0, 0);
      b.maxEdge = r.number("subdivide", 0, 0);
      b.worldUvs = r.text("uv", "faces") == "world";
      b.tolerance = s.tolerance;
      break;
    }
    case ShapeKind::cylinder:
    case ShapeKind::capsule:
      s.radius = r.number("radius", s.radius, 1e-4f);
      s.height = r.number("height", s.height, 0);
      // A capsule never looks up bevel or subdivide, so finish() rejects them there.
      if (s.kind == ShapeKind::cylinder) {
        s.bevel = r.number("bevel", 0, 0);
        s.maxEdge = r.number("subdivide", 0, 0);
      }
      s.segments = r.integer("segments", 0, 0);
      break;
    case ShapeKind::sphere:
      s.radius = r.number("radius", s.radius, 1e-4f);
      s.segments = r.integer("segments", 0, 0);
      break;
    case ShapeKind::ellipsoid:
      s.radii = r.vector<3>("radii", s.radii);
      s.segments = r.integer("segments", 0, 0);
      break;
    case ShapeKind::torus:
      s.radius = r.number("radius", s.radius, 1e-4f);
      s.thickness = r.number("thickness", s.thickness, 1e-4f);
      s.segments = r.integer("segments", 0, 0);
      break;
    case ShapeKind::lathe: {
      LatheSpec& l = s.lathe;
      l.profile = r.points<2>(r.require("profile"), "profile", 2);
      // The x of a profile point is its distance from the axis; 0 is allowed, so a profile may
      // touch the axis. The test sees the points as written, before bevelProfile() replaces them.
      for (Vec2 p : l.profile)
        if (p.x < 0) r.fail("profile", "radii must not be negative");
      l.profile = bevelProfile(l.profile, r.number("bevel", 0, 0), s.tolerance);
      l.loop = r.flag("loop", false);
      l.segments = r.integer("segments", 0, 0);
      l.creaseDegrees = r.number("crease", l.creaseDegrees, 0);
      l.maxEdge = r.number("subdivide", 0, 0);
      l.tolerance = s.tolerance;
      break;
    }
    case ShapeKind::extrusion: {
      ExtrudeSpec& e = s.extrusion;
      e.outline = readOutline(r.require("outline"), s.tolerance);
      e.depth = r.number("depth", e.depth, 1e-4f);
      e.bevel = r.number("bevel", 0, 0);
      e.bevelSegments = r.integer("segments", 0, 0);
      e.creaseDegrees = r.number("crease", e.creaseDegrees, 0);
      e.maxEdge = r.number("subdivide", 0, 0);
      e.tolerance = s.tolerance;
      break;
    }
    case ShapeKind::tube: {
      TubeSpec& t = s.tube;
      t.path = r.points<3>(r.require("points"), "points", 2);
      t.radius = r.number("radius", t.radius, 1e-4f);
      t.loop = r.flag("loop", false);
      // The loop flag has to be read first, because smoothPath() also curves the closing span of a
      // loop. A path of two points comes back unchanged.
      if (r.flag("smooth", false)) t.path = smoothPath(t.path, t.loop, s.tolerance);
      std::string ends = r.text("ends", "round");
      if (ends != "round" && ends != "flat") r.fail("ends", "must be \"round\" or \"flat\"");
      // tube() uses the ends only on an open path, and treats a loop of just two points as open.
      t.ends = ends == "round" ? TubeEnd::round : TubeEnd::flat;
      // With 0, tube() derives the count from radius and tolerance, at least 6: radius 0.5 and
      // tolerance 0.01 give 16 sides.
      t.sides = r.integer("sides", 0, 0);
      t.tolerance = s.tolerance;
      break;
    }
    case ShapeKind::panel: {
      PanelSpec& p = s.panel;
      p.size = r.vector<3>("size", p.size);
      // An absent bevel keeps the panel's own default of 0.07, whereas a box, a cylinder or an
      // extrusion falls back to 0.
      p.bevel = r.number("bevel", p.bevel, 0);
      p.sharpFaces = r.faces("sharp");
      p.columns = r.integer("columns", p.columns, 1);
      p.rows = r.integer("rows", p.rows, 1);
      p.columnWeights = r.numbers("columnWeights");
      p.rowWeights = r.numbers("rowWeights");
      p.margin = r.number("margin", p.margin, 0);
      p.gap = r.number("gap", p.gap, 0);
      p.relief = r.number("relief", p.relief, 0);
      p.fieldBevel = r.number("fieldBevel", p.fieldBevel, 0);
      p.moulding = r.number("moulding", p.moulding, 0);
      p.mouldingRelief = r.number("mouldingRelief", p.mouldingRelief, 0);
      p.maxEdge = r.number("subdivide", 0, 0);
      p.tolerance = s.tolerance;
      break;
    }
  }
}

}  // namespace

// Settles the kind first, since it decides which parameters are legal, then reads the shared ones,
// then those of the kind, and last checks for leftovers.
Shape parseShape(const Json& value) {
  if (!value.is_object()) throw ScriptError("shape: must be a table with a kind");
  auto kindIt = value.find("kind");
  if (kindIt == value.end() || !kindIt->is_string())
    throw ScriptError(
        "shape: 'kind' is required (box, cylinder, lathe, extrusion, tube, sphere, "
        "ellipsoid, capsule, torus or panel)");
  std::string kind = kindIt->get<std::string>();
  Shape s;
  bool known = false;
  // Relies on the enumerators running from 0 without gaps and on panel being the last; a kind
  // added after it would not be recognised until this bound moves.
  for (int k = 0; k <= int(ShapeKind::panel); ++k) {
    if (kindName(ShapeKind(k)) == kind) s.kind = ShapeKind(k), known = true;
  }
  if (!known)
    throw ScriptError(
        fmt::format("shape: unknown kind '{}' (box, cylinder, lathe, extrusion, "
                    "tube, sphere, ellipsoid, capsule, torus or panel)",
                    kind));
  Reader r(value, std::string(kindName(s.kind)));
  r.find("kind");
  s.position = r.vector<3>("position", s.position);
  s.rotation = r.vector<3>("rotation", s.rotation);
  s.scale = r.vector<3>("scale", s.scale);
  // Must precede readKind(), which hands the value on. The bound keeps it above zero; at zero
  // arcSegments() would find no step and cut a full circle into 256 segments.
  s.tolerance = r.number("tolerance", s.tolerance, 1e-4f);
  readKind(s, r);
  r.finish();
  return s;
}

}  // namespace hf::geometry
