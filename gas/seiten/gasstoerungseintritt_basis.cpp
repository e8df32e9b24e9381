#include "gas/seiten/gasstoerungseintritt_basis.h"

#include "gas/forms/gas_formularkopf.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"

#include "evaluations/cpopupauswahl.h"
#include "evaluations/cpopupauswahlinterface.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

QString gib_gas_ae_beschriftung(const CQString& anlass, const char* kontext)
{
    const char* text = "Anmerkung AE";
    if (anlass == QLatin1String("30")) text = "Erläuterung zu Anlass Sonstiges";
    else if (anlass == QLatin1String("G6")) text = "Hinweis, ob Gruppenbildung zwecks Sammelmeldung";
    else if (anlass.startsWith(QLatin1Char('9')) && anlass != QLatin1String("99")) text = "Kurzname des vorgelagerten NB";
    return QCoreApplication::translate(kontext, text);
}

void bereite_gas_auswahl_vor(CPopupAuswahl* auswahl, const CQString& katalog, const QString& beschriftung)
{
    auswahl->leere_menue();
    if (CGasInfoBasis* basis = CGasInfoBasis::finde_katalog(katalog)) auswahl->setze_infobasis(basis);
    auswahl->setze_beschreibung(CQString(beschriftung));
}

void zeige_gas_kennziffer(CPopupAuswahl* auswahl, const CQString& katalog, const CQString& code)
{
    const CGasInfoBasis* basis = CGasInfoBasis::finde_katalog(katalog);
    if (basis && basis->ist_text1_vorhanden(code)) auswahl->setze_text(code);
}

void setze_gas_hg(CGasStoerung* stoerung, bool an)
{
    stoerung->setze_bool(e_gs_s_hg, an);
    stoerung->setze_string(e_gs_s_hg, CQString(an ? "1" : "0"));
}

void pruefe_gas_stoerung(CGasStoerung* stoerung)
{
    const SGasPlausiDienste& dienste = gib_gas_plausi_dienste();
    if (!stoerung || !dienste.plausibilisiere) return;
    CGasPlausiErgebnisse ergebnisse;
    QString text;
    dienste.plausibilisiere(*stoerung, ergebnisse, text, true);
}

void pruefe_gas_stoerung_dvgw(CGasStoerung* stoerung)
{
    const SGasPlausiDienste& dienste = gib_gas_plausi_dienste();
    if (!stoerung || !dienste.plausi_dvgw) return;
    QString text;
    dienste.plausi_dvgw(*stoerung, text, true, true, true);
}

void entferne_gas_eingaben(CGasStoerung* stoerung, std::initializer_list<int> spalten,
                           std::initializer_list<CPopupAuswahl*> felder)
{
    // A record that left the list of loaded faults may be gone already.
    if (!stoerung || !CGasStoerung::ist_geladen(stoerung)) return;
    for (int spalte : spalten)
        for (CPopupAuswahl* feld : felder)
            if (feld) stoerung->entferne_eingabe(spalte, feld->gib_eingabeinterface());
}

CGasEintrittsseite::CGasEintrittsseite(QWidget* parent, const CQString& name, Qt::WindowFlags fl)
    : CWidget(parent, name, fl)
{
}

void CGasEintrittsseite::setze_bearbeitbar(bool bearbeitbar) { setze_eingaben_aktiv(this, bearbeitbar); }

QLabel* CGasEintrittsseite::fuege_label_ein(QGridLayout* gitter, int zeile, int spalte, const char* name,
                                            const QString& text, int spalten)
{
    QLabel* l = gib_gas_fettes_label(this, name, text);
    l->setWordWrap(false);
    gitter->addWidget(l, zeile, spalte, 1, spalten);
    return l;
}

CPopupAuswahl* CGasEintrittsseite::neue_auswahl(const char* name, int mindestbreite)
{
    auto* a = new CPopupAuswahl(this, CQString(name));
    a->setObjectName(QLatin1String(name));
    a->setFocusPolicy(Qt::StrongFocus);
    if (mindestbreite > 0) a->setMinimumWidth(mindestbreite);
    return a;
}

void CGasEintrittsseite::wende_anlassregeln_an(QLineEdit* ae, QLabel* aelabel, QCheckBox* hg, CLineEdit* hge,
                                               CPopupAuswahl* hr, const char* kontext)
{
    CGasStoerung* s = fstoerung;
    if (s->ist_anlass_30_g6_9x()) {
        ae->setEnabled(true);
    } else {
        ae->setEnabled(false);
        ae->clear();
        s->setze_string(e_gs_s_ae, CQString());
    }
    aelabel->setText(gib_gas_ae_beschriftung(s->gib_string(e_gs_s_a), kontext));
    if (s->ist_anlass_20_30_80_9x()) {
        hg->setEnabled(true);
        hge->setze_aktiv(true);
    } else {
        hg->setChecked(false);
        hg->setEnabled(false);
        hge->setze_aktiv(false);
        hge->setze_text(CQString());
        s->setze_string(e_gs_s_hge, CQString());
        setze_gas_hg(s, false);
    }
    if (!hr) return;
    if (s->ist_anlass_9x_ohne_99()) {
        hr->setze_aktiv(true);
    } else {
        hr->setze_aktiv(false);
        s->setze_string(e_gs_s_hr, CQString());
    }
}

void CGasEintrittsseite::zeige_anlassfelder(QLineEdit* ae, QLabel* aelabel, QCheckBox* hg, CLineEdit* hge,
                                            CPopupAuswahl* hr, const char* kontext)
{
    CGasStoerung* s = fstoerung;
    if (s->ist_anlass_30_g6_9x()) {
        ae->setText(s->gib_string(e_gs_s_ae));
        aelabel->setText(gib_gas_ae_beschriftung(s->gib_string(e_gs_s_a), kontext));
    } else {
        ae->setEnabled(false);
    }
    if (hr) {
        // This test admits "99".
        if (s->ist_anlass_9x()) zeige_gas_kennziffer(hr, CQString("Druckstufe"), s->gib_string(e_gs_s_hr));
        else hr->setze_aktiv(false);
    }
    if (s->ist_anlass_20_30_80_9x()) {
        if (s->ist_hoehere_gewalt()) {
            hg->setChecked(true);
            hge->setze_text(s->gib_string(e_gs_s_hge));
        } else {
            hg->setChecked(false);
        }
    }
}

void CGasEintrittsseite::behandle_auswahl(CPopupAuswahl* sender, const char* klasse, int zeile,
                                          const std::function<void()>& zweig, const std::function<void()>& signale_frei)
{
    const CQString code = sender->gib_text();
    try {
        zweig();
    } catch (CFehlerBasis& fehler) {
        fang_auswahl(fehler, sender, code, [sender] { sender->setze_text(CQString()); }, klasse, zeile, FANG_ERROR,
                     signale_frei);
    }
}

void CGasEintrittsseite::aktualisiere_unfallseite()
{
    if (!funfallseite) return;
    if (QWidget* w = funfallseite->gib_widget()) setze_eingaben_aktiv(w, false);
    if (fstoerung->ist_dvgw_relevant()) funfallseite->uebernimm_unfalldaten();
    else funfallseite->leere_unfalldaten();
}
