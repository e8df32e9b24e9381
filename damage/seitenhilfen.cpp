/*
 * Gives the damage pages an error path for keys that could not be written, a stricter number check
 * for edit fields and a minimum size for labels with line breaks. The three are independent of
 * each other.
 */
#include "damage/seitenhilfen.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/ceingabeinterface.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>

void melde_auswahlfehler(CPopupAuswahl* auswahl, const CQString& schluessel, const char* klasse, int zeile,
                         CFehlerBasis& fehler)
{
    // klasse serves twice: as translation context for the box texts and as the class name in the
    // log line.
    const auto tr = [klasse](const char* text) { return QCoreApplication::translate(klasse, text); };
    QMessageBox box(QMessageBox::Warning, tr("Fehler in Auswahl"),
                    tr("%1 ist keine gültige Kennziffer!").arg(QString(schluessel)), QMessageBox::NoButton, auswahl);
    box.addButton(tr("Ok"), QMessageBox::AcceptRole);
    // Blocks until the box is closed; only then is the list emptied, so the refused key is still
    // in the list while the user reads the message.
    box.exec();
    if (auswahl) auswahl->setze_text(CQString());
    CQCat::gib_instanz()->error(CQString(QStringLiteral("Exception in %1 line:%2").arg(QLatin1String(klasse)).arg(zeile)));
    fehler.melde(true);
}

CGanzzahlValidator::CGanzzahlValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}

QValidator::State CGanzzahlValidator::validate(QString& text, int& pos) const
{
    const State zustand = QIntValidator::validate(text, pos);
    if (zustand != Intermediate || text.isEmpty()) return zustand;
    bool ok = false;
    const qlonglong wert = text.toLongLong(&ok);
    // With top 900, QIntValidator can call 999 Intermediate, which would let it be typed; here it
    // becomes Invalid. The 64-bit conversion also compares numbers beyond the int range.
    return ok && wert > top() ? Invalid : zustand;
}

void gib_zeilen_platz(QLabel* label)
{
    const QFontMetrics fm(label->font());
    const QStringList zeilen = label->text().split(QLatin1Char('\n'));
    int breite = 0;
    for (const QString& zeile : zeilen) breite = std::max(breite, fm.horizontalAdvance(zeile));
    // The widest line sets the width. Three lines at a font height of 16 with a margin of 2 give a
    // height of 52.
    label->setMinimumSize(breite + 2 * label->margin(), fm.height() * zeilen.size() + 2 * label->margin());
}
