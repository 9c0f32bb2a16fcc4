-- Windows on a wall, with the view outside, curtains on a brass rod, and the light through them:
-- a warm patch in the panes' shape on the floor and a soft light inside the glass.
--
--   window { wall = "right", along = -4, height = 5 }
--
-- `height` is the sill's height above the floor (default 5). Parts: "View" (the sky, the sun and
-- the hills, unlit), "Frame", "Sill", "Rod", "LeftCurtain", "RightCurtain", "Patch" (the light
-- on the floor) and "Light".
local S = require "kit.shape"
local palettes = require "kit.palettes"

local windows = {}

-- Lays the window's plane on the floor: the sill's line lands `near` into the room, the top's
-- `far`, each point moved `shift` sideways per unit of the way, as low sunlight would throw it.
local function onFloor(points, low, high, near, far, shift)
  local out = {}
  for i, p in ipairs(points) do
    local f = (p[2] - low) / (high - low)
    out[i] = { p[1] + shift * f, -(near + (far - near) * f) }
  end
  return out
end

-- A curtain hanging in folds, `width` across and `height` long, its top at y = 0.
local function curtainShape(width, height, at, folds)
  local top, bottom = {}, {}
  local n = folds * 8
  for i = 0, n do
    local x = -width / 2 + width * i / n
    local z = 0.16 * math.sin(i / n * folds * 2 * math.pi)
    top[#top + 1] = { x, z - 0.07 }
    bottom[#bottom + 1] = { x, z + 0.07 }
  end
  local points = top
  for i = #bottom, 1, -1 do
    points[#points + 1] = bottom[i]
  end
  return S.extrude(S.polygon(points), height, { at[1], at[2] - height / 2, at[3] }, 0.05,
                   { rotation = { 90, 0, 0 } })
end

-- A window: size (the frame's outside, default {5.4, 8.4}), arched (default true), curtains
-- (default true; false for none), curtainLength, curtainColor, frameColor, metal, sky, skyLow,
-- sun (colours of the view), patch (the light on the floor: false for none, or a table: near
-- and far, how far into the room the sill's and the top's light fall (default 5 and 11); shift,
-- sideways (default 1.5); lift, above the floor (default 0.02; 0.2 lies over a rug); color),
-- light (default true), intensity, palette.
function windows.window(t)
  t = t or {}
  local c = t.palette or palettes.study
  local size = t.size or { 5.4, 8.4 }
  local w, h = size[1], size[2]
  local arched = t.arched ~= false
  local border = 0.42
  local outline = arched and S.archPoints(w, h) or S.rectPoints(w, h)
  local glass = arched and S.archPoints(w - 2 * border, h - 2 * border, w / 2 - border)
    or S.rectPoints(w - 2 * border, h - 2 * border)
  local cy = h / 2  -- the opening's middle, above the sill
  local trim = S.paint(t.frameColor or c.trim, 0.35)

  local view = {
    S.extrude(S.polygon(glass), 0.04, { 0, cy, -0.04 }, 0),
  }
  -- Bands of evening sky, lighter toward the hills.
  local gw2, gh2 = w / 2 - border, h / 2 - border
  local sky, glow = t.sky or c.sky, t.sun or c.sun
  local bands = {}
  for i, top in ipairs({ 0.9, -0.3, -1.3 }) do
    bands[i] = S.part("Band" .. i, { color = S.mix(sky, glow, 0.25 * i), unlit = true }, {
      S.extrude(S.polygon({ { -gw2, -gh2 }, { gw2, -gh2 }, { gw2, top }, { -gw2, top } }), 0.01,
                { 0, cy, -0.062 - 0.008 * i }, 0),
    })
  end
  local hills = {
    S.extrude(S.polygon({ { -(w / 2 - border), -(h / 2 - border) }, { w / 2 - border,
                                                                       -(h / 2 - border) },
                          { w / 2 - border, -2.1 }, { 1.2, -1.5 }, { 0.2, -2.2 }, { -1.2, -1.6 },
                          { -(w / 2 - border), -2.4 } }, 0.3), 0.04, { 0, cy, -0.13 }, 0),
    -- Roofs of the town beyond.
    S.extrude(S.polygon({ { -1.9, -2.3 }, { -1.9, -1.3 }, { -1.4, -0.8 }, { -0.9, -1.3 },
                          { -0.9, -2.3 } }, 0.05), 0.04, { 0, cy, -0.17 }, 0),
    S.extrude(S.polygon({ { 0.6, -2.5 }, { 0.6, -1.0 }, { 0.95, -0.2 }, { 1.3, -1.0 },
                          { 1.3, -2.5 } }, 0.05), 0.04, { 0, cy, -0.17 }, 0),
  }
  local sunAt = { -0.6, cy - 1.0, -0.1 }

  -- The frame, its glazing bars and the sill.
  local frame = {
    S.extrude(S.ring(outline, glass, 0.05), 0.4, { 0, cy, -0.2 }, S.bevel.trim),
    S.box({ 0.16, h - 2 * border, 0.16 }, { 0, cy, -0.16 }, 0.05),
  }
  local bars = arched and { -0.6, 1.6 } or { -1.2, 1.2 }
  for _, y in ipairs(bars) do
    frame[#frame + 1] = S.box({ w - 2 * border, 0.16, 0.16 }, { 0, cy + y, -0.16 }, 0.05)
  end
  if arched then
    -- Spokes in the fanlight.
    local spring = h / 2 - (w / 2 - border)
    for _, a in ipairs({ 45, 135 }) do
      local r = w / 2 - border
      frame[#frame + 1] = S.tube({ { 0, cy + spring, -0.16 },
                                   { r * math.cos(math.rad(a)), cy + spring + r * math.sin(
                                     math.rad(a)), -0.16 } }, 0.07)
    end
  end
  local sill = {
    S.box({ w + 0.8, 0.3, 0.9 }, { 0, -0.15, -0.45 }, S.bevel.trim, { sharp = { "back" } }),
    S.box({ w + 0.2, 0.35, 0.3 }, { 0, -0.45, -0.15 }, S.bevel.furniture),
  }

  local children = {
    S.part("View", { color = S.mix(sky, t.skyLow or c.skyLow, 0.35), unlit = true }, view,
           { children = S.append(bands, {
      S.part("Hills", { color = t.hills or c.skyLow, unlit = true }, { hills[1] }),
      S.part("Town", { color = S.mix(t.hills or c.skyLow, c.ink, 0.25), unlit = true },
             { hills[2], hills[3] }),
      S.part("Sun", { color = glow, unlit = true, emission = { 0.9, 0.7, 0.4 } },
             { S.cylinder(0.62, 0.02, sunAt, 0, { rotation = { 90, 0, 0 } }) }),
    }) }),
    S.part("Frame", trim, frame),
    S.part("Sill", trim, sill),
  }

  if t.curtains ~= false then
    local rodY = h + 0.6
    local cw = t.curtainWidth or 1.9
    local metal = S.metal(t.metal or c.brass)
    children[#children + 1] = S.part("Rod", metal, {
      S.tube({ { -w / 2 - cw - 0.3, rodY, -0.75 }, { w / 2 + cw + 0.3, rodY, -0.75 } }, 0.08),
      S.sphere(0.2, { -w / 2 - cw - 0.45, rodY, -0.75 }),
      S.sphere(0.2, { w / 2 + cw + 0.45, rodY, -0.75 }),
      S.box({ 0.14, 0.3, 0.7 }, { -w / 2 - cw + 0.2, rodY, -0.35 }, 0.05),
      S.box({ 0.14, 0.3, 0.7 }, { w / 2 + cw - 0.2, rodY, -0.35 }, 0.05),
    })
    local length = t.curtainLength or (rodY + (t.height or 5) - 0.4)
    for _, side in ipairs({ -1, 1 }) do
      local x = side * (w / 2 + cw / 2 - 0.35)
      local cloth = S.cloth(t.curtainColor or c.accent)
      children[#children + 1] = S.part(side < 0 and "LeftCurtain" or "RightCurtain", cloth, {
        curtainShape(cw, length * 0.62, { 0, 0, 0 }, 4),
        -- Below the tie-back the folds spread a little.
        curtainShape(cw * 1.12, length * 0.4, { side * 0.1, -length * 0.6, 0 }, 4),
      }, {
        position = { x, rodY - 0.1, -0.6 },
        children = {
          S.part("Tie", S.metal(t.metal or c.accent2, 0.5), {
            S.torus(cw * 0.5, 0.09, { 0, -length * 0.6, 0 }, { scale = { 1, 1, 0.35 } }),
          }),
        },
      })
    end
  end

  if t.patch ~= false then
    -- The panes' light on the floor: the glass minus its bars, thrown into the room.
    local patch = type(t.patch) == "table" and t.patch or {}
    local near, far = patch.near or 5, patch.far or 11
    local base = t.height or 5
    local panes = {}
    local gw = w - 2 * border
    local low, high = -(h / 2 - border), h / 2 - border
    local xs = { { -gw / 2, -0.1 }, { 0.1, gw / 2 } }
    local ys = arched and { { low, -0.7 }, { -0.5, 1.5 }, { 1.7, high - 0.3 } }
      or { { low, -1.3 }, { -1.1, 1.1 }, { 1.3, high } }
    for _, xr in ipairs(xs) do
      for i, yr in ipairs(ys) do
        local x0, x1 = xr[1], xr[2]
        if arched and i == 3 then
          -- The fanlight's share narrows toward its top.
          x0, x1 = x0 * 0.8, x1 * 0.8
        end
        local quad = { { x0, yr[1] }, { x1, yr[1] }, { x1 * (i == 3 and 0.6 or 1), yr[2] },
                       { x0 * (i == 3 and 0.6 or 1), yr[2] } }
        panes[#panes + 1] = S.extrude(S.polygon(onFloor(quad, low, high, near, far,
                                                        patch.shift or 1.5), 0.1), 0.01,
                                      { 0, (patch.lift or 0.02) - base, 0 }, 0,
                                      { rotation = { 90, 0, 0 } })
      end
    end
    children[#children + 1] = S.part("Patch", S.light(patch.color or { 0.5, 0.3, 0.1 }),
                                     panes)
  end
  if t.light ~= false then
    children[#children + 1] = {
      name = "Light",
      position = { 0, cy, -3 },
      components = { { type = "Light", kind = 1, color = t.lightColor or { 1, 0.7, 0.45 },
                       intensity = t.intensity or 14, range = 16 } },
    }
  end
  return S.prop(t, "Window", 0, children, t.tap and { S.tapBox({ w, h, 0.6 }, { 0, cy, -0.3 }, 1) },
                t.offset or 0)
end

return windows
