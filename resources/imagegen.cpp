// Draws the images of the tool into a folder and writes the .qrc that lists
// them; run at build time. The pictures on buttons are symbols of the
// Adwaita icon theme (GNOME Project, CC-BY-SA 3.0 or LGPL 3; see NOTICE),
// rendered from its SVG files and recoloured to the tool's colours; the
// switches, marks, arrows and the logo are our own drawings.
//
//   imagegen OUT_DIR ICON_THEME_DIR
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

const QColor blue(0, 112, 202);
const QColor dark_blue(3, 88, 160);
const QColor white(255, 255, 255);
// At rest on the blue headline: dimmed, yet 3:1 against the blue.
const QColor pale(255, 255, 255, 185);
const QColor grey(113, 112, 112);
// The edge of an unchecked box or ring: 3.4:1 on white, so it stands out
// as a control does (a paler grey was lost on the white panels).
const QColor control_edge(140, 140, 140);
const QColor light_grey(204, 204, 204);
const QColor red(214, 48, 49);
const QColor green(33, 150, 83);
const QColor pale_blue(173, 189, 224);
const QColor hover_blue(0, 74, 130);
// Behind a chosen day's number: light enough for the dark digits.
const QColor day_mark(204, 226, 244);

QString theme_dir;

// The SVG of a symbolic icon of the theme; the build stops when it is missing
// rather than ship a button without its picture.
QString symbol_file(const QString &name)
{
    static QMap<QString, QString> files;
    if (files.isEmpty()) {
        QDirIterator it(theme_dir, {QStringLiteral("*-symbolic.svg")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            files.insert(it.fileName(), it.filePath());
        }
    }
    const QString file = files.value(name + QStringLiteral("-symbolic.svg"));
    if (file.isEmpty()) {
        std::fprintf(stderr, "imagegen: no %s-symbolic.svg under %s (package adwaita-icon-theme)\n",
                     qPrintable(name), qPrintable(theme_dir));
        std::exit(1);
    }
    return file;
}

// Draws the theme's symbol `name` into `r` in one colour (its own shading
// kept as transparency).
void symbol(QPainter &p, const QString &name, const QRectF &r, const QColor &c)
{
    QSvgRenderer svg(symbol_file(name));
    QImage ink(r.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        QPainter q(&ink);
        q.setRenderHint(QPainter::Antialiasing);
        svg.render(&q, QRectF(QPointF(0, 0), r.size()));
        q.setCompositionMode(QPainter::CompositionMode_SourceIn);
        q.fillRect(ink.rect(), c);
    }
    p.drawImage(QPointF(qRound(r.x()), qRound(r.y())), ink);
}

QRectF centred(double w, double h, double size)
{
    return QRectF((w - size) / 2, (h - size) / 2, size, size);
}

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void text_in(QPainter &p, const QRectF &r, const QString &t, const QColor &c, double pt, bool bold = true)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qMax(1, int(pt)));
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, t);
}

QImage toggle(bool on, bool disabled)
{
    QImage img = canvas(68, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QColor track = on ? (disabled ? QColor(150, 190, 225) : blue) : QColor(190, 190, 190);
    p.setPen(Qt::NoPen);
    p.setBrush(track);
    p.drawRoundedRect(QRectF(2, 8, 64, 32), 16, 16);
    p.setBrush(white);
    p.drawEllipse(on ? QRectF(36, 11, 26, 26) : QRectF(6, 11, 26, 26));
    return img;
}

QImage chevron(int dir, const QColor &c, int w, int h, double stroke)
{
    // dir: 0 right, 1 down, 2 up
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double cx = w / 2.0, cy = h / 2.0, s = qMin(w, h) / 4.5;
    QPolygonF poly;
    if (dir == 0)
        poly << QPointF(cx - s / 2, cy - s) << QPointF(cx + s / 2, cy) << QPointF(cx - s / 2, cy + s);
    else if (dir == 1)
        poly << QPointF(cx - s, cy - s / 2) << QPointF(cx, cy + s / 2) << QPointF(cx + s, cy - s / 2);
    else
        poly << QPointF(cx - s, cy + s / 2) << QPointF(cx, cy - s / 2) << QPointF(cx + s, cy + s / 2);
    p.drawPolyline(poly);
    return img;
}

// Round badge with a glyph: the common look of action icons.
QImage badge(int size, const QColor &ring, const QString &glyph, const QColor &glyph_colour,
             const QColor &fill = Qt::transparent)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ring, size / 16.0));
    p.setBrush(fill);
    const double m = size / 8.0;
    p.drawEllipse(QRectF(m, m, size - 2 * m, size - 2 * m));
    text_in(p, QRectF(0, 0, size, size), glyph, glyph_colour, size * 0.42);
    return img;
}

// A symbol alone on a transparent canvas.
QImage plain_symbol(int w, int h, const QString &name, double size, const QColor &c)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    symbol(p, name, centred(w, h, size), c);
    return img;
}

// Action buttons of the blue headline (41 x 31) have 40 x 40 pictures. A
// push button draws its pale picture as its icon, at full size (the middle
// 31 rows show), and the hover or checked picture from its style sheet over
// it, shrunk to the button's height; the read button (a tool button) draws
// both from its style sheet. Each picture's symbol is sized so that all of
// them show at 24 pixels and the hover picture covers the icon exactly.
enum class drawn { as_icon, by_style };

QImage headline(const QString &name, bool full, drawn how)
{
    return plain_symbol(40, 40, name, how == drawn::as_icon ? 24 : 24 * 40 / 31.0, full ? white : pale);
}

// Log buttons of the device page (white panel): grey at rest, blue on a
// light disc under the pointer and while checked.
QImage log_button(const QString &name, bool full, const QString &corner = QString())
{
    QImage img = canvas(57, 57);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = full ? blue : grey;
    if (full) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(229, 240, 250));
        p.drawEllipse(QRectF(2.5, 2.5, 52, 52));
    }
    symbol(p, name, centred(57, 57, 32), ink);
    if (!corner.isEmpty()) {
        // A small second symbol at the lower right, cut free of the first.
        const QRectF r(31, 31, 14, 14);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setBrush(Qt::black);
        p.drawEllipse(r.adjusted(-2, -2, 2, 2));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (full) {
            p.setBrush(QColor(229, 240, 250));
            p.drawEllipse(r.adjusted(-2, -2, 2, 2));
        }
        symbol(p, corner, r, ink);
    }
    return img;
}

// Help-page link: a tile the size of its button with the symbol in its upper
// part, so that the caption (below two line breaks) stays clear of it. The
// tile is dark enough for the pale caption; under the pointer it lights up
// and the caption turns white.
QImage help_link(const QString &name, bool hover)
{
    QImage img = canvas(184, 85);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(hover ? blue : hover_blue);
    p.drawRoundedRect(QRectF(0, 0, 184, 85), 6, 6);
    symbol(p, name, QRectF((184 - 32) / 2.0, 9, 32, 32), hover ? white : pale_blue);
    return img;
}

// A symbol on a filled disc (message pictures, the add-event button).
QImage disc_symbol(int size, double disc, const QColor &fill, const QString &name, double symbol_size,
                   const QColor &ink)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(centred(size, size, disc));
    symbol(p, name, centred(size, size, symbol_size), ink);
    return img;
}

// The mark behind a chosen day's number: a light disc with a blue ring, on
// which the dark digits stay readable; grey when its group is disabled.
QImage day_chosen(bool disabled)
{
    QImage img = canvas(30, 30);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(disabled ? light_grey : blue, 2));
    p.setBrush(disabled ? QColor(245, 245, 245) : day_mark);
    p.drawEllipse(QRectF(1, 1, 28, 28));
    return img;
}

// The select-all buttons of the phone book: a check in a ring.
QImage select_all(const QColor &ring, const QColor &fill, const QColor &ink)
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ring, 1.5));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    symbol(p, QStringLiteral("object-select"), centred(20, 20, 12), ink);
    return img;
}

QImage box_mark(int size, bool checked, bool hover, bool round, bool inactive = false)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor mark = inactive ? light_grey : blue;
    QColor edge = hover ? blue : inactive ? light_grey : control_edge;
    p.setPen(QPen(edge, 2));
    p.setBrush(white);
    QRectF r(2, 2, size - 4, size - 4);
    if (round)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, 3, 3);
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        if (round) {
            p.drawEllipse(r.adjusted(size / 4.0, size / 4.0, -size / 4.0, -size / 4.0));
        } else {
            p.setPen(QPen(mark, size / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF() << QPointF(size * 0.25, size * 0.5) << QPointF(size * 0.43, size * 0.7)
                                       << QPointF(size * 0.75, size * 0.3));
        }
    }
    return img;
}

QImage word(int w, int h, const QString &t, const QColor &fg, const QColor &bg, double px)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (bg.alpha()) {
        p.setPen(Qt::NoPen);
        p.setBrush(bg);
        p.drawRoundedRect(QRectF(0, 0, w, h), 4, 4);
    }
    text_in(p, QRectF(0, 0, w, h), t, fg, px);
    return img;
}

QImage cross(int w, int h, const QColor &c)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, 1.6));
    const double s = 4.5, cx = w / 2.0, cy = h / 2.0;
    p.drawLine(QPointF(cx - s, cy - s), QPointF(cx + s, cy + s));
    p.drawLine(QPointF(cx - s, cy + s), QPointF(cx + s, cy - s));
    return img;
}

QImage dash(int w, int h, const QColor &c)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setPen(QPen(c, 1.6));
    p.drawLine(QPointF(w / 2.0 - 5, h / 2.0 + 3), QPointF(w / 2.0 + 5, h / 2.0 + 3));
    return img;
}

QImage logo(int w, int h, const QColor &fg)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fg, h / 14.0));
    p.setBrush(Qt::NoBrush);
    const double r = h * 0.36;
    p.drawEllipse(QPointF(h / 2.0, h / 2.0), r, r);
    p.drawLine(QPointF(h / 2.0, h / 2.0 - r * 0.55), QPointF(h / 2.0, h / 2.0 + r * 0.55));
    text_in(p, QRectF(h * 0.95, 0, w - h, h), QStringLiteral("KVL"), fg, h * 0.45);
    return img;
}

// Minimal GIF89a writer: 2-colour palette plus transparency, LZW with a
// clear code every few pixels so the codes stay 9 bits wide.
QByteArray gif(const QVector<QImage> &frames, int delay_cs)
{
    const int w = frames.first().width(), h = frames.first().height();
    QByteArray out("GIF89a");
    auto u16 = [&](int v) { out.append(char(v & 0xff)); out.append(char((v >> 8) & 0xff)); };
    u16(w); u16(h);
    out.append(char(0xf7)); // global table, 8 bits, 256 entries
    out.append(char(0)); out.append(char(0));
    for (int i = 0; i < 256; ++i) { // grey ramp from white to blue, index 0 transparent
        QColor c = QColor::fromRgbF(1 - (1 - blue.redF()) * i / 255.0, 1 - (1 - blue.greenF()) * i / 255.0,
                                    1 - (1 - blue.blueF()) * i / 255.0);
        out.append(char(c.red())); out.append(char(c.green())); out.append(char(c.blue()));
    }
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage &f : frames) {
        out.append("\x21\xf9\x04", 3);
        out.append(char(0x09)); // restore to background, transparent colour
        u16(delay_cs);
        out.append(char(0)); out.append(char(0));
        out.append(char(0x2c)); u16(0); u16(0); u16(w); u16(h); out.append(char(0));
        out.append(char(8));
        QByteArray codes;
        quint32 bitbuf = 0; int bits = 0;
        auto put = [&](int code) {
            bitbuf |= quint32(code) << bits; bits += 9;
            while (bits >= 8) { codes.append(char(bitbuf & 0xff)); bitbuf >>= 8; bits -= 8; }
        };
        int run = 0;
        put(256);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int a = qAlpha(f.pixel(x, y));
                put(a < 20 ? 0 : qBound(1, a, 255));
                if (++run == 250) { put(256); run = 0; }
            }
        put(257);
        if (bits) codes.append(char(bitbuf & 0xff));
        for (int i = 0; i < codes.size(); i += 255) {
            const QByteArray chunk = codes.mid(i, 255);
            out.append(char(chunk.size()));
            out.append(chunk);
        }
        out.append(char(0));
    }
    out.append(char(0x3b));
    return out;
}

QVector<QImage> spinner_frames()
{
    QVector<QImage> frames;
    const int n = 12, size = 64;
    for (int k = 0; k < n; ++k) {
        QImage img = canvas(size, size);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < n; ++i) {
            const double ang = 2 * M_PI * i / n;
            const int age = (i - k + n) % n;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 255 - age * 18));
            p.drawEllipse(QPointF(size / 2.0 + 22 * qCos(ang), size / 2.0 + 22 * qSin(ang)), 4.5, 4.5);
        }
        frames << img;
    }
    return frames;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString out_dir = QString::fromLocal8Bit(argv[1]);
    theme_dir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out_dir);

    std::map<QString, std::function<QImage()>> images = {
        {"toggle_on.png", [] { return toggle(true, false); }},
        {"toggle_off.png", [] { return toggle(false, false); }},
        {"toggle_on_disabled.png", [] { return toggle(true, true); }},
        {"arrow_right.png", [] { return chevron(0, white, 24, 24, 2.5); }},
        {"arrow_down.png", [] { return chevron(1, white, 24, 24, 2.5); }},
        {"arrow_down2.png", [] { return chevron(1, grey, 24, 24, 2.5); }},
        {"arrow_down_for_combobox.png", [] { return chevron(1, grey, 16, 16, 1.6); }},
        {"arrow_up_for_combobox.png", [] { return chevron(2, grey, 16, 16, 1.6); }},
        {"arrow_client_down.png", [] { return chevron(1, blue, 24, 24, 2); }},
        {"arrow_client_up.png", [] { return chevron(2, blue, 24, 24, 2); }},
        {"logo.png", [] { return logo(85, 41, white); }},
        {"logo1.png", [] { return logo(215, 119, blue); }},
        {"icons_Zelvo.ico", [] { return badge(32, white, "K", white, blue); }},
        {"switch_hint_pale.png", [] { return headline("help-about", false, drawn::as_icon); }},
        {"switch_hint.png", [] { return headline("help-about", true, drawn::by_style); }},
        {"default_settings_pale.png", [] { return headline("document-revert", false, drawn::as_icon); }},
        {"default_settings.png", [] { return headline("document-revert", true, drawn::by_style); }},
        {"autoconfig_pale.png", [] { return headline("system-run", false, drawn::as_icon); }},
        {"save_settings_pale.png", [] { return headline("media-floppy", false, drawn::as_icon); }},
        {"save_settings.png", [] { return headline("media-floppy", true, drawn::by_style); }},
        {"open_settings_pale.png", [] { return headline("document-open", false, drawn::as_icon); }},
        {"open_settings.png", [] { return headline("document-open", true, drawn::by_style); }},
        {"write_settings_pale.png", [] { return headline("send-to", false, drawn::as_icon); }},
        {"write_settings.png", [] { return headline("send-to", true, drawn::by_style); }},
        {"read_settings_pale.png", [] { return headline("document-save", false, drawn::by_style); }},
        {"read_settings.png", [] { return headline("document-save", true, drawn::by_style); }},
        {"change_language_pale.png", [] { return word(47, 37, "RU|EN", pale, Qt::transparent, 11); }},
        {"change_language.png", [] { return word(47, 37, "RU|EN", white, Qt::transparent, 11); }},
        {"close_mainwindow.png", [] { return cross(36, 21, light_grey); }},
        {"close_mainwindow_hover.png", [] { return cross(36, 21, white); }},
        {"fold_mainwindow.png", [] { return dash(36, 21, light_grey); }},
        {"fold_mainwindow_hover.png", [] { return dash(36, 21, white); }},
        {"log_read_pale.png", [] { return log_button("document-save", false); }},
        {"log_read.png", [] { return log_button("document-save", true); }},
        {"log_save_pale.png", [] { return log_button("text-x-generic", false, "media-record"); }},
        {"log_save.png", [] { return log_button("text-x-generic", true, "media-record"); }},
        {"log_record_pale.png", [] { return log_button("edit-clear", false); }},
        {"log_record.png", [] { return log_button("edit-clear", true); }},
        {"update_firmware.png", [] { return plain_symbol(100, 100, "application-x-firmware", 64, blue); }},
        {"ask_question_pale.png", [] { return help_link("chat-message-new", false); }},
        {"ask_question.png", [] { return help_link("chat-message-new", true); }},
        {"knowledge_base_pale.png", [] { return help_link("accessories-dictionary", false); }},
        {"knowledge_base.png", [] { return help_link("accessories-dictionary", true); }},
        {"download_ center_pale.png", [] { return help_link("folder-download", false); }},
        {"download_ center.png", [] { return help_link("folder-download", true); }},
        {"user_guide_pale.png", [] { return help_link("x-office-document", false); }},
        {"user_guide.png", [] { return help_link("x-office-document", true); }},
        {"on_connection.png", [] { return word(60, 24, "ON", white, blue, 11); }},
        {"off_connection.png", [] { return word(60, 24, "OFF", grey, QColor(226, 226, 226), 11); }},
        {"on_connection_ru.png", [] { return word(60, 24, QString::fromUtf8("ВКЛ"), white, blue, 11); }},
        {"off_connection_ru.png", [] { return word(60, 24, QString::fromUtf8("ВЫКЛ"), grey, QColor(226, 226, 226), 11); }},
        {"check_box_on.png", [] { return box_mark(20, true, false, false); }},
        {"check_box_off.png", [] { return box_mark(20, false, false, false); }},
        {"check_box_hover.png", [] { return box_mark(20, false, true, false); }},
        {"radiobutton_on.png", [] { return box_mark(20, true, false, true); }},
        {"radiobutton_off.png", [] { return box_mark(20, false, false, true); }},
        {"radiobutton_inactive.png", [] { return box_mark(20, true, false, true, true); }},
        {"select_all_on.png", [] { return select_all(blue, blue, white); }},
        {"select_all_off.png", [] { return select_all(control_edge, Qt::transparent, grey); }},
        {"select_all_hover.png", [] { return select_all(blue, Qt::transparent, blue); }},
        {"close_operator_pale.png", [] { return cross(24, 24, light_grey); }},
        {"close_operator.png", [] { return cross(24, 24, white); }},
        {"edit_operator_on.png", [] { return plain_symbol(24, 24, "document-edit", 16, blue); }},
        {"add_operator.png", [] { return plain_symbol(24, 24, "list-add", 16, blue); }},
        {"add_event.png", [] { return disc_symbol(48, 42, blue, "list-add", 24, white); }},
        {"add_event_hover.png", [] { return disc_symbol(48, 42, dark_blue, "list-add", 24, white); }},
        {"delete_event.png", [] { return plain_symbol(24, 24, "user-trash", 18, grey); }},
        {"delete_event_hover.png", [] { return plain_symbol(24, 24, "user-trash", 18, red); }},
        {"calendar.png", [] { return plain_symbol(24, 24, "x-office-calendar", 20, grey); }},
        {"calendar_hover.png", [] { return plain_symbol(24, 24, "x-office-calendar", 20, blue); }},
        {"chosen_day.png", [] { return day_chosen(false); }},
        {"chosen_day_disabled.png", [] { return day_chosen(true); }},
        {"error.png", [] { return plain_symbol(64, 64, "emblem-important", 48, red); }},
        {"success.png", [] { return plain_symbol(64, 64, "emblem-default", 48, green); }},
        {"question.png", [] { return plain_symbol(64, 64, "dialog-question", 48, blue); }},
        {"deleting.png", [] { return plain_symbol(64, 64, "user-trash", 48, red); }},
    };

    QString qrc = "<RCC>\n  <qresource prefix=\"/debug/image/debug/images\">\n";
    for (const auto &[name, draw] : images) {
        const QString path = out_dir + "/" + name;
        const QImage img = draw();
        // ico where the plugin can write it; otherwise PNG bytes, which the
        // reader recognises by content all the same
        if (!img.save(path, name.endsWith(".ico") ? "ico" : "png") && !img.save(path, "png"))
            return 1;
        qrc += QString("    <file alias=\"%1\">%2</file>\n").arg(name, path);
    }
    {
        QFile f(out_dir + "/loading_icon.gif");
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(gif(spinner_frames(), 8));
        qrc += QString("    <file alias=\"loading_icon.gif\">%1</file>\n").arg(out_dir + "/loading_icon.gif");
    }
    qrc += "  </qresource>\n</RCC>\n";
    QFile f(out_dir + "/images.qrc");
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(qrc.toUtf8());
    return 0;
}
