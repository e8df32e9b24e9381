// The daily report: its variants, the faults of the report day (06:00 to
// 06:00), the rows per fault and the workbook written from the table.
#include "zevav/evaluations/ctagesbericht.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include "tests/support/formpruefung.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "users/rechte/caclgroup.h"
#include "tests/support/excel_fehlspeicherung.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace orvesta::test;

namespace {

class Tagesbericht : public ::testing::Test {
protected:
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fversion = gib_ovmisc_kundenversion();
        setze_kundenversion(1);
        CTagesBericht::gib_dienste().waehle_datei = [this](QWidget*, const QString&, const QString& vorschlag,
                                                           const QString& endung) {
            fvorschlag = vorschlag;
            return fdatei.isEmpty() ? QString() : fdatei + endung;
        };
        CTagesBericht::gib_dienste().melde_fehler = [this](QWidget*, const QString& titel, const QString& text) {
            fmeldungen << titel + QLatin1Char('|') + text;
        };
    }
    void TearDown() override
    {
        CTagesBericht::gib_dienste() = {};
        setze_excel_backend_fabrik({});
        for (CStoerung* st : fstoerungen) delete st;
        gib_alle_stoerungen().clear();
        setze_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // A fault of the voltage group begun at the time ("" = invalid).
    CStoerung& stoerung(int spgruppe, const char* nummer, const char* beginn)
    {
        auto* st = new CStoerung(0, spgruppe);
        CSchluessel s = st->gib_schluessel();
        s.jahr = 2023;
        s.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        s.evunummer = CQString("4711");
        s.netz_nr = CQString("N1");
        st->setze_schluessel(s);
        st->setze_o(CQString(nummer));
        if (*beginn) st->setze_ta(CZeitVDN(beginn));
        st->setze_userersteaenderung(CQString("meier"));
        gib_alle_stoerungen().push_back(st);
        fstoerungen.push_back(st);
        return *st;
    }

    std::unique_ptr<CTagesBericht> bericht(const char* name, const QDate& tag)
    {
        auto b = std::make_unique<CTagesBericht>(nullptr, CQString(name));
        b->gib_vondatum()->setDate(tag);
        b->refresh();
        return b;
    }

    static QString zelle(CTagesBericht& b, int zeile, int spalte)
    {
        return b.gib_liste()->model()->index(zeile, spalte).data().toString();
    }
    static QStringList spalte(CTagesBericht& b, int k)
    {
        QStringList texte;
        for (int j = 0; j < b.gib_liste()->model()->rowCount(); ++j) texte << zelle(b, j, k);
        return texte;
    }

    unsigned fversion = 0;
    int fmodus = 0;
    std::vector<CStoerung*> fstoerungen;
    QString fdatei;
    QString fvorschlag;
    QStringList fmeldungen;
};

const QDate TAG(2023, 5, 4);

}  // namespace

// The variant comes from the customer version and the untranslated name;
// a translated name never gives the low-voltage report.
TEST_F(Tagesbericht, VarianteNachKundenversionUndName)
{
    struct SFall {
        unsigned kv;
        const char* name;
        CTagesBericht::EVariante variante;
        int spalten;
        bool gruppe_sichtbar;
        const char* titel;
    };
    const SFall faelle[] = {
        {1, "Tagesbericht", CTagesBericht::EVariante::ms, 32, true, "V.ADRO Tagesbericht Schaltleitung"},
        {1, "TagesberichtNS", CTagesBericht::EVariante::ns, 22, true, "V.ADRO Tagesbericht Schaltleitung"},
        {1, "Daily report LV", CTagesBericht::EVariante::ms, 32, true, "V.ADRO Tagesbericht Schaltleitung"},
        {17, "Tagesbericht", CTagesBericht::EVariante::grevtal_ms, 16, false, "GrevtalWerk Bericht"},
        {17, "TagesberichtNS", CTagesBericht::EVariante::grevtal_hs, 16, false, "GrevtalWerk Bericht"},
        {0, "TagesberichtNS", CTagesBericht::EVariante::grevtal_hs, 16, false, "GrevtalWerk Bericht"},
    };
    for (const SFall& f : faelle) {
        setze_kundenversion(f.kv);
        CTagesBericht b(nullptr, CQString(f.name));
        b.show();
        EXPECT_EQ(b.gib_variante(), f.variante) << f.kv << f.name;
        EXPECT_EQ(b.gib_liste()->model()->columnCount(), f.spalten) << f.kv << f.name;
        EXPECT_EQ(b.gib_gruppe()->isVisible(), f.gruppe_sichtbar) << f.kv << f.name;
        EXPECT_EQ(b.windowTitle(), QString::fromUtf8(f.titel)) << f.kv << f.name;
        EXPECT_FALSE(b.gib_bisdatum()->isEnabled());
        b.gib_zeitbereich()->setChecked(true);
        EXPECT_TRUE(b.gib_bisdatum()->isEnabled());
    }
}

// Both ends of 06:00 to 06:00 belong to the day; a fault without a begin
// is placed by its first entry, one without either time never; the rows
// follow the time, equal times the list order.
TEST_F(Tagesbericht, BerichtstagVonSechsBisSechs)
{
    stoerung(5, "spaet", "05.05.2023 06:00:00");
    stoerung(5, "vorher", "04.05.2023 05:59:59");
    stoerung(5, "frueh", "04.05.2023 06:00:00");
    stoerung(5, "danach", "05.05.2023 06:00:01");
    stoerung(5, "gleich1", "04.05.2023 12:00:00");
    stoerung(5, "gleich2", "04.05.2023 12:00:00");
    stoerung(5, "erfasst", "").setze_zeitersteaenderung(CZeitVDN("04.05.2023 07:00:00"));
    stoerung(5, "ohne", "");
    stoerung(0, "ns", "04.05.2023 08:00:00");
    auto b = bericht("Tagesbericht", TAG);
    EXPECT_EQ(spalte(*b, 0), (QStringList{"frueh", "erfasst", "gleich1", "gleich2", "spaet"}));
    EXPECT_EQ(spalte(*b, 31), (QStringList{"00001", "00002", "00003", "00004", "00005"}));
    EXPECT_EQ(zelle(*b, 1, 1), "04.05.2023");
    EXPECT_EQ(zelle(*b, 1, 2), "");  // no begin, no stage

    // The next day also has the fault of 06:00; a range runs to the day
    // after its last day; a last day before the first lists nothing.
    struct SFall {
        QDate von;
        bool bereich;
        QDate bis;
        QStringList nummern;
    };
    const SFall faelle[] = {
        {TAG.addDays(1), false, TAG, {"spaet", "danach"}},
        {TAG.addDays(-1), true, TAG, {"vorher", "frueh", "erfasst", "gleich1", "gleich2", "spaet"}},
        {TAG, false, TAG.addDays(5), {"frueh", "erfasst", "gleich1", "gleich2", "spaet"}},
        {TAG, true, TAG.addDays(-2), {}},
    };
    for (const SFall& f : faelle) {
        b->gib_vondatum()->setDate(f.von);
        b->gib_zeitbereich()->setChecked(f.bereich);
        b->gib_bisdatum()->setDate(f.bis);
        b->refresh();
        EXPECT_EQ(spalte(*b, 0), f.nummern) << f.von.toString().toStdString() << f.bereich;
    }
    setze_kundenversion(1);
    auto ns = bericht("TagesberichtNS", TAG);
    EXPECT_EQ(spalte(*ns, 0), QStringList{"ns"});
}

// Rows of a fault: as many as locations or stage groups, at least one; the
// fault columns in the first row only; stages of equal times are one group.
TEST_F(Tagesbericht, ZeilenJeFehlerortUndStufengruppe)
{
    CStoerung& drei = stoerung(1, "A", "04.05.2023 10:00:00");
    for (const char* name : {"T1", "T2", "T3"}) drei.neuer_fehlerort(true)->setze_betriebsmittelname(CQString(name));
    for (int i = 0; i < 2; ++i) {
        CVersorgungsstufen* vu = drei.neue_versorgungsstufe(true);
        vu->setze_beginn_direkt(CZeitVDN("04.05.2023 10:05:00"));
        vu->setze_ende_direkt(CZeitVDN("04.05.2023 11:00:00"));
        vu->setze_anz_unterbr_stationen_direkt(i == 0 ? 3u : 99999999u);
    }
    CStoerung& leer = stoerung(1, "B", "04.05.2023 11:00:00");
    leer.setze_vadroausfall(99999999.0);
    drei.setze_vadroausfall(123456.78);
    drei.setze_bemerkung(CQString("erste\nzweite"));
    auto b = bericht("Tagesbericht", TAG);
    EXPECT_EQ(spalte(*b, 0), (QStringList{"A", "A", "A", "B"}));
    EXPECT_EQ(spalte(*b, 1), (QStringList{"04.05.2023", "", "", "04.05.2023"}));
    EXPECT_EQ(spalte(*b, 5), (QStringList{"T1", "T2", "T3", ""}));
    EXPECT_EQ(spalte(*b, 13), (QStringList{"10:05:00", "", "", ""}));
    EXPECT_EQ(spalte(*b, 2), (QStringList{"10:00", "", "", "11:00"}));
    EXPECT_EQ(spalte(*b, 3), (QStringList{"11:00", "", "", ""}));
    EXPECT_EQ(spalte(*b, 8), (QStringList{"123456.78", "", "", ""}));
    EXPECT_EQ(zelle(*b, 0, 12), "erste zweite");
    EXPECT_EQ(spalte(*b, 31), (QStringList{"00001", "00002", "00003", "00004"}));
}

// Decimal texts keep every whole digit (no exponent, no rounding of a
// six-digit value); unset is empty.
TEST_F(Tagesbericht, ZahltextBehaeltStellen)
{
    const std::pair<double, const char*> faelle[] = {
        {1234.5678, "1234.57"}, {123456.78, "123456.78"}, {1234567.0, "1234567"},
        {0.5, "0.5"}, {0.0, "0"}, {99999999.0, ""}};
    for (const auto& [wert, text] : faelle) EXPECT_EQ(CTagesBericht::zahl_text(wert), text) << wert;
}

// The workbook read back cell by cell: the heading cells, one row per table
// row, line breaks as blanks, the lost power as a number of full precision,
// an unset value left empty; rows 8 on repeat the formats of row 7.
TEST_F(Tagesbericht, ExportNachZelleGelesen)
{
    QTemporaryDir ordner;
    CStoerung& a = stoerung(2, "A", "04.05.2023 10:00:00");
    a.setze_vadroausfall(123456.78);
    a.neuer_fehlerort(true)->setze_uwsw(CQString("UW Nord\tK1"));
    a.gib_fehlerorte()[0]->setze_betriebsmittelname(CQString("Feld 3"));
    stoerung(2, "B", "04.05.2023 11:00:00").setze_vadroausfall(99999999.0);
    stoerung(2, "C", "04.05.2023 12:00:00").setze_vadroausfall(7.0);
    auto b = bericht("Tagesbericht", TAG);
    fdatei = ordner.filePath("bericht");
    CLogMitschnitt log;
    b->SlotExportBericht();
    EXPECT_TRUE(fmeldungen.isEmpty()) << fmeldungen.join('\n').toStdString();
    EXPECT_EQ(fvorschlag, "tb_alle_2023-05-04");
    const QString datei = fdatei + ".xlsx";
    EXPECT_TRUE(log.zeilen.contains("INFO|Tagesbericht " + datei)) << log.zeilen.join('\n').toStdString();
    std::vector<CQExcelDatei::CBlatt> blaetter;
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::lese_mappe(datei, blaetter, fehler)) << fehler.toStdString();
    const CQExcelDatei::CBlatt* blatt = nullptr;
    for (const auto& bl : blaetter)
        if (bl.name == "Meldungen") blatt = &bl;
    ASSERT_TRUE(blatt);
    auto wert = [&](int z, int s) {
        auto it = blatt->zellen.find({z, s});
        return it == blatt->zellen.end() ? QVariant() : it->second.wert;
    };
    EXPECT_EQ(wert(2, 1).toString(), "Tagesmeldung MS  <alle>");
    EXPECT_EQ(wert(3, 4).toString(), "2023-05-04  06:00:00");
    EXPECT_TRUE(wert(4, 4).toString().isEmpty());
    EXPECT_EQ(wert(6, 1).toString(), "A");
    EXPECT_EQ(wert(7, 1).toString(), "B");
    EXPECT_EQ(wert(8, 1).toString(), "C");
    EXPECT_TRUE(wert(9, 1).toString().isEmpty());
    EXPECT_EQ(wert(6, 6).toString(), "UW Nord Feld 3");
    EXPECT_DOUBLE_EQ(wert(6, 9).toDouble(), 123456.78);
    EXPECT_TRUE(wert(7, 9).toString().isEmpty());
    EXPECT_NE(wert(7, 9).toString(), "99999999");
    EXPECT_DOUBLE_EQ(wert(8, 9).toDouble(), 7.0);
    // The column after the last exported one stays as the template has it.
    EXPECT_TRUE(wert(6, 22).toString().isEmpty());
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).filter("teil").isEmpty());

    // With a range the end is written; cancelling writes nothing.
    b->gib_zeitbereich()->setChecked(true);
    b->gib_bisdatum()->setDate(TAG);
    b->SlotExportBericht();
    ASSERT_TRUE(CQExcelDatei::lese_mappe(datei, blaetter, fehler));
    for (const auto& bl : blaetter)
        if (bl.name == "Meldungen") EXPECT_EQ(bl.zellen.at({4, 4}).wert.toString(), "2023-05-05  06:00:00");
    fdatei.clear();
    b->SlotExportBericht();
    EXPECT_TRUE(fmeldungen.isEmpty());
}

// A failed save is a failure: reported, never logged as done, and no file
// (neither the chosen one nor a part) is left.
TEST_F(Tagesbericht, FehlgeschlagenesSpeichernIstFehler)
{
    QTemporaryDir ordner;
    stoerung(3, "A", "04.05.2023 10:00:00");
    auto b = bericht("Tagesbericht", TAG);
    fdatei = ordner.filePath("bericht");
    setze_excel_backend_fabrik([](int, bool, bool, bool) -> CQExcelBackend* { return new CFehlspeicherung; });
    CLogMitschnitt log;
    b->SlotExportBericht();
    ASSERT_EQ(fmeldungen.size(), 1);
    EXPECT_EQ(fmeldungen[0], QString(gib_programmname()) + "|Datenträger voll");
    EXPECT_TRUE(log.zeilen.contains("ERROR|Datenträger voll")) << log.zeilen.join('\n').toStdString();
    EXPECT_TRUE(log.zeilen.filter("INFO|Tagesbericht").isEmpty());
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(Tagesbericht, FormTexteUndBildschirmfoto)
{
    stoerung(1, "00042", "04.05.2023 10:00:00");
    auto b = bericht("Tagesbericht", TAG);
    b->resize(943, 525);
    EXPECT_TRUE(pruefe_texte_passen(b.get()));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(b->grab().save(ablage + QStringLiteral("/tagesbericht.png")));
}

// The switching-centre box: the groups in list order and "<alle>" last, the
// user's own group chosen; a group lists only the faults first entered by
// its users (exact login), "<alle>" every fault; the group's abbreviation
// in brackets goes into "GSL-Kürzel".
TEST_F(Tagesbericht, SchaltleitungFiltertNachErstemBearbeiter)
{
    CBoxSchliesser boxen;
    CBVTestDatenbank bv(CBVTestDatenbank::SQLite);
    if (!bv.ist_bereit()) GTEST_SKIP() << bv.gib_fehler().toStdString();
    QTest::qWait(20);
    boxen.leere();
    ASSERT_TRUE(bv.sql("INSERT INTO ux_gruppen (id, grpname) VALUES (1, 'Nord (NO)'), (2, 'Süd'), (3, '(X)')"));
    ASSERT_TRUE(bv.sql("INSERT INTO ux_anwender (id, gruppen_id, username) VALUES (1, 1, 'anna'), (2, 2, 'bert'), "
                       "(3, 3, 'carl')"));
    int anzahl = 0;
    ASSERT_TRUE(lese_gruppen(anzahl).isEmpty());
    const int meine = CSessionVars::gib_instanz().gib_int(QStringLiteral("CUserMan/meine_gruppenid"));
    CSessionVars::gib_instanz().setze_int(QStringLiteral("CUserMan/meine_gruppenid"), 2);
    for (const char* wer : {"anna", "bert", "Anna", "carl"})
        stoerung(1, wer, "04.05.2023 10:00:00").setze_userersteaenderung(CQString(wer));
    auto b = bericht("Tagesbericht", TAG);
    QStringList eintraege;
    for (int i = 0; i < b->gib_gruppe()->count(); ++i) eintraege << b->gib_gruppe()->itemText(i);
    EXPECT_EQ(eintraege, (QStringList{"(X)", "Nord (NO)", "Süd", "<alle>"}));
    EXPECT_EQ(b->gib_gruppe()->currentText(), "Süd");
    EXPECT_EQ(spalte(*b, 0), QStringList{"bert"});
    const std::pair<const char*, QStringList> faelle[] = {
        {"Nord (NO)", {"anna"}}, {"<alle>", {"anna", "bert", "Anna", "carl"}}, {"(X)", {"carl"}}};
    for (const auto& [gruppe, nummern] : faelle) {
        b->gib_gruppe()->setCurrentText(gruppe);
        b->refresh();
        EXPECT_EQ(spalte(*b, 0), nummern) << gruppe;
    }
    // Only a bracket after the first character gives an abbreviation.
    EXPECT_EQ(spalte(*b, 19), (QStringList{""}));
    b->gib_gruppe()->setCurrentText("<alle>");
    b->refresh();
    EXPECT_EQ(spalte(*b, 19), (QStringList{"NO", "", "", ""}));

    // An own group id the list does not hold selects the first group.
    CSessionVars::gib_instanz().setze_int(QStringLiteral("CUserMan/meine_gruppenid"), 99);
    auto zweiter = bericht("TagesberichtNS", TAG);
    EXPECT_EQ(zweiter->gib_gruppe()->currentIndex(), 0);
    CSessionVars::gib_instanz().setze_int(QStringLiteral("CUserMan/meine_gruppenid"), static_cast<unsigned>(meine));
    CAclGroup::loesche_gruppenliste();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('\n').toStdString();
}

namespace {

// The sheet "Meldungen" of the workbook; empty when it cannot be read.
CQExcelDatei::CZellen lies_meldungen(const QString& datei)
{
    std::vector<CQExcelDatei::CBlatt> blaetter;
    QString fehler;
    if (!CQExcelDatei::lese_mappe(datei, blaetter, fehler)) return {};
    for (const auto& b : blaetter)
        if (b.name == "Meldungen") return b.zellen;
    return {};
}

QString text_von(const CQExcelDatei::CZellen& zellen, int z, int s)
{
    auto it = zellen.find({z, s});
    return it == zellen.end() ? QString() : it->second.wert.toString();
}

}  // namespace

// Per variant: the suggested name, the heading of row 2, which columns lose
// tabulators and line breaks, and how far the columns go.
TEST_F(Tagesbericht, ExportJeVariante)
{
    struct SFall {
        unsigned kv;
        const char* name;
        int spgruppe;
        const char* vorschlag;
        const char* zeile2;
        int spalte;  // workbook column of the location's equipment text
        const char* ort;
        int zaehlerspalte;  // workbook column of the row counter, 0 = not exported
    };
    const SFall faelle[] = {
        {1, "TagesberichtNS", 0, "tb_alle_2023-05-04_NS", "Tagesmeldung NS  <alle>", 7, "TS 1", 0},
        {1, "Tagesbericht", 2, "tb_alle_2023-05-04", "Tagesmeldung MS  <alle>", 6, "UW TS 1", 0},
        {17, "Tagesbericht", 2, "tb_2023-05-04", "", 6, "TS\t1", 16},
        {17, "TagesberichtNS", 6, "tb_2023-05-04", "", 6, "TS\t1", 16},
    };
    for (const SFall& f : faelle) {
        QTemporaryDir ordner;
        for (CStoerung* st : fstoerungen) delete st;
        fstoerungen.clear();
        setze_kundenversion(f.kv);
        CStoerung& st = stoerung(f.spgruppe, "A", "04.05.2023 10:00:00");
        CVDNFehlerort* fo = st.neuer_fehlerort(true);
        fo->setze_betriebsmittelname(CQString("TS\t1"));
        fo->setze_uwsw(CQString("UW\tK"));
        auto b = bericht(f.name, TAG);
        fdatei = ordner.filePath("b");
        b->SlotExportBericht();
        EXPECT_TRUE(fmeldungen.isEmpty()) << f.name << fmeldungen.join('\n').toStdString();
        EXPECT_EQ(fvorschlag, f.vorschlag) << f.kv << f.name;
        const CQExcelDatei::CZellen z = lies_meldungen(fdatei + ".xlsx");
        EXPECT_EQ(text_von(z, 2, 1), f.zeile2) << f.kv << f.name;
        EXPECT_EQ(text_von(z, 6, 1), "A") << f.kv << f.name;
        EXPECT_EQ(text_von(z, 6, f.spalte), f.ort) << f.kv << f.name;
        EXPECT_EQ(text_von(z, 6, 16), f.zaehlerspalte ? "00001" : "") << f.kv << f.name;
        // Columns past the exported ones are never written.
        EXPECT_EQ(text_von(z, 6, 22), "") << f.kv << f.name;
    }
}

// Without rows only the heading cells are written; the rows follow the
// table's sorting.
TEST_F(Tagesbericht, ExportZeilenUndSortierung)
{
    QTemporaryDir ordner;
    fdatei = ordner.filePath("leer");
    auto leer = bericht("Tagesbericht", TAG);
    leer->SlotExportBericht();
    CQExcelDatei::CZellen z = lies_meldungen(fdatei + ".xlsx");
    EXPECT_EQ(text_von(z, 3, 4), "2023-05-04  06:00:00");
    EXPECT_EQ(text_von(z, 6, 1), "");

    for (const char* nr : {"2", "3", "1"}) stoerung(1, nr, "04.05.2023 10:00:00");
    auto b = bericht("Tagesbericht", TAG);
    b->gib_liste()->sortByColumn(31, Qt::DescendingOrder);
    fdatei = ordner.filePath("sortiert");
    b->SlotExportBericht();
    z = lies_meldungen(fdatei + ".xlsx");
    EXPECT_EQ((QStringList{text_von(z, 6, 1), text_von(z, 7, 1), text_von(z, 8, 1)}), (QStringList{"1", "3", "2"}));
}

// A chosen file that cannot be deleted ends the export with the message of
// the variant; nothing is written.
TEST_F(Tagesbericht, DateiNichtLoeschbar)
{
    QTemporaryDir ordner;
    fdatei = ordner.filePath("ordner");
    ASSERT_TRUE(QDir().mkpath(fdatei + ".xlsx"));
    auto b = bericht("TagesberichtNS", TAG);
    b->SlotExportBericht();
    ASSERT_EQ(fmeldungen.size(), 1);
    EXPECT_TRUE(fmeldungen[0].startsWith("Tagesbericht NS|Datei " + fdatei + ".xlsx kann nicht gelöscht werden! \n"))
        << fmeldungen[0].toStdString();
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// The customer's template is taken when it is among the support files, its
// row 7 repeated down to row R + 6; one
// without the sheet "Meldungen" is refused and leaves no file.
TEST_F(Tagesbericht, VorlageDesKunden)
{
    QTemporaryDir ordner;
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    CQExcelDatei::CBlatt blatt;
    blatt.name = "Meldungen";
    blatt.zellen[{1, 1}].wert = QStringLiteral("Kundenkopf");
    blatt.zellen[{7, 30}].wert = QStringLiteral("Muster");
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::schreibe_mappe(ordner.filePath("vadro_vorlage_tagesbericht.xlt"), {blatt}, fehler));
    blatt.name = "Anderes";
    ASSERT_TRUE(CQExcelDatei::schreibe_mappe(ordner.filePath("vadro_vorlage_tagesbericht_ns.xlt"), {blatt}, fehler));
    for (const char* nr : {"A", "B", "C"}) stoerung(1, nr, "04.05.2023 10:00:00");
    auto ms = bericht("Tagesbericht", TAG);
    fdatei = ordner.filePath("ms");
    ms->SlotExportBericht();
    const CQExcelDatei::CZellen z = lies_meldungen(fdatei + ".xlsx");
    EXPECT_EQ(text_von(z, 1, 1), "Kundenkopf");
    EXPECT_EQ(text_von(z, 8, 1), "C");
    // Row 7 of the template is repeated down to one row past the data.
    EXPECT_EQ((QStringList{text_von(z, 7, 30), text_von(z, 8, 30), text_von(z, 9, 30), text_von(z, 10, 30)}),
              (QStringList{"Muster", "Muster", "Muster", ""}));
    auto ns = bericht("TagesberichtNS", TAG);
    fdatei = ordner.filePath("ns");
    ns->SlotExportBericht();
    ASSERT_EQ(fmeldungen.size(), 1);
    EXPECT_EQ(fmeldungen[0], QString(gib_programmname()) + "|Fehler beim Öffnen der Datei " + fdatei + ".xlsx");
    EXPECT_FALSE(QFile::exists(fdatei + ".xlsx"));
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Hidden | QDir::Files).filter("teil").isEmpty());
    QDir::setCurrent(vorher);
}

// Station counts of a stage group: the entered numbers (unset adds
// nothing), one per stage when the fault counts stage by stage or is a
// high-voltage fault; type-1 stages are customer stations. Each group of
// equal times is one row.
TEST_F(Tagesbericht, StationenJeStufengruppe)
{
    struct SStufe {
        const char* beginn;
        uint32_t stationen;
        int typ;
    };
    struct SFall {
        int spgruppe;
        std::vector<SStufe> stufen;
        QStringList netz;
        QStringList kunde;
        QStringList vu_beginn;
    };
    const SFall faelle[] = {
        {2, {{"10:00:00", 3, 0}, {"10:00:00", 99999999u, 0}}, {"3"}, {"0"}, {"10:00:00"}},
        {2, {{"10:00:00", 3, 0}, {"10:00:00", 2, 1}}, {"3"}, {"2"}, {"10:00:00"}},
        {5, {{"10:00:00", 3, 0}, {"10:00:00", 99999999u, 1}}, {"1"}, {"1"}, {"10:00:00"}},
        {2, {{"10:30:00", 4, 0}, {"10:00:00", 1, 0}}, {"1", "4"}, {"0", "0"}, {"10:00:00", "10:30:00"}},
    };
    for (const SFall& f : faelle) {
        for (CStoerung* st : fstoerungen) delete st;
        fstoerungen.clear();
        CStoerung& st = stoerung(f.spgruppe, "A", "04.05.2023 09:00:00");
        for (const SStufe& s : f.stufen) {
            CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
            vu->setze_beginn_direkt(CZeitVDN(QStringLiteral("04.05.2023 ") + s.beginn));
            vu->setze_ende_direkt(CZeitVDN("04.05.2023 11:00:00"));
            vu->setze_anz_unterbr_stationen_direkt(s.stationen);
            vu->setze_vutyp(s.typ);
        }
        auto b = bericht("Tagesbericht", TAG);
        EXPECT_EQ(spalte(*b, 15), f.netz) << f.spgruppe << f.stufen.size();
        EXPECT_EQ(spalte(*b, 16), f.kunde) << f.spgruppe;
        EXPECT_EQ(spalte(*b, 13), f.vu_beginn) << f.spgruppe;
        EXPECT_EQ(spalte(*b, 0).size(), f.netz.size());
    }
}

// Low-voltage location texts: place and street from their first parts, the
// municipality when there is no place; damage lines after the equipment.
TEST_F(Tagesbericht, NiederspannungsOrtUndSchaeden)
{
    CStoerung& st = stoerung(0, "N", "04.05.2023 09:00:00");
    CVDNFehlerort* eins = st.neuer_fehlerort(true);
    eins->setze_zwischenstat(CQString("Ort\tK1"));
    eins->setze_undstat(CQString("Weg\tK2"));
    eins->setze_betriebsmittelname(CQString("TS 4"));
    eins->setze_schadenart_direkt(1, 0);
    eins->setze_anzschaden_direkt(1, 2);
    eins->setze_schadenart_direkt(2, 1);
    eins->setze_anzschaden_direkt(2, 99999999u);
    CVDNFehlerort* zwei = st.neuer_fehlerort(true);
    zwei->setze_gemeinde(CQString("Dorf"));
    zwei->setze_betriebsmittelname(CQString("TS 5"));
    auto b = bericht("TagesberichtNS", TAG);
    EXPECT_EQ(spalte(*b, 5), (QStringList{"Ort\nWeg", "Dorf\n"}));
    const QStringList ts = spalte(*b, 6);
    ASSERT_EQ(ts.size(), 2);
    EXPECT_TRUE(ts[0].startsWith("TS 4\n2x")) << ts[0].toStdString();
    EXPECT_EQ(ts[0].count('\n'), 2) << ts[0].toStdString();
    EXPECT_TRUE(ts[0].contains("\n-x")) << ts[0].toStdString();
    EXPECT_EQ(ts[1], "TS 5");
    EXPECT_EQ(spalte(*b, 21), (QStringList{"00001", "00002"}));
}
