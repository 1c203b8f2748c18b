// What the language tests share: an application folder holding the built
// catalogues, a start as main() makes it (the stored language's catalogue
// installed before the window exists), and what a window shows, widget by
// widget, for comparing two windows.
#ifndef LANGUAGE_FIXTURE_H
#define LANGUAGE_FIXTURE_H

#include "catalogues.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTranslator>
#include <memory>

namespace language_fixture {

// The catalogues the build made, in the build's application folder.
inline QString built_catalogue(const QString &language)
{
    const QString folder = qEnvironmentVariable("TERVAN_BUILD_APP_DIR");
    const catalogue_scan scan = scan_catalogues(folder);
    return folder + QLatin1Char('/') + (language == QLatin1String("en") ? scan.en_name : scan.ru_name);
}

// An application folder with both built catalogues and `language` stored.
struct folder_with_catalogues : window_folder
{
    explicit folder_with_catalogues(const QString &language)
    {
        for (const char *l : {"en", "ru"}) {
            const QString from = built_catalogue(QLatin1String(l));
            QFile::copy(from, path(QLatin1Char('/') + QFileInfo(from).fileName()));
        }
        set_ini(QStringLiteral("prog.ini"), QStringLiteral("language"), language);
    }
};

// What main() does before the window: the stored language's catalogue, or
// the Russian one, in a translator installed as the application's one.
inline std::unique_ptr<QTranslator> start_up_translator(const app_folder &folder)
{
    const catalogue_scan scan = scan_catalogues(folder.dir.path());
    const bool english = folder.ini(QStringLiteral("prog.ini"), QStringLiteral("language")) == QLatin1String("en");
    auto t = std::make_unique<QTranslator>();
    t->load(folder.dir.path() + QLatin1Char('/') + (english ? scan.en_name : scan.ru_name));
    install_translator(t.get());
    return t;
}

// A window started as the tool starts, in its own folder.
struct started_window
{
    folder_with_catalogues folder;
    std::unique_ptr<QTranslator> start_up;
    std::unique_ptr<MainWindow> window;

    explicit started_window(const QString &language) : folder(language)
    {
        start_up = start_up_translator(folder);
        window = std::make_unique<MainWindow>();
    }
    ~started_window()
    {
        window.reset();
        install_translator(nullptr);
    }
};

// The path of names from the window down to `w`, so that equal names in
// different dialogs stay apart.
inline QString path_of(const QWidget *w, const QWidget *root)
{
    QStringList names;
    for (const QObject *o = w; o && o != root; o = o->parent())
        names.prepend(o->objectName());
    return names.join(QLatin1Char('/'));
}

inline QString cursor_of(const QWidget *w)
{
    return w->testAttribute(Qt::WA_SetCursor) ? QString::number(w->cursor().shape()) : QStringLiteral("unset");
}

// Every text, list, value and state the user can see on the window and its
// dialogs, by widget path and property. The log view is left out (its lines
// carry the time), and where the hidden overlays would stand.
inline QMap<QString, QString> shown(QWidget *window)
{
    QMap<QString, QString> out;
    out.insert(QStringLiteral("windowTitle"), window->windowTitle());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
            || w->objectName() == QLatin1String("textEdit_logs"))
            continue;
        const QString at = path_of(w, window) + QLatin1Char('.');
        const auto put = [&](const char *what, const QString &value) { out.insert(at + QLatin1String(what), value); };
        const auto rect = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        put("toolTip", w->toolTip());
        put("whatsThis", w->whatsThis());
        // what a hidden widget's owner sets again when it shows it
        if (!w->isHidden())
            put("enabled", QString::number(w->isEnabled()));
        put("visible", QString::number(w->isVisibleTo(w->window())));
        // The overlays are placed and styled each time before they show.
        if (w->window()->objectName() != QLatin1String("translucent_window")) {
            put("geometry", rect(w->geometry()));
            put("styleSheet", w->styleSheet());
        }
        put("cursor", cursor_of(w));
        if (w->isWindow())
            put("windowTitle", w->windowTitle());
        if (auto *label = qobject_cast<QLabel *>(w))
            put("text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            put("text", button->text());
            put("checked", QString::number(button->isChecked()));
        }
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            put("text", edit->text());
            put("placeholder", edit->placeholderText());
            put("inputMask", edit->inputMask());
        }
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i) {
                const auto *model = qobject_cast<QStandardItemModel *>(box->model());
                const bool selectable = !model || model->item(i)->isEnabled();
                items << box->itemText(i) + (selectable ? QString() : QStringLiteral(" (off)"));
            }
            put("items", items.join(QLatin1Char('|')));
            put("currentIndex", QString::number(box->currentIndex()));
        }
        if (auto *group = qobject_cast<QGroupBox *>(w))
            put("title", group->title());
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            put("shownValue", spin->text());
        if (auto *edit = qobject_cast<QDateTimeEdit *>(w))
            put("displayFormat", edit->displayFormat());
        if (auto *stack = qobject_cast<QStackedWidget *>(w))
            put("currentIndex", QString::number(stack->currentIndex()));
    }
    return out;
}

// The entries of `actual` that differ from `expected`, one a line.
inline QString differences(const QMap<QString, QString> &expected, const QMap<QString, QString> &actual)
{
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (actual.value(it.key(), QStringLiteral("<missing>")) != it.value())
            lines << QStringLiteral("%1: %2 instead of %3")
                         .arg(it.key(), actual.value(it.key(), QStringLiteral("<missing>")), it.value());
    for (auto it = actual.cbegin(); it != actual.cend(); ++it)
        if (!expected.contains(it.key()))
            lines << QStringLiteral("%1: unexpected").arg(it.key());
    return lines.join(QLatin1Char('\n'));
}

} // namespace language_fixture

#endif
