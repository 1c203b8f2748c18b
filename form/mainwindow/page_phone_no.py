"""Settings page page_phone_no: fourteen phone numbers with notes and the
14 x 14 matrix of phone groups (row = phone, column = group)."""
from formlib import W, T, url, tip_doc
from styles import PANEL_WHITE, LABEL_13_DISABLED, LINE_LIGHT_GREY, CONTEXT_MENU_GREY, own

N = range(1, 15)   # phones (rows) and groups (columns) alike
BOX = 'groupBox_phone_numbers'

PHONE_FIELD = ('QLineEdit{\nfont: 9pt "Arial";\n}\nQLineEdit:disabled{\ncolor: rgb(204, 204, 204);\n}\n'
               + CONTEXT_MENU_GREY)
MATRIX_CELL = ('QCheckBox::indicator::unchecked{\nimage: %s;\n}\n'
               'QCheckBox::indicator::checked{\nimage: %s;\n}\n'
               'QCheckBox::indicator:unchecked:hover{\nimage: %s;\n}'
               % (url('check_box_off.png'), url('check_box_on.png'), url('check_box_hover.png')))
ROW_SELECT_ALL = ('QToolButton{\nbackground: none;\nborder: none;\nbackground-repeat: none;\nimage: %s;\n}\n'
                  'QToolButton:hover{\nimage: %s;\n}\nQToolButton:checked{\nimage: %s;\n}'
                  % (url('select_all_off.png'), url('select_all_hover.png'), url('select_all_on.png')))
COLUMN_SELECT_ALL = ('QPushButton{\nbackground: none;\nborder: none;\nbackground-repeat: none;\n'
                     'font: 13pt "Arial";\ncolor: rgb(51, 51, 51);\n}\nQPushButton:hover{\ncolor: rgb(0, 0, 0);\n}')

# Horizontal rules from the top down (y = 80 + 40 k); their numbers are not in order.
ROW_RULES = ['line_221', 'line_225', 'line_226', 'line_227', 'line_230', 'line_231', 'line_232',
             'line_233', 'line_234', 'line_235', 'line_236', 'line_237', 'line_238', 'line_239', 'line_228']
COLUMN_RULES = [('line_223', 138), ('line_224', 538), ('line_222', 682)]


def number(n):
    return 'lineEdit_phone_number_%d' % n


def note(n):
    return 'lineEdit_phone_number_name_%d' % n


def row_button(n):
    return 'toolButton_number_row_group_%d' % n


def column_button(m):
    return 'toolButton_number_column_group_%d' % m


def cell(n, m):
    return 'checkBox_tel%d_group_%d' % (n, m)


def row_y(n):
    return 80 + 40 * (n - 1)


WIDGETS = [
    W('QWidget', 'page_phone_no', None, add_to=('stackedWidget_settings', 'addWidget')),
    W('QGroupBox', BOX, 'page_phone_no', (17, 21, 721, 668), style=PANEL_WHITE, flat=True, checkable=False),
    W('QLabel', 'label_phone_no', BOX, (14, 18, 117, 21), align='AlignCenter',
      style=own(LABEL_13_DISABLED, 'label_phone_no', 'QLabel')),
    W('QLabel', 'label_phone_no_2', BOX, (148, 18, 385, 21), align='AlignCenter', style=LABEL_13_DISABLED),
    W('QLabel', 'label_phone_no_names', BOX, (546, 18, 131, 21), align='AlignCenter',
      style=own(LABEL_13_DISABLED, 'label_phone_no_names', 'QLabel')),
    W('QFrame', 'line_229', BOX, (4, 44, 708, 1),
      frameShape='HLine', frameShadow='Plain', style=LINE_LIGHT_GREY),
]
for m in N:
    # column 14 sits two pixels left of the 28 px rhythm
    x = 508 if m == 14 else 146 + 28 * (m - 1)
    WIDGETS.append(W('QPushButton', column_button(m), BOX, (x, 53, 21, 19), cursor='PointingHandCursor',
                     checkable=True, checked=False, flat=True, style=COLUMN_SELECT_ALL))
for n in N:
    y = row_y(n)
    WIDGETS.append(W('QFrame', ROW_RULES[n - 1], BOX, (6, y, 708, 1),
                     frameShape='HLine', frameShadow='Plain', style=LINE_LIGHT_GREY))
    WIDGETS.append(W('QLineEdit', number(n), BOX, (10, y + 10, 124, 20), frame=False,
                     align='AlignCenter', maxlen=32767, style=PHONE_FIELD))
    for m in N:
        WIDGETS.append(W('QCheckBox', cell(n, m), BOX, (144 + 28 * (m - 1), y + 5, 28, 31),
                         checked=False, cursor='PointingHandCursor', focus='NoFocus', style=MATRIX_CELL))
    WIDGETS.append(W('QLineEdit', note(n), BOX, (542, y + 10, 138, 20), frame=False,
                     align='AlignCenter', maxlen=30, style=PHONE_FIELD))
    # row 12 sits two pixels below the 40 px rhythm
    WIDGETS.append(W('QToolButton', row_button(n), BOX, (685, 526 if n == 12 else y + 4, 29, 33),
                     checkable=True, checked=False, cursor='PointingHandCursor', focus='NoFocus',
                     style=ROW_SELECT_ALL))
WIDGETS.append(W('QFrame', ROW_RULES[14], BOX, (6, row_y(15), 708, 1),
                 frameShape='HLine', frameShadow='Plain', style=LINE_LIGHT_GREY))
for name, x in COLUMN_RULES:
    WIDGETS.append(W('QFrame', name, BOX, (x, 14, 1, 642),
                     frameShape='VLine', frameShadow='Plain', style=LINE_LIGHT_GREY))

# Index 0 is member 1; the matrix is row-major: phone K, group N at (K-1)*14 + (N-1).
FAMILIES = {
    'lineEdit_phone_number': ('QLineEdit', [number(n) for n in N]),
    'lineEdit_phone_number_name': ('QLineEdit', [note(n) for n in N]),
    'toolButton_number_row_group': ('QToolButton', [row_button(n) for n in N]),
    'toolButton_number_column_group': ('QPushButton', [column_button(m) for m in N]),
    'checkBox_tel_group': ('QCheckBox', [cell(n, m) for n in N for m in N]),
}

# ---- texts ----------------------------------------------------------------

SELECT_ALL_TIP = tip_doc(['Выбрать все'], font='MS Shell Dlg 2', size=8)
NUMBER_TIP = tip_doc(['Введите номер телефона. Номер должен начинаться с символа «+».',
                      '<br />',
                      'Пример: +79123456789'])
NOTE_TIP = tip_doc(['К номеру телефона можно добавить примечание.'])
GROUPS_TIP = tip_doc(['Добавьте номер телефона в группу номеров, к которой он должен принадлежать.'])


def steps(token):
    """Text steps of one widget of the page; tokens: bK row button, #K number,
    nK note, cK cell of phone 1 in group K, L the number column's caption."""
    if token == 'L':
        return [T('label_phone_no', 'tooltip', NUMBER_TIP), T('label_phone_no', 'text', 'Phone No')]
    kind, k = token[0], int(token[1:])
    if kind == 'b':
        return [T(row_button(k), 'tooltip', SELECT_ALL_TIP), T(row_button(k), 'text', '')]
    if kind == '#':
        return [T(number(k), 'mask', ''), T(number(k), 'text', ''),
                T(number(k), 'placeholder', 'Enter phone number')]
    if kind == 'n':
        # only the first note is emptied; the others keep their text
        first = [T(note(k), 'text', '')] if k == 1 else []
        return first + [T(note(k), 'placeholder', 'Enter note')]
    return [T(cell(1, k), 'text', '')]


FIRST_BLOCK = ('b9 n9 b12 b5 n14 L b10 n1 #12 b1 n12 #3 c12 b8 #4 c14 #9 c7 n4 c5 c11 c13 b13 #7 #14 '
               'c6 c10 n10 b4 c9 #8 #5 b2 n8 #2 #10 #13 b6 c8 n6 #6 b14 #11 b3 b11 n13 b7 c4 c2 '
               'n7 n11 #1 c1 n5 c3').split()
PHONE2_GROUPS = [6, 12, 4, 5, 7, 14, 3, 8, 9, 1, 13, 11, 2, 10]
PHONE3_GROUPS = [5, 9, 4, 7, 10, 8, 11, 1, 3, 6, 13, 14, 2, 12]
LATER_GROUPS = [11, 10, 7, 5, 14, 8, 6, 3, 9, 12, 13, 1, 2, 4]

TEXTS = [T(BOX, 'title', '')]
for tok in FIRST_BLOCK:
    TEXTS += steps(tok)
TEXTS += [T('label_phone_no_names', 'tooltip', NOTE_TIP), T('label_phone_no_names', 'text', 'Note')]
TEXTS += [T(cell(2, m), 'text', '') for m in PHONE2_GROUPS]
TEXTS += [T(cell(3, m), 'text', '') for m in PHONE3_GROUPS]
TEXTS += steps('n2') + steps('n3')
TEXTS += [T(cell(n, m), 'text', '') for n in range(4, 15) for m in LATER_GROUPS]
TEXTS += [T('label_phone_no_2', 'tooltip', GROUPS_TIP),
          T('label_phone_no_2', 'text', 'Groups of phone numbers')]
TEXTS += [T(column_button(m), 'text', str(m)) for m in N]

# every row button, number, note and first-row cell gets its texts exactly once
assert sorted(FIRST_BLOCK + ['n2', 'n3']) == sorted(
    ['b%d' % k for k in N] + ['#%d' % k for k in N] + ['n%d' % k for k in N] + ['c%d' % k for k in N] + ['L'])
assert len(TEXTS) == 302
