// Keeps a floor that has no source files yet a real library.
