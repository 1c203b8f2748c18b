/*
 * Builds the drop-down style sheets once, caches them, and applies them to lists. build assembles
 * the grey, white and white_small sheets from shared rules, and the four other sheets are fixed
 * strings. combo_style_sheet picks one by the enum's numeric value. style_combo sets the row
 * heights, polishes the list, sets the sheet only when it differs, then dresses the pop-up. It
 * dresses it at once, or for a form_combo_box through its before_popup hook the next time it
 * opens.
 */
#include "combo_styles.h"

#include "form_combo_box.h"

#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QScrollBar>
#include <QSize>

namespace {

const char arrow[] = "url(:/debug/image/debug/images/arrow_down_for_combobox.png)";

// This universal rule opens every built sheet. font is a Qt font shorthand where "75 13pt" adds
// weight 75, and background is a colour; both are pasted in unchanged.
QString all_rule(const char *font, const char *background)
{
    return QStringLiteral("*{\nbackground: none;\nborder-radius: 2px;\nbackground-repeat: none;\nfont: %1 \"Arial\";\n"
                          "color: rgb(0, 0, 0);\nselection-background-color: rgb(114, 173, 224);\n"
                          "background-color: %2;\n}\n")
        .arg(QLatin1String(font), QLatin1String(background));
}

QString build(combo_style style)
{
    // grey differs from the white styles in its font weight, grey list and disabled backgrounds, a
    // white drop-down button and no tool tip rule; white and white_small differ only in the rule
    // appended last.
    const bool grey = style == combo_style::grey;
    QString s = grey ? all_rule("75 13pt", "rgb(226, 226, 226)") : all_rule("13pt", "rgb(255, 255, 255)");
    s += grey ? QStringLiteral("QComboBox:disabled{\ncolor: rgb(204, 204, 204);\nbackground-color: rgb(245, 245, 245);\n}\n")
              : QStringLiteral("QComboBox:disabled{\ncolor: rgb(204, 204, 204);\n}\n");
    s += QStringLiteral("QComboBox:on{\nborder-bottom-left-radius: 0px;\nborder-bottom-right-radius: 0px;\n}\n"
                        "QComboBox:off{\nborder: none;\n}\n"
                        "QComboBox QAbstractItemView{\nborder-bottom-right-radius: 2px;\nborder-bottom-left-radius: 2px;\n"
                        "background: white;\nborder: 1px solid gray;\nborder-color: rgb(207, 207, 207);\n}\n");
    s += QStringLiteral("QComboBox::down-arrow{\nimage: %1;\n}\n").arg(QLatin1String(arrow));
    s += grey ? QStringLiteral("QComboBox::drop-down{\nborder: none;\nbackground-color: rgb(255, 255, 255);\n}\n")
              : QStringLiteral("QComboBox::drop-down{\nborder: none;\n}\n");
    if (!grey)
        s += QStringLiteral("QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt \"Arial\";\nbackground-color: rgb(255, 255, 255);\n"
                            "border-style: solid;\nborder-width: 1px;\n}\n");
    // The small style repeats the white rule with the smaller font.
    if (style == combo_style::white_small)
        s += all_rule("11pt", "rgb(255, 255, 255)");
    return s;
}

// The dialogs' lists, as their forms draw them.
const char dialog_grey_sheet[] =
    "QComboBox{\nbackground: none;\nborder-radius: 2px;\nbackground-repeat: none;\nfont: 75 13pt \"Arial\";\n"
    "color: rgb(0, 0, 0);\nselection-background-color: rgb(114, 173, 224);\nbackground-color: rgb(226, 226, 226);\n}\n"
    "QComboBox:disabled{\ncolor: rgb(204, 204, 204);\nbackground-color: rgb(245, 245, 245);\n}\n"
    "QComboBox:on{\nborder-bottom-left-radius: 0px;\nborder-bottom-right-radius: 0px;\n}\n"
    "QComboBox:off{\nborder: none;\n}\n"
    "QComboBox QAbstractItemView{\nbackground-color: rgb(255, 255, 255);\nborder: 1px solid;\n"
    "border-color: rgb(207, 207, 207);\nborder-bottom-left-radius: 2px;\nborder-bottom-right-radius: 2px;\n}\n"
    "QComboBox:down-arrow{\nimage: url(:/debug/image/debug/images/arrow_down_for_combobox.png);\n}\n"
    "QComboBox:drop-down{\nborder: none;\nbackground-color: rgb(255, 255, 255);\n}";

// Unlike the built sheets, the dialog sheets select QComboBox rather than every widget, so the
// list's child widgets keep their own look; this one also styles tool tips.
const char dialog_white_sheet[] =
    "QComboBox{\nbackground: none;\nborder-radius: 2px;\nbackground-repeat: none;\nfont: 13pt \"Arial\";\n"
    "color: rgb(0, 0, 0);\nselection-background-color: rgb(114, 173, 224);\nbackground-color: rgb(255, 255, 255);\n}\n"
    "QComboBox:disabled{\ncolor: rgb(204, 204, 204);\n}\n"
    "QComboBox:on{\nborder-bottom-left-radius: 0px;\nborder-bottom-right-radius: 0px;\n}\n"
    "QComboBox:off{\nborder: none;\n}\n"
    "QComboBox QAbstractItemView{\nbackground-color: rgb(255, 255, 255);\nborder: 1px solid;\n"
    "border-color: rgb(207, 207, 207);\nborder-bottom-left-radius: 2px;\nborder-bottom-right-radius: 2px;\n}\n"
    "QComboBox:down-arrow{\nimage: url(:/debug/image/debug/images/arrow_down_for_combobox.png);\n}\n"
    "QComboBox:drop-down{\nborder: none;\nbackground: none;\n}\n"
    "QToolTip{\nfont: 10pt \"Arial\";\ncolor: rgb(51, 51, 51);\nbackground-color: rgb(255, 255, 255);\n"
    "border: 1px solid;\n}";

// Uses the smallest font, 9.5pt, and gives the pop-up's border colour in the one border line.
const char dialog_small_sheet[] =
    "QComboBox{\nbackground-image: none;\nbackground-repeat: none;\nborder-radius: 2px;\n"
    "font: 9.5pt \"Arial\";\ncolor: rgb(0, 0, 0);\nselection-background-color: rgb(114, 173, 224);\n"
    "background-color: rgb(255, 255, 255);\n}\n"
    "QComboBox:disabled {color: rgb(204, 204, 204);}\n"
    "QComboBox:on {border-bottom-left-radius: 0px;border-bottom-right-radius: 0px;}\n"
    "QComboBox:off {border: none;}\n"
    "QComboBox QAbstractItemView{\nborder-bottom-left-radius: 2px;\nborder-bottom-right-radius: 2px;\n"
    "background-color: rgb(255, 255, 255);\nborder: 1px solid rgb(207, 207, 207);\n}\n"
    "QComboBox::down-arrow{\nimage: url(:/debug/image/debug/images/arrow_down_for_combobox.png);\n}\n"
    "QComboBox::drop-down {border: none;}\n"
    "QToolTip{\ncolor: rgb(51, 51, 51);\nfont: 10pt \"Arial\";\nbackground-color: rgb(255, 255, 255);\n"
    "border: 1px solid;\n}";

// Like the built sheets, starts from a universal rule, so the pop-up's children take the font and
// white background too; disabled lists get a light grey background.
const char operators_sheet[] =
    "*{\nbackground-image: none;\nbackground-repeat: no-repeat;\nborder-radius: 2px;\nfont: 9.5pt \"Arial\";\n"
    "color: rgb(0, 0, 0);\nselection-background-color: rgb(114, 173, 224);\n"
    "background-color: rgb(255, 255, 255);\n}\n"
    "QComboBox:on{\nborder-bottom-left-radius: 0px;\nborder-bottom-right-radius: 0px;\n}\n"
    "QComboBox:disabled{\ncolor: rgb(204, 204, 204);\nbackground-color: rgb(245, 245, 245);\n}\n"
    "QComboBox:off{\nborder: none;\n}\n"
    "QComboBox QAbstractItemView{\nborder-bottom-left-radius: 2px;\nborder-bottom-right-radius: 2px;\n"
    "background-color: rgb(255, 255, 255);\nborder: 1px solid rgb(207, 207, 207);\n}\n"
    "QComboBox::down-arrow{\nimage: url(:/debug/image/debug/images/arrow_down_for_combobox.png);\n}\n"
    "QComboBox::drop-down{\nborder: none;\n}";

} // namespace

QString combo_style_sheet(combo_style style)
{
    // Filled once on first call. The index is the enum's underlying value, so entry n must match
    // the nth enumerator: grey 0, white 1, white_small 2, dialog_grey 3, dialog_white 4,
    // dialog_small 5, operators 6.
    static const QString sheets[] = {
        build(combo_style::grey),          build(combo_style::white),
        build(combo_style::white_small),   QString::fromUtf8(dialog_grey_sheet),
        QString::fromUtf8(dialog_white_sheet), QString::fromUtf8(dialog_small_sheet),
        QString::fromUtf8(operators_sheet),
    };
    return sheets[static_cast<int>(style)];
}

QString parallel_page_tip(const QString &setting)
{
    // The text is a fixed literal outside tr(); %1 takes the setting's name, which the <b> tags
    // bolden when the label shows rich text.
    return QStringLiteral("Включен параллельный режим интерфейсов. Для включения только одного RS232 или RS485, "
                          "перейдите во вкладку <b>Интерфейсы</b> и выключите настройку <b>%1</b>")
        .arg(setting);
}

QString single_port_page_tip(const QString &setting)
{
    return QStringLiteral("Для работы с RS232 или RS485 одновременно, перейдите во вкладку <b>Интерфейсы</b> и "
                          "включите настройку <b>%1</b>")
        .arg(setting);
}

QString combo_scroll_bar_style()
{
    // A 5-px wide vertical bar whose grey handle stays at least 20 px tall, so even a long list
    // keeps a handle that can be grabbed.
    return QStringLiteral("QScrollBar:vertical{\nbackground: white;\nwidth: 5px;\n}\n"
                          "QScrollBar::handle:vertical{\nbackground: rgb(214, 212, 211);\nmin-height: 20px;\n}");
}

namespace {

void dress_popup(QComboBox *combo, bool thin_scroll_bar)
{
    // The flags go on the window that holds the combo's view, which is the pop-up container, not
    // on the view itself.
    QWidget *popup = combo->view()->window();
    const Qt::WindowFlags flags = Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
    // Flags are set only when they differ, because setWindowFlags hides the window and re-polishes
    // the pop-up; this keeps repeated style_combo calls cheap.
    if (popup->windowFlags() != flags)
        popup->setWindowFlags(flags);
    if (thin_scroll_bar)
        combo->view()->verticalScrollBar()->setStyleSheet(combo_scroll_bar_style());
}

} // namespace

void style_combo(QComboBox *combo, combo_style style, int rows, bool thin_scroll_bar)
{
    // Row heights first: the sheet lays the pop-up's items out, and an item
    // with its height given is not measured.
    QAbstractItemModel *model = combo->model();
    // Stops at whichever ends first: rows 10 on a 4-item list sets 4 heights. The hint goes on the
    // combo's model column, the one the list shows.
    for (int r = 0; r < rows && r < model->rowCount(); ++r)
        model->setData(model->index(r, combo->modelColumn()), QSize(30, 30), Qt::SizeHintRole);
    // A list's pop-up keeps the frame the style gave it when the sheet
    // arrives before the list was ever polished; polished first, the
    // sheet's own border is the only one.
    combo->ensurePolished();
    const QString sheet = combo_style_sheet(style);
    // Setting an identical sheet would still re-polish the list, so it is compared first.
    if (combo->styleSheet() != sheet)
        combo->setStyleSheet(sheet);
    // A form list is dressed when it opens next (new window flags re-polish
    // the whole pop-up, and most pop-ups never open); any other list now.
    if (auto *lazy = dynamic_cast<form_combo_box *>(combo))
        lazy->before_popup = [thin_scroll_bar](QComboBox *c) { dress_popup(c, thin_scroll_bar); };
    else
        dress_popup(combo, thin_scroll_bar);
}

void disable_combo_item(QComboBox *combo, int index)
{
    // Out-of-range indexes, -1 among them, are ignored.
    if (index < 0 || index >= combo->count())
        return;
    // The standard item model keeps an item's flags under UserRole - 1.
    combo->setItemData(index, 0, Qt::UserRole - 1);
    // Clearing the flags alone leaves the text colour to the style; the explicit grey makes the
    // item look unavailable.
    combo->setItemData(index, QColor(207, 207, 207), Qt::ForegroundRole);
}
