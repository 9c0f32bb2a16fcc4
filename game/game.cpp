// The game library: its sources live in the subsystem folders beside this one.
