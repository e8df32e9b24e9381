/*
 * Builds the sub-form for a natural-gas filling station and keeps it in step with one fault
 * record. setze_stoerung loads the commissioning date, the location code and nine component boxes
 * with signals blocked; afterwards each widget's slot writes its value straight into the record.
 * The table fboxen pairs the boxes with their columns for loading and blocking, whereas the slots
 * name their columns themselves. A change of the location also starts the rule checks on the
 * record.
 */
#include "gas/detail/cgastankstelle_widget.h"

#include "gas/detail/cgastechnanlage_hilfen.h"
#include "gas/forms/gas_formularkopf.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "evaluations/cpopupauswahl.h"
#include "evaluations/cpopupauswahlinterface.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>

namespace {

// Translation context for the form's texts, and also the object name when the caller gives none.
constexpr const char* kKontext = "ui_gastankstelle";

QString tr_tank(const char* text) { return QCoreApplication::translate(kKontext, text); }

// Separate context, named after the class, for the caption of the pick list.
QString tr_klasse(const char* text) { return QCoreApplication::translate("CGastankstelle_widget", text); }

}  // namespace

// The form is built before anything else, because blocking and connecting need the finished
// widgets. Signals are released only when the pick list has its catalogue and caption.
CGastankstelle_widget::CGastankstelle_widget(QWidget* parent, const char* name, Qt::WindowFlags fl)
    : CWidget(parent, CQString(name), fl)
{
    baue_formular();
    blockiere_signale(true);
    using W = CGastankstelle_widget;
    // Connected after baue_formular has put the start date into the edit, so that date does not
    // reach inbetriebnahme_slot. dateChanged also fires on setDate, hence the blocking while a
    // record is loaded.
    connect(fInbetriebnahmedateEdit, &QDateEdit::dateChanged, this, &W::inbetriebnahme_slot);
    connect(fBetriebsgelaendeAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    connect(ftank_ventcB, &QCheckBox::toggled, this, &W::tank_vent_slot);
    connect(ftank_ltgcB, &QCheckBox::toggled, this, &W::tank_ltg_slot);
    connect(ftank_dbehcB, &QCheckBox::toggled, this, &W::tank_dbeh_slot);
    connect(ftank_schlacB, &QCheckBox::toggled, this, &W::tank_schla_slot);
    connect(ftank_abreiscB, &QCheckBox::toggled, this, &W::tank_abreis_slot);
    connect(ftank_fkuppcB, &QCheckBox::toggled, this, &W::tank_fkupp_slot);
    connect(ftank_zkuppcB, &QCheckBox::toggled, this, &W::tank_zkupp_slot);
    connect(ftank_undicB, &QCheckBox::toggled, this, &W::tank_undi_slot);
    connect(ftank_ueberdcB, &QCheckBox::toggled, this, &W::tank_ueberd_slot);
    richte_gas_auswahl_ein(fBetriebsgelaendeAuswahl, CQString("Betriebsgelaende"),
                           tr_klasse("- Bitte Auswahl Betriebsgelände -"));
    blockiere_signale(false);
}

CGastankstelle_widget::~CGastankstelle_widget() = default;

// Stacks three group boxes: the date, the location and the components. At the end it fills fboxen,
// which blockiere_signale and setze_stoerung depend on.
void CGastankstelle_widget::baue_formular()
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(kKontext));
    setWindowTitle(tr_tank("Erdgastankstelle"));
    setBaseSize(100, 100);
    QGridLayout* oben = gib_gas_detailgitter(this, "gridLayout_7");

    allgemeingB = new QGroupBox(tr_tank("Allgemein"), this);
    allgemeingB->setObjectName(QStringLiteral("allgemeingB"));
    QGridLayout* allgemein = gib_gas_detailgitter(allgemeingB, "gridLayout_6");
    QGridLayout* datum = gib_gas_detailgitter(nullptr, "gridLayout_4");
    LInbetriebnahme = new QLabel(tr_tank("Jahr und Monat der Erstin-\nbetriebnahme des Erstanschlusses"), allgemeingB);
    LInbetriebnahme->setObjectName(QStringLiteral("LInbetriebnahme"));
    LInbetriebnahme->setWordWrap(false);
    LInbetriebnahme->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The caption has two lines, so the label gets room for two plus 2 pixels; a line spacing of
    // 16 gives a minimum height of 34.
    LInbetriebnahme->setMinimumHeight(2 * LInbetriebnahme->fontMetrics().lineSpacing() + 2);
    fInbetriebnahmedateEdit = new QDateEdit(allgemeingB);
    fInbetriebnahmedateEdit->setObjectName(QStringLiteral("fInbetriebnahmedateEdit"));
    // The format goes through the translation too, so a language file can change the order of day,
    // month and year.
    fInbetriebnahmedateEdit->setDisplayFormat(tr_tank("dd.MM.yyyy"));
    fInbetriebnahmedateEdit->setCalendarPopup(true);
    // The edit accepts nothing before 1 September 1945 and starts one day above that limit. Until
    // a valid date is loaded it therefore shows 02.09.1945.
    fInbetriebnahmedateEdit->setMinimumDate(QDate(1945, 9, 1));
    fInbetriebnahmedateEdit->setDate(QDate(1945, 9, 2));
    datum->addWidget(LInbetriebnahme, 0, 0);
    datum->addWidget(fInbetriebnahmedateEdit, 0, 1);
    allgemein->addLayout(datum, 0, 0);
    allgemein->addItem(new QSpacerItem(28, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);

    groupBox = new QGroupBox(tr_tank("Standort Verdichter/Speichereinheit"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    QGridLayout* standort = gib_gas_detailgitter(groupBox, "gridLayout_5");
    LStandort = gib_gas_fettes_label(groupBox, "LStandort", tr_tank("Standort"));
    LStandort->setWordWrap(false);
    fBetriebsgelaendeAuswahl = gib_gas_auswahl(groupBox, "fBetriebsgelaendeAuswahl", 300);
    standort->addWidget(LStandort, 0, 0);
    standort->addWidget(fBetriebsgelaendeAuswahl, 0, 1);

    komponentgB = new QGroupBox(tr_tank("Ursächliche Komponente"), this);
    komponentgB->setObjectName(QStringLiteral("komponentgB"));
    QGridLayout* komponenten = gib_gas_detailgitter(komponentgB, "gridLayout_3");
    QGridLayout* links = gib_gas_detailgitter(nullptr, "gridLayout");
    QGridLayout* rechts = gib_gas_detailgitter(nullptr, "gridLayout_2");
    // Shortens the calls below: parent, translation and the shared helper are the same for each
    // box, while grid, row, name and text differ.
    auto box = [this](QGridLayout* g, int zeile, const char* n, const char* text) {
        return gib_gas_komponentbox(komponentgB, g, zeile, n, tr_tank(text));
    };
    // The leading blanks are part of the source text by which the translation is found, so
    // changing them here loses the translated text.
    ftank_ventcB = box(links, 0, "ftank_ventcB", "  Ansprechen von Sicherheitsabblasventilen");
    ftank_ltgcB = box(links, 1, "ftank_ltgcB", "  Bersten von Leitungen");
    ftank_dbehcB = box(links, 2, "ftank_dbehcB", "  Bersten von Druckbehältern");
    ftank_schlacB = box(links, 3, "ftank_schlacB", "  Tankschlauch abgerissen");
    // The right-hand grid counts its rows from 0 again and holds five boxes against four on the
    // left.
    ftank_abreiscB = box(rechts, 0, "ftank_abreiscB", "  Schlauchabriss an der Abreißkupplung");
    ftank_fkuppcB = box(rechts, 1, "ftank_fkuppcB", "  defekte Fahrzeugkupplung");
    ftank_zkuppcB = box(rechts, 2, "ftank_zkuppcB", "  Bedienfehler Zapfkupplung");
    ftank_undicB = box(rechts, 3, "ftank_undicB", "  undichte Verbindung an gasführenden Leitungsteilen");
    ftank_ueberdcB = box(rechts, 4, "ftank_ueberdcB", "  Gasalarm bei überdachten Anlagehallen");
    komponenten->addLayout(links, 0, 0);
    komponenten->addItem(new QSpacerItem(28, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 1);
    komponenten->addLayout(rechts, 0, 2);
    // Takes up spare height below the boxes, so that the rows stay close together at the top.
    komponenten->addItem(new QSpacerItem(20, 14, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    oben->addWidget(allgemeingB, 0, 0);
    oben->addWidget(groupBox, 1, 0);
    oben->addItem(new QSpacerItem(11, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    oben->addWidget(komponentgB, 2, 0);

    // Has to come after the boxes are created, since the table copies the pointers and would
    // otherwise hold nulls. A new box needs an entry here as well as its own slot.
    fboxen = {{ftank_ventcB, e_gs_b_komp_tank_vent},     {ftank_ltgcB, e_gs_b_komp_tank_ltg},
              {ftank_dbehcB, e_gs_b_komp_tank_dbeh},     {ftank_schlacB, e_gs_b_komp_tank_schla},
              {ftank_abreiscB, e_gs_b_komp_tank_abreis}, {ftank_fkuppcB, e_gs_b_komp_tank_fkupp},
              {ftank_zkuppcB, e_gs_b_komp_tank_zkupp},   {ftank_undicB, e_gs_b_komp_tank_undi},
              {ftank_ueberdcB, e_gs_b_komp_tank_ueberd}};
    // Takes the larger value in each direction: a size hint of 650 x 400 gives 706 x 400. It
    // stands last so that the hint covers the finished layout.
    resize(sizeHint().expandedTo(QSize(706, 342)));
}

// Silences the form and its input widgets. The check box slots do not ask fblockiert, so for them
// blocking the box itself is what counts. Calls do not nest; one false releases everything.
void CGastankstelle_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    fInbetriebnahmedateEdit->blockSignals(ablockSignals);
    fBetriebsgelaendeAuswahl->blockSignals(ablockSignals);
    for (const SGasKomponente& k : fboxen)
        k.box->blockSignals(ablockSignals);
}

// Takes over the record and fills the widgets from it. With null only the pointer changes: the
// widgets go on showing what they showed.
void CGastankstelle_widget::setze_stoerung(CGasStoerung* stoerung)
{
    fstoerung = stoerung;
    if (!fstoerung)
        return;
    // Setting the date or a box would otherwise fire its signal and write to the record while the
    // rest is still being loaded.
    blockiere_signale(true);
    fstoerung->setze_eingabe(e_gs_s_komp_tank_ort, fBetriebsgelaendeAuswahl->gib_eingabeinterface());
    zeige_gas_code(fBetriebsgelaendeAuswahl, *fstoerung, e_gs_s_komp_tank_ort, CQString("Betriebsgelaende"));
    // Without a valid date the edit keeps the date it shows.
    const QDate datum = fstoerung->gib_zeit(e_gs_v_komp_inbetrieb).gib_qdatetime().date();
    if (datum.isValid())
        fInbetriebnahmedateEdit->setDate(datum);
    // Works from the pairs in fboxen, so a box that is not listed there is not loaded.
    zeige_gas_komponenten(fboxen, *fstoerung);
    blockiere_signale(false);
}

// Writes the chosen location into the record and then has the record checked. Signals are blocked
// meanwhile, so that changes to the pick list do not lead back into this slot.
void CGastankstelle_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung)
        return;
    blockiere_signale(true);
    if (aauswahl == fBetriebsgelaendeAuswahl)
        schreibe_gas_auswahl(
            aauswahl, [this, aauswahl] { fstoerung->setze_string(e_gs_s_komp_tank_ort, aauswahl->gib_text()); },
            "CGastankstelle_widget", __LINE__, [this] { blockiere_signale(false); });
    // Comes after the write, so the checks see the new location. It also runs when the write
    // failed with an error of the program's own family, because schreibe_gas_auswahl deals with
    // that itself.
    pruefe_gas_stoerung(fstoerung);
    blockiere_signale(false);
}

// Stores the complete date, day included. The flag keeps a direct call from writing while the form
// is being filled.
void CGastankstelle_widget::inbetriebnahme_slot()
{
    if (!fstoerung || fblockiert)
        return;
    fstoerung->setze_zeit(e_gs_v_komp_inbetrieb, CZeitVDN(fInbetriebnahmedateEdit->date()));
}

// Each box slot names its own column, which must be the one that fboxen lists for the same box;
// otherwise a tick is stored in one column and loaded from another.
void CGastankstelle_widget::tank_vent_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_tank_vent, w); }
void CGastankstelle_widget::tank_ltg_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_tank_ltg, w); }
void CGastankstelle_widget::tank_dbeh_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_tank_dbeh, w); }
void CGastankstelle_widget::tank_schla_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_tank_schla, w); }
void CGastankstelle_widget::tank_abreis_slot(bool w)
{
    schreibe_gas_komponente(fstoerung, e_gs_b_komp_tank_abreis, w);
}
void CGastankstelle_widget::tank_fkupp_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_tank_fkupp, w); }
void CGastankstelle_widget::tank_zkupp_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_tank_zkupp, w); }
void CGastankstelle_widget::tank_undi_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_tank_undi, w); }
void CGastankstelle_widget::tank_ueberd_slot(bool w)
{
    schreibe_gas_komponente(fstoerung, e_gs_b_komp_tank_ueberd, w);
}
