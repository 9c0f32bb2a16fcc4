-- Archive, by lamplight. The stair door (back) is locked <- its key lies in the drawer under the
-- cabinet of doors (back), which opens once the cabinet's doors stand as the cards say <- which
-- doors: the holes that go through both punch cards, hung one over the other on the light box
-- (front) <- one card drops from the card sorter (back), the other is in her box on the top
-- shelf (front), reached once the library ladder is rolled along its rail (front).
-- Two threads open from the start: the sorter's card and the ladder's.
-- Punch cards 3101 (pinhole left, the sorter's) and 3102 (pinhole right, the shelf's), stair key
-- 3103. Tock perches on the cabinet of doors (back); the gold bag lies among the drawings in
-- the plan chest's open drawer (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local tower = require "kit.props.tower"
local archive = require "kit.props.archive"
local buttons = require "kit.puzzles_buttons"

local c = archive.palette
local item = { leftCard = 3101, rightCard = 3102, key = 3103 }
local say = {
  door = 3101, stand = 3102, sorter = 3103, sorterDone = 3104, highBox = 3105, ladder = 3106,
  boxCard = 3107, ladderDone = 3108, leftPin = 3109, rightPin = 3110, oneCard = 3111,
  twoCards = 3112, drawer = 3113, doorOpen = 3114, ledger = 3115, catalogue = 3116,
  rolls = 3117, planChest = 3118, window = 3119, shelves = 3120, gear = 3121, boxes = 3122,
  thermos = 3123, lamp = 3124, ledgers = 3125, globe = 3126, clock = 3127, drawing = 3128,
  train = 3129, works = 3130, lantern = 3131,
}
local tock = { perch = 3101, key = 3102 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local reacts, dormant = events.reacts, events.dormant

-- ---- the back half: the stair door, the cabinet of doors, the card sorter, the ledgers -------

local exitAlong = -7.2
local cabinetAlong, standHeight = 3.6, 4.6
local cabinetScale = 2.05
local sorterAlong = -5.6

-- The doors the cards leave open: every door of the cabinet is in the answer, one way or the
-- other, and four of them start open, one of those rightly.
local startOpen = { [1] = true, [6] = true, [9] = true, [12] = true }
local through = {}
for _, i in ipairs(archive.both()) do
  through[i] = true
end
local doorList = {}
for i = 1, archive.grid.columns * archive.grid.rows do
  doorList[i] = { must = through[i] and "open" or "closed", open = startOpen[i] }
end

local cabinet = buttons.doors {
  name = "Cabinet", wall = "left", along = cabinetAlong, offset = 0.5,
  height = standHeight + 0.15 + 2.45 * cabinetScale, columns = archive.grid.columns, angle = 55,
  doors = doorList, hint = { "Back/Cabinet", "Front/LightBox" },
  solved = { events.zoom_out(), events.show { show = { "DoorsSet" } } },
}
cabinet.scale = { cabinetScale, cabinetScale, cabinetScale }
-- Scaled up, the spot's tap area would reach out over the stand: keep it to the cabinet's depth.
for _, component in ipairs(cabinet.components) do
  if component.type == "BoxCollider" then
    component.size[3], component.center = 0.7, { 0, 0, -0.35 }
  end
end

-- The first steps of the stair beyond the door, each a little higher and nearer the wall.
local function stairSteps()
  local out = {}
  for k = 0, 5 do
    out[#out + 1] = { kind = "box", size = { 4.6, 0.5 + 0.95 * k, 0.14 },
                      position = { 0, (0.5 + 0.95 * k) / 2, -0.05 * (6 - k) } }
  end
  return out
end

local back = {
  tower.walls { palette = c, kind = "plaster", leftPosts = { -3.5 }, rightPosts = { -1.2, 10.6 },
                leftGaps = { { from = exitAlong - 3.1, to = exitAlong + 3.1, top = 12.3 } } },

  -- The left wall: the stair door, the cabinet of doors on its stand, Tock on top.
  events.object {
    name = "Exit", wall = "left", along = exitAlong, offset = 0.3, size = { 5.6, 11.6, 1 },
    center = { 0, 5.9, -0.5 }, wants = { item.key }, hint = { "Back/Exit" },
    children = {
      props.door(with { name = "Model", hinge = "left", color = c.woodDark, handle = "knob" }),
      -- The lit stair beyond, seen once the leaf swings: the stairwell's limewash in
      -- lamplight and the first steps rising away.
      {
        name = "Beyond", active = false, position = { 0, 0, -0.3 },
        children = {
          { name = "StairLight", position = { 0, 6, -1.5 },
            components = { { type = "Light", kind = 1, color = { 1, 0.78, 0.5 }, intensity = 22,
                             range = 9 } } },
          { name = "Steps", components = { {
            type = "MeshRenderer", color = "#9A8A74", smoothness = 0.15,
            emission = { 0.16, 0.11, 0.06 }, shape = stairSteps() } } },
        },
        components = {
          { type = "MeshRenderer", color = "#D8B888", smoothness = 0.1,
            emission = { 0.36, 0.24, 0.12 },
            shape = { { kind = "box", size = { 4.8, 11.6, 0.04 }, position = { 0, 5.8, 0.1 } } } },
        },
      },
    },
    steps = {
      events.colliders { off = { "Back/Exit" } },
      events.show { show = { "Unlocked" } },
    },
    missing = {
      events.say(say.door),
      events.rattle("Back/Exit/Model/Leaf"),
    },
  },
  events.answers(props.wallLamp(with { name = "Sconce", wall = "left", along = -2,
                                       height = 11.2, on = true, intensity = 30,
                                       shadeColor = "#6E9A6A" }),
                 { events.say(say.lamp),
                   events.sway("Back/Sconce", 4, 0.12, "sfx_button_metal_normal") }),
  archive.stand(with {
    name = "Stand", wall = "left", along = cabinetAlong, size = { 8, standHeight, 3 },
    inside = { archive.stairKey(with { name = "Key", active = false, size = 0.75,
                                       position = { 0, -0.3, 1.1 }, rotation = { 90, 0, 90 } }) },
  }),
  reacts { name = "StandTap", wall = "left", along = cabinetAlong, height = standHeight - 0.6,
           offset = 0.3, size = { 7.8, 3.6, 3.4 }, center = { 0, 0, -1.7 }, say = say.stand,
           motion = events.shake { target = "Back/Stand/Drawer", by = { 0, 0, -0.06 },
                                   position = true, seconds = 0.05, sfx = "sfx_locked" } },
  cabinet,
  events.object {
    name = "Tock", wall = "left", along = exitAlong + 1.6, height = 12.35, offset = 0.9,
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1.4, 0 },
    children = { props.tock(with { name = "Owl", turn = -30, scale = { 0.75, 0.75, 0.75 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Back/TockSpeaker"),
    },
  },
  { name = "TockSpeaker", position = { 10.6, 16, -exitAlong - 1.6 } },
  events.answers(tower.gear(with { name = "Wheel", wall = "left", along = 9.9, height = 14.2,
                                   radius = 1.5, spin = true }),
                 { events.say(say.gear), events.hold("Back/Wheel", 0.3) }),
  archive.boxes(with { name = "FloorBoxes", position = { -10.2, 0, -9.6 }, turn = 180,
                       count = 2 }),
  archive.boxes(with { name = "FloorBoxesTop", position = { -10.1, 1.9, -9.7 }, turn = 172,
                       count = 1, tall = 1.6 }),
  reacts { name = "FloorBoxesTap", position = { -10.2, 1.6, -9.6 }, size = { 3.6, 3.6, 3.6 },
           say = say.boxes,
           motion = events.shake { target = "Back/FloorBoxesTop", by = { 0, 6, 0 },
                                   seconds = 0.08, sfx = "sfx_cloth" } },

  -- The right wall: the card sorter, a great wheel of the clock, the ledgers' bookcase.
  archive.cardSorter(with { name = "Sorter", wall = "right", along = sorterAlong }),
  events.object {
    name = "SorterTap", wall = "right", along = sorterAlong, height = 3.6, offset = 0.3,
    size = { 6.6, 7.2, 3.6 }, center = { 0, 0, -1.8 }, cursor = "get",
    hint = { "Back/Sorter" },
    children = {
      archive.card(with { name = "Dropped", active = false, holes = archive.cards.left,
                          pin = "left", position = { -1.7, 0.2, -2.9 }, rotation = { 80, 0, 0 },
                          scale = { 0.5, 0.5, 0.5 } }),
    },
    steps = {
      events.colliders { off = { "Back/SorterTap" } },
      events.turn { target = "Back/Sorter/Crank", by = { 360, 0, 0 }, seconds = 0.8,
                    sfx = "sfx_rolling_rough" },
      events.show { show = { "Back/SorterTap/Dropped", "Back/SorterDone" },
                    sfx = "sfx_button_plastic_light" },
      events.say(say.sorter),
      events.get_item(item.leftCard),
    },
  },
  reacts { name = "SorterDone", active = false, wall = "right", along = sorterAlong,
           height = 3.6, offset = 0.3, size = { 6.6, 7.2, 3.6 }, center = { 0, 0, -1.8 },
           say = say.sorterDone,
           motion = events.turn { target = "Back/Sorter/Crank", by = { 360, 0, 0 },
                                  seconds = 0.8, sfx = "sfx_rolling_rough" } },
  events.answers(tower.works(with { name = "Works", wall = "right", along = sorterAlong - 2.4,
                                   height = 6.9, shaftTop = 11.4 }),
                 { events.say(say.works), events.hold("Back/Works", 0.3) }),
  events.answers(props.wallClock(with { name = "Clock", wall = "left", along = -2,
                                        height = 15.4 }),
                 { events.say(say.clock),
                   events.sway("Back/Clock", 3, 0.2, "sfx_button_metal_normal") }),
  events.answers(props.bookcase(with { name = "Ledgers", wall = "right", along = 5.2, seed = 31 }),
                 { events.say(say.ledgers),
                   events.shake { target = "Back/Ledgers/Shelf2", by = { 0, 0, -0.06 },
                                  position = true, seconds = 0.06, sfx = "sfx_scroll" } }),
  archive.lectern(with { name = "Lectern", position = { 0.6, 0, -8.4 }, turn = 10 }),
  reacts { name = "LecternTap", position = { 0.6, 3, -8.4 }, size = { 3.6, 5, 3.6 },
           say = say.ledger,
           motion = events.shake { target = "Back/Lectern/Book/Ribbon", by = { 0, 0, 8 },
                                   seconds = 0.2, sfx = "sfx_scroll" } },

  -- The floor: her reading table with her thermos and a green lamp, a chair, the rug.
  props.table(with { name = "Table", position = { 4.4, 0, 3.6 }, width = 6, turn = 90,
                     children = {
                       props.papers(with { position = { 0.4, 0, 0.6 }, count = 3, turn = 12 }),
                       events.quiet(props.tableLamp(with {
                         name = "Lamp", position = { -2, 0, -0.6 }, on = true, intensity = 26,
                         shadeColor = "#4E8A5A" })),
                       props.cup(with { name = "Thermos", position = { 1.8, 0, -0.4 } }),
                     } }),
  reacts { name = "TableTap", position = { 4.4, 3.6, 3.6 }, size = { 4.4, 3.6, 6 },
           say = say.thermos,
           motion = events.shake { target = "Back/Table/Thermos", by = { 0, 10, 0 },
                                   seconds = 0.1, sfx = "sfx_interactive" } },
  props.chair(with { name = "Chair", position = { 1.6, 0, 3.2 }, turn = 90 }),
  props.rug(with { position = { 3, 0.02, 2 }, size = { 12, 8 } }),
}

-- ---- the front half: the light box, the tall shelves and their ladder, the plan chest --------

local lightAlong, lightHeight = -5.2, 8
local shelfAlong = 5.4
local ladderAlong, ladderFrom, ladderTo = 4.4, -2.8, 2.8

-- Where the cards hang on the light box: one pin each side; a card hung alone shows every hole
-- of it lit, both together show only the holes that go through both.
local function hung(name, holes, pin, z, dark)
  local card = archive.card(with { name = name, holes = holes, pin = pin,
                                   position = { 0, 0.2, z } })
  -- Against the lit glass a card reads darker than in the hand, the one behind darker still.
  card.children[1].components[1].color = dark and "#857250" or c.paperDark
  return card
end

local lightBox = events.spot {
  name = "LightBox", wall = "right", along = lightAlong, height = lightHeight, offset = 0.3,
  size = { 5.6, 7, 1.4 }, center = { 0, 0, -0.7 }, camera = { 0, -1.0, -10.2 },
  target = { 0, -1.0, 0 }, hint = { "Front/LightBox" },
  children = {
    archive.lightBox(with { name = "Model" }),
    hung("LeftCard", archive.cards.left, "left", -0.12),
    hung("RightCard", archive.cards.right, "right", -0.12),
    { name = "Both", active = false, children = {
      hung("Front", archive.cards.left, "left", -0.16),
      hung("Under", archive.cards.right, "right", -0.11, true),
    } },
    events.object {
      name = "PinLeft", position = { -1.05, 0.2, -0.3 }, size = { 2.1, 5.2, 0.3 },
      wants = { item.leftCard }, hint = { "Front/LightBox/PinLeft" },
      steps = {
        events.colliders { off = { "Front/LightBox/PinLeft" } },
        events.show { show = { "LeftHung" }, sfx = "sfx_button_plastic_light" },
      },
      missing = { events.say(say.leftPin) },
    },
    events.object {
      name = "PinRight", position = { 1.05, 0.2, -0.3 }, size = { 2.1, 5.2, 0.3 },
      wants = { item.rightCard }, hint = { "Front/LightBox/PinRight" },
      steps = {
        events.colliders { off = { "Front/LightBox/PinRight" } },
        events.show { show = { "RightHung" }, sfx = "sfx_button_plastic_light" },
      },
      missing = { events.say(say.rightPin) },
    },
  },
}
for _, child in ipairs(lightBox.children) do
  if child.name == "LeftCard" or child.name == "RightCard" then child.active = false end
end

local front = {
  tower.walls { palette = c, kind = "plaster", leftPosts = { -11 }, rightPosts = { -1.9 },
                leftGaps = { { from = -8.95, to = -3.25, bottom = 4.6, top = 14.35 } } },

  -- The left wall: the window over the town, the tall shelves, the ladder on its rail.
  events.answers(tower.window(with { name = "Window", wall = "left", along = -6.1, height = 5.2,
                                     hour = "lamplight" }),
                 { events.say(say.window), events.hold("Front/Window", 0.3) }),
  events.answers(tower.lantern(with { name = "Lantern", wall = "left", along = -10.4,
                                      height = 9.6 }),
                 { events.say(say.lantern),
                   events.sway("Front/Lantern/Lantern", 5, 0.2, "sfx_button_metal_normal") }),
  events.answers(props.bookcase(with { name = "Shelves", wall = "left", along = shelfAlong,
                                       seed = 7, size = { 8.7, 13.7, 2.6 } }),
                 { events.say(say.shelves),
                   events.shake { target = "Front/Shelves/Shelf3", by = { 0, 0, -0.06 },
                                  position = true, seconds = 0.06, sfx = "sfx_scroll" } }),
  -- Her box, on top of the shelves: stamped with her mark, out of reach from the floor.
  archive.boxes(with { name = "HerBox", wall = "left", along = shelfAlong + 1.8,
                       height = 13.7, offset = 1.3, count = 1, color = c.ink }),
  archive.boxes(with { name = "TopBoxes", wall = "left", along = shelfAlong - 2, height = 13.7,
                       offset = 1.3, count = 3 }),
  events.object {
    name = "HighBox", wall = "left", along = shelfAlong + 1.8, height = 14.6, offset = 0.3,
    size = { 3.6, 3.6, 3 }, center = { 0, 0, -1.5 }, hint = { "Front/HerBox" },
    steps = { events.say(say.highBox),
              events.shake { target = "Front/HerBox", by = { 0, 0, 3 }, seconds = 0.06 } },
  },
  dormant(events.object {
    name = "BoxCard", wall = "left", along = shelfAlong + 1.8, height = 14.6, offset = 0.3,
    size = { 3.6, 3.6, 3 }, center = { 0, 0, -1.5 }, cursor = "get",
    hint = { "Front/HerBox" },
    steps = {
      events.move { target = "Front/HerBox", by = { 0, 0, -0.8 }, seconds = 0.3,
                    sfx = "sfx_drawer" },
      events.say(say.boxCard),
      events.get_item(item.rightCard),
    },
  }),
  archive.railLadder(with { name = "Ladder", wall = "left", along = ladderAlong,
                            from = 0.9, to = 9.9, rail = 12.6, out = 3.0,
                            at = ladderFrom }),
  events.object {
    name = "LadderTap", wall = "left", along = ladderAlong + ladderFrom, height = 5.5,
    offset = 2.8, size = { 3.6, 10, 3 }, center = { 0, 0, -1.5 }, hint = { "Front/Ladder" },
    steps = {
      events.colliders { off = { "Front/LadderTap", "Front/HighBox" } },
      events.move { target = "Front/Ladder/Ladder", by = { ladderTo - ladderFrom, 0, 0 },
                    seconds = 1.2, sfx = "sfx_rolling_rough" },
      events.show { show = { "Front/LadderDone" } },
      events.colliders { on = { "Front/BoxCard" } },
      events.say(say.ladder),
    },
  },
  reacts { name = "LadderDone", active = false, wall = "left", along = ladderAlong + ladderTo,
           height = 5.5, offset = 2.8, size = { 3.6, 9, 3 }, center = { 0, -0.5, -1.5 },
           say = say.ladderDone,
           motion = events.shake { target = "Front/Ladder/Ladder", by = { 0.05, 0, 0 },
                                   position = true, seconds = 0.05,
                                   sfx = "sfx_button_metal_heavy" } },
  archive.rollBin(with { name = "Rolls", position = { 9.8, 0, 9.2 } }),
  reacts { name = "RollsTap", position = { 9.8, 2.4, 9.2 }, size = { 3.6, 4.8, 3.6 },
           say = say.rolls,
           motion = events.shake { target = "Front/Rolls", by = { 3, 0, 0 }, seconds = 0.08,
                                   sfx = "sfx_scroll" } },

  -- The right wall: the light box over its table, the plan chest, the catalogue.
  lightBox,
  props.sideTable(with { name = "LightTable", wall = "right", along = lightAlong,
                         offset = 1.6 }),
  archive.planChest(with { name = "PlanChest", wall = "right", along = 3.6, open = 2 }),
  reacts { name = "PlanChestTap", wall = "right", along = 5.2, height = 2.2, offset = 0.3,
           size = { 5, 4.4, 4 }, center = { 0, 0, -2 }, say = say.planChest,
           motion = events.shake { target = "Front/PlanChest/Drawer4", by = { 0, 0, -0.3 },
                                   position = true, seconds = 0.12, sfx = "sfx_drawer" } },
  props.goldBag(with { position = { -1.6, 2.66, -7.3 }, turn = 160, size = 0.6 }),
  room.gold { position = { -1.6, 3.0, -7.4 }, size = { 3.6, 3.6, 3.6 } },
  archive.catalogue(with { name = "Catalogue", wall = "right", along = 10 }),
  reacts { name = "CatalogueTap", wall = "right", along = 10, height = 2.8, offset = 0.3,
           size = { 4.4, 5.6, 3 }, center = { 0, 0, -1.5 }, say = say.catalogue,
           motion = events.shake { target = "Front/Catalogue/Fronts", by = { 0, 0, -0.05 },
                                   position = true, seconds = 0.05, sfx = "sfx_drawer" } },
  props.globe(with { name = "Globe", position = { 1.2, 0, -3.8 } }),
  reacts { name = "GlobeTap", position = { 1.2, 2, -3.8 }, size = { 3.6, 4, 3.6 },
           say = say.globe,
           motion = events.turn { target = "Front/Globe", by = { 0, 40, 0 }, seconds = 0.5,
                                  sfx = "sfx_rolling_rough" } },
  events.answers(props.wallLamp(with { name = "Sconce", wall = "right", along = -0.6,
                                       height = 11.4, on = true, intensity = 30,
                                       shadeColor = "#6E9A6A" }),
                 { events.say(say.lamp),
                   events.sway("Front/Sconce", 4, 0.12, "sfx_button_metal_normal") }),
  archive.drawing(with { name = "DialDrawing", wall = "right", along = 4.4, height = 9.6,
                         size = { 5.2, 3.8 } }),
  reacts { name = "DialDrawingTap", wall = "right", along = 4.4, height = 9.6, offset = 0.2,
           size = { 5.2, 3.8, 1 }, center = { 0, 0, -0.5 }, say = say.drawing,
           motion = events.sway("Front/DialDrawing", 2, 0.15, "sfx_cloth") },
  archive.drawing(with { name = "TrainDrawing", wall = "right", along = 9.8, height = 9.8,
                         size = { 3.4, 4.2 }, kind = "train" }),
  reacts { name = "TrainDrawingTap", wall = "right", along = 9.8, height = 9.8, offset = 0.2,
           size = { 3.6, 4.2, 1 }, center = { 0, 0, -0.5 }, say = say.train,
           motion = events.sway("Front/TrainDrawing", 2, 0.15, "sfx_cloth") },
  props.rug(with { name = "Rug", position = { -1, 0.02, 1.5 }, size = { 10, 7 } }),
}

-- ---- always shown: the floor, the flags and their shows -----------------------------------

local shared = {
  tower.floor { palette = c, kind = "boards" },

  { name = "LeftHung", active = false },
  { name = "RightHung", active = false },
  { name = "DoorsSet", active = false },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "LeftHung" }, play = "LeftShows" },
    { when = { "RightHung" }, play = "RightShows" },
    { when = { "LeftHung", "RightHung" }, play = "Overlay" },
    { when = { "DoorsSet" }, play = "DrawerOpens" },
    { when = { "Unlocked" }, play = "DoorOpens" },
  },
  events.object { name = "LeftShows", steps = {
    events.show { show = { "Front/LightBox/LeftCard" } }, events.say(say.oneCard) } },
  events.object { name = "RightShows", steps = {
    events.show { show = { "Front/LightBox/RightCard" } }, events.say(say.oneCard) } },
  events.object {
    name = "Overlay",
    steps = {
      events.show { show = { "Front/LightBox/Both" },
                    hide = { "Front/LightBox/LeftCard", "Front/LightBox/RightCard" } },
      events.hold("Front/LightBox", 0.4),
      events.say(say.twoCards),
    },
  },
  events.object {
    name = "DrawerOpens",
    steps = {
      events.move { target = "Back/Stand/Drawer", by = { 0, 0, -1.9 }, seconds = 0.8,
                    sfx = "sfx_drawer" },
      events.show { show = { "Back/Stand/Drawer/Key" } },
      events.hold("Back/Stand", 0.8),
      events.say(say.drawer),
      events.show { hide = { "Back/Stand/Drawer/Key" } },
      events.talk(tock.key, "Back/TockSpeaker"),
      events.get_item(item.key),
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.show { show = { "Back/Exit/Beyond" }, hide = { "Back/Exit/Model/Doorway" },
                    sfx = "sfx_equip_normal" },
      events.turn_to { target = "Back/Exit/Model/Leaf", to = { 0, 100, 0 }, seconds = 1.2,
                       sfx = "sfx_door_open" },
      events.say(say.doorOpen),
      events.clear(),
    },
  },
}

return room.room {
  stage = 31, music = "bgm_5", ambient = { 0.3, 0.27, 0.24 },
  back = back, front = front, shared = shared,
}
