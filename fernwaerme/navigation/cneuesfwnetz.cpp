#include "fernwaerme/navigation/cneuesfwnetz.h"

#include "fernwaerme/cfweinstellungen.h"
#include "fernwaerme/cfwthread.h"
#include "fernwaerme/cux_fw.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/navigation/cfwdockauswahl.h"
#include "fernwaerme/navigation/fw_dialoghilfen.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/fangen.h"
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

const char* const kForm = "ui_NeuesFWNetz";

QString tr_form(const char* text) { return QCoreApplication::translate(kForm, text); }
QString tr_klasse(const char* text) { return QCoreApplication::translate("CNeuesFWNetz", text); }

}  // namespace

CNeuesFWNetz::CNeuesFWNetz(QWidget* eltern, const char*, bool, Qt::WindowFlags) : QDialog(eltern)
{
    baue_formular();
    const QSignalBlocker sperre(this);
    const QString zuletzt = gib_fw_evu_zuletzt_verwendet();
    int auswahl = 0;
    for (const auto& [nummer, name] : CFWNetze::gib_netzbetreiber()) {
        if (QString(nummer) == zuletzt) auswahl = fnetzbetreiber.size();
        cNNevu->fuege_eintrag_ein(CQString(QString(nummer) + QLatin1Char(' ') + QString(name)));
        fnetzbetreiber << nummer;
    }
    if (!fnetzbetreiber.isEmpty()) cNNevu->setCurrentIndex(auswahl);

    vNNnetzid->setze_farbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    vNNnetzid->setze_pflicht(true);
    vNNnetzid->setValidator(new CStringValidator(false, false, this, true, CQString(), true));
    fw_dialog::fuelle_bearbeiter(eAnwender);

    connect(vNNjahr, &QSpinBox::textChanged, this, &CNeuesFWNetz::jahrgewaehlt_slot);
    connect(cNNevu, QOverload<int>::of(&QComboBox::activated), this, &CNeuesFWNetz::netzbetreiber_slot);
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    connect(bNNOk, &QPushButton::clicked, this, [this] { check(); });
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CNeuesFWNetz::~CNeuesFWNetz() = default;

void CNeuesFWNetz::baue_formular()
{
    if (objectName().isEmpty()) setObjectName(QString::fromLatin1(kForm));
    setWindowTitle(tr_form("Neues Fernwärmenetz"));
    resize(580, 216);
    setSizeGripEnabled(true);
    lAnwender = fw_dialog::fett(this, tr_form("Bearbeiter"), "lAnwender");
    lAnwender->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fw_dialog::mindestens(lAnwender, 50, 0);
    eAnwender = new CComboBox(true, this, CQString("eAnwender"));
    eAnwender->setObjectName(QStringLiteral("eAnwender"));
    eAnwender->setToolTip(tr_form("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    eAnwender->setDuplicatesEnabled(false);
    lNNjahr = fw_dialog::fett(this, tr_form("Berichtsjahr:"), "lNNjahr");
    fw_dialog::mindestens(lNNjahr, 130, 20);
    vNNjahr = new QSpinBox(this);
    vNNjahr->setObjectName(QStringLiteral("vNNjahr"));
    vNNjahr->setRange(1994, 2050);
    vNNjahr->setMinimumSize(80, 20);
    lNNevu = fw_dialog::fett(this, tr_form("Netzbetreiber:"), "lNNevu");
    fw_dialog::mindestens(lNNevu, 130, 20);
    cNNevu = new CComboBox(false, this, CQString("cNNevu"));
    cNNevu->setObjectName(QStringLiteral("cNNevu"));
    cNNevu->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    cNNevu->setMinimumSize(400, 20);
    lNNnetzid = fw_dialog::fett(this, tr_form("Netznummer:"), "lNNnetzid");
    fw_dialog::mindestens(lNNnetzid, 130, 20);
    vNNnetzid = new CLineEdit(this, CQString("vNNnetzid"));
    vNNnetzid->setObjectName(QStringLiteral("vNNnetzid"));
    vNNnetzid->setMaxLength(20);
    // At most 80 pixels unless a number of eight characters needs more.
    vNNnetzid->setMaximumWidth(
        std::max(80, vNNnetzid->fontMetrics().horizontalAdvance(QStringLiteral("NNNNNNNN")) + 12));
    vNNnetzid->setze_aktiv(false);
    textzuletzt = fw_dialog::fett(this, tr_form("Zuletzt verwendet"), "textzuletzt");
    textzuletzt->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    textzuletzt->hide();
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
    fzuletztVerwendetText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bNNOk = new QPushButton(tr_form("&Ok"), this);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    bNNOk->setShortcut(QKeySequence(tr_form("Alt+O")));
    bNNOk->setMinimumSize(80, 25);
    bNNOk->setAutoDefault(true);
    bNNOk->setDefault(true);
    bNNCancel = new QPushButton(tr_form("&Abbrechen"), this);
    bNNCancel->setObjectName(QStringLiteral("bNNCancel"));
    bNNCancel->setShortcut(QKeySequence(tr_form("Alt+A")));
    bNNCancel->setMinimumSize(80, 25);
    bNNCancel->setAutoDefault(true);

    auto* gitter = new QGridLayout(this);
    gitter->setObjectName(QStringLiteral("gridLayout"));
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);
    gitter->addWidget(lAnwender, 0, 0);
    gitter->addWidget(eAnwender, 0, 1, 1, 3);
    gitter->addWidget(lNNjahr, 1, 0);
    gitter->addWidget(vNNjahr, 1, 1);
    gitter->addItem(new QSpacerItem(336, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2, 1, 2);
    gitter->addWidget(lNNevu, 2, 0);
    gitter->addWidget(cNNevu, 2, 1, 1, 3);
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
    setTabOrder(cNNevu, vNNnetzid);
    setTabOrder(vNNnetzid, bNNOk);
    setTabOrder(bNNOk, bNNCancel);
}

void CNeuesFWNetz::settings(CFWSchluessel)
{
    vNNjahr->setValue(static_cast<int>(gib_fw_erfassungsjahr()));
    aktualisiere_netznummer();
}

void CNeuesFWNetz::setze_netz(CFWNetz*) { settings(CFWSchluessel()); }

CFWSchluessel CNeuesFWNetz::bilde_schluessel() const
{
    const int i = cNNevu->currentIndex();
    const QString evunr = i >= 0 && i < fnetzbetreiber.size() ? fnetzbetreiber[i] : QString();
    return CFWSchluessel(CQString(evunr), CQString(), static_cast<unsigned int>(vNNjahr->value()));
}

void CNeuesFWNetz::aktualisiere_netznummer()
{
    const CFWSchluessel schluessel = bilde_schluessel();
    const CQString zuletzt = CFWNetz::gib_zuletzt_vergebene_netznummer(schluessel);
    textzuletzt->setVisible(!zuletzt.isEmpty());
    fzuletztVerwendetText->setText(zuletzt);
    vNNnetzid->setze_text(CFWNetz::gib_naechste_netznummer(schluessel));
    vNNnetzid->setze_gueltig(false);
    vNNnetzid->setze_aktiv(true);
}

void CNeuesFWNetz::results(CFWSchluessel* schluessel)
{
    const unsigned int jahr = static_cast<unsigned int>(vNNjahr->value());
    setze_fw_erfassungsjahr(&jahr);
    if (!schluessel) return;
    schluessel->setze_jahr(jahr);
    const int i = cNNevu->currentIndex();
    if (i >= 0 && i < fnetzbetreiber.size()) schluessel->setze_evunr(CQString(fnetzbetreiber[i]));
    schluessel->setze_netz_nr(vNNnetzid->gib_text());
}

void CNeuesFWNetz::jahrgewaehlt_slot(const QString& jahr)
{
    bool zahl = false;
    const int j = jahr.toInt(&zahl);
    if (jahr.isEmpty() || !zahl || j < 1990 || j > 2100) return;
    aktualisiere_netznummer();
}

void CNeuesFWNetz::netzbetreiber_slot(int aidx)
{
    if (static_cast<unsigned int>(aidx) >= static_cast<unsigned int>(fnetzbetreiber.size())) return;
    aktualisiere_netznummer();
}

void CNeuesFWNetz::bearbeiter_slot() { CFWEinstellungen::cb_anwender_combo(eAnwender); }

int CNeuesFWNetz::check()
{
    if (!pruefe_fw_verbindung(true)) return 0;
    if (!pruefe_recht_b_grant()) {
        QMessageBox::information(this, gib_programmname(),
                                 tr_klasse("Sie haben keine Berechtigung zum Anlegen von Netzen !"), QMessageBox::Ok);
        return 0;
    }
    if (!fw_dialog::pruefe_bearbeiter(this, "CNeuesFWNetz", eAnwender)) return 0;
    bool annehmen = true;
    const CQString nummer(vNNnetzid->gib_text().trimmed());
    if (nummer.isEmpty()) {
        fw_dialog::warnung(this, "CNeuesFWNetz", tr_klasse("Netznummer"), tr_klasse("Bitte geben Sie eine Netznummer ein !"));
        annehmen = false;
    }
    CFWSchluessel schluessel = bilde_schluessel();
    bool vergeben = !CFWNetz::ist_netznummer_frei(nummer, schluessel, nullptr);
    if (!vergeben && !nummer.isEmpty()) {
        // The database may hold networks that are not loaded (filters,
        // rights): ask it too; a failed question refuses as well.
        schluessel.setze_netz_nr(nummer);
        bool fehler = false;
        CFWDataBase* db = gib_fw_datenbank();
        vergeben = !db || db->istNetzVorhanden(schluessel, &fehler) || fehler;
    }
    if (vergeben) {
        fw_dialog::warnung(this, "CNeuesFWNetz", tr_klasse("Netznummer"),
                           tr_klasse("Netznummer bereits vorhanden (Jahr/Netzbetreiber) !"));
        annehmen = false;
    }
    if (annehmen) accept();
    return 0;
}
