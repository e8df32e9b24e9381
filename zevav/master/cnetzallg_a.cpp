/*
 * Builds and runs the form page for a network's general data, with last year's value beside most
 * inputs. The layout is created first, then the constructor adds number limits and signals. After
 * a network is set, zeige_netzdaten() decides whether the page applies, which rows suit the
 * voltage level, and fills the inputs. zeige_vorjahr() and uebernehme_netzdaten() rely on that
 * decision through fseite_aktiv, so they have to come after it. Inputs travel back through the
 * value record, except for the network type, which is also written to the network's key as soon as
 * it is chosen.
 */
#include "zevav/master/cnetzallg_a.h"

#include "zevav/master/netzseiten_hilfen.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>

using namespace netzseiten;

namespace {

constexpr const char* KONTEXT = "ui_NetzAllg_A";

// The layout texts are looked up under their own context, so they need entries separate from the
// tr() texts used by the page class further down.
QString ui(const char* text) { return QCoreApplication::translate(KONTEXT, text); }

QLabel* hinweis(QWidget* seite, const char* name)
{
    auto* label = new QLabel(seite);
    label->setObjectName(QString::fromLatin1(name));
    // Notes stay on one line, so they cannot make their row taller.
    label->setWordWrap(false);
    return label;
}

QLabel* einheit(QWidget* seite, const char* name)
{
    auto* label = new QLabel(seite);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* zahlentext(QWidget* seite, const char* name)
{
    auto* edit = new QLineEdit(seite);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

CPopupAuswahl* auswahlfeld(QWidget* seite, const char* name)
{
    auto* feld = new CPopupAuswahl(seite, CQString(), Qt::WindowFlags());
    feld->setObjectName(QString::fromLatin1(name));
    // The minimum width keeps a selection field wide enough for long entries; its row spans four
    // grid columns for the same reason.
    feld->setMinimumSize(400, 0);
    feld->setFocusPolicy(Qt::StrongFocus);
    return feld;
}

CComboBox* bna_feld(QWidget* seite, const char* name)
{
    auto* feld = new CComboBox(true, seite, CQString(name));
    feld->setObjectName(QString::fromLatin1(name));
    // This stops duplicates typed by a user; Qt still lets code insert the same entry twice.
    feld->setDuplicatesEnabled(false);
    return feld;
}

void zeige(std::initializer_list<QWidget*> widgets, bool sichtbar)
{
    // Null pointers are skipped, so a list may name widgets that were not created.
    for (QWidget* w : widgets)
        if (w) w->setVisible(sichtbar);
}

}  // namespace

// Creates the widgets row by row and sets their texts at the very end, because retranslateUi()
// touches nearly all of them and needs them to exist.
void Ui_NetzAllg_A::setupUi(QWidget* seite)
{
    seite->setObjectName(QStringLiteral("ui_NetzAllg_A"));
    seite->resize(720, 571);
    // The layout's minimum (at least 720 x 340 with every row) holds.

    gridLayout = new QGridLayout(seite);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);

    anz_vorjahr = fette_beschriftung(seite, "anz_vorjahr");
    anz_vorjahr->setAlignment(Qt::AlignCenter);
    gridLayout1->addWidget(anz_vorjahr, 0, 1);

    // Row 0 already holds the heading of the previous-year column.
    int zeile = 1;
    // Places one row and moves the counter on, so the order of the calls is the order on screen.
    // Columns are 0 caption, 1 previous year, 2 input, 3 unit, 4 stretch and 5 note. An input with
    // a span of 4 covers columns 2 to 5, so such a row must not have a unit or a note as well.
    auto reihe = [&](QLabel* label, QLabel* vorjahr, QWidget* eingabe, QLabel* einheit_label, QLabel* hinweis_label,
                     int spalten = 1) {
        gridLayout1->addWidget(label, zeile, 0);
        if (vorjahr) gridLayout1->addWidget(vorjahr, zeile, 1);
        if (eingabe) gridLayout1->addWidget(eingabe, zeile, 2, 1, spalten);
        if (einheit_label) gridLayout1->addWidget(einheit_label, zeile, 3);
        if (hinweis_label) gridLayout1->addWidget(hinweis_label, zeile, 5);
        ++zeile;
    };

    Nennspannung = fette_beschriftung(seite, "Nennspannung");
    aNAUn = vorjahresfeld(seite, "aNAUn");
    // This field is of another class than the plain text inputs below because the constructor
    // makes it mandatory and gives it an error colour.
    vNAUn = new CLineEdit(seite, CQString("vNAUn"));
    vNAUn->setObjectName(QStringLiteral("vNAUn"));
    EinheitU = einheit(seite, "EinheitU");
    reihe(Nennspannung, aNAUn, vNAUn, EinheitU, nullptr);

    Netzart = fette_beschriftung(seite, "Netzart");
    aNANa = vorjahresfeld(seite, "aNANa");
    wNANa = auswahlfeld(seite, "wNANa");
    reihe(Netzart, aNANa, wNANa, nullptr, nullptr, 4);

    Konfiguration = fette_beschriftung(seite, "Konfiguration");
    aNAKo = vorjahresfeld(seite, "aNAKo");
    wNAKo = auswahlfeld(seite, "wNAKo");
    reihe(Konfiguration, aNAKo, wNAKo, nullptr, nullptr, 4);

    lNSaF_EL = fette_beschriftung(seite, "lNSaF_EL");
    aNAFlL = vorjahresfeld(seite, "aNAFlL");
    vNAFlL = zahlentext(seite, "vNAFlL");
    EinheitL = einheit(seite, "EinheitL");
    reihe(lNSaF_EL, aNAFlL, vNAFlL, EinheitL, nullptr);

    Kabel = fette_beschriftung(seite, "Kabel");
    aNAKaL = vorjahresfeld(seite, "aNAKaL");
    vNAKaL = zahlentext(seite, "vNAKaL");
    EinheitL_2 = einheit(seite, "EinheitL_2");
    reihe(Kabel, aNAKaL, vNAKaL, EinheitL_2, nullptr);

    AnzahlStat = fette_beschriftung(seite, "AnzahlStat");
    aNASta = vorjahresfeld(seite, "aNASta");
    vNASta = zahlfeld(seite, "vNASta", 9999999);
    reihe(AnzahlStat, aNASta, vNASta, nullptr, nullptr);

    AnzahlKundSt = fette_beschriftung(seite, "AnzahlKundSt");
    aNASKU = vorjahresfeld(seite, "aNASKU");
    vNASKU = zahlfeld(seite, "vNASKU", 9999999);
    reihe(AnzahlKundSt, aNASKU, vNASKU, nullptr, nullptr);

    AnzahlHaus = fette_beschriftung(seite, "AnzahlHaus");
    aNAHa = vorjahresfeld(seite, "aNAHa");
    vNAHa = zahlfeld(seite, "vNAHa", 9999999);
    reihe(AnzahlHaus, aNAHa, vNAHa, nullptr, nullptr);

    AnzahlKunden = fette_beschriftung(seite, "AnzahlKunden");
    aNANk = vorjahresfeld(seite, "aNANk");
    // Customer counts and the low-voltage distributors get one digit more than stations and house
    // connections; the constructor then lowers their top value by one.
    vNANk = zahlfeld(seite, "vNANk", 99999999);
    text_relevant1 = hinweis(seite, "text_relevant1");
    reihe(AnzahlKunden, aNANk, vNANk, nullptr, text_relevant1);

    AnzahlKundenWV = fette_beschriftung(seite, "AnzahlKundenWV");
    aNANkWV = vorjahresfeld(seite, "aNANkWV");
    vNANkWV = zahlfeld(seite, "vNANkWV", 99999999);
    text_relevant1WV = hinweis(seite, "text_relevant1WV");
    reihe(AnzahlKundenWV, aNANkWV, vNANkWV, nullptr, text_relevant1WV);

    AnzahlNSVert = fette_beschriftung(seite, "AnzahlNSVert");
    aNANv = vorjahresfeld(seite, "aNANv");
    vNANv = zahlfeld(seite, "vNANv", 99999999);
    reihe(AnzahlNSVert, aNANv, vNANv, nullptr, nullptr);

    AnzahlFelder = fette_beschriftung(seite, "AnzahlFelder");
    aNANf = vorjahresfeld(seite, "aNANf");
    vNANf = zahlfeld(seite, "vNANf", 9999999);
    reihe(AnzahlFelder, aNANf, vNANf, nullptr, nullptr);

    Trafo = fette_beschriftung(seite, "Trafo");
    aNATr = vorjahresfeld(seite, "aNATr");
    vNATr = zahlentext(seite, "vNATr");
    Einheit = einheit(seite, "Einheit");
    text_relevant2 = hinweis(seite, "text_relevant2");
    reihe(Trafo, aNATr, vNATr, Einheit, text_relevant2);

    TrafoWV = fette_beschriftung(seite, "TrafoWV");
    aNAWV = vorjahresfeld(seite, "aNAWV");
    vNAWV = zahlentext(seite, "vNAWV");
    EinheitWV = einheit(seite, "EinheitWV");
    text_relevant2WV = hinweis(seite, "text_relevant2WV");
    reihe(TrafoWV, aNAWV, vNAWV, EinheitWV, text_relevant2WV);

    Trafo_K = fette_beschriftung(seite, "Trafo_K");
    aNATr_k = vorjahresfeld(seite, "aNATr_k");
    vNATr_k = zahlentext(seite, "vNATr_k");
    Einheit_k = einheit(seite, "Einheit_k");
    text_relevant3 = hinweis(seite, "text_relevant3");
    reihe(Trafo_K, aNATr_k, vNATr_k, Einheit_k, text_relevant3);

    betriebsstuetzpunktLabel = fette_beschriftung(seite, "betriebsstuetzpunktLabel");
    fbetriebsstuetzpunkt = zahlentext(seite, "fbetriebsstuetzpunkt");
    // There is no previous-year label in this row, so zeige_vorjahr() has nothing to fill for it.
    reihe(betriebsstuetzpunktLabel, nullptr, fbetriebsstuetzpunkt, nullptr, nullptr, 3);

    BNA_EVU_Nr = fette_beschriftung(seite, "BNA_EVU_Nr");
    cNABNA_EVU = bna_feld(seite, "cNABNA_EVU");
    reihe(BNA_EVU_Nr, nullptr, cNABNA_EVU, nullptr, nullptr, 2);

    BNA_Netz_Nr = fette_beschriftung(seite, "BNA_Netz_Nr");
    cNABNA_Netz = bna_feld(seite, "cNABNA_Netz");
    reihe(BNA_Netz_Nr, nullptr, cNABNA_Netz, nullptr, nullptr, 2);

    // The stretch in column 4 takes up spare width between the units and the notes. The two outer
    // ones keep the whole grid in the upper left corner when the window grows.
    gridLayout1->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4);
    gridLayout->addLayout(gridLayout1, 0, 0);
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    // A call links just two fields, so the chain works because the second field of one call is the
    // first of the next. A new field has to be inserted in both neighbouring calls.
    QWidget::setTabOrder(vNAUn, wNANa);
    QWidget::setTabOrder(wNANa, vNAFlL);
    QWidget::setTabOrder(vNAFlL, vNAKaL);
    QWidget::setTabOrder(vNAKaL, vNASta);
    QWidget::setTabOrder(vNASta, vNAHa);
    QWidget::setTabOrder(vNAHa, vNANk);
    QWidget::setTabOrder(vNANk, vNANv);
    QWidget::setTabOrder(vNANv, vNANf);
    QWidget::setTabOrder(vNANf, vNATr);
    QWidget::setTabOrder(vNATr, vNATr_k);

    retranslateUi(seite);
}

// Sets the captions for low and medium voltage. zeige_netzdaten() replaces two transformer
// captions at higher levels, and a later call of this method would bring the original ones back.
void Ui_NetzAllg_A::retranslateUi(QWidget* seite)
{
    seite->setWindowTitle(ui("ui_NetzAllg_A"));
    anz_vorjahr->setText(ui("Vorjahr"));
    Nennspannung->setText(ui("Nennspannung:"));
    EinheitU->setText(ui("[kV]"));
    Netzart->setText(ui("Netzart:"));
    Konfiguration->setText(ui("Konfiguration"));
    lNSaF_EL->setText(ui("Stromkreislänge Freileitungen:"));
    EinheitL->setText(ui("[km]"));
    Kabel->setText(ui("Stromkreislänge Kabel:"));
    EinheitL_2->setText(ui("[km]"));
    AnzahlStat->setText(ui("Anzahl Ortsnetzstationen:"));
    AnzahlKundSt->setText(ui("Anzahl Kundenstationen:"));
    AnzahlHaus->setText(ui("Anzahl Hausanschlüsse:"));
    AnzahlKunden->setText(ui("Anzahl Letztverbraucher:"));
    AnzahlKunden->setToolTip(ui("Anzahl der angeschlossenen Letztverbraucher  (wahlfrei)"));
    vNANk->setToolTip(ui("Anzahl der angeschlossenen Letztverbraucher"));
    AnzahlKundenWV->setText(ui("Anzahl Letztverbraucher\n(Weiterverteiler):"));
    AnzahlKundenWV->setToolTip(ui("Anzahl der angeschlossenen Letztverbraucher  für Weiterverteiler"));
    vNANkWV->setToolTip(ui("Anzahl der angeschlossenen Letztverbraucher"));
    AnzahlNSVert->setText(ui("Anzahl NS-Verteiler:"));
    // The same text serves the caption and its input, so both show the same help; the other shared
    // tips below work alike.
    const QString ns_tip = ui("Anzahl NS-Verteiler<BR>Ohne Niederspannungsverteilungen von Ortsnetzstatione");
    AnzahlNSVert->setToolTip(ns_tip);
    vNANv->setToolTip(ns_tip);
    AnzahlFelder->setText(ui("Anzahl Felder in Umspannwerken/\nSchaltstationen:"));
    const QString felder_tip = ui("Anzahl Felder in Umspannwerken/Schaltstationen");
    AnzahlFelder->setToolTip(felder_tip);
    vNANf->setToolTip(felder_tip);
    Trafo->setText(ui("Leistung Ortsnetztrafos:"));
    const QString trafo_tip = ui("Installierte Bemessungsscheinleistung Ortsnetztransformatoren");
    Trafo->setToolTip(trafo_tip);
    vNATr->setToolTip(trafo_tip);
    Einheit->setText(ui("[MVA]"));
    TrafoWV->setText(ui("Leistung Weiterverteiler auf\ngleicher Spannungsebene"));
    const QString wv_tip =
        ui("<html><body>Installierte Bemessungsscheinleistung Weiterverteiler auf gleicher Spannungsebene</body></html>");
    TrafoWV->setToolTip(wv_tip);
    vNAWV->setToolTip(wv_tip);
    EinheitWV->setText(ui("[MVA]"));
    Trafo_K->setText(ui("Leistung Kundentrafos:"));
    const QString kunden_tip = ui("Installierte Bemessungsscheinleistung Kundentransformatoren");
    Trafo_K->setToolTip(kunden_tip);
    vNATr_k->setToolTip(kunden_tip);
    Einheit_k->setText(ui("[MVA]"));
    for (QLabel* note : {text_relevant1, text_relevant1WV, text_relevant2, text_relevant2WV, text_relevant3})
        note->setText(ui("Relevant für Disqual"));
    // Two-line captions keep room for both lines.
    for (QLabel* label : {AnzahlKundenWV, AnzahlFelder, TrafoWV})
        label->setMinimumHeight(label->fontMetrics().lineSpacing() * 2 + 4);
    betriebsstuetzpunktLabel->setText(ui("Betriebsstützpunkt"));
    BNA_EVU_Nr->setText(ui("BNetzA Betriebsnummer (BNR):"));
    BNA_Netz_Nr->setText(ui("BNetzA Netznummer (NNR):"));
}

Cnetzallg_a::Cnetzallg_a(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    setupUi(this);
    // Blocks auswahl_geandert_slot() until the first display is complete, so that filling the type
    // field cannot write to a network's key.
    fvor_erster_anzeige = true;

    vNAUn->setze_validator(new CDoubleValidator(0, 999, 3, vNAUn));
    vNAUn->setze_pflicht(true);
    vNAUn->setze_fehlerfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());

    // Lengths take three decimals, matching the three that dezimal_text() is asked for on display.
    // Transformer ratings take six.
    vNAFlL->setValidator(new CDoubleValidator(0, 999999, 3, vNAFlL));
    vNAKaL->setValidator(new CDoubleValidator(0, 999999, 3, vNAKaL));
    vNATr->setValidator(new CDoubleValidator(0, 99999, 6, vNATr));
    vNAWV->setValidator(new CDoubleValidator(0, 99999, 6, vNAWV));
    vNATr_k->setValidator(new CDoubleValidator(0, 99999, 6, vNATr_k));

    // The catalogue has to be attached before the entry is checked against it on the next line.
    wNANa->setze_infobasis(&gib_eingebaute_infobasis("Netzart"));
    pruefe_katalogeintrag(wNANa);

    // Hiding the row does not cut off its data: the text is still filled on display and read back
    // afterwards, so the value survives an edit of other fields.
    if (gib_ovmisc_kundenversion() != 11) zeige({betriebsstuetzpunktLabel, fbetriebsstuetzpunkt}, false);

    for (QSpinBox* feld : {vNANv, vNANk, vNANkWV})
        if (feld->maximum() > 99999998) feld->setMaximum(99999998);

    connect(wNANa, &CPopupAuswahl::auswahl_geandert_signal, this, &Cnetzallg_a::auswahl_geandert_slot);
    connect(wNAKo, &CPopupAuswahl::auswahl_geandert_signal, this, &Cnetzallg_a::auswahl_geandert_slot);
}

Cnetzallg_a::~Cnetzallg_a() = default;

void Cnetzallg_a::setze_netz(const CNetzZeiger& netz, bool)
{
    // For an ordinary network both pointers name the same record. They differ for a virtual one,
    // where fdatensatz is the virtual record and fnetz its parent network.
    fnetz = netz;
    fdatensatz = netz;
}

void Cnetzallg_a::setze_virtuelles_netz(const CNetzZeiger& netz, bool)
{
    auto virtuell = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(netz);
    // Any other kind of record leaves the page on the network it had.
    if (!virtuell) return;
    fvirtuelles_netz = virtuell;
    fdatensatz = virtuell;
    fnetz = virtuell->gib_mutternetz();
}

// Works in three steps: decide whether the page applies, arrange the rows unless nur_werte is set,
// then fill the inputs. An early return leaves the inputs unchanged.
void Cnetzallg_a::zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, const bool& nur_werte)
{
    if (!fdatensatz || !fnetz || fdatensatz->ist_oe_schema()) return;

    // The key's stored record; without one a record of the key in the
    // capture mode of the setting answers the year questions.
    CNetzZeiger datensatz = gib_netzdaten_zu_schluessel(schluessel);
    if (!datensatz) {
        // This substitute lives for the duration of the call; it is not entered anywhere and does
        // not become the page's network.
        datensatz = std::make_shared<CGGDatensatzBasis>();
        datensatz->schluessel = schluessel;
        datensatz->fschema = gib_erfassungsmodus();
    }
    const uint32_t modus = datensatz->fschema;
    const bool niederspannung = schluessel.spgruppe == E_SPG_0_4KV;
    // Capture mode 0 uses the page at every voltage level, the other modes for low voltage alone.
    // While this is false, zeige_vorjahr() and uebernehme_netzdaten() return at once, so untouched
    // inputs cannot overwrite stored values.
    fseite_aktiv = modus == 0 || niederspannung;
    if (!fseite_aktiv) return;

    // True from 2006 on: a low-voltage record of 2005 has no row for distributors, one of 2006
    // has.
    const bool ab_2006 = datensatz->schluessel.jahr > 2005;
    const bool strukturdaten = datensatz->gilt_ab_2013(false);
    const bool mittelspannung = fnetz->ist_mittelspannung();

    if (!nur_werte) {
        vNAUn->setFocus();
        // Hides the optional rows first so that nothing from a previously shown level remains
        // among them, then each branch shows its own. A new optional row belongs in this list and
        // in the branches that use it.
        zeige({AnzahlKundSt, aNASKU, vNASKU, AnzahlHaus, aNAHa, vNAHa, AnzahlKunden, aNANk, vNANk, text_relevant1,
               AnzahlKundenWV, aNANkWV, vNANkWV, text_relevant1WV, AnzahlNSVert, aNANv, vNANv, AnzahlFelder, aNANf,
               vNANf, Trafo, aNATr, vNATr, Einheit, text_relevant2, TrafoWV, aNAWV, vNAWV, EinheitWV,
               text_relevant2WV, Trafo_K, aNATr_k, vNATr_k, Einheit_k, text_relevant3},
              false);
        // The level comes from the passed key here, but from the network itself for medium
        // voltage. Low voltage is tested first and wins if the two should differ.
        if (niederspannung) {
            zeige({AnzahlHaus, aNAHa, vNAHa, AnzahlKunden, aNANk, vNANk, text_relevant1}, true);
            if (ab_2006) zeige({AnzahlNSVert, aNANv, vNANv}, true);
            if (strukturdaten) zeige({AnzahlKundenWV, aNANkWV, vNANkWV, text_relevant1WV}, true);
        } else if (mittelspannung) {
            // The customer count appears at this level just when capture is exact to the customer,
            // and without the note shown for low voltage.
            if (ist_kundengenaue_erfassung()) zeige({AnzahlKunden, aNANk, vNANk}, true);
            zeige({AnzahlFelder, aNANf, vNANf, Trafo, aNATr, vNATr, Einheit, text_relevant2, Trafo_K, aNATr_k,
                   vNATr_k, Einheit_k, text_relevant3},
                  true);
            if (!fdatensatz->ist_oe_schema() && !ist_unterbrochene_energie()) {
                zeige({AnzahlKundSt, aNASKU, vNASKU}, true);
                // The help text is set here because it concerns medium voltage, the one level that
                // shows this row.
                const QString tip = tr("Angabe wird bei Anwendung der Stationsmethode bei Erfassung von VU benötigt");
                AnzahlKundSt->setToolTip(tip);
                vNASKU->setToolTip(tip);
            }
            if (strukturdaten) zeige({TrafoWV, aNAWV, vNAWV, EinheitWV, text_relevant2WV}, true);
        } else {
            // The higher levels have neither stations nor line lengths on this page, so what
            // remains is the transformer ratings. Their rows are reused with other captions.
            zeige({Nennspannung, aNAUn, vNAUn, EinheitU, Netzart, aNANa, wNANa, lNSaF_EL, aNAFlL, vNAFlL, EinheitL,
                   Kabel, aNAKaL, vNAKaL, EinheitL_2, AnzahlStat, aNASta, vNASta},
                  false);
            zeige({Trafo, aNATr, vNATr, Einheit}, true);
            Trafo->setText(tr("Leistung Netzkuppeltrafos:"));
            zeige({Trafo_K, aNATr_k, vNATr_k, Einheit_k}, true);
            Trafo_K->setText(tr("Leistung Letztverbrauchertrafos:"));
            if (strukturdaten) zeige({TrafoWV, aNAWV, vNAWV, EinheitWV, text_relevant2WV}, true);
        }
    }

    vNAUn->setze_text(werte.fnennspannung);
    // The type is taken from the key, not from the passed values, because the key is what a
    // selection changes.
    setze_kennziffer(wNANa, CQString(schluessel.gib_netzart_text()));
    vNAFlL->setText(dezimal_text(werte.ffreileitung0, 3));
    vNAKaL->setText(werte.fnetzwert3);
    vNASta->setValue(spinbox_wert(werte.fstationen_summe));
    // Customer versions 2 and 3 keep the station count even when interrupted energy is captured;
    // for others it is hidden then. Filling the value does not show the row again: its visibility
    // stays as arranged above.
    const unsigned kunde = gib_ovmisc_kundenversion();
    if (datensatz->ist_oe_schema() || datensatz->ist_niederspannung() ||
        (ist_unterbrochene_energie() && kunde != 2 && kunde != 3))
        zeige({AnzahlKundSt, vNASKU, aNASKU}, false);
    else
        vNASKU->setValue(spinbox_wert(werte.fstationen20));
    // These pairs of input and value field appear again in uebernehme_netzdaten() and
    // zeige_vorjahr(). Changing one in a single place would show one quantity and store another.
    vNAHa->setValue(spinbox_wert(werte.fnetzwert4));
    vNANk->setValue(spinbox_wert(werte.fkunden));
    vNANkWV->setValue(spinbox_wert(werte.fnetzwert6));
    vNANv->setValue(spinbox_wert(werte.fnetzwert5));
    vNANf->setValue(spinbox_wert(werte.fstationsfelder19));
    // One input serves two values: fleistung for medium voltage and fleistung16 for the rest. The
    // same choice is made when reading back and for the previous year.
    vNATr->setText(mittelspannung ? werte.fleistung : werte.fleistung16);
    vNAWV->setText(werte.fleistung17);
    vNATr_k->setText(werte.fleistung13);
    fbetriebsstuetzpunkt->setText(werte.fbetriebsstuetzpunkt);

    // From here on a selection counts as the user's and may change the key.
    fvor_erster_anzeige = false;
}

void Cnetzallg_a::uebernehme_netzdaten(CNetzWerte& werte)
{
    // The page must have been shown as active, otherwise the inputs hold nothing that belongs to
    // this network.
    if (!fnetz || fnetz->ist_oe_schema() || !fseite_aktiv) return;
    werte.fnennspannung = punkt_text(vNAUn->gib_text());
    werte.fnetzart = gib_vdn_netzart(wNANa->gib_text().toStdString());
    const QString freileitung = vNAFlL->text();
    // An empty field, "0" and the half-typed "0." all become 0.0 without a conversion; other text
    // is converted. The cable length below is passed on as text, so it needs no such step.
    werte.ffreileitung0 = (freileitung.isEmpty() || freileitung == QLatin1String("0") ||
                           freileitung == QLatin1String("0."))
                              ? 0.0
                              : CQString(freileitung).toDouble();
    werte.fnetzwert3 = CQString(vNAKaL->text());
    werte.fstationen_summe = vNASta->value();
    werte.fstationen20 = vNASKU->value();
    werte.fnetzwert4 = vNAHa->value();
    werte.fkunden = vNANk->value();
    werte.fnetzwert6 = vNANkWV->value();
    werte.fnetzwert5 = vNANv->value();
    werte.fstationsfelder19 = vNANf->value();
    // Mirrors the choice made on display; with the branches swapped, a medium-voltage rating would
    // land in the value of the other levels.
    if (fnetz->ist_mittelspannung())
        werte.fleistung = CQString(vNATr->text());
    else
        werte.fleistung16 = CQString(vNATr->text());
    werte.fleistung17 = CQString(vNAWV->text());
    werte.fleistung13 = CQString(vNATr_k->text());
    werte.fbetriebsstuetzpunkt = CQString(fbetriebsstuetzpunkt->text());
}

void Cnetzallg_a::zeige_vorjahr(CNetzWerte werte)
{
    // fseite_aktiv comes from the last zeige_netzdaten(), so last year's values have to be shown
    // after the current ones.
    if (!fdatensatz || !fnetz || fdatensatz->ist_oe_schema() || !fseite_aktiv) return;
    aNAUn->setText(werte.fnennspannung);
    aNANa->setText(ganzzahl_text(werte.fnetzart));
    // Cleared explicitly so that no text from an earlier network remains.
    aNAKo->setText(QString());
    aNAFlL->setText(dezimal_text(werte.ffreileitung0, 3));
    aNAKaL->setText(werte.fnetzwert3);
    aNASta->setText(ganzzahl_text(werte.fstationen_summe));
    aNASKU->setText(ganzzahl_text(werte.fstationen20));
    aNANv->setText(ganzzahl_text(werte.fnetzwert5));
    aNAHa->setText(ganzzahl_text(werte.fnetzwert4));
    aNANk->setText(ganzzahl_text(werte.fkunden));
    aNANkWV->setText(ganzzahl_text(werte.fnetzwert6));
    aNANf->setText(ganzzahl_text(werte.fstationsfelder19));
    // The current network's level picks the value for last year too, so both columns show the same
    // quantity.
    aNATr->setText(fnetz->ist_mittelspannung() ? werte.fleistung : werte.fleistung16);
    aNAWV->setText(werte.fleistung17);
    aNATr_k->setText(werte.fleistung13);
}

// Holds all 15 previous-year labels created in setupUi(). A label missing here would be left out
// when setze_vorjahresfarbe() colours them.
std::vector<QLabel*> Cnetzallg_a::vorjahresfelder() const
{
    return {aNAUn, aNANa, aNAKo, aNAFlL, aNAKaL, aNASta, aNANv, aNAHa, aNASKU, aNATr, aNATr_k, aNANk, aNANkWV, aNANf,
            aNAWV};
}

void Cnetzallg_a::setze_vorjahresfarbe()
{
    const bool theme = ist_windows_theme();
    for (QLabel* label : vorjahresfelder()) {
        setze_standardhintergrund(label, QPalette::Button);
        // Under a Windows theme the labels are also disabled, which sets them apart from the
        // inputs by their greyed text.
        if (theme) label->setEnabled(false);
    }
}

// Changes no widgets; auswahl_geandert_slot() asks the record for its write protection itself.
void Cnetzallg_a::setze_schreibberechtigung(bool) {}

void Cnetzallg_a::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    // Selections made while the page is first being filled do not come from the user.
    if (fvor_erster_anzeige) return;
    // Silences signals sent by the page itself until the slot returns; the selection fields are
    // separate objects and are not affected.
    const QSignalBlocker sperre(this);
    // Taken before the field is changed, so the message below can still name the rejected code
    // after an error.
    const CQString code = aauswahl ? aauswahl->gib_text() : CQString();
    try {
        if (aauswahl == wNANa) {
            // A network not open for editing keeps its key.
            if (!fnetz || !fdatensatz || fdatensatz->ist_schreibgeschuetzt()) {
                // Puts the type from the key back into the field, so the display does not show a
                // choice that was not stored. The colour is then refreshed to match the restored
                // code.
                if (fnetz) wNANa->setze_text(CQString(fnetz->schluessel.gib_netzart_text()));
                faerbe_nach_katalog(wNANa);
                return;
            }
            // Goes directly into the key of fnetz, which for a virtual network is the parent. A
            // code that is refused with an exception is handled in the catch block.
            fnetz->gib_schluessel()->setze_vdn_netzart(code.toStdString());
        } else {
            // A selection in wNAKo ends here too, since both fields share this slot; it is logged
            // and changes no data.
            CQCat::gib_instanz()->error(CQString(QStringLiteral("CNetzDat::auswahl_geandert_slot line: %1").arg(118)));
        }
    } catch (CFehlerBasis& fehler) {
        QMessageBox box(QMessageBox::Warning, tr("Fehler in Auswahl"), tr("%1 ist keine gültige Kennziffer!").arg(code),
                        QMessageBox::NoButton, aauswahl);
        // The box is created without standard buttons so that its one button carries a translated
        // text.
        box.addButton(tr("Ok"), QMessageBox::AcceptRole);
        box.exec();
        // Empties the field after the message is closed, so the refused code does not stay
        // visible, then recolours it for the empty state.
        if (aauswahl) aauswahl->setze_text(CQString());
        faerbe_nach_katalog(aauswahl);
        CQCat::gib_instanz()->debug(
            CQString(QStringLiteral("Exception in CNetzDat::auswahl_geandert_slot. line:%1").arg(125)));
        fehler.melde(false);
    }
}
