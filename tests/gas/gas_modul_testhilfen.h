// The gas module object in the program's test main window: a database
// access whose answers the test sets (connected or not, refusals), entry
// forms that hold one record, a data dock that records what it is told,
// and a fixture that makes the module and takes its menus and toolbars
// out of the window again.
#pragma once

#include "tests/zevav/app/hauptfenster_testhilfen.h"

#include "gas/cux_gas.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"

#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <memory>
#include <vector>

namespace orvesta::test {

class CGasModulEnums : public CEnumInterface {
public:
    unsigned int gib_enumerator(const CQString& name) override { return gib_gas_bezeichner_nummer(name); }
    void ausgabe(std::ostream&) const override {}
};

class CGasModulMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

// Without database unless verbunden; refusals by text, calls counted.
class CGasModulZugriff : public CGasDatenbankZugriff {
public:
    CGasModulZugriff()
    {
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QLatin1String(GAS_BESCHREIBUNGSDATEI));
        QFile::remove(ziel);
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + QLatin1String(GAS_BESCHREIBUNGSDATEI), ziel);
        fstruktur = std::make_unique<CDBDatenstruktur>(CQString(GAS_BESCHREIBUNGSDATEI),
                                                       CQString(GAS_BESCHREIBUNGSVERSION), &fenums);
        setze_gas_datenbank_zugriff(this);
    }
    ~CGasModulZugriff() override
    {
        setze_gas_datenbank_zugriff(nullptr);
        fstruktur.reset();
        setze_db_misc_daten(nullptr);
    }
    CGasModulZugriff(const CGasModulZugriff&) = delete;
    CGasModulZugriff& operator=(const CGasModulZugriff&) = delete;

    CDBDatenstruktur* gib_datenstruktur() const override { return fstruktur.get(); }
    CCDataBase* gib_verbindung() const override { return nullptr; }
    unsigned int gib_spaltennummer(const CQString& b) const override { return gib_gas_bezeichner_nummer(b); }
    CQString gib_text_nicht_verbunden() const override { return CQString("Datenbank ist nicht verbunden !"); }
    bool ist_gas_datenbank_verbunden(bool) const override { return verbunden; }
    bool ist_gas_administrator() const override { return false; }
    bool ist_gas_codespalte(unsigned int) const override { return false; }
    unsigned int gib_gas_tabelle_zu_spalte(unsigned int) const override { return 99999999; }
    unsigned int gib_gas_spalte_zu_spaltenname(const CQString&) const override { return 99999999; }
    unsigned int gib_gas_spalte_in_tabelle(unsigned int, const CQString&) const override { return 99999999; }
    int zaehle_tabelle(unsigned int) override { return -1; }
    CQString create_in_db(CGasNetz&) override { return nein(); }
    CQString save_in_db(CGasNetz&, bool) override { return nein(); }
    CQString read_from_db(CGasNetz&) override { return nein(); }
    CQString lock_in_db(CGasNetz&, bool&, bool&) override { return nein(); }
    CQString ist_netz_gelockt(int) override { return CQString(); }
    CQString create_in_db(COdorierung&) override { return nein(); }
    CQString save_in_db(COdorierung&) override { return nein(); }
    CQString read_from_db(COdorierung&) override { return nein(); }
    CQString lock_in_db(COdorierung&, bool&, bool&) override { return nein(); }
    CQString ist_odierung_gelockt(int) override { return CQString(); }
    CQString loesche_odorierung(COdorierung&) override { return nein(); }
    CQString create_in_db(CGasStoerung& s) override
    {
        ++angelegt;
        if (anlegen_fehler.isEmpty()) s.setze_id(++fletzte_id);
        return anlegen_fehler;
    }
    CQString save_in_db(CGasStoerung&, bool) override
    {
        ++gesichert;
        return CQString();
    }
    CQString save_in_db_netzid(CGasStoerung&, unsigned int) override { return nein(); }
    CQString loesche_stoerung(CGasStoerung&) override { return nein(); }
    CQString lock_in_db(CGasStoerung&, bool& gelockt, bool& geaendert) override
    {
        ++gesperrt;
        gelockt = true;
        geaendert = false;
        return CQString();
    }
    CQString ist_stoerung_gelockt(unsigned int) override { return CQString(); }
    CQString ResetLock(CGasStoerung&) override { return CQString(); }
    bool CountLocks(bool, int&) override { return false; }
    bool CountLocksNetz(bool, int&) override { return false; }
    bool CountLocksOdorierung(bool, int&) override { return false; }
    bool DeleteLocksStoerung(bool, const CQString&) override { return false; }
    bool DeleteLocksNetz(bool, const CQString&) override { return false; }
    bool DeleteLocksOdorierung(bool, const CQString&) override { return false; }
    CGasSchluessel* gib_key_zu_id(unsigned int) override { return nullptr; }

    CQString delete_in_db(CGasNetz&) override
    {
        ++netz_zeilen_geloescht;
        return netz_loeschen_fehler;
    }
    CQString delete_in_db(CGasStoerung&) override
    {
        ++stoerung_zeilen_geloescht;
        return stoerung_loeschen_fehler;
    }
    std::vector<CGasStoerung*> gib_dbstoerungen(CQLogBase*, const CGasSchluessel*, const CQString&) override
    {
        return {};
    }

    bool verbunden = false;
    CQString anlegen_fehler;
    CQString netz_loeschen_fehler;
    CQString stoerung_loeschen_fehler;
    int angelegt = 0;
    int gesichert = 0;
    int gesperrt = 0;
    int netz_zeilen_geloescht = 0;
    int stoerung_zeilen_geloescht = 0;

private:
    static CQString nein() { return gib_text_gas_funktion_nicht_verfuegbar(); }
    CGasModulMisc fmisc;
    CGasModulEnums fenums;
    std::unique_ptr<CDBDatenstruktur> fstruktur;
    int fletzte_id = 100;
};

// An entry form holding one record; edit mode as the test sets it.
class CTestGasFormular : public QWidget, public CGasFormular {
public:
    CTestGasFormular(QMdiArea* mdi, EGasFormularArt art) : QWidget(mdi), fart(art), fmdi(mdi) {}
    EGasFormularArt gib_formularart() const override { return fart; }
    QWidget* gib_widget() override { return this; }
    CGasNetz* gib_netz() const override { return netz; }
    CGasStoerung* gib_stoerung() const override { return stoerung; }
    COdorierung* gib_odorierung() const override { return odorierung; }
    bool ist_in_bearbeitung() const override { return bearbeitung; }
    void uebernehme_eingaben() override { ++uebernommen; }
    void schreibberechtigung_toggled(bool an) override
    {
        ++umgeschaltet;
        bearbeitung = an;
    }
    void zeige_im_fenster() override
    {
        QMdiSubWindow* fenster = fmdi->addSubWindow(this);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->show();
        fmdi->setActiveSubWindow(fenster);
    }

    // A form closes its sub-window with itself.
    void closeEvent(QCloseEvent* ereignis) override
    {
        QWidget::closeEvent(ereignis);
        if (auto* fenster = qobject_cast<QMdiSubWindow*>(parentWidget())) fenster->close();
    }

    CGasNetz* netz = nullptr;
    CGasStoerung* stoerung = nullptr;
    COdorierung* odorierung = nullptr;
    bool bearbeitung = false;
    int uebernommen = 0;
    int umgeschaltet = 0;

private:
    EGasFormularArt fart;
    QMdiArea* fmdi;
};

inline void registriere_testformulare()
{
    registriere_gas_netzformular([](QMdiArea* mdi, CGasNetz* n, bool) -> CGasFormular* {
        auto* f = new CTestGasFormular(mdi, EGasFormularArt::netz);
        f->netz = n;
        return f;
    });
    registriere_gas_stoerungformular([](QMdiArea* mdi, CGasStoerung* s, bool) -> CGasFormular* {
        auto* f = new CTestGasFormular(mdi, EGasFormularArt::stoerung);
        f->stoerung = s;
        return f;
    });
    registriere_gas_odorierungformular([](QMdiArea* mdi, COdorierung* o, bool) -> CGasFormular* {
        auto* f = new CTestGasFormular(mdi, EGasFormularArt::odorierung);
        f->odorierung = o;
        return f;
    });
}

inline void entferne_testformulare()
{
    registriere_gas_netzformular(FGasNetzFormular());
    registriere_gas_stoerungformular(FGasStoerungFormular());
    registriere_gas_odorierungformular(FGasOdorierungFormular());
}

// Records what the module tells its data dock.
class CTestGasDock : public CGasDatenDock {
public:
    explicit CTestGasDock(QMainWindow* eltern) : fdock(new QDockWidget(eltern)) {}
    QDockWidget* gib_dockwidget() override { return fdock; }
    void setze_baumtab(int tab) override { ftab = tab; }
    int gib_baumtab() const override { return ftab; }
    void fuelle_baeume() override { ++gefuellt; }
    void waehle_netz(CGasNetz* n) override { gewaehlte_netze.push_back(n); }
    void entferne_netz(CGasNetz* n) override { entfernte_netze.push_back(n); }
    void entferne_stoerung(CGasStoerung* s) override { entfernte_stoerungen.push_back(s); }
    void fuege_stoerung_ein(CGasStoerung* s) override { eingefuegte_stoerungen.push_back(s); }
    CGasStoerung* naechste_stoerung(CGasStoerung*) override { return nullptr; }
    CGasStoerung* vorige_stoerung(CGasStoerung*) override { return nullptr; }

    QDockWidget* fdock;
    int ftab = 0;
    int gefuellt = 0;
    std::vector<CGasNetz*> gewaehlte_netze;
    std::vector<CGasNetz*> entfernte_netze;
    std::vector<CGasStoerung*> entfernte_stoerungen;
    std::vector<CGasStoerung*> eingefuegte_stoerungen;
};

// The window of the program's tests with one gas module object made for
// each test; its menus, toolbars and dock leave the window afterwards.
class GasModulTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        setze_kundenversion(kundenversion());
        fzugriff = std::make_unique<CGasModulZugriff>();
        registriere_gas_datendock([this](QMainWindow* eltern) -> CGasDatenDock* {
            fdock = std::make_unique<CTestGasDock>(eltern);
            return fdock.get();
        });
        modul = new CUX_Gas(fenster, fenster, true);
    }
    void TearDown() override
    {
        modul->schliesse_alle_fenster();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (CQMenu* m : {modul->gib_menue_netze(), modul->gib_menue_stoerungen(), modul->gib_menue_odorierungen(),
                          modul->gib_menue_auswertung(), modul->gib_menue_vadro(), modul->gib_menue_datentransfer(),
                          modul->gib_menue_importieren(), modul->gib_menue_exportieren()})
            delete m;
        for (CQToolBar* t : {modul->gib_toolbar_netze(), modul->gib_toolbar_stoerungen(),
                             modul->gib_toolbar_odorierungen(), modul->gib_toolbar_werkzeuge()})
            delete t;
        for (int i = 1; i <= 41; ++i) delete modul->gib_aktion(i);
        delete modul;
        if (fdock) delete fdock->fdock;
        fdock.reset();
        registriere_gas_datendock(FGasDatenDock());
        entferne_testformulare();
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        COdorierungen::loesche_alle();
        fzugriff.reset();
        setze_kundenversion(0);
        HauptfensterTest::TearDown();
    }
    virtual unsigned kundenversion() const { return 0; }

    QStringList menueleiste() const
    {
        QStringList texte;
        for (QAction* a : fenster->menuBar()->actions())
            if (a->isVisible()) texte << a->text();
        return texte;
    }

    CUX_Gas* modul = nullptr;
    std::unique_ptr<CTestGasDock> fdock;
    std::unique_ptr<CGasModulZugriff> fzugriff;
};

}  // namespace orvesta::test
