-- Galley. The bulkhead door (back) opens with the key in the roasting tin <- in the range's oven,
-- which opens once the five knobs stand at the flames of the cook's card, burner by burner <-
-- the card from her apron's pocket (front) shows five pots laid out as the burners with flames
-- under each, but two are lost under grease: their counts are the soot rings over their
-- burners, under the hood (back), wiped clean with the grease cloth from the water cask (front);
-- and the knobs turn only once the pilot is lit, with the matches in the bread bin (front).
-- Two threads open from the start: the card and the cloth for the counts, the matches for the
-- pilot. The card, pinned on the hob's rail, stands over the knobs while they are set.
-- Recipe card 2401, grease cloth 2402, matches 2403, door key 2404. Tock perches on the pot
-- rail (back); the gold bag lies half behind the flour sacks (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local kitchen = require "kit.props.kitchen"
local ship = require "kit.props.ship"
local galley = require "kit.props.galley"
local marks = require "kit.props.marks"
local rotary = require "kit.puzzles_rotary"

local c = galley.palette
local card, cloth, matches, doorKey = 2401, 2402, 2403, 2404
local say = {
  door = 2401, cold = 2402, pilotOut = 2403, pilotLit = 2404, grease = 2405, wiped = 2406,
  clip = 2407, pinned = 2408, lit = 2409, oven = 2410, opens = 2411, pots = 2412, plates = 2413,
  bucket = 2414, bin = 2416, cask = 2417, sacks = 2418, knives = 2419, mug = 2420,
  porthole = 2421, table = 2422, onions = 2423, bench = 2424, towel = 2425, jars = 2426,
  mop = 2427, lamp = 2428, ring = 2429, rope = 2430,
}
local tock = { perch = 2401 }

-- The cook's card: five pots in the burners' layout, the flames under each; two are lost
-- under grease and read from the soot instead. The knobs start off their answers.
local flames = { 3, 5, 2, 4, 1 }
local smudged = { 2, 5 }
local knobStart = { 1, 2, 4, 1, 3 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local reacts = events.reacts

-- The kit's knobs built into the range: the board given way to the range's own control plate,
-- the zoom framed on `view`, and `extra` (the pilot and what answers while it is out) beside
-- the knobs.
local function onRange(knobs, plate, view, extra)
  for i, child in ipairs(knobs.children) do
    if child.name == "Body" then
      knobs.children[i] = plate
    elseif child.name == "Camera" then
      child.position = view[1]
    elseif child.name == "Target" then
      child.position = view[2]
    end
  end
  for _, child in ipairs(extra) do
    knobs.children[#knobs.children + 1] = child
  end
  return knobs
end

-- ---- the back half: the range under its hood, the pots, the bulkhead door -----------------

local g = galley.range_
local rangeAlong = -1
local rangeOut = 0.3 + g.depth -- the range's front, out from the wall's face
local plateAlong = rangeAlong + g.plateX
local hoodHeight = 11.2
local knobs = "Back/Knobs"
local hood = "Back/Hood"

-- The knobs' zoom frames the plate and the card pinned on the rail above it.
local knobView = { { 0, 0.3, -11.2 }, { 0, 0.3, 0 } }
-- The hood's zoom looks up at its underside from the galley's middle.
local hoodView = { { 0, -10.2, -8.9 }, { 0, -2.3, 0 } }

-- Beside the knobs on their plate: the pilot's window, and what answers for the knobs while
-- the pilot is out (they are stiff until it burns).
local besideKnobs = {
  galley.pilot(with { name = "PilotModel", position = { 1.85, -0.78, 0 } }),
  events.object {
    name = "Pilot", position = { 1.85, -0.78, -0.3 }, size = { 0.8, 0.8, 0.3 },
    wants = { matches },
    steps = {
      events.show { show = { "PilotLit" }, sfx = "sfx_interactive" },
      events.colliders { off = { knobs .. "/Pilot" } },
    },
    missing = {
      events.say(say.pilotOut),
      events.shake { target = knobs .. "/PilotModel", by = { 0, 0, 6 }, seconds = 0.06,
                     sfx = "sfx_locked" },
    },
  },
  events.object {
    name = "ColdTop", position = { 0, 0.72, -0.78 }, size = { 4.5, 1.1, 0.12 },
    steps = {
      events.say(say.cold),
      events.shake { target = knobs .. "/Knob2", by = { 0, 4, 0 }, seconds = 0.05,
                     sfx = "sfx_locked" },
    },
  },
  events.object {
    name = "ColdBottom", position = { 0, -0.78, -0.78 }, size = { 2.5, 1.1, 0.12 },
    steps = {
      events.say(say.cold),
      events.shake { target = knobs .. "/Knob4", by = { 0, 4, 0 }, seconds = 0.05,
                     sfx = "sfx_locked" },
    },
  },
}

local back = {
  ship.walls { palette = c, leftFrames = { -9.4, 6.0 }, rightFrames = { -11, -2.4, 8.0, 11.2 },
               rightGaps = { { -0.2, 7.2 } } },
  ship.porthole(with { name = "Porthole", wall = "right", along = 9.6, height = 9.6,
                       radius = 1.0 }),
  ship.seaLight(with { wall = "right", from = 7.6, to = 11.8 }),
  reacts { name = "PortholeTap", wall = "right", along = 9.6, height = 9.6,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.porthole,
           motion = events.hold("Back/Porthole", 0.2) },
  ship.gimbalLamp(with { name = "Lamp", wall = "right", along = 9.6, height = 13.4 }),
  reacts { name = "LampTap", wall = "right", along = 9.6, height = 13.6, size = { 3.6, 3.6, 2.4 },
           center = { 0, 0, -1.2 }, say = say.lamp,
           motion = events.sway("Back/Lamp/Swing/Pivot", 14, 0.3, "sfx_button_metal_normal") },

  -- The left wall: the range, its hood, its knobs and their pilot.
  galley.range(with { name = "Range", wall = "left", along = rangeAlong }),
  kitchen.tiles(with { wall = "left", along = rangeAlong, height = g.top, columns = 12, rows = 7,
                       offset = 0.3, tile = 0.95, color = c.tile, accent = "#D8CDB6" }),
  galley.hood(with { name = "HoodModel", wall = "left", along = rangeAlong,
                     height = hoodHeight }),
  events.spot {
    name = "Hood", wall = "left", along = rangeAlong, height = hoodHeight,
    offset = 0.3 + galley.hood_.depth / 2, size = { 11.4, 8.2, 4.4 }, center = { 0, 4.1, 0 },
    camera = hoodView[1], target = hoodView[2], hint = { hood .. "/Grease" },
    children = {
      galley.hoodSoot(with { name = "Soot", position = { 0, 0, 0 }, rings = flames }),
      events.object {
        name = "Grease", position = { 0, 0, 0 }, size = { 10.6, 0.3, 4.0 },
        center = { 0, -0.1, 0 }, wants = { cloth },
        children = { galley.grease(with { name = "Model", position = { 0, 0, 0 },
                                          rotation = { 0, 0, 0 } }) },
        steps = { events.show { show = { "Wiped" }, sfx = "sfx_cloth" } },
        missing = {
          events.say(say.grease),
          events.shake { target = hood .. "/Grease/Model", by = { 0, 0.02, 0 }, position = true,
                         seconds = 0.05, sfx = "sfx_cloth" },
        },
      },
    },
  },
  onRange(rotary.knobs {
    name = "Knobs", wall = "left", along = plateAlong, height = g.plateY, offset = rangeOut + 0.08,
    answer = flames, start = knobStart, hint = { knobs },
    solved = {
      events.zoom_out(),
      events.show { show = { "RangeLit" } },
    },
  }, galley.controlPlate(with { width = 5.0, height = 3.7 }), knobView, besideKnobs),
  galley.cardClip(with { name = "CardClip", wall = "left", along = plateAlong,
                         height = g.top + 0.62, offset = rangeOut + 0.1, flames = flames,
                         smudged = smudged }),
  events.object {
    name = "Clip", wall = "left", along = plateAlong, height = g.top + 1.6,
    offset = rangeOut, size = { 4.0, 3.8, 1.2 }, center = { 0, 0, -0.3 }, wants = { card },
    hint = { "Back/CardClip" },
    steps = {
      events.show { show = { "Back/CardClip/Card" }, sfx = "sfx_scroll" },
      events.colliders { off = { "Back/Clip" } },
      events.say(say.pinned),
    },
    missing = {
      events.say(say.clip),
      events.shake { target = "Back/CardClip/Clip", by = { 0, 0, 8 }, seconds = 0.05,
                     sfx = "sfx_button_metal_normal" },
    },
  },
  -- The key in the roasting tin, shown once the tin has slid out onto the dropped oven door.
  events.object {
    name = "Key", wall = "left", along = rangeAlong - 2.9, height = 1.4, offset = rangeOut + 1.1,
    size = { 3.6, 3.0, 3.0 }, center = { 0, 0.6, 0 }, cursor = "get", hint = { "Back/Key" },
    active = false,
    children = { galley.key(with { name = "Model", position = { 0, 0.1, 0 },
                                   rotation = { 90, 15, 0 }, size = 1.5 }) },
    steps = { events.get_item(doorKey) },
  },
  events.object {
    name = "Oven", wall = "left", along = rangeAlong - 2.9, height = 2.25, offset = rangeOut,
    size = { 4.6, 3.2, 0.8 }, center = { 0, 0, -0.4 },
    steps = {
      events.say(say.oven),
      events.shake { target = "Back/Range/OvenDoor", by = { 1.5, 0, 0 }, seconds = 0.05,
                     sfx = "sfx_locked" },
    },
  },
  reacts { name = "TowelTap", wall = "left", along = rangeAlong - 4.1, height = 4.1,
           offset = rangeOut + 0.5, size = { 1.8, 3.6, 1.0 }, say = say.towel,
           motion = events.sway("Back/Range/Towel", 0, 0.1, "sfx_cloth") },

  -- Beside the range: the plate rack and the fire bucket.
  galley.plateRack(with { name = "Plates", wall = "left", along = 8.4, height = 7.6 }),
  reacts { name = "PlatesTap", wall = "left", along = 8.4, height = 9.9, size = { 5.2, 4.6, 1.6 },
           center = { 0, 0, -0.8 }, say = say.plates,
           motion = events.shake { target = "Back/Plates/Plates", by = { 0.04, 0, 0 },
                                   position = true, seconds = 0.05,
                                   sfx = "sfx_button_metal_normal" } },
  galley.fireBucket(with { name = "Bucket", wall = "left", along = 8.4, height = 3.4 }),
  reacts { name = "BucketTap", wall = "left", along = 8.4, height = 4.0, say = say.bucket,
           size = { 3.6, 3.6, 1.8 }, center = { 0, 0, -0.9 },
           motion = events.sway("Back/Bucket/Bucket", 4, 0.12, "sfx_button_metal_heavy") },

  -- The right wall: the pots on their rail (Tock on it), the onions, the bulkhead door.
  galley.potRail(with { name = "PotRail", wall = "right", along = -6.6, height = 13.2,
                        length = 7.4 }),
  reacts { name = "PotsTap", wall = "right", along = -6.6, height = 11.2,
           size = { 7.4, 3.8, 1.6 }, center = { 0, 0, -0.8 }, say = say.pots,
           motion = events.sway("Back/PotRail/Pans/Pan2", 10, 0.25, "sfx_button_metal_normal") },
  events.object {
    name = "Tock", wall = "right", along = -9.2, height = 13.2, offset = 0.75,
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1.6, 0 },
    children = { props.tock(with { name = "Owl", perch = "none", turn = 200,
                                   scale = { 0.75, 0.75, 0.75 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { 9.2, 16.6, -10.5 } },
  galley.onions(with { name = "Onions", wall = "right", along = -1.4, height = 12.4 }),
  reacts { name = "OnionsTap", wall = "right", along = -1.4, height = 10.6,
           size = { 1.8, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.onions,
           motion = events.sway("Back/Onions", 6, 0.2, "sfx_cloth") },
  props.cabinet(with { wall = "right", along = -6.6, size = { 7.0, 4.4, 2.4 }, drawers = 3,
                       pullKind = "knob", color = c.pine }),
  galley.pot(with { position = { 8.2, 4.4, -10.6 }, size = 1.8 }),
  galley.pot(with { position = { 5.6, 4.4, -10.7 }, size = 1.3 }),
  galley.choppingBoard(with { position = { 3.6, 4.4, -10.5 }, turn = 8 }),

  galley.bulkheadDoor(with { name = "Door", wall = "right", along = 3.5 }),
  events.object {
    name = "DoorTap", wall = "right", along = 3.5, height = 6.6, offset = 0,
    size = { 5.6, 10.4, 1.2 }, center = { 0, 0, -0.6 }, wants = { doorKey },
    hint = { "Back/Door/Leaf/Keyhole" },
    steps = { events.show { show = { "Unlocked" }, sfx = "sfx_equip_normal" } },
    missing = {
      events.say(say.door),
      events.rattle("Back/Door/Leaf"),
    },
  },
  galley.bench(with { name = "Stool", position = { 9.4, 0, -6.0 }, turn = 90,
                      size = { 2.6, 2.2, 1.4 } }),
}

-- ---- the front half: the galley table, the bread bin, the cask and the sacks ---------------

local bin = "Front/BreadBin"

local front = {
  ship.walls { palette = c, leftFrames = { -8.6, 3.4, 10.6 }, rightFrames = { -6.2, 1.0, 9.0 } },
  ship.seaLight(with { wall = "left", from = -6.5, to = 1.5 }),
  ship.seaLight(with { wall = "right", from = -7, to = -1 }),
  ship.gimbalLamp(with { name = "Lamp", wall = "left", along = 3.4, height = 11.2 }),
  reacts { name = "LampTap", wall = "left", along = 3.4, height = 11.4, size = { 3.6, 3.6, 2.4 },
           center = { 0, 0, -1.2 }, say = say.lamp,
           motion = events.sway("Front/Lamp/Swing/Pivot", 14, 0.3, "sfx_button_metal_normal") },
  ship.porthole(with { name = "Porthole2", wall = "right", along = -4, height = 10.2,
                       radius = 1.0 }),
  ship.lifeRing(with { name = "LifeRing", wall = "right", along = 9.0, height = 9.4 }),
  reacts { name = "RingTap", wall = "right", along = 9.0, height = 9.4, size = { 3.6, 3.6, 1.4 },
           center = { 0, 0, -0.7 }, say = say.ring,
           motion = events.sway("Front/LifeRing", 5, 0.2, "sfx_swoosh") },
  ship.ropeCoil(with { name = "Rope", position = { 7.4, 0, 9.2 } }),
  reacts { name = "RopeTap", position = { 7.4, 0.8, 9.2 }, say = say.rope,
           motion = events.shake { target = "Front/Rope", by = { 0, 8, 0 }, seconds = 0.1,
                                   sfx = "sfx_cloth" } },

  -- The left wall: the counter with the bread bin, the knives, the porthole.
  props.cabinet(with { name = "Counter", wall = "left", along = -2.5, size = { 9.0, 4.2, 2.6 },
                       drawers = 3, pullKind = "bar", color = c.pine }),
  galley.breadBin(with { name = "BreadBin", position = { 10.4, 4.2, 0.6 }, turn = 90 }),
  events.object {
    name = "Bin", position = { 10.4, 5.0, 0.6 }, size = { 3.6, 3.6, 3.6 }, cursor = "get",
    hint = { bin },
    steps = {
      events.move { target = bin .. "/Lid", by = { 0, 0.7, 0.9 }, seconds = 0.4,
                    sfx = "sfx_drawer" },
      events.say(say.bin),
      events.show { hide = { bin .. "/Matches" } },
      events.get_item(matches),
    },
  },
  galley.mug(with { name = "Crock", position = { 10.6, 4.2, 3.4 } }),
  galley.knifeRack(with { name = "Knives", wall = "left", along = 6.4, height = 8.4 }),
  reacts { name = "KnivesTap", wall = "left", along = 6.4, height = 7.6,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.knives,
           motion = events.shake { target = "Front/Knives/Blades", by = { 0.03, 0, 0 },
                                   position = true, seconds = 0.05,
                                   sfx = "sfx_button_metal_normal" } },
  ship.porthole(with { name = "Porthole", wall = "left", along = -2.5, height = 9.6,
                       radius = 1.2 }),
  reacts { name = "PortholeTap", wall = "left", along = -2.5, height = 11.0,
           size = { 3.8, 3.8, 1.2 }, center = { 0, 0, -0.6 }, say = say.porthole,
           motion = events.hold("Front/Porthole", 0.2) },

  -- The right wall: the apron on its peg, the water cask, the flour sacks in the corner.
  galley.apron(with { name = "Apron", wall = "right", along = 3.2, height = 11.4 }),
  events.object {
    name = "ApronTap", wall = "right", along = 3.2, height = 8.6, size = { 4.4, 5.6, 1.2 },
    center = { 0, 0, -0.6 }, cursor = "get", hint = { "Front/Apron" },
    steps = {
      events.sway("Front/Apron/Cloth", 4, 0.15, "sfx_cloth"),
      events.show { hide = { "Front/Apron/Cloth/CardCorner" } },
      events.get_item(card),
    },
  },
  galley.cask(with { name = "Cask", position = { -3.2, 0, -9.6 }, turn = 0 }),
  reacts { name = "CaskTap", position = { -3.2, 1.9, -9.6 }, size = { 3.6, 3.6, 3.0 },
           say = say.cask,
           motion = events.shake { target = "Front/Cask/Body", by = { 3, 0, 0 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  events.object {
    -- Draped over the cask's belly, where the cook left it to dry.
    name = "Cloth", position = { -2.6, 3.35, -9.6 }, size = { 3.6, 3.0, 3.0 }, cursor = "get",
    center = { 0, 0.3, 0 }, hint = { "Front/Cloth" },
    children = { galley.cloth(with { name = "Model", position = { 0, 0, 0 },
                                     rotation = { 82, 20, 0 }, size = 1.5 }) },
    steps = { events.get_item(cloth) },
  },
  galley.sack(with { name = "Sack1", position = { -9.6, 0, -10.2 }, turn = 20 }),
  galley.sack(with { name = "Sack2", position = { -7.4, 0, -10.4 }, turn = -15, open = true }),
  galley.sack(with { name = "Sack3", position = { -10.2, 0, -7.8 }, turn = 70, size = 2.0 }),
  props.goldBag(with { position = { -8.7, 0, -8.5 }, turn = 150, size = 0.55 }),
  room.gold { position = { -8.7, 0.6, -8.5 }, size = { 2.8, 2.8, 2.8 } },
  reacts { name = "SacksTap", position = { -9.6, 1.6, -10.2 }, size = { 3.6, 3.6, 3.0 },
           say = say.sacks,
           motion = events.shake { target = "Front/Sack1", by = { 0, 0, 4 }, seconds = 0.1,
                                   sfx = "sfx_cloth" } },

  galley.jarShelf(with { name = "Jars", wall = "left", along = 6.4, height = 12.2, length = 4.6 }),
  reacts { name = "JarsTap", wall = "left", along = 6.4, height = 12.8, size = { 4.6, 3.6, 1.6 },
           center = { 0, 0, -0.8 }, say = say.jars,
           motion = events.shake { target = "Front/Jars/Lids", by = { 0, 0.06, 0 }, position = true,
                                   seconds = 0.05, sfx = "sfx_button_plastic_light" } },
  galley.mopBucket(with { name = "Mop", position = { 9.6, 0, -9.8 }, turn = 30 }),
  reacts { name = "MopTap", position = { 9.6, 1.8, -9.8 }, say = say.mop,
           motion = events.shake { target = "Front/Mop", by = { 0, 0, 4 }, seconds = 0.08,
                                   sfx = "sfx_interactive" } },
  galley.potatoCrate(with { name = "Crate", position = { -5.4, 0, -10.2 }, turn = -6 }),

  -- The middle: the galley table and its bench, her mug with her mark.
  galley.table(with { name = "Table", position = { 2.2, 0, 1.2 }, turn = 0 }),
  galley.bench(with { name = "Bench", position = { 2.2, 0, 4.4 } }),
  reacts { name = "BenchTap", position = { 2.2, 1.0, 4.4 }, size = { 4.4, 3.6, 3.6 },
           say = say.bench,
           motion = events.shake { target = "Front/Bench", by = { 0, 3, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  galley.mug(with { name = "Mug", position = { 3.4, 3.7, 1.0 } }),
  marks.makersMark { position = { 3.4, 4.02, 0.66 }, size = 0.26, palette = c },
  reacts { name = "MugTap", position = { 3.4, 4.6, 1.0 }, say = say.mug,
           motion = events.shake { target = "Front/Mug", by = { 0, 20, 0 }, seconds = 0.1,
                                   sfx = "sfx_button_plastic_light" } },
  galley.choppingBoard(with { name = "Board", position = { 0.8, 3.7, 1.3 }, turn = -10 }),
  reacts { name = "TableTap", position = { 0.4, 3.0, 1.2 }, size = { 3.6, 3.6, 3.6 },
           say = say.table,
           motion = events.shake { target = "Front/Board", by = { 0, 4, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
}

-- ---- always shown: the floor, the flags and their shows -----------------------------------

local shared = {
  ship.deck { palette = c },

  { name = "PilotLit", active = false },
  { name = "Wiped", active = false },
  { name = "RangeLit", active = false },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "PilotLit" }, play = "PilotBurns" },
    { when = { "Wiped" }, play = "SootShows" },
    { when = { "RangeLit" }, play = "OvenOpens" },
    { when = { "Unlocked" }, play = "DoorOpens" },
  },
  events.object {
    name = "PilotBurns",
    steps = {
      events.show { show = { knobs .. "/PilotModel/Lit" },
                    hide = { knobs .. "/ColdTop", knobs .. "/ColdBottom" } },
      events.say(say.pilotLit),
    },
  },
  events.object {
    name = "SootShows",
    steps = {
      events.move { target = hood .. "/Grease/Model", by = { 0, -0.3, 0 }, seconds = 0.3 },
      events.show { hide = { hood .. "/Grease" } },
      events.say(say.wiped),
    },
  },
  events.object {
    name = "OvenOpens",
    steps = {
      events.show { show = { "Back/Range/Flames/Flame1", "Back/Range/Flames/Flame2",
                             "Back/Range/Flames/Flame3", "Back/Range/Flames/Flame4",
                             "Back/Range/Flames/Flame5" }, every = 0.15,
                    sfx = "sfx_stabilization" },
      events.turn_to { target = "Back/Range/OvenDoor", to = { -85, 0, 0 }, seconds = 0.8,
                       sfx = "sfx_cabinet" },
      events.show { show = { "Back/Range/Oven/Light" }, hide = { "Back/Oven", "Back/TowelTap" } },
      events.move { target = "Back/Range/Oven/Tin", by = { 0, 0, -2.2 }, seconds = 0.6,
                    sfx = "sfx_drawer" },
      events.show { show = { "Back/Key" } },
      events.say(say.lit),
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.turn { target = "Back/Door/Leaf/Handle", by = { 0, 0, -70 }, seconds = 0.3,
                    sfx = "sfx_lever" },
      events.turn_to { target = "Back/Door/Leaf", to = { 0, -75, 0 }, seconds = 1.3,
                       sfx = "sfx_door_metal" },
      events.say(say.opens),
      events.hold("Back/Door", 0.6),
      events.clear(),
    },
  },
}

return room.room {
  stage = 24, music = "bgm_4", ambient = { 0.28, 0.32, 0.34 },
  back = back, front = front, shared = shared,
}
