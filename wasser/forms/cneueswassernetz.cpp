#include "wasser/forms/cneueswassernetz.h"

#include "wasser/cwassereinstellungen.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_netzbetreiber.h"
#include "wasser/model/wasser_zugriffe.h"
#include "sektor/sektor_dienste.h"
#include "sektor/sektor_formularhilfen.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

const char* const kForm = "ui_NeuesWasserNetz";
const char* const kKlasse = "CNeuesWasserNetz";

QString tr_form(const char* text) { return QCoreApplication::translate(kForm, text); }
QString tr_klasse(const char* text) { return QCoreApplication::translate(kKlasse, text); }

QLabel* fett(QWidget* eltern, const char* name, const char* text, int breite, int hoehe)
{
    QLabel* label = erzeuge_sektor_label(eltern, name, true);
    label->setText(tr_form(text));
    const QSize hinweis = label->sizeHint();
    label->setMinimumSize(std::max(breite, hinweis.width()), std::max(hoehe, hinweis.height()));
    return label;
}

void warnung(QWidget* eltern, const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::NoButton, eltern);
    box.addButton(tr_klasse("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// 0 to 5 and 99 are stages; anything else is not set.
int druckstufe_aus_text(const QString& text)
{
    CWasserSchluessel schluessel;
    schluessel.setze_druckstufe_aus_kz(CQString(text));
    return schluessel.gib_druckstufe();
}

}  // namespace

CNeuesWasserNetz::CNeuesWasserNetz(QWidget* eltern) : QDialog(eltern)
{
    baue_formular();
    sperre_signale(true);
    const QString zuletzt = gib_sv_wasser_evu_zuletzt_verwendet().gib_qwert();
    int auswahl = 0;
    for (const auto& [nummer, name] : gib_wasser_netzbetreiber_namen()) {
        if (QString(nummer) == zuletzt)
            auswahl = fevunummern.size();
        cNNevu->addItem(QString(nummer) + QLatin1Char(' ') + QString(name));
        fevunummern << nummer;
    }
    if (!fevunummern.isEmpty())
        cNNevu->setCurrentIndex(auswahl);

    cDruckAuswahl->leere_menue();
    if (CWasserInfoBasis* druck = CWasserInfoBasis::finde_katalog(CQString("Druckstufe")))
        cDruckAuswahl->setze_infobasis(druck);
    cDruckAuswahl->setze_beschreibung(CQString(tr_form("- Bitte Auswahl Druckstufe -")));
    cDruckAuswahl->setze_eingabemodus(true);

    vNNnetzid->setze_farbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    vNNnetzid->setze_pflicht(true);
    vNNnetzid->setValidator(new CStringValidator(false, false, this, true, CQString(), true));
    if (!ist_druckstufe_aktiv()) {
        lNNspg->hide();
        cDruckAuswahl->hide();
    }
    CWasserEinstellungen::lade_anwender_combo(true, eAnwender);
    eAnwender->setEditable(!mit_benutzerverwaltung());

    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    connect(vNNjahr, &QSpinBox::textChanged, this, &CNeuesWasserNetz::jahrgewaehlt_slot);
    connect(cNNevu, QOverload<int>::of(&QComboBox::activated), this, &CNeuesWasserNetz::netzbetreiber_slot);
    connect(bNNOk, &QPushButton::clicked, this, [this] { check(); });
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    sperre_signale(false);
}

CNeuesWasserNetz::~CNeuesWasserNetz() = default;

void CNeuesWasserNetz::baue_formular()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(kForm));
    setWindowTitle(tr_form("Neues Wassernetz"));
    resize(580, 216);
    setSizeGripEnabled(true);
    lAnwender = fett(this, "lAnwender", "Bearbeiter", 0, 0);
    eAnwender = new CComboBox(true, this, CQString("eAnwender"));
    eAnwender->setObjectName(QStringLiteral("eAnwender"));
    eAnwender->setToolTip(tr_form("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    eAnwender->setDuplicatesEnabled(false);
    lNNjahr = fett(this, "lNNjahr", "Berichtsjahr:", 130, 20);
    vNNjahr = new QSpinBox(this);
    vNNjahr->setObjectName(QStringLiteral("vNNjahr"));
    vNNjahr->setRange(1994, 2050);
    vNNjahr->setMinimumWidth(80);
    lNNevu = fett(this, "lNNevu", "Netzbetreiber:", 130, 20);
    cNNevu = new CComboBox(false, this, CQString("cNNevu"));
    cNNevu->setObjectName(QStringLiteral("cNNevu"));
    cNNevu->setMinimumWidth(400);
    lNNspg = fett(this, "lNNspg", "Druckstufe:", 130, 20);
    cDruckAuswahl = new CPopupAuswahl(this, CQString("cDruckAuswahl"));
    cDruckAuswahl->setObjectName(QStringLiteral("cDruckAuswahl"));
    cDruckAuswahl->setMinimumWidth(400);
    cDruckAuswahl->setFocusPolicy(Qt::StrongFocus);
    lNNnetzid = fett(this, "lNNnetzid", "Netznummer:", 130, 20);
    vNNnetzid = new CLineEdit(this, CQString("vNNnetzid"));
    vNNnetzid->setObjectName(QStringLiteral("vNNnetzid"));
    vNNnetzid->setMaxLength(20);
    // At most 80 pixels unless eight characters need more under the font.
    vNNnetzid->setMaximumWidth(
        std::max(80, vNNnetzid->fontMetrics().horizontalAdvance(QStringLiteral("NNNNNNNN")) + 12));
    vNNnetzid->setze_aktiv(false);
    textzuletzt = fett(this, "textzuletzt", "Zuletzt verwendet", 0, 0);
    textzuletzt->hide();
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
    fzuletztVerwendetText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bNNOk = new QPushButton(tr_form("&Ok"), this);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    bNNOk->setShortcut(QKeySequence(tr_form("Alt+O")));
    bNNOk->setMinimumSize(80, 25);
    bNNOk->setDefault(true);
    bNNCancel = new QPushButton(tr_form("&Abbrechen"), this);
    bNNCancel->setObjectName(QStringLiteral("bNNCancel"));
    bNNCancel->setShortcut(QKeySequence(tr_form("Alt+A")));
    bNNCancel->setMinimumSize(80, 25);

    auto* gitter = new QGridLayout(this);
    gitter->setObjectName(QStringLiteral("gridLayout"));
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);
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
    gitter->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setObjectName(QStringLiteral("hboxLayout"));
    knoepfe->setSpacing(6);
    knoepfe->addItem(new QSpacerItem(360, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    knoepfe->addWidget(bNNOk);
    knoepfe->addWidget(bNNCancel);
    gitter->addLayout(knoepfe, 6, 0, 1, 4);
    setTabOrder(eAnwender, vNNjahr);
    setTabOrder(vNNjahr, cNNevu);
    setTabOrder(cNNevu, cDruckAuswahl);
    setTabOrder(cDruckAuswahl, vNNnetzid);
    setTabOrder(vNNnetzid, bNNOk);
    setTabOrder(bNNOk, bNNCancel);
}

void CNeuesWasserNetz::sperre_signale(bool sperren)
{
    fsignale_gesperrt = sperren;
    blockSignals(sperren);
}

void CNeuesWasserNetz::settings(CWasserSchluessel schluessel)
{
    fkopieren = false;
    fnetz = nullptr;
    vNNjahr->setValue(static_cast<int>(gib_sv_wasser_erfassungsjahr().gib_wert()));
    if (ist_druckstufe_aktiv()) {
        if (schluessel.gib_druckstufe() != 99999999)
            cDruckAuswahl->uebernimm_schluessel(schluessel.gib_druckstufen_kz());
    } else {
        cDruckAuswahl->uebernimm_schluessel(CQString("99"));
    }
    aktualisiere_netznummer();
}

void CNeuesWasserNetz::setze_netz(CWasserNetz* anetz)
{
    fnetz = anetz;
    fkopieren = true;
    vNNjahr->setValue(static_cast<int>(gib_sv_wasser_erfassungsjahr().gib_wert()));
    if (fnetz && fnetz->gib_schluessel().gib_druckstufe() != 99999999)
        cDruckAuswahl->uebernimm_schluessel(fnetz->gib_schluessel().gib_druckstufen_kz());
    aktualisiere_netznummer();
}

CWasserSchluessel CNeuesWasserNetz::bilde_schluessel() const
{
    const int i = cNNevu->currentIndex();
    const QString evunr = i >= 0 && i < fevunummern.size() ? fevunummern[i] : QString();
    const int stufe = ist_druckstufe_aktiv() ? druckstufe_aus_text(cDruckAuswahl->gib_text()) : 99;
    return CWasserSchluessel(stufe, CQString(evunr), CQString(), vNNjahr->value());
}

void CNeuesWasserNetz::aktualisiere_netznummer()
{
    const CWasserSchluessel schluessel = bilde_schluessel();
    const CQString zuletzt = CWasserNetz::gib_letzte_netznummer(schluessel);
    textzuletzt->setVisible(!zuletzt.isEmpty());
    fzuletztVerwendetText->setText(zuletzt);
    vNNnetzid->setze_text(CWasserNetz::gib_neue_netznummer(schluessel));
    vNNnetzid->setze_gueltig(false);
    vNNnetzid->setze_aktiv(true);
}

void CNeuesWasserNetz::results(CWasserSchluessel& schluessel)
{
    const unsigned int jahr = static_cast<unsigned int>(vNNjahr->value());
    gib_sv_wasser_erfassungsjahr().setze_wert(jahr);
    schluessel.setze_jahr(jahr);
    const int i = cNNevu->currentIndex();
    if (i >= 0 && i < fevunummern.size())
        schluessel.setze_evunr(CQString(fevunummern[i]));
    schluessel.setze_druckstufe(ist_druckstufe_aktiv() ? druckstufe_aus_text(cDruckAuswahl->gib_text()) : 99);
    schluessel.setze_netz_nr(vNNnetzid->gib_text());
}

void CNeuesWasserNetz::jahrgewaehlt_slot(const QString& jahr)
{
    bool zahl = false;
    const int j = jahr.toInt(&zahl);
    if (jahr.isEmpty() || !zahl || j < 1990 || j > 2100)
        return;
    aktualisiere_netznummer();
}

void CNeuesWasserNetz::netzbetreiber_slot(int aidx)
{
    if (aidx < 0 || aidx >= fevunummern.size())
        return;
    aktualisiere_netznummer();
}

void CNeuesWasserNetz::bearbeiter_slot() { CWasserEinstellungen::cb_anwender_combo(eAnwender); }

int CNeuesWasserNetz::check()
{
    CWasserDataBase* db = gib_wasser_datenbank();
    if (!db || !db->ist_verbunden(true))
        return 0;
    if (!pruefe_recht_b_grant()) {
        QMessageBox::information(this, gib_programmname(),
                                 QObject::tr("Sie haben keine Berechtigung zum Anlegen von Netzen !"), QMessageBox::Ok);
        return 0;
    }
    if (!mit_benutzerverwaltung()) {
        const QString name = eAnwender->currentText().trimmed();
        if (name.isEmpty()) {
            warnung(this, tr_klasse("Anwender/Bearbeiter"), tr_klasse("Angabe für Anwender/Bearbeiter fehlt !"));
            return 0;
        }
        CWasserEinstellungen::setze_anwender(name, true);
    }
    bool annehmen = true;
    const bool mit_stufe = ist_druckstufe_aktiv();
    const QString stufentext = cDruckAuswahl->gib_text();
    if (mit_stufe && stufentext.isEmpty()) {
        warnung(this, tr_klasse("Druckstufe"), tr_klasse("Bitte Druckstufe auswählen !"));
        annehmen = false;
    }
    const CQString nummer(vNNnetzid->gib_text().trimmed());
    if (nummer.isEmpty()) {
        warnung(this, tr_klasse("Netznummer"), tr_klasse("Bitte geben Sie eine Netznummer ein !"));
        annehmen = false;
    } else if (!CWasserNetz::ist_netznummer_frei(nummer, bilde_schluessel(), nullptr)) {
        warnung(this, tr_klasse("Netznummer"), tr_klasse("Netznummer bereits vorhanden (Jahr/Netzbetreiber) !"));
        annehmen = false;
    }
    if (fkopieren && mit_stufe && fnetz) {
        const int quelle = fnetz->gib_schluessel().gib_druckstufe();
        const int ziel = druckstufe_aus_text(stufentext);
        const bool erlaubt = (quelle >= 0 && quelle <= 4) ? ziel == quelle : ziel == 5;
        if (!erlaubt) {
            QMessageBox box(QMessageBox::Critical, tr_klasse("Netz kopieren"), tr_klasse("Unzulässige Ziel-Druckstufe !"),
                            QMessageBox::NoButton, this);
            box.addButton(tr_klasse("&Ok"), QMessageBox::AcceptRole);
            box.exec();
            annehmen = false;
        }
    }
    if (annehmen)
        accept();
    return 0;
}
