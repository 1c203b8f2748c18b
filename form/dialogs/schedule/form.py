"""The schedule dialog of one timed event: mode, time and the three day groups."""
CLASS = 'Ui_schedule'
BASE = 'QDialog'
CONTEXT = 'schedule'
HEADER = 'ui_schedule.h'
ARG = 'schedule'

SETUP = ['dialog']
TEXTS = ['dialog']
