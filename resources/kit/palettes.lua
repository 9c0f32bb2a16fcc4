-- The house's rooms, each a table of named colours ("#rrggbb", sRGB). Every palette has the same
-- names, so a prop takes any of them: the walls and their dressing, the floor (lighter than the
-- furniture), the furniture's woods, the painted trim, cloth, metal and the plants.
--
--   wall, wallPattern   the paper and its print
--   wainscot, cap       the lower panels; the rail, skirting and cornice
--   floor, floorSeam    the boards and the lines between them
--   wood, woodDark      furniture; its shadowed or stained parts
--   trim                door frames, window frames, painted mouldings
--   cream, paper, ink   light accents, pages and labels, dark detail
--   brass, iron         metals
--   accent, accent2     the room's two strong colours (a door, an armchair)
--   cloth, leaf, pot    upholstery and cushions, plants, terracotta
--   rugInner, rugOuter, rugMotif   the rug's rings
--   sky, skyLow, sun    what a window shows
local palettes = {}

-- The study, as the look gives it.
palettes.study = {
  wall = "#4F7C7C", wallPattern = "#6A9391", wainscot = "#35595F", cap = "#6E4733",
  floor = "#AE8358", floorSeam = "#8E6A48",
  wood = "#6E4733", woodDark = "#553526", trim = "#E6DCC8",
  cream = "#F0E0BE", paper = "#F3E9D2", ink = "#2B2118",
  brass = "#DEAA5C", iron = "#4A4E54",
  accent = "#A24C42", accent2 = "#D29C4E",
  cloth = "#D29C4E", leaf = "#659058", pot = "#B86A4B",
  rugInner = "#35595F", rugOuter = "#A24C42", rugMotif = "#D29C4E",
  sky = "#E9A27A", skyLow = "#C77A6A", sun = "#F7E2B5",
}

-- The entrance hall: olive paper, oak, a black-green front door.
palettes.hall = {
  wall = "#7D8459", wallPattern = "#939A6E", wainscot = "#545B3E", cap = "#5E4030",
  floor = "#B9946A", floorSeam = "#977553",
  wood = "#7A5238", woodDark = "#5A3A28", trim = "#E8DFCB",
  cream = "#EFE2C4", paper = "#F3EAD5", ink = "#2A241C",
  brass = "#DEAA5C", iron = "#4B4D50",
  accent = "#3E5B4F", accent2 = "#C98A4B",
  cloth = "#9C5A48", leaf = "#5F8A55", pot = "#B86A4B",
  rugInner = "#C98A4B", rugOuter = "#3E5B4F", rugMotif = "#EFE2C4",
  sky = "#B9D0D8", skyLow = "#9DB6BE", sun = "#F6EBCB",
}

-- The kitchen: sage and cream, terracotta, copper pans.
palettes.kitchen = {
  wall = "#97A37F", wallPattern = "#ABB596", wainscot = "#DCD0B4", cap = "#8C5E3E",
  floor = "#C49A72", floorSeam = "#A07C5A",
  wood = "#8C5E3E", woodDark = "#6B452D", trim = "#F0E8D6",
  cream = "#F2E6C8", paper = "#F5ECD8", ink = "#33281E",
  brass = "#D08A55", iron = "#45484C",
  accent = "#B4593F", accent2 = "#D6A852",
  cloth = "#B4593F", leaf = "#6E9A5A", pot = "#B86A4B",
  rugInner = "#D6A852", rugOuter = "#7E8F6A", rugMotif = "#F2E6C8",
  sky = "#CFE0E2", skyLow = "#AFC7CB", sun = "#FAF0D2",
}

-- The bedroom: dusk blue and lavender, seen mostly by lamplight.
palettes.bedroom = {
  wall = "#5D6685", wallPattern = "#747D9B", wainscot = "#424A66", cap = "#5B3F37",
  floor = "#A8876A", floorSeam = "#876A51",
  wood = "#6A4838", woodDark = "#4E342A", trim = "#DCD6CC",
  cream = "#EADFCB", paper = "#EFE7D8", ink = "#25222A",
  brass = "#DEAA5C", iron = "#4A4B55",
  accent = "#8E5A78", accent2 = "#D3A15A",
  cloth = "#8E5A78", leaf = "#5C8760", pot = "#A8664F",
  rugInner = "#D3A15A", rugOuter = "#424A66", rugMotif = "#EADFCB",
  sky = "#3E4A74", skyLow = "#56608A", sun = "#E8E3C8",
}

-- The playroom: coral, butter and teal, still soft.
palettes.playroom = {
  wall = "#D9A58A", wallPattern = "#E5BCA5", wainscot = "#5E8F8A", cap = "#8A5A3C",
  floor = "#C9A67C", floorSeam = "#A5855F",
  wood = "#8A5A3C", woodDark = "#6C432C", trim = "#F2EADA",
  cream = "#F4E7C6", paper = "#F6EEDB", ink = "#2E2822",
  brass = "#DEAA5C", iron = "#4C5156",
  accent = "#4F8C9A", accent2 = "#E2B64E",
  cloth = "#C8604E", leaf = "#6E9E5C", pot = "#C07A52",
  rugInner = "#E2B64E", rugOuter = "#4F8C9A", rugMotif = "#C8604E",
  sky = "#BFDCE6", skyLow = "#A3C8D4", sun = "#FBF1CF",
}

-- The clock room: oxblood and dark walnut, a lot of brass.
palettes.clockroom = {
  wall = "#7E4A45", wallPattern = "#94605A", wainscot = "#4F302C", cap = "#4E3224",
  floor = "#A9825C", floorSeam = "#876649",
  wood = "#5C3A28", woodDark = "#43291C", trim = "#E4D8C2",
  cream = "#EEDDB8", paper = "#F2E7CF", ink = "#271D17",
  brass = "#E0AE5E", iron = "#4A4A4E",
  accent = "#35595F", accent2 = "#D29C4E",
  cloth = "#35595F", leaf = "#5F8A55", pot = "#B0644A",
  rugInner = "#D29C4E", rugOuter = "#35595F", rugMotif = "#EEDDB8",
  sky = "#E7B27E", skyLow = "#C98E6E", sun = "#F8E4B8",
}

-- The attic: bare boards, grey-blue plaster, dust and a round window.
palettes.attic = {
  wall = "#8C9096", wallPattern = "#9EA2A6", wainscot = "#76624E", cap = "#5E4A3A",
  floor = "#B08C66", floorSeam = "#8D6E50",
  wood = "#7B5D44", woodDark = "#5C4431", trim = "#D9D2C2",
  cream = "#E9DDC3", paper = "#EEE5D0", ink = "#2B2620",
  brass = "#D9A85E", iron = "#505358",
  accent = "#8A4E42", accent2 = "#C9A060",
  cloth = "#8A4E42", leaf = "#6A8A5A", pot = "#AC6C50",
  rugInner = "#C9A060", rugOuter = "#8A4E42", rugMotif = "#E9DDC3",
  sky = "#C7D3DC", skyLow = "#A9B8C3", sun = "#F4EEDB",
}

return palettes
