// The modal message box: information (success or error picture), yes/no
// question (question or delete picture) and a second yes/no page.
#ifndef WARNING_CLASS_H
#define WARNING_CLASS_H

#include <QDialog>

class Ui_warning_class;

class warning_class : public QDialog
{
    Q_OBJECT
public:
    explicit warning_class(QWidget *parent = nullptr);
    ~warning_class() override;

    // Modes: 0 error (the title becomes "Error"), 1 information, 2 question,
    // 3 question with the delete picture, 4 second question page. Returns
    // when the dialog has closed; read `answer` then.
    int show_message(int mode, const QString &title, const QString &text);
    // Re-applies the form's texts in the current language.
    void retranslate();

    // True only when the last run ended with one of the two YES buttons.
    bool answer = false;

    Ui_warning_class *ui = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A message of more lines than the body was drawn for makes the dialog
    // taller, so no line is cut off; every other message gets the form's size.
    void fit_info_text(bool info_page);

    QSize design_size;
    QRect info_text_design;
    QPoint ok_design;

private slots:
    void on_pushButton_ok_clicked();
    void on_toolButton_close_info_window_clicked();
    void on_pushButton_dialog_no_clicked();
    void on_pushButton_dialog_yes_clicked();
    void on_pushButton_dialog_2_yes_clicked();
    void on_pushButton_dialog_2_no_clicked();
};

#endif
