"""The chest room's and the reward cards' interface panels.
Imported by make_interface.py, which writes the result; use its helpers (from make_interface import ...)."""


def screens():
    return []


def support():
    return []


def fields():
    return {}
