/*
 * Binds the fields of the odorisation form to one record, with a row of fields and slots for each
 * odorant. setze_odorierung fills the fields; afterwards a change runs from the numbered slot to
 * mess_slot, zahl_slot, odo_slot or speichere_datum, which write the value and emit pruefe_signal.
 * The house-connection count is written without that signal. fblockiert keeps the text and date
 * slots from writing while the form fills, and the check boxes are silenced directly.
 * setze_schreibberechtigung reads the use flags from the record, so it belongs after
 * setze_odorierung.
 */
#include "gas/anlagen/codorierung_widget.h"

#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_zahlen.h"

#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLabel>
#include <QLocale>

#include <climits>

namespace {

// Stands for a column without a value, which zeige_uint and zeige_double show as an empty field.
// It is compared with int and double alike, and a double holds it exactly.
constexpr int kNichtGesetzt = 99999999;

// The date/time of a column without a period.
CZeitVDN kein_zeitraum() { return CZeitVDN(0, 0, 3001, 0, 0, 0, 0); }

}  // namespace

COdorierung_widget::COdorierung_widget(QWidget* parent, const CQString& name, Qt::WindowFlags fl)
    : CWidget(parent, name, fl)
{
    setupUi(this);
    fganzzahlValidator = new QIntValidator(0, INT_MAX, this);
    fdezimalValidator = new QDoubleValidator(this);
    fdezimalValidator->setBottom(0);
    fdezimalValidator->setDecimals(2);
    // Values show and are typed with a point, as they are converted.
    fdezimalValidator->setLocale(QLocale::c());
    // Runs after setupUi, since only then do the fields exist for findChildren to find.
    for (CLineEdit* e : findChildren<CLineEdit*>())
        e->setze_dezimalpunkt_lassen(true);
    fha->setze_validator(fganzzahlValidator);
    for (int n = 0; n < kOdoranten; ++n) {
        for (CLineEdit* e : {fanzahl[n], fAnzM[n], fEigen[n], fDienst[n]})
            e->setze_validator(fganzzahlValidator);
        for (CLineEdit* e : fmess[n])
            e->setze_validator(fdezimalValidator);
    }
    verbinde();
}

COdorierung_widget::~COdorierung_widget() = default;

void COdorierung_widget::verbinde()
{
    using W = COdorierung_widget;
    connect(fha, &QLineEdit::textChanged, this, &W::ha_slot);
    using FBool = void (W::*)(bool);
    using FLeer = void (W::*)();
// Builds the slot table of one row by pasting the odorant number into the names: ORV_ZEILE(3)
// takes mess31_slot to mess38_slot, and mess36_slot ends in mess_slot(2, 5), as rows and
// measurements count from 0.
#define ORV_ZEILE(N)                                                                                          \
    {&W::odo##N##_slot, &W::von##N##_slot, &W::bis##N##_slot,                                                 \
     {&W::mess##N##1_slot, &W::mess##N##2_slot, &W::mess##N##3_slot, &W::mess##N##4_slot, &W::mess##N##5_slot, \
      &W::mess##N##6_slot, &W::mess##N##7_slot, &W::mess##N##8_slot},                                         \
     &W::anzahl##N##_slot, &W::AnzM##N##_slot, &W::Eigen##N##_slot, &W::Dienst##N##_slot}
    struct SZeile {
        FBool odo;
        FLeer von, bis;
        FLeer mess[8];
        FLeer anzahl, anzm, eigen, dienst;
    };
    // Needs one entry per odorant: with a larger kOdoranten the remaining entries would hold null
    // slot pointers.
    static const SZeile zeilen[kOdoranten] = {ORV_ZEILE(1), ORV_ZEILE(2), ORV_ZEILE(3), ORV_ZEILE(4),
                                              ORV_ZEILE(5), ORV_ZEILE(6), ORV_ZEILE(7)};
#undef ORV_ZEILE
    for (int n = 0; n < kOdoranten; ++n) {
        const SZeile& z = zeilen[n];
        connect(fodocB[n], &QCheckBox::toggled, this, z.odo);
        connect(fvon[n], &QDateEdit::dateChanged, this, z.von);
        connect(fbis[n], &QDateEdit::dateChanged, this, z.bis);
        for (int k = 0; k < 8; ++k)
            connect(fmess[n][k], &QLineEdit::textChanged, this, z.mess[k]);
        connect(fanzahl[n], &QLineEdit::textChanged, this, z.anzahl);
        connect(fAnzM[n], &QLineEdit::textChanged, this, z.anzm);
        connect(fEigen[n], &QLineEdit::textChanged, this, z.eigen);
        connect(fDienst[n], &QLineEdit::textChanged, this, z.dienst);
    }
}

// The text and date slots end in functions that test the flag, but odo_slot does not, so the boxes
// must be blocked themselves. Otherwise a box ticked while filling would replace the stored period
// with the whole year.
void COdorierung_widget::blockiere_signale(bool flag)
{
    fblockiert = flag;
    blockSignals(flag);
    for (QCheckBox* c : fodocB)
        c->blockSignals(flag);
}

void COdorierung_widget::setze_odorierung(COdorierung* aodorierung)
{
    fodorierung = aodorierung;
    if (!fodorierung)
        return;
    blockiere_signale(true);
    zeige_uint(e_gno_i_anzahl_ha, fha);
    const auto& spalten = gib_odorant_spalten();
    for (int n = 0; n < kOdoranten; ++n)
        fodocB[n]->setChecked(fodorierung->gib_bool(spalten[n].benutzt));
    for (int n = 0; n < kOdoranten; ++n) {
        zeige_datum(spalten[n].von, fvon[n]);
        zeige_datum(spalten[n].bis, fbis[n]);
    }
    for (int n = 0; n < kOdoranten; ++n)
        for (int k = 0; k < 6; ++k)
            zeige_double(spalten[n].mess[k], fmess[n][k]);
    // The last two measurements and the counts apply from 2017 on: a record of 2016 hides their
    // fields, one of 2017 fills them.
    if (fodorierung->gib_schluessel().gib_jahr() < 2017) {
        for (QLabel* l : {LMess3, LDos1, LDos2, LAnzahl, LMessungen, LEigen, LDienstleister})
            l->hide();
        for (QLabel* l : LHinweis)
            l->hide();
        for (int n = 0; n < kOdoranten; ++n)
            for (CLineEdit* e : {fmess[n][6], fmess[n][7], fanzahl[n], fAnzM[n], fEigen[n], fDienst[n]})
                e->hide();
    } else {
        for (int n = 0; n < kOdoranten; ++n) {
            zeige_double(spalten[n].mess[6], fmess[n][6]);
            zeige_double(spalten[n].mess[7], fmess[n][7]);
            zeige_uint(spalten[n].mpunkte, fanzahl[n]);
            zeige_uint(spalten[n].amess, fAnzM[n]);
            zeige_uint(spalten[n].aeigenm, fEigen[n]);
            zeige_uint(spalten[n].afremdm, fDienst[n]);
        }
    }
    blockiere_signale(false);
}

// Filling leaves the enabled state of the date fields alone because the boxes are blocked then;
// this call sets it from the record.
void COdorierung_widget::setze_schreibberechtigung(bool erlaubt)
{
    for (int n = 0; n < kOdoranten; ++n) {
        const bool an = erlaubt && fodorierung && fodorierung->gib_bool(gib_odorant_spalten()[n].benutzt);
        fvon[n]->setEnabled(an);
        fbis[n]->setEnabled(an);
    }
}

void COdorierung_widget::zeige_uint(int spalte, CLineEdit* edit)
{
    if (!fodorierung)
        return;
    const int wert = fodorierung->gib_uint(spalte, true);
    edit->setze_text(CQString(wert == kNichtGesetzt ? QString() : QStringLiteral("%1").arg(wert)));
}

void COdorierung_widget::zeige_double(int spalte, CLineEdit* edit)
{
    if (!fodorierung)
        return;
    const double wert = fodorierung->gib_double(spalte, true);
    // Up to six significant digits and no trailing zeros, so 12.50 shows as 12.5.
    edit->setze_text(CQString(wert == kNichtGesetzt ? QString() : QStringLiteral("%1").arg(wert, 0, 'g', 6)));
}

// Callers must have a record, as it is not tested here; an invalid date leaves the field
// unchanged.
void COdorierung_widget::zeige_datum(int spalte, QDateEdit* edit)
{
    const QDate datum = fodorierung->gib_zeit(spalte).gib_qdatetime().date();
    if (datum.isValid())
        edit->setDate(datum);
}

// The result tells the caller whether the value went to the record; zahl_slot emits pruefe_signal
// only then, ha_slot ignores it.
bool COdorierung_widget::schreibe_uint(int spalte, CLineEdit* edit)
{
    if (!fodorierung || fblockiert)
        return false;
    fodorierung->setze_uint(spalte, lies_gas_anzahl(edit->gib_text()));
    return true;
}

bool COdorierung_widget::schreibe_double(int spalte, CLineEdit* edit)
{
    if (!fodorierung || fblockiert)
        return false;
    fodorierung->setze_double(spalte, lies_gas_zahl(edit->gib_text()));
    return true;
}

void COdorierung_widget::speichere_datum(QDateEdit* edit, int spalte)
{
    if (!fodorierung || fblockiert)
        return;
    fodorierung->setze_zeit(spalte, CZeitVDN(edit->date()));
    emit pruefe_signal();
}

void COdorierung_widget::ha_slot() { schreibe_uint(e_gno_i_anzahl_ha, fha); }

void COdorierung_widget::mess_slot(int n, int k)
{
    if (schreibe_double(gib_odorant_spalten()[n].mess[k], fmess[n][k]))
        emit pruefe_signal();
}

void COdorierung_widget::zahl_slot(CLineEdit* edit, int spalte)
{
    if (schreibe_uint(spalte, edit))
        emit pruefe_signal();
}

void COdorierung_widget::odo_slot(int n, bool benutzt)
{
    if (!fodorierung)
        return;
    const SOdorantSpalten& s = gib_odorant_spalten()[n];
    fodorierung->setze_bool(s.benutzt, benutzt);
    setze_zeitraum(fvon[n], fbis[n], s.von, s.bis, benutzt);
    emit pruefe_signal();
}

// Sets the period to match the use box: in a record of 2020 a used odorant gets 1 January to 31
// December 2020, while an unused one shows 1 January 2000 and stores the date of kein_zeitraum.
void COdorierung_widget::setze_zeitraum(QDateEdit* von, QDateEdit* bis, int von_spalte, int bis_spalte, bool benutzt)
{
    von->setEnabled(benutzt);
    bis->setEnabled(benutzt);
    if (benutzt) {
        const int jahr = fodorierung->gib_schluessel().gib_jahr();
        von->setDate(QDate(jahr, 1, 1));
        bis->setDate(QDate(jahr, 12, 31));
        // Written directly as well, since dateChanged is not emitted when the field already shows
        // this date.
        fodorierung->setze_zeit(von_spalte, CZeitVDN(1, 1, jahr, 0, 0, 0, 0));
        fodorierung->setze_zeit(bis_spalte, CZeitVDN(31, 12, jahr, 0, 0, 0, 0));
    } else {
        von->setDate(QDate(2000, 1, 1));
        bis->setDate(QDate(2000, 1, 1));
        // Must follow setDate: a changed date runs through speichere_datum and puts 1 January 2000
        // into the column, which this then overwrites.
        fodorierung->setze_zeit(von_spalte, kein_zeitraum());
        fodorierung->setze_zeit(bis_spalte, kein_zeitraum());
    }
}
