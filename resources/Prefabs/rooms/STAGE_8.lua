-- Glazier's. The workshop door (back) has no keyhole: its latch hangs on a rod from the rose
-- window <- the window's three rings must make its glass lily whole, stem pointing down, as the
-- glazier's drawing on the light table shows once its lamp is switched on (front) <- the rings
-- turn only once the glass roundel is set in their empty hub (back) <- the roundel waits in the
-- hot kiln (front), opened with the tongs from the quench bucket beside it (front).
-- Two threads open from the start: the tongs, kiln and roundel; the light table's drawing.
-- Tongs 801, glass roundel 802. Tock perches on the glass rack (back); the gold bag lies among
-- the broken glass in the crate of cullet (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local gl = require "kit.props.glaziers"
local S = require "kit.shape"

local c = gl.palette
local tongs, roundel = 801, 802
local say = {
  door = 801, hub = 802, kiln = 803, kilnOpen = 804, fitted = 805, drawing = 806, lamp = 807,
  sun = 808, opened = 811, suncatchers = 812, bird = 813, bucket = 814, rack = 815, till = 816,
  window = 817, bench = 818, cutting = 819, samples = 820, jars = 821, order = 822, pipes = 823,
  aprons = 824, ladder = 825, marver = 826, leaded = 827, blank = 828,
}
-- Eighths each ring turns clockwise until its piece of the lily points down; none starts there.
local ringTurns = { 2, 6, 3 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

-- An object whose collider starts off: it takes taps once a list switches it on.
local function dormant(o)
  o.components[1].isCollider = false
  return o
end

-- A prop that answers a tap for charm: a line, and a shake or sway with its own sound.
local function charm(t, line, motion)
  return events.object {
    name = t.name, position = t.position, wall = t.wall, along = t.along, height = t.height,
    size = t.size or { 3.6, 3.6, 3.6 }, center = t.center, steps = { events.say(line), motion },
  }
end

-- ---- the back half: the rose window wall, the door, the leading bench ----------------------

local roseAlong, roseHeight, roseScale = -0.5, 12.4, 1.7
local doorAlong = 7.4

local function rose()
  local window = gl.lilyRose(with {
    name = "Rose", wall = "right", along = roseAlong, height = roseHeight, answers = ringTurns,
    hint = { "Back/Rose/Circles" },
    solved = { events.zoom_out(), events.show { show = { "Sunlit" } } },
  })
  window.scale = { roseScale, roseScale, roseScale }
  window.components[1].isCollider = false
  -- The roundel, once set, covers the hub: a drag that starts there, too near the middle to
  -- steer a ring, turns none.
  window.children[#window.children + 1] = S.node("Roundel", { active = false,
    components = { { type = "BoxCollider", size = { 0.56, 0.56, 0.1 }, center = { 0, 0, -0.3 } } },
    children = { gl.roundel(with { name = "Glass", position = { 0, 0, -0.3 }, size = 0.56 }) } })
  window.children[#window.children + 1] = S.part("Blaze", gl.glass("#FFF1C8", 2.4), {
    S.cylinder(1.76, 0.04, { 0, 0, 0.03 }, 0.01, { rotation = { 90, 0, 0 } }) },
    { active = false })
  return window
end

-- The colours the rose throws on the floor before it.
local floorLight = gl.lightPatch {
  name = "RoseLight", position = { 0.6, 0.03, -5.2 }, strength = 0.5,
  spots = {
    { 0, 0, 1.3, c.amber }, { -1.6, 0.6, 0.9, c.blue }, { 1.5, 0.5, 0.9, c.ruby },
    { -0.7, -1.4, 0.8, c.green }, { 0.9, -1.3, 0.8, c.blue }, { 2.6, -0.6, 0.6, c.amber },
    { -2.5, -0.7, 0.6, c.ruby },
  },
}

local back = {
  gl.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 4.4,
                        gaps = { { from = 2.2, to = 7.8, bottom = 5.2, top = 14.8 } } }),
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 4.4,
                        gaps = { { from = doorAlong - 3, to = doorAlong + 3, top = 12.4 } } }),

  -- The right wall: the rose window over its sample board, the door, the rack of sheets.
  rose(),
  events.object {
    -- Before the roundel, the window's hub is empty and the rings will not turn.
    name = "Hub", wall = "right", along = roseAlong, height = roseHeight, size = { 6.8, 6.8, 1.6 },
    center = { 0, 0, -0.8 }, wants = { roundel }, hint = { "Back/Rose/Body/Socket" },
    steps = {
      events.show { show = { "Back/Rose/Roundel" }, sfx = "sfx_equip_normal" },
      events.colliders { on = { "Back/Rose" }, off = { "Back/Hub" } },
      events.say(say.fitted),
    },
    missing = {
      events.say(say.hub),
      events.shake { target = "Back/Rose/Circles", by = { 0, 0, 2 }, seconds = 0.06,
                     sfx = "sfx_locked" },
    },
  },
  gl.sampleBoard(with { name = "Samples", wall = "right", along = roseAlong, height = 4.6,
                        size = { 4.6, 3.2 } }),
  charm({ name = "SamplesTap", wall = "right", along = roseAlong, height = 6.2,
          size = { 4.6, 3.6, 1.2 }, center = { 0, 0, -0.6 } }, say.samples,
        events.shake { target = "Back/Samples", by = { 0, 0, 2 }, seconds = 0.08,
                       sfx = "sfx_button_plastic_light" }),
  gl.latchRod(with { name = "Rod", wall = "right", along = doorAlong - 3.45, height = 6.3,
                     length = 3.9 }),

  events.object {
    name = "ExitDoor", size = { 6, 11.8, 2.4 }, center = { -doorAlong, 5.9, -10.8 },
    hint = { "Back/ExitDoor/Door" },
    children = { gl.door(with { name = "Door", wall = "right", along = doorAlong,
                                size = { 5.6, 11.6 }, hinge = "right" }) },
    steps = {
      events.say(say.door),
      events.rattle("Back/ExitDoor/Door/Leaf"),
    },
  },
  props.doormat(with { position = { -doorAlong, 0, -9.3 }, size = { 4.6, 2.4 } }),
  { name = "DoorLight", active = false, children = {
    gl.lightPatch { name = "OnDoor", position = { -doorAlong + 0.6, 6.5, -11.35 },
                    rotation = { 90, 0, 0 }, strength = 0.55,
                    spots = { { 0, 0, 1.8, c.amber }, { -1.2, 1.4, 1.0, c.ruby },
                              { 1.3, 1.3, 1.0, c.blue }, { 0.2, -1.8, 0.9, c.green } } },
    gl.lightPatch { name = "Floor", position = { -doorAlong + 1, 0.05, -7 }, strength = 0.45,
                    spots = { { 0, 0, 1.9, c.amber }, { -1.5, 1, 1.1, c.ruby },
                              { 1.5, 1.2, 1.1, c.blue } } },
  } },

  gl.glassRack(with { name = "Rack", wall = "right", along = -8.4 }),
  charm({ name = "RackTap", position = { 8.4, 4.6, -10.6 }, size = { 5, 7, 3 } }, say.rack,
        events.shake { target = "Back/Rack/Sheets/Sheet3", by = { 0, 0, 3 }, seconds = 0.12,
                       sfx = "sfx_button_metal_normal" }),
  gl.stepladder(with { name = "Ladder", position = { 4.6, 0, -9.4 }, turn = 18, size = 6.4 }),
  charm({ name = "LadderTap", position = { 4.6, 3.2, -9.4 }, size = { 3.6, 4.6, 3.6 } },
        say.ladder, events.shake { target = "Back/Ladder", by = { 0, 0, 2 }, seconds = 0.08,
                                   sfx = "sfx_interactive" }),
  props.wallLamp(with { wall = "right", along = doorAlong - 1.4, height = 14.4 }),

  -- The left wall: the window hung with suncatchers, the leading bench, the cutting table.
  props.window(with { name = "Window", wall = "left", along = 5, height = 5.8,
                      size = { 5.2, 8.6 }, curtains = false }),
  (function()
    local hung = {}
    local kinds = { { "disc", c.amber, 1.2 }, { "star", c.ruby, 2.2 }, { "drop", c.blue, 1.5 },
                    { "disc", c.green, 2.6 }, { "star", c.amber, 1.8 } }
    for i, k in ipairs(kinds) do
      hung[#hung + 1] = gl.suncatcher(with { name = "Catcher" .. i,
                                             position = { -1.8 + (i - 1) * 0.9, 0,
                                                          -0.3 - (i % 2) * 0.3 },
                                             kind = k[1], color = k[2], string = k[3],
                                             size = 1.1 })
    end
    return S.node("Suncatchers", { position = { 11.1, 13.6, -5 }, rotation = { 0, 90, 0 },
                                   children = S.append({
      S.part("Rod", S.metal(c.brass, 0.8), {
        S.cylinder(0.05, 4.2, { 0, 0, -0.3 }, 0, { rotation = { 0, 0, 90 } }) }),
    }, hung) })
  end)(),
  events.object {
    name = "SuncatchersTap", position = { 10.9, 11, -5 }, size = { 2, 4.6, 5.2 },
    steps = {
      events.say(say.suncatchers),
      events.turn { target = "Back/Suncatchers/Catcher1/Catcher", by = { 0, 180, 0 },
                    seconds = 0.5 },
      events.turn { target = "Back/Suncatchers/Catcher2/Catcher", by = { 0, -180, 0 },
                    seconds = 0.4, sfx = "sfx_swoosh" },
      events.turn { target = "Back/Suncatchers/Catcher4/Catcher", by = { 0, 180, 0 },
                    seconds = 0.4 },
    },
  },
  gl.lightPatch { name = "WindowLight", position = { 7.6, 0.03, -5 }, strength = 0.22,
                  spots = { { 0, 0, 1.1, c.amber }, { -0.9, 1.2, 0.7, c.ruby },
                            { -1.4, -1, 0.7, c.blue }, { 0.5, -1.6, 0.6, c.green } } },
  gl.leadingBench(with { name = "Bench", wall = "left", along = -2.6 }),
  charm({ name = "BenchTap", wall = "left", along = -2.6, height = 4.8,
          size = { 6.8, 3.6, 3.6 }, center = { 0, 0, -1.8 } }, say.bench,
        events.turn { target = "Back/Bench/Reel", by = { 0, 0, -120 }, seconds = 0.5,
                      sfx = "sfx_rolling_rough" }),
  props.wallShelf(with { wall = "left", along = -2.6, height = 10.6, size = { 6, 0.2, 1.3 },
    children = {
      props.vase(with { position = { -2.1, 0.1, 0 }, color = c.blue, size = 1.2 }),
      props.vase(with { position = { -1.2, 0.1, 0.1 }, color = c.green, size = 0.8, shape = 2 }),
      props.bookStack(with { position = { 1.8, 0.1, 0 }, count = 3 }),
    } }),
  props.wallLamp(with { wall = "left", along = -2.6, height = 13.4 }),
  gl.cuttingTable(with { name = "Cutting", position = { 7.8, 0, 8.6 }, turn = 90 }),
  gl.leadedLight(with { name = "Light", wall = "left", along = -8.6, height = 13.2,
                        size = { 3.2, 4.2 } }),
  charm({ name = "LightTap", wall = "left", along = -8.6, height = 11.1, size = { 3.6, 4.4, 1.4 },
          center = { 0, 0, -0.7 } }, say.leaded,
        events.sway("Back/Light/Panel", 4, 0.3, "sfx_button_plastic_light")),
  gl.cameRack(with { name = "CameRack", wall = "left", along = 9.7, height = 11, count = 5,
                     width = 3 }),
  charm({ name = "CuttingTap", position = { 7.8, 4.4, 8.6 }, size = { 4.4, 3.6, 5 } },
        say.cutting, events.shake { target = "Back/Cutting/Cutter", by = { 0, 20, 0 },
                                    seconds = 0.12, sfx = "sfx_scroll" }),
  props.pottedPlant(with { position = { 10.2, 0, -10.2 }, kind = "fern", size = 1.0 }),

  events.object {
    name = "Tock", position = { 8.2, 9.3, -10.2 }, size = { 4, 4.4, 4 }, center = { 0, 2, 0 },
    children = { props.tock(with { name = "Owl", turn = 200, scale = { 0.8, 0.8, 0.8 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(801, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { 8.2, 13, -10.2 } },
}

-- ---- the front half: the kiln corner, the shop window and the light table -----------------

local kilnAlong = -3.2

-- A zoom on the light table, looking square onto its sloped paper.
local function tableView(t)
  return events.spot {
    name = t.name, wall = "left", along = 7, size = { 6, 2.4, 4 }, center = { 0, 5.5, -2.1 },
    hint = { "Front/LightTable/Top" }, steps = t.steps,
    camera = { 0, 4.4 + 7 * 0.94, -2.5 - 7 * 0.34 }, target = { 0, 4.4, -2.5 },
  }
end

local front = {
  gl.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 4.4,
                        gaps = { { from = -5.6, to = 2.4, bottom = 3.6, top = 13 } } }),
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 4.4,
                        gaps = { { from = kilnAlong - 3.3, to = kilnAlong + 3.3 } } }),

  -- The right wall: the pipe rack, the kiln with its bucket, the aprons, the cullet.
  gl.pipeRack(with { name = "Pipes", wall = "right", along = -9.4 }),
  charm({ name = "PipesTap", wall = "right", along = -9.4, height = 4, size = { 3.6, 6, 1.4 },
          center = { 0, 0, -0.7 } }, say.pipes,
        events.shake { target = "Front/Pipes", by = { 0, 0, 1 }, seconds = 0.08,
                       sfx = "sfx_button_metal_heavy" }),
  gl.kiln(with { name = "KilnBody", wall = "right", along = kilnAlong }),
  events.object {
    -- The kiln takes the tongs; its door opens from the shared part.
    name = "Kiln", wall = "right", along = kilnAlong, size = { 4, 4, 1.4 },
    center = { 0, 3.1, -4.6 }, wants = { tongs }, hint = { "Front/KilnBody/Door" },
    steps = {
      events.show { show = { "KilnOpen" }, sfx = "sfx_equip_heavy" },
      events.colliders { off = { "Front/Kiln" } },
    },
    missing = {
      events.say(say.kiln),
      events.shake { target = "Front/KilnBody/Door/Leaf", by = { 0, 0.04, 0 }, position = true,
                     seconds = 0.05, sfx = "sfx_stabilization" },
    },
  },
  dormant(events.object {
    name = "Roundel", position = { -kilnAlong, 3.05, -8.2 }, cursor = "get",
    size = { 4.4, 4.2, 1.4 }, center = { 0, 0.2, 0 }, hint = { "Front/Roundel/Model" },
    children = { gl.roundel(with { name = "Model", size = 0.9, rotation = { -8, 180, 0 } }) },
    steps = { events.get_item(roundel) },
  }),
  gl.bucket(with { name = "Bucket", position = { -1.6, 0, -8.6 } }),
  events.object {
    name = "BucketTap", position = { -1.6, 1, -8.6 }, size = { 3.6, 2, 3.6 },
    steps = {
      events.say(say.bucket),
      events.shake { target = "Front/Bucket/Water", by = { 0, 0.05, 0 }, position = true,
                     seconds = 0.1, sfx = "sfx_stabilization" },
    },
  },
  events.object {
    name = "Tongs", position = { -1.6, 3.4, -8.6 }, cursor = "get", size = { 3.6, 3, 3.6 },
    hint = { "Front/Tongs/Model" },
    -- Jaws down in the water, grips up over the rim, their spread toward the viewer.
    children = { gl.tongs(with { name = "Model", position = { 0, -0.3, 0 },
                                 rotation = { 0, 135, -62 }, size = 3.8 }) },
    steps = { events.get_item(tongs) },
  },
  gl.apron(with { name = "Apron1", wall = "right", along = 4.2, height = 10.2 }),
  gl.apron(with { name = "Apron2", wall = "right", along = 5.8, height = 10.0,
                  color = "#6E4A32" }),
  charm({ name = "ApronsTap", wall = "right", along = 5, height = 8.6, size = { 3.8, 4, 1.2 },
          center = { 0, 0, -0.6 } }, say.aprons,
        events.sway("Front/Apron1/Apron", 6, 0.2, "sfx_cloth")),
  gl.culletCrate(with { name = "Crate", position = { -5.4, 0, -8.4 }, turn = 8 }),
  props.goldBag(with { position = { -5.9, 1.7, -7.8 }, turn = 140, size = 0.65 }),
  room.gold { position = { -5.9, 2.1, -7.8 } },
  props.wallShelf(with { wall = "right", along = 8.2, height = 6.4, size = { 4.2, 0.2, 1.3 },
    children = {
      props.vase(with { position = { -1.2, 0.1, 0 }, color = c.blue }),
      props.vase(with { position = { 0.4, 0.1, 0 }, color = c.amber, size = 0.9 }),
    } }),
  props.wallLamp(with { wall = "right", along = 1.6, height = 12.6 }),
  gl.marver(with { name = "Marver", wall = "right", along = 9.2 }),
  charm({ name = "MarverTap", wall = "right", along = 9.2, height = 4.2, size = { 4, 3.6, 3 },
          center = { 0, 0, -1.6 } }, say.marver,
        events.shake { target = "Front/Marver/Jacks", by = { 0, 25, 0 }, seconds = 0.1,
                       sfx = "sfx_button_metal_normal" }),

  -- The left wall: the light table, the shop window and its counter, the jars.
  gl.lightTable(with { name = "LightTable", wall = "left", along = 7 }),
  -- The table's view, first with its lamp off (a line points to the switch), then lit.
  tableView { name = "Table", steps = { events.say(say.blank) } },
  dormant(tableView { name = "TableLit" }),
  events.object {
    name = "Switch", wall = "left", along = 7 - 2.2, height = 2.6, size = { 3.6, 3.6, 1.6 },
    center = { 0, 0, -3.9 }, hint = { "Front/LightTable/Switch" },
    steps = {
      events.turn_to { target = "Front/LightTable/Switch/Lever", to = { -35, 0, 0 },
                       seconds = 0.15, sfx = "sfx_button_metal_normal" },
      events.show { show = { "Front/LightTable/Light", "Front/LightTable/Top/Glow",
                             "Front/LightTable/Top/Drawing" } },
      events.colliders { on = { "Front/SwitchOn", "Front/TableLit" },
                         off = { "Front/Switch", "Front/Table" } },
      events.say(say.drawing),
    },
  },
  dormant(events.object {
    name = "SwitchOn", wall = "left", along = 7 - 2.2, height = 2.6, size = { 3.6, 3.6, 1.6 },
    center = { 0, 0, -3.9 },
    steps = { events.say(say.lamp) },
  }),
  gl.shopWindow(with { name = "ShopWindow", wall = "left", along = -1.6, height = 4.2,
                       size = { 7.6, 8.4 } }),
  (function()
    local hung = {
      gl.glassBird(with { name = "Bird", position = { 0.6, 0, 0 }, string = 1.6 }),
    }
    local colors = { c.ruby, c.blue, c.amber, c.green, c.ruby }
    for i, col in ipairs(colors) do
      hung[#hung + 1] = gl.bauble(with { name = "Bauble" .. i,
                                         position = { -3 + i * 1.1 - (i > 3 and 0 or 1.6), 0,
                                                      (i % 2) * 0.3 },
                                         color = col, string = 0.8 + (i % 3) * 0.6 })
    end
    return S.node("Hung", { position = { 10.8, 12.2, 1.6 }, rotation = { 0, 90, 0 },
                            children = hung })
  end)(),
  events.object {
    name = "BirdTap", position = { 10.6, 10, 1 }, size = { 2, 3.6, 3.6 },
    steps = {
      events.say(say.bird),
      events.sway("Front/Hung/Bird/Bird", 14, 0.25, "sfx_button_metal_normal"),
    },
  },
  events.object {
    name = "WindowTap", wall = "left", along = -3.6, height = 8.4, size = { 3.6, 7.6, 1.6 },
    center = { 0, 0, -0.8 },
    steps = {
      events.say(say.window),
      events.sway("Front/Sign/Sign", 10, 0.25, "sfx_swoosh"),
    },
  },
  gl.diamondSign(with { name = "Sign", wall = "left", along = -6.3, height = 16 }),
  props.cabinet(with { wall = "left", along = -1.6, size = { 7.2, 3.8, 2 }, drawers = 3,
                       pullKind = "bar" }),
  gl.till(with { name = "Till", wall = "left", along = -3.6, height = 3.8, offset = 0.6 }),
  charm({ name = "TillTap", wall = "left", along = -3.6, height = 4.9, size = { 3.6, 3.6, 2 },
          center = { 0, 0, -1.4 } }, say.till,
        events.shake { target = "Front/Till/Bell/Dome", by = { 0, 0, 8 }, seconds = 0.06,
                       sfx = "sfx_button_metal_normal" }),
  gl.orderSlip(with { name = "Order", wall = "left", along = 0.6, height = 3.8, offset = 1.0 }),
  charm({ name = "OrderTap", wall = "left", along = 0.6, height = 4.5, size = { 3.6, 3.6, 2 },
          center = { 0, 0, -1.2 } }, say.order,
        events.shake { target = "Front/Order/Slip", by = { 0, 8, 0 }, seconds = 0.08,
                       sfx = "sfx_scroll" }),
  gl.jarShelf(with { name = "Jars", wall = "left", along = -9, size = { 4.6, 8.6, 1.8 } }),
  charm({ name = "JarsTap", wall = "left", along = -9, height = 4.3, size = { 4.6, 8.6, 1.6 },
          center = { 0, 0, -1.4 } }, say.jars,
        events.shake { target = "Front/Jars", by = { 0, 0, 1 }, seconds = 0.06,
                       sfx = "sfx_button_plastic_light" }),
  props.wallLamp(with { wall = "left", along = 3.8, height = 12.4 }),
}

-- ---- always shown: the floor, the rug, the flags and their shows ---------------------------

local shared = {
  gl.floor { palette = c },
  props.rug(with { position = { 0.5, 0, 1 }, size = { 9, 5 } }),
  gl.stool(with { name = "Stool", position = { 4.2, 0, -2.8 } }),
  floorLight,

  { name = "KilnOpen", active = false },
  { name = "Sunlit", active = false },
  room.conditions {
    { when = { "KilnOpen" }, play = "KilnOpens" },
    { when = { "Sunlit" }, play = "SunThrough" },
  },
  events.object {
    name = "KilnOpens",
    steps = {
      events.show { show = { "Front/KilnBody/Door/Leaf/Tongs" }, sfx = "sfx_equip_normal" },
      events.turn_to { target = "Front/KilnBody/Door/Leaf", to = { 0, 105, 0 }, seconds = 0.7,
                       sfx = "sfx_door_metal" },
      events.colliders { on = { "Front/Roundel" } },
      events.say(say.kilnOpen),
    },
  },
  events.object {
    name = "SunThrough",
    steps = {
      events.show { show = { "Back/Rose/Blaze" }, sfx = "sfx_scifi_apear" },
      events.hold("Back/Rose", 0.4),
      events.show { show = { "Back/DoorLight", "Back/ExitDoor/Door/Leaf/Lit" } },
      events.say(say.sun),
      events.move { target = "Back/Rod/Rod", by = { 0, 0.5, 0 }, seconds = 0.3,
                    sfx = "sfx_lever" },
      events.turn_to { target = "Back/ExitDoor/Door/Leaf/Latch", to = { 0, 0, -40 },
                       seconds = 0.25, sfx = "sfx_button_metal_heavy" },
      events.colliders { off = { "Back/ExitDoor" } },
      events.turn_to { target = "Back/ExitDoor/Door/Leaf", to = { 0, -72, 0 }, seconds = 1.1,
                       sfx = "sfx_door_open" },
      events.say(say.opened),
      events.clear(),
    },
  },
}

return room.room {
  stage = 8, music = "bgm_2", ambient = { 0.26, 0.3, 0.38 },
  back = back, front = front, shared = shared,
}
