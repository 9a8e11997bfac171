// Keeps a subsystem library buildable while one of its halves has no files yet.
