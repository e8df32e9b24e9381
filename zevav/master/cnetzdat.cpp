#include "zevav/master/cnetzdat.h"

#include "zevav/master/bna_nummern.h"
#include "zevav/master/netzwerte_umsetzung.h"
#include "zevav/app/cnetzrechte.h"
#include "zevav/app/cqtabwidget.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/netzpruefung.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "users/rechte/caclright.h"
#include "foundation/steuer/meldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqhtml.h"
#include "evaluations/cgbrowser.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>

namespace {

QFrame* neue_linie(QWidget* eltern)
{
    auto* linie = new QFrame(eltern);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}

const char* const REGELWERKE[] = {"FNN", "EVU", "Statistik", "ZUVKENN", "Schaden Warnungen"};

}  // namespace

CNetzDat::CNetzDat(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    setAttribute(Qt::WA_DeleteOnClose);
    fformular = this;
    setWindowTitle(tr("Netzdaten"));
    fmdifenster = new CQMdiSubWindow(1, this);
    connect(fmdifenster.data(), &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fmdifenster = nullptr; });
}

CNetzDat::~CNetzDat()
{
    if (fmdifenster) {
        CQMdiSubWindow* fenster = fmdifenster;
        fmdifenster = nullptr;
        fenster->schliesse();
    }
}

void CNetzDat::baue_seiten()
{
    if (fgebaut) return;
    fgebaut = true;
    fformular->setWindowTitle(tr("Netzdaten"));
    auto* raster = new QGridLayout(this);
    raster->setSpacing(gib_layout_abstand());
    const int rand = gib_layout_rand();
    raster->setContentsMargins(rand, rand, rand, rand);
    raster->addWidget(neue_linie(this), 1, 0);
    raster->addWidget(neue_linie(this), 3, 0);
    fnetzhead_hoehe = 148;
    fseiten_hoehe = 100;
    fallgemein_hoehe = ftrafo_hoehe = 0;
    ftabs = new CQTabWidget(this, CQString("vex2"));
    raster->addWidget(ftabs, 4, 0);

    ftabdummy = new CWidget(ftabs, CQString("tabdummy"));
    ftabs->addTab(ftabdummy, QString());
    fbemerkungen = new CTabTextEdit(ftabs, gib_layout_abstand(), static_cast<unsigned>(rand), nullptr);
    fbemerkungen->setObjectName(QStringLiteral("tabparbem"));
    fbemerkungstext = fbemerkungen->fedit;
    ftabs->addTab(fbemerkungen, tr("Bemerkungen"));
    frechteseite = mit_benutzerverwaltung() && mit_datenbank() && CAclRight::darf_rechte_verwalten();
    if (frechteseite) {
        frechte = new CNetzRechte(ftabs, CQString("rechte"), false);
        frechte->setObjectName(QStringLiteral("rechte"));
        ftabs->addTab(frechte, tr("Rechte"));
        frechte->aktualisiere();
    }

    ftabs->setCurrentIndex(0);
    fhoehe = fbuttons_hoehe + fnetzhead_hoehe + fseiten_hoehe;
    fhoehe_min = fbuttons_hoehe + fnetzhead_hoehe + 100;
    connect(ftabs, &QTabWidget::currentChanged, this, [this](int) { tabbarselected_slot(); });
}

void CNetzDat::setze_netz(bool flag, const CNetzZeiger& netz)
{
    (void)flag;
    auto voll = std::dynamic_pointer_cast<CGGDatensatz>(netz);
    if (!voll) return;
    fnetz = voll;
    fnetzbasis = netz;
    fvirtuell = false;
    fvirtuellesnetz.reset();
    baue_seiten();
}

void CNetzDat::setze_virtuelles_netz(bool flag, const CNetzZeiger& basis,
                                     const std::shared_ptr<CGGDatensatzVirtuell>& virtuell)
{
    (void)flag;
    if (!virtuell) return;
    fvirtuellesnetz = virtuell;
    fnetzbasis = basis;
    fvirtuell = true;
    fnetz = virtuell->gib_mutternetz();
    baue_seiten();
}

void CNetzDat::zeige_netz(const std::shared_ptr<CGGDatensatz>& netz, bool nur_aktualisieren)
{
    if (!netz || !ftabs) return;
    fvirtuell = false;
    {
        const QSignalBlocker sperre(ftabs);
        const int dummy = ftabs->indexOf(ftabdummy);
        if (dummy >= 0) ftabs->removeTab(dummy);
    }
    fuelle_seiten(netz->schluessel, nur_aktualisieren);
    fbemerkungstext->setPlainText(netz->fkommentar);
    setze_titel();
    pruefe_netz();
}

void CNetzDat::zeige_netz_nur_lesen(const std::shared_ptr<CGGDatensatz>& netz)
{
    zeige_netz(netz, false);
    setze_eingaben_aktiv(this, false);
    setze_titel();
    pruefe_netz();
}

void CNetzDat::zeige_virtuelles_netz(const std::shared_ptr<CGGDatensatzVirtuell>& netz, bool nur_aktualisieren)
{
    if (!ftabs) return;
    (void)netz;
    setze_titel();
    pruefe_netz();
    {
        const QSignalBlocker sperre(ftabs);
        for (int i = ftabs->count() - 1; i >= 0; --i)
            if (ftabs->widget(i) != frechte) ftabs->removeTab(i);
    }
    int id = fnetzbasis ? fnetzbasis->fiddatenbank : -1;
    if (id != -1 && frechte && fvirtuellesnetz)
        frechte->zeige_netzrechte(id, fvirtuellesnetz->schluessel);
    else
        id = -1;
    if (id == -1) {
        setMinimumSize(0, fhoehe_min);
        setMaximumSize(fbreite, fhoehe_min);
    }
    // Without a lock the first call only switches the form read-only.
    if (!nur_aktualisieren) {
        fnetzbasis->setze_schreibschutz(true);
        haken_weg();
        schalte_schreibzustand();
    }
}

void CNetzDat::zeige_fenster()
{
    if (!fmdifenster) return;
    const bool maximiert = ist_mdi_fenster_maximiert();
    if (!maximiert) resize(QSize(fbreite, fhoehe).expandedTo(minimumSizeHint()));
    fmdifenster->zeige(this);
    if (ftabs) ftabs->setCurrentIndex(0);
}

void CNetzDat::setze_aktuelle_seite(int index)
{
    if (ftabs) ftabs->setCurrentIndex(index);
}

void CNetzDat::fuelle_seiten(const CSchluessel& schluessel, bool nur_aktualisieren)
{
    (void)nur_aktualisieren;
    const CNetzWerte werte = lese_netzwerte(schluessel);
    (void)werte;
    const int id = fnetzbasis ? fnetzbasis->fiddatenbank : -1;
    if (id != -1 && frechte) frechte->zeige_netzrechte(id, schluessel);
    if (!fnetzbasis || !fnetzbasis->ist_oe_schema()) richte_bna_felder_ein();
    CSchluessel vorjahr = schluessel;
    vorjahr.jahr = schluessel.jahr > 0 ? schluessel.jahr - 1 : 0;
    fuelle_vorjahr(vorjahr);
    fallgemein_hoehe += 35;
    if (gib_ovmisc_kundenversion() == 24) fallgemein_hoehe += 70;
    fseiten_hoehe = std::max({fseiten_hoehe, fallgemein_hoehe, ftrafo_hoehe}) + 30;
    fhoehe = fbuttons_hoehe + fnetzhead_hoehe + fseiten_hoehe;
    fhoehe_min = fbuttons_hoehe + fnetzhead_hoehe + 100;
    fladen = false;
}

void CNetzDat::setze_titel()
{
    if (!fnetzbasis) return;
    const QString text = fnetzbasis->gib_text(3, false);
    fformular->setWindowTitle(fvirtuell ? tr("Virtuelles Netz %1").arg(text) : tr("Netz %1").arg(text));
}

CSchluessel CNetzDat::schluessel_aus_kopf() const
{
    // The head shows the key of the network.
    return fnetz ? fnetz->schluessel : CSchluessel();
}

CNetzWerte CNetzDat::lese_netzwerte(const CSchluessel& schluessel)
{
    // The record being edited holds the current values; others are read.
    if (fnetz && schluessel == fnetz->schluessel) return ::lese_netzwerte(fnetz.get(), schluessel);
    const CNetzZeiger rec = gib_netzdaten_zu_schluessel(schluessel);
    return ::lese_netzwerte(rec.get(), schluessel);
}

void CNetzDat::schreibe_netzwerte(const CSchluessel& schluessel, const CNetzWerte& werte,
                                  const std::shared_ptr<CGGDatensatz>& netz)
{
    if (!netz) return;
    SNetzSchreibOptionen optionen;
    const std::optional<bool> ms = lies_ms_netz_beinhaltet_ns_kunden();
    optionen.kunden_beibehalten = kunden_beibehalten(*netz, ms.value_or(false));
    if (::schreibe_netzwerte(schluessel, werte, *netz, optionen)) fnetzentgelt_geaendert = true;
}

void CNetzDat::fuelle_vorjahr(const CSchluessel& schluessel)
{
    zeige_vorjahreswerte(lese_netzwerte(schluessel));
}

void CNetzDat::zeige_vorjahreswerte(const CNetzWerte& werte)
{
    // The pages show these values in their previous-year column only.
    (void)vorjahr_zur_anzeige(werte);
}

void CNetzDat::lese_bestandsseiten(CNetzWerte& werte)
{
    werte.fnennspannung = als_nulltext(werte.fnennspannung);
    werte.fnetzwert3 = als_nulltext(werte.fnetzwert3);
    werte.fenergie = als_nulltext(werte.fenergie);
    for (CQString* t : {&werte.fleistung16, &werte.fleistung, &werte.fleistung_2, &werte.fleistung_3,
                        &werte.fleistung_4, &werte.fleistung13, &werte.fleistung_rest})
        *t = als_nulltext(*t);
}

void CNetzDat::lese_formular()
{
    if (fvirtuell) return;
    if (!fnetz) return;
    // Values no page shows keep those of the record.
    CNetzWerte werte = ::lese_netzwerte(fnetz.get(), fnetz->schluessel);
    if (!fnur_allgemein) lese_bestandsseiten(werte);
    schreibe_netzwerte(fnetz->schluessel, werte, fnetz);
    fnetz->fkommentar = CQString(fbemerkungstext->toPlainText());
}

CQString CNetzDat::pruefe_netz()
{
    if (!fnetzbasis) return CQString();
    if (!fnetzbasis->ist_schreibgeschuetzt()) lese_formular();
    QString text;
    const std::map<int, bool> ergebnis = pruefe_netz_regelwerke(fnetz ? CNetzZeiger(fnetz) : fnetzbasis, text);
    zeige_pruefergebnis(ergebnis);
    return CQString(text);
}

void CNetzDat::zeige_pruefergebnis(const std::map<int, bool>& ergebnis)
{
    if (!fbuttons) return;
    auto* liste = fbuttons->findChild<QListWidget*>(QStringLiteral("exstatusBox"));
    if (liste) {
        liste->clear();
        liste->show();
    }
    QWidget* sperre = fbuttons->findChild<QWidget*>(QStringLiteral("fsperreLabel"));
    const int h = sperre ? std::min(sperre->maximumHeight(), 69) : 21;
    const int kante = std::max(h - 5, 1);
    CLed led(nullptr, CQString("dummyLed"));
    led.resize(kante, kante);
    led.setMaximumSize(kante, kante);
    led.setze_dunkelfaktor(300);
    const auto eintrag = [&](int regelwerk, bool bestanden) {
        if (!liste || regelwerk < 1 || regelwerk > 4) return;
        led.setze_ok_farbe(bestanden);
        liste->addItem(new QListWidgetItem(QIcon(led.grab()), tr(REGELWERKE[regelwerk])));
    };
    bool gesamt = false;
    int gezaehlt = 0;
    for (const auto& [regelwerk, bestanden] : ergebnis) {
        if (regelwerk == 0) {
            gesamt = bestanden;
            continue;
        }
        ++gezaehlt;
        if (!bestanden) eintrag(regelwerk, false);
    }
    for (const auto& [regelwerk, bestanden] : ergebnis)
        if (regelwerk != 0 && bestanden) eintrag(regelwerk, true);
    if (liste && gezaehlt == 0) liste->hide();
    if (auto* pruef = fbuttons->findChild<CLed*>(QStringLiteral("fpruefLed"))) pruef->setze_ok_farbe(gesamt);
}

void CNetzDat::slot_pruefbericht()
{
    const CQString text = pruefe_netz();
    if (text.isEmpty()) return;
    const QString seite = QStringLiteral("<center><h1>") + tr("Prüfbericht Netz") + QStringLiteral("</h1></center>") +
                          CQHtml::ersetze_html_zeichen(text);
    auto* dialog = new CGBrowserDiag(this, CQString(tr("Bericht")));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->schreibe_ausgabedatei(seite, CQString("pruefbericht"));
    dialog->setWindowTitle(tr("Prüfbericht Netz"));
    dialog->show();
}

void CNetzDat::SlotSpeichern()
{
    // Only an editable form saves; the server checks right and lock again.
    if (!fnetzbasis || fnetzbasis->ist_schreibgeschuetzt()) return;
    // Collected and checked before the one save.
    pruefe_netz();
    const CQString fehler = CImport::SchreibeNetz(fnetzbasis, false, false);
    if (!fehler.isEmpty()) {
        CQCat::gib_instanz()->error(fehler);
        CQCat::gib_instanz()->error(CQString("CNetzDat::") + tr("Fehler beim Schreiben in DB"));
        zeige_protokollfenster();
        CQMessageBox::critical(this, gib_programmname(), CQString(tr("Fehler beim Schreiben in DB")));
        return;
    }
    uebernimm_aenderungsstempel();
    CQCat::gib_instanz()->info(
        CQString(tr("%1 Speichern Netz: %2")
                     .arg(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat),
                          fnetzbasis->gib_text(3, false))));
}

void CNetzDat::uebernimm_aenderungsstempel()
{
    // The server stamps the saved row; the record takes the stamp, so that
    // the next reading with lock does not count the own save as a change.
    if (!CSessionVars::gib_instanz().ist_client_modus() || !fnetzbasis || fnetzbasis->fiddatenbank < 0) return;
    if (auto gespeichert = CDatenFassade::gib_instanz().holeNetz(fnetzbasis->fiddatenbank)) {
        fnetzbasis->setze_zeitletzteaenderung(gespeichert->fzeitletzteaenderung);
        fnetzbasis->setze_userletzteaenderung(gespeichert->fuserletzteaenderung);
    }
}

QAbstractButton* CNetzDat::gib_schreiber_check() const
{
    return fbuttons ? fbuttons->findChild<QAbstractButton*>(QStringLiteral("fschreiberCheck")) : nullptr;
}

void CNetzDat::haken_weg()
{
    if (QAbstractButton* check = gib_schreiber_check()) {
        const QSignalBlocker sperre(check);
        check->setChecked(false);
    }
}

void CNetzDat::fordere_schreibberechtigung_an(int id, bool& gesperrt, CQString& name)
{
    bool lock = false;
    CQString meldung;
    if (!CZevavFassade::gib_instanz().schreibberechtigungNetz(id, true, lock, gesperrt, name, meldung)) {
        CQMessageBox::critical(gib_hauptwidget(), CQString("gRPC Failure"), CQString(KEINE_ANTWORT_VOM_SERVER));
        return;
    }
    if (!meldung.isEmpty())
        CQMessageBox::critical(gib_hauptwidget(), CQString("Fehler"), CQString("Antwort vom Server: ") + meldung);
}

void CNetzDat::Slotschreibberechtigung_toggled(bool an)
{
    if (!fnetzbasis) return;
    fnetzbasis->setze_schreibschutz(true);
    if (!an) {
        if (!fnetz_gesperrt) {
            CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler")),
                                   CQString(tr("Das Netz wird bereits bearbeitet von '%1' !")
                                                .arg(fnetzbasis->fuserletzteaenderung)));
            haken_weg();
            setze_titel();
        } else if (mit_datenbank()) {
            // Collected with the record open, then saved once with release.
            fnetzbasis->setze_schreibschutz(false);
            lese_formular();
            fnetzbasis->setze_schreibschutz(true);
            const CQString fehler = CImport::SchreibeNetz(fnetzbasis, false, true);
            if (fehler.isEmpty()) {
                uebernimm_aenderungsstempel();
                setze_titel();
                fnetz_gesperrt = false;
            } else {
                CQCat::gib_instanz()->error(fehler);
                CQCat::gib_instanz()->error(CQString("CNetzDat::") + tr("Fehler beim Schreiben in DB"));
                zeige_protokollfenster();
                CQMessageBox::critical(this, gib_programmname(), CQString(tr("Fehler beim Schreiben in DB")));
            }
        } else {
            fnetzbasis->setze_schreibschutz(false);
            lese_formular();
            CZeitVDN jetzt;
            jetzt.setze_jetzt();
            fnetzbasis->setze_zeitletzteaenderung(jetzt);
            fnetzbasis->setze_userletzteaenderung(gib_anwender());
            fnetzbasis->setze_schreibschutz(true);
            setze_titel();
        }
        schalte_schreibzustand();
        return;
    }

    // A lock the form still holds (its release failed) is its own: asking
    // again would be refused and lose it.
    const bool schon_gesperrt = fnetz_gesperrt;
    CQString name = gib_anwender();
    if (!schon_gesperrt) fordere_schreibberechtigung_an(fnetzbasis->fiddatenbank, fnetz_gesperrt, name);
    if (!fnetz_gesperrt) {
        CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler")),
                               CQString(tr("Das Netz wird bereits bearbeitet von '%1' !").arg(name)));
        haken_weg();
        schalte_schreibzustand();
        return;
    }
    if (fnetzbasis->ist_jahr_gesperrt()) {
        haken_weg();
        CQMessageBox::warning(this, CQString(tr("Eingabesperre")),
                              CQString(tr("Das Jahr %1 ist gesperrt.\nBitte wenden Sie sich an den "
                                          "Orvesta-Administrator !")
                                           .arg(fnetzbasis->schluessel.jahr)));
        return;
    }
    if (fnetzbasis->ist_oe_schema() && fnetzbasis->ist_xuev_ns_netz() && fnetzbasis->schluessel.jahr > 2014) {
        haken_weg();
        return;
    }
    if (mit_datenbank() && !schon_gesperrt) {
        bool islocked = false;
        bool modified = false;
        const CQString fehler =
            CImport::LeseNetz(fnetzbasis->schluessel, fnetzbasis->fzeitletzteaenderung, true, islocked, modified);
        if (fehler.isEmpty()) {
            fnetzbasis->setze_schreibschutz(false);
        } else {
            CQCat::gib_instanz()->error(fehler);
            CQCat::gib_instanz()->error(CQString("CNetzDat::") + tr("Fehler beim Lesen aus DB"));
            CQMessageBox::critical(this, gib_programmname(), CQString(tr("Fehler beim Lesen aus Datenbank")));
        }
        if (fvirtuell)
            zeige_virtuelles_netz(fvirtuellesnetz, true);
        else
            zeige_netz(fnetz, true);
        setze_titel();
        if (modified)
            CQMessageBox::information(this, gib_programmname(),
                                      CQString(tr("Das Netz wurde seit dem letzten Lesen von ") +
                                               QStringLiteral("'%1'").arg(fnetzbasis->fuserletzteaenderung) +
                                               tr(" bearbeitet !")));
    } else {
        fnetzbasis->setze_schreibschutz(false);
    }
    if (!fnetzbasis->ist_schreibgeschuetzt()) {
        const CSchluessel& k = fnetzbasis->schluessel;
        setze_erfassungsjahr(k.jahr);
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", k.evunummer);
        setze_netz_zuletzt_verwendet(k.netz_nr);
    }
    schalte_schreibzustand();
}

void setze_netz_zuletzt_verwendet(const CQString& text)
{
    setze_einstellung_wert("/Orvesta/netz_zuletzt_verwendet", text);
}

void CNetzDat::schalte_schreibzustand()
{
    const bool editierbar = fnetzbasis && !fnetzbasis->ist_schreibgeschuetzt();
    if (ftabs) setze_eingaben_aktiv(ftabs, editierbar);
    if (frechte) frechte->setze_netzverwaltung_schreibberechtigung(editierbar);
    if (fnetzhead) setze_eingaben_aktiv(fnetzhead, editierbar);
}

void CNetzDat::slot_neuernetzname(const QString& text)
{
    if (fnetzbasis) fnetzbasis->fbeschr = CQString(text);
}

void CNetzDat::slot_neuerbetriebsstuetzpunkt(const QString& text)
{
    if (fnetzbasis) fnetzbasis->fbetriebsstuetzpunkt = CQString(text);
}

void CNetzDat::setze_mailadresse(const QString& text, bool intern)
{
    if (!fnetzbasis || gib_ovmisc_kundenversion() != 24) return;
    QStringList teile = QString(fnetzbasis->fbetriebsstuetzpunkt).split(QLatin1Char('#'));
    while (teile.size() < 2) teile << QString();
    teile[intern ? 0 : 1] = text;
    fnetzbasis->fbetriebsstuetzpunkt = CQString(teile[0] + QLatin1Char('#') + teile[1]);
}

void CNetzDat::slot_mailintern(const QString& text)
{
    setze_mailadresse(text, true);
}

void CNetzDat::slot_mailextern(const QString& text)
{
    setze_mailadresse(text, false);
}

QComboBox* CNetzDat::gib_bna_betriebsnummer_feld() const
{
    QWidget* seite = (fnetzbasis && fnetzbasis->fschema != 0 &&
                      (fnetzbasis->schluessel.spgruppe != 0 || fnetzbasis->fschema == 4))
                         ? fallg_b
                         : fallg_a;
    return seite ? seite->findChild<QComboBox*>(QStringLiteral("cNABNA_EVU")) : nullptr;
}

QComboBox* CNetzDat::gib_bna_netznummer_feld() const
{
    QWidget* seite = (fnetzbasis && fnetzbasis->fschema != 0 &&
                      (fnetzbasis->schluessel.spgruppe != 0 || fnetzbasis->fschema == 4))
                         ? fallg_b
                         : fallg_a;
    return seite ? seite->findChild<QComboBox*>(QStringLiteral("cNABNA_Netz")) : nullptr;
}

void CNetzDat::setze_strukturdaten_button() {}

void CNetzDat::richte_bna_felder_ein()
{
    setze_strukturdaten_button();
    if (!fnetz || (fnetzbasis && fnetzbasis->ist_oe_schema())) return;
    QComboBox* evu = gib_bna_betriebsnummer_feld();
    QComboBox* netz = gib_bna_netznummer_feld();
    if (!evu || !netz) return;
    if (!fbna_verbunden) {
        fbna_verbunden = true;
        connect(evu, &QComboBox::editTextChanged, this, &CNetzDat::slot_BNA_EVUNr);
        connect(netz, &QComboBox::editTextChanged, this, &CNetzDat::slot_BNA_NetzNr);
        connect(evu, QOverload<int>::of(&QComboBox::activated), this, &CNetzDat::slot_BNA_EVUNr_a);
        connect(netz, QOverload<int>::of(&QComboBox::activated), this, &CNetzDat::slot_BNA_NetzNr_a);
    }
    CQString zeigen = fnetz->fBNA_EVUNr;
    const CQString netznummer = fnetz->fBNA_NetzNr;
    {
        const QSignalBlocker s1(evu), s2(netz);
        evu->clear();
        netz->clear();
        if (!zeigen.isEmpty()) evu->addItem(zeigen);
        if (!netznummer.isEmpty()) netz->addItem(netznummer);
    }
    if (!fnetzbasis->ist_schreibgeschuetzt()) {
        const CQString zugeordnet = CNetzBetreiberData::gib_bna_evunr(fnetz->schluessel.evunummer);
        if (zugeordnet.isEmpty()) {
            for (const CNetzZeiger& n : gib_netzliste()) {
                if (!n || n->schluessel.jahr <= 2008 || n->schluessel.evunummer != fnetz->schluessel.evunummer ||
                    n->fBNA_EVUNr.isEmpty())
                    continue;
                evu->addItem(n->fBNA_EVUNr);
                if (zeigen.isEmpty()) zeigen = n->fBNA_EVUNr;
                break;
            }
        } else {
            if (zugeordnet != fnetz->fBNA_EVUNr) evu->addItem(zugeordnet);
            fuelle_bna_netznummern();
        }
    }
    const QSignalBlocker s1(evu);
    if (!zeigen.isEmpty()) evu->setCurrentText(zeigen);
    if (!fnetz->fBNA_NetzNr.isEmpty()) {
        const QSignalBlocker s2(netz);
        netz->setCurrentText(fnetz->fBNA_NetzNr);
    }
    if (!fnetzbasis->ist_schreibgeschuetzt() && !zeigen.isEmpty() && zeigen != fnetz->fBNA_EVUNr &&
        ist_gueltige_bna_nummer(zeigen))
        fnetz->fBNA_EVUNr = zeigen;
}

void CNetzDat::fuelle_bna_netznummern()
{
    QComboBox* feld = gib_bna_netznummer_feld();
    if (!feld || !fnetz) return;
    const QSignalBlocker sperre(feld);
    feld->clear();
    if (!fnetz->fBNA_NetzNr.isEmpty()) feld->addItem(fnetz->fBNA_NetzNr);
    if (!fnetzbasis->ist_schreibgeschuetzt()) {
        const CQString& evunummer = fnetz->schluessel.evunummer;
        const CQString liste = CNetzBetreiberData::gib_bna_netznr(evunummer);
        const bool bekannt = CNetzBetreiberData::gib_betreiber(evunummer) != nullptr;
        const CQString vorgabe = vorgabe_bna_netznummer(fnetz->fBNA_NetzNr, bekannt, liste);
        if (vorgabe != fnetz->fBNA_NetzNr) {
            fnetz->fBNA_NetzNr = vorgabe;
            feld->clear();
            feld->addItem(vorgabe);
        }
        for (const QString& nummer : teile_bna_netznummern(liste))
            if (nummer != fnetz->fBNA_NetzNr) feld->addItem(nummer);
    }
    if (!fnetz->fBNA_NetzNr.isEmpty()) feld->setCurrentText(fnetz->fBNA_NetzNr);
}

void CNetzDat::slot_BNA_EVUNr(const QString& text)
{
    if (!fnetz || fnetzbasis->ist_schreibgeschuetzt()) return;
    const CQString& evunummer = fnetz->schluessel.evunummer;
    const SBnaBetriebsnummer e =
        pruefe_bna_betriebsnummer(CQString(text), CNetzBetreiberData::gib_bna_evunr(evunummer), fnetz->fBNA_EVUNr);
    if (e.meldung)
        CQMessageBox::critical(this, CQString(tr("BNetzA Betriebsnummer")),
                               CQString(tr("Betriebsnummer '%1' ist dem Netzbetreiber '%2' nicht zugeordnet !")
                                            .arg(text, evunummer)));
    fnetz->fBNA_EVUNr = e.speichern;
    if (e.zuruecksetzen)
        if (QComboBox* feld = gib_bna_betriebsnummer_feld()) {
            const QSignalBlocker sperre(feld);
            feld->setCurrentText(e.speichern);
        }
    fuelle_bna_netznummern();
}

void CNetzDat::slot_BNA_NetzNr(const QString& text)
{
    if (!fnetz || fnetzbasis->ist_schreibgeschuetzt()) return;
    const SBnaNetznummer e = pruefe_bna_netznummer(
        CQString(text), CNetzBetreiberData::gib_bna_netznr(fnetz->schluessel.evunummer), fnetz->fBNA_NetzNr);
    if (e.warnung)
        CQMessageBox::warning(this, CQString(tr("BNetzA Netznummer")),
                              CQString(tr("Netznummer '%1' ist nicht die Standard BNetzA Netznummer (=1) !")
                                           .arg(text)));
    fnetz->fBNA_NetzNr = e.speichern;
    if (e.zuruecksetzen)
        if (QComboBox* feld = gib_bna_netznummer_feld()) {
            const QSignalBlocker sperre(feld);
            feld->setCurrentText(e.speichern);
        }
    setze_strukturdaten_button();
}

void CNetzDat::slot_BNA_EVUNr_a()
{
    if (QComboBox* feld = gib_bna_betriebsnummer_feld()) slot_BNA_EVUNr(feld->currentText());
}

void CNetzDat::slot_BNA_NetzNr_a()
{
    if (QComboBox* feld = gib_bna_netznummer_feld()) slot_BNA_NetzNr(feld->currentText());
}

void CNetzDat::slot_vorjahreswerte()
{
    if (!fnetz || fnetzbasis->ist_schreibgeschuetzt()) return;
    const CSchluessel k = schluessel_aus_kopf();
    CSchluessel p = k;
    p.jahr = k.jahr > 0 ? k.jahr - 1 : 0;
    const CNetzZeiger vorjahresnetz = gib_netzdaten_zu_schluessel(p);
    // Never the record shown: the previous year is only read.
    const CNetzWerte v = ::lese_netzwerte(vorjahresnetz.get() == fnetz.get() ? nullptr : vorjahresnetz.get(), p);
    zeige_vorjahreswerte(v);
    const QString jahr = QString::number(p.jahr);
    if (v.fjahr.isEmpty()) {
        CQMessageBox::information(this, gib_programmname(),
                                  CQString(tr("Kein entsprechendes Netz in ") + jahr + tr(" gefunden !")));
        return;
    }
    if (!hat_quantitative_daten(v)) {
        CQMessageBox::information(this, gib_programmname(),
                                  CQString(tr("Keine quantitativen Daten im Netz in ") + jahr + tr(" gefunden !")));
        return;
    }
    CNetzWerte c = ::lese_netzwerte(fnetz.get(), k);
    lese_bestandsseiten(c);
    bool mischen = false;
    if (hat_quantitative_daten(c)) {
        CQMessageBox frage(QMessageBox::Question, gib_programmname(),
                           tr("Im Netz sind bereits quantitative Netzdaten vorhanden !") +
                               tr("\nMischen: nur Werte übernehmen, welche noch nicht vorhanden sind"),
                           QMessageBox::NoButton, this);
        QAbstractButton* ueber = frage.addButton(tr("Überschreiben"), QMessageBox::AcceptRole);
        QAbstractButton* misch = frage.addButton(tr("Mischen"), QMessageBox::AcceptRole);
        QPushButton* abbruch = frage.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
        frage.setDefaultButton(abbruch);
        frage.setEscapeButton(abbruch);
        frage.exec();
        if (frage.clickedButton() == misch) {
            mischen = true;
            mische_vorjahreswerte(v, c, fnetz->ist_schema_i());
            schreibe_netzwerte(k, c, fnetz);
        } else if (frage.clickedButton() == ueber) {
            schreibe_netzwerte(k, v, fnetz);
        } else {
            return;
        }
    } else {
        schreibe_netzwerte(k, v, fnetz);
    }
    if (auto vorjahr_voll = std::dynamic_pointer_cast<CGGDatensatz>(vorjahresnetz)) {
        if (vorjahr_voll != fnetz)
            fnetz->setze_komponenten(
                uebernimm_komponenten(fnetz->fkomponenten, vorjahr_voll->fkomponenten, mischen), true);
    }
    fuelle_seiten(k, true);
    if (frechte && vorjahresnetz && vorjahresnetz != fnetzbasis) {
        if (kopiere_netzrechte(*vorjahresnetz, *fnetzbasis)) {
            frechte->zeige_netzrechte(fnetzbasis->fiddatenbank, k);
        } else {
            CQCat::gib_instanz()->error(CQString(tr("Fehler beim Kopieren der Netzrechte")));
            zeige_protokollfenster();
            CQMessageBox::critical(this, CQString(tr("Netz kopieren")),
                                   CQString(tr("Beim Kopieren der Netzrechte sind Fehler aufgetreten !")));
        }
    }
}

void CNetzDat::tabbarselected_slot() {}

void CNetzDat::SlotExit()
{
    close();
}

void CNetzDat::closeEvent(QCloseEvent* ereignis)
{
    if (fnetzentgelt_geaendert) {
        const CQString text = CImport::lese_netzentgeltfaktoren();
        if (!text.isEmpty())
            protokolliere_meldung(3, funktion_klasse(), CQString("lese_netzentgeltfaktoren"), text);
        fnetzentgelt_geaendert = false;
    }
    if (fmdifenster) {
        CQMdiSubWindow* fenster = fmdifenster;
        fmdifenster = nullptr;
        fenster->schliesse();
    }
    zaehle_fenster_ab();
    ereignis->accept();
}

void CNetzDat::resizeEvent(QResizeEvent* ereignis)
{
    CWidget::resizeEvent(ereignis);
}
