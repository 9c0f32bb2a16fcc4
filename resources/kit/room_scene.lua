-- The main scene's room: the root rooms are loaded under (which turns), the room camera with the
-- touch loop, the close-up rig, the main light and the scene's light settings, and the zoom
-- focus ring. room_scene.objects() returns them for the scene's object list.
local ui = require "kit.ui"

local room_scene = {}

local closeUpLayer = 6
local allButCloseUp = 0xFFFFFFFF - (1 << closeUpLayer)

local function ref(path, component)
  return { ["$ref"] = path, component = component }
end

-- The backdrop behind the room: a few dark gears, as on the title, hung far down the room
-- camera's view so that they keep their place on the screen while the room turns and sink behind
-- the walls when the camera zooms in. Positions are camera units (36 wide, 64 high on a 9:16
-- screen); the outer two fill the bands a tall screen adds.
local backdropGears = {
  { "large", -11.5, 19.5, 21, 8 }, { "small", -22.5, 25, 11, -12 },
  { "large", 19.5, 7, 27, -5 }, { "small", -17.5, -15.5, 15, 20 },
  { "large", 13, -18, 23, 14 }, { "small", 16, 34, 13, 3 }, { "large", -8, -36, 22, -9 },
}

local function backdrop()
  local children = {}
  for i, g in ipairs(backdropGears) do
    children[#children + 1] = {
      name = "Gear" .. i, position = { g[2], g[3], 150 }, rotation = { 0, 0, g[5] },
      components = {
        { type = "SpriteRenderer", sprite = "Image/Title/title_gear_" .. g[1],
          size = { g[4], g[4] }, color = { 0.5, 0.55, 0.62, 0.42 }, lit = false,
          resolution = 512 },
      },
    }
  end
  return { name = "Backdrop", children = children }
end

function room_scene.objects()
  return {
    -- Rooms are made under Room, its only child, and turn with it.
    {
      name = "Room",
      components = {
        { type = "TurnRoom", tr_roomRoot = ref("Room", "Transform"), dr_dis = 20, power = 15 },
        { type = "RoomCtrl", tr_roomRoot = ref("Room", "Transform") },
        { type = "DissolveManager", tr_pivot = ref("RoomPivot", "Transform") },
      },
    },
    { name = "RoomPivot", position = { 0, 30, 0 } },
    {
      name = "MainCamera", position = { -36.7, 36.6, 36.7 }, rotation = { 30, 135, 0 },
      components = {
        { type = "Camera", orthographic = true, orthographicSize = 32, nearClipPlane = 1,
          farClipPlane = 200, cullingMask = allButCloseUp, backgroundColor = "#1B2633" },
        { type = "CameraResolution", onPreCull = true },
        { type = "Touch_Control", camera_main = ref("MainCamera", "Camera"),
          camera_view = ref("ViewRig/ViewCamera", "Camera"), viewCtrl = ref("ViewRig", "ViewCtrl"),
          tr_objectView = ref("ViewRig/Anchor", "Transform") },
      },
      children = { backdrop() },
    },
    -- The close-up: far above the room, seen only by its own camera, over the blurred room.
    {
      name = "ViewRig", position = { 0, 500, 0 },
      components = {
        { type = "ViewCtrl", cam = ref("ViewRig/ViewCamera", "Camera"),
          cameraContrls = ref("ViewRig/ViewCamera", "CameraMotionControls") },
      },
      children = {
        { name = "Anchor", position = { 0, 0, 6 } },
        {
          name = "ViewCamera", active = false,
          components = {
            { type = "Camera", orthographic = false, fieldOfView = 40, nearClipPlane = 0.1,
              farClipPlane = 60, cullingMask = 1 << closeUpLayer, depth = 1, clearFlags = 1,
              blurBehind = true },
            -- A swipe of a third of the screen turns a lifted thing round to its back.
            { type = "CameraMotionControls", target = ref("ViewRig/Anchor", "Transform"),
              rotationSpeed = 0.55 },
          },
        },
        { name = "Fill", position = { 0, 2, -2 },
          components = { { type = "Light", kind = 1, color = { 1, 0.92, 0.8 }, intensity = 12,
                           range = 20, cullingMask = 1 << closeUpLayer } } },
      },
    },
    {
      name = "Lights",
      components = {
        { type = "RoomLightCtrl", light_main = ref("Lights/Main", "Light") },
        { type = "RenderSettings", ambientSky = { 0.25, 0.32, 0.48 },
          ambientGround = { 0.20, 0.15, 0.14 }, background = { 0, 0, 0 } },
        { type = "MyVolumeCtrl", volume = ref("Lights", "RenderSettings") },
      },
      children = {
        -- Toward (-0.30, 0.78, 0.55) from the floor.
        { name = "Main", rotation = { 51.2, 151.4, 0 },
          components = { { type = "Light", kind = 0, color = { 1, 0.86, 0.68 }, intensity = 0.62,
                           shadows = 2 } } },
      },
    },
    ui.canvas({
      name = "ZoomFocus", sortOrder = 5,
      components = {
        { type = "UI_ZoomPocusCtrl", rect_pocusParent = ref("ZoomFocus/Panel", "RectTransform"),
          obj_root = ref("ZoomFocus/Panel/Ring"), anim = ref("ZoomFocus/Panel/Ring", "Animation"),
          img_pocus = ref("ZoomFocus/Panel/Ring", "ImageView") },
      },
      children = {
        ui.node({
          name = "Panel", anchor = "fill",
          children = {
            ui.image({
              name = "Ring", active = false, size = { 300, 300 }, sprite = "Image/UI/zoom_focus",
              components = {
                { type = "Animation", playAutomatically = false,
                  clips = { "Animations/anim_zoomPocusApear", "Animations/anim_zoomPocusHide" } },
              },
            }),
          },
        }),
      },
    }),
  }
end

return room_scene
