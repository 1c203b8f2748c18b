/*
 * Manages the operator profiles kept in config/opr.ini through a frameless dialog with two pages:
 * page 0 adds a profile, and page 1 edits or deletes the profile at selected_profile. Adding
 * appends one line to the file's bytes as they are on disk. Editing and deleting change the
 * in-memory profiles table and rewrite the whole file from it, together with kept_lines. Every
 * write goes through save_operator_file, and every message is shown over the translucent shadow
 * placed at main_x and main_y, so those must be set before a page runs. Outcomes are left in
 * profile_added, add_cancelled and deleted_profile for the caller to read.
 */
#include "add_operator_class.h"

#include "app_folder.h"
#include "translucent_window.h"
#include "ui_add_operator_class.h"
#include "warning_class.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// What goes to the modem and into settings files: printable ASCII without
// ";" (it ends a value in the profiles file) and "%" (it ends a value in a
// settings file).
bool modem_text_acceptable(const QString &text)
{
    // Checks each UTF-16 unit, so any character outside 0x20..0x7E, including tab, newline and
    // every non-ASCII letter, rejects the whole text. An empty text passes.
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u > 0x7E || c == QLatin1Char(';') || c == QLatin1Char('%'))
            return false;
    }
    return true;
}

} // namespace

QString operator_file_path()
{
    return app_path(QStringLiteral("/config/opr.ini"));
}

bool save_operator_file(const QByteArray &bytes)
{
    // The file holds the APN passwords in the clear: owner only, on every
    // write, and never half written.
    QSaveFile file(operator_file_path());
    // QSaveFile writes to a temporary file and replaces opr.ini only on commit, so a failed open
    // or write leaves the old file untouched.
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "Error: can't write the operator profiles" << file.fileName() << file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write counts as a failure just like a failed commit. cancelWriting then drops the
    // temporary file, so opr.ini keeps its old content.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qDebug() << "Error: can't write the operator profiles" << file.fileName() << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

operator_file_bytes load_operator_file_bytes()
{
    operator_file_bytes out;
    QFile file(operator_file_path());
    // A missing file is not an error: exists is false and bytes stay empty, so an add starts a new
    // file from empty bytes.
    out.exists = file.exists();
    if (!out.exists)
        return out;
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = true;
        return out;
    }
    // The size check refuses before anything is read. refused and error are kept apart so the add
    // page can report a full file rather than an unwritable one.
    if (file.size() > operator_file::max_bytes) {
        out.refused = true;
        return out;
    }
    // Read no more than the limit even if the file grows meanwhile.
    out.bytes = file.read(operator_file::max_bytes + 1);
    // For example, if max_bytes were 1000 and the file grew to 1500 bytes after the size check,
    // 1001 bytes come back and the file is refused instead of being cut to 1000 bytes that look
    // valid.
    if (out.bytes.size() > operator_file::max_bytes) {
        out.bytes.clear();
        out.refused = true;
    }
    return out;
}

add_operator_class::add_operator_class(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    ui = new Ui_add_operator_class;
    ui->setupUi(this);
    mode.clear();
    ui->stackedWidget->setCurrentIndex(0);
    setFixedSize(358, 584);
    shadow = new translucent_window(this);
    message_dialog = new warning_class(this);
    // table_size still holds its initial 0 here, so the table starts empty.
    allocate_operators();
}

add_operator_class::~add_operator_class()
{
    free_operators();
    delete ui;
}

void add_operator_class::allocate_operators()
{
    profiles = QVector<operator_profile>(table_size);
}

void add_operator_class::free_operators()
{
    profiles.clear();
}

void add_operator_class::place_at(int x, int y)
{
    // The position is kept for show_over_shadow, which lays the shadow over the main window there.
    main_x = x;
    main_y = y;
    move(x + 350, y + 104);
}

void add_operator_class::open_edit_page(const QString &operator_name, const QString &user, const QString &password,
                                        const QString &apn, int x, int y)
{
    main_x = x;
    main_y = y;
    // Runs before the fields are filled. Each setText below fires the matching textChanged slot,
    // which runs check_changed again, so after the last field changed is true only if the shown
    // values differ from profiles[selected_profile]. selected_profile must therefore be set before
    // this call.
    check_changed();
    ui->stackedWidget->setCurrentIndex(1);
    ui->lineEdit_operator_add_2->setText(operator_name);
    ui->lineEdit_user_add_2->setText(user);
    ui->lineEdit_password_add_2->setText(password);
    ui->lineEdit_apn_add_2->setText(apn);
    // exec blocks until the page is accepted or rejected. The stack then goes back to the add
    // page, so the next reject sees index 0.
    exec();
    ui->stackedWidget->setCurrentIndex(0);
}

bool add_operator_class::ask_add_operator(const QString &password, const QString &user, const QString &apn, int x,
                                          int y)
{
    ui->stackedWidget->setCurrentIndex(0);
    message_dialog->move(x + 364, y + 187);
    message_dialog->show_message(2, tr("Add new operator"), tr("Do you want to add\nnew operator?"));
    // The answer is read from message_dialog->answer right after show_message returns.
    question_answer = message_dialog->answer;
    // On No nothing opens and true comes back, the same as after an add; question_answer tells the
    // two apart.
    if (!question_answer)
        return true;
    // The operator name is left for the user to type; the SIM's user, password and APN are filled
    // in.
    clear_add_fields();
    ui->lineEdit_user_add->setText(user);
    ui->lineEdit_password_add->setText(password);
    ui->lineEdit_apn_add->setText(apn);
    update_save_button();
    main_x = x;
    main_y = y;
    move(x + 350, y + 104);
    exec();
    // exec ends either through a successful add, which clears add_cancelled, or through reject on
    // page 0, which sets it, so this is true only after a profile was written.
    return !add_cancelled;
}

void add_operator_class::update_save_button()
{
    ui->toolButton_operator_save->setEnabled(changed);
}

void add_operator_class::check_changed()
{
    // An out-of-range selected_profile is compared with an empty profile, so any non-empty field
    // counts as a change.
    const operator_profile stored = selected_profile >= 0 && selected_profile < profiles.size()
        ? profiles[selected_profile]
        : operator_profile();
    changed = ui->lineEdit_operator_add_2->text() != stored.operator_name
        || ui->lineEdit_user_add_2->text() != stored.user || ui->lineEdit_password_add_2->text() != stored.password
        || ui->lineEdit_apn_add_2->text() != stored.apn;
    update_save_button();
}

void add_operator_class::clear_add_fields()
{
    ui->lineEdit_operator_add->clear();
    ui->lineEdit_user_add->clear();
    ui->lineEdit_password_add->clear();
    ui->lineEdit_apn_add->clear();
}

bool add_operator_class::validate_input()
{
    // mode is "save" only after the edit page's save button set it; both "delete" and the empty
    // mode select the add-page fields.
    const bool edit_page = mode == QLatin1String("save");
    QLineEdit *operator_field = edit_page ? ui->lineEdit_operator_add_2 : ui->lineEdit_operator_add;
    QLineEdit *user_field = edit_page ? ui->lineEdit_user_add_2 : ui->lineEdit_user_add;
    QLineEdit *password_field = edit_page ? ui->lineEdit_password_add_2 : ui->lineEdit_password_add;
    QLineEdit *apn_field = edit_page ? ui->lineEdit_apn_add_2 : ui->lineEdit_apn_add;

    // An empty user or password is replaced in the field itself, so the placeholder passes the
    // checks below and is what gets stored.
    if (user_field->text().isEmpty())
        user_field->setText(QStringLiteral("no login"));
    if (password_field->text().isEmpty())
        password_field->setText(QStringLiteral("no password"));

    // The checks run in order and stop at the first failure: user, password and APN against the
    // modem rule, then an empty or file-unacceptable operator name, then an empty APN. Only that
    // one field is then focused and selected.
    QLineEdit *failed = nullptr;
    if (!modem_text_acceptable(user_field->text()))
        failed = user_field;
    else if (!modem_text_acceptable(password_field->text()))
        failed = password_field;
    else if (!modem_text_acceptable(apn_field->text()))
        failed = apn_field;
    else if (operator_field->text().isEmpty() || !operator_file::value_acceptable(operator_field->text(), false))
        failed = operator_field;
    else if (apn_field->text().isEmpty())
        failed = apn_field;
    if (!failed)
        return true;
    show_over_shadow(0, QString(), tr("WARNING:\nError enter data"));
    failed->setFocus();
    failed->selectAll();
    return false;
}

bool add_operator_class::write_operator_file()
{
    // Entry 0 is never written. With profile_count 3, mid(1, 2) stores entries 1 and 2; qMax keeps
    // the length at 0 when profile_count is 0.
    const QVector<operator_profile> stored = profiles.mid(1, qMax(0, profile_count - 1));
    // A refused file is never rewritten from the table, and no success message appears when
    // nothing was written.
    if (file_refused || !save_operator_file(operator_file::file_bytes(stored, kept_lines))) {
        show_file_error();
        return false;
    }
    // Only delete and save report here; the add page writes through its own handler.
    if (mode == QLatin1String("delete"))
        show_over_shadow(1, tr("Delete operator"), tr("The operator has been\ndeleted"));
    else if (mode == QLatin1String("save"))
        show_over_shadow(1, tr("Edit operator"), tr("The operator has been\nchanged"));
    clear_add_fields();
    return true;
}

void add_operator_class::retranslate()
{
    ui->retranslateUi(this);
}

void add_operator_class::set_hint_cursor(bool on)
{
    const QCursor cursor(on ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    for (QWidget *label : std::initializer_list<QWidget *>{
             ui->label_headline_2, ui->label_device_operator_add, ui->label_device_user_add,
             ui->label_device_password_add, ui->label_device_apn_add, ui->label_device_dns1_add,
             ui->label_device_dns2_add, ui->label_headline_4, ui->label_device_operator_add_2,
             ui->label_device_user_add_2, ui->label_device_password_add_2, ui->label_device_apn_add_2,
             ui->label_device_dns1_add_2, ui->label_device_dns2_add_2})
        label->setCursor(cursor);
}

void add_operator_class::reject()
{
    // Page 0 is the add page and page 1 the edit page, and each exit marks only its own page's
    // flag. close() from the close buttons also lands here through QDialog's close handling.
    if (ui->stackedWidget->currentIndex() == 0)
        add_cancelled = true;
    else
        profile_added = false;
    QDialog::reject();
}

void add_operator_class::show_over_shadow(int message_mode, const QString &title, const QString &text)
{
    shadow->set_shadow_mode(main_x, main_y);
    shadow->show();
    message_dialog->show_message(message_mode, title, text);
    // The shadow stays up only until show_message returns.
    shadow->close();
}

void add_operator_class::show_file_error()
{
    show_over_shadow(0, QString(), tr("WARNING:\nThe operator file\ncan't be written"));
}

void add_operator_class::on_lineEdit_operator_add_2_textChanged(const QString &)
{
    // Each edit-page field reruns this, so the save button follows every keystroke and every
    // programmatic setText.
    check_changed();
}

void add_operator_class::on_lineEdit_user_add_2_textChanged(const QString &)
{
    check_changed();
}

void add_operator_class::on_lineEdit_password_add_2_textChanged(const QString &)
{
    check_changed();
}

void add_operator_class::on_lineEdit_apn_add_2_textChanged(const QString &)
{
    check_changed();
}

void add_operator_class::on_toolButton_operator_add_clicked()
{
    if (!validate_input())
        return;
    // Built after validation, so the placeholder user and password are what the file receives.
    const operator_profile profile{ui->lineEdit_operator_add->text(), ui->lineEdit_user_add->text(),
                                   ui->lineEdit_password_add->text(), ui->lineEdit_apn_add->text()};
    const operator_file_bytes existing = load_operator_file_bytes();
    if (existing.error) {
        show_file_error();
        return;
    }
    // The line is appended to the file as it is on disk, not to the profiles table, which this
    // handler leaves unchanged; only profile_added records the add.
    const QByteArray bytes = operator_file::appended(existing.bytes, profile);
    // Checked on the result: if the append would push the file past max_bytes or max_lines,
    // nothing is written at all.
    if (existing.refused || bytes.size() > operator_file::max_bytes
        || operator_file::count_lines(bytes) > operator_file::max_lines) {
        // The reader would refuse the whole file and every profile with it.
        show_over_shadow(0, QString(), tr("WARNING:\nThe operator file is full"));
        return;
    }
    if (!save_operator_file(bytes)) {
        show_file_error();
        return;
    }
    profile_added = true;
    show_over_shadow(1, tr("Add operator"), tr("The operator has been\nadded"));
    // Cleared before accept, so ask_add_operator returns true even if an earlier cancel had set
    // it.
    add_cancelled = false;
    clear_add_fields();
    accept();
}

void add_operator_class::on_toolButton_close_window_clicked()
{
    add_cancelled = true;
    close();
}

void add_operator_class::on_toolButton_operator_save_clicked()
{
    mode = QStringLiteral("save");
    if (!validate_input())
        return;
    // Entry 0 is never edited; the table and file change only for indexes 1 to profile_count-1,
    // yet the dialog is accepted in every case.
    if (selected_profile > 0 && selected_profile < profile_count) {
        profiles[selected_profile] = {ui->lineEdit_operator_add_2->text(), ui->lineEdit_user_add_2->text(),
                                      ui->lineEdit_password_add_2->text(), ui->lineEdit_apn_add_2->text()};
        write_operator_file();
    }
    accept();
}

void add_operator_class::on_toolButton_operator_delete_clicked()
{
    show_over_shadow(3, tr("Delete operator"), tr("Do you want to delete\nthis operator?"));
    if (!message_dialog->answer)
        return;
    mode = QStringLiteral("delete");
    // Reset first, so a delete that never reaches the file leaves -1 even after an earlier
    // successful delete.
    deleted_profile = -1;
    if (selected_profile > 0 && selected_profile < profile_count) {
        // The table shrinks before the write, so entries after the selected one move down one
        // index, and profile_count drops so write_operator_file stores one profile fewer.
        profiles.remove(selected_profile);
        --profile_count;
        if (write_operator_file())
            deleted_profile = selected_profile;
    }
    accept();
}

void add_operator_class::on_toolButton_close_window_2_clicked()
{
    // close() then runs reject on page 1, which clears the flag again.
    profile_added = false;
    close();
}
