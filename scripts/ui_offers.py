"""The level's offers and stops: turret choice, golden-drone question, bonus and free-cash offers, the world map.
Imported by make_interface.py, which writes the result; use its helpers (from make_interface import ...)."""


def screens():
    return []


def support():
    return []


def fields():
    return {}
