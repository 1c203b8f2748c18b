// Values a test puts into a form and expects back after a round trip, in
// one list, so that what is filled and what is compared cannot drift apart.
//
//     form_values v;
//     v(ui->checkBox_csd_enable, true)(ui->comboBox_csd_interface, 2);
//     v.apply();                    // as a user would set them, in order
//     QVERIFY2(v.found(&why), qPrintable(why));
#ifndef FORM_VALUES_H
#define FORM_VALUES_H

#include "window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVariant>

struct form_values
{
    struct entry
    {
        QWidget *widget;
        QVariant value;
    };
    QList<entry> entries;

    form_values &operator()(QWidget *widget, const QVariant &value)
    {
        entries << entry{widget, value};
        return *this;
    }

    void apply() const
    {
        for (const entry &e : entries) {
            if (auto *b = qobject_cast<QAbstractButton *>(e.widget))
                set_on(b, e.value.toBool());
            else if (auto *c = qobject_cast<QComboBox *>(e.widget))
                c->setCurrentIndex(e.value.toInt());
            else if (auto *s = qobject_cast<QSpinBox *>(e.widget))
                s->setValue(e.value.toInt());
            else if (auto *t = qobject_cast<QTimeEdit *>(e.widget))
                t->setTime(e.value.toTime());
            else if (auto *l = qobject_cast<QLineEdit *>(e.widget))
                l->setText(e.value.toString());
            else
                qFatal("form_values: no setter for %s", qPrintable(e.widget->objectName()));
        }
    }

    static QVariant value_of(QWidget *w)
    {
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->isChecked();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentIndex();
        if (auto *s = qobject_cast<QSpinBox *>(w))
            return s->value();
        if (auto *t = qobject_cast<QTimeEdit *>(w))
            return t->time();
        if (auto *l = qobject_cast<QLineEdit *>(w))
            return l->text();
        return QVariant();
    }

    // True when every widget shows its value; otherwise `why` names the
    // first that does not.
    bool found(QString *why) const
    {
        for (const entry &e : entries) {
            const QVariant shown = value_of(e.widget);
            if (shown != e.value) {
                *why = QStringLiteral("%1 shows %2, expected %3")
                           .arg(e.widget->objectName(), shown.toString(), e.value.toString());
                return false;
            }
        }
        return true;
    }
};

#define QVERIFY_FORM_VALUES(values)                                                               \
    do {                                                                                          \
        QString why_;                                                                             \
        QVERIFY2((values).found(&why_), qPrintable(why_));                                        \
    } while (false)

#endif
