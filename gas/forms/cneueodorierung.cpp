/*
 * Runs the key entry for a new or copied odorisation record. Either settings (new) or
 * setze_odorierung (copy) starts it; both set the year and then let aktualisiere_vorschlag fill in
 * the number for the key from bilde_schluessel. The OK button leads to check, which accepts the
 * dialog if the number is present and free. The caller then fetches the key with results; the
 * record itself is not created here.
 */
#include "gas/forms/cneueodorierung.h"

#include "gas/model/codorierung.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

QString t(const char* text) { return QCoreApplication::translate("NeueOdorierung", text); }

}  // namespace

CNeueOdorierung::CNeueOdorierung(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CGasSchluesselDialog(eltern, name, flags, "NeueOdorierung", t("Neue Odorierung"), t("Teilnetzbereich:"))
{
    ordne_an(3);
    setTabOrder(bNNCancel, bNNOk);
    setTabOrder(bNNOk, vNNnetzid);
    setTabOrder(vNNnetzid, cNNevu);
    setTabOrder(cNNevu, vNNjahr);
    setTabOrder(vNNjahr, eAnwender);
    connect(bNNOk, &QPushButton::clicked, this, &CNeueOdorierung::check);
    // The number comes from the proposal: the user cannot type here, while setze_text still fills
    // the field.
    vNNnetzid->setReadOnly(true);
    vNNnetzid->setze_validator(new QIntValidator(vNNnetzid));
    textzuletzt->hide();
    fzuletztVerwendetText->hide();
}

CNeueOdorierung::~CNeueOdorierung() = default;

void CNeueOdorierung::settings(CGasSchluessel)
{
    fkopie = false;
    fquelle = nullptr;
    setze_erfassungsjahr();
    aktualisiere_vorschlag();
}

void CNeueOdorierung::setze_odorierung(COdorierung* aodorierung)
{
    fquelle = aodorierung;
    fkopie = true;
    setze_erfassungsjahr();
    aktualisiere_vorschlag();
}

CGasSchluessel CNeueOdorierung::bilde_schluessel() const
{
    CGasSchluessel k = bilde_grundschluessel();
    // Proposal, check and results must agree on stage 99, or the number would be tested against a
    // different key from the one handed back.
    k.setze_druckstufe(99);
    return k;
}

void CNeueOdorierung::aktualisiere_vorschlag()
{
    vNNnetzid->setze_text(COdorierung::schlage_netznummer_vor(bilde_schluessel()));
    vNNnetzid->setze_gueltig(false);
    vNNnetzid->setze_aktiv(true);
}

int CNeueOdorierung::check()
{
    if (!pruefe_anlegen_erlaubt()) return 0;
    bool annehmen = true;
    const CQString nummer(vNNnetzid->gib_text().trimmed());
    if (nummer.isEmpty()) {
        warnung(t("Netznummer"), t("Bitte geben Sie eine Netznummer ein !"));
        annehmen = false;
    }
    if (!COdorierung::ist_netznummer_frei(nummer, bilde_schluessel(), nullptr)) {
        warnung(t("Teilnetzbereich"), t("Teilnetzbereich bereits vorhanden (Jahr/Netzbetreiber) !"));
        annehmen = false;
    }
    if (annehmen) accept();
    return 0;
}

void CNeueOdorierung::results(CGasSchluessel* m_key)
{
    if (!m_key) return;
    schreibe_jahr_und_betreiber(*m_key);
    m_key->setze_druckstufe(99);
    m_key->setze_netznummer(vNNnetzid->gib_text());
}
