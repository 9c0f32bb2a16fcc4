-- Cargo hold, at night. The ladder hatch (back) is padlocked <- its key lies in her crate at the
-- foot of the stack (back), which opens once the stack's eight blank crate ends are matched in
-- pairs <- which are alike is drawn on the purser's manifest, torn in three: the left piece in
-- his satchel (front), the middle pinned to a frame by the stack and the right caught in the
-- cargo net (back), reached with the cargo hook off its chain (front); pinned together on the
-- tally board (front) the pieces make one plan of the stack <- and the two pieces in the back
-- only show once the lantern, burning by the barrels (front), hangs from its hook (back).
-- Two threads open once it hangs: the satchel's and the pinned pieces, the hook and the net.
-- Lantern 2301, cargo hook 2302, manifest pieces 2303 (left), 2304 (middle), 2305 (right), hatch
-- key 2306. Tock perches on a barrel's head (front); the gold bag lies half under the smaller
-- coil of hawser (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local ship = require "kit.props.ship"
local hold = require "kit.props.hold"
local buttons = require "kit.puzzles_buttons"

local c = hold.palette
local item = { lantern = 2301, hook = 2302, left = 2303, middle = 2304, right = 2305,
               key = 2306 }
local say = {
  hatch = 2301, hookEmpty = 2302, lit = 2303, netDark = 2304, net = 2305, hooked = 2306,
  satchel = 2307, satchelEmpty = 2308, pinHoles = 2309, plan = 2310, crate = 2311,
  crateOpen = 2312, hatchOpen = 2313, barrels = 2314, rat = 2315, porthole = 2316,
  hawser = 2317, sacks = 2318, crates = 2319, ladder = 2320, pins = 2321, chain = 2322,
  stencil = 2324, truck = 2325, cleat = 2326, desk = 2327, stool = 2328, tarp = 2329,
  hookTaken = 2330,
}
local tock = { perch = 2301, crate = 2302 }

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

-- A prop that only answers with a line and a small motion.
local function reacts(t)
  return events.object {
    name = t.name, position = t.position, wall = t.wall, along = t.along, height = t.height,
    offset = t.offset, size = t.size or { 3.6, 3.6, 3.6 }, center = t.center,
    active = t.active, steps = { events.say(t.say), t.motion },
  }
end

-- ---- the back half: the crate stack, the ladder and its hatch, the cargo net ----------------

local ladderAlong, hatchHeight = -6.2, 15.6
local stackAlong, stackHeight, stackScale = -4.6, 7.4, 1.7
local hookAlong, hookHeight = 1.4, 13.6
local netAlong = 7.4

-- The eight crate ends: which shape is stencilled under the tar of each, 1 to 8 as numbered.
local pairsLock = buttons.pairs {
  name = "Stack", wall = "right", along = stackAlong, height = stackHeight, offset = 3.1,
  shapes = hold.plan.shapes, hint = { "Back/Stack", "Front/Tally" },
  solved = { events.zoom_out(), events.show { show = { "PairsDone" } } },
}
-- Crates behind the ends, not the board the kit hangs them on: the ends are the stack's own.
pairsLock.scale = { stackScale, stackScale, stackScale }
for i, child in ipairs(pairsLock.children) do
  if child.name == "Body" then
    pairsLock.children[i] = hold.crateBodies(with { columns = 4, rows = 2, pitch = { 1.05, 1.25 },
                                                    face = -0.17, depth = 1.8 })
  end
end

local back = {
  ship.walls { palette = c, frames = { -10, -3.4, 3.4, 10 },
               leftGaps = { { ladderAlong - 2.4, ladderAlong + 2.4 }, { 5.6, 8.6 } },
               rightGaps = { { -11, 1.6 } } },

  -- The left wall: the ladder to the hatch, the lantern's hook, a porthole and its sea light.
  hold.ladder(with { wall = "left", along = ladderAlong, top = hatchHeight - 1.6 }),
  events.object {
    name = "Hatch", wall = "left", along = ladderAlong, height = hatchHeight, offset = 0.3,
    size = { 4.6, 4.4, 1 }, center = { 0, 0, -0.5 }, wants = { item.key },
    hint = { "Back/Hatch/Model/Leaf/Padlock" },
    children = { hold.hatch(with { name = "Model" }) },
    steps = {
      events.colliders { off = { "Back/Hatch" } },
      events.show { show = { "Unlocked" } },
    },
    missing = {
      events.say(say.hatch),
      events.shake { target = "Back/Hatch/Model/Leaf/Padlock", by = { 0, 0, 14 },
                     seconds = 0.08, sfx = "sfx_locked" },
    },
  },
  reacts { name = "LadderTap", wall = "left", along = ladderAlong, height = 5.5, offset = 0.3,
           size = { 3.6, 7, 1.6 }, center = { 0, 0, -0.8 }, say = say.ladder,
           motion = events.shake { target = "Back/Ladder", by = { 0.04, 0, 0 }, position = true,
                                   seconds = 0.05, sfx = "sfx_button_metal_heavy" } },
  events.object {
    name = "LanternHook", wall = "left", along = hookAlong, height = hookHeight, offset = 0.3,
    size = { 3.6, 4.4, 3 }, center = { 0, -1.2, -1.8 }, wants = { item.lantern },
    hint = { "Back/LanternHook/Model" },
    children = {
      hold.lanternHook(with { name = "Model" }),
      -- The lantern once hung: it sways on the hook; its light stays still, so the shadows do.
      {
        name = "Hung", active = false, position = { 0, -0.1, -2.1 },
        children = {
          {
            name = "Swing",
            components = { { type = "Animation", playAutomatically = true,
                             clips = { "Animations/ship_sway" } } },
            children = { { name = "Pivot", children = {
              hold.lantern(with { name = "Lantern", position = { 0, 0, 0 }, lit = true,
                                  hang = true, light = false }),
            } } },
          },
          { name = "Light", position = { -0.4, -1.5, -0.6 },
            components = { { type = "Light", kind = 1, color = { 1, 0.64, 0.3 }, intensity = 95,
                             range = 34 } } },
        },
      },
    },
    steps = {
      events.colliders { off = { "Back/LanternHook" } },
      events.show { show = { "LanternHung" }, sfx = "sfx_equip_normal" },
    },
    missing = {
      events.say(say.hookEmpty),
      events.sway("Back/LanternHook/Model", 6, 0.15, "sfx_button_metal_normal"),
    },
  },
  ship.porthole(with { name = "Porthole", wall = "left", along = 7.1, height = 11.4 }),
  reacts { name = "PortholeTap", wall = "left", along = 7.1, height = 11.4, offset = 0.3,
           size = { 3.6, 3.6, 1 }, center = { 0, 0, -0.5 }, say = say.porthole,
           motion = events.shake { target = "Back/Porthole", by = { 0, 0, 2 }, seconds = 0.08,
                                   sfx = "sfx_button_metal_normal" } },
  ship.pinRail(with { name = "PinRail", wall = "left", along = 7.1, height = 6.4, pins = 5 }),
  reacts { name = "PinRailTap", wall = "left", along = 7.1, height = 5.6, offset = 0.3,
           size = { 5, 3.6, 1.4 }, center = { 0, 0, -0.7 }, say = say.pins,
           motion = events.sway("Back/PinRail", 3, 0.12, "sfx_cloth") },
  -- The middle piece of the manifest, pinned to a frame by the stack: seen once there is light.
  events.object {
    name = "PageB", wall = "left", along = 10.3, height = 9.4, offset = 0.35, active = false,
    size = { 3.6, 3.6, 2.4 }, center = { 0, 0, -1.2 }, cursor = "get", hint = { "Back/PageB" },
    children = { hold.manifestPiece(with { piece = 2, position = { -0.05, 0, -0.02 },
                                           scale = { 0.85, 0.85, 0.85 } }) },
    steps = { events.get_item(item.middle) },
  },

  -- Moonlight through the porthole, and the deck's lamplight round the hatch: enough in the
  -- dark to see the way out and the empty hook.
  { name = "Moonlight", position = { 9.4, 11, -7.2 },
    components = { { type = "Light", kind = 1, color = { 0.5, 0.68, 0.78 }, intensity = 10,
                     range = 11 } } },
  { name = "HatchGlow", position = { 10.2, hatchHeight - 0.6, -ladderAlong },
    components = { { type = "Light", kind = 1, color = { 1, 0.7, 0.4 }, intensity = 5,
                     range = 6 } } },
  events.quiet(hold.crate(with { name = "CrateF", wall = "left", along = -10.2,
                                 size = { 2.8, 2.8, 2.8 }, stencil = "anchor", seed = 27 })),
  reacts { name = "CrateFTap", wall = "left", along = -10.2, height = 1.4, offset = 0.3,
           size = { 3.6, 3.6, 3.2 }, center = { 0, 0, -1.4 }, say = say.crates },
  hold.tarp(with { name = "Tarp", position = { 9.6, 0, 6.6 }, turn = 90, size = { 3, 2.2, 2.4 } }),
  reacts { name = "TarpTap", position = { 9.6, 1.4, 7.6 }, size = { 3.6, 3.6, 5 },
           say = say.crates,
           motion = events.shake { target = "Back/Tarp", by = { 0, 0.04, 0 }, position = true,
                                   seconds = 0.06, sfx = "sfx_cloth" } },
  events.quiet(ship.ropeCoil(with { name = "Coil", position = { 3.6, 0, 2.2 }, radius = 1.5,
                                    turns = 6, thickness = 0.17, turn = 200 })),
  reacts { name = "CoilTap", position = { 3.6, 0.6, 2.2 }, size = { 3.8, 3.6, 3.8 },
           say = say.hawser,
           motion = events.shake { target = "Back/Coil", by = { 0, 8, 0 }, seconds = 0.1,
                                   sfx = "sfx_cloth" } },
  hold.sackTruck(with { name = "SackTruck", position = { -10.4, 0, -7.0 }, turn = 200 }),
  reacts { name = "SackTruckTap", position = { -10.4, 1.6, -7.0 }, size = { 3.6, 3.8, 3.6 },
           say = say.truck,
           motion = events.shake { target = "Back/SackTruck", by = { 0, 4, 0 }, seconds = 0.08,
                                   sfx = "sfx_rolling_rough" } },

  -- The right wall: the crate stack with her crate at its foot, the cargo net over the sacks.
  pairsLock,
  hold.crate(with { name = "CrateA", wall = "right", along = stackAlong - 5.5,
                    size = { 3.4, 4.25, 3.4 }, stencil = "anchor", rope = true, seed = 3 }),
  hold.herCrate(with { name = "HerCrate", wall = "right", along = stackAlong,
                       size = { 4.4, 4.25, 3.4 } }),
  hold.crate(with { name = "CrateB", wall = "right", along = stackAlong + 4.6,
                    size = { 4.2, 4.25, 3.4 }, stencil = "diamond", seed = 5 }),
  hold.crate(with { name = "CrateC", wall = "right", along = stackAlong - 3, height = 10.05,
                    size = { 4.6, 3.2, 3 }, stencil = "arrows", seed = 9 }),
  hold.crate(with { name = "CrateD", wall = "right", along = stackAlong + 2.4, height = 10.05,
                    size = { 3.4, 2.6, 3 }, seed = 13, color = c.crateDark }),
  hold.crate(with { name = "CrateE", wall = "right", along = stackAlong - 7.6, height = 4.25,
                    size = { 2.6, 3.4, 3 }, stencil = "arrows", seed = 17 }),
  events.object {
    name = "HerCrateTap", wall = "right", along = stackAlong, height = 2.1, offset = 0.3,
    size = { 4.4, 4.2, 3.6 }, center = { 0, 0, -1.8 }, hint = { "Back/Stack" },
    steps = {
      events.say(say.crate),
      events.shake { target = "Back/HerCrate/Flap", by = { 3, 0, 0 }, seconds = 0.06,
                     sfx = "sfx_locked" },
    },
  },
  dormant(events.object {
    name = "Key", wall = "right", along = stackAlong + 0.9, height = 1.3, offset = 2.4,
    active = false, cursor = "get", size = { 3.6, 3.6, 3.6 }, center = { 0, 0.3, -0.5 },
    hint = { "Back/Key/Model" },
    children = { hold.hatchKey(with { name = "Model", size = 1.1, rotation = { 80, 0, 20 } }) },
    steps = { events.get_item(item.key) },
  }),
  reacts { name = "CratesTap", wall = "right", along = stackAlong - 5.5, height = 2.1,
           offset = 0.3, size = { 3.6, 4.2, 3.6 }, center = { 0, 0, -1.8 }, say = say.crates,
           motion = events.shake { target = "Back/CrateA", by = { 0, 0.04, 0 }, position = true,
                                   seconds = 0.05, sfx = "sfx_cabinet" } },
  reacts { name = "StencilTap", wall = "right", along = stackAlong + 4.6, height = 2.1,
           offset = 0.3, size = { 3.8, 4.2, 3.6 }, center = { 0, 0, -1.8 }, say = say.stencil,
           motion = events.shake { target = "Back/CrateB", by = { 0, 0.04, 0 }, position = true,
                                   seconds = 0.05, sfx = "sfx_cabinet" } },
  hold.cargoNet(with { name = "CargoNet", wall = "right", along = netAlong, height = 17.6,
                       out = 2.8, drop = 3.4 }),
  -- Caught in the net's mesh: the right piece of the manifest, once there is light to see it.
  hold.manifestPiece(with { name = "PageC", active = false, piece = 3, wall = "right",
                            along = netAlong - 0.6, height = 10.6, offset = 5.5, turn = -12,
                            scale = { 0.6, 0.6, 0.6 } }),
  events.object {
    name = "NetDark", wall = "right", along = netAlong, height = 11.2, offset = 0.3,
    size = { 5, 5.6, 4 }, center = { 0, 0, -2.8 }, say = say.netDark,
    steps = { events.say(say.netDark),
              events.sway("Back/CargoNet/Swing", 4, 0.3, "sfx_cloth") },
  },
  dormant(events.object {
    name = "Net", wall = "right", along = netAlong, height = 11.2, offset = 0.3,
    size = { 5, 5.6, 4 }, center = { 0, 0, -2.8 }, wants = { item.hook },
    hint = { "Back/PageC" },
    steps = {
      events.sway("Back/CargoNet/Swing", 14, 0.35, "sfx_swoosh"),
      events.show { show = { "Back/NetAfter" }, hide = { "Back/PageC" } },
      events.say(say.hooked),
      events.get_item(item.right),
    },
    missing = {
      events.say(say.net),
      events.sway("Back/CargoNet/Swing", 5, 0.3, "sfx_cloth"),
    },
  }),
  reacts { name = "NetAfter", active = false, wall = "right", along = netAlong, height = 11.2,
           offset = 0.3, size = { 5, 5.6, 4 }, center = { 0, 0, -2.8 }, say = say.net,
           motion = events.sway("Back/CargoNet/Swing", 5, 0.3, "sfx_cloth") },
  hold.sacks(with { name = "Sacks", position = { -netAlong - 0.4, 0, -9.4 }, turn = 8,
                    count = 4 }),
  reacts { name = "SacksTap", position = { -netAlong, 1.4, -9.4 }, size = { 4.4, 3.6, 3.6 },
           say = say.sacks,
           motion = events.shake { target = "Back/Sacks", by = { 0, 0.05, 0 }, position = true,
                                   seconds = 0.06, sfx = "sfx_cloth" } },
  ship.cleat(with { name = "Cleat", wall = "right", along = 11, height = 4.5 }),
  reacts { name = "CleatTap", wall = "right", along = 11, height = 4.5, offset = 0.3,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.cleat },
}

-- ---- the front half: the barrels, the tally board, the cargo hook ---------------------------

local lanternAt = { 9.7, 3.22, -7.6 }
local tallyAlong, tallyHeight = 2.2, 8.6
local tallySize = { 9.6, 6.4 }
local sheetX = 1.3
local hookX, hookTop, hookDrop = -9.8, 17.2, 5.6

-- Where each torn piece goes on the tally board: its middle across the sheet and its width.
local function pieceSpot(n)
  local P = hold.plan
  local edges = { -P.width / 2, P.cuts[1], P.cuts[2], P.width / 2 }
  return (edges[n] + edges[n + 1]) / 2, edges[n + 1] - edges[n]
end

local function pinPlace(n, name, id)
  local x, w = pieceSpot(n)
  return {
    events.object {
      name = name, position = { sheetX + x, 0, -0.2 }, size = { w - 0.05, hold.plan.height, 0.3 },
      wants = { id }, hint = { "Front/Tally/" .. name },
      steps = {
        events.show { show = { "Front/Tally/Piece" .. n, "Pinned" .. n },
                      sfx = "sfx_button_plastic_light" },
        events.colliders { off = { "Front/Tally/" .. name } },
      },
      missing = {
        events.say(say.pinHoles),
        events.shake { target = "Front/Tally/Model", by = { 0, 0, 0.6 }, seconds = 0.05,
                       sfx = "sfx_interactive" },
      },
    },
    hold.manifestPiece(with { name = "Piece" .. n, piece = n, active = false,
                              position = { sheetX, 0.1, -0.26 } }),
  }
end

local pinXs = {}
for n = 1, 3 do
  pinXs[n] = (pieceSpot(n))
end
local tallyChildren = {
  hold.tallyBoard(with { name = "Model", size = tallySize,
                         sheet = { sheetX, hold.plan.width, hold.plan.height }, pins = pinXs }),
}
for n, id in ipairs({ item.left, item.middle, item.right }) do
  for _, o in ipairs(pinPlace(n, ({ "PinA", "PinB", "PinC" })[n], id)) do
    tallyChildren[#tallyChildren + 1] = o
  end
end

local front = {
  ship.walls { palette = c, frames = { -9.6, -3.2, 5.8, 10.4 },
               leftGaps = { { -4.8, 0.8 } },
               rightGaps = { { tallyAlong - 5.2, tallyAlong + 5.2 } } },

  -- The left wall: barrels in their chocks, the rat's nest between them, a porthole.
  hold.barrel(with { name = "BarrelA", lying = true, position = { 10.2, 0, 7.6 }, turn = 0 }),
  hold.barrel(with { name = "BarrelB", lying = true, position = { 10.2, 0, 4.8 }, turn = 0,
                     color = c.batten }),
  hold.barrel(with { name = "BarrelC", lying = true, position = { 10.2, 2.9, 6.2 }, turn = 0 }),
  reacts { name = "BarrelsTap", position = { 9.4, 2.4, 6.6 }, size = { 4, 4.8, 4.4 },
           say = say.barrels,
           motion = events.shake { target = "Front/BarrelC", by = { 0, 0, 0.05 },
                                   position = true, seconds = 0.08,
                                   sfx = "sfx_rolling_rough" } },
  hold.ratNest(with { name = "RatNest", position = { 10.6, 0, 1.6 }, turn = 90 }),
    reacts { name = "RatTap", position = { 9.8, 1.2, 2.4 }, size = { 3.6, 3.6, 1.8 },
           say = say.rat,
           motion = events.move { target = "Front/RatNest/Rat", by = { 0, 0, -0.9 },
                                  seconds = 0.35, back = true, sfx = "sfx_interactive" } },
  hold.barrel(with { name = "BarrelD", position = { 10.2, 0, -3.4 } }),
  hold.barrel(with { name = "BarrelE", position = { 9.8, 0, -7.4 }, color = c.batten }),
  reacts { name = "BarrelETap", position = { 9.8, 1.6, -7.4 }, size = { 3.6, 3.6, 3.6 },
           say = say.barrels,
           motion = events.shake { target = "Front/BarrelE", by = { 0, 0, 0.05 },
                                   position = true, seconds = 0.08,
                                   sfx = "sfx_rolling_rough" } },
  events.object {
    name = "Tock", position = { 10.2, 3.25, -3.4 }, size = { 3.6, 3.6, 3.6 },
    center = { 0, 1.5, 0 },
    children = { props.tock(with { name = "Owl", turn = 120, scale = { 0.8, 0.8, 0.8 } }) },
    steps = {
      events.shake { target = "Front/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Front/TockSpeaker"),
    },
  },
  { name = "TockSpeaker", position = { 10.2, 7.4, -3.4 } },
  -- The lantern, burning on a barrel head: the one warm light in the hold.
  events.object {
    name = "Lantern", position = lanternAt, cursor = "get", size = { 3.6, 3.6, 3.6 },
    center = { 0, 1.2, 0 }, hint = { "Front/Lantern/Model" },
    children = { hold.lantern(with { name = "Model", lit = true, intensity = 46, range = 18 }) },
    steps = { events.get_item(item.lantern) },
  },
  ship.porthole(with { name = "Porthole", wall = "left", along = -1.9, height = 11.2 }),
  reacts { name = "PortholeTap", wall = "left", along = -1.9, height = 11.2, offset = 0.3,
           size = { 3.6, 3.6, 1 }, center = { 0, 0, -0.5 }, say = say.porthole,
           motion = events.shake { target = "Front/Porthole", by = { 0, 0, 2 }, seconds = 0.08,
                                   sfx = "sfx_button_metal_normal" } },

  hold.tarp(with { name = "Tarp", wall = "left", along = -10.2, size = { 3.2, 3.4, 3 },
                   offset = 1.8 }),
  reacts { name = "TarpTap", wall = "left", along = -10.2, height = 1.7, offset = 1.8,
           size = { 3.6, 3.6, 3.6 }, center = { 0, 0, -1.5 }, say = say.tarp,
           motion = events.shake { target = "Front/Tarp", by = { 0, 0.04, 0 }, position = true,
                                   seconds = 0.06, sfx = "sfx_cloth" } },
  hold.sacks(with { name = "Sacks", position = { 3.2, 0, 8.4 }, turn = 100, count = 3,
                    seed = 41 }),
  reacts { name = "SacksTap", position = { 3.8, 1.2, 8.4 }, size = { 4.2, 3.6, 4.4 },
           say = say.sacks,
           motion = events.shake { target = "Front/Sacks", by = { 0, 0.05, 0 }, position = true,
                                   seconds = 0.06, sfx = "sfx_cloth" } },

  -- The right wall: the purser's corner, the tally board, the cargo hook on its chain.
  -- The purser's desk, a crate with his papers on it, and his stool.
  hold.crate(with { name = "Desk", position = { 4.6, 0, -9.6 }, size = { 3.4, 2.8, 2.6 },
                    seed = 43, color = c.crateDark }),
  props.papers(with { name = "Papers", position = { 4.4, 2.8, -9.6 }, count = 3, turn = 12 }),
  reacts { name = "DeskTap", position = { 4.6, 1.8, -9.6 }, size = { 3.8, 3.8, 3.6 },
           say = say.desk,
           motion = events.shake { target = "Front/Papers", by = { 0, 6, 0 }, seconds = 0.1,
                                   sfx = "sfx_scroll" } },
  hold.stool(with { name = "Stool", position = { 3.4, 0, -6.6 } }),
  reacts { name = "StoolTap", position = { 3.4, 1, -6.6 }, size = { 3.6, 3.6, 3.6 },
           say = say.stool,
           motion = events.shake { target = "Front/Stool", by = { 0, 6, 0 }, seconds = 0.08,
                                   sfx = "sfx_interactive" } },
  events.spot {
    name = "Tally", wall = "right", along = tallyAlong, height = tallyHeight, offset = 0.3,
    size = { tallySize[1], tallySize[2], 1.2 }, center = { 0, 0, -0.6 },
    -- Far enough back that the tally marks at the board's left stand in the picture too.
    camera = { 0, -0.9, -17.8 }, target = { 0, -0.9, 0 }, hint = { "Front/Tally" },
    children = tallyChildren,
  },
  hold.satchel(with { name = "SatchelModel", wall = "right", along = tallyAlong - 6.7,
                      height = 9.6 }),
  events.object {
    name = "Satchel", wall = "right", along = tallyAlong - 6.7, height = 8.3, offset = 0.3,
    size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.8 }, cursor = "get",
    hint = { "Front/SatchelModel" },
    steps = {
      events.turn_to { target = "Front/SatchelModel/Flap", to = { -70, 0, 0 }, seconds = 0.35,
                       sfx = "sfx_cloth" },
      events.show { show = { "Front/SatchelEmpty" } },
      events.say(say.satchel),
      events.get_item(item.left),
    },
  },
  reacts { name = "SatchelEmpty", active = false, wall = "right", along = tallyAlong - 6.7,
           height = 8.3, offset = 0.3, size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.8 },
           say = say.satchelEmpty,
           motion = events.sway("Front/SatchelModel", 4, 0.15, "sfx_cloth") },
  events.quiet(hold.hookChain(with { name = "Chain", wall = "right", along = -hookX,
                                     height = hookTop, drop = hookDrop, out = 2.2 })),
  events.object {
    name = "Hook", position = { hookX, hookTop - hookDrop - 0.3, -12 + 0.3 + 2.2 },
    cursor = "get", size = { 3.6, 3.8, 3.6 }, center = { 0, -1, 0 }, hint = { "Front/Hook/Model" },
    children = { hold.cargoHook(with { name = "Model", turn = 90, size = 1.1 }) },
    steps = {
      events.show { show = { "Front/ChainTap" } },
      events.get_item(item.hook),
      events.say(say.hookTaken),
    },
  },
  reacts { name = "ChainTap", active = false, position = { hookX, hookTop - 3, -9.5 },
           size = { 3.6, 5, 3.6 }, say = say.chain,
           motion = events.sway("Front/Chain", 4, 0.2, "sfx_button_metal_normal") },
  events.quiet(ship.ropeCoil(with { name = "Hawser", position = { -6.4, 0, -6.6 },
                                    radius = 1.7, turns = 6, thickness = 0.2, turn = 30 })),
  events.quiet(ship.ropeCoil(with { name = "Hawser2", position = { -9.2, 0, -3.4 },
                                    radius = 1.3, turns = 5, thickness = 0.18, turn = 160 })),
  reacts { name = "Hawser2Tap", position = { -9.2, 0.6, -3.4 }, size = { 3.6, 3.6, 3.6 },
           say = say.hawser,
           motion = events.shake { target = "Front/Hawser2", by = { 0, 8, 0 }, seconds = 0.1,
                                   sfx = "sfx_cloth" } },
  props.goldBag(with { position = { -10.6, 0.1, -1.2 }, turn = 200, size = 0.5 }),
  room.gold { position = { -10.6, 0.7, -1.2 }, size = { 3.8, 3.8, 3.8 } },
  reacts { name = "HawserTap", position = { -7, 0.6, -6 }, size = { 4.4, 3.6, 4.4 },
           say = say.hawser,
           motion = events.shake { target = "Front/Hawser", by = { 0, 8, 0 }, seconds = 0.1,
                                   sfx = "sfx_cloth" } },
  -- The crate the hook last lifted, left standing under it.
  events.quiet(hold.crate(with { name = "Crate", position = { hookX + 0.4, 0, -7.6 }, turn = 8,
                                 size = { 3, 3, 3 }, stencil = "diamond", seed = 21 })),
  reacts { name = "CrateTap", position = { hookX + 0.4, 1.5, -7.6 }, size = { 3.6, 3.6, 3.6 },
           say = say.crates },
}

-- ---- always shown: the deck, the flags and their shows ---------------------------------------

local shared = {
  ship.deck { palette = c },

  { name = "LanternHung", active = false },
  { name = "Pinned1", active = false },
  { name = "Pinned2", active = false },
  { name = "Pinned3", active = false },
  { name = "PairsDone", active = false },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "LanternHung" }, play = "LightsUp" },
    { when = { "Pinned1", "Pinned2", "Pinned3" }, play = "PlanDone" },
    { when = { "PairsDone" }, play = "CrateOpens" },
    { when = { "Unlocked" }, play = "HatchOpens" },
  },
  events.object {
    name = "LightsUp",
    steps = {
      events.show { show = { "Back/LanternHook/Hung" } },
      events.light(true),
      events.show { show = { "Back/PageB", "Back/PageC" } },
      events.colliders { on = { "Back/Net" }, off = { "Back/NetDark" } },
      events.say(say.lit),
    },
  },
  events.object {
    name = "PlanDone",
    steps = {
      events.hold("Front/Tally", 0.5),
      events.say(say.plan),
    },
  },
  events.object {
    name = "CrateOpens",
    steps = {
      events.colliders { off = { "Back/HerCrateTap" } },
      events.shake { target = "Back/HerCrate/Flap/Lashing", by = { 0, 0.1, 0 }, position = true,
                     seconds = 0.1, sfx = "sfx_cloth" },
      events.turn_to { target = "Back/HerCrate/Flap", to = { -82, 0, 0 }, seconds = 0.9,
                       sfx = "sfx_door_open" },
      events.show { show = { "Back/Key" } },
      events.colliders { on = { "Back/Key" } },
      events.say(say.crateOpen),
      events.talk(tock.crate, "Back/HerCrate"),
    },
  },
  events.object {
    name = "HatchOpens",
    steps = {
      events.move { target = "Back/Hatch/Model/Leaf/Padlock/Shackle", by = { 0, 0.25, 0 },
                    seconds = 0.2, sfx = "sfx_equip_normal" },
      events.move { target = "Back/Hatch/Model/Leaf/Padlock", by = { 0, -0.8, -0.2 },
                    seconds = 0.3, sfx = "sfx_door_metal" },
      events.show { show = { "Back/Hatch/Model/Beyond" } },
      events.turn_to { target = "Back/Hatch/Model/Leaf", to = { 0, -100, 0 }, seconds = 1.1,
                       sfx = "sfx_door_open" },
      events.say(say.hatchOpen),
      events.clear(),
    },
  },
}

return room.room {
  stage = 23, music = "bgm_4", light = false, ambient = { 0.09, 0.12, 0.12 },
  back = back, front = front, shared = shared,
}
