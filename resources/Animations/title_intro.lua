-- The title's opening, on Canvas/Title: the clock turns in by a half turn while its hands wind
-- on, and settles; Tock drops onto it; the wordmark rises into place; the rule draws out and the
-- subtitle appears. The
-- prompt waits for its end. Keys are { time, value } or { time, value, in slope, out slope }
-- (value per second); a slope of 0 lands or starts softly.
return {
  name = "title_intro",
  length = 2.8,
  wrap = "once",
  curves = {
    { path = "Clock", property = "alpha", keys = { { 0, 0, 0, 2.4 }, { 0.7, 1, 0, 0 } } },
    { path = "Clock", property = "rotation.z",
      keys = { { 0, 180, 0, -250 }, { 1.45, -5, 0, 0 }, { 1.95, 0, 0, 0 } } },
    { path = "Clock", property = "scale.x", keys = { { 0, 0.72, 0, 0.5 }, { 1.45, 1, 0, 0 } } },
    { path = "Clock", property = "scale.y", keys = { { 0, 0.72, 0, 0.5 }, { 1.45, 1, 0, 0 } } },
    -- A full turn of the minute hand moves the hour hand by an hour: 11:10 back to 10:10.
    { path = "Clock/Minute", property = "rotation.z",
      keys = { { 0, 300, 0, 0 }, { 2.0, -60, 0, 0 } } },
    { path = "Clock/Hour", property = "rotation.z", keys = { { 0, 90, 0, 0 }, { 2.0, 60, 0, 0 } } },
    -- Tock falls the last stretch, lands a little squashed and straightens.
    { path = "Tock", property = "alpha", keys = { { 1.55, 0 }, { 1.75, 1, 0, 0 } } },
    { path = "Tock", property = "position.y",
      keys = { { 1.55, 650, 0, -60 }, { 1.9, 562, -500, 0 } } },
    { path = "Tock", property = "scale.y",
      keys = { { 1.88, 1, 0, 0 }, { 1.98, 0.86, 0, 0 }, { 2.2, 1.03, 0, 0 }, { 2.35, 1, 0, 0 } } },
    { path = "Tock", property = "scale.x",
      keys = { { 1.88, 1, 0, 0 }, { 1.98, 1.08, 0, 0 }, { 2.2, 0.98, 0, 0 }, { 2.35, 1, 0, 0 } } },
    { path = "Wordmark", property = "alpha", keys = { { 1.0, 0 }, { 1.8, 1, 0, 0 } } },
    { path = "Wordmark", property = "position.y",
      keys = { { 1.0, -310, 0, 120 }, { 2.0, -250, 0, 0 } } },
    { path = "Rule", property = "color.a", keys = { { 1.7, 0 }, { 2.3, 1, 0, 0 } } },
    { path = "Rule", property = "scale.x", keys = { { 1.7, 0.1, 0, 2.6 }, { 2.4, 1, 0, 0 } } },
    { path = "Subtitle", property = "color.a", keys = { { 2.0, 0 }, { 2.7, 1, 0, 0 } } },
  },
}
