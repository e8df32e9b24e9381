#include "zevav/app/einstellungen_bezugsnetz.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/app/einstellungen_intern.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stromglobal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>

namespace {

QString tr_d(const char* text) { return QCoreApplication::translate("CZevavEinstellungen", text); }

template <class T>
T* neu(QWidget* eltern, const char* name)
{
    return einstellungen_intern::neues_element<T>(eltern, name);
}

CSchluessel bezugsnetz_schluessel(int jahr, const QString& evunummer)
{
    CSchluessel s;
    s.jahr = static_cast<uint32_t>(jahr);
    s.evunummer = CQString(evunummer);
    s.spgruppe = E_SPG_0_4KV;
    s.netz_nr = CQString("XUEV_NS_");
    return s;
}

bool finde_netz(const CSchluessel& s, double& energie, double& kunden)
{
    const auto& dienste = gib_bezugsnetz_dienste();
    return dienste.finde && dienste.finde(s, energie, kunden);
}

CQString anzeigetext(const CSchluessel& s)
{
    const auto& dienste = gib_bezugsnetz_dienste();
    return dienste.anzeigetext ? dienste.anzeigetext(s) : CQString(QString::number(s.jahr) + " " + s.netz_nr);
}

void melde(QWidget* eltern, QMessageBox::Icon art, const QString& titel, const QString& text,
           const QString& knopf = QString())
{
    QMessageBox box(art, titel, text, QMessageBox::NoButton, eltern);
    if (knopf.isEmpty())
        box.addButton(QMessageBox::Ok);
    else
        box.addButton(knopf, QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace

SBezugsnetzDienste& gib_bezugsnetz_dienste()
{
    static SBezugsnetzDienste dienste;
    return dienste;
}

int gib_hoechstes_berichtsjahr() { return QDate::currentDate().year(); }

CCnetzbetreiber::CCnetzbetreiber(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("CCnetzbetreiber", text); };
    auto* g = new QGridLayout(this);
    vNNjahr = neu<QSpinBox>(this, "vNNjahr");
    vNNjahr->setRange(1990, 2100);
    cNNevu = neu<QComboBox>(this, "cNNevu");
    vNANk = neu<QSpinBox>(this, "vNANk");
    vNANk->setRange(0, 999999999);
    vNAEn = neu<QLineEdit>(this, "vNAEn");
    netzStatus = neu<QLabel>(this, "netzStatus");
    netzStatus->hide();
    checkBoxNSBezVerwendung = neu<QCheckBox>(this, "checkBoxNSBezVerwendung");
    checkBoxNSBezVerwendung->setText(
        tr("Verwendung NS-Bezugsnetz (Es werden keine oder nicht alle Niederspannungsnetze erfasst)"));
    g->addWidget(new QLabel(tr("Berichtsjahr:"), this), 0, 0);
    g->addWidget(vNNjahr, 0, 1);
    g->addWidget(new QLabel(tr("Netzbetreiber:"), this), 1, 0);
    g->addWidget(cNNevu, 1, 1);
    g->addWidget(new QLabel(tr("Anzahl Netzkunden:"), this), 2, 0);
    g->addWidget(vNANk, 2, 1);
    g->addWidget(new QLabel(tr("Gesamtenergieabgabe:"), this), 3, 0);
    g->addWidget(vNAEn, 3, 1);
    g->addWidget(new QLabel(tr("[GWh]"), this), 3, 2);
    g->addWidget(checkBoxNSBezVerwendung, 4, 0, 1, 3);
    g->addWidget(netzStatus, 5, 0, 1, 3);
    g->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);
}

void CZevavEinstellungen::baue_netzbetreiberseite(int& position)
{
    const bool neu = !fnetzbetreiberseite;
    if (neu) {
        QWidget* c = nullptr;
        fcontainer_netzbetreiber = neuer_container("netzbetreiber", c);
        fnetzbetreiberseite = new CCnetzbetreiber(c, CQString("netzbetreiber"));
        static_cast<QGridLayout*>(c->layout())->addWidget(fnetzbetreiberseite, 0, 0);
        fnetzbetreiberseite->vNAEn->setValidator(new QDoubleValidator(0, 99999, 6, fnetzbetreiberseite->vNAEn));
        // The page offers report years up to the current one.
        const int hoechstes = gib_hoechstes_berichtsjahr();
        fnetzbetreiberseite->vNNjahr->setMaximum(hoechstes);
        const int jahr = static_cast<int>(std::min<unsigned>(gib_uint_einstellung("/Privat/Erfassungsjahr"),
                                                             static_cast<unsigned>(hoechstes)));
        fnetzbetreiberseite->vNNjahr->setValue(jahr);
        fnetzbetreiberseite->checkBoxNSBezVerwendung->setChecked(
            einstellung_ist_ja("/Privat/Verwendung_NS_Bezugsnetz"));
    }
    CCnetzbetreiber* seite = fnetzbetreiberseite;

    const auto& dienste = gib_bezugsnetz_dienste();
    try {
        if (dienste.lese_netzbetreiber) dienste.lese_netzbetreiber();
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
    }
    {
        const QSignalBlocker sperre(seite->cNNevu);
        seite->cNNevu->clear();
        fnetzbetreiber.clear();
        const CQString zuletzt = gib_text_einstellung("/Orvesta/evu_zuletzt_verwendet");
        int auswahl = 0;
        for (const auto& eintrag : CNetzBetreiberData::aktive_namen()) {
            if (eintrag.first == zuletzt) auswahl = fnetzbetreiber.size();
            seite->cNNevu->addItem(eintrag.first + " " + eintrag.second);
            fnetzbetreiber.append(eintrag.first);
        }
        if (!fnetzbetreiber.isEmpty()) seite->cNNevu->setCurrentIndex(auswahl);
    }
    if (seite->vNANk->maximum() > 99999998) seite->vNANk->setMaximum(99999998);

    if (neu) {
        connect(seite->cNNevu, QOverload<int>::of(&QComboBox::activated), this,
                [this](int i) { netzbetreiber_slot(i); });
        connect(seite->vNNjahr, &QSpinBox::textChanged, this,
                [this](const QString& text) { jahrgewaehlt_slot(text); });
        connect(seite->vNAEn, &QLineEdit::textChanged, this, [this](const QString&) { valuechanged_slot(); });
        connect(seite->vNANk, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int) { valuechanged_slot(); });
        connect(seite->checkBoxNSBezVerwendung, &QCheckBox::toggled, this, [this](bool) { valuechanged_slot(); });
    }

    fgeaendert = false;
    flaedt = true;
    zeige_bezugsnetz();
    flaedt = true;
    gib_form().tabWidget->insertTab(position++, fcontainer_netzbetreiber, tr_d("Netzbetreiber"));
    flaedt = false;
}

void CZevavEinstellungen::zeige_bezugsnetz()
{
    if (!fnetzbetreiberseite) return;
    CCnetzbetreiber* seite = fnetzbetreiberseite;
    flaedt = true;
    fbezugsjahr = seite->vNNjahr->value();
    fbezugskunden = 0;
    bool gefunden = false;
    const int index = seite->cNNevu->currentIndex();
    if (index >= 0 && index < fnetzbetreiber.size()) {
        double energie = 0.0;
        double kunden = 0.0;
        if (finde_netz(bezugsnetz_schluessel(fbezugsjahr, fnetzbetreiber.at(index)), energie, kunden)) {
            gefunden = true;
            seite->netzStatus->hide();
            fbezugskunden = static_cast<int32_t>(kunden);
            seite->vNANk->setValue(fbezugskunden);
            seite->vNAEn->setText(CQString::formatiere_zahl(energie, 6));
            seite->checkBoxNSBezVerwendung->setChecked(einstellung_ist_ja("/Privat/Verwendung_NS_Bezugsnetz"));
        }
    }
    if (!gefunden && einstellung_ist_ja("/Privat/Verwendung_NS_Bezugsnetz")) {
        seite->netzStatus->setText(tr_d("Niederspannungs Bezugsnetz noch nicht vorhanden !"));
        seite->netzStatus->show();
        seite->vNANk->setValue(0);
        seite->vNAEn->setText(QStringLiteral("0."));
        fgeaendert = false;
    }
    flaedt = false;
}

void CZevavEinstellungen::valuechanged_slot()
{
    if (flaedt) return;
    fgeaendert = true;
}

void CZevavEinstellungen::jahrgewaehlt_slot(const QString& as)
{
    if (flaedt || as.isEmpty()) return;
    bool ok = false;
    const int jahr = as.toInt(&ok);
    if (ok && jahr >= 1990 && jahr <= 2100) zeige_bezugsnetz();
}

void CZevavEinstellungen::netzbetreiber_slot(int aidx)
{
    if (flaedt) return;
    if (aidx >= 0 && aidx < fnetzbetreiber.size()) zeige_bezugsnetz();
}

bool CZevavEinstellungen::speichere_bezugsnetz()
{
    if (!fnetzbetreiberseite) return true;
    CCnetzbetreiber* seite = fnetzbetreiberseite;
    const auto& dienste = gib_bezugsnetz_dienste();
    const QString programm = gib_programmname();

    if (seite->vNNjahr->value() != fbezugsjahr || seite->vNANk->value() != fbezugskunden) fgeaendert = true;
    const int index = seite->cNNevu->currentIndex();
    if (index < 0 || index >= fnetzbetreiber.size()) fgeaendert = false;
    fbezugskunden = seite->vNANk->value();
    const double energie = seite->vNAEn->text().toDouble();
    if (fbezugskunden < 1 && energie <= 0 && seite->checkBoxNSBezVerwendung->isChecked()) fgeaendert = false;
    if (!fgeaendert) return true;
    fgeaendert = false;

    CSchluessel schluessel = bezugsnetz_schluessel(seite->vNNjahr->value(), fnetzbetreiber.at(index));
    double e_alt = 0.0;
    double k_alt = 0.0;
    bool vorhanden = finde_netz(schluessel, e_alt, k_alt);
    if (!vorhanden && mit_datenbank() && dienste.lese_aus_datenbank) {
        const CQString fehler = dienste.lese_aus_datenbank(schluessel);
        if (!fehler.isEmpty()) {
            const QString text =
                tr_d("Netz %1 kann NICHT aus Datenbank gelesen werden: %2").arg(anzeigetext(schluessel), fehler);
            CQCat::gib_instanz()->warn(CQString(text));
            melde(this, QMessageBox::Critical, programm, text);
            return false;
        }
        vorhanden = finde_netz(schluessel, e_alt, k_alt);
    }
    if (!vorhanden) {
        if (mit_datenbank() && !(dienste.darf_netze_anlegen && dienste.darf_netze_anlegen())) {
            melde(this, QMessageBox::Information, programm,
                  QObject::tr("Sie haben keine Berechtigung zum Anlegen von Netzen !"));
            return true;
        }
        if (!dienste.lege_an) return true;
        schluessel.sternpunkt = E_STERNPUNKT_KEINE_ANGABE;
        schluessel.netzart = E_NETZART_KABEL;
        try {
            dienste.lege_an(schluessel);
        } catch (CFehlerBasis& fehler) {
            CQCat::gib_instanz()->error(CQString(tr_d("Fehler beim Anlegen des Netzes")));
            fehler.melde(false);
            melde(this, QMessageBox::Critical, programm, tr_d("Niederspannungsnetz kann nicht angelegt werden !"));
            return true;
        }
        if (mit_datenbank() && dienste.lege_in_datenbank_an) {
            const CQString fehler = dienste.lege_in_datenbank_an(schluessel);
            if (!fehler.isEmpty()) {
                const QString text = tr_d("Netz %1 kann NICHT in Datenbank angelegt werden: %2")
                                         .arg(anzeigetext(schluessel), fehler);
                CQCat::gib_instanz()->warn(CQString(text));
                melde(this, QMessageBox::Critical, programm, text);
            }
        }
    }

    SBezugsnetzWerte werte;
    werte.energie = energie;
    werte.kunden = fbezugskunden;
    werte.verwendet = seite->checkBoxNSBezVerwendung->isChecked();
    if (dienste.setze_werte) dienste.setze_werte(schluessel, werte);
    if (mit_datenbank()) {
        if (dienste.darf_aendern && dienste.darf_aendern(schluessel)) {
            const CQString fehler = dienste.schreibe ? dienste.schreibe(schluessel) : CQString();
            if (!fehler.isEmpty()) {
                CQCat::gib_instanz()->error(fehler);
                CQCat::gib_instanz()->error(
                    CQString(QObject::tr("CZevavEinstellungen::resultsSonst::Fehler beim Schreiben in DB")));
                melde(this, QMessageBox::Critical, programm, tr_d("Fehler beim Schreiben in DB"));
            }
        } else {
            melde(this, QMessageBox::Information, tr_d("NS Netz bearbeiten"),
                  tr_d("Keine Rechte zum Modifizieren der Netzdaten !"), tr_d("&Ok"));
        }
    } else {
        if (dienste.markiere_geaendert) dienste.markiere_geaendert(schluessel);
        setze_einstellung_wert("/Privat/Erfassungsjahr", schluessel.jahr);
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", schluessel.evunummer);
    }
    return true;
}
