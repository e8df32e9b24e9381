/*
 * Builds the small widgets, number texts and write test that the customer pages share. The widget
 * makers return a raw pointer whose owner is the page passed as parent, so callers place the
 * widget in a layout but do not delete it. The functions keep no state of their own and can be
 * called in any order.
 */
#include "zevav/entry/kundeneintritt_hilfen.h"

#include "zevav/model/cstoerung.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace kundeneintritt {

void melde_ohne_stoerung(const char* klasse, int zeile)
{
    CQCat::gib_instanz()->fatal(
        CQString(QStringLiteral("%1:: astoerung == NULL \t\tline:%2").arg(QString::fromLatin1(klasse)).arg(zeile)));
}

bool darf_schreiben(const CStoerung* stoerung, bool ladend)
{
    // The null test must stay first, because the last term dereferences the fault. While a page is
    // loading the answer is false, so values set by the program are not written back.
    return stoerung && !ladend && !stoerung->ist_schreibgeschuetzt();
}

QLabel* beschriftung(QWidget* seite, const char* name, bool fett)
{
    auto* label = new QLabel(seite);
    label->setObjectName(QString::fromLatin1(name));
    if (fett) {
        QFont schrift = label->font();
        schrift.setBold(true);
        schrift.setWeight(75);
        label->setFont(schrift);
    }
    label->setWordWrap(false);
    // Never lower than its text (two-line labels among one-line rows).
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

CComboBox* auswahl(QWidget* seite, const char* name, int breite)
{
    auto* box = new CComboBox(seite, CQString(name));
    box->setEditable(false);
    box->setMinimumSize(breite, 0);
    return box;
}

QLineEdit* eingabe(QWidget* seite, const char* name, int breite)
{
    auto* feld = new QLineEdit(seite);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMinimumSize(breite, 0);
    return feld;
}

CDatumLineEdit2* datumsfeld(QWidget* seite, const char* name, int breite)
{
    auto* feld = new CDatumLineEdit2(seite, CQString());
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMinimumSize(breite, 0);
    return feld;
}

QString zahl_text(double wert)
{
    // The exact comparison works because 99999999 is a whole number that a double holds without
    // rounding.
    if (wert == 99999999.0) return QString();
    // Six significant digits round larger numbers: 1234567 becomes "1.23457e+06", while 12.5 stays
    // "12.5".
    return QStringLiteral("%1").arg(wert, 0, 'g', 6);
}

QCheckBox* kontrollkasten(QWidget* seite, const char* name)
{
    auto* b = new QCheckBox(seite);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QColor farbe_nicht_vdn()
{
    return gib_sv_farbe_nichtvdn().gib_qcolor();
}

}  // namespace kundeneintritt
