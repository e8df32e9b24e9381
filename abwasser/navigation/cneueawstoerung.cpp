#include "abwasser/navigation/cneueawstoerung.h"

#include "abwasser/caweinstellungen.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "abwasser/navigation/aw_dialoghilfen.h"
#include "abwasser/navigation/cawdockauswahl.h"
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

QString tr_form(const char* text) { return QCoreApplication::translate("ui_NeueAWStoerung", text); }

CComboBox* neue_liste(QWidget* eltern, bool editierbar, const char* name)
{
    auto* box = new CComboBox(editierbar, eltern, CQString(name));
    box->setObjectName(QLatin1String(name));
    return box;
}

unsigned int startjahr(const std::set<unsigned int>& jahre, bool pruefen)
{
    const unsigned int erfassung = gib_aw_erfassungsjahr();
    if (einstellung_ist_ja("/Privat/verwende_juengstes_jahr") || (pruefen && !jahre.count(erfassung)))
        return jahre.empty() ? 0u : *jahre.rbegin();
    return erfassung;
}

}  // namespace

CNeueAWStoerung::CNeueAWStoerung(QWidget* eltern) : QDialog(eltern)
{
    baue_formular();
    // Buttons and lists work even without any loaded network: OK then
    // refuses by the rights or the operator message.
    connect(fnetzCombo, QOverload<int>::of(&QComboBox::activated), this, &CNeueAWStoerung::netz_slot);
    connect(fjahrCombo, &QComboBox::textActivated, this,
            &CNeueAWStoerung::jahrgewaehlt_slot);
    connect(fnbCombo, QOverload<int>::of(&QComboBox::activated), this, &CNeueAWStoerung::netzbetreiber_slot);
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    connect(bNNOk, &QPushButton::clicked, this, [this] { check(); });
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);

    const QSignalBlocker sperre(this);
    const std::set<unsigned int> jahre = CAWNetze::gib_jahre();
    for (unsigned int jahr : jahre) fjahrCombo->addItem(QString::number(jahr));
    fstoerungsnr->setze_farbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    fstoerungsnr->setze_pflicht(true);
    CAWEinstellungen::lade_anwender_combo(true, eAnwender);
    eAnwender->setEditable(false);
    eAnwender->setEnabled(true);
    if (jahre.empty()) return;
    const QString jahr = QString::number(startjahr(jahre, true));
    fjahrCombo->setze_aktuellen_text(CQString(jahr));
    jahrgewaehlt_slot(jahr);
    fjahrCombo->setEnabled(jahre.size() != 1);
}

CNeueAWStoerung::~CNeueAWStoerung() = default;

void CNeueAWStoerung::baue_formular()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ui_NeueAWStoerung"));
    setWindowTitle(tr_form("Neue Abwasserstörung"));
    resize(539, 216);
    setSizeGripEnabled(true);
    lAnwender = aw_dialog::fett(this, tr_form("Bearbeiter"), "lAnwender");
    lAnwender->setMinimumWidth(50);
    eAnwender = neue_liste(this, true, "eAnwender");
    eAnwender->setToolTip(
        tr_form("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    eAnwender->setDuplicatesEnabled(false);
    fberichtsjahrLabel = aw_dialog::fett(this, tr_form("Berichtsjahr"), "fberichtsjahrLabel");
    fjahrCombo = neue_liste(this, false, "fjahrCombo");
    fjahrCombo->setMaximumWidth(std::max(100, fjahrCombo->sizeHint().width()));
    fnetzbetreiberLabel = new QLabel(tr_form("<b>Netzbetreiber</b>"), this);
    fnetzbetreiberLabel->setObjectName(QStringLiteral("fnetzbetreiberLabel"));
    fnetzbetreiberLabel->setTextFormat(Qt::RichText);
    fnbCombo = neue_liste(this, false, "fnbCombo");
    lNNevu = aw_dialog::fett(this, tr_form("Netz"), "lNNevu");
    lNNevu->setMinimumSize(130, 20);
    fnetzCombo = neue_liste(this, false, "fnetzCombo");
    fnetzCombo->setDuplicatesEnabled(false);
    fnetzCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lNNnetzid = aw_dialog::fett(this, tr_form("Störungsnr."), "lNNnetzid");
    lNNnetzid->setMinimumSize(130, 20);
    fstoerungsnr = new CLineEdit(this, CQString("fstoerungsnr"));
    fstoerungsnr->setObjectName(QStringLiteral("fstoerungsnr"));
    fstoerungsnr->setMaxLength(20);
    fstoerungsnr->setMaximumWidth(100);
    textzuletzt = aw_dialog::fett(this, tr_form("Zuletzt verwendet"), "textzuletzt");
    textzuletzt->setMinimumWidth(120);
    textzuletzt->hide();
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
    fzuletztVerwendetText->setMinimumWidth(120);
    bNNOk = new QPushButton(tr_form("&Ok"), this);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    bNNOk->setShortcut(QKeySequence(tr_form("Alt+O")));
    bNNOk->setToolTip(tr_form("Neuen Schaden aufnehmen"));
    bNNOk->setMinimumSize(80, 25);
    bNNOk->setDefault(true);
    bNNCancel = new QPushButton(tr_form("Abbruch"), this);
    bNNCancel->setObjectName(QStringLiteral("bNNCancel"));
    bNNCancel->setMinimumSize(80, 25);

    auto* gitter = new QGridLayout(this);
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
    gitter->addItem(new QSpacerItem(90, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 4, 2);
    gitter->addWidget(textzuletzt, 4, 3);
    gitter->addWidget(fzuletztVerwendetText, 4, 4);
    gitter->setRowStretch(5, 1);
    auto* knoepfe = new QGridLayout;
    knoepfe->setObjectName(QStringLiteral("gridLayout1"));
    knoepfe->setColumnStretch(0, 1);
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

int CNeueAWStoerung::gib_jahr() const { return fjahrCombo->currentText().toLatin1().toInt(); }

void CNeueAWStoerung::initialisiere_neue_stoerung()
{
    fmodus = neu;
    aktualisiere_stoerungsnummer_vorschlag();
}

void CNeueAWStoerung::jahrgewaehlt_slot(const QString& jahrtext)
{
    if (jahrtext.isEmpty()) return;
    const unsigned int jahr = jahrtext.toLatin1().toUInt();
    std::map<QString, QString> betreiber;
    for (CAWNetz* netz : CAWNetze::gib_netze_des_jahres(jahr))
        if (netz) {
            const QString nummer = netz->gib_schluessel().gib_evunr();
            betreiber[nummer] = gib_netzbetreibername(CQString(nummer));
        }
    fevunummern.clear();
    fnbCombo->clear();
    const QString zuletzt = gib_aw_evu_zuletzt_verwendet();
    int gemerkt = 0;
    for (const auto& [nummer, name] : betreiber) {
        if (nummer == zuletzt) gemerkt = fevunummern.size();
        fevunummern << nummer;
        fnbCombo->addItem(nummer + QLatin1Char(' ') + name);
    }
    if (!fevunummern.isEmpty()) {
        fnbCombo->setCurrentIndex(gemerkt);
        netzbetreiber_slot(gemerkt);
    }
    fnbCombo->setEnabled(fevunummern.size() != 1);
}

void CNeueAWStoerung::netzbetreiber_slot(int aidx)
{
    if (aidx < 0 || aidx >= fevunummern.size()) return;
    fnetzCombo->clear();
    fnetze.clear();
    const unsigned int jahr = static_cast<unsigned int>(gib_jahr());
    std::map<QString, CAWNetz*> geordnet;
    for (CAWNetz* netz : CAWNetze::gib_netze_zu_betreiber(jahr, CQString(fevunummern[aidx])))
        if (netz) geordnet.emplace(netz->gib_schluessel().gib_netz_nr() + QLatin1Char(' ') + netz->gib_name(), netz);
    const QString zuletzt = gib_aw_netz_zuletzt_verwendet();
    int gemerkt = 0;
    for (const auto& [text, netz] : geordnet) {
        if (QString(netz->gib_schluessel().gib_netz_nr()) == zuletzt) gemerkt = static_cast<int>(fnetze.size());
        fnetzCombo->addItem(text);
        fnetze.push_back(netz);
    }
    if (!fnetze.empty()) {
        fnetzCombo->setCurrentIndex(gemerkt);
        netz_slot(gemerkt);
        fstoerungsnr->setze_aktiv(true);
    }
    fnetzCombo->setEnabled(fnetze.size() != 1);
    aktualisiere_stoerungsnummer_vorschlag();
}

void CNeueAWStoerung::netz_slot(int) { aktualisiere_stoerungsnummer_vorschlag(); }

void CNeueAWStoerung::bearbeiter_slot() { CAWEinstellungen::cb_anwender_combo(eAnwender); }

void CNeueAWStoerung::aktualisiere_stoerungsnummer_vorschlag()
{
    const int jahr = gib_jahr();
    CAWDataBase* db = gib_aw_datenbank();
    const CQString zuletzt = db && db->ist_verbunden() ? db->gib_zuletzt_vergebene_stoerungsnummer(jahr) : CQString();
    textzuletzt->setVisible(!zuletzt.isEmpty());
    fzuletztVerwendetText->setText(zuletzt);
    fstoerungsnr->setze_text(CAWStoerung::naechste_stoerungsnummer(static_cast<unsigned int>(jahr), zuletzt));
}

void CNeueAWStoerung::initialisiere_stoerungskopie(CAWStoerung* quelle)
{
    fquelle = quelle;
    fmodus = kopie;
    if (!quelle) return;
    const QString jahr = QString::number(startjahr(CAWNetze::gib_jahre(), false));
    fjahrCombo->setze_aktuellen_text(CQString(jahr));
    jahrgewaehlt_slot(jahr);
    const int evu = fevunummern.indexOf(quelle->gib_schluessel().gib_evunr());
    if (evu < 0) return;
    fnbCombo->setCurrentIndex(evu);
    netzbetreiber_slot(evu);
    if (CAWNetz* netz = quelle->gib_netz()) {
        const QString muster = netz->gib_schluessel().gib_netz_nr() + QLatin1Char(' ');
        for (int i = 0; i < fnetzCombo->count(); ++i) {
            if (fnetzCombo->itemText(i).contains(muster, Qt::CaseSensitive)) {
                fnetzCombo->setCurrentIndex(i);
                netz_slot(i);
                return;
            }
        }
        return;
    }
    lNNevu->hide();
    fnetzCombo->hide();
    aktualisiere_stoerungsnummer_vorschlag();
}

QString CNeueAWStoerung::gib_evunummer() const
{
    const QString text = fnbCombo->currentText();
    for (CAWNetz* netz : fnetze) {
        const QString nummer = netz->gib_schluessel().gib_evunr();
        if (text.startsWith(nummer, Qt::CaseSensitive)) return nummer;
    }
    return QString();
}

QString CNeueAWStoerung::gib_netznummer() const
{
    const QString text = fnetzCombo->currentText();
    for (CAWNetz* netz : fnetze) {
        const QString nummer = netz->gib_schluessel().gib_netz_nr();
        if (text.startsWith(nummer, Qt::CaseSensitive)) return nummer;
    }
    return QString();
}

CAWStoerung* CNeueAWStoerung::gib_stoerung() { return fmodus == neu ? fneu.release() : fquelle; }

QString CNeueAWStoerung::gib_schluessel(CAWSchluessel& schluessel)
{
    const int jahr = gib_jahr();
    schluessel.setze_jahr(static_cast<unsigned int>(jahr));
    setze_aw_erfassungsjahr(static_cast<unsigned int>(jahr));
    schluessel.setze_evunr(CQString(gib_evunummer()));
    schluessel.setze_netz_nr(CQString(gib_netznummer()));
    return fstoerungsnr->gib_text();
}

void CNeueAWStoerung::baue_stoerung(int jahr, const QString& evunr, const QString& netznr, const QString& nummer,
                                    const QString& bearbeiter)
{
    fneu = std::make_unique<CAWStoerung>(CAWSchluessel(CQString(evunr), CQString(netznr), static_cast<unsigned int>(jahr)));
    if (CAWNetz* netz = CAWNetze::gib_netz_zu_schluessel(static_cast<unsigned int>(jahr), CQString(evunr), CQString(netznr)))
        fneu->setze_netz(netz);
    fneu->setze_jahr(jahr);
    fneu->setze_nummer(CQString(nummer));
    fneu->setze_ersteller(CQString(bearbeiter));
    fneu->setze_aktuellanwender(CQString(bearbeiter));
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    fneu->setze_erstelldatum(jetzt);
    fneu->setze_aktuelldatum(jetzt);
}

int CNeueAWStoerung::check()
{
    const int jahr = gib_jahr();
    if (!ist_aw_datenbank_verbunden(true)) return 0;
    if (!darf_alle_stoerungen_schreiben()) {
        bool darf = false;
        for (CAWNetz* netz : CAWNetze::gib_netze_im_index(static_cast<unsigned int>(jahr)))
            if (netz && netz->darf_stoerungen_schreiben()) darf = true;
        if (!darf) {
            QMessageBox::information(this, gib_programmname(),
                                     tr_form("Sie haben keine Berechtigung zum Anlegen von Ereignissen !"),
                                     QMessageBox::Ok);
            return 0;
        }
    }
    const QString bearbeiter = eAnwender->currentText().trimmed();
    bool annehmen = true;
    const QString evunr = gib_evunummer();
    if (evunr.isEmpty()) {
        aw_dialog::warnung(this, "ui_NeueAWStoerung", tr_form("Netzbetreiber"), tr_form("Bitte wählen Sie einen Netzbetreiber aus !"));
        annehmen = false;
    }
    const QString netznr = gib_netznummer();
    if (netznr.isEmpty()) {
        aw_dialog::warnung(this, "ui_NeueAWStoerung", tr_form("Netznummer"), tr_form("Bitte geben Sie eine Netznummer ein !"));
        annehmen = false;
    }
    if (annehmen && gib_ovmisc_kundenversion() != 1) {
        setze_aw_evu_zuletzt_verwendet(CQString(evunr));
        setze_aw_netz_zuletzt_verwendet(CQString(netznr));
    }
    const CQString nummer = fstoerungsnr->gib_text();
    bool vergeben = !CAWStoerung::ist_stoerungsnummer_frei(nummer, static_cast<unsigned int>(jahr), nullptr);
    if (!vergeben) {
        // Faults that are not loaded (filters, rights) count too; a failed
        // question refuses as well.
        bool fehler = false;
        CAWDataBase* db = gib_aw_datenbank();
        vergeben = !db || db->istStoerungVorhanden(jahr, nummer, &fehler) || fehler;
    }
    if (vergeben) {
        aw_dialog::warnung(this, "ui_NeueAWStoerung", tr_form("Störungsnummer"), tr_form("Störungsnummer bereits vorhanden (Jahr) !"));
        annehmen = false;
    }
    if (!annehmen) return 0;
    if (fmodus == neu) baue_stoerung(jahr, evunr, netznr, nummer, bearbeiter);
    setze_aw_erfassungsjahr(static_cast<unsigned int>(jahr));
    accept();
    return 0;
}
