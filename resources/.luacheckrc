-- Templates are data: they may read the standard tables but set no globals.
std = "lua54"
max_line_length = 100
globals = {}
