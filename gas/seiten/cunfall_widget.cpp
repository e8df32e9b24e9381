/*
 * Shows one fault record in a form and writes each change back at once. fuelle either rereads the
 * values or, through setze_stoerung, first fits captions and visible fields to the fault location;
 * both end in lese_werte_neu. The slots write only while a record is set and ffuellen is false, so
 * filling the form is not taken for user input. Unset counts and an unset amount are the
 * exception: showing them stores 0 in the record. Some slots run the rule check after writing,
 * others only store the value.
 */
#include "gas/seiten/cunfall_widget.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_fremddienste.h"
#include "gas/seiten/cunfall_hilfen.h"

#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QSpacerItem>

#include <cmath>

namespace {

// Compared with the amount as a double; the value is small enough to be exact there.
constexpr int kUnset = 99999999;

QString tr_form(const char* text) { return QCoreApplication::translate("ui_gasunfall", text); }

}  // namespace

// The form must be built first, since the connections need its fields. Until setze_stoerung
// supplies a record the slots return without effect.
CUnfall_widget::CUnfall_widget(QWidget* parent, const char*, int, Qt::WindowFlags fl) : QWidget(parent, fl)
{
    baue_formular();
    blockiere_signale(true);
    using W = CUnfall_widget;
    connect(fNameE, &QLineEdit::textChanged, this, &W::Name_slot);
    connect(fTelefonE, &QLineEdit::textChanged, this, &W::Telefon_slot);
    connect(fAufstellungE, &QLineEdit::textChanged, this, &W::Aufstellung_slot);
    connect(fschadenCB, &QCheckBox::toggled, this, &W::schaden_slot);
    connect(fverletzteE, &QLineEdit::textChanged, this, &W::verletzte_slot);
    connect(ftoteE, &QLineEdit::textChanged, this, &W::tote_slot);
    connect(fsachsachadenE, &QLineEdit::textChanged, this, &W::sachsachaden_slot);
    connect(ftote_erstickenE, &QLineEdit::textChanged, this, &W::tote_ersticken_slot);
    for (CLineEdit* e : {fNameE, fTelefonE, fAufstellungE, fverletzteE, ftoteE, ftote_erstickenE, fsachsachadenE})
        mache_unfall_pflichtfeld(e);
    // Counts and amount are not negative: the columns are unsigned.
    for (CLineEdit* e : {fverletzteE, ftoteE, ftote_erstickenE, fsachsachadenE}) setze_unfall_anzahlvalidator(e);
    blockiere_signale(false);
}

CUnfall_widget::~CUnfall_widget() = default;

void CUnfall_widget::baue_formular()
{
    setObjectName(QStringLiteral("ui_gasunfall"));
    setWindowTitle(tr_form("Unfälle"));
    auto* gitter = gib_unfall_gitter(this, 3);
    auto* oben = new QGridLayout;
    oben->setSpacing(3);
    // Label and field are passed as references to pointers, so the lambda fills the members of the
    // class that the slots and setze_stoerung use later.
    auto zeile = [this](QGridLayout* g, int r, QWidget* eltern, QLabel*& label, const char* lname,
                        const QString& text, CLineEdit*& feld, const char* fname) {
        label = gib_unfall_label(eltern, lname, text);
        feld = new CLineEdit(eltern);
        feld->setObjectName(QLatin1String(fname));
        g->addWidget(label, r, 0);
        g->addWidget(feld, r, 1);
    };
    zeile(oben, 0, this, LName, "LName", tr_form("Ansprechpartner Name"), fNameE, "fNameE");
    zeile(oben, 1, this, LTelefon, "LTelefon", tr_form("Ansprechpartner Telefon"), fTelefonE, "fTelefonE");
    zeile(oben, 2, this, LAufstellung, "LAufstellung", tr_form("Aufstellungsort"), fAufstellungE, "fAufstellungE");
    fNameE->setMinimumWidth(400);
    gitter->addLayout(oben, 0, 0);

    gitter->addWidget(gib_unfall_linie(this), 1, 0, 1, 2);

    // Both arrangements of the page share this box. It holds the rows for either of them, and
    // setze_stoerung hides those that do not fit the fault location.
    groupBox = new QGroupBox(tr_form("Ereignisfolgen"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setMaximumHeight(130);
    auto* box = gib_unfall_gitter(groupBox, 3);
    Lschaden = gib_unfall_label(groupBox, "Lschaden", tr_form("Vorhandener Sachschaden"));
    fschadenCB = new QCheckBox(groupBox);
    fschadenCB->setObjectName(QStringLiteral("fschadenCB"));
    box->addWidget(Lschaden, 0, 0);
    box->addWidget(fschadenCB, 0, 1);
    zeile(box, 1, groupBox, Lverletzte_2, "Lverletzte_2", tr_form("Anzahl Verletzte"), fverletzteE, "fverletzteE");
    zeile(box, 2, groupBox, Ltote_2, "Ltote_2", tr_form("Anzahl Tote"), ftoteE, "ftoteE");
    zeile(box, 3, groupBox, Ltote_ersticken, "Ltote_ersticken", tr_form("Anzahl Tote durch Ersticken"),
          ftote_erstickenE, "ftote_erstickenE");
    zeile(box, 4, groupBox, Lsachschaden, "Lsachschaden", tr_form("Geschätzter Sachschaden [Euro]"), fsachsachadenE,
          "fsachsachadenE");
    for (CLineEdit* e : {fverletzteE, ftoteE, ftote_erstickenE}) e->setMinimumSize(40, 20);
    fsachsachadenE->setMinimumSize(60, 20);
    box->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    gitter->addWidget(groupBox, 2, 0);
    gitter->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    gitter->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    setTabOrder(fAufstellungE, fNameE);
    // The sizes are minimums: the platform font may need more.
    resize(QSize(646, 240).expandedTo(minimumSizeHint()));
}

// Sets two barriers: blocked signals keep the slots from being called, and ffuellen stops them if
// they are called directly. The calls do not nest: one call with false opens everything again,
// however often it was closed before. Code that may run inside a blocked section must therefore
// restore the earlier state, as lese_werte_neu does.
void CUnfall_widget::blockiere_signale(bool ablockSignals)
{
    ffuellen = ablockSignals;
    blockSignals(ablockSignals);
    for (QObject* o : std::initializer_list<QObject*>{fNameE, fTelefonE, fAufstellungE, fschadenCB, fverletzteE,
                                                      ftoteE, ftote_erstickenE, fsachsachadenE})
        o->blockSignals(ablockSignals);
}

// For the same record the captions and visible rows stay as they are. A null record goes to
// setze_stoerung, which drops the old one.
void CUnfall_widget::fuelle(CGasStoerung* stoerung)
{
    if (stoerung && stoerung == fstoerung)
        lese_werte_neu();
    else
        setze_stoerung(stoerung);
}

void CUnfall_widget::setze_stoerung(CGasStoerung* astoerung)
{
    fstoerung = astoerung;
    // Without a record the fields keep their last texts, but darf_schreiben now refuses every
    // write.
    if (!fstoerung) return;
    blockiere_signale(true);
    CGasStoerung::setze_schreibschalter(true);
    // For a customer location the amount is shown and the check box and the suffocation count are
    // hidden; for other locations it is the reverse. Hidden fields are still filled by
    // lese_werte_neu, so their slots must stay blocked as well.
    const bool kunde = fstoerung->ist_stoerort_4_5();
    groupBox->setTitle(kunde ? tr_form("Unfallumfang") : tr_form("Ereignisfolgen"));
    for (QWidget* w : std::initializer_list<QWidget*>{Lschaden, fschadenCB, Ltote_ersticken, ftote_erstickenE})
        w->setVisible(!kunde);
    Lsachschaden->setVisible(kunde);
    fsachsachadenE->setVisible(kunde);
    // Three captions for one column: customer location, two-digit location, and the rest.
    if (kunde)
        LAufstellung->setText(tr_form("Unfallort"));
    else
        LAufstellung->setText(fstoerung->ist_stoerort_zweistellig() ? tr_form("Aufstellungsort")
                                                                     : tr_form("Ortsbezeichung"));
    lese_werte_neu();
    blockiere_signale(false);
}

// Rereads all values without touching the arrangement. It may store zeros for unset numbers, so a
// mere refresh can change the record.
void CUnfall_widget::lese_werte_neu()
{
    if (!fstoerung) return;
    // Called from setze_stoerung the flag is already true and must stay so until that method ends;
    // called through aktualisiere it is false and returns to false. Ending with a plain false
    // would open the slots too early in the first case.
    const bool vorher = ffuellen;
    blockiere_signale(true);
    fNameE->setze_text(fstoerung->gib_string(e_gs_s_unameansprech));
    fTelefonE->setze_text(fstoerung->gib_string(e_gs_s_utelefonansprech));
    fschadenCB->setChecked(fstoerung->gib_bool(e_gs_b_schaden));
    zeige_unfallanzahl(fverletzteE, fstoerung, e_gs_i_uva);
    zeige_unfallanzahl(ftoteE, fstoerung, e_gs_i_uta);
    zeige_unfallanzahl(ftote_erstickenE, fstoerung, e_gs_i_utea);
    fAufstellungE->setze_text(fstoerung->gib_string(e_gs_s_unfallortort));
    // An unset amount is stored and shown as 0. Any other loses its decimals on display only:
    // 1234.9 appears as "1234", and the record keeps 1234.9 until the field is edited. The 64-bit
    // type leaves room for amounts beyond the int range.
    const double betrag = fstoerung->gib_double(e_gs_d_ugs, true);
    if (betrag == kUnset) {
        fstoerung->setze_double(e_gs_d_ugs, 0.0);
        fsachsachadenE->setze_text(CQString("0"));
    } else {
        fsachsachadenE->setze_text(CQString(QString::number(static_cast<qlonglong>(std::trunc(betrag)))));
    }
    blockiere_signale(vorher);
}

void CUnfall_widget::schaden_slot(bool on)
{
    if (darf_schreiben()) fstoerung->setze_bool(e_gs_b_schaden, on);
}

// With pruefen the shared helper stores the count and runs the rule check; without it the same
// conversion is stored and no check follows. Either way an emptied field stores 99999999, not 0.
void CUnfall_widget::schreibe_anzahl(CLineEdit* feld, int spalte, bool pruefen)
{
    if (!darf_schreiben()) return;
    if (pruefen)
        schreibe_unfallanzahl(fstoerung, feld, spalte);
    else
        fstoerung->setze_uint(spalte, gib_unfall_anzahl(feld->gib_text()));
}

void CUnfall_widget::verletzte_slot() { schreibe_anzahl(fverletzteE, e_gs_i_uva, true); }
void CUnfall_widget::tote_slot() { schreibe_anzahl(ftoteE, e_gs_i_uta, true); }
void CUnfall_widget::tote_ersticken_slot() { schreibe_anzahl(ftote_erstickenE, e_gs_i_utea, false); }

// Uses the amount parser, not the count parser, because the column is a double. An emptied field
// stores 99999999, which the next display turns into 0.
void CUnfall_widget::sachsachaden_slot()
{
    if (!darf_schreiben()) return;
    fstoerung->setze_double(e_gs_d_ugs, gib_unfall_betrag(fsachsachadenE->gib_text()));
    pruefe_gas_stoerung(fstoerung);
}

// Handles both contact fields; name chooses which half of the default pair applies. The default is
// looked up by the operator number and the year of the record's key.
void CUnfall_widget::schreibe_kontakt(CLineEdit* feld, int spalte, bool name)
{
    if (!darf_schreiben()) return;
    if (feld->gib_text().isEmpty()) {
        const auto vorgabe = gib_gas_dvgw_ansprechpartner(fstoerung->gib_evunummer(), fstoerung->gib_schluessel().gib_jahr());
        // Setting the default would change the text and call this slot again. Opening the signals
        // afterwards is correct here because darf_schreiben has already shown that no filling is
        // under way.
        blockiere_signale(true);
        feld->setze_text(name ? vorgabe.first : vorgabe.second);
        blockiere_signale(false);
    }
    // Reads the field again, so the record gets the default just inserted. If there is no default,
    // the empty text is stored.
    fstoerung->setze_string(spalte, feld->gib_text());
    pruefe_gas_stoerung(fstoerung);
}

void CUnfall_widget::Name_slot() { schreibe_kontakt(fNameE, e_gs_s_unameansprech, true); }
void CUnfall_widget::Telefon_slot() { schreibe_kontakt(fTelefonE, e_gs_s_utelefonansprech, false); }

// Stores the place without a rule check, unlike the contact slots.
void CUnfall_widget::Aufstellung_slot()
{
    if (darf_schreiben()) fstoerung->setze_string(e_gs_s_unfallortort, fAufstellungE->gib_text());
}
