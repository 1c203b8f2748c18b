"""Records of the form tables.

A form is a folder of small Python modules. Each module describes one piece of
the form (a page, the frame) as three lists:

  WIDGETS   W(...) and R(...) records in creation order (creation order decides
            z-order and the default focus chain, so it matters);
  TEXTS     T(...) steps in the order the texts are applied;
  FAMILIES  {array_name: (class, [member names])} for numbered families, so
            the code can loop over an index instead of naming 30 members.

generate.py turns the folder into one C++ class with a setup and a retranslate
function per module.
"""

IMG = ':/debug/image/debug/images/'

# The interface lists of the server and CSD pages and of the client dialogs:
# room for "RS485+RS232" beside the arrow.
INTERFACE_LIST_WIDTH = 138


def url(name):
    """Style-sheet url of one of our images."""
    return 'url(' + IMG + name + ')'


class W:
    """One widget: class, object name, parent object name (None for pages
    that are handed to a stack), geometry (x, y, w, h) and properties.

    add_to=(container, method) hands a parentless widget to its container
    as soon as it is made, before its children (pages of stacks, contents of
    scroll areas)."""

    def __init__(self, cls, name, parent, geo=None, **props):
        self.cls = cls
        self.name = name
        self.parent = parent
        self.geo = geo
        self.props = props


class R:
    """A raw C++ statement emitted in place (window properties, stacking
    order); it may use the members and `MainWindow` (the setup argument)."""

    def __init__(self, code):
        self.code = code


class T:
    """One text step: widget, property, text.

    property: text, title, tooltip, whatsthis, placeholder, mask, format,
    html, items (a list), windowtitle (widget ignored). An empty text is set
    without a catalogue lookup."""

    def __init__(self, name, prop, text):
        self.name = name
        self.prop = prop
        self.text = text


def T_label(name, text, tooltip=None):
    """Caption with an optional tool tip (the tip comes first)."""
    steps = []
    if tooltip is not None:
        steps.append(T(name, 'tooltip', tooltip))
    steps.append(T(name, 'text', text))
    return steps


# ---- tool-tip markup -------------------------------------------------------

def tip_short(paragraphs, family=None):
    """The short rich-text form: one paragraph a line, 10-point spans."""
    fam = " font-family:'%s';" % family if family else ''
    body = ''.join('<p><span style="%s font-size:10pt;">%s</span></p>' % (fam, p)
                   for p in paragraphs)
    return '<html><head/><body>%s</body></html>' % body


def tip_doc(paragraphs, font="Arial", size=13, weight=400, justify=()):
    """The document form written by Qt's rich-text editor. `justify` lists
    paragraph indexes that are justified."""
    head = ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" '
            '"http://www.w3.org/TR/REC-html40/strict.dtd">\n'
            '<html><head><meta name="qrichtext" content="1" />'
            '<style type="text/css">\np, li { white-space: pre-wrap; }\n</style></head>'
            "<body style=\" font-family:'%s'; font-size:%spt; font-weight:%d; font-style:normal;\">\n"
            % (font, size, weight))
    paras = []
    for i, p in enumerate(paragraphs):
        align = ' align="justify"' if i in justify else ''
        paras.append('<p%s style=" margin-top:0px; margin-bottom:0px; margin-left:0px; '
                     'margin-right:0px; -qt-block-indent:0; text-indent:0px;">'
                     '<span style=" font-size:10pt;">%s</span></p>' % (align, p))
    return head + '\n'.join(paras) + '</body></html>'


EMPTY_HTML_PARAGRAPH = '<html><head/><body><p><br/></p></body></html>'
