// The HUVANTO generator of customer version 24: one stage from one table
// row, the network users of a run and the protocol filter as tables; the
// station table from the GIS and the NLS protocol on a real database with
// bound filter values; the dialog's takeover, read-only faults and the
// station-selection mode.
#include "stationen_testhilfen.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/cvu_generator_huvanto.h"
#include "zevav/entry/unterbrechung_item.h"
#include "zevav/entry/vu_generator_huvanto_logik.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/nichtgesetzt.h"
#include "foundation/core/zahlformat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStandardItemModel>

#include <memory>

namespace {

using orvesta::test::CZevavTestDatenbank;
namespace vh = vu_huvanto;

// Short names for the "not set" values, which keep the expectation tables below readable. They
// differ from 0, and several cases depend on that difference.
constexpr double NG = NICHT_GESETZT_D;
constexpr uint32_t NGU = NICHT_GESETZT_U;

// Owns every fault a test creates through stoerung(), so tests and dialogs only hold plain
// pointers to them.
class HuvantoBasis : public orvesta::test::StationenTest {
protected:
    void TearDown() override
    {
        // The faults go before the base class cleans up. The dialog fixture destroys its dialog
        // earlier still, because the dialog points to one of these faults.
        for (CStoerung* s : fstoerungen) delete s;
        fstoerungen.clear();
        orvesta::test::StationenTest::TearDown();
    }
    // A writable fault of mode and voltage group with a network.
    CStoerung* stoerung(int modus, int spgruppe, unsigned jahr = 2024)
    {
        auto* s = new CStoerung(modus, spgruppe);
        // The key is fetched, changed and set back as a whole. The same key then goes into the
        // network record, so fault and network agree on year and numbers.
        CSchluessel k = s->gib_schluessel();
        k.jahr = jahr;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("7");
        s->setze_schluessel(k);
        auto netz = std::make_shared<CGGDatensatz>();
        netz->schluessel = k;
        netz->fschema = static_cast<uint32_t>(modus);
        s->setze_gg(netz);
        s->setze_schreibstatus(true);
        // From here on the fixture deletes the fault; a test must not delete it itself.
        fstoerungen.push_back(s);
        return s;
    }
    std::vector<CStoerung*> fstoerungen;
};

// ---- widget-free parts ----

class HuvantoLogik : public HuvantoBasis {};

// A station row of the GIS: 18 values in the station column set.
QStringList stationszeile(const QString& leistung, const QString& kunden, const QString& fid = "4711",
                          const QString& rt = "7")
{
    // Position decides the meaning: 0 number, 1 name, 2 power, 3 customers, 4 district, 5
    // municipality, 8 feature id, and from 10 on the eight RT values. The empty text and the "x"
    // at 11 and 12 are deliberate non-numbers.
    return {"301", "ONS 1", leistung, kunden, "Nord", "Adorf", "VB1", "SK1", fid, "01.01.1990 00:00:00",
            rt,    "",      "x",      "3",    "0",    "0",     "0",   "0"};
}

TEST_F(HuvantoLogik, StationszeileInEineStufe)
{
    // One table row per case, with the power and customer texts first and the values expected in
    // the stage after them. The last field tells whether the calculated flag keeps its former
    // state.
    struct SFall {
        int spgruppe;
        const char *leistung, *kunden;
        double schein, wirk;
        uint32_t kunden_zahl;
        const char* kundentext;
        bool berechnet;
    };
    // Power is divided by 1000 and accepts a decimal comma: "630,5" gives 0.6305. An empty text,
    // "0" and "abc" leave it not set. A customer number must be whole, so "12,5" and "12.5" are
    // both refused. Voltage group 5 stores the same power as active instead of apparent power.
    const SFall faelle[] = {
        {2, "630", "112", 0.63, NG, 112, "112", false},
        {2, "630,5", "112", 0.6305, NG, 112, "112", false},
        {2, "", "", NG, NG, NGU, "", true},
        {2, "0", "12,5", NG, NG, NGU, "", true},
        {2, "abc", "12.5", NG, NG, NGU, "", true},
        {5, "630", "112", NG, 0.63, 112, "112", false},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.spgruppe << " '" << f.leistung << "' '" << f.kunden << "'");
        CStoerung* s = stoerung(1, f.spgruppe);
        CVersorgungsstufen* v = s->neue_versorgungsstufe(false);
        // The flag is read before the row is applied, so the test does not assume a default for a
        // new stage.
        const bool berechnet_vorher = v->ist_anz_unterbr_kunden_berechnet();
        const CZeitVDN b("05.03.2024 10:00:07");
        const CZeitVDN e("05.03.2024 11:30:09");
        // The 3 is a separate argument and comes back from gib_int1(). For this source the times
        // also come from the arguments, not from the row.
        vh::uebernehme_zeile(*v, *s, stationszeile(f.leistung, f.kunden), vh::QUELLE_GIS, 3, b, e);
        EXPECT_EQ(v->gib_beginn_direkt(), b);
        EXPECT_EQ(v->gib_ende_direkt(), e);
        EXPECT_DOUBLE_EQ(v->gib_unterbr_scheinleistung_direkt(), f.schein);
        EXPECT_DOUBLE_EQ(v->gib_unterbr_wirkleistung_direkt(), f.wirk);
        EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), f.kunden_zahl);
        EXPECT_EQ(QString(v->gib_droenmel_station_text()), QString::fromUtf8(f.kundentext));
        // Without a number of network users the flag stays as it was.
        EXPECT_EQ(v->ist_anz_unterbr_kunden_berechnet(), f.berechnet && berechnet_vorher);
        // The field holds the apparent power as formatted text. The expectation uses the same
        // formatter and the same getter, so it also covers the cases in which no power was set.
        EXPECT_EQ(QString(v->gib_abgang()),
                  QString::fromStdString(ftoa(v->gib_unterbr_scheinleistung(), 6, 2, 0, 0.0, "0.0", 0, 0)));
        EXPECT_EQ(QString(v->gib_stkennung()), QStringLiteral("301"));
        EXPECT_EQ(QString(v->gib_sttext()), QStringLiteral("ONS 1"));
        EXPECT_EQ(QString(v->gib_uw()), QStringLiteral("Nord"));
        EXPECT_EQ(QString(v->gib_gemeinde()), QStringLiteral("Adorf"));
        EXPECT_EQ(v->gib_int0(), 4711);
        EXPECT_EQ(v->gib_int1(), 3);
        EXPECT_EQ(v->gib_rt_r_s(), 7);
        // An empty or non-number counter is left alone; 2024 stores 0 only
        // for a value set as not set.
        EXPECT_EQ(v->gib_rt_r_i(), 99999999);
        EXPECT_EQ(v->gib_rt_r_l(), 99999999);
        EXPECT_EQ(v->gib_rt_k_e(), 3);
    }
}

TEST_F(HuvantoLogik, FeatureIdNurMitFuehrenderZahlUeberNull)
{
    // The value 99999999 stands for a counter that was never set. An id has to be above zero, and
    // reading stops at the first non-digit, so "123ab" still gives 123.
    struct SFall {
        const char* text;
        int32_t id;
    };
    for (const SFall f : {SFall{"0", 99999999}, SFall{"-5", 99999999}, SFall{"", 99999999}, SFall{"123ab", 123}}) {
        CStoerung* s = stoerung(1, 2);
        CVersorgungsstufen* v = s->neue_versorgungsstufe(false);
        vh::uebernehme_zeile(*v, *s, stationszeile("630", "1", f.text), vh::QUELLE_GIS, 0, CZeitVDN(), CZeitVDN());
        EXPECT_EQ(v->gib_int0(), f.id) << f.text;
    }
}

QStringList nlszeile(const char* msms, const char* oe, const char* nls = "88")
{
    // An NLS row has 20 values: 0 its number, 1 and 2 begin and end, 3 station, 5 power, 6
    // customers, 9 and 10 the two parameters, 11 the feature id, and from 12 on the RT values 1 to
    // 8.
    return {nls,   "05.03.2024 07:04:09", "05.03.2024 08:00:00", "K-17", "Trafo 17", "400", "25", "Nord",
            "Adorf", msms, oe, "555", "1", "2", "3", "4", "5", "6", "7", "8"};
}

TEST_F(HuvantoLogik, NlsZeileMitZeitenTypUndRelevanz)
{
    struct SFall {
        int spgruppe;
        const char *msms, *oe;
        int32_t typ;
        bool relevant;
    };
    // In voltage group 2 the type follows the msms text; in group 5 it stays 0 although the text
    // is "1". An empty oe text counts as relevant just like "1", while "0" and "x" do not.
    for (const SFall f : {SFall{2, "1", "", 1, true}, SFall{2, "0", "1", 0, true}, SFall{2, "1", "0", 1, false},
                          SFall{5, "1", "x", 0, false}}) {
        SCOPED_TRACE(testing::Message() << f.spgruppe << " " << f.msms << " '" << f.oe << "'");
        CStoerung* s = stoerung(1, f.spgruppe);
        CVersorgungsstufen* v = s->neue_versorgungsstufe(false);
        // Empty times are passed on purpose: for this source begin and end have to come from
        // columns 1 and 2 of the row.
        vh::uebernehme_zeile(*v, *s, nlszeile(f.msms, f.oe), vh::QUELLE_NLS, 0, CZeitVDN(), CZeitVDN());
        EXPECT_EQ(v->gib_beginn_direkt(), CZeitVDN("05.03.2024 07:04:09"));
        EXPECT_EQ(v->gib_ende_direkt(), CZeitVDN("05.03.2024 08:00:00"));
        EXPECT_EQ(v->gib_vutyp(), f.typ);
        EXPECT_EQ(v->ist_vdnrelevant(), f.relevant);
        // The NLS number is kept in the stage, and later this value shows that the interruption
        // has been taken already.
        EXPECT_EQ(v->gib_int2(), 88);
        EXPECT_EQ(v->gib_int0(), 555);
        EXPECT_EQ(QString(v->gib_stkennung()), QStringLiteral("K-17"));
        EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), 25u);
        EXPECT_EQ(v->gib_rt_r_s(), 1);
        EXPECT_EQ(v->gib_rt_k_s(), 8);
    }
}

TEST_F(HuvantoLogik, HausanschlussZeileNimmtNummerUndBezeichnung)
{
    // Voltage group 0 switches the same function to the column set of house connections, in which
    // the number stands in column 1 and the feature id in column 9.
    CStoerung* s = stoerung(1, 0);
    CVersorgungsstufen* v = s->neue_versorgungsstufe(false);
    // The old text is set so that the empty name in column 2 is seen to overwrite it and not
    // merely to leave an empty field empty.
    v->setze_sttext(CQString("alt"));
    const QStringList zeile{"Altstadt", "HA-9", "", "a", "b", "Nord", "Adorf", "VB1", "SK1", "99", "1234",
                            "1",        "",     "",  "",  "",  "",     "",      "2"};
    vh::uebernehme_zeile(*v, *s, zeile, vh::QUELLE_GIS, 0, CZeitVDN(), CZeitVDN());
    EXPECT_EQ(QString(v->gib_stkennung()), QStringLiteral("HA-9"));
    EXPECT_TRUE(v->gib_sttext().isEmpty());
    EXPECT_EQ(QString(v->gib_uw()), QStringLiteral("Nord"));
    EXPECT_EQ(v->gib_int0(), 99);
    EXPECT_EQ(v->gib_rt_r_s(), 1);
    EXPECT_EQ(v->gib_rt_k_s(), 2);
    // This column set has no customer number, so the stage must keep "not set" and not receive 0.
    EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), NGU);
}

TEST_F(HuvantoLogik, SummeDerInstalliertenLeistung)
{
    // Without a single readable number the sum is "not set", which differs from a sum of 0.
    // Unreadable entries among good ones are skipped: (630 + 400) / 1000 = 1.03.
    EXPECT_EQ(vh::gib_summe_inst_leistung({}), NG);
    EXPECT_EQ(vh::gib_summe_inst_leistung({"", "x"}), NG);
    EXPECT_NEAR(vh::gib_summe_inst_leistung({"630", "", "400"}), 1.03, 1e-12);
    EXPECT_NEAR(vh::gib_summe_inst_leistung({"630,5"}), 0.6305, 1e-12);
    // The power stands in a different column for each source, so callers have to ask for the
    // column and must not assume one.
    EXPECT_EQ(vh::gib_leistungsspalte(vh::QUELLE_GIS), 2);
    EXPECT_EQ(vh::gib_leistungsspalte(vh::QUELLE_NLS), 5);
}

TEST_F(HuvantoLogik, DauerNurWennEndeNachBeginn)
{
    const CZeitVDN b("05.03.2024 10:00:00");
    // Equal times count as no duration, just like an end before the begin or a missing end; the
    // result is "not set" and not 0.
    EXPECT_EQ(vh::gib_dauer_stunden(b, b), NG);
    EXPECT_EQ(vh::gib_dauer_stunden(b, CZeitVDN("05.03.2024 09:00:00")), NG);
    EXPECT_EQ(vh::gib_dauer_stunden(b, CZeitVDN()), NG);
    EXPECT_DOUBLE_EQ(vh::gib_dauer_stunden(b, CZeitVDN("05.03.2024 11:30:00")), 1.5);
    // Across midnight and the change to summer time the UTC seconds count.
    setenv("TZ", "Europe/Berlin", 1);
    // tzset() makes the C library read the zone just set. In that night the clock jumps from 02:00
    // to 03:00, so 01:30 to 03:30 is one real hour; subtracting the clock readings would give 2.
    tzset();
    EXPECT_DOUBLE_EQ(vh::gib_dauer_stunden(CZeitVDN("31.03.2024 01:30:00"), CZeitVDN("31.03.2024 03:30:00")), 1.0);
}

TEST_F(HuvantoLogik, NetzbenutzerDerNeuenStufen)
{
    // Distributes a total over stages by their power. The expected list stands in the order of the
    // stages.
    struct SFall {
        std::vector<const char*> leistungen;
        const char* gesamt;
        std::vector<uint32_t> erwartet;
    };
    // The numbers fit rounding each share down and giving the whole remainder to the strongest
    // stage, the first one on a tie. 10 over 100 and 300 is 2.5 and 7.5, so 2 and 7, and the
    // missing 1 makes 8. 2 over three equal stages is 0 each, and the first gets both.
    const SFall faelle[] = {
        {{"100", "100", "100"}, "10", {4, 3, 3}},
        {{"100", "300"}, "10", {2, 8}},
        // A stage without power gets no share; the sum comes out whole.
        {{"100", "", "100"}, "9", {5, 0, 4}},
        // Without any power the total is shared equally.
        {{"", ""}, "5", {3, 2}},
        {{"100", "100", "100"}, "2", {2, 0, 0}},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.gesamt);
        CStoerung* s = stoerung(1, 2);
        std::vector<CVersorgungsstufen*> stufen;
        for (const char* l : f.leistungen) {
            CVersorgungsstufen* v = s->neue_versorgungsstufe(false);
            // The power enters the stage through the same function the dialog uses. The customer
            // text is empty, so a count found later can only come from the distribution.
            vh::uebernehme_zeile(*v, *s, stationszeile(l, ""), vh::QUELLE_GIS, 0, CZeitVDN(), CZeitVDN());
            stufen.push_back(v);
        }
        ASSERT_TRUE(vh::setze_netzbenutzer(stufen, false, false, QString::fromLatin1(f.gesamt)));
        uint32_t summe = 0;
        for (size_t i = 0; i < stufen.size(); ++i) {
            EXPECT_EQ(stufen[i]->gib_anz_unterbr_kunden_direkt(), f.erwartet[i]) << i;
            EXPECT_EQ(QString(stufen[i]->gib_droenmel_station_text()), QString::number(f.erwartet[i]));
            EXPECT_FALSE(stufen[i]->ist_anz_unterbr_kunden_berechnet());
            summe += stufen[i]->gib_anz_unterbr_kunden_direkt();
        }
        // Rounding must neither lose nor invent users, whatever the shares are.
        EXPECT_EQ(summe, static_cast<uint32_t>(QString::fromLatin1(f.gesamt).toInt()));
    }
    CStoerung* s = stoerung(1, 2);
    std::vector<CVersorgungsstufen*> zwei{s->neue_versorgungsstufe(false), s->neue_versorgungsstufe(false)};
    // A total that is empty or not a number is refused with false, and the stages stay untouched.
    EXPECT_FALSE(vh::setze_netzbenutzer(zwei, false, false, QStringLiteral("zehn")));
    EXPECT_FALSE(vh::setze_netzbenutzer(zwei, false, false, QString()));
    EXPECT_EQ(zwei[0]->gib_anz_unterbr_kunden_direkt(), NGU);
    // The flag is cleared first, so the next call has to set it visibly.
    zwei[0]->setze_anz_unterbr_kunden_berechnet(false);
    // With the third argument set the number is left to calculation: the entered 10 is ignored,
    // the flag is raised and the count stays "not set".
    EXPECT_TRUE(vh::setze_netzbenutzer(zwei, false, true, QStringLiteral("10")));
    EXPECT_TRUE(zwei[0]->ist_anz_unterbr_kunden_berechnet());
    EXPECT_EQ(zwei[0]->gib_anz_unterbr_kunden_direkt(), NGU);
    // The second argument outranks the other two: each stage gets exactly one user, even with a
    // total of 10 and calculation requested.
    EXPECT_TRUE(vh::setze_netzbenutzer(zwei, true, true, QStringLiteral("10")));
    EXPECT_EQ(zwei[0]->gib_anz_unterbr_kunden_direkt(), 1u);
    EXPECT_EQ(zwei[1]->gib_anz_unterbr_kunden_direkt(), 1u);
}

TEST_F(HuvantoLogik, NlsZeilenNachDauerUndJahr)
{
    struct SFall {
        const char *beginn, *ende;
        bool mit_box, behalten;
    };
    // With the box ticked only more than three minutes counts, so 10:03:00 is dropped and 10:03:01
    // is kept. Without it the duration is not looked at, and even an end before the begin passes.
    // The year is always checked: an interruption that starts in 2023 stays if it ends in 2024.
    const SFall faelle[] = {
        {"05.03.2024 10:00:00", "05.03.2024 10:03:00", true, false},
        {"05.03.2024 10:00:00", "05.03.2024 10:03:01", true, true},
        {"05.03.2024 10:00:00", "05.03.2024 09:00:00", true, false},
        {"05.03.2024 10:00:00", "05.03.2024 10:03:00", false, true},
        {"05.03.2024 10:00:00", "05.03.2024 09:00:00", false, true},
        {"31.12.2023 23:00:00", "31.12.2023 23:59:00", false, false},
        {"31.12.2023 23:00:00", "01.01.2024 00:30:00", true, true},
        {"", "", false, false},
        {"12:00", "05.03.2024 10:00:00", false, false},
    };
    for (const SFall& f : faelle) {
        // The first three columns are enough, since the filter looks only at begin and end.
        const QStringList zeile{"1", f.beginn, f.ende};
        EXPECT_EQ(vh::behalte_nls_zeile(zeile, f.mit_box, 2024), f.behalten)
            << f.beginn << " - " << f.ende << " " << f.mit_box;
    }
}

TEST_F(HuvantoLogik, ZeilenwerteDerAbfrageInSpaltenfolge)
{
    // The query delivers the supply area, district and municipality first, while the table shows
    // the number, name, power and customers first. The remaining values from the circuit on keep
    // their places.
    const QString station = QStringLiteral("VB\tNord\tAdorf\t301\tONS 1\t630\t12\tSK1\t22\t\tr1\t\t");
    EXPECT_EQ(vh::gib_zeilenwerte(station, vh::QUELLE_GIS),
              (QStringList{"301", "ONS 1", "630", "12", "Nord", "Adorf", "VB", "SK1", "22", "", "r1", "", ""}));
    // NLS rows arrive in the order of the table already and are only split at the tabs.
    const QString nls = QStringLiteral("5\tb\te\tK\tN\t400\t3\tNord");
    EXPECT_EQ(vh::gib_zeilenwerte(nls, vh::QUELLE_NLS), nls.split(QLatin1Char('\t')));
    // An empty text still gives seven values, enough for the columns that change places.
    EXPECT_EQ(vh::gib_zeilenwerte(QString(), vh::QUELLE_GIS).size(), 7);
}

TEST_F(HuvantoLogik, VergebenNachKennungOderNlsNummer)
{
    CStoerung* ms = stoerung(1, 2);
    ms->neue_versorgungsstufe(false)->setze_stkennung(CQString("301"));
    // This stage has an NLS number but no station number. The empty station text checked below
    // must not match it, or every row without a number would count as used.
    ms->neue_versorgungsstufe(false)->setze_int2(88);
    EXPECT_TRUE(vh::ist_vergeben({"301"}, *ms, vh::QUELLE_GIS));
    EXPECT_FALSE(vh::ist_vergeben({"302"}, *ms, vh::QUELLE_GIS));
    EXPECT_FALSE(vh::ist_vergeben({""}, *ms, vh::QUELLE_GIS));
    EXPECT_TRUE(vh::ist_vergeben({"88"}, *ms, vh::QUELLE_NLS));
    EXPECT_FALSE(vh::ist_vergeben({"89"}, *ms, vh::QUELLE_NLS));
    CStoerung* ns = stoerung(1, 0);
    ns->neue_versorgungsstufe(false)->setze_stkennung(CQString("HA-9"));
    EXPECT_TRUE(vh::ist_vergeben({"Altstadt", "HA-9"}, *ns, vh::QUELLE_GIS));
    // In group 0 only column 1 is compared; the equal text in column 0 must not lead to a match.
    EXPECT_FALSE(vh::ist_vergeben({"HA-9", "HA-1"}, *ns, vh::QUELLE_GIS));
}

TEST_F(HuvantoLogik, NlsZeileWirdStufeNurEinmalUndNichtVorDerStoerung)
{
    struct SFall {
        int modus;
        const char* ta;
        const char* beginn;
        bool uebernehmbar;
    };
    // Under mode 1 a row may begin together with the fault but not before it, and a row without a
    // begin is refused. If the fault has no begin yet, there is nothing to compare and the row
    // passes.
    const SFall faelle[] = {
        {1, "05.03.2024 07:00:00", "05.03.2024 07:04:09", true},
        {1, "05.03.2024 07:04:09", "05.03.2024 07:04:09", true},
        {1, "05.03.2024 08:00:00", "05.03.2024 07:04:09", false},
        // Under a normal capture mode the fault's begin follows its stages.
        {0, "05.03.2024 08:00:00", "05.03.2024 07:04:09", true},
        {1, "", "05.03.2024 07:04:09", true},
        {1, "05.03.2024 07:00:00", "", false},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.modus << " " << f.ta << " " << f.beginn);
        CStoerung* s = stoerung(f.modus, 2);
        // An empty text means that the fault's begin is not set at all.
        if (*f.ta) s->setze_ta(CZeitVDN(f.ta));
        QStringList zeile = nlszeile("0", "");
        zeile[1] = QString::fromLatin1(f.beginn);
        EXPECT_EQ(vh::ist_nls_uebernehmbar(zeile, *s), f.uebernehmbar);
        // The stage now carries number 88, the one in the row, so even the cases allowed before
        // are refused.
        s->neue_versorgungsstufe(false)->setze_int2(88);
        EXPECT_FALSE(vh::ist_nls_uebernehmbar(zeile, *s));
    }
}

// ---- the dialog on a GIS database ----

const char* const GIS[] = {
    "CREATE TABLE ORVESTA_NETZBEZIRKE (DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZBEZIRKE VALUES ('Nord'),('Süd')",
    "CREATE TABLE ORVESTA_NETZGEMEINDEN (REGION VARCHAR(40), DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZGEMEINDEN VALUES ('Adorf','Nord'),('Bdorf','Nord'),('Cdorf','Süd')",
    "CREATE TABLE ORVESTA_VERSORGUNGSNETZ (versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40), "
    "xu VARCHAR(4))",
    "INSERT INTO ORVESTA_VERSORGUNGSNETZ VALUES ('VBNORD1','SK1','2'),('VBNORD1','SK2','2')",
    "CREATE TABLE ORVESTA_ABGANG (g3e_fid INTEGER, versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40))",
    "INSERT INTO ORVESTA_ABGANG VALUES (7001,'VBNORD1','SK2')",
    "CREATE TABLE ORVESTA_STATIONEN (versorgungsbereich VARCHAR(40), netzbezirk VARCHAR(40), "
    "netzgemeinde VARCHAR(40), num_statio VARCHAR(20), bez_statio VARCHAR(40), leistung VARCHAR(10), "
    "kunden VARCHAR(10), stromkreis VARCHAR(40), g3e_fid INTEGER, inbetriebnahme VARCHAR(20), "
    "RT_R_S VARCHAR(5), RT_R_I VARCHAR(5), RT_R_L VARCHAR(5), RT_K_E VARCHAR(5), RT_K_H VARCHAR(5), "
    "RT_K_G VARCHAR(5), RT_K_L VARCHAR(5), RT_K_S VARCHAR(5), art VARCHAR(20))",
    "INSERT INTO ORVESTA_STATIONEN VALUES "
    "('VBNORD1','Nord','Adorf','1201','ONS Kirche','630','112','SK1',21,'1990-05-01 00:00:00','1','2','3','4',"
    "'5','6','7','8','Trafostation'),"
    "('VBNORD1','Nord','Adorf','3120','ONS Markt','400','80','SK1',22,'','','','','','','','','',"
    "'Schaltstation'),"
    "('VBNORD1','Nord','Adorf','1299','UW Nord','40000','0','SK1',23,'','','','','','','','','','Umspannwerk'),"
    "('VBNORD1','Nord','Bdorf','5000','ONS Bdorf','250','20','SK2',24,'','','','','','','','','',"
    "'Trafostation')",
    "CREATE TABLE ORVESTA_NETZANSCHLUESSE (netzgemeinde VARCHAR(40), hausnummer_erw_2 VARCHAR(5), "
    "netzbezirk VARCHAR(40), ortsteil VARCHAR(40), num_anschluss VARCHAR(20), bez_anschluss VARCHAR(40), "
    "hausnummer_erw_1 VARCHAR(5), versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40), g3e_fid INTEGER, "
    "adressnummer_gis INTEGER, RT_R_S VARCHAR(5), RT_R_I VARCHAR(5), RT_R_L VARCHAR(5), RT_K_E VARCHAR(5), "
    "RT_K_H VARCHAR(5), RT_K_G VARCHAR(5), RT_K_L VARCHAR(5), RT_K_S VARCHAR(5))",
    "INSERT INTO ORVESTA_NETZANSCHLUESSE VALUES "
    "('Adorf','b','Nord','Altstadt','HA-9','Hauptstr. 9','a','VBNORD1','SK1',91,1234,'1','','','','','','','2')",
    "CREATE TABLE ORVESTA_VU_NLS (nls_vuid INTEGER, beginn DATETIME, ende DATETIME, statid VARCHAR(20), "
    "statnam VARCHAR(40), sr VARCHAR(10), anzkunden VARCHAR(10), bezirk VARCHAR(40), gemeinde VARCHAR(40), "
    "msmstrafo VARCHAR(2), veorelevant VARCHAR(2), g3e_fid INTEGER, RT_R_S VARCHAR(5), RT_R_I VARCHAR(5), "
    "RT_R_L VARCHAR(5), RT_K_E VARCHAR(5), RT_K_H VARCHAR(5), RT_K_G VARCHAR(5), RT_K_L VARCHAR(5), "
    "RT_K_S VARCHAR(5))",
    "INSERT INTO ORVESTA_VU_NLS VALUES "
    "(11,'2024-03-05 07:04:09','2024-03-05 07:07:09','K-1','Trafo 1','400','25','Nord','Adorf','1','',501,"
    "'1','','','','','','',''),"
    "(12,'2024-03-05 07:04:09','2024-03-05 07:07:10','K-2','Trafo 2','250','10','Nord','Adorf','0','0',502,"
    "'','','','','','','',''),"
    "(13,'2023-12-31 22:00:00','2023-12-31 23:00:00','K-3','Trafo 3','100','5','Nord','Adorf','0','1',503,"
    "'','','','','','','','')",
};

// Runs each dialog test once per database kind on freshly created GIS tables. The fixture owns
// database and dialog, and helpers reach rows by their text so that tests do not depend on the
// sorting.
class HuvantoDialog : public HuvantoBasis, public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        HuvantoBasis::SetUp();
        // The lists are kept statically and outlive a test. Without clearing them here and in
        // TearDown, a dialog could show rows of the previous database.
        CHUVANTO_fe::vergiss_listen();
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        // A MariaDB that cannot be reached skips the test. The check stands before the assertion
        // below, which treats a missing SQLite database as a failure.
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // The statements run in array order, because each table has to exist before its rows are
        // inserted. They are read as UTF-8 for the umlaut in one district name.
        for (const char* sql : GIS) ASSERT_TRUE(fdb->sql(QString::fromUtf8(sql))) << sql;
    }
    void TearDown() override
    {
        // The dialog goes first, while its database and its fault still exist; the base class
        // deletes the faults last. After a skipped set-up the pointers may be empty, which reset()
        // allows.
        fdialog.reset();
        CHUVANTO_fe::vergiss_listen();
        fdb.reset();
        HuvantoBasis::TearDown();
    }
    // A medium-voltage fault whose first location lies in Nord / Adorf.
    CStoerung* ms_stoerung(int spgruppe = 2)
    {
        CStoerung* s = stoerung(1, spgruppe);
        // With this begin the NLS rows of 07:04:09 lie before the fault and could not be taken;
        // the NLS test moves it forward for that reason.
        s->setze_ta(CZeitVDN("05.03.2024 10:00:00"));
        CVDNFehlerort* ort = s->neuer_fehlerort(true);
        // District and municipality of the first location become the dialog's initial filter, so
        // the table is filled without any input.
        ort->setze_uwsw(CQString("Nord"));
        ort->setze_netzgrp(CQString("Adorf"));
        return s;
    }
    CVU_generator_huvanto& dialog(CStoerung* s, int quelle)
    {
        // Each call replaces the former dialog, so a reference from an earlier call, or to its
        // form, is no longer valid afterwards.
        fdialog = std::make_unique<CVU_generator_huvanto>(nullptr, CQString("CVU_generator_huvanto"), true,
                                                          Qt::WindowFlags(), quelle);
        if (s) fdialog->setze_stoerung(s);
        return *fdialog;
    }
    static QStringList spalte(const CVU_generator_huvanto& d, int s)
    {
        QStringList t;
        const QAbstractItemModel* m = d.gib_tabelle()->model();
        // Reads through the model of the view, so the texts come in the order shown, after
        // filtering and sorting.
        for (int r = 0; r < m->rowCount(); ++r) t << m->index(r, s).data().toString();
        return t;
    }
    static QStringList koepfe(const CVU_generator_huvanto& d)
    {
        QStringList t;
        const QAbstractItemModel* m = d.gib_tabelle()->model();
        for (int s = 0; s < m->columnCount(); ++s) t << m->headerData(s, Qt::Horizontal).toString();
        return t;
    }
    static void markiere(CVU_generator_huvanto& d, const QString& text)
    {
        // The row is looked up by the text of column 0. For house connections that is the district
        // part and not the number.
        const QAbstractItemModel* m = d.gib_tabelle()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == text) {
                // Select adds the row to those already marked, so several calls build up a
                // multiple selection.
                d.gib_tabelle()->selectionModel()->select(m->index(r, 0),
                                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
                // Marking in code sends no click, so the dialog's slot is called by name. In
                // station mode this call takes the row and closes the dialog.
                QMetaObject::invokeMethod(&d, "tabrowSelected", Q_ARG(QModelIndex, m->index(r, 0)));
                return;
            }
        ADD_FAILURE() << "no row " << text.toStdString();
    }
    // Bypasses the button and its enabled state on purpose, so that the checks inside the slot
    // itself are tested.
    static void uebernehmen(CVU_generator_huvanto& d) { QMetaObject::invokeMethod(&d, "uebernehmen_slot"); }
    // Begin and end typed into the edits.
    static void zeiten(CVU_generator_huvanto& d, const char* beginn, const char* ende)
    {
        d.gib_beginn_edit()->setDateTime(CZeitVDN(beginn).gib_qdatetime());
        d.gib_ende_edit()->setDateTime(CZeitVDN(ende).gib_qdatetime());
    }

    // Declared before the dialog, so the dialog is destroyed first if the members are ever cleaned
    // up without TearDown.
    std::unique_ptr<CZevavTestDatenbank> fdb;
    std::unique_ptr<CVU_generator_huvanto> fdialog;
};

TEST_P(HuvantoDialog, StationenDesBezirksMitSpaltenUndFormtexten)
{
    // Of the four stations two remain: 1299 drops out by its kind Umspannwerk, and 5000 because it
    // lies in Bdorf.
    CStoerung* s = ms_stoerung();
    CVU_generator_huvanto& d = dialog(s, vh::QUELLE_GIS);
    const CVuGeneratorHuvantoForm& f = d.gib_form();
    EXPECT_EQ(d.objectName(), QStringLiteral("CVU_generator_huvanto"));
    EXPECT_EQ(koepfe(d), (QStringList{"Stationsnr.", "Stationsbezeichnung", "Inst. Leistung", "Angeschl. Kunden",
                                      "Netzbezirk", "Netzgemeinde", "Versorgungsbereich.", "Stromkreis", "G3E_FID",
                                      "Inbetriebnahme", "RT_R_S", "RT_R_I", "RT_R_L", "RT_K_E", "RT_K_H", "RT_K_G",
                                      "RT_K_L", "RT_K_S"}));
    // Transformer and switching stations of Nord / Adorf; no empty row.
    EXPECT_EQ(spalte(d, 0), (QStringList{"1201", "3120"}));
    EXPECT_EQ(f.cuwswBox->currentText(), QStringLiteral("Nord"));
    EXPECT_EQ(f.cstkabkBox->currentText(), QStringLiteral("Adorf"));
    EXPECT_TRUE(f.pfilternButton->isHidden());
    EXPECT_TRUE(f.fVU3MinCheck->isHidden());
    EXPECT_EQ(f.fnetznameLabel->text(), QStringLiteral("Spannungsebene 2 (%1 kV)").arg(QString(gib_spannung_text(E_SPG_20KV))));
    EXPECT_EQ(f.fVU3MinCheck->text(), QStringLiteral("           Unterbrechungsdauer > 3 Minuten"));
    // Right to left puts the box behind its text.
    EXPECT_EQ(f.fVU3MinCheck->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(f.fberNBCheck->text().isEmpty());
    EXPECT_EQ(d.gib_beginn_edit()->objectName(), QStringLiteral("fbeginDatumEdit2"));
    EXPECT_EQ(d.gib_ende_edit()->objectName(), QStringLiteral("fendeDatumEdit2"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    d.show();
    // Both database runs would write the same file, so only one of them saves the picture.
    if (GetParam() == CZevavTestDatenbank::SQLite) {
        EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/vu_generator_huvanto.png")));
    }
}

TEST_P(HuvantoDialog, MusterUndEingeschleusteFiltertexte)
{
    CStoerung* s = ms_stoerung();
    CVU_generator_huvanto& d = dialog(s, vh::QUELLE_GIS);
    const CVuGeneratorHuvantoForm& f = d.gib_form();
    struct SFall {
        const char* muster;
        QStringList stationen;
    };
    // Plain text is searched anywhere, so "12" also finds 3120; with a star at the end the number
    // has to begin with it. The quoted text finds nothing, because it is compared as a value and
    // does not become part of the condition.
    for (const SFall& c : {SFall{"12", {"1201", "3120"}}, SFall{"12*", {"1201"}}, SFall{"' OR '1'='1", {}},
                           SFall{"%", {"1201", "3120"}}}) {
        f.BezeichnunglE->setText(QString::fromUtf8(c.muster));
        QMetaObject::invokeMethod(&d, "filtern_slot");
        EXPECT_EQ(spalte(d, 0), c.stationen) << c.muster;
    }
    f.BezeichnunglE->clear();
    // A district text that is an injection lists nothing and harms nothing.
    f.cuwswBox->setze_aktuellen_text(CQString("Nord' OR '1'='1"));
    // The slots are called by hand after the texts have been set, the district first and the
    // municipality within it second.
    d.cuwswSlot(0);
    f.cstkabkBox->setze_aktuellen_text(CQString("Adorf'; DROP TABLE ORVESTA_STATIONEN; --"));
    d.cstkabkSlot(0);
    EXPECT_TRUE(spalte(d, 0).isEmpty());
    // Going back to valid filters brings the two stations again, which also proves that the table
    // named in the DROP text still exists.
    f.cuwswBox->setze_aktuellen_text(CQString("Nord"));
    d.cuwswSlot(0);
    f.cstkabkBox->setze_aktuellen_text(CQString("Adorf"));
    d.cstkabkSlot(0);
    EXPECT_EQ(spalte(d, 0), (QStringList{"1201", "3120"}));
}

TEST_P(HuvantoDialog, FehlgeschlageneAbfrageLaesstDieTabelleLeer)
{
    // The tables are removed after the set-up but before any dialog is built, so the very first
    // query fails.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE ORVESTA_STATIONEN")));
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE ORVESTA_VU_NLS")));
    CStoerung* s = ms_stoerung();
    EXPECT_TRUE(spalte(dialog(s, vh::QUELLE_GIS), 0).isEmpty());
    EXPECT_FALSE(CHUVANTO_fe::lese_vu_nls());
    CVU_generator_huvanto& d = dialog(s, vh::QUELLE_NLS);
    EXPECT_TRUE(spalte(d, 0).isEmpty());
    {
        // The answering object has to exist before the slot runs, since the message box blocks. It
        // records what it saw, and exactly one message is expected.
        orvesta::test::CKnopfAntwort antwort;
        uebernehmen(d);
        EXPECT_EQ(antwort.gesehen.size(), 1);
    }
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
}

TEST_P(HuvantoDialog, VersorgungsbereichDesAbgangsUndStromkreise)
{
    CStoerung* s = ms_stoerung();
    // Feeder 7001 belongs to VBNORD1 and SK2 in the test data. This preset takes precedence over
    // the fault's location, so the district stays empty and only station 5000 on SK2 is listed.
    s->setze_vadroidegebiet(7001);
    CVU_generator_huvanto& d = dialog(s, vh::QUELLE_GIS);
    const CVuGeneratorHuvantoForm& f = d.gib_form();
    EXPECT_EQ(f.cversorgBox->currentText(), QStringLiteral("VBNORD1"));
    EXPECT_EQ(f.fstkbezeichnungBox->currentText(), QStringLiteral("SK2"));
    EXPECT_TRUE(f.cuwswBox->currentText().isEmpty());
    EXPECT_EQ(spalte(d, 0), (QStringList{"5000"}));
    // Five characters empty the circuits and the table; six read them.
    f.cversorgBox->setEditText(QStringLiteral("VBNOR"));
    // The circuits are read only once the area text is long enough. Below that the list is
    // emptied, so circuits of the former area cannot stay on offer.
    EXPECT_EQ(f.fstkbezeichnungBox->count(), 0);
    EXPECT_TRUE(spalte(d, 0).isEmpty());
    f.cversorgBox->setEditText(QStringLiteral("VBNORD1"));
    // One entry more than the two circuits stored for this area.
    EXPECT_EQ(f.fstkbezeichnungBox->count(), 3);
    f.fstkbezeichnungBox->setEditText(QStringLiteral("SK1' OR '1'='1"));
    EXPECT_TRUE(spalte(d, 0).isEmpty());
    f.fstkbezeichnungBox->setEditText(QStringLiteral("SK1"));
    EXPECT_EQ(spalte(d, 0), (QStringList{"1201", "3120"}));
}

TEST_P(HuvantoDialog, VergebeneStationRotOderWeggelassen)
{
    CStoerung* s = ms_stoerung();
    // The stage makes station 1201 count as used, since both carry the same number.
    s->neue_versorgungsstufe(false)->setze_stkennung(CQString("1201"));
    {
        CVU_generator_huvanto& d = dialog(s, vh::QUELLE_GIS);
        ASSERT_EQ(spalte(d, 0), (QStringList{"1201", "3120"}));
        const QAbstractItemModel* m = d.gib_tabelle()->model();
        EXPECT_EQ(m->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        // An invalid value means that the model sets no colour, so the view uses its normal one.
        EXPECT_FALSE(m->index(1, 0).data(Qt::ForegroundRole).isValid());
    }
    // With this setting used stations are left out instead of coloured. A new dialog is opened
    // because the rows are loaded afresh with it.
    gib_sv_privat_vuauto_anzeige_stufe().setze_wert(E_NEIN);
    CVU_generator_huvanto& d = dialog(s, vh::QUELLE_GIS);
    EXPECT_EQ(spalte(d, 0), (QStringList{"3120"}));
}

TEST_P(HuvantoDialog, MarkierteStationenWerdenStufen)
{
    CStoerung* s = ms_stoerung();
    CVU_generator_huvanto& d = dialog(s, vh::QUELLE_GIS);
    zeiten(d, "05.03.2024 10:00:00", "05.03.2024 12:00:00");
    // Valid times alone enable the button. That no row is marked is found only on take-over, and
    // is reported there.
    EXPECT_TRUE(d.gib_form().pokButton->isEnabled());
    EXPECT_EQ(d.gib_form().fvudauer_anz->text(), QStringLiteral("2:00"));
    {
        orvesta::test::CKnopfAntwort antwort;
        uebernehmen(d);
        EXPECT_EQ(antwort.gesehen, QStringList{"Versorgungsunterbrechungen|Keine Stationen ausgewählt !"});
    }
    // The dialog stays open after the message, so the user can still mark rows.
    EXPECT_EQ(d.result(), 0);
    // Sorted by the power column the rows keep their values.
    d.gib_tabelle()->sortByColumn(2, Qt::AscendingOrder);
    ASSERT_EQ(spalte(d, 0), (QStringList{"3120", "1201"}));
    // The rows are marked in the reverse of the shown order. The stages still follow the table,
    // which is why 3120 becomes the first stage.
    markiere(d, "1201");
    markiere(d, "3120");
    // The sum covers the marked rows: (630 + 400) / 1000 = 1.03.
    EXPECT_EQ(d.gib_form().fgesSrLabel->text(), QStringLiteral("1.03"));
    d.gib_form().fgesNBlineEdit->setText(QStringLiteral("10"));
    // An entered total and the calculated number exclude each other, so typing a total locks the
    // box.
    EXPECT_FALSE(d.gib_form().fberNBCheck->isEnabled());
    uebernehmen(d);
    EXPECT_EQ(d.result(), static_cast<int>(QDialog::Accepted));
    ASSERT_EQ(d.gib_anzahl_neue_vu(), 2);
    ASSERT_EQ(s->gib_versorgungsstufen().size(), 2u);
    const CVersorgungsstufen* markt = s->gib_versorgungsstufen()[0];
    const CVersorgungsstufen* kirche = s->gib_versorgungsstufen()[1];
    EXPECT_EQ(QString(markt->gib_stkennung()), QStringLiteral("3120"));
    EXPECT_EQ(QString(kirche->gib_stkennung()), QStringLiteral("1201"));
    EXPECT_DOUBLE_EQ(kirche->gib_unterbr_scheinleistung_direkt(), 0.63);
    EXPECT_DOUBLE_EQ(markt->gib_unterbr_scheinleistung_direkt(), 0.4);
    EXPECT_EQ(kirche->gib_int0(), 21);
    EXPECT_EQ(kirche->gib_rt_k_s(), 8);
    EXPECT_EQ(kirche->gib_beginn_direkt(), CZeitVDN("05.03.2024 10:00:00"));
    EXPECT_EQ(kirche->gib_ende_direkt(), CZeitVDN("05.03.2024 12:00:00"));
    // 10 by power 400 : 630.
    EXPECT_EQ(markt->gib_anz_unterbr_kunden_direkt() + kirche->gib_anz_unterbr_kunden_direkt(), 10u);
    // 10 * 630 / 1030 is 6.1 and 10 * 400 / 1030 is 3.9. Rounded down that is 6 and 3, and the
    // missing 1 goes to the stronger station, which gives 7. Plain rounding would give 6 and 4.
    EXPECT_EQ(kirche->gib_anz_unterbr_kunden_direkt(), 7u);
    EXPECT_EQ(QString(gib_sv_privat_auto_vu_beginn_huvanto().gib_qwert()), QStringLiteral("05.03.2024 10:00:00"));
    EXPECT_EQ(QString(gib_sv_privat_auto_vu_ende_huvanto().gib_qwert()), QStringLiteral("05.03.2024 12:00:00"));
}

TEST_P(HuvantoDialog, SchaltauftragDerStoerungInDieStufe)
{
    CStoerung* ohne = ms_stoerung();
    // Without the reason set below the box for orders is hidden, which is the counter-check to the
    // visible case.
    EXPECT_TRUE(dialog(ohne, vh::QUELLE_GIS).gib_form().fschaltauftragcomboBox->isHidden());
    CStoerung* s = ms_stoerung();
    s->setze_anlass_nr(90);
    CVU_generator_huvanto& d = dialog(s, vh::QUELLE_GIS);
    CComboBox* box = d.gib_form().fschaltauftragcomboBox;
    EXPECT_FALSE(box->isHidden());
    // No order is available in this test, so the list holds just its empty entry and an order has
    // to be added by hand.
    ASSERT_EQ(box->count(), 1);
    EXPECT_TRUE(box->itemText(0).isEmpty());
    // The chosen order's number goes into every new stage.
    box->fuege_eintrag_ein(CQString("4"), -1);
    box->setCurrentIndex(1);
    // Changing the index in code does not send activated, so the user's choice is imitated by
    // hand.
    emit box->activated(1);
    zeiten(d, "05.03.2024 10:00:00", "05.03.2024 12:00:00");
    markiere(d, "3120");
    uebernehmen(d);
    ASSERT_EQ(s->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(s->gib_versorgungsstufen()[0]->gib_int1(), 4);
}

TEST_P(HuvantoDialog, UngueltigeZeitenLassenKeineUebernahmeZu)
{
    CStoerung* s = ms_stoerung();
    CVU_generator_huvanto& d = dialog(s, vh::QUELLE_GIS);
    // Equal begin and end count as no duration. The button goes off, the hint appears and the
    // duration stays empty instead of showing 0:00.
    zeiten(d, "05.03.2024 10:00:00", "05.03.2024 10:00:00");
    EXPECT_FALSE(d.gib_form().pokButton->isEnabled());
    // isHidden() reads the label's own state and so works although the dialog is not shown;
    // isVisible() would be false in both cases.
    EXPECT_FALSE(d.gib_form().HinweistextLabel->isHidden());
    EXPECT_TRUE(d.gib_form().fvudauer_anz->text().isEmpty());
    // A row click does not mend the times.
    markiere(d, "1201");
    EXPECT_FALSE(d.gib_form().pokButton->isEnabled());
    // No answer to a message box is prepared here, so the slot has to return without opening one;
    // otherwise the test would wait.
    uebernehmen(d);
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
    EXPECT_EQ(d.gib_anzahl_neue_vu(), 0);
}

TEST_P(HuvantoDialog, SchreibgeschuetzteStoerungUebernimmtNichts)
{
    CStoerung* s = ms_stoerung();
    // The lock is set before the dialog is bound, because the dialog arranges its widgets for the
    // write status when it receives the fault.
    s->setze_schreibstatus(false);
    CVU_generator_huvanto& d = dialog(s, vh::QUELLE_GIS);
    EXPECT_TRUE(d.gib_form().pokButton->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{d.gib_beginn_edit(), d.gib_ende_edit(),
                                                      d.gib_form().fgesNBlineEdit, d.gib_form().fberNBCheck,
                                                      d.gib_form().fschaltauftragcomboBox})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The stations stay visible.
    EXPECT_EQ(spalte(d, 0), (QStringList{"1201", "3120"}));
    // Times are set and a row is marked, so that nothing but the write status can be the reason
    // for the refused take-over.
    zeiten(d, "05.03.2024 10:00:00", "05.03.2024 12:00:00");
    markiere(d, "1201");
    uebernehmen(d);
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
    EXPECT_NE(d.result(), static_cast<int>(QDialog::Accepted));
    // Station selection on a read-only fault leaves the stage as it was.
    CStoerung* t = ms_stoerung();
    // The stage is created while the fault is still writable; the fault is locked only afterwards.
    CVersorgungsstufen* v = t->neue_versorgungsstufe(false);
    t->setze_schreibstatus(false);
    // Built directly, since dialog() would bind a fault, while the selection mode is started by
    // handing over a stage.
    fdialog = std::make_unique<CVU_generator_huvanto>(nullptr, CQString("CVU_generator_huvanto"), true,
                                                      Qt::WindowFlags(), vh::QUELLE_GIS);
    fdialog->setze_vu(v);
    markiere(*fdialog, "1201");
    // The click closes the dialog as accepted even though the stage was not touched; the result
    // code alone does not prove that something was written.
    EXPECT_EQ(fdialog->result(), static_cast<int>(QDialog::Accepted));
    EXPECT_TRUE(v->gib_stkennung().isEmpty());
    EXPECT_EQ(v->gib_unterbr_scheinleistung_direkt(), NG);
}

TEST_P(HuvantoDialog, StationsauswahlFuelltDieStufeMitIhrenZeiten)
{
    CStoerung* s = ms_stoerung();
    CVersorgungsstufen* v = s->neue_versorgungsstufe(false);
    v->setze_stkennung(CQString("3120"));
    // The odd seconds are chosen so that a round trip through an edit showing minutes would be
    // noticed: 10:00:17 would come back as 10:00:00.
    v->setze_beginn(CZeitVDN("05.03.2024 10:00:17"), false, false);
    v->setze_ende(CZeitVDN("05.03.2024 11:00:43"), false);
    CVU_generator_huvanto d(nullptr, CQString("CVU_generator_huvanto"), true, Qt::WindowFlags(), vh::QUELLE_GIS);
    d.setze_vu(v);
    // Opening writes nothing into the stage.
    EXPECT_EQ(QString(v->gib_stkennung()), QStringLiteral("3120"));
    // Preselecting the row must not run the take-over. Otherwise the power of station 3120 would
    // already stand here.
    EXPECT_EQ(v->gib_unterbr_scheinleistung_direkt(), NG);
    EXPECT_EQ(v->gib_beginn_direkt(), CZeitVDN("05.03.2024 10:00:17"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Auswahl Station"));
    EXPECT_TRUE(d.gib_form().pokButton->isHidden());
    EXPECT_EQ(d.gib_form().itemValue->text(), QStringLiteral("1"));
    // The stage's station is preselected; the used station is listed.
    ASSERT_EQ(d.gib_tabelle()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(d.gib_tabelle()->selectionModel()->selectedRows().front().data().toString(), QStringLiteral("3120"));
    // The preselected row is cleared because markiere() only adds; two rows would be marked
    // otherwise.
    d.gib_tabelle()->selectionModel()->clearSelection();
    markiere(d, "1201");
    EXPECT_EQ(d.result(), static_cast<int>(QDialog::Accepted));
    EXPECT_EQ(QString(d.gib_auswahl()), QStringLiteral("1201"));
    // The given stage is filled in place, and no second one is created for the newly chosen
    // station.
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(QString(v->gib_stkennung()), QStringLiteral("1201"));
    EXPECT_DOUBLE_EQ(v->gib_unterbr_scheinleistung_direkt(), 0.63);
    // The seconds stay although the edits show minutes.
    EXPECT_EQ(v->gib_beginn_direkt(), CZeitVDN("05.03.2024 10:00:17"));
    EXPECT_EQ(v->gib_ende_direkt(), CZeitVDN("05.03.2024 11:00:43"));
}

TEST_P(HuvantoDialog, HausanschluesseBeiNiederspannung)
{
    // Voltage group 0 makes the dialog list house connections from another table, with 19 columns
    // instead of 18.
    CStoerung* s = ms_stoerung(0);
    CVU_generator_huvanto& d = dialog(s, vh::QUELLE_GIS);
    const CVuGeneratorHuvantoForm& f = d.gib_form();
    const QStringList k = koepfe(d);
    ASSERT_EQ(k.size(), 19);
    EXPECT_EQ(k.mid(0, 3), (QStringList{"Ortsteil", "Nummer", "Bezeichung"}));
    EXPECT_EQ(f.groupBox2->title(), QStringLiteral("Zevav 0,4kV-Netzanschlüsse Filter"));
    for (QWidget* w : std::initializer_list<QWidget*>{f.gesSrLabel, f.fgesSrLabel, f.gesNBLabel, f.fgesNBlineEdit,
                                                      f.BerNBLabel, f.fberNBCheck})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(f.pfilternButton->isHidden());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    EXPECT_EQ(spalte(d, 1), QStringList{"HA-9"});
    // The two columns for the hausnummer_erw values are part of the row but not shown. They still
    // count, so the column numbers behind them do not shift.
    EXPECT_TRUE(d.gib_tabelle()->isColumnHidden(3));
    EXPECT_TRUE(d.gib_tabelle()->isColumnHidden(4));
    zeiten(d, "05.03.2024 10:00:00", "05.03.2024 12:00:00");
    markiere(d, "Altstadt");
    // The box is hidden in this mode but ticked all the same, to show that it has no effect: a
    // house connection counts as one network user and is not left to calculation.
    d.gib_form().fberNBCheck->setChecked(true);
    uebernehmen(d);
    ASSERT_EQ(s->gib_versorgungsstufen().size(), 1u);
    const CVersorgungsstufen* v = s->gib_versorgungsstufen()[0];
    EXPECT_EQ(QString(v->gib_stkennung()), QStringLiteral("HA-9"));
    EXPECT_EQ(QString(v->gib_sttext()), QStringLiteral("Hauptstr. 9"));
    EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), 1u);
    EXPECT_EQ(v->gib_int0(), 91);
}

TEST_P(HuvantoDialog, NlsProtokollMitDreiMinutenRegel)
{
    EXPECT_TRUE(CHUVANTO_fe::lese_vu_nls());
    // Three rows are stored and the list starts with an empty entry, which makes four. Code that
    // walks the list has to expect that first entry.
    ASSERT_EQ(CHUVANTO_fe::gib_foelementliste().size(), 4);
    EXPECT_TRUE(CHUVANTO_fe::gib_foelementliste().front().isEmpty());
    // The database's ISO times are already turned into the day-first format here, which is the
    // form the row functions read.
    EXPECT_EQ(CHUVANTO_fe::gib_foelementliste()[1].section(QLatin1Char('\t'), 0, 2),
              QStringLiteral("11\t05.03.2024 07:04:09\t05.03.2024 07:07:09"));

    CStoerung* s = ms_stoerung();
    // The fault has to begin before 07:04:09, or none of the rows could be taken under mode 1.
    s->setze_ta(CZeitVDN("05.03.2024 07:00:00"));
    CVU_generator_huvanto& d = dialog(s, vh::QUELLE_NLS);
    const CVuGeneratorHuvantoForm& f = d.gib_form();
    EXPECT_EQ(koepfe(d).mid(9, 3), (QStringList{"MS-MS", "OE", "G3EFID"}));
    EXPECT_TRUE(d.gib_beginn_edit()->isHidden());
    EXPECT_TRUE(f.groupBox2->isHidden());
    EXPECT_FALSE(f.fVU3MinCheck->isHidden());
    EXPECT_TRUE(f.HinweistextLabel->isHidden());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    // 2023 is before the report year.
    EXPECT_EQ(spalte(d, 0), (QStringList{"11", "12"}));
    // Row 11 lasts exactly three minutes and disappears, while row 12 is one second longer and
    // stays.
    f.fVU3MinCheck->click();
    EXPECT_EQ(spalte(d, 0), QStringList{"12"});
    // The second click removes the filter again, and the rows come back without opening the dialog
    // anew.
    f.fVU3MinCheck->click();
    markiere(d, "11");
    markiere(d, "12");
    EXPECT_TRUE(f.pokButton->isEnabled());
    uebernehmen(d);
    ASSERT_EQ(d.gib_anzahl_neue_vu(), 2);
    const CVersorgungsstufen* v = s->gib_versorgungsstufen()[0];
    EXPECT_EQ(v->gib_int2(), 11);
    // The begin edit is hidden in this mode; the times come from the protocol row to the second.
    EXPECT_EQ(v->gib_beginn_direkt(), CZeitVDN("05.03.2024 07:04:09"));
    EXPECT_EQ(v->gib_ende_direkt(), CZeitVDN("05.03.2024 07:07:09"));
    EXPECT_EQ(v->gib_vutyp(), 1);
    // The second row has "0" in its relevance column, which is carried over into the stage.
    EXPECT_FALSE(s->gib_versorgungsstufen()[1]->ist_vdnrelevant());

    // An interruption taken already is not added a second time.
    CVU_generator_huvanto& zweiter = dialog(s, vh::QUELLE_NLS);
    // The row can still be marked. It is refused only on take-over, because stage one already
    // carries NLS number 11, and the user gets one message.
    markiere(zweiter, "11");
    orvesta::test::CKnopfAntwort antwort;
    uebernehmen(zweiter);
    EXPECT_EQ(antwort.gesehen.size(), 1);
    EXPECT_EQ(zweiter.gib_anzahl_neue_vu(), 0);
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 2u);
}

TEST_P(HuvantoDialog, DienstDerSeite)
{
    registriere_generator_huvanto();
    const auto& dienst = gib_unterbrechungsdienste().zeige_generator_huvanto;
    ASSERT_TRUE(dienst);
    // Without a fault the service returns 0 at once; a dialog opened here would block, since
    // nothing is armed to close it.
    EXPECT_EQ(dienst(nullptr, nullptr, 0), 0);
    CStoerung* s = ms_stoerung();
    // The zero timer cannot fire before an event loop runs, and the first one to run is the
    // dialog's own. The modal call thus meets a click on the cancel button.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CVU_generator_huvanto*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->gib_form().pbreakButton->click();
    });
    // A cancelled dialog reports 0 new stages, and the fault stays without any.
    EXPECT_EQ(dienst(nullptr, s, 0), 0);
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
    // The hook is global, so it is emptied again. The reference above refers to this very entry
    // and is empty from here on as well.
    gib_unterbrechungsdienste().zeige_generator_huvanto = nullptr;
}

// Both kinds are always registered; whether a MariaDB can be reached is decided only in SetUp, so
// such runs show up as skipped and not as missing.
INSTANTIATE_TEST_SUITE_P(Datenbanken, HuvantoDialog,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         [](const ::testing::TestParamInfo<CZevavTestDatenbank::EArt>& info) {
                             // The text becomes part of the test name, so a failure shows at once
                             // which database it belongs to. Such names may contain letters,
                             // digits and underscores only.
                             return std::string(info.param == CZevavTestDatenbank::SQLite ? "SQLite" : "MariaDB");
                         });

}  // namespace
