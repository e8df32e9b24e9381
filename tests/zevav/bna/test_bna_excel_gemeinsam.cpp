// The shared steps of the workbook writers: selection, network key, the
// period message and the cell writes of unset figures.
#include "zevav/bna/bna_excel_gemeinsam.h"

#include "foundation/shell/cqexcel.h"
#include "zevav/bna/cbnanetz.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the helpers shared by the workbook writers against small tables of input and expected
// result. The selection text, the network key and the period message are tested as plain
// functions. The figure writers are tested through a workbook whose cells are read back as text.
// The last test starts an output workbook without a template and looks at the pointer, the message
// and the disk.
TEST(BnaExcelGemeinsam, AuswahlJeJahrQuelleUndOption)
{
    // The text holds one character per year for the values, then one per year for the option. With
    // 3 years "010101" splits into "010" and "101": '0' selects the current values, '1' turns the
    // option on. The 'x' in "0x0110" does not select current values either.
    const struct {
        const char* auswahl;
        int jahre;
        std::vector<bool> aktuell, ignoriere;
    } faelle[] = {
        {"010101", 3, {true, false, true}, {true, false, true}},
        {"0x0110", 3, {true, false, true}, {true, true, false}},
        // Short: missing characters are reported values, option off.
        {"0", 3, {true, false, false}, {false, false, false}},
        {"", 2, {false, false}, {false, false}},
        // Further characters have no effect.
        {"00111111", 2, {true, true}, {true, true}},
        {"00000000", 4, {true, true, true, true}, {false, false, false, false}},
    };
    for (const auto& f : faelle) {
        const BNA_EXCEL_AUSWAHL a = lese_bna_auswahl(CQString(f.auswahl), f.jahre);
        EXPECT_EQ(a.faktuell, f.aktuell) << f.auswahl;
        EXPECT_EQ(a.fignoriere, f.ignoriere) << f.auswahl;
    }
    EXPECT_TRUE(lese_bna_auswahl(CQString("000111"), 3).alle_aktuell());
    EXPECT_FALSE(lese_bna_auswahl(CQString("001"), 3).alle_aktuell());
    // The position counts from 0, so 6 is the seventh character; a text that ends before it means
    // off.
    EXPECT_TRUE(ist_bna_option(CQString("0000001"), 6));
    EXPECT_FALSE(ist_bna_option(CQString("000000"), 6));
}

TEST(BnaExcelGemeinsam, NetzschluesselAmErstenStrich)
{
    // Only the part between the first and second dash is the network: "1234-1-9" gives "1" and
    // drops the 9. Without a dash the whole text goes to betrieb.
    const struct {
        const char* schluessel;
        const char* betrieb;
        const char* netz;
    } faelle[] = {
        {"1234-1", "1234", "1"}, {"1234", "1234", ""}, {"1234-1-9", "1234", "1"}, {"-7", "", "7"}, {"", "", ""}};
    for (const auto& f : faelle) {
        CQString betrieb, netz;
        teile_bna_netzschluessel(CQString(f.schluessel), betrieb, netz);
        EXPECT_EQ(QString(betrieb), QString::fromLatin1(f.betrieb)) << f.schluessel;
        EXPECT_EQ(QString(netz), QString::fromLatin1(f.netz)) << f.schluessel;
    }
}

TEST(BnaExcelGemeinsam, Zeitraummeldung)
{
    EXPECT_EQ(QString(gib_bna_zeitraummeldung(2018, 2021, 2023)),
              QStringLiteral("Die Excelvorlage passt nicht zum betrachteten Zeitraum!\nStartjahr in der Vorlage: 2018\n"
                             "Auswertezeitraum: 2021 - 2023"));
}

TEST(BnaExcelGemeinsam, NichtGesetzteWerteGebenLeereZellen)
{
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.oeffne_mappe(CQString(), CQString("Blatt")));
    // Filled beforehand, so that an empty cell later proves the old content was cleared and not
    // merely left alone.
    for (int s = 1; s <= 6; ++s) excel.setze_wert(1, s, CQString("V"));
    CBNANetz netz(nullptr);
    netz.fkunden = 12;
    netz.fwert_ms_1 = 2.5;
    // Neither figure holds a value.
    schreibe_bna_netzwert(excel, 1, 1, netz, CBNANetz::KUNDEN, 0);
    schreibe_bna_netzwert(excel, 1, 2, netz, CBNANetz::WERT_MS_1, 2);
    schreibe_bna_ganzzahl(excel, 1, 3, 99999999);
    schreibe_bna_zahl(excel, 1, 4, 99999999.0, 0);
    schreibe_bna_zahl(excel, 1, 5, -1.0, 0);
    // Assigning the members directly does not mark them as set; a figure is written only once its
    // bit in fgesetzt is on.
    netz.fgesetzt = (1u << CBNANetz::KUNDEN) | (1u << CBNANetz::WERT_MS_1);
    schreibe_bna_netzwert(excel, 1, 6, netz, CBNANetz::WERT_MS_1, 2);
    const char* erwartet[] = {"", "", "", "", "-1", "2.5"};
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(QString(excel.lese_zelle(1, s)), QString::fromLatin1(erwartet[s - 1])) << s;
    schreibe_bna_netzwert(excel, 1, 1, netz, CBNANetz::KUNDEN, 0);
    EXPECT_EQ(QString(excel.lese_zelle(1, 1)), QStringLiteral("12"));
}

TEST(BnaExcelGemeinsam, ZahlenGerundetAufIhreStellen)
{
    CQExcel excel(false, false, false, 1);
    ASSERT_TRUE(excel.oeffne_mappe(CQString(), CQString("Blatt")));
    // Halves go away from zero (2.5 gives 3), -0.4 gives "0" without a sign, and no zeros are
    // padded (5.5 with two places stays "5.5").
    const struct {
        double wert;
        unsigned stellen;
        const char* text;
    } faelle[] = {{12.6, 0, "13"}, {2.5, 0, "3"}, {-0.4, 0, "0"}, {1.236, 2, "1.24"}, {5.5, 2, "5.5"}};
    int s = 0;
    for (const auto& f : faelle) {
        schreibe_bna_zahl(excel, 1, ++s, f.wert, f.stellen);
        EXPECT_EQ(QString(excel.lese_zelle(1, s)), QString::fromLatin1(f.text)) << f.wert;
    }
}

// Without a template no workbook is started: the facade is released.
TEST(BnaExcelGemeinsam, OhneVorlageKeineMappe)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const CQString ausgabe(ordner.filePath(QStringLiteral("aus.xlsx")));
    CQString meldung;
    CQExcel* excel = erzeuge_bna_excel(meldung);
    ASSERT_NE(excel, nullptr) << meldung.toStdString();
    EXPECT_FALSE(erzeuge_bna_mappe(excel, CQString(), ausgabe, CQString("Blatt"), meldung));
    // The failing call sets the caller's pointer to null, so nothing is left here to delete.
    EXPECT_EQ(excel, nullptr);
    EXPECT_EQ(QString(meldung), QStringLiteral("Konnte Datei '%1' nicht erzeugen.").arg(ausgabe));
    EXPECT_FALSE(QFile::exists(ausgabe));
    EXPECT_EQ(beginne_bna_mappe(CQString(), ausgabe, CQString("Blatt"), meldung), nullptr);
    EXPECT_FALSE(QFile::exists(ausgabe));
}

}  // namespace
