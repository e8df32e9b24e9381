// The shipped net data template "bna_export/bna_gas_TransEinmalig.xml".
#include "gas/bna/gasbna_konvertierung.h"

#include "tests/gas/bna/test_gasbna_netz_testhilfen.h"

#include <QDomDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// The placeholders the conversion fills, each the text of the element of its name.
const char* const kPlatzhalter[] = {
    "vug_Bericht_Text", "vug_ANZ_LV", "vug_SUM_LST", "vug_SUM_KAP_VOR", "vug_SUM_KAP_NACH",
    "vug_kommentar_text", "A_qu_kg1", "A_qu_kg2", "a_Optional", "vug_ANSPRECH",
    "vug_Kontakt", "Vug_NB_Art", "vug_dopplung",
};

// ORVESTA_SUPPORT_QUELLE must expand to a string literal, since it is joined with "/bna_export" at
// compile time.
QString geliefert_ordner() { return QStringLiteral(ORVESTA_SUPPORT_QUELLE "/bna_export"); }

// Finds the file through gib_gas_bna_vorlage rather than by a fixed name. EXPECT is used because
// ASSERT cannot leave a function that returns a value; a failed open therefore yields an empty
// text, and the placeholder counts below then report 0 instead of 1.
QString geliefert()
{
    QFile f(gib_gas_bna_vorlage(CQString(geliefert_ordner())));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return QString::fromUtf8(f.readAll());
}

class GasBNAVorlageTest : public GasBNATest {};

TEST_F(GasBNAVorlageTest, HoldsEveryFilledPlaceholderOnceAsItsElementsText)
{
    const QString vorlage = geliefert();
    CGasNetz& n = bna_netz("N1");
    CGasBNATestNetz netz(&n);
    for (const char* name : kPlatzhalter) {
        // "vug_Kontakt" becomes "#vug_Kontakt#", the form searched for in the template.
        const QString platzhalter = QLatin1Char('#') + QLatin1String(name) + QLatin1Char('#');
        // The conversion fills it ...
        EXPECT_NE(fuelle_gas_bna_vorlage(platzhalter, netz, CGasBNAVorlagenwerte()), platzhalter) << name;
        // ... and the template has it once, as the text of its element.
        EXPECT_EQ(vorlage.count(platzhalter), 1) << name;
        // The match is literal, as in <vug_Kontakt>#vug_Kontakt#</vug_Kontakt>: an attribute, a
        // blank or a line break between tag and placeholder fails the test.
        const QString element =
            QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), platzhalter);
        EXPECT_TRUE(vorlage.contains(element)) << name;
    }
}

TEST_F(GasBNAVorlageTest, HasNoPlaceholderTheConversionDoesNotFill)
{
    CGasNetz& n = bna_netz("N1");
    CGasBNATestNetz netz(&n);
    const QString gefuellt = fuelle_gas_bna_vorlage(geliefert(), netz, CGasBNAVorlagenwerte());
    // Searches after the filling, so a name left between two hashes is one the conversion does not
    // know. A single # without a closing partner does not match.
    const QRegularExpressionMatch rest = QRegularExpression(QStringLiteral("#\\w+#")).match(gefuellt);
    EXPECT_FALSE(rest.hasMatch()) << rest.captured().toStdString();
}

TEST_F(GasBNAVorlageTest, AConversionWithItWritesWellFormedNetDataThatReadsBack)
{
    QDir().mkpath(QStringLiteral("aus"));
    CGasNetz& n = bna_netz("N1");
    CGasBNATestNetz netz(&n);
    // The year is given twice, as a number on the net and as text on the run; both have to agree
    // with the file name expected below.
    netz.fjahr = 2023;
    CGasBNAKonvertierung lauf;
    lauf.fbna_netz = &netz;
    lauf.fausgabeordner = CQString(QDir::current().filePath(QStringLiteral("aus")));
    lauf.fvorlagenordner = CQString(geliefert_ordner());
    lauf.fjahr = CQString("2023");
    lauf.fbetriebsnummer = CQString("BN1");
    lauf.fnetznummer = CQString("1");
    // The characters <, > and & have to be escaped on filling, otherwise the XML parse below fails
    // or the text read back differs.
    lauf.fzusatz.vug_Bericht_Text = CQString("Bericht <2023> & mehr");
    lauf.fzusatz.vug_ANSPRECH = CQString("Frau Müller");
    lauf.fzusatz.Vug_NB_Art = 2;
    CGasBNATestLog log;
    konvertiere_netze_und_stoerungen(lauf, &log);
    EXPECT_EQ(lauf.fanzahl_fehler, 0u);

    // The base name is made of year, operator number and net number: 2023, BN1 and 1 give
    // GAS_2023_BN1_1. The net data adds "_netz.xml" to it, while the out-of-date check takes the
    // bare base.
    const QString basis = lauf.fausgabeordner + QStringLiteral("/GAS_2023_BN1_1");
    QFile f(basis + QStringLiteral("_netz.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QDomDocument dok;
    QString fehler;
    ASSERT_TRUE(dok.setContent(f.readAll(), &fehler)) << fehler.toStdString();
    const QDomElement wurzel = dok.documentElement();
    EXPECT_EQ(wurzel.tagName(), QString("TransEinmalig"));
    // firstChildElement looks at direct children only, so the elements have to lie right under the
    // root.
    for (const char* name : kPlatzhalter) EXPECT_FALSE(wurzel.firstChildElement(QLatin1String(name)).isNull()) << name;
    EXPECT_EQ(wurzel.firstChildElement(QStringLiteral("vug_Bericht_Text")).text(), QString("Bericht <2023> & mehr"));
    EXPECT_EQ(wurzel.firstChildElement(QStringLiteral("vug_ANSPRECH")).text(), QString("Frau Müller"));
    EXPECT_EQ(wurzel.firstChildElement(QStringLiteral("Vug_NB_Art")).text(), QString("2"));
    // This value was not set on the run, so the default has to arrive in the file.
    EXPECT_EQ(wurzel.firstChildElement(QStringLiteral("vug_dopplung")).text(), QString("NichtGesetzt"));
    // The out-of-date check finds the net's values in it.
    EXPECT_FALSE(ist_konvertierung_veraltet(CQString(basis), &netz));
}

}  // namespace
}  // namespace orvesta::test
