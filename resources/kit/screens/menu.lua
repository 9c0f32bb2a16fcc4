-- The main menu: six chapter cards over the clock's backdrop, the buttons to the shop, the daily
-- gift, the mailbox and the settings, and the stage page that a chapter card opens. The menu's
-- gold counter is the scene's own, drawn above all of this.
--
-- menu({ at = "Interface", name = "Menu", chapters = 5, price = 50 }) makes the menu's node;
-- chapters is the number of chapters with rooms, and one more card says that more is coming.
local ui = require "kit.ui"
local c = ui.colors

local art = "Image/UI/Menu/"
local hudArt = "Image/UI/HUD/"
local sliced = { 40, 40, 40, 40 }
local STAGES = 7

local function path(...)
  return table.concat({ ... }, "/")
end

-- A red dot on a button's corner.
local function dot(name, active)
  return ui.image({ name = name, anchor = "topRight", at = { -14, -14 }, size = { 52, 52 },
                    sprite = art .. "dot_red", active = active })
end

-- A round button with a cream icon and a word under it (150 across: 14 % of the width).
local function menuButton(t)
  local icon = ui.image({ name = "Icon", size = { 96, 96 }, at = { 0, 2 }, sprite = art .. t.icon })
  return ui.node({
    name = t.name, anchor = t.anchor, at = t.at, size = { 200, 230 }, pivot = t.pivot,
    children = {
      ui.button({
        name = "Button", anchor = "top", at = { 0, 0 }, pivot = { 0.5, 1 }, size = { 160, 160 },
        sprite = hudArt .. "round", onClick = t.onClick,
        -- The dot comes first: the mailbox finds its dot as its button's first child.
        children = t.dot and { t.dot, icon } or { icon },
      }),
      ui.label({ name = "Text", anchor = "bottom", at = { 0, 26 }, size = { 220, 56 },
                 key = t.key, text = "", fontSize = 36, bold = true, color = c.cream,
                 autoSize = true, minSize = 22, maxSize = 36,
                 shadowColor = c.navyDeep, shadowOffset = { 0, -3 } }),
    },
  })
end

-- One chapter card. `page` is the path of its stage page, or nil for the coming card.
local function chapterCard(t)
  local here = path(t.at, t.name)
  local stagesOfPage = {}
  local marks = {}
  for i = 1, STAGES do
    local x = (i - 4) * 52
    marks[#marks + 1] = ui.image({ name = "Mark" .. i, anchor = "bottom", at = { x, 30 },
                                   size = { 44, 44 }, sprite = art .. "mark_empty" })
    marks[#marks + 1] = ui.image({ name = "Clear" .. i, anchor = "bottom", at = { x, 30 },
                                   size = { 50, 50 }, sprite = art .. "mark_clear",
                                   active = false })
    stagesOfPage[i] = ui.ref(here .. "/Open/Clear" .. i)
  end
  local soon = t.page == nil
  local card = {
    type = "UI_Menu_ChapterItem",
    obj_title = ui.ref(here .. "/Title"),
    obj_lock = ui.ref(here .. "/Lock"),
    obj_unlock = ui.ref(here .. "/Open"),
    obj_comming = ui.ref(here .. "/Soon"),
    tmp_unlockGold = ui.ref(here .. "/Lock/Price/Amount", "Label"),
    clearIcons = not soon and stagesOfPage or nil,
    stageCtrl = not soon and ui.ref(t.page, "UI_Menu_StageCtrl") or nil,
    unlockGold = t.price,
    myChapter = t.chapter,
    isCommingSoon = soon,
  }
  return ui.node({
    name = t.name, anchor = "center", at = t.pos, size = { 480, 430 },
    components = { card },
    children = {
      ui.button({
        name = "Card", anchor = "fill", sprite = "Image/UI/panel", border = sliced,
        borderScale = 1,
        onClick = not soon and ui.call(here, "UI_Menu_ChapterItem", "Click") or nil,
        children = {
          ui.image({ name = "Picture", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -22 },
                     size = { 436, 248 },
                     sprite = art .. (soon and "chapter_soon" or ("chapter_" .. t.chapter)) }),
          ui.image({ name = "Rule", anchor = "top", at = { 0, -272 }, size = { 400, 4 },
                     color = c.brassDark }),
          ui.node({
            name = "Badge", anchor = "topLeft", at = { 10, -10 }, size = { 76, 76 },
            active = not soon,
            children = {
              ui.image({ name = "Disc", anchor = "fill", sprite = hudArt .. "round" }),
              ui.label({ name = "Number", anchor = "fill", fontSize = 40, bold = true,
                         color = c.cream, text = tostring(t.chapter) }),
            },
          }),
        },
      }),
      ui.label({ name = "Title", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -288 },
                 size = { 440, 60 }, key = not soon and ("chapter_" .. t.chapter) or nil,
                 text = "", fontSize = 46, bold = true, color = c.cream, autoSize = true,
                 minSize = 28, maxSize = 46 }),
      ui.node({ name = "Open", anchor = "fill", active = false, children = marks }),
      ui.node({
        name = "Lock", anchor = "fill", active = false,
        children = {
          ui.button({
            name = "Veil", anchor = "fill", size = { -16, -16 }, color = { 0.06, 0.09, 0.13, 0.72 },
            onClick = not soon and ui.call(here, "UI_Menu_ChapterItem", "Click_Lock") or nil,
          }),
          ui.image({ name = "Padlock", anchor = "top", at = { 0, -110 }, size = { 120, 120 },
                     sprite = art .. "icon_lock", active = not soon }),
          ui.label({ name = "Name", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -288 },
                     size = { 440, 60 }, key = not soon and ("chapter_" .. t.chapter) or nil,
                     text = "", fontSize = 42, bold = true, color = { 0.75, 0.72, 0.66, 1 },
                     autoSize = true, minSize = 26, maxSize = 42 }),
          -- The price of a room on the card, beside a coin.
          ui.node({
            name = "Price", anchor = "top", at = { 0, -206 }, size = { 150, 56 },
            active = not soon,
            children = {
              ui.image({ name = "Coin", anchor = "left", pivot = { 0, 0.5 }, size = { 56, 56 },
                         sprite = hudArt .. "coin" }),
              ui.label({ name = "Amount", anchor = "left", pivot = { 0, 0.5 }, at = { 66, 0 },
                         size = { 150, 56 }, fontSize = 38, bold = true, align = 0,
                         color = c.brassText, text = "" }),
            },
          }),
        },
      }),
      ui.node({
        name = "Soon", anchor = "bottom", at = { 0, 40 }, size = { 400, 100 }, active = false,
        children = {
          ui.image({ name = "Ribbon", anchor = "fill", sprite = "Image/UI/button_brass",
                     border = sliced, color = c.white }),
          ui.label({ name = "Text", anchor = "fill", size = { -40, 0 }, key = "menu_comingSoon",
                     text = "", fontSize = 44, bold = true, color = c.ink, autoSize = true,
                     minSize = 26, maxSize = 44 }),
        },
      }),
    },
  })
end

-- One stage button: the room's picture in a frame, its place on the page, and the two icons.
local function stageButton(t)
  local here = path(t.at, t.name)
  local picture = string.format("%sstage_%02d", art, t.stage)
  return ui.node({
    name = t.name, anchor = "center", at = t.pos, size = { 310, 300 },
    components = {
      {
        type = "UI_Menu_StageItem",
        img_room = ui.ref(here .. "/Frame/Room", "ImageView"),
        tmp_num = ui.ref(here .. "/Badge/Number", "Label"),
        obj_icon_clear = ui.ref(here .. "/IconClear"),
        obj_icon_lock = ui.ref(here .. "/IconLock"),
        obj_edge_clear = ui.ref(here .. "/EdgeClear"),
        obj_edge_normal = ui.ref(here .. "/EdgeNormal"),
        particle_select = ui.ref(here .. "/Sparks", "ParticleImage"),
        particle_unlock = ui.ref(here .. "/Sparks", "ParticleImage"),
        myStage = t.stage,
        mat = picture,
      },
    },
    children = {
      ui.image({ name = "EdgeNormal", anchor = "fill", sprite = "Image/UI/panel",
                 border = sliced }),
      ui.image({ name = "EdgeClear", anchor = "fill", sprite = "Image/UI/button_brass",
                 border = sliced, active = false }),
      ui.button({
        name = "Frame", anchor = "fill", size = { -28, -28 }, color = c.navyDeep,
        onClick = ui.call(here, "UI_Menu_StageItem", "Click"),
        children = {
          ui.image({ name = "Room", anchor = "fill", sprite = picture .. "_lock" }),
        },
      }),
      ui.node({
        name = "Badge", anchor = "topLeft", at = { 2, -2 }, size = { 84, 84 },
        children = {
          ui.image({ name = "Disc", anchor = "fill", sprite = hudArt .. "round" }),
          ui.label({ name = "Number", anchor = "fill", fontSize = 44, bold = true, text = "",
                     shadowColor = c.black, shadowOffset = { 0, -2 } }),
        },
      }),
      ui.image({ name = "IconClear", anchor = "topRight", at = { -4, -4 }, size = { 92, 92 },
                 sprite = art .. "icon_check", active = false }),
      ui.button({
        name = "IconLock", anchor = "bottom", at = { 0, 22 }, size = { 230, 96 },
        sprite = "Image/UI/button_brass", border = sliced, borderScale = 0.8,
        onClick = ui.call(here, "UI_Menu_StageItem", "Click_Lock"),
        children = {
          ui.image({ name = "Padlock", anchor = "left", pivot = { 0, 0.5 }, at = { 20, 2 },
                     size = { 64, 64 }, sprite = art .. "icon_lock" }),
          ui.image({ name = "Coin", anchor = "left", pivot = { 0, 0.5 }, at = { 92, 0 },
                     size = { 52, 52 }, sprite = hudArt .. "coin" }),
          ui.label({ name = "Price", anchor = "left", pivot = { 0, 0.5 }, at = { 150, 0 },
                     size = { 80, 70 }, fontSize = 44, bold = true, align = 0, color = c.ink,
                     text = tostring(t.price) }),
        },
      }),
      ui.node({
        name = "Sparks", anchor = "center", size = { 10, 10 },
        components = {
          { type = "ParticleImage", sprite = hudArt .. "sparkle", count = 10, size = 60,
            duration = 0.9, stagger = 0.2, spread = 200 },
        },
      }),
    },
  })
end

-- A chapter's page: seven buttons, three, three and the chapter's last room alone.
local function stagePage(t)
  local here = path(t.at, t.name)
  local items, children = {}, {}
  for i = 1, STAGES do
    local row = (i - 1) // 3
    local col = (i - 1) % 3
    local x = i == STAGES and 0 or (col - 1) * 340
    local name = "Stage" .. i
    children[i] = stageButton({ at = here, name = name, stage = t.first + i - 1,
                                pos = { x, 300 - row * 330 }, price = t.price })
    items[i] = ui.ref(path(here, name), "UI_Menu_StageItem")
  end
  children[#children + 1] = ui.label({
    name = "Name", anchor = "center", at = { 0, 500 }, size = { 760, 70 },
    key = "chapter_" .. t.chapter, text = "", fontSize = 54, bold = true, color = c.cream,
    autoSize = true, minSize = 30, maxSize = 54,
  })
  return ui.node({
    name = t.name, anchor = "fill", active = false,
    components = { { type = "UI_Menu_StageCtrl", stageItem = items } },
    children = children,
  })
end

return function(t)
  local here = path(t.at, t.name)
  local chapters = t.chapters
  local select = path(here, "StageSelect")

  -- The card and page lists are indexed by chapter number: entry 0, false, names none.
  local cards, cardRefs, pages, pageRefs = {}, { false }, {}, { false }
  for n = 1, chapters + 1 do
    local col = (n - 1) % 2
    local row = (n - 1) // 2
    local page = n <= chapters and path(select, "Page" .. n) or nil
    cards[n] = chapterCard({ at = path(here, "Chapters"), name = "Chapter" .. n, chapter = n,
                             page = page, price = t.price,
                             pos = { col == 0 and -255 or 255, 460 - row * 460 } })
    cardRefs[n + 1] = ui.ref(path(here, "Chapters", "Chapter" .. n), "UI_Menu_ChapterItem")
    if page then
      pages[n] = stagePage({ at = select, name = "Page" .. n, chapter = n,
                             first = (n - 1) * STAGES, price = t.price })
      pageRefs[n + 1] = ui.ref(page)
    end
  end

  local selectChildren = {
    ui.image({ name = "Dim", anchor = "fill", color = { 0.05, 0.08, 0.11, 0.86 },
               raycast = true }),
    ui.image({ name = "Panel", anchor = "center", at = { 0, 20 }, size = { 1040, 1380 },
               sprite = "Image/UI/panel", border = sliced }),
    ui.label({ name = "Heading", anchor = "center", at = { 0, 605 }, size = { 600, 120 },
               fontSize = 44, bold = true, tracking = 0.1, color = c.brassText,
               lineSpacing = 1.0, text = "" }),
    ui.button({ name = "Close", anchor = "center", at = { 420, 600 }, size = { 150, 150 },
                sprite = hudArt .. "round",
                onClick = ui.call(here, "UI_Menu_StageManager", "Close_StageSelect"),
                children = { ui.image({ name = "Icon", size = { 90, 90 },
                                        sprite = hudArt .. "icon_close" }) } }),
  }
  for n = 1, chapters do
    selectChildren[#selectChildren + 1] = pages[n]
  end

  return ui.node({
    name = t.name, anchor = "fill",
    components = {
      { type = "UI_MenuCtrl", obj_root = ui.ref(here),
        obj_noti_dailyCheck = ui.ref(here .. "/Main/Gift/Button/Dot"),
        obj_noti_freeGold = ui.ref(here .. "/Main/Shop/Button/Dot") },
      { type = "UI_Menu_ChapterManager", obj_chapterRoot = ui.ref(here .. "/Chapters"),
        obj_chapterItems = cardRefs },
      { type = "UI_Menu_StageManager", obj_stageSelectRoot = ui.ref(select),
        tmp_chapterNum = ui.ref(select .. "/Heading", "Label"), obj_stages = pageRefs },
    },
    children = {
      ui.image({ name = "Backdrop", size = { 1440, 2520 }, sprite = "Image/Title/title_background",
                 raycast = true }),
      ui.node({ name = "Chapters", anchor = "center", at = { 0, -10 }, size = { 1040, 1350 },
                children = cards }),
      ui.node({
        name = "Main", anchor = "fill",
        components = { { type = "UI_Menu_Main" } },
        children = {
          menuButton({ name = "Mail", anchor = "topRight", pivot = { 1, 1 }, at = { -230, -36 },
                       icon = "icon_mail", key = "menu_mail", dot = dot("Dot", false),
                       onClick = ui.call(here .. "/Main", "UI_Menu_Main", "Click_MailBox") }),
          menuButton({ name = "Settings", anchor = "topRight", pivot = { 1, 1 },
                       at = { -24, -36 }, icon = "icon_settings", key = "menu_settings",
                       onClick = ui.call(here .. "/Main", "UI_Menu_Main", "Click_Setting") }),
          menuButton({ name = "Shop", anchor = "bottom", pivot = { 0.5, 0 }, at = { -150, 16 },
                       icon = "icon_shop", key = "menu_shop", dot = dot("Dot", true),
                       onClick = ui.call(here .. "/Main", "UI_Menu_Main", "Click_Shop") }),
          menuButton({ name = "Gift", anchor = "bottom", pivot = { 0.5, 0 }, at = { 150, 16 },
                       icon = "icon_gift", key = "menu_gift", dot = dot("Dot", false),
                       onClick = ui.call(here .. "/Main", "UI_Menu_Main", "Click_DailyGift") }),
        },
      }),
      ui.node({ name = "StageSelect", anchor = "fill", active = false,
                children = selectChildren }),
    },
  })
end
