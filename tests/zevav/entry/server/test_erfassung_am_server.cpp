// The fault entry form against kora_server as a process: this test program
// is the desktop (client mode, logged in as "anna"); the network comes from
// an exchange file, the fault is created on the server, edited in the form,
// saved, closed and opened again; a second desktop ("bernd") sees the lock.
// The fault comes from the new-fault dialog, as the module's command makes it.
// The short report window runs with server and desktop in customer version 2.
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"
#include "tests/support/formpruefung.h"
#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/austausch_import.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/entry/cmurvaskkurzmeldungwidgetimpl.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/neuestoerung_dialog.h"
#include "zevav/entry/neuestoerung_form.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTextEdit>
#include <QThread>
#include <QTimeEdit>
#include <QTimer>

#include <csignal>

namespace {

using entry_am_server::CDesktopKundenversion;

using orvesta::test::CKoraKlient;
using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// The network exchange file of the operator "0012": one medium-voltage
// network "7" of 2024.
class CHauptfenster;

// The server folder with the imported network; the fault comes later.
class ErfassungAmServer : public entry_am_server::NetzAmServer {
protected:
    void SetUp() override
    {
        NetzAmServer::SetUp();
        // Sessions without a call for a minute end.
        schreibe_einstellungen("OV2-Mask = 127.0.0.1\nOV2-Port = 0\nOV2-Session-Leerlauf = 1\n");
    }
    // The short report window on a new fault (below).
    void pruefe_kurzmeldung(CHauptfenster& haupt, const std::shared_ptr<CGGDatensatz>& netz,
                            std::vector<std::unique_ptr<CStoerung>>& gespeichert);
    // The id of the short report's fault.
    int fkurzmeldung_id = -1;
};

// The server in customer version 2.
class KurzmeldungAmServer : public ErfassungAmServer {
protected:
    void SetUp() override
    {
        ErfassungAmServer::SetUp();
        if (HasFatalFailure()) return;
        schreibe_steuerdatei(fstrom_name, 2);
    }
};

// This program as the desktop of the user at the server: client mode, the
// connection to the address, logged in; logged off at the end.
class CAnmeldung {
public:
    CAnmeldung(const QString& ziel, const char* anwender, const char* kennwort)
        : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        QMap<QString, QString> e;
        e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
        e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
        CClientVerbindung::setze_einstellungen_fuer_test(e);
        CAnmeldeFassade& f = CAnmeldeFassade::gib_instanz();
        CInitAntwort init;
        if (!f.holeInit(CQString(anwender), init)) return;
        fid = init.user_id;
        bool ok = false;
        fangemeldet = f.makeSession(CQString(anwender), fid, CQString("pc-form"), CQString(kennwort)) &&
                      f.login(fid, CQString("pc-form"), ok) && ok;
        setze_anwender(CQString(anwender));
        setze_mit_datenbank(true);
    }
    ~CAnmeldung()
    {
        if (fangemeldet) CAnmeldeFassade::gib_instanz().logoff(-1);
        setze_mit_datenbank(false);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    bool ist_angemeldet() const { return fangemeldet; }

private:
    int fmodus;
    int fid = -1;
    bool fangemeldet = false;
};

// The main window with its MDI area, as the module's forms find them.
class CHauptfenster {
public:
    CHauptfenster()
    {
        fmdi = new QMdiArea(&fhaupt);
        fhaupt.setCentralWidget(fmdi);
        fhaupt.resize(1200, 900);
        setze_hauptwidget(&fhaupt);
        setze_mdi_bereich(fmdi);
    }
    ~CHauptfenster()
    {
        for (QMdiSubWindow* f : fmdi->subWindowList()) delete f;
        setze_mdi_bereich(nullptr);
        setze_hauptwidget(nullptr);
    }
    // A form for the fault, as the module opens one.
    CStoerungserfassungWidgetImpl* oeffne(CStoerung* stoerung)
    {
        auto* form = new CStoerungserfassungWidgetImpl(fmdi, CQString("CStoerungsfenster"));
        const bool ohne_meldung = true;
        form->zeige_stoerung(stoerung, &ohne_meldung);
        form->zeige_fenster();
        return form;
    }
    QMainWindow fhaupt;
    QMdiArea* fmdi = nullptr;
};

// The short report window on a new fault: the server stores it
// locked for this session; edited and closed, the fault is written and
// released; read again from the server it shows what was entered, and a
// read-only view takes no lock.
void ErfassungAmServer::pruefe_kurzmeldung(CHauptfenster& haupt, const std::shared_ptr<CGGDatensatz>& netz,
                                           std::vector<std::unique_ptr<CStoerung>>& gespeichert)
{
    registriere_kurzmeldung();
    auto* st = new CStoerung(0, netz->schluessel.spgruppe);
    gespeichert.emplace_back(st);
    st->setze_schluessel(netz->schluessel);
    st->setze_gg(netz);
    st->setze_o(CQString("K-1"));
    st->setze_ta(CZeitVDN(5, 3, 2024, 23, 30, 0, 0));
    st->neuer_fehlerort(true);
    ASSERT_EQ(CImport::o2_client_neueStoerung(*st), CQString());
    const int id = st->gib_iddatenbank();
    ASSERT_GT(id, 0);
    fkurzmeldung_id = id;
    const QString sperre = QStringLiteral("SELECT sperre, namelock FROM ux_stoerungen WHERE stid=%1").arg(id);
    EXPECT_EQ(zwei_werte(sperre), QStringLiteral("X/anna"));
    st->setze_schreibschutz(false);
    st->setze_schreibrechte(true);

    const auto& erzeuge = gib_zevav_anbindung().erzeuge_kurzmeldungsform;
    auto* w = qobject_cast<CMurvaskKurzmeldungWidgetImpl*>(
        erzeuge(haupt.fmdi, CQString("CKurzmeldungsfenster"), 2, st, QVariant(1)));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->form.fschreibberCheck->isChecked());
    w->form.fbetriebsmittel->setText(QStringLiteral("Muffe"));
    w->form.fanzahlstat->setText(QStringLiteral("12"));
    w->form.fwv1timeEdit->setTime(QTime(0, 15));
    w->form.bemerkungentextEdit->setPlainText(QStringLiteral("Bagger"));
    fboxen.leere();
    w->gib_subfenster()->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(haupt.fmdi->subWindowList().isEmpty());
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
    EXPECT_EQ(zwei_werte(sperre).section(QLatin1Char('/'), 0, 0), QStringLiteral("NULL"));
    EXPECT_TRUE(st->ist_schreibgeschuetzt());

    bool gelockt = false, geaendert = false;
    CStoerung* wieder = nullptr;
    CQString fehler;
    ASSERT_TRUE(CZevavFassade::gib_instanz().LeseEineStoerung(id, CZeitVDN(), false, gelockt, geaendert, wieder,
                                                              fehler));
    ASSERT_NE(wieder, nullptr) << fehler.toStdString();
    gespeichert.emplace_back(wieder);
    EXPECT_FALSE(gelockt);
    EXPECT_EQ(wieder->gib_vadrofomess(), CQString("Muffe"));
    EXPECT_EQ(wieder->gib_anzahl_awe(), 12u);
    EXPECT_EQ(wieder->gib_km_vuende1(), CZeitVDN(6, 3, 2024, 0, 15, 0, 0));
    EXPECT_EQ(wieder->gib_bemerkung3(), CQString("Bagger"));
    wieder->setze_schreibschutz(true);
    auto* v = qobject_cast<CMurvaskKurzmeldungWidgetImpl*>(
        erzeuge(haupt.fmdi, CQString("CKurzmeldungsfenster"), 2, wieder, QVariant(0)));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->form.fbetriebsmittel->text(), QStringLiteral("Muffe"));
    EXPECT_EQ(v->form.fwv1timeEdit->time(), QTime(0, 15));
    EXPECT_FALSE(v->form.fschreibberCheck->isChecked());
    v->gib_subfenster()->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(zwei_werte(sperre).section(QLatin1Char('/'), 0, 0), QStringLiteral("NULL"));
}

CTextEdit* bemerkung(CStoerungserfassungWidgetImpl& form) { return form.gib_bemerkungtab()->fedit; }

TEST_F(ErfassungAmServer, BearbeitenSichernWiederOeffnenUndSperren)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    CAnmeldung anna(ziel, "anna", "Kennwort-Anna");
    ASSERT_TRUE(anna.ist_angemeldet());
    // The desktop's services of the server (rights asked of it), as
    // OrvestaQt registers them.
    registriere_zevav_client();
    // The faults stay with the store (here the test), after every form.
    std::vector<std::unique_ptr<CStoerung>> gespeichert;
    CHauptfenster haupt;

    // The network as the desktop holds it after reading it from the server.
    const auto netz = std::make_shared<CGGDatensatz>();
    netz->schluessel = fschluessel;
    netz->fiddatenbank = fnetz_id;
    gib_netzliste().push_back(netz);
    // The new-fault dialog offers the network and creates the fault.
    CStoerung* st = nullptr;
    {
        CNeueStoerungDialog dialog(&haupt.fhaupt);
        EXPECT_EQ(dialog.gib_form().fnbCombo->currentText().section(QLatin1Char(' '), 0, 0), QString(fschluessel.evunummer));
        dialog.gib_form().fstoerungsnmrEdit->setText(QStringLiteral("E-1"));
        dialog.ok_clicked_slot();
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << fboxen.texte().join('|').toStdString();
        st = dialog.gib_stoerung();
    }
    ASSERT_NE(st, nullptr);
    gespeichert.emplace_back(st);
    auto& alle = gib_alle_stoerungen();
    alle.erase(std::remove(alle.begin(), alle.end(), st), alle.end());
    EXPECT_EQ(st->gib_o(), CQString("E-1"));
    EXPECT_EQ(st->gib_netz(), netz);
    st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
    st->setze_bemerkung(CQString("gemeldet"));
    // The module's creation path: the server stores the new fault, locked
    // for this session; the module opens it for writing.
    ASSERT_EQ(CImport::o2_client_neueStoerung(*st), CQString());
    fstoerung_id = st->gib_iddatenbank();
    ASSERT_GT(fstoerung_id, 0);
    EXPECT_EQ(sperre_der_stoerung(), QStringLiteral("X/anna"));
    st->setze_schreibschutz(false);
    CStoerungserfassungWidgetImpl* form = haupt.oeffne(st);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(form));
    ASSERT_FALSE(st->ist_schreibgeschuetzt());
    EXPECT_TRUE(form->fschreibberCheck->isChecked());

    // Changed and saved: stored, the lock stays with the form.
    bemerkung(*form)->setText(QStringLiteral("im Formular geändert"));
    form->findChild<CSpeicherLabel*>()->fstoreButton->click();
    const QString abfrage = QStringLiteral("SELECT coment, sperre FROM ux_stoerungen WHERE stid=%1").arg(fstoerung_id);
    EXPECT_EQ(zwei_werte(abfrage), QStringLiteral("im Formular geändert/X"));
    EXPECT_FALSE(st->ist_schreibgeschuetzt());

    // A second desktop sees it locked: it reads it, but gets no lock.
    CKoraKlient bernd(ziel);
    ASSERT_TRUE(bernd.melde_an("bernd", "Kennwort-Bernd").ok());
    o2_zevav::MLeseEineStoerungAntwort gelesen;
    ASSERT_TRUE(bernd.lese(fstoerung_id, gelesen).ok());
    EXPECT_TRUE(gelesen.islocked());
    o2_zevav::MLockStoerungAntwort fremd;
    ASSERT_TRUE(bernd.sperre(fstoerung_id, fremd).ok());
    EXPECT_TRUE(fremd.islocked());

    // Changed again and closed: the close question is answered with Save;
    // written, the lock released.
    bemerkung(*form)->setText(QStringLiteral("beim Schließen gesichert"));
    fboxen.leere();
    form->gib_subfenster()->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fboxen.texte(), QStringList{QStringLiteral("Das Bearbeitungsfenster wird geschlossen.")});
    EXPECT_EQ(zwei_werte(abfrage), QStringLiteral("beim Schließen gesichert/NULL"));
    EXPECT_TRUE(haupt.fmdi->subWindowList().isEmpty());

    // Opened again as the module reads it: the values saved, read-only,
    // until write mode takes the lock again.
    bool gelockt = false, geaendert = false;
    CStoerung* wieder = nullptr;
    CQString fehler;
    ASSERT_TRUE(CZevavFassade::gib_instanz().LeseEineStoerung(fstoerung_id, CZeitVDN(), false, gelockt, geaendert,
                                                              wieder, fehler));
    ASSERT_NE(wieder, nullptr) << fehler.toStdString();
    gespeichert.emplace_back(wieder);
    EXPECT_FALSE(gelockt);
    wieder->setze_schreibschutz(true);
    form = haupt.oeffne(wieder);
    EXPECT_EQ(bemerkung(*form)->toPlainText(), QStringLiteral("beim Schließen gesichert"));
    EXPECT_EQ(wieder->gib_o(), CQString("E-1"));
    EXPECT_EQ(wieder->gib_ta(), CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
    EXPECT_FALSE(form->fschreibberCheck->isChecked());
    form->fschreibberCheck->click();
    EXPECT_FALSE(wieder->ist_schreibgeschuetzt());
    EXPECT_EQ(zwei_werte(abfrage), QStringLiteral("beim Schließen gesichert/X"));
    EXPECT_FALSE(bernd.sperre(fstoerung_id, fremd).ok() && !fremd.islocked());

    const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/stoerungserfassung_schreibmodus.png");
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(form->grab().save(bild));

    // Closed without the question: saved and released.
    setze_einstellung_wert("/Orvesta/Abfrage_beim_Schliessen", false);
    bemerkung(*form)->setText(QStringLiteral("ohne Frage gesichert"));
    fboxen.leere();
    form->gib_subfenster()->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
    EXPECT_EQ(zwei_werte(abfrage), QStringLiteral("ohne Frage gesichert/NULL"));
    setze_einstellung_wert("/Orvesta/Abfrage_beim_Schliessen", true);

    // A desktop that dies with the lock: the server ends its idle session
    // and releases the lock.
    ASSERT_TRUE(bernd.sperre(fstoerung_id, fremd).ok());
    EXPECT_FALSE(fremd.islocked());
    EXPECT_EQ(zwei_werte(abfrage), QStringLiteral("ohne Frage gesichert/X"));
    QThread::sleep(62);
    CKoraKlient carla(ziel);
    ASSERT_TRUE(carla.melde_an("carla", "Kennwort-Carla").ok());
    EXPECT_EQ(zwei_werte(abfrage), QStringLiteral("ohne Frage gesichert/NULL"));
    auto& netze = gib_netzliste();
    netze.erase(std::remove(netze.begin(), netze.end(), netz), netze.end());
}

// Server and desktop in customer version 2 (the server takes the session's
// version, which the desktop sends when it logs on): the short report's
// members are in the fault's row and come back from a new server process
// that reads them from the database.
TEST_F(KurzmeldungAmServer, SpaltenDerKundenversionImDatensatz)
{
    CDesktopKundenversion kunde(2);
    std::vector<std::unique_ptr<CStoerung>> gespeichert;
    const auto netz = std::make_shared<CGGDatensatz>();
    netz->schluessel = fschluessel;
    netz->fiddatenbank = fnetz_id;
    gib_netzliste().push_back(netz);
    QString ziel;
    {
        CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
        ASSERT_TRUE(kora.ist_gestartet());
        ziel = warte_auf_bereitschaft(kora);
        ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
        // The desktop's connection is made once per process (ctest starts
        // every test in a process of its own).
        QMap<QString, QString> e;
        e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
        e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
        CClientVerbindung::setze_einstellungen_fuer_test(e);
        if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
            GTEST_SKIP() << "Verbindung schon zu einem anderen Server: Test allein starten";
        {
            CAnmeldung anna(ziel, "anna", "Kennwort-Anna");
            ASSERT_TRUE(anna.ist_angemeldet());
            registriere_zevav_client();
            CHauptfenster haupt;
            pruefe_kurzmeldung(haupt, netz, gespeichert);
        }
        kora.signal(SIGTERM);
        EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
    }
    ASSERT_GT(fkurzmeldung_id, 0);
    const QString zeile = QStringLiteral("SELECT %1 FROM ux_stoerungen WHERE stid=%2");
    EXPECT_EQ(zwei_werte(zeile.arg(QStringLiteral("km_bm, km_anzstat")).arg(fkurzmeldung_id)),
              QStringLiteral("Muffe/12"));
    EXPECT_EQ(zwei_werte(zeile.arg(QStringLiteral("km_bemerkung, km_vuende1")).arg(fkurzmeldung_id)),
              QStringLiteral("Bagger/2024-03-06 00:15:00"));

    // A new server process on the same address: the fault only in the
    // database.
    schreibe_einstellungen("OV2-Mask = 127.0.0.1\nOV2-Port = " + ziel.section(QLatin1Char(':'), 1, 1).toStdString() +
                           "\n");
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    ASSERT_EQ(warte_auf_bereitschaft(kora), ziel) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    CAnmeldung anna(ziel, "anna", "Kennwort-Anna");
    ASSERT_TRUE(anna.ist_angemeldet());
    bool gelockt = false, geaendert = false;
    CStoerung* wieder = nullptr;
    CQString fehler;
    ASSERT_TRUE(CZevavFassade::gib_instanz().LeseEineStoerung(fkurzmeldung_id, CZeitVDN(), false, gelockt, geaendert,
                                                              wieder, fehler));
    ASSERT_NE(wieder, nullptr) << fehler.toStdString();
    gespeichert.emplace_back(wieder);
    EXPECT_EQ(wieder->gib_vadrofomess(), CQString("Muffe"));
    EXPECT_EQ(wieder->gib_anzahl_awe(), 12u);
    EXPECT_EQ(wieder->gib_km_vuende1(), CZeitVDN(6, 3, 2024, 0, 15, 0, 0));
    EXPECT_EQ(wieder->gib_bemerkung3(), CQString("Bagger"));
    auto& netze = gib_netzliste();
    netze.erase(std::remove(netze.begin(), netze.end(), netz), netze.end());
}

}  // namespace
