/*
 * Runs the key entry for a new or copied gas network. Either settings (new) or setze_netz (copy)
 * starts it: year first, then the offered pressure stage, then the number proposed for the
 * resulting key. The OK button leads to check, which collects its warnings and accepts the dialog
 * if none came up; results then writes the entries into the caller's key. A setting switches
 * pressure stages on or off, and with them off the stage field is hidden and the code "0" stands
 * in for it.
 */
#include "gas/forms/cneuesgasnetz.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

QString t(const char* text) { return QCoreApplication::translate("NeuesGasNetz", text); }

bool druckstufen_an() { return gib_sv_gas_druckstufe().gib_wert() == E_JA; }

}  // namespace

CNeuesGasNetz::CNeuesGasNetz(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CGasSchluesselDialog(eltern, name, flags, "NeuesGasNetz", t("Neues Gas-Netz"), t("Netznummer:"))
{
    lNNspg = neue_beschriftung(t("MOP:"), "lNNspg");
    cDruckAuswahl = new CPopupAuswahl(this, CQString("cDruckAuswahl"));
    cDruckAuswahl->setObjectName(QStringLiteral("cDruckAuswahl"));
    cDruckAuswahl->setFocusPolicy(Qt::StrongFocus);
    cDruckAuswahl->setMinimumWidth(400);
    fgitter->addWidget(lNNspg, 3, 0);
    fgitter->addWidget(cDruckAuswahl, 3, 1, 1, 3);
    ordne_an(4);
    setTabOrder(eAnwender, vNNjahr);
    setTabOrder(vNNjahr, cNNevu);
    setTabOrder(cNNevu, cDruckAuswahl);
    setTabOrder(cDruckAuswahl, vNNnetzid);
    setTabOrder(vNNnetzid, bNNOk);
    setTabOrder(bNNOk, bNNCancel);
    connect(bNNOk, &QPushButton::clicked, this, &CNeuesGasNetz::check);

    if (druckstufen_an()) {
        cDruckAuswahl->leere_menue();
        cDruckAuswahl->setze_infobasis(&gib_gaskatalog_druckstufe());
        cDruckAuswahl->setze_beschreibung(CQString(t("- Bitte Auswahl Druckstufe -")));
        cDruckAuswahl->setze_eingabemodus(true);
    } else {
        lNNspg->hide();
        cDruckAuswahl->hide();
    }
    vNNnetzid->setze_pflicht(true);
    vNNnetzid->setze_validator(new CStringValidator(false, false, vNNnetzid, true, CQString(), true));
}

CNeuesGasNetz::~CNeuesGasNetz() = default;

// Leaves the field as it is for 99999999 or with stages switched off; otherwise the number is
// turned into the code text that the selection field takes as its key.
void CNeuesGasNetz::biete_druckstufe_an(int druckstufe)
{
    if (druckstufe == 99999999 || !druckstufen_an()) return;
    cDruckAuswahl->uebernimm_schluessel(CGasmisc::gib_kz_druckstufe(druckstufe));
}

void CNeuesGasNetz::settings(CGasSchluessel m_key)
{
    fkopie = false;
    fquelle = nullptr;
    setze_erfassungsjahr();
    biete_druckstufe_an(m_key.gib_druckstufe());
    aktualisiere_vorschlag();
}

void CNeuesGasNetz::setze_netz(CGasNetz* anetz)
{
    fquelle = anetz;
    fkopie = true;
    setze_erfassungsjahr();
    // The stage must be set before the proposal is made, because bilde_schluessel reads it from
    // the field. A null source still counts as a copy, but then no stage is offered and check
    // skips the comparison with the source.
    if (anetz) biete_druckstufe_an(anetz->gib_schluessel().gib_druckstufe());
    aktualisiere_vorschlag();
}

void CNeuesGasNetz::druckstufe_slot(CPopupAuswahl*) { aktualisiere_vorschlag(); }

// An empty result means that stages are on but none is chosen, which check rejects; the fixed "0"
// passes that test.
CQString CNeuesGasNetz::gib_druckstufen_kz() const
{
    return druckstufen_an() ? cDruckAuswahl->gib_text() : CQString("0");
}

CGasSchluessel CNeuesGasNetz::bilde_schluessel() const
{
    CGasSchluessel k = bilde_grundschluessel();
    k.setze_druckstufe(CGasmisc::gib_druckstufe_aus_kz(gib_druckstufen_kz()));
    return k;
}

void CNeuesGasNetz::aktualisiere_vorschlag()
{
    const CGasSchluessel k = bilde_schluessel();
    const CQString hinweis = CGasNetze::gib_letzte_netznummer(k);
    textzuletzt->setVisible(!hinweis.isEmpty());
    fzuletztVerwendetText->setText(hinweis);
    // A number the user typed stays; only a proposal is replaced.
    const QString jetzt = vNNnetzid->text().trimmed();
    // Comparing with the last proposal tells the two apart. If "12" was proposed and is still
    // there, a change of stage replaces it; if the user made it "7", the "7" stays. An emptied
    // field gets a proposal again.
    if (jetzt.isEmpty() || jetzt == fvorschlag) {
        fvorschlag = CGasNetze::schlage_netznummer_vor(k);
        vNNnetzid->setze_text(CQString(fvorschlag));
    }
    vNNnetzid->setze_gueltig(false);
    vNNnetzid->setze_aktiv(true);
}

int CNeuesGasNetz::check()
{
    if (!pruefe_anlegen_erlaubt()) return 0;
    bool annehmen = true;
    const CQString kz = gib_druckstufen_kz();
    if (kz.isEmpty()) {
        warnung(t("Druckstufe"), t("Bitte Druckstufe auswählen !"));
        annehmen = false;
    }
    const CQString nummer(vNNnetzid->gib_text().trimmed());
    if (nummer.isEmpty()) {
        warnung(t("Netznummer"), t("Bitte geben Sie eine Netznummer ein !"));
        annehmen = false;
    }
    if (!CGasNetze::ist_netznummer_frei(nummer, bilde_schluessel())) {
        warnung(t("Netznummer"), t("Netznummer bereits vorhanden (Jahr/Netzbetreiber) !"));
        annehmen = false;
    }
    // A copy must stay in the pressure stage of its source. If ist_druckstufe_2 holds for the
    // source, the chosen code must convert to 2; a source for which none of the tests 0 to 4 holds
    // needs 5. Any other choice warns and keeps the dialog open.
    if (fkopie && fquelle) {
        int verlangt = 5;
        if (fquelle->ist_druckstufe_0())
            verlangt = 0;
        else if (fquelle->ist_druckstufe_1())
            verlangt = 1;
        else if (fquelle->ist_druckstufe_2())
            verlangt = 2;
        else if (fquelle->ist_druckstufe_3())
            verlangt = 3;
        else if (fquelle->ist_druckstufe_4())
            verlangt = 4;
        if (CGasmisc::gib_druckstufe_aus_kz(kz) != verlangt) {
            warnung(t("Netz kopieren"), t("Unzulässige Ziel-Druckstufe !"), true);
            annehmen = false;
        }
    }
    if (annehmen) accept();
    return 0;
}

void CNeuesGasNetz::results(CGasSchluessel* m_key)
{
    if (!m_key) return;
    schreibe_jahr_und_betreiber(*m_key);
    m_key->setze_druckstufe(CGasmisc::gib_druckstufe_aus_kz(cDruckAuswahl->gib_text()));
    m_key->setze_netznummer(vNNnetzid->gib_text());
}
