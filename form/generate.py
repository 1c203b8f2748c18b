#!/usr/bin/env python3
"""Generates a form class from a folder of form tables (see formlib.py).

    generate.py FORM_DIR OUT_DIR          write the sources (only files whose
                                          content changed are rewritten)
    generate.py FORM_DIR OUT_DIR --list   print the file names it would write

FORM_DIR/form.py names the class and the order of its modules:
  CLASS, BASE, CONTEXT, HEADER        class name, base widget class, catalogue
                                      context, header file name
  SETUP   module names in construction order
  TEXTS   module names in the order their texts are applied
  CLOSING module holding TAB_CHAIN / INITIAL / DEFAULT_OFF (optional)
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import formlib  # noqa: E402
from formlib import W, R, T, IMG  # noqa: E402


def load(path, name):
    spec = importlib.util.spec_from_file_location(name, path)
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def cstr(s):
    """C++ string literal (UTF-8 bytes kept as they are, so lupdate sees the
    same text as the catalogue)."""
    out = []
    for ch in s:
        if ch == '\\':
            out.append('\\\\')
        elif ch == '"':
            out.append('\\"')
        elif ch == '\n':
            out.append('\\n')
        elif ch == '\r':
            out.append('\\r')
        elif ch == '\t':
            out.append('\\t')
        else:
            out.append(ch)
    # split after ?? to keep trigraph-free and lines readable
    return '"' + ''.join(out).replace('??', '?""?') + '"'


def qs(s):
    return 'QString::fromUtf8(%s)' % cstr(s)


class FormError(Exception):
    pass


def enum_expr(prefix, value):
    parts = [p.strip() for p in str(value).split('|')]
    return '|'.join(p if '::' in p else prefix + p for p in parts)


def b(v):
    return 'true' if v else 'false'


# property name -> function(widget W, value) -> list of C++ statements (without
# the "name->" prefix)
def _icon(w, v):
    return ['setIcon(tervan_form_icon(%s))' % cstr(IMG + v)]


PROPS = {
    'style': lambda w, v: ['setStyleSheet(%s)' % qs(v)],
    'flat': lambda w, v: ['setFlat(%s)' % b(v)],
    'checkable': lambda w, v: ['setCheckable(%s)' % b(v)],
    'checked': lambda w, v: ['setChecked(%s)' % b(v)],
    'enabled': lambda w, v: ['setEnabled(%s)' % b(v)],
    'visible': lambda w, v: ['setVisible(%s)' % b(v)],
    'readonly': lambda w, v: ['setReadOnly(%s)' % b(v)],
    'maxlen': lambda w, v: ['setMaxLength(%d)' % v],
    'echo': lambda w, v: ['setEchoMode(QLineEdit::%s)' % v],
    'focus': lambda w, v: ['setFocusPolicy(Qt::%s)' % v],
    'cursor': lambda w, v: ['setCursor(QCursor(Qt::%s))' % v],
    'align': lambda w, v: ['setAlignment(%s)' % enum_expr('Qt::', v)],
    'frame': lambda w, v: ['setFrame(%s)' % b(v)],
    'frameShape': lambda w, v: ['setFrameShape(QFrame::%s)' % v],
    'frameShadow': lambda w, v: ['setFrameShadow(QFrame::%s)' % v],
    'lineWidth': lambda w, v: ['setLineWidth(%d)' % v],
    'icon': _icon,
    'iconSize': lambda w, v: ['setIconSize(QSize(%d, %d))' % tuple(v)],
    'pixmap': lambda w, v: ['setPixmap(QPixmap(%s))' % qs(IMG + v)],
    'scaled': lambda w, v: ['setScaledContents(%s)' % b(v)],
    'min': lambda w, v: ['setMinimum(%s)' % v],
    'max': lambda w, v: ['setMaximum(%s)' % v],
    'value': lambda w, v: ['setValue(%s)' % v],
    'layoutDirection': lambda w, v: ['setLayoutDirection(Qt::%s)' % v],
    'buttons': lambda w, v: ['setButtonSymbols(QAbstractSpinBox::%s)' % v],
    'toolButtonStyle': lambda w, v: ['setToolButtonStyle(Qt::%s)' % v],
    'autoDefault': lambda w, v: ['setAutoDefault(%s)' % b(v)],
    'autoRaise': lambda w, v: ['setAutoRaise(%s)' % b(v)],
    'wordWrap': lambda w, v: ['setWordWrap(%s)' % b(v)],
    'textFormat': lambda w, v: ['setTextFormat(Qt::%s)' % v],
    'calendarPopup': lambda w, v: ['setCalendarPopup(%s)' % b(v)],
    'minSize': lambda w, v: ['setMinimumSize(QSize(%d, %d))' % tuple(v)],
    'maxSize': lambda w, v: ['setMaximumSize(QSize(%d, %d))' % tuple(v)],
    'widgetResizable': lambda w, v: ['setWidgetResizable(%s)' % b(v)],
    'hscroll': lambda w, v: ['setHorizontalScrollBarPolicy(Qt::%s)' % v],
    'vscroll': lambda w, v: ['setVerticalScrollBarPolicy(Qt::%s)' % v],
    'interaction': lambda w, v: ['setTextInteractionFlags(%s)' % enum_expr('Qt::', v)],
    'tristate': lambda w, v: ['setTristate(%s)' % b(v)],
    'decimals': lambda w, v: ['setDecimals(%d)' % v],
    'editable': lambda w, v: ['setEditable(%s)' % b(v)],
    'maxVisible': lambda w, v: ['setMaxVisibleItems(%d)' % v],
    'suffix': lambda w, v: ['setSuffix(%s)' % qs(v)],
    'prefix': lambda w, v: ['setPrefix(%s)' % qs(v)],
    'inputMask': lambda w, v: ['setInputMask(%s)' % qs(v)],
    'dateTime': lambda w, v: ['setDateTime(%s)' % v],
    'time': lambda w, v: ['setTime(%s)' % v],
    'calls': lambda w, v: ['%s(%s)' % (m, a) for m, a in v],
}

TEXT_SETTERS = {
    'text': 'setText',
    'title': 'setTitle',
    'tooltip': 'setToolTip',
    'whatsthis': 'setWhatsThis',
    'placeholder': 'setPlaceholderText',
    'mask': 'setInputMask',
    'format': 'setDisplayFormat',
    'html': 'setHtml',
}

HEADER_OF = {'QCustomPlot': '<qcustomplot.h>', 'QComboBox': '"form_combo_box.h"'}
SCROLL_AREAS = {'QScrollArea', 'QTextEdit', 'QPlainTextEdit'}
# Classes made as a subclass of our own; the member keeps the Qt type.
MADE_AS = {'QComboBox': 'form_combo_box'}


class Form:
    def __init__(self, form_dir):
        self.dir = form_dir
        sys.path.insert(0, os.path.abspath(form_dir))  # shared tables of the form
        self.meta = load(os.path.join(form_dir, 'form.py'), 'form_meta')
        self.cls = self.meta.CLASS
        self.base = self.meta.BASE
        self.context = self.meta.CONTEXT
        self.header = self.meta.HEADER
        self.arg = getattr(self.meta, 'ARG', 'MainWindow')
        self.modules = {}
        for name in list(self.meta.SETUP) + list(self.meta.TEXTS) + [getattr(self.meta, 'CLOSING', None)]:
            if name and name not in self.modules:
                path = os.path.join(form_dir, name + '.py')
                if not os.path.exists(path):
                    raise FormError('%s: module %s missing' % (form_dir, name))
                self.modules[name] = load(path, self.cls + '_' + name)
        self.widgets = {}   # name -> W
        self.order = []     # all W in creation order
        for m in self.meta.SETUP:
            for rec in getattr(self.modules[m], 'WIDGETS', []):
                if isinstance(rec, W):
                    if rec.name in self.widgets or rec.name == self.arg:
                        raise FormError('duplicate widget %s' % rec.name)
                    if rec.parent is not None and rec.parent != self.arg and rec.parent not in self.widgets:
                        raise FormError('%s: parent %s not created before it' % (rec.name, rec.parent))
                    if 'add_to' in rec.props and rec.props['add_to'][0] not in self.widgets:
                        raise FormError('%s: container %s not created before it' % (rec.name, rec.props['add_to'][0]))
                    for k in rec.props:
                        if k not in PROPS and k != 'add_to':
                            raise FormError('%s: unknown property %s' % (rec.name, k))
                    self.widgets[rec.name] = rec
                    self.order.append(rec)
        self.families = {}
        for m in self.meta.SETUP:
            for fam, (fcls, members) in getattr(self.modules[m], 'FAMILIES', {}).items():
                if fam in self.widgets or fam in self.families:
                    raise FormError('family name %s clashes' % fam)
                for mem in members:
                    if mem not in self.widgets:
                        raise FormError('family %s: no widget %s' % (fam, mem))
                self.families[fam] = (fcls, members)
        for m in self.meta.TEXTS:
            for t in getattr(self.modules[m], 'TEXTS', []):
                if t.prop != 'windowtitle' and t.name not in self.widgets:
                    raise FormError('text step for unknown widget %s' % t.name)
                if t.prop not in TEXT_SETTERS and t.prop not in ('items', 'windowtitle', 'text_setting'):
                    raise FormError('%s: unknown text property %s' % (t.name, t.prop))

    # ---- emission ---------------------------------------------------------

    def outputs(self):
        files = [self.header, self.stem() + '.cpp']
        files += [self.stem() + '_' + m + '.cpp' for m in self.meta.SETUP]
        files += [self.stem() + '_' + m + '_texts.cpp' for m in self.meta.TEXTS
                  if m not in self.meta.SETUP]
        return files

    def stem(self):
        return os.path.splitext(self.header)[0]

    def tr(self, text):
        if text == '':
            return 'QString()'
        return 'QCoreApplication::translate(%s, %s, nullptr)' % (cstr(self.context), cstr(text))

    def emit_header(self):
        guard = self.header.upper().replace('.', '_')
        includes = sorted({HEADER_OF[w.cls] for w in self.order if w.cls in HEADER_OF})
        out = ['// Generated by form/generate.py from the tables in form/. Do not edit.',
               '#ifndef ' + guard, '#define ' + guard, '',
               '#include <array>', '#include <QtCore/QVariant>', '#include <QtWidgets/QtWidgets>']
        out += ['#include %s' % i for i in includes]
        # one inline helper shared by every generated form (several forms
        # link into one library, and one header may follow another)
        out += ['', '#ifndef TERVAN_FORM_ICON', '#define TERVAN_FORM_ICON',
                'inline QIcon tervan_form_icon(const char *path)', '{',
                '    QIcon icon;',
                '    icon.addFile(QString::fromUtf8(path), QSize(), QIcon::Normal, QIcon::Off);',
                '    return icon;', '}', '#endif', '',
                'class %s' % self.cls, '{', 'public:']
        for w in self.order:
            out.append('    %s *%s = nullptr;' % (w.cls, w.name))
        if self.families:
            out.append('')
            out.append('    // numbered families, index 0 is member 1')
            for fam, (fcls, members) in self.families.items():
                out.append('    std::array<%s *, %d> %s{};' % (fcls, len(members), fam))
        out += ['', '    void setupUi(%s *%s);' % (self.base, self.arg),
                '    void retranslateUi(%s *%s);' % (self.base, self.arg), '']
        for m in self.meta.SETUP:
            out.append('    void setup_%s(%s *%s);' % (m, self.base, self.arg))
        for m in self.meta.TEXTS:
            out.append('    void retranslate_%s(%s *%s);' % (m, self.base, self.arg))
        out += ['};', '', 'namespace Ui {',
                'class %s : public %s {};' % (self.cls[3:] if self.cls.startswith('Ui_') else self.cls + '_ui', self.cls),
                '}', '', '#endif', '']
        return '\n'.join(out)

    def emit_setup(self, m):
        recs = getattr(self.modules[m], 'WIDGETS', [])
        out = ['// Generated by form/generate.py from form tables. Do not edit.',
               '#include "%s"' % self.header, '',
               'void %s::setup_%s(%s *%s)' % (self.cls, m, self.base, self.arg), '{',
               '    Q_UNUSED(%s);' % self.arg]
        for rec in recs:
            if isinstance(rec, R):
                out.append('    ' + rec.code)
                continue
            w = rec
            parent = '' if w.parent is None else w.parent
            out.append('    %s = new %s(%s);' % (w.name, MADE_AS.get(w.cls, w.cls), parent))
            out.append('    %s->setObjectName(QString::fromUtf8(%s));' % (w.name, cstr(w.name)))
            if w.geo is not None:
                out.append('    %s->setGeometry(QRect(%d, %d, %d, %d));' % ((w.name,) + tuple(w.geo)))
            # A scroll area polishes its bars as it is made, under the sheets
            # of the page; its own sheet then reaches them only if the area
            # is polished too.
            if w.cls in SCROLL_AREAS and 'style' in w.props:
                out.append('    %s->ensurePolished();' % w.name)
            for k, v in w.props.items():
                if k == 'add_to':
                    continue
                for stmt in PROPS[k](w, v):
                    out.append('    %s->%s;' % (w.name, stmt))
            # Joined before its children exist: handing over a finished
            # subtree makes the style walk all of it again at every level.
            if 'add_to' in w.props:
                cont, meth = w.props['add_to']
                out.append('    %s->%s(%s);' % (cont, meth, w.name))
        out += ['}', '']
        if m in self.meta.TEXTS:
            out += self.emit_texts_fn(m)
        return '\n'.join(out)

    def emit_texts_fn(self, m):
        out = ['void %s::retranslate_%s(%s *%s)' % (self.cls, m, self.base, self.arg), '{',
               '    Q_UNUSED(%s);' % self.arg]
        for t in getattr(self.modules[m], 'TEXTS', []):
            if t.prop == 'windowtitle':
                out.append('    %s->setWindowTitle(%s);' % (self.arg, self.tr(t.text)))
            elif t.prop == 'text_setting':
                # a value the tool configures (not a catalogue text): read from
                # a dynamic property that the window carries before setupUi
                out.append('    %s->setText(%s->property(%s).toString());'
                           % (t.name, self.arg, cstr(t.text)))
            elif t.prop == 'items':
                out.append('    %s->clear();' % t.name)
                if t.text:
                    items = ''.join('\n        << %s' % self.tr(i) for i in t.text)
                    out.append('    %s->insertItems(0, QStringList()%s);' % (t.name, items))
            else:
                out.append('    %s->%s(%s);' % (t.name, TEXT_SETTERS[t.prop], self.tr(t.text)))
        out += ['}', '']
        return out

    def emit_texts_only(self, m):
        out = ['// Generated by form/generate.py from form tables. Do not edit.',
               '#include "%s"' % self.header, '']
        return '\n'.join(out + self.emit_texts_fn(m))

    def emit_main(self):
        closing = self.modules.get(getattr(self.meta, 'CLOSING', None))
        out = ['// Generated by form/generate.py from form tables. Do not edit.',
               '#include "%s"' % self.header, '',
               'void %s::setupUi(%s *%s)' % (self.cls, self.base, self.arg), '{']
        for m in self.meta.SETUP:
            out.append('    setup_%s(%s);' % (m, self.arg))
        for fam, (fcls, members) in self.families.items():
            out.append('    %s = {%s};' % (fam, ', '.join(members)))
        notes = []
        if closing is not None:
            chain = list(getattr(closing, 'TAB_CHAIN', []))
            for a, b2 in chain:
                if a in self.widgets and b2 in self.widgets:
                    out.append('    QWidget::setTabOrder(%s, %s);' % (a, b2))
                else:
                    notes.append('tab pair %s -> %s skipped' % (a, b2))
        out.append('')
        out.append('    retranslateUi(%s);' % self.arg)
        out.append('')
        if closing is not None:
            for name, idx in getattr(closing, 'INITIAL', []):
                if name in self.widgets:
                    out.append('    %s->setCurrentIndex(%d);' % (name, idx))
                else:
                    notes.append('initial index of %s skipped' % name)
            for name in getattr(closing, 'DEFAULT_OFF', []):
                if name in self.widgets:
                    out.append('    %s->setDefault(false);' % name)
        out += ['', '    QMetaObject::connectSlotsByName(%s);' % self.arg, '}', '',
                'void %s::retranslateUi(%s *%s)' % (self.cls, self.base, self.arg), '{']
        for m in self.meta.TEXTS:
            out.append('    retranslate_%s(%s);' % (m, self.arg))
        out += ['}', '']
        return '\n'.join(out), notes

    def write(self, out_dir):
        os.makedirs(out_dir, exist_ok=True)
        files = {self.header: self.emit_header()}
        main, notes = self.emit_main()
        files[self.stem() + '.cpp'] = main
        for m in self.meta.SETUP:
            files[self.stem() + '_' + m + '.cpp'] = self.emit_setup(m)
        for m in self.meta.TEXTS:
            if m not in self.meta.SETUP:
                files[self.stem() + '_' + m + '_texts.cpp'] = self.emit_texts_only(m)
        for name, text in files.items():
            path = os.path.join(out_dir, name)
            old = None
            if os.path.exists(path):
                with open(path, encoding='utf-8') as f:
                    old = f.read()
            if old != text:
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(text)
        if notes:
            print('generate.py: %s: %d closing entries name widgets not in the form yet'
                  % (self.cls, len(notes)), file=sys.stderr)


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        form = Form(argv[1])
        if '--list' in argv[3:]:
            print(';'.join(form.outputs()))
        else:
            form.write(argv[2])
    except FormError as e:
        print('generate.py: error: %s' % e, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
