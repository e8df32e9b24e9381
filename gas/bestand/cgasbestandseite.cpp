/*
 * Connects line edits with numeric columns of a gas net. A typed text is parsed according to the
 * column's type and stored at once, and the stored value is formatted back when shown. The number
 * 99999999 marks a value as not set in both directions. fblockiert breaks the loop between the
 * two, since setting a text can also trigger the edit's change slot.
 */
#include "gas/bestand/cgasbestandseite.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_zahlen.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqstring.h"

#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QLineEdit>

#include <climits>

namespace {

constexpr unsigned kNichtGesetzt = 99999999;
constexpr unsigned kDoubleTyp = 4;

// The column's type code in the net table; false without description or
// net table (then nothing is shown or stored).
bool gib_spaltentyp(int spalte, unsigned& typ)
{
    CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
    CDBDatenstruktur* struktur = zugriff != nullptr ? zugriff->gib_datenstruktur() : nullptr;
    CDBTabelle* tabelle = struktur != nullptr ? struktur->gib_tabelle(e_t_gasnetze) : nullptr;
    if (tabelle == nullptr)
        return false;
    typ = tabelle->gib_datentyp(static_cast<unsigned>(spalte));
    return true;
}

}  // namespace

CGasBestandSeite::CGasBestandSeite(QWidget* eltern, Qt::WindowFlags flags) : QWidget(eltern, flags) {}

CGasBestandSeite::~CGasBestandSeite() = default;

bool CGasBestandSeite::ist_double_spalte(int spalte)
{
    // Without a table the answer is false, the same as for a count column.
    unsigned typ = kNichtGesetzt;
    return gib_spaltentyp(spalte, typ) && typ == kDoubleTyp;
}

// With six significant digits 1234.567 shows as 1234.57, so the text can be coarser than the
// stored value.
QString CGasBestandSeite::gib_zahltext(double wert) { return QStringLiteral("%1").arg(wert, 0, 'g', -1, QLatin1Char(' ')); }

bool CGasBestandSeite::lies_laenge(const QString& text, double& wert)
{
    const double gelesen = lies_gas_zahl(text);
    // The marker doubles as the parser's failure result, so a typed 99999999 counts as unreadable
    // too; wert is then left as it was.
    if (gelesen == double(kNichtGesetzt))
        return false;
    wert = gelesen;
    return true;
}

bool CGasBestandSeite::lies_anzahl(const QString& text, unsigned& wert)
{
    const int gelesen = lies_gas_anzahl(text);
    if (gelesen == int(kNichtGesetzt))
        return false;
    wert = static_cast<unsigned>(gelesen);
    return true;
}

// Does not block by itself: unless the caller has blocked, setText can run the change slot and
// write the rounded text back to the net.
void CGasBestandSeite::zeige_wert(int spalte, QLineEdit* feld)
{
    unsigned typ = kNichtGesetzt;
    if (fnetz == nullptr || !gib_spaltentyp(spalte, typ))
        return;
    if (typ == kDoubleTyp) {
        const double wert = fnetz->gib_double(spalte, true);
        feld->setText(wert == double(kNichtGesetzt) ? QString() : gib_zahltext(wert));
        return;
    }
    const unsigned wert = static_cast<unsigned>(fnetz->gib_uint(spalte, true));
    feld->setText(wert == kNichtGesetzt ? QString() : QStringLiteral("%1").arg(wert, 0, 10, QLatin1Char(' ')));
}

void CGasBestandSeite::uebernehme_wert(int spalte, QLineEdit* feld)
{
    unsigned typ = kNichtGesetzt;
    if (fnetz == nullptr || fblockiert || !gib_spaltentyp(spalte, typ))
        return;
    if (typ == kDoubleTyp) {
        double wert = kNichtGesetzt;
        // The result can be ignored: on failure wert keeps kNichtGesetzt, and the column is stored
        // as not set.
        lies_laenge(feld->text(), wert);
        fnetz->setze_double(spalte, wert);
    } else {
        unsigned wert = kNichtGesetzt;
        lies_anzahl(feld->text(), wert);
        fnetz->setze_uint(spalte, static_cast<int>(wert));
    }
    melde_pruefung();
}

void CGasBestandSeite::laenge_geaendert(int spalte, QLineEdit* feld, QLineEdit* summe,
                                        double (CGasNetz::*gib_summe)() const)
{
    if (fnetz == nullptr)
        return;
    // Store first, because the total is read from the net. While blocked nothing is stored, yet
    // the total is still refreshed.
    uebernehme_wert(spalte, feld);
    zeige_summe(summe, (fnetz->*gib_summe)());
}

// blockSignals silences only the page's own signals; the edits still emit textChanged, and it is
// fblockiert that makes uebernehme_wert return early.
void CGasBestandSeite::sperre_signale(bool sperren)
{
    fblockiert = sperren;
    blockSignals(sperren);
}

void CGasBestandSeite::binde(int spalte, QLineEdit* feld)
{
    // A second binding of the same edit replaces its column.
    fspalten[feld] = spalte;
    feld->installEventFilter(this);
}

QDoubleValidator* CGasBestandSeite::gib_laengen_validator()
{
    if (flaengen_validator == nullptr) {
        flaengen_validator = new QDoubleValidator(this);
        flaengen_validator->setBottom(0);
        flaengen_validator->setDecimals(2);
    }
    return flaengen_validator;
}

QIntValidator* CGasBestandSeite::gib_anzahl_validator()
{
    if (fanzahl_validator == nullptr)
        fanzahl_validator = new QIntValidator(0, INT_MAX, this);
    return fanzahl_validator;
}

void CGasBestandSeite::zeige_summe(QLineEdit* feld, double summe) { feld->setText(gib_zahltext(summe)); }

bool CGasBestandSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusOut) {
        auto* feld = qobject_cast<QLineEdit*>(objekt);
        const auto it = feld != nullptr ? fspalten.find(feld) : fspalten.end();
        // An empty field needs no refresh, as a value that is not set is shown empty.
        if (it != fspalten.end() && fnetz != nullptr && !feld->text().isEmpty()) {
            // A text that is no number was stored as not set: show so.
            double laenge = 0;
            unsigned anzahl = 0;
            const bool lesbar = ist_double_spalte(it->second) ? lies_laenge(feld->text(), laenge)
                                                               : lies_anzahl(feld->text(), anzahl);
            if (!lesbar) {
                // Restores the former state, so a block set further out survives.
                const bool vorher = fblockiert;
                sperre_signale(true);
                zeige_wert(it->second, feld);
                sperre_signale(vorher);
            }
        }
    }
    // The event is passed on so that the edit still handles its loss of focus.
    return QWidget::eventFilter(objekt, ereignis);
}
