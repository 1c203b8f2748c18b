// The operator dialog: adds, edits and deletes the operator profiles of
// config/opr.ini, and holds the profile table the SIM lists show. Entry 0
// of the table is "Without operator"; the lists' indexes are table indexes.
#ifndef ADD_OPERATOR_CLASS_H
#define ADD_OPERATOR_CLASS_H

#include "operator_file.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

class Ui_add_operator_class;
class QLineEdit;
class translucent_window;
class warning_class;

class add_operator_class : public QDialog
{
    Q_OBJECT
public:
    explicit add_operator_class(QWidget *parent = nullptr);
    ~add_operator_class() override;

    // The profile table, sized by MainWindow::ensure_operator_file.
    QVector<operator_profile> profiles;
    int table_size = 0;
    int profile_count = 0;
    // Lines of the file that are no profile; a rewrite keeps them.
    QList<QByteArray> kept_lines;
    // The file was refused (too large); nothing may be written to it.
    bool file_refused = false;

    int main_x = 0, main_y = 0;
    int selected_profile = 0;
    // The profile a delete removed from the file; -1 when the last delete
    // did not reach the file.
    int deleted_profile = -1;
    bool profile_added = false;
    bool add_for_sim1 = false;
    bool add_for_sim2 = false;
    bool add_cancelled = false;
    // Yes to the last question of ask_add_operator.
    bool question_answer = false;
    // "save" (edit page), "delete", or empty (add page).
    QString mode;
    bool changed = false;

    translucent_window *shadow = nullptr;
    warning_class *message_dialog = nullptr;
    Ui_add_operator_class *ui = nullptr;

    void allocate_operators();
    void free_operators();
    void place_at(int x, int y);
    void open_edit_page(const QString &operator_name, const QString &user, const QString &password,
                        const QString &apn, int x, int y);
    // Asks whether to add credentials found on a SIM as a profile; on Yes
    // runs the add page with them. False when the add page was left
    // without adding; true on No (see `question_answer`) or an add.
    bool ask_add_operator(const QString &password, const QString &user, const QString &apn, int x, int y);
    void update_save_button();
    void check_changed();
    void clear_add_fields();
    bool validate_input();
    // Rewrites the file from the table; false (after its message) when the
    // file could not be written.
    bool write_operator_file();
    void retranslate();
    void set_hint_cursor(bool on);

    // Any closing but a successful add, save or delete (close buttons,
    // Escape) ends the page without a change.
    void reject() override;

private slots:
    void on_lineEdit_operator_add_2_textChanged(const QString &text);
    void on_lineEdit_user_add_2_textChanged(const QString &text);
    void on_lineEdit_password_add_2_textChanged(const QString &text);
    void on_lineEdit_apn_add_2_textChanged(const QString &text);
    void on_toolButton_operator_add_clicked();
    void on_toolButton_close_window_clicked();
    void on_toolButton_operator_save_clicked();
    void on_toolButton_operator_delete_clicked();
    void on_toolButton_close_window_2_clicked();

private:
    void show_over_shadow(int message_mode, const QString &title, const QString &text);
    void show_file_error();
};

// The path of the profiles file: the application folder + "/config/opr.ini".
QString operator_file_path();

// Writes the file whole through a save file, readable and writable by the
// owner only. False when it could not be written.
bool save_operator_file(const QByteArray &bytes);

// The file's bytes, or a refusal: `refused` when it is larger than the
// reader takes (then nothing is read), `error` when it exists but cannot
// be read. A missing file reads as empty.
struct operator_file_bytes
{
    QByteArray bytes;
    bool exists = false;
    bool refused = false;
    bool error = false;
};
operator_file_bytes load_operator_file_bytes();

#endif
