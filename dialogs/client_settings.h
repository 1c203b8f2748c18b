// The settings of one client connection (main and reserve server, interface,
// protocol, encapsulation) and the modal dialog that edits them. The public
// members are the store the rest of the tool reads and writes; the widgets
// show them while the dialog is closed.
#ifndef CLIENT_SETTINGS_H
#define CLIENT_SETTINGS_H

#include "list_choice.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QSettings;
class Ui_client_settings;

class client_settings : public QDialog
{
    Q_OBJECT
public:
    explicit client_settings(QWidget *parent = nullptr);
    ~client_settings() override;

    QString main_host;
    QString reserve_host;
    int main_port = 5000;
    int reserve_port = 65535;
    bool reserve_enabled = true;
    // List fields (list_choice.h): an item's number, a number the modem or
    // a file gave that no item has (kept), or nothing known.
    list_choice interface_index = 0;  // 0 "RS485", 1 "RS232"; 0 in parallel mode
    list_choice protocol_index = 1;   // 0 "Without protocol", 1 "Zelvo protocol", 2 "ID protocol"
    bool encapsulation = true;

    // The main window's parallel-mode switch, read at every store and
    // restore (none: parallel mode off).
    QPointer<QAbstractButton> parallel_mode_switch;
    bool parallel_mode() const;

    // Places the dialog beside the main window at (x, y), titles it for the
    // client and shows the members.
    void open_window(int x, int y, int client);
    void store_values();
    void restore_values();
    void set_hint_cursor(bool on);
    void retranslate();
    // The dialog's keys of the snapshot, from the members (the store).
    void save_settings(QSettings &snapshot, int client) const;
    bool settings_changed(const QSettings &snapshot, int client) const;
    void style_combo_boxes();

    // The numbers of the items of the two lists.
    static QStringList interface_numbers();
    static QStringList protocol_numbers();

    Ui_client_settings *ui = nullptr;

public slots:
    // Every way out but SAVE (CANCEL, the close button, Escape) throws the
    // edits away.
    void reject() override;

private slots:
    void on_pushButton_cancel_clicked();
    void on_toolButton_close_access_settings_clicked();
    void on_pushButton_save_clicked();
    void on_pushButton_client_on_off_res_address_clicked(bool checked);
    void on_comboBox_client_protocol_currentIndexChanged(int index);
};

#endif
