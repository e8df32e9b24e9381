// The fixed numbering of the gas identifiers and the shipped description
// that uses it.
#include "gas/model/gas_bezeichner.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(GasBezeichner, NummernExaktUndGrossKleinGenau)
{
    // The lookup is exact: the upper-case spelling and the name with a trailing blank both miss,
    // and so does the empty string. A miss gives 99999999. It can't be 0, because 0 is the valid
    // number of e_t_gasnetze, so callers must compare with 99999999 to detect an unknown name.
    const struct {
        const char* name;
        unsigned int nummer;
    } faelle[] = {
        {"e_gn_d_lhastahl", 516}, {"E_GN_D_LHASTAHL", 99999999}, {"", 99999999}, {"e_t_unbekannt", 99999999},
        {"e_t_gasnetze", 0}, {"e_t_odorierung", 5}, {"e_t_gasnetzbetreiber", 6}, {"e_gno_r_id", 15},
        {"e_gs_b_hinweis_wo2", 289}, {"e_gs_b_hinweis_wo3", 290}, {"e_gv_s_kommentar", 355},
        {"e_gno_i_scent_e_afremdm", 819}, {"e_gn_d_lhastahl ", 99999999},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(gib_gas_bezeichner_nummer(QString::fromLatin1(f.name)), f.nummer) << f.name;
}

TEST(GasBezeichner, JederBezeichnerHatEineEigeneNummer)
{
    // The two fault columns that once shared 289 and 290 with the hint
    // flags reach columns of their own.
    const unsigned int auftragsgrund = gib_gas_bezeichner_nummer(QStringLiteral("e_gs_s_auftragsgrund"));
    const unsigned int kontierung = gib_gas_bezeichner_nummer(QStringLiteral("e_gs_s_kontierung_typ"));
    EXPECT_NE(auftragsgrund, 289u);
    EXPECT_NE(kontierung, 290u);
    EXPECT_NE(auftragsgrund, 99999999u);
    EXPECT_NE(kontierung, 99999999u);

    const auto& liste = gib_gas_bezeichner_liste();
    EXPECT_EQ(liste.size(), 545u);
    std::map<unsigned int, QString> nummern;
    QSet<QString> namen;
    for (const auto& [name, nummer] : liste) {
        const QString text = QString::fromLatin1(name);
        // emplace keeps the entry already stored when a number turns up twice and reports false in
        // second. That is why nummern[nummer] in the message still names the first holder of the
        // number, next to the name that collided with it.
        EXPECT_TRUE(nummern.emplace(nummer, text).second)
            << name << " und " << nummern[nummer].toStdString() << " haben " << nummer;
        EXPECT_FALSE(namen.contains(text)) << name;
        namen.insert(text);
        EXPECT_EQ(gib_gas_bezeichner_nummer(text), nummer) << name;
        // The way back from number to name must return the same spelling, so each list entry is
        // checked in both directions.
        EXPECT_EQ(gib_gas_bezeichner_name(nummer), text);
    }
}

// Lets the description reader resolve column names through the same lookup that the tests above
// check. A name in the description that the numbering lacks therefore arrives as 99999999.
class CGasNamen : public CEnumInterface {
public:
    void ausgabe(std::ostream&) const override {}
    unsigned int gib_enumerator(const CQString& name) override { return gib_gas_bezeichner_nummer(name); }
};

class CMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

TEST(GasBeschreibung, SiebenTabellenJeEineIdUndAlleBezeichner)
{
    const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("gas_data.inf"));
    // QFile::copy refuses to replace an existing file, so a copy left by an earlier run in this
    // directory has to go first or the assertion below fails.
    QFile::remove(ziel);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/gas_data.inf"), ziel));
    CMisc misc;
    // The registration holds a pointer to a local object. It has to be in place while the
    // structure is built and is taken back right afterwards, so that nothing keeps pointing at
    // misc once the test ends.
    setze_db_misc_daten(&misc);
    CGasNamen namen;
    CDBDatenstruktur struktur(CQString(GAS_BESCHREIBUNGSDATEI), CQString(GAS_BESCHREIBUNGSVERSION), &namen);
    setze_db_misc_daten(nullptr);
    EXPECT_TRUE(struktur.gib_fehlertext().isEmpty()) << struktur.gib_fehlertext().toStdString();
    const std::vector<unsigned int> tabellen = struktur.gib_tabellen();
    // Vectors are compared element by element, so the order of the tables counts as well as their
    // number.
    EXPECT_EQ(tabellen, (std::vector<unsigned int>{e_t_gasnetze, e_t_gasstoerungen, e_t_gasschadensort,
                                                   e_t_gasversorgu, e_t_gasdocuments, e_t_odorierung,
                                                   e_t_gasnetzbetreiber}));
    size_t spalten = 0;
    for (unsigned int tabelle : tabellen) {
        const CDBTabelle* t = struktur.finde_tabelle(tabelle);
        ASSERT_NE(t, nullptr);
        int ids = 0;
        QSet<QString> spaltennamen;
        for (unsigned int spalte : t->gib_enumeratoren()) {
            ++spalten;
            EXPECT_NE(t->gib_datentyp(spalte), 99999999u) << spalte;
            if (t->gib_datentyp(spalte) == 17) ++ids;
            // Lower-casing first makes two columns that differ only in case count as duplicates.
            const QString name = t->gib_spaltenname(spalte).toLower();
            EXPECT_FALSE(spaltennamen.contains(name)) << name.toStdString();
            spaltennamen.insert(name);
        }
        EXPECT_EQ(ids, 1) << tabelle;
    }
    // Every identifier but the seven tables is a described column.
    EXPECT_EQ(spalten, 545u - 7u);
    EXPECT_EQ(struktur.finde_tabelle(e_t_odorierung)->gib_id_spalte(), static_cast<unsigned int>(e_gno_r_id));
}

}  // namespace
