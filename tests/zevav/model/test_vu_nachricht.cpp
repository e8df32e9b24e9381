/*
 * Checks that supply stages survive the trip through the protobuf message and through the binary
 * record, and how the reader treats older layouts and damaged input. The helper schreibe turns a
 * stage into bytes and lies builds a stage from bytes under a given layout version, while rumpf
 * produces the fixed part by hand so that a test can append its own ending. The message carries
 * the entered values, whereas the record holds the ruled apparent power and drops some details
 * such as seconds. Reading also depends on the owning fault and on the setting for customer-exact
 * capture, which the fixture saves and restores.
 */
#include "tests/zevav/model/pruef_testhilfe.h"
#include "tests/zevav/model/nachricht_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/binaerdatei.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/einstellungswerte.h"

#include "o2_zevav.pb.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <memory>

using nachricht_test::fuelle_alle;
using nachricht_test::leere_felder;
using nachricht_test::unterschiede;

namespace {

// Marks a double value as not set; NGU is the same number for the unsigned counts.
const double NG = 99999999.0;
const uint32_t NGU = 99999999;

class StufenNachrichtTest : public stoerung_test::StoerungTest {
protected:
    // Remembers the setting before a test changes it, so that the destructor can restore it even
    // after a failure.
    StufenNachrichtTest() : fkundengenau(ist_kundengenaue_erfassung()) {}
    ~StufenNachrichtTest() override
    {
        setze_einstellung_wert("/Orvesta/Kundengenaueerfassung", fkundengenau);
    }
    bool fkundengenau;
};

QByteArray schreibe(const CVu_base& vu)
{
    QByteArray bytes;
    QDataStream aus(&bytes, QIODevice::WriteOnly);
    vu.schreibe_binaer(aus);
    return bytes;
}

// The bytes come by value because QBuffer works on a non-const array that has to outlive the
// stream. The default 15 is the newest layout used in these tests.
std::unique_ptr<CVersorgungsstufen> lies(CSt_base* eigentuemer, QByteArray bytes, unsigned version = 15)
{
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::ReadOnly);
    QDataStream ein(&puffer);
    auto vu = std::make_unique<CVersorgungsstufen>(eigentuemer, ein, version);
    // Bytes left over would mean that the reader took the record for a shorter layout, so every
    // use of this helper also checks the length.
    EXPECT_TRUE(puffer.atEnd());
    return vu;
}

// The fixed part of a record up to the station identifier: two times, the
// values and two empty texts.
QByteArray rumpf(uint32_t kunden = 7)
{
    QByteArray bytes;
    QDataStream aus(&bytes, QIODevice::WriteOnly);
    binaerdatei::vorbereite(aus);
    // Each time takes 28 bytes: eight zero bytes and five integers for day, month, year, hour and
    // minute. The second time is one minute later, 8:16 instead of 8:15.
    for (int t = 0; t < 2; ++t) {
        for (int i = 0; i < 8; ++i) binaerdatei::schreibe_byte(aus, 0);
        for (int v : {1, 2, 2020, 8, 15 + t}) binaerdatei::schreibe_int32(aus, v);
    }
    binaerdatei::schreibe_double(aus, 1.5);
    binaerdatei::schreibe_double(aus, 2.5);
    binaerdatei::schreibe_uint32(aus, kunden);
    binaerdatei::schreibe_uint32(aus, 3);
    for (double d : {10.0, 20.0, 30.0, 40.0}) binaerdatei::schreibe_double(aus, d);
    // Two text lengths of zero, the last eight bytes of the part. Tests that need a text of their
    // own cut them off, so nothing may be written after them.
    binaerdatei::schreibe_int32(aus, 0);
    binaerdatei::schreibe_int32(aus, 0);
    return bytes;
}

}  // namespace

TEST_F(StufenNachrichtTest, EveryMessageFieldSurvivesInItsOwnField)
{
    o2_zevav::MVersorgungsstufen hin;
    int zaehler = 0;
    // The running counter is handed to the filler so that values can differ from field to field
    // and a swap shows up in the comparison.
    fuelle_alle(hin, zaehler);
    CStoerung st;
    CVersorgungsstufen vs(&st);
    // The base part is converted by a qualified call, as the derived class has a von_message of
    // its own for the remaining fields. Both calls are needed for a complete stage.
    vs.CVu_base::von_message(hin.b());
    vs.von_message(hin.vs());

    o2_zevav::MVersorgungsstufen zurueck;
    vs.CVu_base::nach_message(*zurueck.mutable_b());
    vs.nach_message(*zurueck.mutable_vs());
    EXPECT_EQ(unterschiede(hin, zurueck), "");
    // A field left empty on both sides would compare as equal, so the result must also have no
    // empty field.
    EXPECT_TRUE(leere_felder(zurueck).empty());
    // Loading a message must not detach the stage from its fault.
    EXPECT_EQ(vs.gib_eigentuemer(), &st);
}

// The message carries what is stored, not the ruled values.
TEST_F(StufenNachrichtTest, MessageCarriesTheEnteredValues)
{
    // The cast gives the null pointer a type and thereby selects the constructor that takes an
    // owner.
    CVu_base vu(static_cast<CSt_base*>(nullptr));
    vu.setze_vutyp(0);
    vu.setze_vdnrelevant(false);
    o2_zevav::MCVu_base m;
    vu.nach_message(m);
    EXPECT_EQ(m.funterbr_scheinleistung(), NG);
    EXPECT_EQ(m.fausgef_mwmin(), NG);
    EXPECT_EQ(m.fanz_unterbr_kunden(), NGU);

    CVu_base neu(static_cast<CSt_base*>(nullptr));
    // Starts with a type other than the 0 in the message, so the check below proves that the value
    // was overwritten.
    neu.setze_vutyp(2);
    neu.von_message(m);
    EXPECT_EQ(neu.gib_vutyp(), 0);
    EXPECT_FALSE(neu.ist_vdnrelevant());
    EXPECT_EQ(neu.gib_unterbr_scheinleistung_direkt(), NG);
}

TEST_F(StufenNachrichtTest, BinaryRecordRoundTrip)
{
    CStoerung st(1, 0);  // low voltage keeps the customer counts
    CVersorgungsstufen vs(&st);
    vs.setze_beginn_direkt(CZeitVDN(5, 6, 2021, 8, 15, 40, 0));
    CZeitVDN beginn = vs.gib_beginn_direkt();
    // The milliseconds are set on a copy, which then has to be stored back into the stage.
    beginn.setze_millisek(500);
    vs.setze_beginn_direkt(beginn);
    vs.setze_ende_direkt(CZeitVDN(5, 6, 2021, 9, 0, 0, 0));
    vs.setze_unterbr_wirkleistung_direkt(1.25);
    vs.setze_unterbr_scheinleistung_direkt(2.5);
    vs.setze_anz_unterbr_kunden_direkt(120);
    vs.setze_anz_unterbr_stationen_direkt(4);
    vs.setze_ausgef_mwmin(11.0);
    vs.setze_ausgef_mvamin(12.0);
    vs.setze_ausgef_kundenmin(13.0);
    // One value stays not set to show that the marker itself passes through the record.
    vs.setze_ausgef_stationenmin(NG);
    vs.setze_sttext(CQString("Grün"));
    vs.setze_stkennung(CQString("T7"));
    vs.setze_vutyp(2);
    vs.setze_anz_unterbr_kunden_berechnet(false);
    vs.setze_vdnrelevant(false);
    // This text is not part of the record, so it has to be empty after reading.
    vs.setze_uw(CQString("nicht in der Datei"));

    const QByteArray bytes = schreibe(vs);
    // 2 x 28 + 8 + 8 + 4 + 4 + 4 x 8 + (4 + 5) + (4 + 2) + 4 + 1 + 1
    EXPECT_EQ(bytes.size(), 56 + 16 + 8 + 32 + 9 + 6 + 6);
    // Offset 112 is 56 + 16 + 8 + 32, just behind the numeric values. The length is little-endian
    // and counts UTF-8 bytes, in which the umlaut takes two.
    EXPECT_EQ(bytes.mid(112, 4), QByteArray("\x05\x00\x00\x00", 4));  // "Grün": 4 characters, 5 bytes

    auto neu = lies(&st, bytes);
    // The record keeps times to the minute, so the 40 seconds and 500 milliseconds set above come
    // back as zero.
    EXPECT_EQ(neu->gib_beginn_direkt(), CZeitVDN(5, 6, 2021, 8, 15, 0, 0));
    EXPECT_EQ(neu->gib_beginn_direkt().gib_millisek(), 0);
    EXPECT_EQ(neu->gib_ende_direkt(), CZeitVDN(5, 6, 2021, 9, 0, 0, 0));
    EXPECT_EQ(neu->gib_unterbr_wirkleistung_direkt(), 1.25);
    EXPECT_EQ(neu->gib_unterbr_scheinleistung_direkt(), 2.5);
    EXPECT_EQ(neu->gib_anz_unterbr_kunden_direkt(), 120u);
    EXPECT_EQ(neu->gib_anz_unterbr_stationen_direkt(), 4u);
    EXPECT_EQ(neu->gib_ausgef_mwmin_direkt(), 11.0);
    EXPECT_EQ(neu->gib_ausgef_mvamin_direkt(), 12.0);
    EXPECT_EQ(neu->gib_ausgef_kundenmin_direkt(), 13.0);
    EXPECT_EQ(neu->gib_ausgef_stationenmin_direkt(), NG);
    EXPECT_EQ(neu->gib_sttext(), QString::fromUtf8("Grün"));
    EXPECT_EQ(neu->gib_stkennung(), QString("T7"));
    EXPECT_EQ(neu->gib_vutyp(), 2);
    EXPECT_FALSE(neu->ist_anz_unterbr_kunden_berechnet());
    EXPECT_FALSE(neu->ist_vdnrelevant());
    EXPECT_TRUE(neu->gib_uw().isEmpty());
    EXPECT_EQ(neu->gib_eigentuemer(), &st);
}

// The record holds the ruled apparent power; read back it is the entered one.
TEST_F(StufenNachrichtTest, BinaryRecordWritesTheRuledApparentPower)
{
    CStoerung st(1, 0);
    CVersorgungsstufen vs(&st);
    vs.setze_anz_unterbr_stationen_direkt(3);
    // Stations and power are both set, so the ruled getter has two inputs; the value read back is
    // compared with its result and not with 12.5.
    vs.setze_unterbr_scheinleistung_direkt(12.5);
    auto neu = lies(&st, schreibe(vs));
    EXPECT_EQ(neu->gib_unterbr_scheinleistung_direkt(), vs.gib_unterbr_scheinleistung());

    // Zero and negative powers read as not set.
    vs.setze_unterbr_scheinleistung_direkt(-1.0);
    vs.setze_unterbr_wirkleistung_direkt(0.0);
    // Both powers go through a full write and read, and a power that is not positive ends up as
    // the not-set marker.
    neu = lies(&st, schreibe(vs));
    EXPECT_EQ(neu->gib_unterbr_scheinleistung_direkt(), NG);
    EXPECT_EQ(neu->gib_unterbr_wirkleistung_direkt(), NG);
}

TEST_F(StufenNachrichtTest, OlderLayoutsLackTheLastFields)
{
    // schluss holds the bytes behind the station identifier, the part that differs between the
    // layout versions.
    struct Fall {
        unsigned version;
        QByteArray schluss;
        int32_t typ;
        bool berechnet;
        bool relevant;
    };
    // Version 4 ends with the identifier, 5 adds a type byte, 11 a byte for computed customers, 14
    // one for relevance, and 15 widens the type to four bytes. Fields that a layout lacks read as
    // type 0 and true. In version 10 the type byte 7 comes back as 1.
    const Fall faelle[] = {
        {4, QByteArray(), 0, true, true},
        {5, QByteArray("\x00", 1), 0, true, true},
        {10, QByteArray("\x07", 1), 1, true, true},
        {11, QByteArray("\x01\x00", 2), 1, false, true},
        {13, QByteArray("\x00\x01", 2), 0, true, true},
        {14, QByteArray("\x01\x00\x00", 3), 1, false, false},
        {15, QByteArray("\x02\x00\x00\x00\x01\x00", 6), 2, true, false},
    };
    // With the preset of 1, the expected type 0 in the row for version 4 shows that the reader
    // sets the type even where the record has none.
    CStoerung st(4, 1);  // scheme I presets type 1 for a new stage
    for (const Fall& f : faelle) {
        auto vu = lies(&st, rumpf() + f.schluss, f.version);
        EXPECT_EQ(vu->gib_vutyp(), f.typ) << f.version;
        EXPECT_EQ(vu->ist_anz_unterbr_kunden_berechnet(), f.berechnet) << f.version;
        EXPECT_EQ(vu->ist_vdnrelevant(), f.relevant) << f.version;
    }
}

TEST_F(StufenNachrichtTest, CustomerCountsKeptOnlyWhereTheyAreCaptured)
{
    struct Fall {
        int modus;
        int spgruppe;
        bool kundengenau;
        uint32_t kunden;
    };
    // The record always brings 7 customers. They are dropped for modes 0 and 1 at groups 2 and 5,
    // unless customer-exact capture is on, and kept in the other rows.
    const Fall faelle[] = {
        {0, 0, false, 7},    // low voltage
        {0, 2, false, NGU},  // medium voltage
        {1, 5, false, NGU},  // high voltage
        {2, 2, false, 7},    // Austrian scheme
        {3, 1, false, 7},
        {0, 2, true, 7},  // customer-exact capture
    };
    for (const Fall& f : faelle) {
        // Has to be set before the record is read, because the reader decides then whether the
        // count is kept.
        setze_einstellung_wert("/Orvesta/Kundengenaueerfassung", f.kundengenau);
        CStoerung st(f.modus, f.spgruppe);
        pruef_test::PruefZaehler zaehler;
        // The counter is attached before reading; otherwise the checks that reading triggers would
        // be missed.
        zaehler.beobachte(st);
        // A reference and not a copy, so the expectation below sees the count as it stands after
        // reading.
        const int& pruefungen = zaehler.volle;
        auto vu = lies(&st, rumpf() + QByteArray("\x01\x00\x00\x00\x01\x01", 6));
        EXPECT_EQ(vu->gib_anz_unterbr_kunden_direkt(), f.kunden) << f.modus << " " << f.spgruppe;
        EXPECT_GT(pruefungen, 0);
    }
}

TEST_F(StufenNachrichtTest, ShortRecordIsAnInputError)
{
    CStoerung st(1, 0);
    CVersorgungsstufen vs(&st);
    vs.setze_sttext(CQString("Süd"));
    vs.setze_stkennung(CQString("K"));
    const QByteArray bytes = schreibe(vs);
    // Cuts the record at every position from 0 bytes to one byte short, so the end falls inside
    // each field and on each boundary once.
    for (int n = 0; n < bytes.size(); ++n) {
        QByteArray kurz = bytes.left(n);
        QBuffer puffer(&kurz);
        puffer.open(QIODevice::ReadOnly);
        QDataStream ein(&puffer);
        try {
            // Calls the constructor directly because lies expects a record that can be read to its
            // end.
            CVersorgungsstufen vu(&st, ein, 15);
            ADD_FAILURE() << "read " << n << " of " << bytes.size() << " bytes";
        } catch (const CQFehler& f) {
            EXPECT_EQ(f.gib_typ(), E_EINGABEFEHLER) << n;
        }
    }
}

TEST_F(StufenNachrichtTest, HostileTextLengthIsAnInputError)
{
    CStoerung st(1, 0);
    // Removes the two zero lengths, so the next integer written is the length of the first text.
    const QByteArray kopf = rumpf().left(rumpf().size() - 8);
    // Covers a negative length, two values around 65000 and one of about a billion. Only 16 bytes
    // follow, so even a length that passes a range check runs out of data.
    for (int32_t n : {-1, 65000, 64999, 1 << 30}) {
        QByteArray bytes = kopf;
        QDataStream aus(&bytes, QIODevice::Append);
        binaerdatei::vorbereite(aus);
        binaerdatei::schreibe_int32(aus, n);
        bytes.append(QByteArray(16, 'x'));
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::ReadOnly);
        QDataStream ein(&puffer);
        EXPECT_THROW(CVersorgungsstufen(&st, ein, 15), CQFehler) << n;
    }
}

// A text ends at its first zero byte.
TEST_F(StufenNachrichtTest, TextEndsAtTheFirstZeroByte)
{
    CStoerung st(1, 0);
    QByteArray bytes = rumpf().left(rumpf().size() - 8);
    QDataStream aus(&bytes, QIODevice::Append);
    // This is a new stream on the same bytes, so it is prepared again before the first write.
    binaerdatei::vorbereite(aus);
    binaerdatei::schreibe_int32(aus, 4);
    // Writes the four bytes as they are, without a length of its own. The explicit 4 is needed
    // because the text contains a zero byte.
    aus.writeRawData("ab\0c", 4);
    binaerdatei::schreibe_int32(aus, 0);
    bytes.append(QByteArray("\x00\x00\x00\x00\x01\x01", 6));
    // The text is cut to "ab", yet all four bytes have to be consumed; otherwise the following
    // length would be misread and the end check in lies would fail.
    auto vu = lies(&st, bytes);
    EXPECT_EQ(vu->gib_sttext(), QString("ab"));
}
