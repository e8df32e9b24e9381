/*
 * Builds and runs a form page that shows a network's general values, lets the user edit them and
 * hands them back. setze_netz or setze_virtuelles_netz has to come first, because the rest relies
 * on two handles: fnetz, whose key the selections change, and fdatensatz, which decides write
 * protection. zeige_netzdaten then fills the fields and ends the loading state, after which a
 * selection goes straight into the key. Numbers and texts wait in the widgets until
 * uebernehme_netzdaten copies them into the caller's CNetzWerte.
 */
#include "zevav/master/cnetzallg_b.h"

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
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>

using namespace netzseiten;

namespace {

constexpr const char* KONTEXT = "ui_NetzAllg_B";

QString ui(const char* text) { return QCoreApplication::translate(KONTEXT, text); }

CPopupAuswahl* auswahlfeld(QWidget* seite, const char* name)
{
    auto* feld = new CPopupAuswahl(seite, CQString(), Qt::WindowFlags());
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMinimumSize(400, 0);
    feld->setMaximumSize(800, 32767);
    feld->setFocusPolicy(Qt::StrongFocus);
    return feld;
}

CComboBox* bna_feld(QWidget* seite, const char* name)
{
    auto* feld = new CComboBox(true, seite, CQString(name));
    feld->setObjectName(QString::fromLatin1(name));
    feld->setDuplicatesEnabled(false);
    return feld;
}

// The key's code text; empty when the key holds a value without code.
CQString sternpunkt_text(const CSchluessel& schluessel)
{
    // Catching here lets zeige_netzdaten go on to the earth-fault field and the release of fladen;
    // an escaping exception would leave the first display half filled.
    try {
        return CQString(schluessel.gib_vdn_sternpunkt_text());
    } catch (CFehlerBasis&) {
        return CQString();
    }
}

}  // namespace

// Creates the widgets as children of seite, so Qt deletes them with the page. Rows of gridLayout1
// hold the caption in column 0, the previous year in 1, the input in 2 and a unit in 3; inputs
// without a unit may span 2 and 3. The texts come last because retranslateUi needs the labels to
// exist.
void Ui_NetzAllg_B::setupUi(QWidget* seite)
{
    seite->setObjectName(QStringLiteral("ui_NetzAllg_B"));
    seite->resize(718, 445);
    // The layout's minimum (at least 260 high) holds.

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

    auto einheit = [seite](const char* name) {
        auto* label = new QLabel(seite);
        label->setObjectName(QString::fromLatin1(name));
        return label;
    };
    auto eigenes_gitter = [](const char* name, QWidget* feld) {
        auto* gitter = new QGridLayout();
        gitter->setObjectName(QString::fromLatin1(name));
        gitter->setContentsMargins(0, 0, 0, 0);
        gitter->addWidget(feld, 0, 0);
        return gitter;
    };

    Nennspannung = fette_beschriftung(seite, "Nennspannung");
    aNAUn = vorjahresfeld(seite, "aNAUn");
    vNAUn = new CLineEdit(seite, CQString("vNAUn"));
    vNAUn->setObjectName(QStringLiteral("vNAUn"));
    EinheitU = einheit("EinheitU");
    gridLayout1->addWidget(Nennspannung, 1, 0);
    gridLayout1->addWidget(aNAUn, 1, 1);
    gridLayout1->addWidget(vNAUn, 1, 2);
    gridLayout1->addWidget(EinheitU, 1, 3);

    Netzart = fette_beschriftung(seite, "Netzart");
    aNANa = vorjahresfeld(seite, "aNANa");
    wNANa = auswahlfeld(seite, "wNANa");
    gridLayout2 = eigenes_gitter("gridLayout2", wNANa);
    gridLayout1->addWidget(Netzart, 2, 0);
    gridLayout1->addWidget(aNANa, 2, 1);
    gridLayout1->addLayout(gridLayout2, 2, 2, 1, 2);

    Sternpunkt = fette_beschriftung(seite, "Sternpunkt");
    aNASp = vorjahresfeld(seite, "aNASp");
    wNASp = auswahlfeld(seite, "wNASp");
    gridLayout3 = eigenes_gitter("gridLayout3", wNASp);
    gridLayout1->addWidget(Sternpunkt, 3, 0);
    gridLayout1->addWidget(aNASp, 3, 1);
    gridLayout1->addLayout(gridLayout3, 3, 2, 1, 2);

    Erdschluss = fette_beschriftung(seite, "Erdschluss");
    aNAEf = vorjahresfeld(seite, "aNAEf");
    wNAEf = auswahlfeld(seite, "wNAEf");
    gridLayout4 = eigenes_gitter("gridLayout4", wNAEf);
    gridLayout1->addWidget(Erdschluss, 4, 0);
    gridLayout1->addWidget(aNAEf, 4, 1);
    gridLayout1->addLayout(gridLayout4, 4, 2, 1, 2);

    AnzahlNetze = fette_beschriftung(seite, "AnzahlNetze");
    aNANa1 = vorjahresfeld(seite, "aNANa1");
    vNANa = zahlfeld(seite, "vNANa", 9999999);
    gridLayout1->addWidget(AnzahlNetze, 5, 0);
    gridLayout1->addWidget(aNANa1, 5, 1);
    gridLayout1->addWidget(vNANa, 5, 2);

    AnzahlKunden = fette_beschriftung(seite, "AnzahlKunden");
    aNANk = vorjahresfeld(seite, "aNANk");
    vNANk = zahlfeld(seite, "vNANk", 99999999);
    gridLayout1->addWidget(AnzahlKunden, 6, 0);
    gridLayout1->addWidget(aNANk, 6, 1);
    gridLayout1->addWidget(vNANk, 6, 2);

    Energie = fette_beschriftung(seite, "Energie");
    aNAEn = vorjahresfeld(seite, "aNAEn");
    vNAEn = new QLineEdit(seite);
    vNAEn->setObjectName(QStringLiteral("vNAEn"));
    EinheitEnergie = einheit("EinheitEnergie");
    gridLayout1->addWidget(Energie, 7, 0);
    gridLayout1->addWidget(aNAEn, 7, 1);
    gridLayout1->addWidget(vNAEn, 7, 2);
    gridLayout1->addWidget(EinheitEnergie, 7, 3);

    BNA_EVU_Nr = fette_beschriftung(seite, "BNA_EVU_Nr");
    cNABNA_EVU = bna_feld(seite, "cNABNA_EVU");
    gridLayout1->addWidget(BNA_EVU_Nr, 8, 0);
    gridLayout1->addWidget(cNABNA_EVU, 8, 2, 1, 2);
    BNA_Netz_Nr = fette_beschriftung(seite, "BNA_Netz_Nr");
    cNABNA_Netz = bna_feld(seite, "cNABNA_Netz");
    gridLayout1->addWidget(BNA_Netz_Nr, 9, 0);
    gridLayout1->addWidget(cNABNA_Netz, 9, 2, 1, 2);

    group_industrie = new QGroupBox(seite);
    group_industrie->setObjectName(QStringLiteral("group_industrie"));
    industrieLayout = new QHBoxLayout(group_industrie);
    radio_industrie = new QRadioButton(group_industrie);
    radio_industrie->setObjectName(QStringLiteral("radio_industrie"));
    radio_ind_oeffentl = new QRadioButton(group_industrie);
    radio_ind_oeffentl->setObjectName(QStringLiteral("radio_ind_oeffentl"));
    // Radio buttons with the same parent exclude each other, so this default also keeps
    // radio_industrie off until the user or zeige_netzdaten changes it.
    radio_ind_oeffentl->setChecked(true);
    industrieLayout->addWidget(radio_industrie);
    industrieLayout->addWidget(radio_ind_oeffentl);

    gridLayout->addLayout(gridLayout1, 0, 0);
    gridLayout->addWidget(group_industrie, 1, 0);
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    QWidget::setTabOrder(vNAUn, wNANa);
    QWidget::setTabOrder(wNANa, wNASp);
    QWidget::setTabOrder(wNASp, wNAEf);
    QWidget::setTabOrder(wNAEf, vNANa);
    QWidget::setTabOrder(vNANa, vNANk);
    QWidget::setTabOrder(vNANk, vNAEn);

    retranslateUi(seite);
}

void Ui_NetzAllg_B::retranslateUi(QWidget* seite)
{
    seite->setWindowTitle(ui("ui_NetzAllg_B"));
    anz_vorjahr->setText(ui("Vorjahr"));
    Nennspannung->setText(ui("Nennspannung:"));
    EinheitU->setText(ui("[kV]"));
    Netzart->setText(ui("Netzart:"));
    Sternpunkt->setText(ui("Sternpunktbehandlung:"));
    Erdschluss->setText(ui("Erfassung selbsterl. Erdschlüsse:"));
    AnzahlNetze->setText(ui("Anzahl galv. getrennter Netze:"));
    AnzahlNetze->setToolTip(ui("Anzahl der galvanisch getrennt betriebenen Netze"));
    AnzahlKunden->setText(ui("Anzahl Letztverbraucher:"));
    AnzahlKunden->setToolTip(ui("nur Mittelspannung (wahlfrei)"));
    Energie->setText(ui("Übertragene Energie:"));
    Energie->setToolTip(ui("Entnommene Jahresarbeit der Netzkunden - nur Hoch- und Höchstspannung"));
    vNAEn->setToolTip(ui("Entnommene Jahresarbeit der Letztverbraucher"));
    EinheitEnergie->setText(ui("[GWh]"));
    BNA_EVU_Nr->setText(ui("BNetzA Betriebsnummer (BNR):"));
    BNA_Netz_Nr->setText(ui("BNetzA Netznummer (NNR):"));
    group_industrie->setTitle(ui("Industrienetz oder gemischtes Netz (Industrie/Öffentlich)"));
    radio_industrie->setText(ui("Industrie"));
    radio_ind_oeffentl->setText(ui("Industrie/Öffentlich"));
    // Each label shows its own object name until zeige_vorjahr writes a value; calling this method
    // again later would overwrite values already shown.
    for (QLabel* label : {aNAUn, aNANa, aNASp, aNAEf, aNANa1, aNANk, aNAEn}) label->setText(label->objectName());
}

// The order matters: setupUi creates the fields that the rest configures, and the signals are
// connected last, so the set-up itself triggers no slot of the page.
Cnetzallg_b::Cnetzallg_b(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    setupUi(this);

    // The limits are 0 to 999 with three decimals, so 999 fits and 1000 does not. The validator is
    // a child of the field and is deleted with it.
    vNAUn->setze_validator(new CDoubleValidator(0, 999, 3, vNAUn));
    vNAUn->setze_pflicht(true);
    vNAUn->setze_fehlerfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    vNAEn->setValidator(new CDoubleValidator(0, 99999, 6, vNAEn));

    wNANa->setze_infobasis(&gib_eingebaute_infobasis("Netzart"));
    wNASp->setze_infobasis(&gib_eingebaute_infobasis("Sternpunktbehandlung"));
    wNAEf->setze_infobasis(&gib_eingebaute_infobasis("Erfassung selbsterloeschender Erdschluesse"));
    for (CPopupAuswahl* feld : {wNANa, wNASp, wNAEf}) pruefe_katalogeintrag(feld);

    // setupUi asks for 99999999; a maximum above 99999998 is lowered to that value.
    if (vNANk->maximum() > 99999998) vNANk->setMaximum(99999998);

    for (CPopupAuswahl* feld : {wNANa, wNASp, wNAEf})
        connect(feld, &CPopupAuswahl::auswahl_geandert_signal, this, &Cnetzallg_b::auswahl_geandert_slot);
    connect(vNANk, QOverload<int>::of(&QSpinBox::valueChanged), this, &Cnetzallg_b::vNANk_slot);
    // Qt does not emit clicked for setChecked, so zeige_netzdaten and setze_schreibberechtigung
    // can set the buttons without starting the check in industrie_slot.
    connect(radio_industrie, &QRadioButton::clicked, this, &Cnetzallg_b::industrie_slot);
    connect(radio_ind_oeffentl, &QRadioButton::clicked, this, &Cnetzallg_b::ind_oeffentl_slot);
    // Keeps auswahl_geandert_slot away from the key until zeige_netzdaten has filled the fields.
    fladen = true;
}

Cnetzallg_b::~Cnetzallg_b() = default;

// Switches caption, previous value, input and unit together. A hidden vNAEn keeps its text, and
// uebernehme_netzdaten still returns it.
void Cnetzallg_b::zeige_energiezeile(bool sichtbar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Energie, aNAEn, vNAEn, EinheitEnergie}) w->setVisible(sichtbar);
}

void Cnetzallg_b::zeige_kundenzeile(bool sichtbar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{AnzahlKunden, aNANk, vNANk}) w->setVisible(sichtbar);
}

// Without a record the page counts as protected, so callers need no null check for this question.
// For a virtual network the virtual record answers, not its parent network.
bool Cnetzallg_b::ist_schreibgeschuetzt() const { return !fdatensatz || fdatensatz->ist_schreibgeschuetzt(); }

// One record takes both roles here. An empty handle is stored too and leaves the rows as they are;
// no values are shown or taken over after that.
void Cnetzallg_b::setze_netz(const CNetzZeiger& netz, bool)
{
    fnetz = netz;
    fdatensatz = netz;
    if (!fnetz) return;
    // The energy row needs a network for which ist_ns_oder_ms is false and a year before 2006:
    // 2005 gives !(false || false) = true, 2006 gives !(false || true) = false.
    zeige_energiezeile(!(fnetz->ist_ns_oder_ms() || fnetz->schluessel.jahr >= 2006));
    const bool mittelspannung = fnetz->ist_mittelspannung();
    zeige_kundenzeile(mittelspannung);
    if (mittelspannung) {
        // In version 23 the box shows a blank at its minimum instead of a number, and vNANk_slot
        // takes care of the colour. The text is a space because Qt treats an empty special value
        // text as none. Other versions get a fixed colour here.
        if (gib_ovmisc_kundenversion() == 23)
            vNANk->setSpecialValueText(QStringLiteral(" "));
        else
            setze_hintergrundfarbe(vNANk, gib_sv_farbe_nichtvdn().gib_qcolor());
    }
}

void Cnetzallg_b::setze_virtuelles_netz(const CNetzZeiger& netz, bool)
{
    auto virtuell = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(netz);
    if (!virtuell) return;
    // The roles split: the virtual record answers for write protection, while the key that
    // selections change belongs to the parent network.
    fdatensatz = virtuell;
    fnetz = virtuell->gib_mutternetz();
}

void Cnetzallg_b::setze_schreibberechtigung(bool berechtigt)
{
    // Both states are read before anything changes and set again at the end, so enabling or
    // disabling the buttons cannot alter the choice.
    const bool industrie = radio_industrie->isChecked();
    const bool oeffentlich = radio_ind_oeffentl->isChecked();
    // Calls the slot directly to repaint vNANk, since valueChanged is not emitted while the number
    // stays the same.
    if (berechtigt && ist_schreibgeschuetzt() && mit_datenbank()) vNANk_slot(vNANk->value());
    // A record not open for editing keeps its radio buttons locked.
    const bool aktiv = !ist_schreibgeschuetzt();
    radio_industrie->setEnabled(aktiv);
    radio_ind_oeffentl->setEnabled(aktiv);
    if (industrie) radio_industrie->setChecked(true);
    if (oeffentlich) radio_ind_oeffentl->setChecked(true);
}

// Decides whether the page applies to the key, then fills it. finaktiv is set before the early
// return because uebernehme_netzdaten and zeige_vorjahr depend on it. With erneut true, focus and
// visible rows stay as they are.
void Cnetzallg_b::zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, const bool& erneut)
{
    CNetzZeiger datensatz = gib_netzdaten_zu_schluessel(schluessel);
    // A key without a record gets a temporary one with the current capture mode, so the checks
    // below work the same; it is not kept in fnetz or fdatensatz.
    if (!datensatz) {
        datensatz = std::make_shared<CGGDatensatzBasis>();
        datensatz->schluessel = schluessel;
        datensatz->fschema = gib_erfassungsmodus();
    }
    const uint32_t modus = datensatz->fschema;
    // Active needs a mode other than 0, and at E_SPG_0_4KV it must be 4. Mode 2 at E_SPG_0_4KV
    // gives !(true && (false || false)) = true, inactive; mode 2 in another voltage group gives
    // !(true && true) = false, active.
    finaktiv = !(modus != 0 && (schluessel.spgruppe != E_SPG_0_4KV || modus == 4));
    if (finaktiv || !fdatensatz || !fnetz || fdatensatz->ist_oe_schema()) return;

    if (!erneut) {
        vNAUn->setFocus();
        // This can only hide the energy row; showing it is left to setze_netz, so that has to run
        // first. The limit > 2005 equals the >= 2006 used there.
        if (datensatz->ist_ns_oder_ms() || datensatz->schluessel.jahr > 2005) zeige_energiezeile(false);
        zeige_kundenzeile(fnetz->ist_mittelspannung());
        group_industrie->setVisible(datensatz->ist_schema_i());
    }

    vNAUn->setze_text(werte.fnennspannung);
    vNANa->setValue(spinbox_wert(werte.fanzahl_netze));
    vNANk->setValue(spinbox_wert(werte.fkunden));
    vNAEn->setText(werte.fenergie);
    // 1 means industrial and 2 mixed; with another value the present choice remains.
    if (werte.fnetzart_industrie == 1) radio_industrie->setChecked(true);
    if (werte.fnetzart_industrie == 2) radio_ind_oeffentl->setChecked(true);
    setze_kennziffer(wNANa, CQString(schluessel.gib_netzart_text()));
    setze_kennziffer(wNASp, sternpunkt_text(schluessel));
    setze_kennziffer(wNAEf, CQString(schluessel.gib_vdn_erdschluss_text()));

    // Cleared only after the fields are filled, so the first filling is not taken for a user's
    // choice and written to the key.
    fladen = false;
}

// Copies the widgets into the caller's werte; members without a field here keep their content.
// Without a network, on an inactive page or with ist_oe_schema, werte stays untouched.
void Cnetzallg_b::uebernehme_netzdaten(CNetzWerte& werte)
{
    if (!fnetz || fnetz->ist_oe_schema() || finaktiv) return;
    werte.fnennspannung = punkt_text(vNAUn->gib_text());
    werte.fnetzart = gib_vdn_netzart(wNANa->gib_text().toStdString());
    werte.fsternpunkt = gib_vdn_sternpunkt(wNASp->gib_text().toStdString());
    werte.ferdschluss = gib_vdn_erdschluss(wNAEf->gib_text().toStdString());
    if (fnetz->ist_schema_i()) {
        if (radio_industrie->isChecked()) werte.fnetzart_industrie = 1;
        if (radio_ind_oeffentl->isChecked()) werte.fnetzart_industrie = 2;
    }
    werte.fanzahl_netze = vNANa->value();
    werte.fenergie = CQString(vNAEn->text());
    werte.fkunden = vNANk->value();
}

// Relies on finaktiv, so zeige_netzdaten has to run first for the key in question.
void Cnetzallg_b::zeige_vorjahr(CNetzWerte werte)
{
    if (!fdatensatz || fdatensatz->ist_oe_schema() || finaktiv) return;
    aNAUn->setText(werte.fnennspannung);
    aNAEn->setText(werte.fenergie);
    aNANa->setText(ganzzahl_text(werte.fnetzart));
    aNASp->setText(ganzzahl_text(werte.fsternpunkt));
    aNAEf->setText(ganzzahl_text(werte.ferdschluss));
    aNANa1->setText(ganzzahl_text(werte.fanzahl_netze));
    aNANk->setText(ganzzahl_text(werte.fkunden));
}

void Cnetzallg_b::setze_vorjahresfarbe()
{
    const bool theme = ist_windows_theme();
    for (QLabel* label : {aNAUn, aNANa, aNASp, aNAEf, aNANa1, aNANk, aNAEn}) {
        setze_standardhintergrund(label, QPalette::Button);
        if (theme) label->setEnabled(false);
    }
}

// Writes a chosen code into the key of fnetz at once, without waiting for uebernehme_netzdaten.
// Choices during loading are ignored, and a rejected code brings up a message and empties the
// field.
void Cnetzallg_b::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (fladen) return;
    const QSignalBlocker sperre(this);
    const CQString code = aauswahl ? aauswahl->gib_text() : CQString();
    // A network not open for editing keeps its key; the field shows it again.
    if (aauswahl && (aauswahl == wNANa || aauswahl == wNASp || aauswahl == wNAEf) &&
        (!fnetz || ist_schreibgeschuetzt())) {
        if (fnetz) {
            // The old text is picked by the sending field; sternpunkt_text is used because this
            // place lies outside the try block and the getter can throw.
            const CSchluessel& k = fnetz->schluessel;
            const CQString alt = aauswahl == wNANa   ? CQString(k.gib_netzart_text())
                                 : aauswahl == wNASp ? sternpunkt_text(k)
                                                     : CQString(k.gib_vdn_erdschluss_text());
            aauswahl->setze_text(alt);
            faerbe_nach_katalog(aauswahl);
        }
        return;
    }
    try {
        CSchluessel* schluessel = fnetz->gib_schluessel();
        if (aauswahl == wNANa) {
            schluessel->setze_vdn_netzart(code.toStdString());
        } else if (aauswahl == wNASp) {
            // The old code is read before the setter replaces it, so the hook runs only when the
            // code really differs and not when the same entry is chosen again. An unset hook is
            // skipped.
            const std::string alt = schluessel->gib_vdn_sternpunkt_text();
            schluessel->setze_vdn_sternpunkt(code.toStdString());
            if (alt != schluessel->gib_vdn_sternpunkt_text() && erfassungsvorlage_aktualisierung())
                erfassungsvorlage_aktualisierung()();
        } else if (aauswahl == wNAEf) {
            schluessel->setze_vdn_erdschluss(code.toStdString());
        } else {
            CQCat::gib_instanz()->error(CQString(QStringLiteral("CNetzDat::auswahl_geandert_slot line: %1").arg(194)));
        }
    } catch (CFehlerBasis& fehler) {
        QMessageBox box(QMessageBox::Warning, tr("Fehler in Auswahl"), tr("%1 ist keine gültige Kennziffer!").arg(code),
                        QMessageBox::NoButton, aauswahl);
        box.setObjectName(QStringLiteral("fehlerInAuswahl"));
        box.addButton(tr("Ok"), QMessageBox::AcceptRole);
        box.exec();
        if (aauswahl) aauswahl->setze_text(CQString());
        faerbe_nach_katalog(aauswahl);
        CQCat::gib_instanz()->debug(
            CQString(QStringLiteral("Exception in CNetzDat::auswahl_geandert_slot. line:%1").arg(201)));
        fehler.melde(false);
    }
}

// Marks a missing consumer count in version 23: 0 gets the colour for mandatory entries, 1 or more
// turns white. Other versions return at once and keep their colour.
void Cnetzallg_b::vNANk_slot(int wert)
{
    if (gib_ovmisc_kundenversion() != 23) return;
    setze_hintergrundfarbe(vNANk, wert >= 1 ? QColor(Qt::white) : gib_sv_farbe_pflichteintrag().gib_qcolor());
}

// Refuses the switch to industrial while hat_oeffentliche_vu is true: after the message the type
// goes back to 2, mixed. Otherwise nothing happens here, and uebernehme_netzdaten reads the
// clicked choice later.
void Cnetzallg_b::industrie_slot()
{
    auto netz = std::dynamic_pointer_cast<CGGDatensatz>(fnetz);
    if (!netz || !netz->hat_oeffentliche_vu()) return;
    QMessageBox box(QMessageBox::Information, tr("Orvesta"),
                    tr("Mindestens eine VU, verschlüsselt als öffentlich, ist vorhanden!\nKeine Umschaltung auf "
                       "Industrienetz möglich!"),
                    QMessageBox::Ok, gib_hauptwidget());
    box.setObjectName(QStringLiteral("oeffentlicheVU"));
    box.exec();
    if (!ist_schreibgeschuetzt()) netz->setze_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ, 2);
    // zeige_netzdaten refills the input fields from fwerte, so the form must have kept it current
    // through setze_werte, or older values would appear.
    fwerte.fnetzart_industrie = 2;
    zeige_netzdaten(netz->schluessel, fwerte, true);
}

// Needs no check; uebernehme_netzdaten reads the choice of mixed from the radio button.
void Cnetzallg_b::ind_oeffentl_slot() {}
