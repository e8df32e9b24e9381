#include "fernwaerme/navigation/cneuefwstoerung.h"

#include "fernwaerme/cfweinstellungen.h"
#include "fernwaerme/cfwthread.h"
#include "fernwaerme/cux_fw.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "fernwaerme/navigation/cfwdockauswahl.h"
#include "fernwaerme/navigation/fw_dialoghilfen.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <map>

namespace {

const char* const kForm = "ui_NeueFWStoerung";

QString tr_form(const char* text) { return QCoreApplication::translate(kForm, text); }
QString tr_klasse(const char* text) { return QCoreApplication::translate("CNeueFWStoerung", text); }

CComboBox* neue_liste(QWidget* eltern, bool editierbar, const char* name)
{
    auto* box = new CComboBox(editierbar, eltern, CQString(name));
    box->setObjectName(QLatin1String(name));
    return box;
}

bool juengstes_jahr_verwenden() { return einstellung_ist_ja("/Privat/verwende_juengstes_jahr"); }

int juengstes_jahr()
{
    const std::set<int> jahre = gib_fw_jahre();
    return jahre.empty() ? 0 : *jahre.rbegin();
}

}  // namespace

std::set<int> gib_fw_jahre()
{
    std::set<int> jahre;
    for (unsigned int jahr : CFWNetze::gib_jahre()) jahre.insert(static_cast<int>(jahr));
    return jahre;
}

QString gib_fw_netz_zuletzt_verwendet() { return gib_sv_fernwaerme_netz_zuletzt_verwendet().gib_qwert(); }

CNeueFWStoerung::CNeueFWStoerung(QWidget* eltern, const char*, bool, Qt::WindowFlags) : QDialog(eltern)
{
    baue_formular();
    const QSignalBlocker sperre(this);
    const std::set<int> jahre = gib_fw_jahre();
    for (int jahr : jahre) fjahrCombo->fuege_eintrag_ein(CQString(QString::number(jahr)));
    fstoerungsnr->setze_farbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    fstoerungsnr->setze_pflicht(true);
    fw_dialog::fuelle_bearbeiter(eAnwender);
    // Without any report year nothing can be chosen: OK and the lists stay
    // unconnected, Cancel closes.
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    if (jahre.empty()) {
        bNNOk->setEnabled(false);
        return;
    }
    int jahr = static_cast<int>(gib_fw_erfassungsjahr());
    if (juengstes_jahr_verwenden() || !jahre.count(jahr)) jahr = *jahre.rbegin();
    fjahrCombo->setze_aktuellen_text(CQString(QString::number(jahr)));
    jahrgewaehlt_slot(QString::number(jahr));
    fjahrCombo->setEnabled(jahre.size() != 1);

    connect(fnetzCombo, QOverload<int>::of(&QComboBox::activated), this, &CNeueFWStoerung::netz_slot);
    connect(fjahrCombo, &QComboBox::textActivated, this, [this](const QString& text) { jahrgewaehlt_slot(text); });
    connect(fnbCombo, QOverload<int>::of(&QComboBox::activated), this, &CNeueFWStoerung::netzbetreiber_slot);
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    connect(bNNOk, &QPushButton::clicked, this, [this] { check(); });
}

CNeueFWStoerung::~CNeueFWStoerung() = default;

void CNeueFWStoerung::baue_formular()
{
    if (objectName().isEmpty()) setObjectName(QString::fromLatin1(kForm));
    setWindowTitle(tr_form("Neue FWStörung"));
    resize(539, 216);
    setSizeGripEnabled(true);
    lAnwender = fw_dialog::fett(this, tr_form("Bearbeiter"), "lAnwender");
    lAnwender->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fw_dialog::mindestens(lAnwender, 50, 0);
    eAnwender = neue_liste(this, true, "eAnwender");
    eAnwender->setToolTip(tr_form("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    eAnwender->setDuplicatesEnabled(false);
    fberichtsjahrLabel = fw_dialog::fett(this, tr_form("Berichtsjahr"), "fberichtsjahrLabel");
    fjahrCombo = neue_liste(this, false, "fjahrCombo");
    fjahrCombo->setMaximumWidth(std::max(100, fjahrCombo->sizeHint().width()));
    fnetzbetreiberLabel = new QLabel(tr_form("<b>Netzbetreiber</b>"), this);
    fnetzbetreiberLabel->setObjectName(QStringLiteral("fnetzbetreiberLabel"));
    fnetzbetreiberLabel->setTextFormat(Qt::RichText);
    fnetzbetreiberLabel->setWordWrap(false);
    fnbCombo = neue_liste(this, false, "fnbCombo");
    lNNevu = fw_dialog::fett(this, tr_form("Netz"), "lNNevu");
    fw_dialog::mindestens(lNNevu, 130, 20);
    fnetzCombo = neue_liste(this, false, "fnetzCombo");
    fnetzCombo->setDuplicatesEnabled(false);
    fnetzCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lNNnetzid = fw_dialog::fett(this, tr_form("Störungsnr."), "lNNnetzid");
    fw_dialog::mindestens(lNNnetzid, 130, 20);
    fstoerungsnr = new CLineEdit(this, CQString("fstoerungsnr"));
    fstoerungsnr->setObjectName(QStringLiteral("fstoerungsnr"));
    fstoerungsnr->setMaxLength(20);
    fstoerungsnr->setMaximumWidth(
        std::max(100, fstoerungsnr->fontMetrics().horizontalAdvance(QStringLiteral("NNNNNNNNNN")) + 12));
    fstoerungsnr->setze_aktiv(true);
    textzuletzt = fw_dialog::fett(this, tr_form("Zuletzt verwendet"), "textzuletzt");
    textzuletzt->setMinimumWidth(120);
    textzuletzt->hide();
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
    fzuletztVerwendetText->setMinimumWidth(120);
    fzuletztVerwendetText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bNNOk = new QPushButton(tr_form("&Ok"), this);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    bNNOk->setShortcut(QKeySequence(tr_form("Alt+O")));
    bNNOk->setToolTip(tr_form("Neuen Schaden aufnehmen"));
    bNNOk->setMinimumSize(80, 25);
    bNNOk->setAutoDefault(true);
    bNNOk->setDefault(true);
    bNNCancel = new QPushButton(tr_form("Abbruch"), this);
    bNNCancel->setObjectName(QStringLiteral("bNNCancel"));
    bNNCancel->setMinimumSize(80, 25);
    bNNCancel->setAutoDefault(true);

    auto* gitter = new QGridLayout(this);
    gitter->setObjectName(QStringLiteral("gridLayout"));
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);
    gitter->addWidget(lAnwender, 0, 0);
    gitter->addWidget(eAnwender, 0, 1, 1, 4);
    gitter->addWidget(fberichtsjahrLabel, 1, 0);
    gitter->addWidget(fjahrCombo, 1, 1, 1, 2);
    gitter->addWidget(fnetzbetreiberLabel, 2, 0);
    gitter->addWidget(fnbCombo, 2, 1, 1, 4);
    gitter->addWidget(lNNevu, 3, 0);
    gitter->addWidget(fnetzCombo, 3, 1, 1, 4);
    gitter->addWidget(lNNnetzid, 4, 0);
    gitter->addWidget(fstoerungsnr, 4, 1);
    gitter->addItem(new QSpacerItem(90, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 2);
    gitter->addWidget(textzuletzt, 4, 3);
    gitter->addWidget(fzuletztVerwendetText, 4, 4);
    gitter->addItem(new QSpacerItem(20, 31, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 1);
    auto* knoepfe = new QGridLayout;
    knoepfe->setObjectName(QStringLiteral("gridLayout1"));
    knoepfe->setSpacing(6);
    knoepfe->addItem(new QSpacerItem(390, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    knoepfe->addWidget(bNNOk, 0, 1);
    knoepfe->addWidget(bNNCancel, 0, 2);
    gitter->addLayout(knoepfe, 6, 0, 1, 5);
    setTabOrder(eAnwender, fjahrCombo);
    setTabOrder(fjahrCombo, fnbCombo);
    setTabOrder(fnbCombo, fnetzCombo);
    setTabOrder(fnetzCombo, fstoerungsnr);
    setTabOrder(fstoerungsnr, bNNOk);
    setTabOrder(bNNOk, bNNCancel);
}

int CNeueFWStoerung::gib_jahr() const { return fjahrCombo->currentText().toInt(); }

void CNeueFWStoerung::settings(CFWSchluessel)
{
    fmodus = 0;
    aktualisiere_stoerungsnummer();
}

void CNeueFWStoerung::setze_stoerung(CFWStoerung* astoerung, int amodus, CFWSchluessel)
{
    fstoerung = astoerung;
    fmodus = amodus;
    if (!astoerung) return;
    const int jahr = juengstes_jahr_verwenden() ? juengstes_jahr() : static_cast<int>(gib_fw_erfassungsjahr());
    fjahrCombo->setze_aktuellen_text(CQString(QString::number(jahr)));
    jahrgewaehlt_slot(QString::number(jahr));
    const int i = fnetzbetreiber.indexOf(astoerung->gib_schluessel().gib_evunr());
    if (i < 0) return;
    fnbCombo->setCurrentIndex(i);
    netzbetreiber_slot(i);
    if (CFWNetz* netz = astoerung->gib_netz()) {
        const QString muster = QString(netz->gib_netznummer()) + QLatin1Char(' ');
        for (int j = 0; j < fnetzCombo->count(); ++j) {
            if (fnetzCombo->itemText(j).contains(muster, Qt::CaseSensitive)) {
                fnetzCombo->setCurrentIndex(j);
                netz_slot(j);
                return;
            }
        }
        return;
    }
    lNNevu->hide();
    fnetzCombo->hide();
    aktualisiere_stoerungsnummer();
}

void CNeueFWStoerung::jahrgewaehlt_slot(const QString& jahrtext, const QString& aevunrvorgabe)
{
    if (jahrtext.isEmpty()) return;
    const unsigned int jahr = static_cast<unsigned int>(jahrtext.toInt());
    std::map<QString, QString> betreiber;
    const auto& katalog = CFWNetze::gib_netzbetreiber();
    for (CFWNetz* netz : CFWNetze::gib_netze_des_jahres(jahr)) {
        if (!netz) continue;
        const CQString nummer = netz->gib_schluessel().gib_evunr();
        const auto it = katalog.find(nummer);
        betreiber[nummer] = it == katalog.end() ? QString() : QString(it->second);
    }
    fnetzbetreiber.clear();
    fnbCombo->clear();
    const QString zuletzt = gib_fw_evu_zuletzt_verwendet();
    int gemerkt = 0;
    for (const auto& [nummer, name] : betreiber) {
        if (!aevunrvorgabe.isEmpty() && nummer != aevunrvorgabe) continue;
        if (aevunrvorgabe.isEmpty() && nummer == zuletzt) gemerkt = fnetzbetreiber.size();
        fnetzbetreiber << nummer;
        fnbCombo->fuege_eintrag_ein(CQString(nummer + QLatin1Char(' ') + name));
        if (!aevunrvorgabe.isEmpty()) break;
    }
    if (!fnetzbetreiber.isEmpty()) {
        fnbCombo->setCurrentIndex(gemerkt);
        netzbetreiber_slot(gemerkt);
    }
    fnbCombo->setEnabled(fnetzbetreiber.size() != 1);
}

void CNeueFWStoerung::netzbetreiber_slot(int aidx)
{
    if (static_cast<unsigned int>(aidx) >= static_cast<unsigned int>(fnetzbetreiber.size())) return;
    fnetzCombo->clear();
    fnetze.clear();
    const unsigned int jahr = static_cast<unsigned int>(gib_jahr());
    std::map<QString, CFWNetz*> geordnet;
    for (CFWNetz* netz : CFWNetze::gib_netze_des_betreibers(jahr, CQString(fnetzbetreiber[aidx])))
        if (netz)
            geordnet.emplace(QString(netz->gib_netznummer()) + QLatin1Char(' ') + QString(netz->gib_netzname()), netz);
    const QString zuletzt = gib_fw_netz_zuletzt_verwendet();
    int gemerkt = 0;
    for (const auto& [text, netz] : geordnet) {
        if (QString(netz->gib_netznummer()) == zuletzt) gemerkt = static_cast<int>(fnetze.size());
        fnetzCombo->fuege_eintrag_ein(CQString(text));
        fnetze.push_back(netz);
    }
    if (!fnetze.empty()) {
        fnetzCombo->setCurrentIndex(gemerkt);
        netz_slot(gemerkt);
        bNNOk->setEnabled(true);
        fstoerungsnr->setze_aktiv(true);
    }
    fnetzCombo->setEnabled(fnetze.size() != 1);
    aktualisiere_stoerungsnummer();
}

void CNeueFWStoerung::netz_slot(int) { aktualisiere_stoerungsnummer(); }

void CNeueFWStoerung::bearbeiter_slot() { CFWEinstellungen::cb_anwender_combo(eAnwender); }

void CNeueFWStoerung::aktualisiere_stoerungsnummer()
{
    const int jahr = gib_jahr();
    CFWDataBase* db = gib_fw_datenbank();
    const CQString zuletzt = db && db->ist_verbunden() ? db->gib_zuletzt_vergebene_stoerungsnummer(jahr) : CQString();
    textzuletzt->setVisible(!zuletzt.isEmpty());
    fzuletztVerwendetText->setText(zuletzt);
    fstoerungsnr->setze_text(CFWStoerung::gib_naechste_stoerungsnummer(static_cast<unsigned int>(jahr), zuletzt));
}

CQString CNeueFWStoerung::gib_netzbetreiber() const
{
    const QString text = fnbCombo->currentText();
    for (CFWNetz* netz : fnetze) {
        const QString nummer = netz->gib_schluessel().gib_evunr();
        if (text.startsWith(nummer + QLatin1Char(' '), Qt::CaseSensitive)) return CQString(nummer);
    }
    return CQString();
}

CQString CNeueFWStoerung::gib_netznummer() const
{
    const QString text = fnetzCombo->currentText();
    for (CFWNetz* netz : fnetze) {
        const QString nummer = netz->gib_netznummer();
        if (text.startsWith(nummer + QLatin1Char(' '), Qt::CaseSensitive)) return CQString(nummer);
    }
    return CQString();
}

void CNeueFWStoerung::results(CFWSchluessel* schluessel, CQString& astoerungsnr)
{
    const unsigned int jahr = static_cast<unsigned int>(gib_jahr());
    setze_fw_erfassungsjahr(&jahr);
    if (schluessel) {
        schluessel->setze_jahr(jahr);
        schluessel->setze_evunr(gib_netzbetreiber());
        schluessel->setze_netz_nr(gib_netznummer());
    }
    astoerungsnr = fstoerungsnr->gib_text();
}

int CNeueFWStoerung::check()
{
    const int jahr = gib_jahr();
    if (!pruefe_fw_verbindung(true)) return 0;
    if (!pruefe_recht_b_wstoe()) {
        bool darf = false;
        for (CFWNetz* netz : CFWNetze::gib_netze_nach_schluessel(static_cast<unsigned int>(jahr)))
            if (netz && netz->darf_stoerungen_schreiben()) darf = true;
        if (!darf) {
            QMessageBox::information(this, gib_programmname(),
                                     tr_klasse("Sie haben keine Berechtigung zum Anlegen von Ereignissen !"),
                                     QMessageBox::Ok);
            return 0;
        }
    }
    const QString bearbeiter = eAnwender->currentText().trimmed();
    if (!fw_dialog::pruefe_bearbeiter(this, "CNeueFWStoerung", eAnwender)) return 0;
    bool annehmen = true;
    const CQString evunr = gib_netzbetreiber();
    if (evunr.isEmpty()) {
        fw_dialog::warnung(this, "CNeueFWStoerung", tr_klasse("Netzbetreiber"),
                           tr_klasse("Bitte wählen Sie einen Netzbetreiber aus !"));
        annehmen = false;
    }
    const CQString netznr = gib_netznummer();
    if (netznr.isEmpty()) {
        fw_dialog::warnung(this, "CNeueFWStoerung", tr_klasse("Netznummer"),
                           tr_klasse("Bitte geben Sie eine Netznummer ein !"));
        annehmen = false;
    }
    if (annehmen && gib_ovmisc_kundenversion() != 1) {
        setze_letzte_evu_nr(evunr);
        setze_letzte_netz_nr(netznr);
    }
    const CQString nummer = fstoerungsnr->gib_text();
    CFWNetz* netz = CFWNetze::finde_netz(static_cast<unsigned int>(jahr), evunr, netznr);
    bool vergeben = !CFWStoerung::ist_stoerungsnummer_frei(nummer, static_cast<unsigned int>(jahr), nullptr);
    if (!vergeben) {
        // Faults that are not loaded (filters, rights) count too; a failed
        // question refuses as well.
        bool fehler = false;
        CFWDataBase* db = gib_fw_datenbank();
        vergeben = !db || db->istStoerungVorhanden(jahr, nummer, &fehler) || fehler;
    }
    if (vergeben) {
        fw_dialog::warnung(this, "CNeueFWStoerung", tr_klasse("Störungsnummer"),
                           tr_klasse("Störungsnummer bereits vorhanden (Jahr) !"));
        annehmen = false;
    }
    if (!annehmen) return 0;
    if (fmodus == 0) {
        auto* stoerung = new CFWStoerung(CFWSchluessel(evunr, netznr, static_cast<unsigned int>(jahr)));
        if (netz) stoerung->setze_netz(netz);
        stoerung->setze_nummer(nummer);
        stoerung->setze_jahr(jahr);
        stoerung->setze_ersteller(CQString(bearbeiter));
        stoerung->setze_aktuellanwender(CQString(bearbeiter));
        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        stoerung->setze_erstelldatum(jetzt);
        stoerung->setze_aktuelldatum(jetzt);
        fstoerung = stoerung;
    }
    const unsigned int erfassung = static_cast<unsigned int>(jahr);
    setze_fw_erfassungsjahr(&erfassung);
    accept();
    return 0;
}
