// Message boxes of the electricity database page's actions: the program
// name as title, questions with "Ja" and "Nein".
#pragma once

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstring.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace dbseite {

inline QString tr(const char* text) { return QCoreApplication::translate("CDbStromsetting", text); }

// True for "Ja"; Escape answers "Nein".
inline bool frage_ja(QWidget* eltern, const QString& text, bool ja_standard)
{
    QMessageBox box(QMessageBox::Question, gib_programmname(), text, QMessageBox::NoButton, eltern);
    QPushButton* ja = box.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(tr("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja_standard ? ja : nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

inline void melde(QWidget* eltern, QMessageBox::Icon symbol, const QString& text,
                  const QString& titel = QString())
{
    QMessageBox box(symbol, titel.isEmpty() ? QString(gib_programmname()) : titel, text, QMessageBox::Ok,
                    eltern);
    box.exec();
}

// "Ausführen SQL-Script": customer version 2 only for the product
// administrator, every other one only in service mode.
inline void setze_skriptknopf(QPushButton* knopf)
{
    if (gib_ovmisc_kundenversion() == 2) {
        knopf->setEnabled(ist_orvesta_admin());
        knopf->setToolTip(tr("Ausführen nur als Orvesta-Administrator !"));
    } else {
        knopf->setEnabled(ist_service_modus());
        knopf->setToolTip(tr("Ausführen nur im Service-Mode !"));
    }
}

}  // namespace dbseite
