// Settings files (.kvl2): records, saving, opening, the default settings,
// and the value lookup that the section appliers share with a read from
// the modem. The update permission button lives here too: it acts without
// the modem link, like the default settings.
#include "mainwindow.h"

#include "app_folder.h"
#include "file_dialogs.h"
#include "settings_codec.h"
#include "settings_prompts.h"
#include "settings_sections.h"
#include "shell_services.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

using namespace settings_codec;

namespace {

QString prog_ini_path() { return app_path(QStringLiteral("/config/prog.ini")); }

// Qt file-dialog filter syntax: the label, then the pattern in parentheses.
QString settings_filter() { return MainWindow::tr("kvl_set") + QStringLiteral(" (*.kvl2);;"); }

// The records of the text last opened, parsed once per text. The cache
// starts as the parse of its own first text, so a first file whose text is
// just as null (an empty file) is still read as what it is.
const file_index &index_of(const QString &text)
{
    static QString parsed_text;
    static file_index index(parsed_text);
    // isSharedWith compares the string data, not the contents. A copy of the parsed string hits
    // the cache; equal text in a separate buffer is parsed again.
    if (!text.isSharedWith(parsed_text)) {
        parsed_text = text;
        index = file_index(text);
    }
    return index;
}

enum class read_result { applied, cannot_open, refused };

// Short: the message dialog holds two lines. The details go to the debug
// output.
QString problem_text(const file_index &index)
{
    // An empty result means the index has no problem, and read_into_form treats that as accepted.
    switch (index.problem()) {
    case file_problem::empty:
        return MainWindow::tr("The file is empty.");
    case file_problem::foreign:
        return MainWindow::tr("Not a settings file.");
    case file_problem::no_end_record:
        return MainWindow::tr("The file is incomplete.");
    case file_problem::damaged_record:
    case file_problem::duplicate_key:
        return MainWindow::tr("The file is damaged.");
    case file_problem::none:
        break;
    }
    return QString();
}

QString problem_detail(const file_index &index)
{
    switch (index.problem()) {
    case file_problem::damaged_record:
        // The detail is the record's number counted from 1, as file_index stores it.
        return QStringLiteral("record %1 cannot be read").arg(index.problem_detail());
    case file_problem::duplicate_key:
        return QStringLiteral("%1 appears more than once").arg(index.problem_detail());
    default:
        return QString();
    }
}

} // namespace

QString MainWindow::command_formation(const QString &command)
{
    // frame_command already returns "Error" for an oversized command. This only notes the first
    // oversized key, the text before "=", for the save message.
    const QString record = frame_command(command);
    if (command.size() >= max_command_length) {
        qDebug() << "Error in func \"command_formation\": command size too big";
        if (oversized_command.isEmpty())
            oversized_command = command.left(command.indexOf(QLatin1Char('=')));
    }
    return record;
}

bool MainWindow::write_settings_file(const QString &path, QString *error)
{
    // Cleared first, so that a non-empty value afterwards can only come from building this file's
    // records.
    oversized_command.clear();
    const QString text = form_section_records(*this) + end_record();
    if (!oversized_command.isEmpty()) {
        // A record that cannot be framed would silently lose that setting.
        qDebug() << "Error: setting too long for a settings file:" << oversized_command;
        if (error)
            *error = tr("Not saved: too long\n%1").arg(oversized_command);
        return false;
    }

    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file
    // untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "Error: can't open file for writing settings";
        if (error)
            *error = file.errorString();
        return false;
    }
    // The file holds passwords.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // Written as UTF-8 to match decode_file_bytes on the way back in.
    file.write(text.toUtf8());
    if (!file.commit()) {
        qDebug() << "Error: can't write settings file" << path << file.errorString();
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

file_result MainWindow::save_settings_file()
{
    QSettings prog_ini(prog_ini_path(), QSettings::IniFormat);
    // Reread from prog.ini on each save, so the value always matches the last path stored there.
    settings_file_path = prog_ini.value(QStringLiteral("settingsFilePath")).toString();

    const QString name = proposed_file_name(connected, ui->lineEdit_soft_version->text());
    const QString chosen =
        save_file_dialog(this, tr("Save file"), proposed_file_path(settings_file_path, name), settings_filter());
    if (chosen.isEmpty())
        return {file_status::cancelled, QString()};

    QString error;
    // An oversized setting gets its own prompt here and is returned as cancelled. Other write
    // errors return failed together with the chosen path.
    if (!write_settings_file(chosen, &error)) {
        if (oversized_command.isEmpty())
            return {file_status::failed, chosen};
        show_shadow_overlay(*this);
        settings_prompt(*this, 0, tr("Save file"), error);
        close_shadow_overlay(*this);
        return {file_status::cancelled, chosen};
    }
    // Remembered only once the file is there.
    settings_file_path = chosen;
    prog_ini.setValue(QStringLiteral("settingsFilePath"), settings_file_path);
    return {file_status::done, chosen};
}

namespace {

read_result read_into_form(MainWindow &w, const QString &path)
{
    // busy stays set for the whole read and is cleared on every return path.
    w.busy = true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Error: can't open file for reading settings";
        w.busy = false;
        return read_result::cannot_open;
    }
    // Reads at most one byte past the limit, enough to tell that a file is too large without
    // loading all of it.
    const QByteArray bytes = file.read(max_file_size + 1);
    file.close();

    QString refusal;
    QString detail;
    QString text;
    if (bytes.size() > max_file_size) {
        refusal = MainWindow::tr("The file is too large.");
    } else {
        text = decode_file_bytes(bytes);
        // Parsing through index_of warms the cache. Once text is assigned to settings_file_text
        // below, the two share data, so later lookups reuse this parse.
        const file_index &index = index_of(text);
        refusal = problem_text(index);
        detail = problem_detail(index);
        // Only the closing record: every setting would be applied empty.
        if (refusal.isEmpty() && index.records().isEmpty())
            refusal = MainWindow::tr("The file holds no settings.");
    }
    if (!refusal.isEmpty()) {
        // Nothing of a damaged file reaches the form.
        qDebug() << "Settings file refused:" << path << refusal << detail;
        show_shadow_overlay(w);
        settings_prompt(w, 0, MainWindow::tr("Open file"), refusal + MainWindow::tr("\nNothing was changed."));
        close_shadow_overlay(w);
        w.busy = false;
        return read_result::refused;
    }

    w.settings_file_text = text;
    // The lookups read settings_file_text only while parse_modem_reply is false. The previous mode
    // is restored once all sections are applied.
    const bool modem_reply = w.parse_modem_reply;
    w.parse_modem_reply = false;
    apply_sections(w, file_apply_order());
    w.parse_modem_reply = modem_reply;
    w.busy = false;
    return read_result::applied;
}

} // namespace

bool MainWindow::read_settings_file(const QString &path)
{
    return read_into_form(*this, path) == read_result::applied;
}

file_result MainWindow::open_settings_file()
{
    QSettings prog_ini(prog_ini_path(), QSettings::IniFormat);
    settings_file_path = prog_ini.value(QStringLiteral("settingsFilePath")).toString();

    const QString chosen = open_file_dialog(this, tr("Open file"), settings_file_path, settings_filter());
    if (chosen.isEmpty())
        return {file_status::cancelled, QString()};
    // The path is stored before reading, so a file that is refused or cannot be opened is still
    // the one offered next time.
    settings_file_path = chosen;
    prog_ini.setValue(QStringLiteral("settingsFilePath"), settings_file_path);
    prog_ini.sync();

    switch (read_into_form(*this, settings_file_path)) {
    case read_result::applied:
        return {file_status::done, chosen};
    case read_result::cannot_open:
        return {file_status::failed, chosen};
    // A refused file has already shown its message, so the caller gets cancelled rather than
    // failed.
    case read_result::refused:
        break;
    }
    return {file_status::cancelled, chosen};
}

int MainWindow::find_key_position(const QString &key)
{
    if (parse_modem_reply) {
        // A key missing from the modem replies yields the buffer's size as its position.
        const int end = find_key_end(last_answer, key.toLatin1());
        return end < 0 ? last_answer.size() : end;
    }
    const record *r = index_of(settings_file_text).find(key);
    // start + 4 skips the length field and key.size() skips the key. For example, a record at 0
    // with key "at$tel_nb1=" (11 characters) gives 15, just past the "=".
    return r ? r->start + 4 + key.size() : settings_file_text.size();
}

QString MainWindow::get_command_value(const QString &key)
{
    QString value;
    if (parse_modem_reply) {
        const reply_value reply = find_reply_value(last_answer, key);
        // absent and error are logged and no_value is silent; all three return a null string.
        switch (reply.status) {
        case reply_status::found:
            value = reply.value;
            break;
        case reply_status::absent:
        case reply_status::error:
            log_view_line(*this, QStringLiteral("No command: ") + QString(key).remove(QLatin1Char('=')));
            return QString();
        case reply_status::no_value:
            return QString();
        }
    } else {
        // A key that the file does not hold is applied as an empty value.
        const record *r = index_of(settings_file_text).find(key);
        // The empty value is non-null, so it differs from the null that the refusals return.
        value = r ? r->value : QString(QLatin1String(""));
    }
    // Applies to values from both the file and the modem.
    if (holds_control_character(value)) {
        // Never let a line break or another control character reach the
        // form, and from there the modem link.
        log_view_line(*this, QStringLiteral("Value not applied (control character): ")
                                 + QString(key).remove(QLatin1Char('=')));
        return QString();
    }
    return value;
}

void MainWindow::on_pushButton_default_settings_clicked()
{
    const QString path = app_path(QStringLiteral("/config/default_settings.kvl2"));
    {
        // Opened only to check that the file is readable before asking; it closes at the end of
        // this block.
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) {
            qDebug() << "Error: can't open default settings file";
            return;
        }
    }
    show_shadow_overlay(*this);
    if (!settings_prompt(*this, 2, tr("Default settings"), tr("Do you want to set\ndefault settings?"))) {
        close_shadow_overlay(*this);
        return;
    }
    // The signal timer stays stopped while the file is applied. It restarts at 3000 ms only if the
    // plot button is checked, whether or not the read succeeded.
    csq_timer->stop();
    if (read_settings_file(path))
        settings_prompt(*this, 1, tr("Default settings"), tr("The default settings are set"));
    close_shadow_overlay(*this);
    if (ui->pushButton_enable_csq_plot->isChecked())
        csq_timer->start(3000);
}

void MainWindow::on_pushButton_update_app_clicked()
{
    {
        QSettings update_ini(app_path(QStringLiteral("/config/update.ini")), QSettings::IniFormat);
        update_ini.setValue(QStringLiteral("allowed"), QStringLiteral("yes"));
        // Synced before close, so the permission is on disk when the window goes.
        update_ini.sync();
    }
    QCoreApplication::processEvents();
    close();
}
