/*
 * Converts between the texts of the accident pages and the columns of the record, and builds the
 * widgets the pages have in common. The number 99999999 stands for "unset" in both directions: the
 * parsers return it for unusable text, and zeige_unfallanzahl turns it into 0 when a record is
 * shown. The functions keep no state; record, field and column come from the caller.
 */
#include "gas/seiten/cunfall_hilfen.h"

#include "gas/forms/gas_katalogauswahl.h"
#include "evaluations/cpopupauswahl.h"
#include "foundation/core/fangen.h"
#include "foundation/core/cfehler.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/clineedit.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_plausi_dienste.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLocale>

#include <climits>

namespace {
constexpr int kUnset = 99999999;
}

void mache_unfall_pflichtfeld(CLineEdit* feld)
{
    feld->setze_fehlerfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    feld->setze_pflicht(true);
}

// The validator is a child of the field and is deleted with it. It does not stop the user from
// emptying the field, so the parser still has to cope with an empty text.
void setze_unfall_anzahlvalidator(CLineEdit* feld)
{
    feld->setze_validator(new QIntValidator(0, INT_MAX, feld));
}

// " 12 " gives 12; "", "-3" and "3000000000" (too large for int) give 99999999.
int gib_unfall_anzahl(const QString& text)
{
    bool ok = false;
    const int zahl = text.trimmed().toInt(&ok, 10);
    return ok && zahl >= 0 ? zahl : kUnset;
}

double gib_unfall_betrag(const QString& text)
{
    bool ok = false;
    double wert = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok) wert = QLocale::system().toDouble(text.trimmed(), &ok);
    return ok && wert >= 0 ? wert : static_cast<double>(kUnset);
}

void bereite_unfallauswahl_vor(CPopupAuswahl* feld, CGasInfoBasis* katalog, const QString& beschreibung)
{
    feld->leere_menue();
    if (katalog) feld->setze_infobasis(katalog);
    feld->setze_beschreibung(CQString(beschreibung));
}

// Showing can also write: an unset count becomes 0 in the record. Needs a record, and the caller
// must hold back the field's slot, or setting the text would count as an entry.
void zeige_unfallanzahl(CLineEdit* feld, CGasStoerung* stoerung, int spalte)
{
    const int wert = stoerung->gib_uint(spalte, true);
    if (wert == kUnset) {
        feld->setze_text(CQString("0"));
        stoerung->setze_uint(spalte, 0);
    } else {
        feld->setze_text(CQString(QString::number(wert)));
    }
}

QLabel* gib_unfall_label(QWidget* eltern, const char* name, const QString& text)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QLatin1String(name));
    QFont schrift = label->font();
    schrift.setWeight(75);
    label->setFont(schrift);
    label->setWordWrap(false);
    return label;
}

QGridLayout* gib_unfall_gitter(QWidget* eltern, int rand)
{
    auto* gitter = new QGridLayout(eltern);
    gitter->setSpacing(3);
    gitter->setContentsMargins(rand, rand, rand, rand);
    return gitter;
}

QFrame* gib_unfall_linie(QWidget* eltern)
{
    auto* linie = new QFrame(eltern);
    linie->setObjectName(QStringLiteral("line5"));
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}

void schreibe_unfalltext(CGasStoerung* stoerung, const CLineEdit* feld, int spalte)
{
    if (!stoerung) return;
    stoerung->setze_string(spalte, feld->gib_text());
    pruefe_gas_stoerung(stoerung);
}

// An emptied field stores 99999999, which zeige_unfallanzahl shows as "0" the next time. The check
// runs last because it has to see the new value.
void schreibe_unfallanzahl(CGasStoerung* stoerung, const CLineEdit* feld, int spalte)
{
    if (!stoerung) return;
    stoerung->setze_uint(spalte, gib_unfall_anzahl(feld->gib_text()));
    pruefe_gas_stoerung(stoerung);
}

void melde_unfallauswahl_fehler(CPopupAuswahl* feld, const CQString& code, const char* klasse, int zeile,
                                CFehlerBasis& fehler)
{
    fang_auswahl(fehler, feld, code, [feld] { feld->setze_text(CQString()); }, klasse, zeile);
}

// Measured with five zeros plus 12 pixels: at 5 pixels a digit that is 37, so the lower limit of
// 40 applies.
int gib_unfall_zifferbreite(const QWidget* w)
{
    return qMax(40, w->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
}
