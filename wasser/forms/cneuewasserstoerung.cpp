#include "wasser/forms/cneuewasserstoerung.h"

#include "wasser/cwassereinstellungen.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_netzbetreiber.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <map>
#include <set>

namespace {

const char* const kForm = "ui_NeueWasserStoerung";
const char* const kKlasse = "CNeueWasserStoerung";

QString tr_form(const char* text) { return QCoreApplication::translate(kForm, text); }
QString tr_klasse(const char* text) { return QCoreApplication::translate(kKlasse, text); }

CComboBox* neue_liste(QWidget* eltern, bool editierbar, const char* name)
{
    auto* box = new CComboBox(editierbar, eltern, CQString(name));
    box->setObjectName(QLatin1String(name));
    return box;
}

QLabel* fettlabel(QWidget* eltern, const QString& text, const char* name)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QLatin1String(name));
    QFont schrift = label->font();
    schrift.setBold(true);
    schrift.setWeight(75);
    label->setFont(schrift);
    label->setWordWrap(false);
    return label;
}

void warnung(QWidget* eltern, const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::NoButton, eltern);
    QPushButton* ok = box.addButton(tr_klasse("&Ok"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.exec();
}

std::set<int> gib_jahre()
{
    std::set<int> jahre;
    for (unsigned int jahr : CWasserNetze::gib_jahre())
        jahre.insert(static_cast<int>(jahr));
    return jahre;
}

bool mit_druckstufe() { return einstellung_ist_ja("/Privat/Wasser/Druckstufe"); }

}  // namespace

CNeueWasserStoerung::CNeueWasserStoerung(QWidget* eltern) : CDialog(eltern)
{
    baue_formular();
    blockiere_signale(true);
    const std::set<int> jahre = gib_jahre();
    for (int jahr : jahre)
        fjahrCombo->fuege_eintrag_ein(CQString(QString::number(jahr)));
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    if (jahre.empty())
        return;
    const int jahr = gib_vorjahr();
    fjahrCombo->setze_aktuellen_text(CQString(QString::number(jahr)));
    jahrgewaehlt_slot(QString::number(jahr));
    fjahrCombo->setEnabled(jahre.size() != 1);
    fstoerungsnr->setze_farbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    fstoerungsnr->setze_pflicht(true);
    CWasserEinstellungen::lade_anwender_combo(true, eAnwender);
    eAnwender->setEditable(false);
    eAnwender->setEnabled(true);

    connect(fnetzCombo, QOverload<int>::of(&QComboBox::activated), this, &CNeueWasserStoerung::netz_slot);
    connect(fjahrCombo, &QComboBox::textActivated, this, [this](const QString& text) { jahrgewaehlt_slot(text); });
    connect(fnbCombo, QOverload<int>::of(&QComboBox::activated), this, &CNeueWasserStoerung::netzbetreiber_slot);
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    connect(bNNOk, &QPushButton::clicked, this, [this] { check(); });
    blockiere_signale(false);
}

CNeueWasserStoerung::~CNeueWasserStoerung() = default;

void CNeueWasserStoerung::baue_formular()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(kForm));
    setWindowTitle(tr_form("Neue Wasserstörung"));
    resize(539, 216);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
    setSizeGripEnabled(true);
    lAnwender = fettlabel(this, tr_form("Bearbeiter"), "lAnwender");
    lAnwender->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lAnwender->setMinimumWidth(50);
    eAnwender = neue_liste(this, true, "eAnwender");
    eAnwender->setToolTip(tr_form("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    eAnwender->setDuplicatesEnabled(false);
    fberichtsjahrLabel = fettlabel(this, tr_form("Berichtsjahr"), "fberichtsjahrLabel");
    fjahrCombo = neue_liste(this, false, "fjahrCombo");
    fjahrCombo->setMaximumWidth(100);
    fnetzbetreiberLabel = new QLabel(tr_form("<b>Netzbetreiber</b>"), this);
    fnetzbetreiberLabel->setObjectName(QStringLiteral("fnetzbetreiberLabel"));
    fnetzbetreiberLabel->setWordWrap(false);
    fnbCombo = neue_liste(this, false, "fnbCombo");
    lNNevu = fettlabel(this, tr_form("Netz"), "lNNevu");
    lNNevu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lNNevu->setMinimumSize(130, 20);
    fnetzCombo = neue_liste(this, false, "fnetzCombo");
    fnetzCombo->setDuplicatesEnabled(false);
    fnetzCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lNNnetzid = fettlabel(this, tr_form("Störungsnr."), "lNNnetzid");
    lNNnetzid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lNNnetzid->setFixedSize(130, 20);
    fstoerungsnr = new CLineEdit(this, CQString("fstoerungsnr"));
    fstoerungsnr->setObjectName(QStringLiteral("fstoerungsnr"));
    fstoerungsnr->setMaxLength(20);
    fstoerungsnr->setMaximumWidth(100);
    fstoerungsnr->setze_aktiv(true);
    textzuletzt = fettlabel(this, tr_form("Zuletzt verwendet"), "textzuletzt");
    textzuletzt->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    textzuletzt->setMinimumWidth(120);
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
    fzuletztVerwendetText->setMinimumWidth(120);
    fzuletztVerwendetText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bNNOk = new QPushButton(tr_form("&Ok"), this);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    bNNOk->setShortcut(QKeySequence(tr_form("Alt+O")));
    bNNOk->setToolTip(tr_form("Neuen Schaden aufnehmen"));
    bNNOk->setFixedSize(80, 25);
    bNNOk->setAutoDefault(true);
    bNNOk->setDefault(true);
    bNNCancel = new QPushButton(tr_form("Abbruch"), this);
    bNNCancel->setObjectName(QStringLiteral("bNNCancel"));
    bNNCancel->setFixedSize(80, 25);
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

void CNeueWasserStoerung::blockiere_signale(bool ablockSignals)
{
    fsignale_blockiert = ablockSignals;
    blockSignals(ablockSignals);
}

int CNeueWasserStoerung::gib_jahr() const { return fjahrCombo->currentText().toInt(); }

int CNeueWasserStoerung::gib_vorjahr() const
{
    const std::set<int> jahre = gib_jahre();
    if (jahre.empty())
        return 0;
    const int jahr = static_cast<int>(gib_sv_wasser_erfassungsjahr().gib_wert());
    if (einstellung_ist_ja("/Privat/verwende_juengstes_jahr") || !jahre.count(jahr))
        return *jahre.rbegin();
    return jahr;
}

void CNeueWasserStoerung::settings()
{
    fmodus = 0;
    setze_vorschlag();
}

void CNeueWasserStoerung::setze_stoerung(CWasserStoerung* astoerung)
{
    fstoerung = astoerung;
    fmodus = 1;
    if (!astoerung)
        return;
    const int jahr = gib_vorjahr();
    fjahrCombo->setze_aktuellen_text(CQString(QString::number(jahr)));
    jahrgewaehlt_slot(QString::number(jahr));
    const int i = fevunummern.indexOf(astoerung->gib_schluessel().gib_evunr());
    if (i < 0)
        return;
    fnbCombo->setCurrentIndex(i);
    netzbetreiber_slot(i);
    if (CWasserNetz* netz = astoerung->gib_netz()) {
        QString muster = netz->gib_netznummer();
        if (mit_druckstufe())
            muster += QStringLiteral(" (") + QString(netz->gib_schluessel().gib_druckstufentext()).trimmed() +
                      QStringLiteral(") ") + QString(netz->gib_netzname());
        else
            muster += QLatin1Char(' ');
        for (int j = 0; j < fnetzCombo->count(); ++j) {
            if (fnetzCombo->itemText(j).startsWith(muster, Qt::CaseSensitive)) {
                fnetzCombo->setCurrentIndex(j);
                netz_slot(j);
                return;
            }
        }
        return;
    }
    lNNevu->hide();
    fnetzCombo->hide();
    setze_vorschlag();
}

void CNeueWasserStoerung::jahrgewaehlt_slot(const QString& jahrtext, const QString& aevunrvorgabe)
{
    if (jahrtext.isEmpty())
        return;
    const unsigned int jahr = static_cast<unsigned int>(jahrtext.toInt());
    std::map<QString, QString> betreiber;
    for (CWasserNetz* netz : CWasserNetze::gib_netze_des_jahres(jahr)) {
        if (!netz)
            continue;
        const CQString nummer = netz->gib_schluessel().gib_evunr();
        betreiber[nummer] = gib_wasser_netzbetreibername(nummer);
    }
    fevunummern.clear();
    fnbCombo->clear();
    const QString zuletzt = gib_sv_wasser_evu_zuletzt_verwendet().gib_qwert();
    int gemerkt = 0;
    for (const auto& [nummer, name] : betreiber) {
        if (!aevunrvorgabe.isEmpty() && nummer != aevunrvorgabe)
            continue;
        if (nummer == zuletzt)
            gemerkt = fevunummern.size();
        fevunummern << nummer;
        fnbCombo->fuege_eintrag_ein(CQString(nummer + QLatin1Char(' ') + name));
    }
    if (!fevunummern.isEmpty()) {
        fnbCombo->setCurrentIndex(gemerkt);
        netzbetreiber_slot(gemerkt);
    }
    fnbCombo->setEnabled(fevunummern.size() != 1);
}

void CNeueWasserStoerung::netzbetreiber_slot(int aidx)
{
    if (aidx < 0 || aidx >= fevunummern.size())
        return;
    fnetzCombo->clear();
    fnetze.clear();
    const unsigned int jahr = static_cast<unsigned int>(gib_jahr());
    const bool druckstufe = mit_druckstufe();
    // Ordered by text; with the pressure stage its code leads the text.
    std::map<QString, CWasserNetz*> geordnet;
    for (CWasserNetz* netz : CWasserNetze::gib_netze_betreiber(jahr, CQString(fevunummern[aidx]))) {
        if (!netz)
            continue;
        QString text;
        if (druckstufe)
            text = QString::number(netz->gib_schluessel().gib_druckstufe()) + QString(netz->gib_netznummer()) +
                   QStringLiteral(" (") + QString(netz->gib_schluessel().gib_druckstufentext()).trimmed() +
                   QStringLiteral(") ") + QString(netz->gib_netzname());
        else
            text = QString(netz->gib_netznummer()) + QLatin1Char(' ') + QString(netz->gib_netzname());
        geordnet.emplace(text, netz);
    }
    const QString zuletzt = gib_sv_wasser_netz_zuletzt_verwendet().gib_qwert();
    int gemerkt = 0;
    for (const auto& [text, netz] : geordnet) {
        if (QString(netz->gib_netznummer()) == zuletzt)
            gemerkt = static_cast<int>(fnetze.size());
        fnetzCombo->fuege_eintrag_ein(CQString(druckstufe ? text.mid(1) : text));
        fnetze.push_back(netz);
    }
    if (!fnetze.empty()) {
        fnetzCombo->setCurrentIndex(gemerkt);
        netz_slot(gemerkt);
        bNNOk->setEnabled(true);
        fstoerungsnr->setze_aktiv(true);
    }
    fnetzCombo->setEnabled(fnetze.size() != 1);
    setze_vorschlag();
}

void CNeueWasserStoerung::netz_slot(int) { setze_vorschlag(); }

void CNeueWasserStoerung::bearbeiter_slot() { CWasserEinstellungen::cb_anwender_combo(eAnwender); }

void CNeueWasserStoerung::setze_vorschlag()
{
    const int jahr = gib_jahr();
    CWasserDataBase* db = gib_wasser_datenbank();
    const CQString zuletzt = db && db->ist_verbunden() ? db->gib_zuletzt_vergebene_stoerungsnummer(jahr) : CQString();
    textzuletzt->setVisible(!zuletzt.isEmpty());
    fzuletztVerwendetText->setText(zuletzt);
    fstoerungsnr->setze_text(CWasserStoerungen::gib_naechste_nummer(static_cast<unsigned int>(jahr), zuletzt));
}

CQString CNeueWasserStoerung::gib_evunr() const
{
    return fnetze.empty() ? CQString() : fnetze.front()->gib_schluessel().gib_evunr();
}

CQString CNeueWasserStoerung::gib_netznr() const
{
    const int i = fnetzCombo->currentIndex();
    if (i < 0 || i >= static_cast<int>(fnetze.size()))
        return CQString();
    return fnetze[static_cast<size_t>(i)]->gib_netznummer();
}

void CNeueWasserStoerung::results(CWasserSchluessel* schluessel, CQString& astoerungsnr)
{
    const unsigned int jahr = static_cast<unsigned int>(fjahrCombo->currentText().toLatin1().toInt());
    gib_sv_wasser_erfassungsjahr().setze_wert(jahr);
    if (schluessel) {
        schluessel->setze_jahr(jahr);
        schluessel->setze_evunr(gib_evunr());
        schluessel->setze_netz_nr(gib_netznr());
        schluessel->setze_druckstufe(CWasserSchluessel::kKeineDruckstufe);
        if (CWasserNetz* netz = CWasserNetze::suche_netz(jahr, gib_evunr(), gib_netznr()))
            schluessel->setze_druckstufe(netz->gib_schluessel().gib_druckstufe());
    }
    astoerungsnr = fstoerungsnr->gib_text();
}

int CNeueWasserStoerung::check()
{
    const int jahr = gib_jahr();
    if (!pruefe_wasser_verbindung(true))
        return 0;
    if (!darf_alle_stoerungen_schreiben()) {
        bool darf = false;
        for (CWasserNetz* netz : CWasserNetze::gib_netze(static_cast<unsigned int>(jahr)))
            if (netz && netz->darf_stoerung_schreiben())
                darf = true;
        if (!darf) {
            QMessageBox::information(this, gib_programmname(),
                                     QObject::tr("Sie haben keine Berechtigung zum Anlegen von Ereignissen !"),
                                     QMessageBox::Ok);
            return 0;
        }
    }
    const QString bearbeiter = eAnwender->currentText().trimmed();
    CWasserSchluessel schluessel;
    bool ok = true;
    const CQString evunr = gib_evunr();
    if (evunr.isEmpty()) {
        warnung(this, tr_klasse("Netzbetreiber"), tr_klasse("Bitte wählen Sie einen Netzbetreiber aus !"));
        ok = false;
    }
    schluessel.setze_evunr(evunr);
    const CQString netznr = gib_netznr();
    if (netznr.isEmpty()) {
        warnung(this, tr_klasse("Netznummer"), tr_klasse("Bitte geben Sie eine Netznummer ein !"));
        ok = false;
    }
    schluessel.setze_netz_nr(netznr);
    if (ok && gib_ovmisc_kundenversion() != 1) {
        gib_sv_wasser_evu_zuletzt_verwendet().setze_qwert(evunr);
        gib_sv_wasser_netz_zuletzt_verwendet().setze_qwert(netznr);
    }
    schluessel.setze_jahr(static_cast<unsigned int>(jahr));
    const CQString nummer = fstoerungsnr->gib_text();
    CWasserNetz* netz = CWasserNetze::suche_netz(static_cast<unsigned int>(jahr), evunr, netznr);
    if (netz)
        schluessel.setze_druckstufe(netz->gib_schluessel().gib_druckstufe());
    bool vergeben = !CWasserStoerungen::ist_nummer_frei(nummer, static_cast<unsigned int>(jahr), nullptr);
    if (!vergeben) {
        // Faults not loaded (filters, rights) count too; a failed question
        // refuses as well.
        bool fehler = false;
        CWasserDataBase* db = gib_wasser_datenbank();
        vergeben = !db || db->istStoerungsnummerVorhanden(jahr, nummer, &fehler) || fehler;
    }
    if (vergeben) {
        warnung(this, tr_klasse("Störungsnummer"), tr_klasse("Störungsnummer bereits vorhanden (Jahr) !"));
        ok = false;
    }
    if (!ok)
        return 0;
    if (fmodus == 0) {
        auto* stoerung = new CWasserStoerung(schluessel);
        if (netz) {
            stoerung->setze_netz(netz);
            stoerung->setze_id(netz->gib_db_id());
        }
        stoerung->setze_nummer(nummer);
        stoerung->setze_jahr(jahr);
        stoerung->setze_bool(e_ws_b_DVGWrelevant, false);
        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        stoerung->setze_string(e_ws_s_ersteller, CQString(bearbeiter));
        stoerung->setze_string(e_ws_s_aktuellanwender, CQString(bearbeiter));
        stoerung->setze_zeit(e_ws_v_erstelldatum, jetzt);
        stoerung->setze_zeit(e_ws_v_aktuelldatum, jetzt);
        fstoerung = stoerung;
    }
    gib_sv_wasser_erfassungsjahr().setze_wert(static_cast<unsigned int>(jahr));
    accept();
    return 0;
}
