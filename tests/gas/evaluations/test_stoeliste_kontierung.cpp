// The fault list's assignment-description cell: the stored text, else the
// description of the assignment the fault names, from the customer's
// cost-accounting table (SQLite and MariaDB).
#include "gas/evaluations/cgasauswertstoeliste.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "tests/gas/evaluations/stoeliste_testhilfe.h"
#include "tests/gas/kunden/netzfunktionen_testtabellen.h"

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Runs one test on both database kinds. It creates the accounting table with a single row, reduces
// the list to the description column and calls bilde_zellen on a fault directly, without computing
// the list. Stored text and assignment type vary from case to case, while area and number keep
// matching the row.
class GasStoelisteKontierung : public GasKundenTabellenTest {};

TEST_P(GasStoelisteKontierung, GespeicherteOderNachgeschlageneBeschreibung)
{
    // The row holds two descriptions; the lookup has to return "Leitung" from BEZEICHNUNG, not
    // "Netz Sued" from ABRECHNUNG_BEZ.
    ASSERT_TRUE(sql({"CREATE TABLE ORVESTA_KONTIERUNG (KOKRS_NR VARCHAR(10), KOKRS_BEZ VARCHAR(40),"
                     " TYP VARCHAR(10), ABRECHNUNG_NR VARCHAR(20), ABRECHNUNG_BEZ VARCHAR(60),"
                     " NUMMER VARCHAR(20), BEZEICHNUNG VARCHAR(60), VERANTWORTLICH VARCHAR(60),"
                     " BEBUCHBAR_VON DATE, BEBUCHBAR_BIS DATE)",
                     "INSERT INTO ORVESTA_KONTIERUNG VALUES"
                     " ('1000', 'Netz', 'PSP', 'A1', 'Netz Sued', '4711', 'Leitung', 'Eva Berg', NULL, NULL)"}));
    CGasNetz* netz = nullptr;
    auto liste = baue_test_stoeliste(netz);
    // The column ids and the column count are separate fields and must be changed together.
    liste->erg_typ.clear();
    liste->erg_typ.append(e_gs_s_kontierung_bez);
    liste->erg_col = 1;

    CGasStoerung s(netz->gib_schluessel());
    s.setze_string(e_gs_s_kontierung_kokrs, CQString("1000"));
    s.setze_string(e_gs_s_kontierung_typ, CQString("PSP"));
    s.setze_string(e_gs_s_kontierung_nr, CQString("4711"));
    struct SFall {
        const char* gespeichert;
        const char* typ;
        const char* zelle;
    };
    // Stored text wins. Text of blanks counts as none and leads to the lookup. Type KST or an
    // empty type finds no row, although area 1000 and number 4711 match, and leaves the cell
    // empty.
    for (const SFall& f : {SFall{"Eigener Text", "PSP", "Eigener Text"}, SFall{"", "PSP", "Leitung"},
                           SFall{"  ", "PSP", "Leitung"}, SFall{"", "KST", ""}, SFall{"", "", ""}}) {
        s.setze_string(e_gs_s_kontierung_bez, CQString(f.gespeichert));
        s.setze_string(e_gs_s_kontierung_typ, CQString(f.typ));
        const std::vector<QVariant> z = liste->bilde_zellen(s);
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].toString(), QString::fromUtf8(f.zelle)) << "'" << f.gespeichert << "' " << f.typ;
    }
    // The nets are shared state, so they are cleared before the next database kind runs; netz must
    // not be used after this.
    CGasNetze::loesche_alle();
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, GasStoelisteKontierung,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB),
                         gas_abfrage_art_name);

}  // namespace
