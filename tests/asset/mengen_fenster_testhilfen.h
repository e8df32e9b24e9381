// The quantity windows' test frame: the quantity catalogue and a voltage
// group catalogue ("2" = 20 kV), the current damage database over SQLite or
// MariaDB, a main window with an MDI area, and stored records.
#pragma once

#include "asset/cmengeobject.h"
#include "evaluations/cdyninfobasis.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"
#include "tests/asset/menge_testdatenbank.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cvdnmisc.h"

#include <QDir>
#include <QMainWindow>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {

// Construction swaps in the test's catalogue, MDI area and main widget and remembers the former
// ones; destruction swaps them back. Tests reach the windows' database through db() after
// ist_bereit() has returned true.
class CMengenFensterRahmen {
public:
    explicit CMengenFensterRahmen(CMengeTestDatenbank::EArt art = CMengeTestDatenbank::SQLite)
    {
        // A failed copy ends the constructor with fdb still null. gib_fehler() reads that null as
        // the missing catalogue, while a later database failure is reported with the text of fdb
        // itself.
        if (!kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf"))) return;
        fspannungen = std::make_unique<CDynInfoBasis>(CQString("Spannungsgruppe"));
        CInfoEintraege eintraege;
        for (const auto& [code, text] : {std::pair{"2", "20 kV"}, {"3", "110 kV"}}) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            e.fkurztext = CQString(text);
            e.flangtext = CQString(text);
            eintraege.push_back(e);
        }
        fspannungen->setze_eintraege(eintraege);
        // The former catalogue has to be fetched before the new one is set, or it could not be
        // restored. Only a raw pointer is handed over; fspannungen stays the owner.
        fvorher = CVDNmisc::gib_instanz()->gib_katalog(EVdnKatalog::Spannungsgruppe);
        CVDNmisc::gib_instanz()->setze_katalog(EVdnKatalog::Spannungsgruppe, fspannungen.get());
        fdb = std::make_unique<CMengeTestDatenbank>(art);
        fmdi = new QMdiArea(&ffenster);
        ffenster.setCentralWidget(fmdi);
        ffenster.resize(1400, 1000);
        // Both former pointers are saved before the setters replace them.
        falt_mdi = gib_mdi_bereich();
        falt_haupt = gib_hauptwidget();
        setze_mdi_bereich(fmdi);
        setze_hauptwidget(&ffenster);
    }
    // The body runs before the members are destroyed, so the window and the voltage catalogue
    // still exist while the global pointers are turned away from them. The database is released
    // while the test's catalogue is still set.
    ~CMengenFensterRahmen()
    {
        setze_mdi_bereich(falt_mdi);
        setze_hauptwidget(falt_haupt);
        fdb.reset();
        CVDNmisc::gib_instanz()->setze_katalog(EVdnKatalog::Spannungsgruppe, fvorher);
    }
    CMengenFensterRahmen(const CMengenFensterRahmen&) = delete;
    CMengenFensterRahmen& operator=(const CMengenFensterRahmen&) = delete;

    bool ist_bereit() const { return fdb && fdb->ist_bereit(); }
    QString gib_fehler() const { return fdb ? fdb->gib_fehler() : QStringLiteral("Katalog nicht kopiert"); }
    // Dereferences fdb unchecked, so it must not be called when the catalogue copy failed.
    CMengeTestDatenbank& db() { return *fdb; }
    QMdiArea* mdi() const { return fmdi; }

    // The voltage group is fixed at 20 kV, and fields without a parameter, such as the network
    // number, keep the value of a new key. ftyp2 is written as 0 when the caller leaves it out.
    static CBasisMengeKey schluessel(const char* evu, uint32_t jahr, uint32_t klasse, uint32_t unter, uint32_t typ1,
                                     uint32_t bjahr, uint32_t typ2 = 0)
    {
        CBasisMengeKey k;
        k.fnetzschluessel.evunummer = CQString(evu);
        k.fnetzschluessel.jahr = jahr;
        k.fnetzschluessel.spgruppe = E_SPG_20KV;
        k.fclass = klasse;
        k.fsubclass = unter;
        k.ftyp1 = typ1;
        k.ftyp2 = typ2;
        k.fbjahr = bjahr;
        return k;
    }

    // A stored record; the count or the value as its kind has it.
    static int speichere(const CBasisMengeKey& k, double wert)
    {
        CMengeObject o;
        o.setze_schluessel(k);
        o.setze_beschriftungen();
        // The flags are read after the key and the labels are set. A count loses its fraction in
        // the cast, so 12.7 is stored as 12, and wert must not be negative for such a kind.
        if (o.fmit_anzahl) o.setze_anzahl(static_cast<uint32_t>(wert));
        if (o.fmit_dwert) o.setze_dwert(wert);
        o.setze_ersteller(CQString("tester"));
        o.setze_aktuellanwender(CQString("tester"));
        // EXPECT_TRUE is used because ASSERT_TRUE would need a function returning void. After a
        // failure the id is therefore still returned, and the test runs on.
        EXPECT_TRUE(o.db_create(true)) << o.gib_fehlertext().toStdString();
        return o.gib_id();
    }

    // Rows of the quantity table.
    int anzahl_saetze() { return static_cast<int>(fdb->zeilen(QStringLiteral("SELECT id FROM %1").arg(fdb->tabelle())).size()); }

    // mkpath creates missing parent folders and also succeeds when the folder exists, so callers
    // can write to the returned path straight away.
    static QString artefakt(const char* name)
    {
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        return QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/") + QLatin1String(name);
    }

private:
    std::unique_ptr<CDynInfoBasis> fspannungen;
    CInfoBasisInterface* fvorher = nullptr;
    std::unique_ptr<CMengeTestDatenbank> fdb;
    QMainWindow ffenster;
    // Owned by ffenster through Qt's parent relation, so it is not deleted here.
    QMdiArea* fmdi = nullptr;
    QMdiArea* falt_mdi = nullptr;
    QWidget* falt_haupt = nullptr;
};

}  // namespace orvesta::test
