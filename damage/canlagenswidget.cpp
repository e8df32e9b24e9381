/*
 * Edits name, manufacturer, function type and construction type of a station stored in one damage.
 * The constructor fills the choices first and then loads the damage, with signals blocked
 * throughout. Later input reaches the slots, which hand widget and field key to base-class
 * helpers, and a row chosen in the plant list is written back into the same widgets. The table of
 * allowed construction types is handed to the base class each time a damage is loaded, before the
 * stored code is shown.
 */
#include "damage/canlagenswidget.h"

#include "damage/cnewhersteller.h"
#include "damage/csedatabase.h"
#include "damage/ui_anlage_ns.h"

#include "zevav/model/cschaden.h"
#include "zevav/model/schadencodes.h"


namespace {

// Construction types a network station's fault-location code allows.
const std::vector<CAnlageBasisWidget::SVorgabe>& ns_vorgaben()
{
    // Each row pairs a location code with its construction codes: G3 leads to 03 alone, while T7
    // is the one row with two candidates, 05 and 09, so that location does not settle the type by
    // itself. The table is built on the first call and lives until the program ends, which makes
    // returning a reference valid.
    static const std::vector<CAnlageBasisWidget::SVorgabe> tabelle = {
        {"M0", {"08"}}, {"K0", {"07"}}, {"K3", {"06"}}, {"G0", {"04"}},
        {"G3", {"03"}}, {"E0", {"02"}}, {"E3", {"01"}}, {"T7", {"05", "09"}},
    };
    return tabelle;
}

}  // namespace

CAnlageNSWidget::CAnlageNSWidget(CSchaden* aschaden, QWidget* parent, const char* name, bool, Qt::WindowFlags f)
    : CAnlageBasisWidget(aschaden, parent, name, f), fform(std::make_unique<Ui::ui_anlage_ns>())
{
    fform->setupUi(this);
    if (name) setObjectName(QString::fromLatin1(name));
    blockiere_signale(true);
    // Both popups share one slot; the signal passes the popup that changed, and the slot's list of
    // triples ties it to its catalogue and field.
    connect(fform->fkonstruktionPopupAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CAnlageNSWidget::auswahl_geandert_slot);
    connect(fform->ffunktionPopupAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CAnlageNSWidget::auswahl_geandert_slot);
    connect(fform->fanlagennamenlineEdit, &QLineEdit::textChanged, this, &CAnlageNSWidget::anlagennamentext_slot);
    // activated is emitted for a choice by the user only, not when the program sets the current
    // entry, so loading a damage does not reach this slot.
    connect(fform->fherstellercomboBox, QOverload<int>::of(&QComboBox::activated), this,
            &CAnlageNSWidget::herstellerauswahl_slot);
    connect(fform->faddherstellerpushButton, &QPushButton::clicked, this, &CAnlageNSWidget::addhersteller_slot);
    connect(fform->fanlagepushButton, &QPushButton::clicked, this, &CAnlageNSWidget::zeige_anlagen_slot);
    bereite_vor(fform->fkonstruktionPopupAuswahl, EVdnKatalog::Konstruktion_AnlageNS, tr("- Bitte Auswahl Konstruktionstyp -"));
    bereite_vor(fform->ffunktionPopupAuswahl, EVdnKatalog::Funktion_AnlageNS, tr("- Bitte Auswahl Funktionstyp -"));
    // Must precede fuelle_aus_schaden(), which selects the stored manufacturer in this box.
    CNewHersteller::fuelle_herstellerauswahl(e_d_herst_b_ns, fform->fherstellercomboBox);
    fuelle_aus_schaden(aschaden);
    blockiere_signale(false);
}

CAnlageNSWidget::~CAnlageNSWidget() = default;

void CAnlageNSWidget::fuelle_aus_schaden(CSchaden* aschaden)
{
    fschaden = aschaden;
    fschaden->setze_eingabeschnittstelle(e_d_s_anl_konst, fform->fkonstruktionPopupAuswahl->gib_eingabeinterface());
    fschaden->setze_eingabeschnittstelle(e_d_s_anl_funktion, fform->ffunktionPopupAuswahl->gib_eingabeinterface());
    // The preset comes before zeige_schluessel(), so that the popup is shown from the field's
    // state after the preset has been handled.
    setze_konstruktion_vorgabe(ns_vorgaben());
    zeige_schluessel({fform->fkonstruktionPopupAuswahl, EVdnKatalog::Konstruktion_AnlageNS, e_d_s_anl_konst});
    zeige_schluessel({fform->ffunktionPopupAuswahl, EVdnKatalog::Funktion_AnlageNS, e_d_s_anl_funktion});
    fform->fanlagennamenlineEdit->setText(fschaden->gib_string(e_d_s_anl_name));
    fform->fherstellercomboBox->setze_aktuellen_text(fschaden->gib_string(e_d_s_anl_hersteller));
}

void CAnlageNSWidget::herstellerauswahl_slot() { schreibe_hersteller(fform->fherstellercomboBox, e_d_s_anl_hersteller); }

void CAnlageNSWidget::anlagennamentext_slot() { schreibe_name(fform->fanlagennamenlineEdit, e_d_s_anl_name); }

void CAnlageNSWidget::addhersteller_slot()
{
    waehle_neuen_hersteller(fform->fherstellercomboBox, e_d_herst_b_ns, e_d_s_anl_hersteller);
}

void CAnlageNSWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    // A popup added to this page needs its own triple here as well as its own connect in the
    // constructor.
    schreibe_auswahl(aauswahl,
                     {{fform->fkonstruktionPopupAuswahl, EVdnKatalog::Konstruktion_AnlageNS, e_d_s_anl_konst},
                      {fform->ffunktionPopupAuswahl, EVdnKatalog::Funktion_AnlageNS, e_d_s_anl_funktion}},
                     "CAnlageNSWidget", 211);
}

void CAnlageNSWidget::zeige_anlagen_slot()
{
    SAnlagenliste liste;
    liste.titel = tr("Anlagen Netzstation");
    liste.tooltip = tr("Netzstation durch Anklicken übernehmen");
    liste.ueberschriften = QStringList{tr("Anlagenname"), tr("Hersteller"),   tr("Funktionstyp"),
                                       tr("Konstruktionstyp"), tr("KZ Funktion"), tr("KZ Konstruktion")};
    liste.anlagennummer = 6;
    // The two texts stand in columns 2 and 3 and their codes in the same order in columns 4 and 5.
    // The code below reads only the codes, so moving a column means changing the wahl indices too.
    liste.zeile = [](const CAnlagenEintrag& e) {
        return QVector<QVariant>{QString(e.name),
                                 QString(e.hersteller),
                                 QString(gib_schadenstext(EVdnKatalog::Funktion_AnlageNS, e.funktion)),
                                 QString(gib_schadenstext(EVdnKatalog::Konstruktion_AnlageNS, e.konstruktion)),
                                 QString(e.funktion),
                                 QString(e.konstruktion)};
    };
    const QStringList wahl = zeige_anlagenliste(liste, fform->fanlagennamenlineEdit->text());
    if (wahl.isEmpty()) return;
    uebernimm_name(fform->fanlagennamenlineEdit, wahl[0]);
    uebernimm_hersteller(fform->fherstellercomboBox, wahl[1]);
    uebernimm_schluessel({fform->ffunktionPopupAuswahl, EVdnKatalog::Funktion_AnlageNS, e_d_s_anl_funktion}, wahl[4]);
    uebernimm_schluessel({fform->fkonstruktionPopupAuswahl, EVdnKatalog::Konstruktion_AnlageNS, e_d_s_anl_konst}, wahl[5]);
    // Reports the function code, not the construction code, along with the name; it comes last,
    // when the fields have been taken over.
    melde_wahl(wahl[0], wahl[4]);
}
