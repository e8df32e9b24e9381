#include "gas/forms/cneuesgasnetz.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

QString t(const char* text) { return QCoreApplication::translate("NeuesGasNetz", text); }

bool druckstufen_an() { return gib_sv_gas_druckstufe().gib_wert() == E_JA; }

}  // namespace

CNeuesGasNetz::CNeuesGasNetz(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CGasNeuanlageDialog(eltern, name, flags)
{
    const bool blockiert = blockSignals(true);
    setObjectName(QStringLiteral("NeuesGasNetz"));
    setWindowTitle(t("Neues Gas-Netz"));

    lAnwender = neue_beschriftung(t("Bearbeiter"), "lAnwender");
    eAnwender = neuer_bearbeiter("eAnwender");
    lNNjahr = neue_beschriftung(t("Berichtsjahr:"), "lNNjahr");
    vNNjahr = new QSpinBox(this);
    vNNjahr->setObjectName(QStringLiteral("vNNjahr"));
    vNNjahr->setRange(1994, 2050);
    lNNevu = neue_beschriftung(t("Netzbetreiber:"), "lNNevu");
    cNNevu = new CComboBox(this, CQString("cNNevu"));
    cNNevu->setObjectName(QStringLiteral("cNNevu"));
    cNNevu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lNNspg = neue_beschriftung(t("MOP:"), "lNNspg");
    cDruckAuswahl = new CPopupAuswahl(this, CQString("cDruckAuswahl"));
    cDruckAuswahl->setObjectName(QStringLiteral("cDruckAuswahl"));
    cDruckAuswahl->setFocusPolicy(Qt::StrongFocus);
    cDruckAuswahl->setMinimumWidth(400);
    lNNnetzid = neue_beschriftung(t("Netznummer:"), "lNNnetzid");
    vNNnetzid = new CLineEdit(this, CQString("vNNnetzid"));
    vNNnetzid->setObjectName(QStringLiteral("vNNnetzid"));
    vNNnetzid->setMaxLength(20);
    vNNnetzid->setEnabled(false);
    textzuletzt = neue_beschriftung(t("Zuletzt verwendet"), "textzuletzt");
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
    fzuletztVerwendetText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bNNOk = new QPushButton(t("&Ok"), this);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    bNNOk->setShortcut(QKeySequence(QStringLiteral("Alt+O")));
    bNNOk->setDefault(true);
    bNNOk->setAutoDefault(true);
    bNNCancel = new QPushButton(t("&Abbrechen"), this);
    bNNCancel->setObjectName(QStringLiteral("bNNCancel"));
    bNNCancel->setShortcut(QKeySequence(QStringLiteral("Alt+A")));
    bNNCancel->setAutoDefault(true);

    auto* gitter = new QGridLayout(this);
    gitter->setObjectName(QStringLiteral("gridLayout"));
    gitter->addWidget(lAnwender, 0, 0);
    gitter->addWidget(eAnwender, 0, 1, 1, 3);
    gitter->addWidget(lNNjahr, 1, 0);
    gitter->addWidget(vNNjahr, 1, 1);
    gitter->addWidget(lNNevu, 2, 0);
    gitter->addWidget(cNNevu, 2, 1, 1, 3);
    gitter->addWidget(lNNspg, 3, 0);
    gitter->addWidget(cDruckAuswahl, 3, 1, 1, 3);
    gitter->addWidget(lNNnetzid, 4, 0);
    gitter->addWidget(vNNnetzid, 4, 1);
    gitter->addWidget(textzuletzt, 4, 2);
    gitter->addWidget(fzuletztVerwendetText, 4, 3);
    gitter->setRowStretch(5, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setObjectName(QStringLiteral("hboxLayout"));
    knoepfe->addStretch();
    knoepfe->addWidget(bNNOk);
    knoepfe->addWidget(bNNCancel);
    gitter->addLayout(knoepfe, 6, 0, 1, 4);
    setTabOrder(eAnwender, vNNjahr);
    setTabOrder(vNNjahr, cNNevu);
    setTabOrder(cNNevu, cDruckAuswahl);
    setTabOrder(cDruckAuswahl, vNNnetzid);
    setTabOrder(vNNnetzid, bNNOk);
    setTabOrder(bNNOk, bNNCancel);

    connect(bNNOk, &QPushButton::clicked, this, &CNeuesGasNetz::check);
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(vNNjahr, QOverload<const QString&>::of(&QSpinBox::valueChanged), this, &CNeuesGasNetz::jahrgewaehlt_slot);
    connect(cNNevu, QOverload<int>::of(&QComboBox::activated), this, &CNeuesGasNetz::netzbetreiber_slot);
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });

    fuelle_betreiber(cNNevu);
    if (druckstufen_an()) {
        cDruckAuswahl->leere_menue();
        cDruckAuswahl->setze_infobasis(&gib_gaskatalog_druckstufe());
        cDruckAuswahl->setze_beschreibung(CQString(t("- Bitte Auswahl Druckstufe -")));
        cDruckAuswahl->setze_eingabemodus(true);
    } else {
        lNNspg->hide();
        cDruckAuswahl->hide();
    }
    vNNnetzid->setze_farbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    vNNnetzid->setze_pflicht(true);
    vNNnetzid->setze_validator(new CStringValidator(false, false, vNNnetzid, true, CQString(), true));
    blockSignals(blockiert);
}

CNeuesGasNetz::~CNeuesGasNetz() = default;

void CNeuesGasNetz::biete_druckstufe_an(int druckstufe)
{
    if (druckstufe == 99999999 || !druckstufen_an()) return;
    cDruckAuswahl->uebernimm_schluessel(CGasmisc::gib_kz_druckstufe(druckstufe));
}

void CNeuesGasNetz::settings(CGasSchluessel m_key)
{
    fkopie = false;
    fquelle = nullptr;
    vNNjahr->setValue(static_cast<int>(gib_sv_gas_erfassungsjahr().gib_wert()));
    biete_druckstufe_an(m_key.gib_druckstufe());
    aktualisiere_vorschlag();
}

void CNeuesGasNetz::setze_netz(CGasNetz* anetz)
{
    fquelle = anetz;
    fkopie = true;
    vNNjahr->setValue(static_cast<int>(gib_sv_gas_erfassungsjahr().gib_wert()));
    if (anetz) biete_druckstufe_an(anetz->gib_schluessel().gib_druckstufe());
    aktualisiere_vorschlag();
}

void CNeuesGasNetz::jahrgewaehlt_slot(const QString& as)
{
    bool zahl = false;
    const int jahr = as.toInt(&zahl);
    if (as.isEmpty() || !zahl || jahr < 1990 || jahr > 2100) return;
    aktualisiere_vorschlag();
}

void CNeuesGasNetz::netzbetreiber_slot(int aidx)
{
    if (aidx < 0 || aidx >= static_cast<int>(fbetreibernummern.size())) return;
    aktualisiere_vorschlag();
}

void CNeuesGasNetz::druckstufe_slot(CPopupAuswahl*) { aktualisiere_vorschlag(); }

void CNeuesGasNetz::bearbeiter_slot() { uebernimm_bearbeiter(eAnwender); }

CQString CNeuesGasNetz::gib_druckstufen_kz() const
{
    return druckstufen_an() ? cDruckAuswahl->gib_text() : CQString("0");
}

CGasSchluessel CNeuesGasNetz::bilde_schluessel() const
{
    CGasSchluessel k;
    k.setze_jahr(vNNjahr->value());
    k.setze_evunummer(gib_betreibernummer(cNNevu));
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
    const CGasSchluessel k = bilde_schluessel();
    if (!CGasNetze::ist_netznummer_frei(nummer, k)) {
        warnung(t("Netznummer"), t("Netznummer bereits vorhanden (Jahr/Netzbetreiber) !"));
        annehmen = false;
    }
    if (fkopie && fquelle) {
        const int ziel = CGasmisc::gib_druckstufe_aus_kz(kz);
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
        if (ziel != verlangt) {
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
    m_key->setze_jahr(vNNjahr->value());
    gib_sv_gas_erfassungsjahr().setze_wert(static_cast<unsigned>(vNNjahr->value()));
    const CQString evu = gib_betreibernummer(cNNevu);
    if (cNNevu->currentIndex() >= 0 && cNNevu->currentIndex() < static_cast<int>(fbetreibernummern.size()))
        m_key->setze_evunummer(evu);
    m_key->setze_druckstufe(CGasmisc::gib_druckstufe_aus_kz(cDruckAuswahl->gib_text()));
    m_key->setze_netznummer(vNNnetzid->gib_text());
}
