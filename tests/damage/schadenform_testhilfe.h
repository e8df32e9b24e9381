// Pieces of the tests of the damage entry form and the new-damage dialog:
// the shipped damage description over a SQLite damage database in the
// test's folder, the damage-location catalogue, network records in the
// network list, server mode with the session's rights, customer version
// and user kept and restored.
#pragma once

#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include "damage/csedatabase.h"

#include "users/rechte/caclright.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/schadensorte.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/gui/covmisc.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/model/ceingabeinterface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QWidget>

#include <memory>

namespace schadenform_test {

// Misc data of the description reader (no Austrian variant).
class CMiscDaten : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

// Each test runs in its own temporary folder with its own database file. What a test may vary is
// held in members that the installed functions read at call time: frecht for the rights and
// fschema_c for the capture scheme.
class FormTest : public orvesta::test::ImTempVerzeichnis {
protected:
    // The old global values are saved before they are replaced and before the first assertion,
    // because TearDown writes them back even after an early end.
    void SetUp() override
    {
        falt_misc = gib_db_misc_daten();
        setze_db_misc_daten(&fmisc);
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        frecht = 1;
        // frecht is read at each call, so a test changes the session's rights by assigning the
        // member, without installing a new source.
        setze_sitzungsrechte_quelle([this] { return SSitzungsrechte{1, frecht}; });
        fkundenversion = gib_ovmisc_kundenversion();
        fanwender = gib_anwender();
        setze_anwender(CQString("Anna"));
        falt_dienste = gib_schadenssatz_dienste();
        // Read at each call as well: setting fschema_c switches the scheme for forms that ask
        // afterwards.
        gib_schadenssatz_dienste().erfassungsschema_c = [this] { return fschema_c; };
        // Only remembered here; a test may switch field updates and TearDown puts the old state
        // back.
        faktualisierung_aus = ist_feldaktualisierung_aus();

        ASSERT_TRUE(QFile::copy(QString::fromStdString(orvesta::test::quellpfad("support/schaden_data.inf")),
                                fverz.qpfad(QStringLiteral("schaden_data.inf"))));
        fverbindung = std::make_unique<CCDataBase>(CQString("QSQLITE"), CQString("Schadenserfassung"),
                                                   CQString("schadenform_test"), false);
        fverbindung->setze_datenbankname(CQString(fverz.qpfad(QStringLiteral("schaeden.sqlite"))));
        QString fehler;
        ASSERT_TRUE(fverbindung->oeffne_datenbank(fehler, 0, true)) << fehler.toStdString();
        fdb = std::make_unique<CSEDataBase>(fverbindung.get());
        ASSERT_TRUE(lese_datenbankbeschreibung(fdb.get()));
        // The layout function captures this plain pointer by value, so it is valid only as long as
        // fdb holds the object.
        CSEDataBase* db = fdb.get();
        gib_schadenssatz_dienste().datenstruktur = [db] { return db->gib_datenstruktur(); };
        // False means that no table failed to be created.
        EXPECT_FALSE(fdb->erzeuge_fehlende_tabellen());
        setze_schadensdatenbank(db);

        CInfoBasis& orte = gib_eingebaute_infobasis("AnlageSchadensort");
        // Kept because setze_eintraege below replaces the whole catalogue, which the process
        // shares.
        falt_orte = orte.gib_eintraege();
        CInfoEintraege eintraege;
        // The four groups are the parent entries; the locations below name one of them in fvater.
        for (const char* gruppe : {"UW", "NST", "KA", "FL"}) {
            CInfoEintrag e;
            e.fcode = CQString(gruppe);
            e.fkurztext = CQString(gruppe);
            e.flangtext = CQString(gruppe);
            eintraege.push_back(e);
        }
        // Not every number in the range has a code; those without one are left out of the
        // catalogue.
        for (int n = 1; n <= 58; ++n) {
            const QString code = gib_anlagencode(n, false);
            if (code.isEmpty()) continue;
            CInfoEintrag e;
            // The first matching test decides, and whatever is neither substation, network station
            // nor cable plant falls into FL.
            e.fvater = CQString(ist_umspannwerk(n, false) ? "UW"
                                : ist_netzstation(n, false) ? "NST"
                                : ist_kabelanlage(n, false) ? "KA"
                                                            : "FL");
            e.fcode = CQString(code);
            e.fkurztext = CQString(QStringLiteral("Ort ") + code);
            // For the code 4e the short text is "Ort 4e" and the long text "Ort 4e  (4e)".
            e.flangtext = CQString(e.fkurztext + QStringLiteral("  (") + code + QStringLiteral(")"));
            eintraege.push_back(e);
        }
        orte.setze_eintraege(eintraege);
    }

    void TearDown() override
    {
        // Collected first and deleted afterwards. Deleting one window can delete another that is
        // its child; the QPointer is then null, and deleting null does nothing.
        QList<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("CGBrowserDiag")) fenster.append(w);
        for (const QPointer<QWidget>& w : fenster) delete w.data();
        // Carries out pending deleteLater calls now, while damages, networks and database still
        // exist for the widgets' destructors.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CSchaeden::loesche_alle_schaeden();
        gib_netzliste().clear();
        gib_eingebaute_infobasis("AnlageSchadensort").setze_eintraege(falt_orte);
        setze_schadensdatenbank(nullptr);
        // The damage database goes before the connection it works on.
        fdb.reset();
        // The connection is null when SetUp ended before creating it.
        if (fverbindung) fverbindung->schliesse_datenbank();
        fverbindung.reset();
        gib_schadenssatz_dienste() = falt_dienste;
        setze_kundenversion(fkundenversion);
        setze_anwender(fanwender);
        // An empty function replaces the source that captured this fixture.
        setze_sitzungsrechte_quelle(FSitzungsrechte());
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        setze_feldaktualisierung_aus(faktualisierung_aus);
        // The signal tone is switched on outright; its earlier state is not saved.
        setze_signalton_an(true);
        setze_db_misc_daten(falt_misc);
    }

    // Two keys made with the same number, year and evu are equal, which lets a test name a network
    // again without keeping the record.
    static CSchluessel netzschluessel(const char* netz_nr = "4711", unsigned jahr = 2021, const char* evu = "10042")
    {
        CSchluessel k;
        k.jahr = jahr;
        k.evunummer = CQString(evu);
        k.netz_nr = CQString(netz_nr);
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.sternpunkt = static_cast<ESternpunkt>(2);
        return k;
    }

    // A network record in the network list.
    std::shared_ptr<CGGDatensatz> netz(const char* netz_nr = "4711", unsigned jahr = 2021, const char* evu = "10042",
                                       const char* name = "Mitte")
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->schluessel = netzschluessel(netz_nr, jahr, evu);
        n->setze_beschreibung(CQString(name));
        // The id follows from the list length before the insertion: the first network gets 1, the
        // second 2. Ids stay distinct as long as a test removes no network from the list.
        n->setze_iddatenbank(static_cast<int32_t>(gib_netzliste().size() + 1));
        gib_netzliste().push_back(n);
        return n;
    }

    // A damage of the network in the loaded-damage list (not stored).
    CSchaden* schaden(const std::shared_ptr<CGGDatensatz>& n, const char* nummer)
    {
        CSchadenSchluessel k;
        k.schluessel = n->schluessel;
        k.nummer = CQString(nummer);
        // Passed on to the damage list, which TearDown empties; a test must not delete it.
        auto* s = new CSchaden(k);
        s->setze_netz(n);
        // The year column has to match the year in the key.
        s->setze_uint(e_d_i_jahr, n->schluessel.jahr);
        CSchaeden::fuege_schaden_hinzu(s);
        return s;
    }

    // The damage stored in the database, lock released.
    CSchaden* gespeicherter_schaden(const std::shared_ptr<CGGDatensatz>& n, const char* nummer)
    {
        CSchaden* s = schaden(n, nummer);
        s->setze_ersteller(CQString("Anna"));
        s->setze_aktuellanwender(CQString("Anna"));
        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        s->setze_erstellzeit(jetzt);
        s->setze_aenderungszeit(jetzt);
        // The row must exist before it can be saved; an empty string stands for success in both
        // calls.
        EXPECT_EQ(fdb->create_in_db(*s), CQString());
        EXPECT_EQ(fdb->save_in_db(*s, true), CQString());
        return s;
    }

    // The lock column of the damage's row.
    bool ist_gesperrt_in_db(const CSchaden& s)
    {
        const CDBDatenstruktur* d = fdb->gib_datenstruktur();
        const CDBTabelle* t = d->finde_tabelle(e_t_schaeden);
        QSqlQuery q(fverbindung->gib_qsqldatabase());
        // Table and column names come from the description and cannot be bound, so they are put
        // into the text; the id is bound as a value.
        q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                      .arg(t->gib_spaltenname(e_d_b_lock), d->gib_tabellenname(e_t_schaeden),
                           t->gib_spaltenname(e_d_i_id)));
        q.addBindValue(s.gib_id());
        // Reads the row itself rather than the damage object, so the test sees what other users of
        // the database would see.
        EXPECT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        // The connection converts the stored flag, so the test need not know how the column
        // represents it.
        return fverbindung->gib_x_flag(q.value(0));
    }

    static void bild(QWidget* w, const char* datei)
    {
        // mkpath also succeeds when the folder exists already.
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(w->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/") + QLatin1String(datei)));
    }

    CMiscDaten fmisc;
    CDBMiscDaten* falt_misc = nullptr;
    int fmodus = 0;
    int32_t frecht = 1;
    bool fschema_c = false;
    unsigned fkundenversion = 0;
    CQString fanwender;
    SSchadenssatzDienste falt_dienste;
    bool faktualisierung_aus = false;
    CInfoEintraege falt_orte;
    std::unique_ptr<CCDataBase> fverbindung;
    std::unique_ptr<CSEDataBase> fdb;
};

}  // namespace schadenform_test
