// The document list of a fault entered on this desktop (a client without a
// database of its own) and saved through a kora_server process: stored in
// the documents table with the fault, replaced by a changed list, removed
// by an empty one, kept when the save is refused or the record never held
// the list, and read back from the table with the fault.
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/netzliste.h"

#include <csignal>

namespace {

using entry_am_server::CAnmeldung;
using entry_am_server::CDesktopKundenversion;
using entry_am_server::lies;

using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

using Dokumente = std::pair<QStringList, QStringList>;

class DokumenteAmServer : public entry_am_server::NetzAmServer {
protected:
    // The fault's rows as "document/description", in the order written.
    QString zeilen(int id) const
    {
        return abfrage(QStringLiteral("SELECT document || '/' || coalesce(docdesc, '') FROM ux_dokumente "
                                      "WHERE doevrid=%1 AND obtyp=1 ORDER BY dorid")
                           .arg(id));
    }
    bool strom_sql(const QString& text) const
    {
        const QString name = QStringLiteral("prozess_strom_dokumente");
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QString::fromStdString(fstrom_name));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            ok = q.exec(text);
            EXPECT_TRUE(ok) << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }
};

TEST_F(DokumenteAmServer, ListeUeberlebtSpeichernUndLesenAmServer)
{
    CDesktopKundenversion desktop(0);
    std::vector<std::unique_ptr<CStoerung>> ablage;
    const auto netz = std::make_shared<CGGDatensatz>();
    netz->schluessel = fschluessel;
    netz->fiddatenbank = fnetz_id;
    gib_netzliste().push_back(netz);

    auto* st = new CStoerung(0, fschluessel.spgruppe);
    ablage.emplace_back(st);
    st->setze_schluessel(fschluessel);
    st->setze_gg(netz);
    st->setze_o(CQString("D-1"));
    st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 0, 0));
    st->setze_dokumente({{"F-D1_plan.pdf", "F-D1_O'Brien.jpg"}, {"Lageplan", "Foto'); DELETE FROM ux_dokumente;--"}});

    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    QMap<QString, QString> e;
    e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
    e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
    CClientVerbindung::setze_einstellungen_fuer_test(e);
    if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
        GTEST_SKIP() << "Verbindung schon zu einem anderen Server: Test allein starten";
    CAnmeldung anna("anna", "Kennwort-Anna", "pc-dokumente");
    ASSERT_TRUE(anna.ist_angemeldet());
    registriere_zevav_client();

    // A new fault with two documents: both rows, in order, read back so.
    ASSERT_EQ(CImport::o2_client_neueStoerung(*st), CQString());
    const int id = st->gib_iddatenbank();
    ASSERT_GT(id, 0);
    EXPECT_EQ(zeilen(id), QStringLiteral("F-D1_plan.pdf/Lageplan|F-D1_O'Brien.jpg/Foto'); DELETE FROM "
                                         "ux_dokumente;--"));
    CStoerung* gelesen = lies(id, ablage);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->gib_dokumente(), st->gib_dokumente());

    // Each save writes the list as it is then; the old rows go.
    const struct {
        const char* fall;
        Dokumente liste;
        const char* zeilen;
    } faelle[] = {
        {"geaendert",
         {{"F-D1_O'Brien.jpg", "F-D1_neu.txt", "F-D1_plan.pdf"}, {"Foto", "", "Lageplan 2"}},
         "F-D1_O'Brien.jpg/Foto|F-D1_neu.txt/|F-D1_plan.pdf/Lageplan 2"},
        {"eines weniger", {{"F-D1_neu.txt"}, {"Notiz"}}, "F-D1_neu.txt/Notiz"},
        {"geleert", {{}, {}}, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        gelesen->setze_dokumente(f.liste);
        ASSERT_EQ(CZevavFassade::gib_instanz().SchreibeStoerung(*gelesen, false, id, false), CQString());
        EXPECT_EQ(zeilen(id), QLatin1String(f.zeilen));
        CStoerung* wieder = lies(id, ablage);
        ASSERT_NE(wieder, nullptr);
        EXPECT_EQ(wieder->gib_dokumente(), f.liste);
        gelesen = wieder;
    }

    // Rows stored beside the server (a desktop with its own database) come
    // with the fault's read.
    ASSERT_TRUE(strom_sql(QStringLiteral("INSERT INTO ux_dokumente (dorid, doevrid, obtyp, document, docdesc) "
                                         "VALUES (9001, %1, 1, 'F-D1_alt.pdf', 'Altbestand')")
                              .arg(id)));
    // A row of another kind of owner is not the fault's.
    ASSERT_TRUE(strom_sql(QStringLiteral("INSERT INTO ux_dokumente (dorid, doevrid, obtyp, document, docdesc) "
                                         "VALUES (9002, %1, 2, 'fremd.pdf', 'Netz')")
                              .arg(id)));
    gelesen = lies(id, ablage);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->gib_dokumente(), Dokumente({"F-D1_alt.pdf"}, {"Altbestand"}));

    // The group's write right gone: the save is refused, the rows stay.
    ASSERT_TRUE(aendere_bv(QStringLiteral("UPDATE %1 SET %2='R'").arg(frechte_tabelle, frecht_spalte)));
    gelesen->setze_dokumente({{"F-D1_weg.pdf"}, {"darf nicht"}});
    EXPECT_NE(CZevavFassade::gib_instanz().SchreibeStoerung(*gelesen, false, id, false), CQString());
    EXPECT_EQ(zeilen(id), QStringLiteral("F-D1_alt.pdf/Altbestand"));
    ASSERT_TRUE(aendere_bv(QStringLiteral("UPDATE %1 SET %2='W'").arg(frechte_tabelle, frecht_spalte)));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT document FROM ux_dokumente WHERE doevrid=%1 AND obtyp=2").arg(id)),
              QStringLiteral("fremd.pdf"));

    // A record that never held the list (a copy of the fault in memory)
    // saves its values and leaves the rows, also one added since the read;
    // once its list is set, that list is stored.
    CStoerung kopie(*gelesen);
    kopie.setze_iddatenbank(id);
    ASSERT_FALSE(kopie.ist_dokumente_gelesen());
    ASSERT_TRUE(strom_sql(QStringLiteral("INSERT INTO ux_dokumente (dorid, doevrid, obtyp, document, docdesc) "
                                         "VALUES (9003, %1, 1, 'F-D1_neben.pdf', 'daneben')")
                              .arg(id)));
    kopie.setze_o(CQString("D-1b"));
    ASSERT_EQ(CZevavFassade::gib_instanz().SchreibeStoerung(kopie, false, id, false), CQString());
    EXPECT_EQ(abfrage(QStringLiteral("SELECT nummer FROM ux_stoerungen WHERE stid=%1").arg(id)),
              QStringLiteral("D-1b"));
    EXPECT_EQ(zeilen(id), QStringLiteral("F-D1_alt.pdf/Altbestand|F-D1_neben.pdf/daneben"));
    kopie.setze_dokumente({{}, {}});
    ASSERT_EQ(CZevavFassade::gib_instanz().SchreibeStoerung(kopie, false, id, false), CQString());
    EXPECT_EQ(zeilen(id), QString());

    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
    auto& netze = gib_netzliste();
    netze.erase(std::remove(netze.begin(), netze.end(), netz), netze.end());
}

}  // namespace
