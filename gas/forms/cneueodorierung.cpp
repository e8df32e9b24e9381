#include "gas/forms/cneueodorierung.h"

#include "gas/model/cgasschluessel.h"
#include "gas/model/codorierung.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

QString t(const char* text) { return QCoreApplication::translate("NeueOdorierung", text); }

}  // namespace

CNeueOdorierung::CNeueOdorierung(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CGasNeuanlageDialog(eltern, name, flags)
{
    const bool blockiert = blockSignals(true);
    setObjectName(QStringLiteral("NeueOdorierung"));
    setWindowTitle(t("Neue Odorierung"));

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
    lNNnetzid = neue_beschriftung(t("Teilnetzbereich:"), "lNNnetzid");
    vNNnetzid = new CLineEdit(this, CQString("vNNnetzid"));
    vNNnetzid->setObjectName(QStringLiteral("vNNnetzid"));
    vNNnetzid->setMaxLength(20);
    vNNnetzid->setEnabled(false);
    textzuletzt = neue_beschriftung(t("Zuletzt verwendet"), "textzuletzt");
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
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
    gitter->addWidget(lNNnetzid, 3, 0);
    gitter->addWidget(vNNnetzid, 3, 1);
    gitter->addWidget(textzuletzt, 3, 2);
    gitter->addWidget(fzuletztVerwendetText, 3, 3);
    gitter->setRowStretch(4, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setObjectName(QStringLiteral("hboxLayout"));
    knoepfe->addStretch();
    knoepfe->addWidget(bNNOk);
    knoepfe->addWidget(bNNCancel);
    gitter->addLayout(knoepfe, 5, 0, 1, 4);
    setTabOrder(bNNCancel, bNNOk);
    setTabOrder(bNNOk, vNNnetzid);
    setTabOrder(vNNnetzid, cNNevu);
    setTabOrder(cNNevu, vNNjahr);
    setTabOrder(vNNjahr, eAnwender);

    connect(bNNOk, &QPushButton::clicked, this, &CNeueOdorierung::check);
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(vNNjahr, QOverload<const QString&>::of(&QSpinBox::valueChanged), this,
            &CNeueOdorierung::jahrgewaehlt_slot);
    connect(cNNevu, QOverload<int>::of(&QComboBox::activated), this, &CNeueOdorierung::netzbetreiber_slot);
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });

    fuelle_betreiber(cNNevu);
    vNNnetzid->setze_farbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    vNNnetzid->setReadOnly(true);
    vNNnetzid->setze_validator(new QIntValidator(vNNnetzid));
    textzuletzt->hide();
    fzuletztVerwendetText->hide();
    blockSignals(blockiert);
}

CNeueOdorierung::~CNeueOdorierung() = default;

void CNeueOdorierung::settings(CGasSchluessel)
{
    fkopie = false;
    fquelle = nullptr;
    vNNjahr->setValue(static_cast<int>(gib_sv_gas_erfassungsjahr().gib_wert()));
    aktualisiere_vorschlag();
}

void CNeueOdorierung::setze_odorierung(COdorierung* aodorierung)
{
    fquelle = aodorierung;
    fkopie = true;
    vNNjahr->setValue(static_cast<int>(gib_sv_gas_erfassungsjahr().gib_wert()));
    aktualisiere_vorschlag();
}

void CNeueOdorierung::jahrgewaehlt_slot(const QString& as)
{
    bool zahl = false;
    const int jahr = as.toInt(&zahl);
    if (as.isEmpty() || !zahl || jahr < 1990 || jahr > 2100) return;
    aktualisiere_vorschlag();
}

void CNeueOdorierung::netzbetreiber_slot(int aidx)
{
    if (aidx < 0 || aidx >= static_cast<int>(fbetreibernummern.size())) return;
    aktualisiere_vorschlag();
}

void CNeueOdorierung::bearbeiter_slot() { uebernimm_bearbeiter(eAnwender); }

CGasSchluessel CNeueOdorierung::bilde_schluessel() const
{
    CGasSchluessel k;
    k.setze_jahr(vNNjahr->value());
    k.setze_evunummer(gib_betreibernummer(cNNevu));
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
    m_key->setze_jahr(vNNjahr->value());
    gib_sv_gas_erfassungsjahr().setze_wert(static_cast<unsigned>(vNNjahr->value()));
    if (cNNevu->currentIndex() >= 0 && cNNevu->currentIndex() < static_cast<int>(fbetreibernummern.size()))
        m_key->setze_evunummer(gib_betreibernummer(cNNevu));
    m_key->setze_druckstufe(99);
    m_key->setze_netznummer(vNNnetzid->gib_text());
}
