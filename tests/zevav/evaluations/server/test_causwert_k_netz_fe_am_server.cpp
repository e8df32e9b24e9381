// The fault-location correction from a desktop of a kora_server process:
// each fault is locked and written through the server, a fault locked by
// another user is refused and left as it is, the lock taken is released
// after a row that cannot be corrected and after a cancel, and the server
// refuses a user whose group has lost its write right.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"
#include "tests/zevav/evaluations/pruefjob_testhilfe.h"

#include "zevav/db/zevav_fassade.h"
#include "zevav/evaluations/causwert_k_netz_fe.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using orvesta::test::CKoraKlient;
using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

constexpr int kMasse = 4;

class KorrekturAmServer : public orvesta::test::KoraServer {
protected:
    void TearDown() override
    {
        auto& alle = gib_alle_stoerungen();
        for (const auto& st : fablage) alle.erase(std::remove(alle.begin(), alle.end(), st.get()), alle.end());
        fablage.clear();
        orvesta::test::KoraServer::TearDown();
    }
    // The stored fault as the server gives it, held in memory.
    CStoerung* lies_in_speicher()
    {
        CStoerung* st = entry_am_server::lies(fstoerung_id, fablage);
        if (st) gib_alle_stoerungen().push_back(st);
        return st;
    }
    // The code of the location (from 1) as the server has it now.
    std::string code_am_server(size_t position = 1)
    {
        std::vector<std::unique_ptr<CStoerung>> ablage;
        CStoerung* st = entry_am_server::lies(fstoerung_id, ablage);
        if (!st || st->gib_fehlerorte().size() < position) return "-";
        return st->gib_fehlerorte()[position - 1]->gib_vdn_code();
    }
    static SFeKorrektur zeile(const CStoerung& st, int position)
    {
        const CSchluessel& k = st.schluessel();
        return {k.evunummer, k.jahr, k.netz_nr, st.gib_o(), position, CQString("042"), CQString("03H")};
    }
    // Asks the correction to stop as soon as the first row is corrected.
    class CAbbruchLog : public pruefjob_test::CZeilenLog {
    public:
        void schreibe_zeile(const CQString& text, const int& art) override
        {
            pruefjob_test::CZeilenLog::schreibe_zeile(text, art);
            if (fkorrektur && text.contains(QLatin1String("Kor. "))) fkorrektur->fabbruch = true;
        }
        CAuswert_k_netz_fe* fkorrektur = nullptr;
    };
    // The correction of the rows, as the job dialog's worker runs it.
    static QString korrigiere(const std::vector<SFeKorrektur>& zeilen, bool abbrechen = false)
    {
        CAuswert_k_netz_fe k;
        k.fkorrekturen = zeilen;
        CAbbruchLog log;
        if (abbrechen) log.fkorrektur = &k;
        k.action_in_thread(&log);
        return log.fprogrammlog.join(QLatin1Char('\n'));
    }
    std::vector<std::unique_ptr<CStoerung>> fablage;
};

TEST_F(KorrekturAmServer, GesperrtVerweigertFreigabeNachFehlerRechtVomServer)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    entry_am_server::CDesktopAnmeldung carla(ziel, "carla", "Kennwort-Carla", "pc-korrektur");
    ASSERT_TRUE(carla.ist_angemeldet());

    // A mass-cable location, saved through the server.
    CStoerung* st = lies_in_speicher();
    ASSERT_NE(st, nullptr);
    ASSERT_TRUE(st->ist_schreibrechte());
    st->neuer_fehlerort(true)->setze_ltg(kMasse);
    st->neuer_fehlerort(true)->setze_ltg(kMasse);
    const std::string alt = st->gib_fehlerorte()[0]->gib_vdn_code();
    ASSERT_EQ(CZevavFassade::gib_instanz().SchreibeStoerung(*st, false, fstoerung_id, true), CQString());
    ASSERT_EQ(code_am_server(), alt);
    ASSERT_EQ(sperre_der_stoerung().section(QLatin1Char('/'), 0, 0), QStringLiteral("NULL"));

    // Locked by bernd: refused, nothing changed, bernd's lock stays.
    {
        CKoraKlient bernd(ziel);
        ASSERT_TRUE(bernd.melde_an("bernd", "Kennwort-Bernd").ok());
        o2_zevav::MLockStoerungAntwort antwort;
        ASSERT_TRUE(bernd.sperre(fstoerung_id, antwort).ok());
        ASSERT_EQ(sperre_der_stoerung(), QStringLiteral("X/bernd"));
        const QString log = korrigiere({zeile(*st, 1)});
        EXPECT_TRUE(log.contains(QStringLiteral("modifiziert oder gelockt"))) << log.toStdString();
        EXPECT_EQ(st->gib_fehlerorte()[0]->gib_vdn_code(), alt);
        EXPECT_EQ(code_am_server(), alt);
        EXPECT_EQ(sperre_der_stoerung(), QStringLiteral("X/bernd"));
        o2_zevav::MLoescheLockStoerungAntwort frei;
        ASSERT_TRUE(bernd.gib_frei(fstoerung_id, false, frei).ok());
        ASSERT_EQ(sperre_der_stoerung().section(QLatin1Char('/'), 0, 0), QStringLiteral("NULL"));
    }

    // A row whose location is missing: the lock taken for it goes again.
    korrigiere({zeile(*st, 5)});
    EXPECT_EQ(sperre_der_stoerung().section(QLatin1Char('/'), 0, 0), QStringLiteral("NULL"));
    EXPECT_EQ(code_am_server(), alt);

    // The group's write right gone: the server refuses the lock.
    ASSERT_TRUE(aendere_bv(QStringLiteral("UPDATE %1 SET %2='R'").arg(frechte_tabelle, frecht_spalte)));
    {
        const QString log = korrigiere({zeile(*st, 1)});
        EXPECT_TRUE(log.contains(QStringLiteral("Keine Schreibberechtigung"))) << log.toStdString();
        EXPECT_EQ(st->gib_fehlerorte()[0]->gib_vdn_code(), alt);
        EXPECT_EQ(code_am_server(), alt);
        EXPECT_EQ(sperre_der_stoerung().section(QLatin1Char('/'), 0, 0), QStringLiteral("NULL"));
    }
    ASSERT_TRUE(aendere_bv(QStringLiteral("UPDATE %1 SET %2='W'").arg(frechte_tabelle, frecht_spalte)));

    // Free and allowed: written through the server, the lock released; the
    // cancel asked for during the first row stops before the second.
    const QString log = korrigiere({zeile(*st, 1), zeile(*st, 2)}, true);
    EXPECT_TRUE(log.contains(QStringLiteral("FE 1: 042 in 03H"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("FE 2:"))) << log.toStdString();
    EXPECT_EQ(st->gib_fehlerorte()[0]->gib_vdn_code(), "03H");
    EXPECT_EQ(code_am_server(), "03H");
    EXPECT_EQ(code_am_server(2), alt);
    EXPECT_EQ(sperre_der_stoerung().section(QLatin1Char('/'), 0, 0), QStringLiteral("NULL"));

    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

}  // namespace
