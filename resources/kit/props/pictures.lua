-- Pictures in frames on a wall: a moulded frame, a mount and a small scene made of flat shapes.
-- Pictures carry clues, so the motifs are plain shapes that hold in any language.
--
--   picture { wall = "left", along = 1, height = 14, motif = "sunset" }
--
-- `height` is the picture's middle above the floor. Parts: "Frame", "Mount", "Canvas" and
-- "Motif" (its parts by colour). A picture turns about its local z ("Frame" and all): a clue on
-- its back is reached by turning the root about its local y.
local S = require "kit.shape"
local palettes = require "kit.palettes"

local pictures = {}

-- Motifs drawn within a canvas of w x h centred on the origin: a list of {colour, shapes}.
local motifs = {}

local function flat(points, round, z)
  return S.extrude(S.polygon(points, round), 0.02, { 0, 0, z or 0 })
end

function motifs.sunset(w, h, c)
  return {
    { c.sky, { S.extrude(S.polygon(S.rectPoints(w, h * 0.55)), 0.02, { 0, h * 0.22, 0 }) } },
    { c.sun, { S.extrude(S.circle(w * 0.16), 0.02, { w * 0.12, 0, -0.01 }) } },
    { c.wainscot, { flat({ { -w / 2, -h / 2 }, { w / 2, -h / 2 }, { w / 2, -h * 0.05 },
                           { w * 0.1, h * 0.08 }, { -w * 0.2, -h * 0.06 }, { -w / 2, h * 0.04 } },
                         0.05, -0.02) } },
  }
end

function motifs.moon(w, h, c)
  return {
    { "#2C3C4E", { flat(S.rectPoints(w, h)) } },
    { c.cream, {
      S.extrude(S.polygon({ { 0, 0.5 }, { 0.2, 0.44 }, { 0.34, 0.3 }, { 0.4, 0.08 },
                            { 0.36, -0.14 }, { 0.22, -0.32 }, { 0, -0.4 }, { 0.12, -0.2 },
                            { 0.16, 0.04 }, { 0.12, 0.28 } }, 0.03), 0.02,
                { w * 0.05, h * 0.05, -0.01 }, 0, { scale = { w * 0.9, w * 0.9, 1 } }),
      S.extrude(S.star(4, w * 0.08, w * 0.025, 0.01), 0.02, { -w * 0.25, h * 0.25, -0.01 }),
      S.extrude(S.star(4, w * 0.06, w * 0.02, 0.01), 0.02, { w * 0.28, -h * 0.28, -0.01 }),
    } },
  }
end

function motifs.diamond(w, h, c)
  return {
    { c.cream, { S.extrude(S.polygon(S.rectPoints(w, h)), 0.02, { 0, 0, 0 }) } },
    { c.accent, { S.extrude(S.polygon({ { 0, h * 0.36 }, { w * 0.3, 0 }, { 0, -h * 0.36 },
                                        { -w * 0.3, 0 } }, 0.04), 0.02, { 0, 0, -0.01 }) } },
    { c.accent2, { S.extrude(S.polygon({ { 0, h * 0.16 }, { w * 0.13, 0 }, { 0, -h * 0.16 },
                                         { -w * 0.13, 0 } }, 0.03), 0.02, { 0, 0, -0.02 }) } },
  }
end

function motifs.mountain(w, h, c)
  return {
    { c.skyLow, { S.extrude(S.polygon(S.rectPoints(w, h)), 0.02, { 0, 0, 0 }) } },
    { c.wainscot, { flat({ { -w / 2, -h / 2 }, { w / 2, -h / 2 }, { w / 2, -h * 0.1 },
                           { w * 0.15, h * 0.3 }, { -w * 0.05, h * 0.05 }, { -w * 0.25, h * 0.2 },
                           { -w / 2, -h * 0.15 } }, 0.04, -0.01) } },
    { c.cream, { S.extrude(S.polygon({ { w * 0.15, h * 0.3 }, { w * 0.28, h * 0.15 },
                                       { w * 0.02, h * 0.15 } }, 0.02), 0.02, { 0, 0, -0.02 }) } },
  }
end

function motifs.flower(w, h, c)
  local petals = {}
  for i = 0, 5 do
    local x, y = S.clockPoint(w * 0.16, i / 6)
    petals[#petals + 1] = S.extrude(S.circle(w * 0.11), 0.02, { x, h * 0.1 + y, -0.01 })
  end
  return {
    { c.paper, { S.extrude(S.polygon(S.rectPoints(w, h)), 0.02, { 0, 0, 0 }) } },
    { c.leaf, { S.extrude(S.polygon(S.rectPoints(w * 0.04, h * 0.45)), 0.02,
                          { 0, -h * 0.18, -0.01 }) } },
    { c.accent, petals },
    { c.accent2, { S.extrude(S.circle(w * 0.08), 0.02, { 0, h * 0.1, -0.02 }) } },
  }
end

function motifs.blank(w, h, c)
  return { { c.paper, { S.extrude(S.polygon(S.rectPoints(w, h)), 0.02, { 0, 0, 0 }) } } }
end

pictures.motifs = motifs

-- A framed picture: size (default {2.4, 3}), motif ("sunset", "moon", "diamond", "mountain",
-- "flower" or "blank"), frame (width of the moulding, default 0.28), frameColor (default brass,
-- as metal; a wood colour with wood = true), mount (the mat's colour, or false), palette.
function pictures.picture(t)
  t = t or {}
  local c = t.palette or palettes.study
  local size = t.size or { 2.4, 3 }
  local w, h = size[1], size[2]
  local fw = t.frame or 0.28
  local mount = t.mount == nil and c.cream or t.mount
  local inset = mount and 0.22 or 0
  local cw, ch = w - 2 * fw - 2 * inset, h - 2 * fw - 2 * inset
  local frameMaterial = t.wood and S.wood(t.frameColor or c.wood)
    or S.metal(t.frameColor or c.brass, 0.6)
  local children = {
    S.part("Frame", frameMaterial, {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 2 * fw, h - 2 * fw), 0.04), 0.2,
                { 0, 0, -0.1 }, 0.07),
      S.extrude(S.ring(S.rectPoints(w - 2 * fw + 0.1, h - 2 * fw + 0.1),
                       S.rectPoints(w - 2 * fw - 0.04, h - 2 * fw - 0.04), 0.02), 0.14,
                { 0, 0, -0.1 }, 0.03),
    }),
    S.part("Canvas", S.paint(c.woodDark, 0.2), {
      S.box({ w - 0.1, h - 0.1, 0.06 }, { 0, 0, -0.03 }, 0.02, { sharp = { "back" } }),
    }),
  }
  if mount then
    children[#children + 1] = S.part("Mount", S.paint(mount, 0.2), {
      S.box({ w - 2 * fw + 0.04, h - 2 * fw + 0.04, 0.04 }, { 0, 0, -0.08 }, 0.01),
    })
  end
  local draw = motifs[t.motif or "sunset"]
  assert(draw, "unknown motif " .. tostring(t.motif))
  local layers = {}
  for i, layer in ipairs(draw(cw, ch, c)) do
    for _, s in ipairs(layer[2]) do
      s.position[3] = s.position[3] - 0.11 - 0.004 * i
    end
    layers[#layers + 1] = S.part("Motif" .. i, S.paint(layer[1], 0.25), layer[2])
  end
  children[#children + 1] = S.node("Motif", { children = layers })
  return S.prop(t, "Picture", 0, children,
                t.tap and { S.tapBox({ w, h, 0.3 }, { 0, 0, -0.15 }, 1) }, t.offset or 0.02)
end

return pictures
