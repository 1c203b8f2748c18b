// Operator profiles: config/opr.ini, the profile table of the operator
// dialog, both SIM lists and their edit buttons.
#include "operator_profiles.h"

#include "combo_styles.h"
#include "add_operator_class.h"
#include "mainwindow.h"
#include "settings_prompts.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QIcon>
#include <QToolButton>

namespace {

// Resource paths of the SIM edit-button icons: edit when a profile is chosen, add at index 0.
const char edit_icon[] = ":/debug/image/debug/images/edit_operator_on.png";
const char add_icon[] = ":/debug/image/debug/images/add_operator.png";

// Both SIM lists get every name in the same order, so one index names the same entry of the
// dialog's profiles in either list.
void add_list_item(MainWindow &w, const QString &name)
{
    w.ui->comboBox_operator_sim1->addItem(name);
    w.ui->comboBox_operator_sim2->addItem(name);
}

} // namespace

QString operator_combo_style_sheet()
{
    return combo_style_sheet(combo_style::operators);
}

bool MainWindow::ensure_operator_file()
{
    // Created only where there is no file at all: one that exists but
    // cannot be read is left alone.
    if (!QFileInfo::exists(operator_file_path()))
        save_operator_file(operator_file::file_bytes(operator_file::default_profiles(), {}));
    const operator_file_bytes file = load_operator_file_bytes();
    // A refused or unreadable file counts as no lines, so the table gets just its fixed first row.
    const int lines = file.refused || file.error ? 0 : operator_file::count_lines(file.bytes);
    add_operator_dialog->free_operators();
    // One row more than the file's lines, capped at read()'s limit, for the entry at index 0: a
    // file of 5 lines gives 6.
    add_operator_dialog->table_size = qMin(lines, operator_file::max_lines) + 1;
    add_operator_dialog->profile_count = 0;
    add_operator_dialog->allocate_operators();
    return true;
}

bool MainWindow::load_operators()
{
    add_operator_class *d = add_operator_dialog;
    ui->comboBox_operator_sim1->clear();
    ui->comboBox_operator_sim2->clear();
    d->kept_lines.clear();
    d->file_refused = false;
    if (d->profiles.isEmpty())
        d->profiles.resize(1);
    // Index 0 is always this translated entry, so index 0 in either list means no profile;
    // edit_operator and renew_operator_buttons test for it.
    d->profiles[0] = {tr("Without operator"), QStringLiteral("no login"), QStringLiteral("no password"),
                      QStringLiteral("no apn")};
    d->profile_count = 1;
    add_list_item(*this, d->profiles[0].operator_name);

    const operator_file_bytes file = load_operator_file_bytes();
    QStringList notes;
    operator_file::contents contents;
    // A refused file is not read at all and is reported as too large; an unreadable one gets only
    // its own note and keeps status ok.
    if (file.error)
        notes << QStringLiteral("can't be read");
    else if (file.refused)
        contents.status = operator_file::read_status::too_large;
    else
        contents = operator_file::read(file.bytes);
    if (contents.status == operator_file::read_status::too_large)
        notes << QStringLiteral("is larger than %1 bytes: not loaded, left as it is").arg(operator_file::max_bytes);
    else if (contents.status == operator_file::read_status::too_many_lines)
        notes << QStringLiteral("has more than %1 lines: not loaded, left as it is").arg(operator_file::max_lines);
    if (contents.status != operator_file::read_status::ok)
        d->file_refused = true;
    for (const QString &note : contents.notes)
        notes << note + QStringLiteral(": skipped (kept in the file)");

    // The table follows the file even if it grew since it was sized.
    if (d->profiles.size() < contents.profiles.size() + 1)
        d->profiles.resize(contents.profiles.size() + 1);
    d->table_size = qMax(d->table_size, d->profiles.size());
    // profile_count starts at 1, so the first profile from the file goes to index 1, the index its
    // name gets in both lists.
    for (const operator_profile &p : contents.profiles) {
        d->profiles[d->profile_count++] = p;
        add_list_item(*this, p.operator_name);
    }
    d->kept_lines = contents.kept_lines;

    const QString said = notes.join(QLatin1Char('\n'));
    // Notes are logged only when they differ from the previous load's, so reloading an unchanged
    // file does not repeat them.
    if (said != operator_file_notes) {
        operator_file_notes = said;
        for (const QString &note : notes)
            log_view_line(*this, QStringLiteral("Operator profiles: %1 %2").arg(operator_file_path(), note));
    }
    // True only for a file that exists, was read and stayed within both limits; skipped lines do
    // not make it false.
    return file.exists && !file.error && contents.status == operator_file::read_status::ok;
}

void MainWindow::renew_operator_buf()
{
    overlay->close();
    // The indexes are taken before the reload, because load_operators clears both lists.
    const int i1 = ui->comboBox_operator_sim1->currentIndex();
    const int i2 = ui->comboBox_operator_sim2->currentIndex();
    QCoreApplication::processEvents();
    if (ensure_operator_file())
        load_operators();

    add_operator_class *d = add_operator_dialog;
    int n1 = i1;
    int n2 = i2;
    if (d->mode == QLatin1String("delete")) {
        d->mode.clear();
        // A list that showed the deleted profile has no profile now; the
        // later ones moved up by one.
        const int gone = d->deleted_profile;
        d->deleted_profile = -1;
        // With profile 3 deleted, index 2 stays 2, index 3 becomes 0 and index 5 becomes 4; a
        // `gone` of 0 or less changes nothing.
        const auto after_delete = [gone](int i) { return gone <= 0 || i < gone ? i : i == gone ? 0 : i - 1; };
        n1 = after_delete(i1);
        n2 = after_delete(i2);
    } else if (d->mode == QLatin1String("save")) {
        d->mode.clear();
    } else {
        // A profile asked for on behalf of a SIM but not added leaves
        // add_cancelled set, however the page was left.
        if (d->profile_added && !d->add_cancelled) {
            // The new profile is the last one, at profile_count - 1; when the second SIM asked for
            // it, the first SIM keeps its old index.
            if (d->add_for_sim1)
                n1 = d->profile_count - 1;
            if (d->add_for_sim2) {
                n1 = i1;
                n2 = d->profile_count - 1;
            }
        } else if (d->add_for_sim1) {
            n1 = 0;
        } else if (d->add_for_sim2) {
            n2 = 0;
        }
        // Cleared so that the next renewal does not act on this add again.
        d->profile_added = false;
        d->add_for_sim1 = false;
        d->add_for_sim2 = false;
    }
    // Any index below 0 or at or beyond profile_count falls back to 0.
    const auto fit = [d](int i) { return i >= 0 && i < d->profile_count ? i : 0; };
    ui->comboBox_operator_sim1->setCurrentIndex(fit(n1));
    ui->comboBox_operator_sim2->setCurrentIndex(fit(n2));
    style_operator_combos();
}

void MainWindow::renew_operator_buttons()
{
    const std::pair<QComboBox *, QToolButton *> sims[] = {
        {ui->comboBox_operator_sim1, ui->pushButton_edit_operator1},
        {ui->comboBox_operator_sim2, ui->pushButton_edit_operator2},
    };
    for (const auto &sim : sims) {
        // Index 0 holds no profile, so its button offers an add; its enabled state is left as it
        // was.
        if (sim.first->currentIndex() != 0) {
            sim.second->setEnabled(true);
            sim.second->setIcon(QIcon(QString::fromLatin1(edit_icon)));
        } else {
            sim.second->setIcon(QIcon(QString::fromLatin1(add_icon)));
        }
    }
}

void MainWindow::style_operator_combos()
{
    for (QComboBox *list : {ui->comboBox_operator_sim1, ui->comboBox_operator_sim2}) {
        // Both lists are styled for the same count, since they hold the same entries.
        style_combo(list, combo_style::operators, add_operator_dialog->profile_count);
    }
}

void MainWindow::edit_operator(int sim)
{
    add_operator_class *d = add_operator_dialog;
    const int i = operator_list(sim)->currentIndex();
    // Index 0 and indexes beyond the loaded profiles open nothing.
    if (i <= 0 || i >= d->profile_count)
        return;
    const operator_profile entry = d->profiles[i];
    d->selected_profile = i;
    // The "save" mode makes renew_operator_buf keep both lists' indexes after the edit.
    d->mode = QStringLiteral("save");
    d->place_at(x(), y());
    overlay->set_shadow_mode(x(), y());
    overlay->show();
    d->open_edit_page(entry.operator_name, entry.user, entry.password, entry.apn, x(), y());
}
