// Network captions by id and by key: loaded networks, rows of the network
// table and networks that neither knows, on SQLite and MariaDB.
#include "tests/zevav/db/netz_zugriff_testhilfen.h"

#include "zevav/db/netz_bezeichnung.h"
#include "zevav/model/vdncodes.h"

using namespace orvesta::test;

namespace {

class NetzBezeichnung : public CNetzDbTest {
protected:
    // A stored network with that description that is no longer loaded.
    int nur_gespeichert(const char* nr, int spg, const char* beschreibung)
    {
        // The id is taken while the network is still loaded. The update then changes the row
        // alone, so this description can reach a caption only by way of the table.
        const int id = gespeichert(nr, spg)->fiddatenbank;
        // Each arg call replaces the lowest numbered marker left, first %1 and then %2. The higher
        // ones, %63 and %82, and the %T stay in the text for sql to resolve.
        sql(QStringLiteral("UPDATE %T SET %82='%1' WHERE %63=%2").arg(QLatin1String(beschreibung)).arg(id));
        leere_netze();
        return id;
    }
};

TEST_P(NetzBezeichnung, IdNullOderNegativGibtLeerenText)
{
    // A network is stored first, so the empty text comes from the id and not from an empty table.
    gespeichert("17", 3);
    EXPECT_EQ(CImport::gib_netz_bezeichnung(0, 4, false), CQString(""));
    EXPECT_EQ(CImport::gib_netz_bezeichnung(-5, 4, false), CQString(""));
}

TEST_P(NetzBezeichnung, ZeileDerTabelleImModus4)
{
    const int nord = nur_gespeichert("17", 3, "Nord");
    const int leer = nur_gespeichert("18", 3, "");
    // The short form is voltage group, number and description. With an empty description it ends
    // after the number, without a trailing blank.
    EXPECT_EQ(CImport::gib_netz_bezeichnung(nord, 4, false), CQString("3 Nr. 17 Nord"));
    EXPECT_EQ(CImport::gib_netz_bezeichnung(leer, 4, false), CQString("3 Nr. 18"));
    // the long form keeps the voltage text's leading blanks
    const ESpannungsgruppe g = static_cast<ESpannungsgruppe>(3);
    EXPECT_EQ(CImport::gib_netz_bezeichnung(nord, 4, true),
              CQString(gib_spannung_text(g) + " kV " + gib_sternpunkt_text(E_STERNPUNKT_NICHT_GESETZT) +
                       " Nr. 17 Nord"));
    // other modes: the key caption of the row
    CSchluessel k = schluessel("17", 3);
    // The caption made from the row leaves these two fields unset, so the key to compare with must
    // not carry them either.
    k.netzart = E_NETZART_NICHT_GESETZT;
    k.erdschluss = E_ERDSCHLUSS_NICHT_GESETZT;
    EXPECT_EQ(CImport::gib_netz_bezeichnung(nord, 1, false), gib_netztext(k, CQString("Nord"), 1, false));
}

TEST_P(NetzBezeichnung, GeladenesNetzGibtSeineEigeneBezeichnung)
{
    auto netz = gespeichert("17", 3);
    // Changed in memory and not saved, so the caption shows whether the loaded record or the row
    // has answered.
    netz->fbeschr = CQString("im Speicher");
    EXPECT_EQ(CImport::gib_netz_bezeichnung(netz->fiddatenbank, 4, false), netz->gib_nr_anzeigetext(4, false));
    EXPECT_EQ(CImport::gib_netz_bezeichnung(netz->fiddatenbank, 4, false), CQString("3 Nr. 17 im Speicher"));
    // With the database closed the caption stays the same, so a loaded network needs no query.
    schliesse_zevav_datenbank();
    EXPECT_EQ(CImport::gib_netz_bezeichnung(netz->fiddatenbank, 4, false), CQString("3 Nr. 17 im Speicher"));
}

TEST_P(NetzBezeichnung, UnbekanntOderDatenbankZuGibtNichtGefunden)
{
    const int id = nur_gespeichert("17", 3, "Nord");
    EXPECT_EQ(CImport::gib_netz_bezeichnung(id + 1000, 4, false),
              CQString(QStringLiteral("- Netz mit ID '%1' nicht gefunden -").arg(id + 1000)));
    // The row still exists, but a closed database gives the same text as an unknown id. A caller
    // can't tell the two cases apart.
    schliesse_zevav_datenbank();
    EXPECT_EQ(CImport::gib_netz_bezeichnung(id, 4, false),
              CQString(QStringLiteral("- Netz mit ID '%1' nicht gefunden -").arg(id)));
}

TEST_P(NetzBezeichnung, NachSchluessel)
{
    nur_gespeichert("18", 3, "Nord");
    auto netz = gespeichert("17", 3);
    netz->fbeschr = CQString("geladen");
    CSchluessel ohne_spannung = schluessel("17", 3);
    // Without a voltage group the result is empty, even though the loaded network 17 fits the rest
    // of the key.
    ohne_spannung.spgruppe = E_SPG_NICHT_GESETZT;
    EXPECT_EQ(CImport::gib_netz_bezeichnung(ohne_spannung, 4, false), CQString(""));
    // a loaded network the key fits, partial key included
    CSchluessel teil = schluessel("17", 3);
    // An unset netzart does not keep the key from matching the loaded network.
    teil.netzart = E_NETZART_NICHT_GESETZT;
    EXPECT_EQ(CImport::gib_netz_bezeichnung(teil, 4, false), netz->gib_nr_anzeigetext(4, false));
    // not loaded: the id the database gives
    EXPECT_EQ(CImport::gib_netz_bezeichnung(schluessel("18", 3), 4, false), CQString("3 Nr. 18 Nord"));
    // A key that fits neither a loaded network nor a row ends in the text for unknown ids, with
    // 99999999 in place of an id, and not in an empty caption.
    EXPECT_EQ(CImport::gib_netz_bezeichnung(schluessel("99", 3), 4, false),
              CQString("- Netz mit ID '99999999' nicht gefunden -"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, NetzBezeichnung,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
