-- A room template, written as a description of the room:
--
--   local room = require "kit.room"
--   local events = require "kit.events"
--   return room.room {
--     stage = 1, music = "bgm_1", ambient = { 0.25, 0.32, 0.48 },
--     start = "Start",                 -- an events.object in `shared` whose list opens the room
--     back = { ... }, front = { ... }, -- each half: its two walls and their furniture
--     shared = { ... },                -- always shown: floor, middle furniture, watchers
--   }
--
-- The geometry the game assumes: +x right, +y up, +z forward; the floor is 24 by 24 about the
-- origin with its top at y = 0; the left wall stands at x = +12, the right wall at z = -12; all
-- stays under y = 30. The back half shows first; the front half is turned 180 degrees about y, so
-- both are authored in the coordinates they have while shown. A half sinks 30 units as it leaves.
--
-- Light is baked into the room's still meshes as it loads (occlusion and bounce per vertex), each
-- half with the shared part. What moves must not take part, or its shade would travel with it
-- and the shade it cast would stay behind, so room.room marks `bake = false` on every mesh under
-- an object that a step moves or turns (events.move, turn, turn_to), lifts into view
-- (events.view), hides (events.show's hide) or takes (the object of an events.get_item). A shake
-- comes back to rest and keeps its light. Anything else that moves for good (a part a puzzle's
-- code slides, a clip that opens something) sets `bake = false` on its MeshRenderer itself.
local room = {}

local music = { bgm_1 = 0, bgm_2 = 1, bgm_3 = 2, bgm_4 = 3, bgm_5 = 4, bgm_clear = 5 }
room.defaultAmbient = { 0.25, 0.32, 0.48, 1 }

local function list(t)
  local out = {}
  for _, v in ipairs(t or {}) do
    out[#out + 1] = v
  end
  return out
end

-- Turns the kit's own references ({ ["$own"] = "Step1" }) into paths from the room's root.
local resolve

local function resolveValue(v, base)
  if type(v) ~= "table" then return v end
  if v["$own"] then
    local path = base == "" and v["$own"] or (base .. "/" .. v["$own"])
    return { ["$ref"] = path, component = v.component }
  end
  for k, item in pairs(v) do
    v[k] = resolveValue(item, base)
  end
  return v
end

resolve = function(object, path, parentPath)
  local base = object["$fromParent"] and parentPath or path
  object["$fromParent"] = nil
  for i, c in ipairs(object.components or {}) do
    object.components[i] = resolveValue(c, base)
  end
  for _, child in ipairs(object.children or {}) do
    resolve(child, path == "" and child.name or (path .. "/" .. child.name), path)
  end
end

-- Marks every mesh under the objects that the room's steps move, turn, lift, hide or take with
-- `bake = false` (see the top of this file).
local moverSteps = { MyEvent_Tween = "target", MyEvent_ObjectView = "obj_target" }

local function unbake(object)
  for _, c in ipairs(object.components or {}) do
    if c.type == "MeshRenderer" then c.bake = false end
  end
  for _, child in ipairs(object.children or {}) do
    unbake(child)
  end
end

local function markMovers(root)
  local byPath, movers = {}, {}
  local function walk(object, path, parent)
    byPath[path] = object
    for _, c in ipairs(object.components or {}) do
      local field = moverSteps[c.type]
      -- A shake (tween type 2) comes back to rest.
      if field and c[field] and not (c.type == "MyEvent_Tween" and c.tweenType == 2) then
        movers[#movers + 1] = c[field]["$ref"]
      end
      if c.type == "MyEvent_Active" then
        for _, r in ipairs(c.obj_inactive or {}) do
          movers[#movers + 1] = r["$ref"]
        end
      end
      -- A step lives on a child of the object tapped, which is what a pickup takes.
      if c.type == "MyEvent_GetItem" and parent then movers[#movers + 1] = parent end
    end
    for _, child in ipairs(object.children or {}) do
      walk(child, path == "" and child.name or (path .. "/" .. child.name), path)
    end
  end
  walk(root, "", nil)
  for _, path in ipairs(movers) do
    if byPath[path] then unbake(byPath[path]) end
  end
end

-- The lights that come on at the clear: a warm point light over the room unless given.
local function clearLight(t)
  local lights = t or { { name = "Glow", position = { 0, 16, 0 },
                          components = { { type = "Light", kind = 1, color = { 1, 0.86, 0.6 },
                                           intensity = 30, range = 40 } } } }
  return {
    name = "ClearLight",
    components = { { type = "ClearLightCtrl", obj_root = { ["$ref"] = "ClearLight/Lights" } } },
    children = { { name = "Lights", active = false, children = lights } },
  }
end

function room.room(t)
  assert(t.stage, "a room needs its stage number")
  local children = {
    { name = "Front", rotation = { 0, 180, 0 }, children = list(t.front) },
    { name = "Back", children = list(t.back) },
  }
  for _, o in ipairs(t.shared or {}) do
    children[#children + 1] = o
  end
  children[#children + 1] = clearLight(t.clearLights)
  local manager = {
    type = "StageManager",
    myStage = t.stage,
    myBGM = music[t.music or "bgm_1"],
    isStartLightOn = t.light ~= false,
    ambientColor = t.ambient or room.defaultAmbient,
  }
  assert(manager.myBGM, "unknown music " .. tostring(t.music))
  if t.start then manager.myEventCtrl = { ["$ref"] = t.start, component = "MyEventCtrl" } end
  local root = { name = t.name or ("STAGE_" .. t.stage), components = { manager },
                 children = children }
  resolve(root, "", "")
  markMovers(root)
  return root
end

-- The room's hidden bag of gold: tapped, it gives its gold once per stage for good.
function room.gold(t)
  return { name = t.name or "Gold", position = t.position, rotation = t.rotation,
           components = { { type = "GoldItem" },
                          { type = "BoxCollider", size = t.size or { 3.6, 3.6, 3.6 } } },
           children = t.children }
end

-- Sets of objects that must all be shown; each starts the list of an events.object once.
--   room.conditions { { when = { "Back/LampOn" }, play = "Shared/Reveal" } }
function room.conditions(t)
  local entries = {}
  for i, c in ipairs(t) do
    local when = {}
    for j, p in ipairs(c.when or {}) do
      when[j] = { ["$ref"] = p }
    end
    entries[i] = { objs_activeCondition = when,
                   myEvent_conditionDone = { ["$ref"] = c.play, component = "MyEventCtrl" } }
  end
  return { name = t.name or "Conditions",
           components = { { type = "Stage_ConditionEvent", list_myConditon = entries } } }
end

return room
