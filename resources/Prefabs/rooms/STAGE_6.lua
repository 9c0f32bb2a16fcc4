-- Attic. The low door under the eaves (back) <- its keypad wants four figures, whose places carry
-- one to four dots <- the figures are found apart, each beside a shape: a circle and 5 on the
-- round window's hub (back), a star and 9 on a label inside the steamer trunk's lid (back), a
-- triangle and 2 on the foot board of the mirror under the dust sheet (front), a square and 7
-- inside the lid of the nailed crate (front), which the crowbar from the tool rail (back) prises
-- open <- the slate on the easel (back) gives their order as a count: one triangle, two circles,
-- three stars, four squares, fewer first as the dots say. So 2597; the door opens on the tower
-- stair and her letter on its first step. Crowbar 601. Tock sits on the birdcage (back); the gold
-- bag is tucked into the end of the rolled rug (back).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local attic = require "kit.props.attic"
local hall = require "kit.props.hall"
local keypad = require("kit.puzzles_keypad").keypad

local c = attic.palette
local crowbar = 601
local code = "2597"

-- Narration (Dialogue_Normal) and Tock's lines (Dialogue_Event).
local say = {
  locked = 601, slate = 602, crate = 603, gramophone = 604, birdcage = 605, dummy = 606,
  frames = 607, skylight = 608, trapdoor = 609, rocking = 610, opened = 611, boxes = 612,
  hat = 613, wardrobe = 614, drawers = 615, letter = 620,
}
local tock = { hello = 601, tower = 602 }

local function with(t)
  t.palette = c
  return t
end

-- A zoom spot over a clue that shows only once its lid or sheet is off: off until then.
local function laterSpot(t)
  local spot = events.spot(t)
  spot.components[1].isCollider = false
  return spot
end

-- ---- the back half: the eaves door, the round window, the slate ------------------------------

local door = { along = 2.5, width = 4.2, height = 8.2 }

local exitDoor = events.object {
  wall = "right", along = door.along,
  name = "ExitDoor", size = { 4.8, 8.8, 2.4 }, center = { 0, 4.4, -1.2 },
  hint = { "Back/ExitDoor" },
  steps = { events.say(say.locked), events.rattle("Back/ExitDoor/Door/Leaf") },
  children = {
    attic.eavesDoor(with { name = "Door", size = { door.width, door.height } }),
    -- The tower stair beyond, lit, and her letter on its first step.
    hall.passage(with { name = "Beyond", size = { door.width - 0.4, door.height }, active = false,
                        children = {
                          attic.letter(with { name = "Letter", position = { 0.2, 0.92, 2.1 },
                                              turn = 15 }),
                        } }),
  },
}

local back = {
  attic.walls(with { openings = { { from = door.along - door.width / 2,
                                    to = door.along + door.width / 2, top = door.height } } }),
  attic.rafters(with { braces = { { -11.6, 15.4, -8.6, 18.8 }, { 7.4, 15.6, 4.6, 18.8 } } }),

  -- The right wall: the gramophone, the keypad, the low door, the tool rail over the frames.
  exitDoor,
  keypad {
    kind = 6, wall = "right", along = -2.6, height = 5.4, answer = code, marks = { 1, 2, 3, 4 },
    hint = { "Back/Keypad" },
    solved = {
      events.hold("Back/Keypad/Display", 0.7),
      events.zoom_out(),
      events.colliders { off = { "Back/ExitDoor" } },
      events.move { target = "Back/ExitDoor/Door/Leaf/Bolt", by = { -0.9, 0, 0 }, seconds = 0.4,
                    sfx = "sfx_door_metal" },
      events.show { show = { "Back/ExitDoor/Beyond" } },
      events.turn_to { target = "Back/ExitDoor/Door/Leaf", to = { 0, 96, 0 }, seconds = 1.2,
                       sfx = "sfx_door_open" },
      events.say(say.opened),
      -- A moment on the open door before the page of her letter; once it is read, Tock looks up
      -- the stair and the room clears a little after his words.
      events.hold("Back/ExitDoor/Door/Leaf", 1),
      events.ending(say.letter),
      events.talk(tock.tower, "Back/Speaker"),
      events.hold("Back/ExitDoor/Door/Leaf", 2.4),
      events.clear(),
    },
  },
  events.object {
    wall = "right", along = -7.2, name = "Gramophone", size = { 3.6, 6.4, 3.6 },
    center = { 0, 3.2, -1.6 },
    children = { attic.gramophone(with { name = "Model", offset = 0.9 }) },
    steps = {
      events.say(say.gramophone),
      events.turn { target = "Back/Gramophone/Model/Record", by = { 0, 720, 0 }, seconds = 1.6,
                    sfx = "sfx_rolling_rough" },
    },
  },
  props.picture(with { wall = "right", along = -7.4, height = 9.4, size = { 2.2, 1.7 },
                       motif = "mountain", wood = true }),
  attic.lathPatch(with { wall = "right", along = -10.6, height = 5.2, size = { 1.8, 1.3 } }),
  attic.toolRail(with { wall = "right", along = 8.8, height = 9.2 }),
  events.object {
    wall = "right", along = 8.24, height = 9.2, offset = 0.75,
    name = "Crowbar", cursor = "get", size = { 3.6, 4.2, 1.8 }, center = { 0, -1.7, -0.5 },
    hint = { "Back/Crowbar" },
    children = { attic.crowbar(with { name = "Model" }) },
    steps = { events.get_item(crowbar) },
  },
  events.object {
    wall = "right", along = 9.6, name = "Frames", size = { 3.6, 4.4, 2.4 },
    center = { 0, 2.2, -1.2 },
    children = { attic.frames(with { name = "Stack", offset = 0.2 }) },
    steps = {
      events.say(say.frames),
      events.shake { target = "Back/Frames/Stack", by = { 4, 0, 0 }, seconds = 0.08,
                     sfx = "sfx_cabinet" },
    },
  },

  -- The left wall: the hat stand, the slate, the round window, the trunk, the birdcage, the rug.
  events.object {
    wall = "left", along = 10.4, offset = 1.4, name = "HatStand", size = { 3.6, 8.4, 3.6 },
    center = { 0, 4.2, 0 },
    children = { attic.hatStand(with { name = "Stand" }) },
    steps = {
      events.say(say.hat),
      events.sway("Back/HatStand/Stand/Hat", 10, 0.15, "sfx_cloth"),
    },
  },
  events.spot {
    wall = "left", along = 5.2, height = 6, offset = 2.7, name = "Slate",
    size = { 4.8, 4.4, 1.6 }, center = { 0, 0, -0.4 }, hint = { "Back/Slate" },
    camera = { 0, 0, -9.9 }, target = { 0, 0, -0.4 },
    steps = { events.say(say.slate) },
    children = {
      attic.easel(with { name = "Easel", position = { 0, -6, 0 }, marks = {
        { "triangle", -1.45, 0.8, 0.6, 8 },
        { "circle", 0.55, 0.95, 0.6 }, { "circle", -0.55, -0.9, 0.6 },
        { "star", 1.5, 0.25, 0.62, 10 }, { "star", -0.95, -0.05, 0.62, -8 },
        { "star", 0.7, -0.8, 0.62, 20 },
        { "square", -1.6, -0.9, 0.5, 12 }, { "square", -0.35, 0.85, 0.5, -10 },
        { "square", 0.25, 0.05, 0.5, 25 }, { "square", 1.6, -0.85, 0.5, 5 },
      } }),
    },
  },
  events.spot {
    wall = "left", along = 2.2, height = 12.6, name = "Window", size = { 5.8, 5.8, 1.4 },
    center = { 0, 0, -0.7 }, hint = { "Back/Window" },
    camera = { 0, 0, -5.2 }, target = { 0, 0, -0.3 },
    children = {
      attic.roundWindow(with { name = "Frame", height = 12.6, mark = "circle", digit = "5",
                               patch = { near = 5, far = 13, shift = -3 } }),
    },
  },
  (function()
    local trunk = attic.steamerTrunk(with { name = "Model", mark = "star", digit = "9" })
    return events.object {
      wall = "left", along = -2.8, offset = 1.9, name = "Trunk", size = { 4.8, 3.6, 3.6 },
      center = { 0, 1.7, 0 }, hint = { "Back/Trunk" },
      children = {
        trunk,
        -- The label inside the lid, once the lid stands open.
        laterSpot {
          name = "Label", position = { 0, 3.68, 1.61 }, size = { 4.4, 3.6, 2.4 },
          camera = { 0, 1.4, -5.3 }, target = { 0, 0, 0 },
          steps = {
            events.shake { target = "Back/Trunk/Model/Clothes", by = { 0, 0.12, 0 },
                           position = true, seconds = 0.1, sfx = "sfx_cloth" },
          },
        },
      },
      steps = {
        events.colliders { off = { "Back/Trunk" } },
        events.move { target = "Back/Trunk/Model/Straps", by = { 0, -0.5, -0.4 }, seconds = 0.3,
                      sfx = "sfx_equip_normal" },
        events.show { hide = { "Back/Trunk/Model/Straps" } },
        events.turn_to { target = "Back/Trunk/Model/Lid", to = { 105, 0, 0 }, seconds = 0.8,
                         sfx = "sfx_cabinet" },
        events.colliders { on = { "Back/Trunk/Label" } },
      },
    }
  end)(),
  events.object {
    wall = "left", along = -7.8, offset = 1.3, name = "Birdcage", size = { 3.6, 3.6, 2.6 },
    center = { 0, 6.6, 0 },
    children = { attic.birdcage(with { name = "Cage", offset = 0 }) },
    steps = {
      events.say(say.birdcage),
      events.shake { target = "Back/Birdcage/Cage/Cage/Door", by = { 0, 35, 0 }, seconds = 0.3,
                     sfx = "sfx_interactive" },
    },
  },
  events.object {
    wall = "left", along = -7.8, height = 7.9, offset = 1.3, name = "Tock",
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1.5, 0 },
    children = { props.tock(with { name = "Owl", perch = "none", turn = -25 }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.hello, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { 10.7, 12.4, 7.8 } },
  attic.rolledRug(with { wall = "left", along = -10.4, offset = 0.5, turn = 90, length = 3.6 }),
  props.goldBag(with { name = "GoldBag", position = { 10.8, 0.05, 12.1 }, turn = 160,
                       size = 0.7 }),
  room.gold { position = { 10.8, 0.6, 12.1 } },
  -- Over the trunk: a shelf of her old books and a candle stub, and plaster fallen off the lath.
  props.wallShelf(with { wall = "left", along = -2.8, height = 9.4, size = { 4.6, 0.2, 1.2 },
    children = {
      props.bookStack(with { position = { -1.2, 0.1, 0 }, count = 3, turn = 10 }),
      props.candle(with { position = { 0.6, 0.1, 0 }, size = 0.8 }),
      props.vase(with { position = { 1.6, 0.1, 0 }, size = 0.9, shape = 2, color = c.iron }),
    } }),
  attic.lathPatch(with { wall = "left", along = -6.4, height = 14.2, size = { 2.6, 1.6 } }),
  attic.lathPatch(with { wall = "left", along = 9.4, height = 3.4, size = { 1.6, 1.1 } }),
  events.object {
    name = "Bulb", position = { 4.5, 19.1, -6.85 }, size = { 3.6, 4.4, 3.6 },
    center = { 0, -5, 0 },
    children = { attic.hangingBulb(with { name = "Model", length = 4 }) },
    steps = { events.sway("Back/Bulb/Model/Lamp", 9, 0.35, "sfx_interactive") },
  },
}

-- ---- the front half: the stored things ---------------------------------------------------------

local front = {
  attic.walls(with {}),
  attic.rafters(with { braces = { { -11.6, 15.4, -8.6, 18.8 } } }),
  attic.skylight(with { name = "SkylightFrame", x = -1.8, s = 1.6, size = { 2.7, 4.6 } }),
  events.object {
    name = "Skylight", position = { -1.8, 15.4, -8.4 }, size = { 3.6, 3.6, 3.6 },
    steps = { events.say(say.skylight) },
  },

  -- The right wall: the boxes in the corner, the wardrobe, the sheeted mirror, the dummy, the
  -- rocking chair.
  events.object {
    wall = "left", along = 10.4, name = "Boxes", size = { 3.8, 6, 3 }, center = { 0, 3, -1.5 },
    children = { attic.boxes(with { name = "Stack", offset = 0.2 }) },
    steps = {
      events.say(say.boxes),
      events.shake { target = "Front/Boxes/Stack", by = { 0, 0, 2 }, seconds = 0.08,
                     sfx = "sfx_equip_heavy" },
    },
  },
  events.object {
    wall = "right", along = -5.4, offset = 0.3, name = "Wardrobe", size = { 5, 10.4, 2.6 },
    center = { 0, 5.2, -1.3 },
    children = { attic.wardrobe(with { name = "Model", offset = 0, position = { 0, 0, -1.3 } }) },
    steps = {
      events.say(say.wardrobe),
      events.shake { target = "Front/Wardrobe/Model", by = { 0, 0, 1.2 }, seconds = 0.1,
                     sfx = "sfx_cabinet" },
    },
  },
  events.object {
    wall = "right", along = 0.8, offset = 1.5, name = "Sheet", size = { 4.4, 8.4, 3 },
    center = { 0, 4.2, 0 }, hint = { "Front/Sheet" },
    children = {
      attic.chevalMirror(with { name = "Mirror", offset = 0, position = { 0, 0, 0 } }),
      attic.dustSheet(with { name = "Cover", position = { 0, 0, 0 } }),
      laterSpot {
        name = "Foot", position = { 0, 1.05, -0.28 }, size = { 4.2, 3.6, 2.4 },
        camera = { 0, 1.2, -7.2 }, target = { 0, 0, 0 },
      },
    },
    steps = {
      events.colliders { off = { "Front/Sheet" } },
      events.move { target = "Front/Sheet/Cover/Sheet", by = { -1.2, -3, -1.5 }, seconds = 0.45,
                    sfx = "sfx_cloth" },
      events.show { show = { "Front/Sheet/Cover/Heap" }, hide = { "Front/Sheet/Cover/Sheet" } },
      events.colliders { on = { "Front/Sheet/Foot" } },
    },
  },
  events.object {
    wall = "right", along = 5.6, offset = 1.3, name = "Dummy", size = { 3.6, 8, 3.6 },
    center = { 0, 4, 0 },
    children = { attic.dummy(with { name = "Form" }) },
    steps = {
      events.say(say.dummy),
      events.shake { target = "Front/Dummy/Form/Body", by = { 0, 25, 0 }, seconds = 0.3,
                     sfx = "sfx_cloth" },
    },
  },
  events.object {
    position = { -9.8, 0, -8.6 }, rotation = { 0, 200, 0 }, name = "RockingChair",
    size = { 3.6, 6, 3.6 }, center = { 0, 3, 0 },
    children = { attic.rockingChair(with { name = "Model" }) },
    steps = {
      events.say(say.rocking),
      events.shake { target = "Front/RockingChair/Model/Chair", by = { 9, 0, 0 }, seconds = 0.5,
                     sfx = "sfx_interactive" },
    },
  },

  -- The left wall: the chest of drawers and its jars, the workbench under the clock cases, the
  -- crate, the pram.
  (function()
    local chest = props.cabinet(with { wall = "left", along = 7.4, size = { 4.4, 5, 2.4 },
                                       drawers = 3, pullKind = "knob", color = c.wood,
                                       name = "Drawers" })
    -- The middle drawer is missing.
    for _, child in ipairs(chest.children) do
      if child.name == "Drawer2" then child.active = false end
    end
    return chest
  end)(),
  events.object {
    -- A little proud of the chest's own box, so that it takes the touch before the drawers do.
    wall = "left", along = 7.4, offset = 0.3, name = "DrawersTap", size = { 4.6, 5.2, 3.0 },
    center = { 0, 2.6, -1.5 },
    steps = {
      events.say(say.drawers),
      events.shake { target = "Front/Drawers", by = { 0, 0, 0.8 }, seconds = 0.08,
                     sfx = "sfx_drawer" },
    },
  },
  attic.jars(with { wall = "left", along = 7.4, height = 5, offset = 1.2 }),
  attic.lathPatch(with { wall = "left", along = -4.6, height = 12.6, size = { 2.8, 1.8 } }),
  attic.lathPatch(with { wall = "right", along = 3.6, height = 9.2, size = { 1.6, 1.1 } }),
  props.picture(with { wall = "left", along = -9, height = 11.6, size = { 2.6, 2 },
                       motif = "sunset", wood = true }),
  props.picture(with { wall = "left", along = -1, height = 15.2, size = { 1.8, 2.3 },
                       motif = "moon" }),
  attic.cobweb(with { wall = "left", along = 11.7, height = 12.2, size = 2.4 }),
  attic.workbench(with { wall = "left", along = 2.4 }),
  attic.clockCases(with { wall = "left", along = 2.4, height = 9.4, width = 6.6 }),
  events.object {
    wall = "left", along = -3.6, offset = 2, name = "Crate", size = { 4.6, 3.6, 3.6 },
    center = { 0, 1.5, 0 }, wants = { crowbar }, hint = { "Front/Crate" },
    children = {
      attic.crate(with { name = "Box", position = { 0, 0, 0 } }),
      { name = "Bar", active = false, position = { -1.2, 2.5, -1.55 }, rotation = { 0, 0, 60 },
        children = { attic.crowbar(with { name = "Model" }) } },
    },
    -- As the kitchen does: the use only raises a flag, and the prising plays from the shared part.
    steps = {
      events.colliders { off = { "Front/Crate" } },
      events.show { show = { "Prised" } },
    },
    missing = {
      events.say(say.crate),
      events.shake { target = "Front/Crate/Box/Lid", by = { 0, 0.08, 0 }, position = true,
                     seconds = 0.05, sfx = "sfx_locked" },
    },
  },
  laterSpot {
    name = "CrateLid", position = { 11.6, 4.1, 3.6 }, rotation = { 0, 90, 0 },
    size = { 4.6, 3.6, 2.4 }, camera = { 0, 0.6, -5.6 }, target = { 0, 0, 0 },
  },
  events.object {
    wall = "left", along = -8.6, offset = 1.4, name = "Pram", size = { 4.4, 4.6, 3.6 },
    center = { 0, 2.3, 0 },
    children = { attic.pram(with { name = "Model" }) },
    steps = {
      events.shake { target = "Front/Pram/Model/Doll/Arm", by = { 0, 0, 35 }, seconds = 0.25,
                     sfx = "sfx_cloth" },
      events.shake { target = "Front/Pram/Model/Doll/Arm", by = { 0, 0, 35 }, seconds = 0.25 },
    },
  },
}

-- ---- always shown: the boards, the runner, the trapdoor; the crate's prising ------------------

local shared = {
  attic.floor(with {}),
  props.rug(with { position = { 2.6, 0, -1 }, size = { 4, 13 }, turn = 0 }),
  events.object {
    name = "Trapdoor", position = { -4.2, 0, 2.6 }, size = { 4, 3.6, 6.6 },
    center = { 0, 0.6, 1.2 },
    children = { attic.trapdoor(with { name = "Hatch" }) },
    steps = { events.say(say.trapdoor) },
  },

  { name = "Prised", active = false },
  room.conditions { { when = { "Prised" }, play = "CrateOpens" } },
  events.object {
    name = "CrateOpens",
    steps = {
      events.show { show = { "Front/Crate/Bar" }, sfx = "sfx_equip_heavy" },
      events.turn { target = "Front/Crate/Bar", by = { 0, 0, -25 }, seconds = 0.35,
                    sfx = "sfx_lever" },
      events.move { target = "Front/Crate/Box/Lid", by = { 0, 0.35, 0 }, seconds = 0.12 },
      events.show { hide = { "Front/Crate/Bar" } },
      events.turn_to { target = "Front/Crate/Box/Lid", to = { 100, 0, 0 }, seconds = 0.6,
                       sfx = "sfx_door_metal" },
      events.colliders { on = { "Front/CrateLid" } },
    },
  },
}

return room.room {
  stage = 6, music = "bgm_1", ambient = { 0.26, 0.31, 0.4 },
  back = back, front = front, shared = shared,
}
