-- Event lists: tappable objects that play their steps in order, and the steps themselves.
--
--   events.object {
--     name = "Drawer", position = { 11, 3, -4 }, size = { 4, 4, 4 },
--     steps = { events.move { target = "Back/Drawer/Box", by = { 0, 0, 2 }, seconds = 0.4 },
--               events.say(12) },
--   }
--
-- Each step lives on a child of its object ("Step1", "Step2", ... and "Missing1", ... for the
-- list played when a wanted item is missing), so a step's parent is the object tapped: that is the
-- object a pickup hides and whose name the analytics events carry. Paths to other objects are
-- from the room's root ("Back/Drawer/Box"). room.room resolves the steps' own references.
local S = require "kit.shape"

local events = {}

events.cursor = { empty = 0, dont = 1, get = 2, use = 3, interact = 4, zoom = 5 }

local sfxNames = {
  "sfx_none", "sfx_beep", "sfx_button_metal_heavy", "sfx_button_metal_normal",
  "sfx_button_plastic_light", "sfx_button_plastic_normal", "sfx_button_screen", "sfx_cabinet",
  "sfx_cloth", "sfx_door_electronic", "sfx_door_metal", "sfx_door_open", "sfx_drawer",
  "sfx_equip_heavy", "sfx_equip_normal", "sfx_error", "sfx_failed", "sfx_interactive",
  "sfx_lever", "sfx_locked", "sfx_pulse", "sfx_rolling_rough", "sfx_scifi_apear", "sfx_scroll",
  "sfx_stabilization", "sfx_swoosh",
}
events.sfx = {}
for i, name in ipairs(sfxNames) do
  events.sfx[name] = i - 1
end

local function sfx(name)
  if name == nil then return nil end
  local v = events.sfx[name]
  assert(v, "unknown sound " .. tostring(name))
  return v
end

local function ref(path, component)
  return { ["$ref"] = path, component = component }
end
events.ref = ref

-- A reference to a child of the object that holds the lists (from one of its steps too),
-- resolved by room.room.
local function own(child, component)
  return { ["$own"] = child, component = component }
end
events.own = own

local function refs(paths, component)
  local out = {}
  for i, p in ipairs(paths or {}) do
    out[i] = ref(p, component)
  end
  return out
end

local function vec(v)
  v = v or {}
  return v[1] or 0, v[2] or 0, v[3] or 0
end

-- ---- steps --------------------------------------------------------------------------------

-- Shows objects, then hides others, each after `every` seconds.
function events.show(t)
  return { type = "MyEvent_Active", obj_active = refs(t.show), obj_inactive = refs(t.hide),
           activeSec = t.every or 0, sfx = sfx(t.sfx) }
end

-- Switches colliders on, then others off, each after `every` seconds.
function events.colliders(t)
  -- No component name: the field takes whichever collider the object has (box, sphere...).
  return { type = "MyEvent_Collider", col_active = refs(t.on),
           col_inactive = refs(t.off), activeSec = t.every or 0 }
end

-- Plays animations (paths of objects with an Animation) one after another.
function events.animate(t)
  return { type = "MyEvent_Animation", anims = refs(t.anims, "Animation"), sfx = sfx(t.sfx) }
end

-- Puts the item into the inventory; the tapped object vanishes. Last in its list.
function events.get_item(id)
  return { type = "MyEvent_GetItem", id = id }
end

-- The camera into a spot: where it stands and what it looks at (paths of two objects).
function events.zoom_in(camera, target)
  return { type = "MyEvent_Zoom", _zoom_type = 0, tr_zoom_camera = ref(camera, "Transform"),
           tr_zoom_target = ref(target, "Transform") }
end

function events.zoom_out()
  return { type = "MyEvent_Zoom", _zoom_type = 1 }
end

-- Lifts an object into the close-up, `distance` (default 6) from the close-up's camera, where a
-- drag turns the view round it. `target` is a child of the tapped object (its model, without a
-- tap area of its own): closing the close-up puts it back under the tapped object as it was.
function events.view(target, distance)
  return { type = "MyEvent_ObjectView", obj_target = ref(target), viewDistance = distance }
end

local function tween(t, kind)
  local step = { type = "MyEvent_Tween", tweenType = kind, target = ref(t.target, "Transform"),
                 duration = t.seconds or 0.5, curve = t.curve, sfx = sfx(t.sfx) }
  return step
end

-- Moves the target by an offset along its own axes, once per room (back again with back = true).
function events.move(t)
  local step = tween(t, 0)
  step.moveX, step.moveY, step.moveZ = vec(t.by)
  step.isReturn = t.back or false
  return step
end

-- Turns the target by angles about its own axes, on every play.
function events.turn(t)
  local step = tween(t, 1)
  step.rotX, step.rotY, step.rotZ = vec(t.by)
  step.isTurn = true
  return step
end

-- Turns the target to angles, once per room.
function events.turn_to(t)
  local step = tween(t, 1)
  step.rotX, step.rotY, step.rotZ = vec(t.to)
  step.isTurn = false
  return step
end

-- Shakes the target out and back: turning (the default) or moving with position = true.
function events.shake(t)
  local step = tween(t, 2)
  step.shakeX, step.shakeY, step.shakeZ = vec(t.by)
  step.shakeType = t.position and 1 or 0
  return step
end

-- Holds the list still for about `seconds`, so that what just happened can be seen: a shake of
-- the target by nothing, out and back.
function events.hold(target, seconds)
  return events.shake { target = target, by = { 0, 0, 0 }, seconds = (seconds or 0.6) / 2 }
end

-- A locked leaf tried: it turns a degree or two about its hinges (local y) and back.
function events.rattle(target)
  return events.shake { target = target, by = { 0, 1.5, 0 }, seconds = 0.05, sfx = "sfx_locked" }
end

-- Something hanging knocked: it swings by `degrees` about its local z and back.
function events.sway(target, degrees, seconds, sound)
  return events.shake { target = target, by = { 0, 0, degrees }, seconds = seconds or 0.18,
                        sfx = sound }
end

-- Speech bubbles (an event-dialogue id) over an object; a line of narration; the ending card.
function events.talk(id, at)
  return { type = "MyEvent_DialogueEvent", id = id, tr_pos = ref(at, "Transform") }
end

function events.say(id)
  return { type = "MyEvent_DialogueNormal", myTextId = id }
end

function events.ending(id)
  return { type = "MyEvent_EndingText", textId = id }
end

function events.light(on)
  return { type = "MyEvent_Light", isLightON = on }
end

-- Clears the stage.
function events.clear()
  return { type = "MyEvent_Clear" }
end

-- ---- objects ------------------------------------------------------------------------------

-- Marks a child whose own references (events.own) name its siblings, the other children of its
-- parent, as a step's do: a keypad's keys point at the "Lock" beside them. Returns the object.
function events.ownedByParent(object)
  object["$fromParent"] = true
  return object
end

local function stepObjects(list, prefix, children)
  local out = {}
  for i, step in ipairs(list or {}) do
    local name = prefix .. i
    children[#children + 1] = events.ownedByParent({ name = name, components = { step } })
    out[i] = own(name, step.type)
  end
  return out
end

-- A tappable object with its event lists. Fields: name; position, rotation, or instead wall,
-- along, height and offset (default 0), to stand where a wall prop placed so stands, its tap area
-- then over the prop; scale, active; size (its box collider, at least 3.6 units across in the
-- world view), center; steps; missing (played when wants names items and none of them is
-- selected); wants (item ids); cursor (a name of events.cursor, "interact" by default); hint
-- (paths the search hint highlights); components (more components); children.
function events.object(t)
  local position, rotation = t.position, t.rotation
  if t.wall then position, rotation = S.place(t, 0, t.offset or 0) end
  local children = {}
  for _, c in ipairs(t.children or {}) do
    children[#children + 1] = c
  end
  local ctrl = {
    type = "MyEventCtrl",
    list_myEvent = stepObjects(t.steps, "Step", children),
    list_dontHaveItemEvent = stepObjects(t.missing, "Missing", children),
    cusorType = events.cursor[t.cursor or "interact"],
    useItem = t.wants ~= nil,
    useItemIds = t.wants,
    hintObjectTarget = refs(t.hint),
  }
  local components = { ctrl }
  if t.size then
    components[#components + 1] = { type = "BoxCollider", size = t.size, center = t.center }
  end
  for _, c in ipairs(t.components or {}) do
    components[#components + 1] = c
  end
  return { name = t.name, position = position, rotation = rotation, scale = t.scale,
           active = t.active, components = components, children = children }
end

-- A zoom spot: tapping it zooms in from `camera` (a position) towards `target` (a position),
-- both in the spot's own coordinates. Its pieces take taps only while zoomed, since the spot's
-- collider, which covers them, is off then. Extra steps follow the zoom.
function events.spot(t)
  local steps = { { type = "MyEvent_Zoom", _zoom_type = 0,
                    tr_zoom_camera = own("Camera", "Transform"),
                    tr_zoom_target = own("Target", "Transform") } }
  for _, s in ipairs(t.steps or {}) do
    steps[#steps + 1] = s
  end
  local children = {
    { name = "Camera", position = t.camera },
    { name = "Target", position = t.target },
  }
  for _, c in ipairs(t.children or {}) do
    children[#children + 1] = c
  end
  local o = {}
  for k, v in pairs(t) do
    o[k] = v
  end
  o.steps, o.children, o.cursor = steps, children, t.cursor or "zoom"
  return events.object(o)
end

-- A prop that only answers: a line in narration and, if given, one more step (a small motion).
-- Fields as events.object's placing ones, with say (a text id) and motion (a step).
function events.reacts(t)
  return events.object {
    name = t.name, active = t.active, position = t.position, rotation = t.rotation,
    wall = t.wall, along = t.along, height = t.height, offset = t.offset,
    size = t.size or { 3.6, 3.6, 3.6 }, center = t.center,
    steps = { events.say(t.say), t.motion },
  }
end

-- An object whose tap area starts off: it takes taps once a list switches it on.
function events.dormant(o)
  o.components[1].isCollider = false
  return o
end

-- Furniture that has its own tap area (the families' props) made to answer with `steps`: its
-- list goes on the prop's root, so the whole prop takes the touch.
function events.answers(prop, steps)
  local o = events.object { name = prop.name, steps = steps }
  prop.components = S.append(o.components, prop.components)
  prop.children = S.append(prop.children or {}, o.children)
  return prop
end

-- Furniture with its tap area taken away, so the room's objects over it take the touch instead.
function events.quiet(prop)
  local kept = {}
  for _, component in ipairs(prop.components or {}) do
    if component.type ~= "BoxCollider" then kept[#kept + 1] = component end
  end
  prop.components = kept
  return prop
end

return events
