"""The hand economy's panels: the market, the multiplier bar, fill-hand, unlock, spin wheel and rate-us.
Imported by make_interface.py, which writes the result; use its helpers (from make_interface import ...)."""


def screens():
    return []


def support():
    return []


def fields():
    return {}
