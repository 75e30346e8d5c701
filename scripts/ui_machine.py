"""The hand machine's interface pieces (if any live on the level interface).
Imported by make_interface.py, which writes the result; use its helpers (from make_interface import ...)."""


def screens():
    return []


def support():
    return []


def fields():
    return {}
