#include "abwasser/navigation/cneuesawnetz.h"

#include "abwasser/caweinstellungen.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "abwasser/navigation/aw_dialoghilfen.h"
#include "abwasser/navigation/cawdockauswahl.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqstringsteuer.h"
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
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("ui_NeuesAWNetz", text); }

}  // namespace

CNeuesAWNetz::CNeuesAWNetz(QWidget* eltern) : QDialog(eltern)
{
    baue_formular();
    const QSignalBlocker sperre(this);
    const QString zuletzt = gib_aw_evu_zuletzt_verwendet();
    int auswahl = 0;
    for (const auto& [nummer, name] : CAWNetze::gib_netzbetreiber()) {
        if (nummer == zuletzt) auswahl = fevunummern.size();
        cNNevu->addItem(nummer + QLatin1Char(' ') + name);
        fevunummern << nummer;
    }
    if (!fevunummern.isEmpty()) cNNevu->setCurrentIndex(auswahl);

    vNNnetzid->setze_farbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    vNNnetzid->setze_pflicht(true);
    vNNnetzid->setValidator(new CStringValidator(false, false, this, true, CQString(), true));
    CAWEinstellungen::lade_anwender_combo(true, eAnwender);
    eAnwender->setEditable(false);
    eAnwender->setEnabled(true);

    connect(vNNjahr, &QSpinBox::textChanged, this, &CNeuesAWNetz::jahrgewaehlt_slot);
    connect(cNNevu, QOverload<int>::of(&QComboBox::activated), this, &CNeuesAWNetz::netzbetreiber_slot);
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    connect(bNNOk, &QPushButton::clicked, this, [this] { check(); });
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CNeuesAWNetz::~CNeuesAWNetz() = default;

void CNeuesAWNetz::baue_formular()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ui_NeuesAWNetz"));
    setWindowTitle(tr_form("Neues Abwassernetz"));
    resize(580, 216);
    setSizeGripEnabled(true);
    lAnwender = aw_dialog::fett(this, tr_form("Bearbeiter"), "lAnwender");
    lAnwender->setMinimumWidth(50);
    eAnwender = new CComboBox(true, this, CQString("eAnwender"));
    eAnwender->setObjectName(QStringLiteral("eAnwender"));
    eAnwender->setToolTip(
        tr_form("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    eAnwender->setDuplicatesEnabled(false);
    lNNjahr = aw_dialog::fett(this, tr_form("Berichtsjahr:"), "lNNjahr");
    lNNjahr->setMinimumSize(130, 20);
    vNNjahr = new QSpinBox(this);
    vNNjahr->setObjectName(QStringLiteral("vNNjahr"));
    vNNjahr->setRange(1994, 2050);
    vNNjahr->setMinimumWidth(80);
    lNNevu = aw_dialog::fett(this, tr_form("Netzbetreiber:"), "lNNevu");
    lNNevu->setMinimumSize(130, 20);
    cNNevu = new CComboBox(false, this, CQString("cNNevu"));
    cNNevu->setObjectName(QStringLiteral("cNNevu"));
    cNNevu->setMinimumWidth(400);
    lNNnetzid = aw_dialog::fett(this, tr_form("Netznummer:"), "lNNnetzid");
    lNNnetzid->setMinimumSize(130, 20);
    vNNnetzid = new CLineEdit(this, CQString("vNNnetzid"));
    vNNnetzid->setObjectName(QStringLiteral("vNNnetzid"));
    vNNnetzid->setMaxLength(20);
    vNNnetzid->setMaximumWidth(std::max(80, vNNnetzid->fontMetrics().horizontalAdvance(QStringLiteral("NNNNNNNN")) + 12));
    textzuletzt = aw_dialog::fett(this, tr_form("Zuletzt verwendet"), "textzuletzt");
    textzuletzt->hide();
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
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
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);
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
    knoepfe->addStretch();
    knoepfe->addWidget(bNNOk);
    knoepfe->addWidget(bNNCancel);
    gitter->addLayout(knoepfe, 5, 0, 1, 4);
    setTabOrder(eAnwender, vNNjahr);
    setTabOrder(vNNjahr, cNNevu);
    setTabOrder(cNNevu, vNNnetzid);
    setTabOrder(vNNnetzid, bNNOk);
    setTabOrder(bNNOk, bNNCancel);
}

void CNeuesAWNetz::initialisiere_neues_netz()
{
    vNNjahr->setValue(static_cast<int>(gib_aw_erfassungsjahr()));
    aktualisiere_netznummer_vorschlag();
}

void CNeuesAWNetz::initialisiere_netzkopie(CAWNetz*) { initialisiere_neues_netz(); }

CAWSchluessel CNeuesAWNetz::bilde_schluessel() const
{
    const int i = cNNevu->currentIndex();
    const QString evunr = i >= 0 && i < fevunummern.size() ? fevunummern[i] : QString();
    return CAWSchluessel(CQString(evunr), CQString(), static_cast<unsigned int>(vNNjahr->value()));
}

void CNeuesAWNetz::aktualisiere_netznummer_vorschlag()
{
    const CAWSchluessel schluessel = bilde_schluessel();
    const CQString zuletzt = CAWNetz::gib_zuletzt_verwendete_netznummer(schluessel);
    textzuletzt->setVisible(!zuletzt.isEmpty());
    fzuletztVerwendetText->setText(zuletzt);
    vNNnetzid->setze_text(CAWNetz::naechste_netznummer(schluessel));
    vNNnetzid->setze_gueltig(false);
    vNNnetzid->setze_aktiv(true);
}

void CNeuesAWNetz::gib_schluessel(CAWSchluessel& schluessel)
{
    schluessel.setze_jahr(static_cast<unsigned int>(vNNjahr->value()));
    const int i = cNNevu->currentIndex();
    if (i >= 0 && i < fevunummern.size()) schluessel.setze_evunr(CQString(fevunummern[i]));
    schluessel.setze_netz_nr(vNNnetzid->gib_text());
    setze_aw_erfassungsjahr(static_cast<unsigned int>(vNNjahr->value()));
}

void CNeuesAWNetz::jahrgewaehlt_slot(const QString& jahr)
{
    bool zahl = false;
    const int j = jahr.toInt(&zahl);
    if (jahr.isEmpty() || !zahl || j < 1990 || j > 2100) return;
    aktualisiere_netznummer_vorschlag();
}

void CNeuesAWNetz::netzbetreiber_slot(int aidx)
{
    if (aidx < 0 || aidx >= fevunummern.size()) return;
    aktualisiere_netznummer_vorschlag();
}

void CNeuesAWNetz::bearbeiter_slot() { CAWEinstellungen::cb_anwender_combo(eAnwender); }

int CNeuesAWNetz::check()
{
    if (!ist_aw_datenbank_verbunden(true)) return 0;
    if (!pruefe_recht_b_grant()) {
        QMessageBox::information(this, gib_programmname(),
                                 tr_form("Sie haben keine Berechtigung zum Anlegen von Netzen !"), QMessageBox::Ok);
        return 0;
    }
    bool annehmen = true;
    const CQString nummer(vNNnetzid->gib_text().trimmed());
    if (nummer.isEmpty()) {
        aw_dialog::warnung(this, "ui_NeuesAWNetz", tr_form("Netznummer"), tr_form("Bitte geben Sie eine Netznummer ein !"));
        annehmen = false;
    }
    CAWSchluessel schluessel = bilde_schluessel();
    bool vergeben = !CAWNetz::ist_netznummer_frei(nummer, schluessel, nullptr);
    if (!vergeben && !nummer.isEmpty()) {
        // The database may hold networks that are not loaded (filters,
        // rights): ask it too; a failed question refuses as well.
        schluessel.setze_netz_nr(nummer);
        bool fehler = false;
        CAWDataBase* db = gib_aw_datenbank();
        vergeben = !db || db->istNetzVorhanden(schluessel, &fehler) || fehler;
    }
    if (vergeben) {
        aw_dialog::warnung(this, "ui_NeuesAWNetz", tr_form("Netznummer"), tr_form("Netznummer bereits vorhanden (Jahr/Netzbetreiber) !"));
        annehmen = false;
    }
    if (annehmen) accept();
    return 0;
}
