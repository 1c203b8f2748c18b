// How the modem's server identifies the clients that connect to it (not at
// all, by IP address or by password, line by line, each line tied to an
// interface) and the modal dialog that edits it. The public members are the
// store the rest of the tool reads and writes; the widgets show them while
// the dialog is closed.
#ifndef ACCESS_SETTINGS_H
#define ACCESS_SETTINGS_H

#include "access_lines.h"
#include "list_choice.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <array>

class QAbstractButton;
class QSettings;
class Ui_access_settings;

class access_settings : public QDialog
{
    Q_OBJECT
public:
    explicit access_settings(QWidget *parent = nullptr);
    ~access_settings() override;

    // Lines 1 to 5 at positions 0 to 4.
    // List fields (list_choice.h): an item's number, a number the modem gave
    // that no item has (kept), or nothing known.
    list_choice identifier_index = 0;  // 0 "Without identifier", 1 "IP validation", 2 "Password validation"
    std::array<list_choice, 5> interface_index{0, 0, 0, 0, 0};  // 0 "RS485", 1 "RS232"
    std::array<bool, 5> ip_enabled{};
    std::array<QString, 5> ip_address;
    std::array<bool, 5> password_enabled{};
    std::array<QString, 5> password;

    // The lines offered (the connections in server mode at the last opening).
    int line_count = 0;
    // The main window's parallel-mode switch, read whenever the interface
    // lists are enabled (none: parallel mode off).
    QPointer<QAbstractButton> parallel_mode_switch;
    bool parallel_mode() const;

    void open_window(int x, int y, int lines);
    void store_values();
    void restore_values();
    // Whether the line's password (or IP) switch is on; false outside 1 to 5.
    bool is_identifier_enabled(bool password_switch, int line) const;
    void set_hint_cursor(bool on);
    void retranslate();
    // The dialog's keys of the snapshot, from the members (the store);
    // passwords only as their digest.
    void save_settings(QSettings &snapshot) const;
    bool settings_changed(const QSettings &snapshot) const;
    void style_combo_boxes();

    // The numbers of the items of the identifier list and of the lines'
    // interface lists.
    static QStringList identifier_numbers();
    static QStringList interface_numbers();

    Ui_access_settings *ui = nullptr;

signals:
    // SAVE took a line the user typed into or whose switch the user
    // clicked (password: a password line, else an IP line), whether or not
    // its value is another now.
    void line_edited(bool password_line, int line);

public slots:
    // Every way out but SAVE (CANCEL, the close button, Escape) throws the
    // edits away.
    void reject() override;

private slots:
    void on_comboBox_server_identifier_currentIndexChanged(int index);
    void on_checkBox_enable_ip_1_clicked(bool checked);
    void on_checkBox_enable_ip_2_clicked(bool checked);
    void on_checkBox_enable_ip_3_clicked(bool checked);
    void on_checkBox_enable_ip_4_clicked(bool checked);
    void on_checkBox_enable_ip_5_clicked(bool checked);
    void on_checkBox_enable_password_1_clicked(bool checked);
    void on_checkBox_enable_password_2_clicked(bool checked);
    void on_checkBox_enable_password_3_clicked(bool checked);
    void on_checkBox_enable_password_4_clicked(bool checked);
    void on_checkBox_enable_password_5_clicked(bool checked);
    void on_toolButton_access_settings_save_clicked();
    void on_toolButton_access_settings_cancel_clicked();
    void on_toolButton_access_settings_close_clicked();

private:
    void init();
    void show_line(int line, bool visible);
    void show_lines();
    void update_interface_enabling();
    // A switch of a line was clicked: its field follows it, and so does the
    // line's interface list outside parallel mode.
    void line_switch_clicked(int line, bool password_switch, bool checked);

    // Lines the user touched since the dialog was opened, by kind (IP,
    // password).
    std::array<std::array<bool, access_lines::line_count>, 2> touched_{};
};

#endif
