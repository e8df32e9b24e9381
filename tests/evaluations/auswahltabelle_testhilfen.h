// Helpers of the table selection tests: row values, list texts, marking
// displayed rows, and answering the limit message.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVector>

#include <initializer_list>

namespace orvesta::test {

// vorsilbe0, vorsilbe1, ... for the columns.
inline QVector<QVariant> auswahlzeile(int spalten, const QString& vorsilbe)
{
    QVector<QVariant> werte;
    for (int i = 0; i < spalten; ++i) werte << QStringLiteral("%1%2").arg(vorsilbe).arg(i);
    return werte;
}

inline QStringList texte(const QList<CQString>& liste)
{
    QStringList t;
    for (const CQString& s : liste) t << QString(s);
    return t;
}

// Marks displayed rows (whole rows, added to the selection).
inline void markiere_zeilen(QAbstractItemView* ansicht, std::initializer_list<int> zeilen)
{
    QAbstractItemModel* m = ansicht->model();
    for (int z : zeilen)
        ansicht->selectionModel()->select(m->index(z, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Answers every modal message box shown while it lives with its first
// button and keeps the texts of the last one. Its timers end with it.
struct SBoxAntwort {
    SBoxAntwort() { QTimer::singleShot(0, &fkontext, [this] { antworte(0); }); }
    void antworte(int versuch)
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (versuch < 40) QTimer::singleShot(25, &fkontext, [this, versuch] { antworte(versuch + 1); });
            return;
        }
        ++anzahl;
        titel = box->windowTitle();
        text = box->text();
        knoepfe.clear();
        for (QAbstractButton* k : box->buttons()) knoepfe << k->text();
        box->buttons().first()->click();
        QTimer::singleShot(0, &fkontext, [this] { antworte(0); });
    }
    QObject fkontext;
    int anzahl = 0;
    QString titel, text;
    QStringList knoepfe;
};

}  // namespace orvesta::test
