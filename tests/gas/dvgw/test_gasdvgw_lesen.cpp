// The DVGW read-back pages: kinds, the template filled from a reply, and the
// read against the loopback HTTPS server ending in the report viewer.
#include "tests/gas/dvgw/test_gasdvgw_lesen_hilfen.h"

#include "gas/dvgw/cgasdvgwkonvert.h"
#include "gas/dvgw/gasdvgw_antwort.h"
#include "gas/dvgw/gasdvgw_lesen.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/evaluations/transfer/https_testserver.h"
#include "tests/evaluations/transfer/transfer_testhilfen.h"
#include "tests/gas/model/gas_testzugriff.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/transfer/cdvgwsoap.h"
#include "foundation/gui/formularhilfen.h"

#include <QDir>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>

using namespace orvesta::test;

namespace {

// Base of the tests that fill pages. The catalogues are read once for the whole suite, as the text
// shown for a coded value depends on their entries.
class DvgwSeite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lies_gas_kataloge(); }
};

// Short form for templates written in the test: no header text, and not subject to immediate
// reporting unless stated. Note that the obligation flag comes last here but third in the function
// called.
CQString fuelle(const char* vorlage, int art, const CDvgwFelder& felder, bool pflicht = false)
{
    return fuelle_dvgw_seite(CQString(QString::fromUtf8(vorlage)), CQString(), pflicht, art, felder);
}

}  // namespace

TEST(DvgwLeseArt, KindsFixMethodTemplateAndTitle)
{
    const SDvgwLeseArt ha = gib_dvgw_leseart(0);
    EXPECT_EQ(ha.methode, QStringLiteral("LeseBestandHALE5bar"));
    EXPECT_EQ(ha.vorlage, QStringLiteral("hale5bar.html"));
    EXPECT_FALSE(ha.ist_ereignis());
    // Kinds from 26 to 28 stand for the events 6 to 8 with a page header: 28 becomes kind 8 with
    // kopf set.
    const SDvgwLeseArt ku = gib_dvgw_leseart(28);
    EXPECT_EQ(ku.art, 8);
    EXPECT_TRUE(ku.kopf);
    EXPECT_EQ(ku.methode, QStringLiteral("LeseEreignisKundenanlage"));
    EXPECT_EQ(ku.vorlage_meldepflichtig, QStringLiteral("ereignis_kuu.html"));
    EXPECT_EQ(ku.titel, QStringLiteral("Ereignis an Kundenanlage"));
    EXPECT_EQ(gib_dvgw_leseart(7).vorlage, QStringLiteral("ereignis_ta.html"));
    // A number outside the known kinds gives -1 as its kind, just above the range as well as below
    // it.
    EXPECT_EQ(gib_dvgw_leseart(9).art, -1);
    EXPECT_EQ(gib_dvgw_leseart(-1).art, -1);
    // Every template the kinds name is shipped.
    const QDir quelle(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/dvgw_export"));
    for (int art = 0; art <= 8; ++art) {
        const SDvgwLeseArt a = gib_dvgw_leseart(art);
        EXPECT_TRUE(quelle.exists(a.vorlage)) << a.vorlage.toStdString();
        // Only events have a second template, used when the event is subject to reporting, so the
        // stock kinds are left out of this check.
        if (a.ist_ereignis()) EXPECT_TRUE(quelle.exists(a.vorlage_meldepflichtig));
    }
    EXPECT_TRUE(quelle.exists(QStringLiteral("sofort_header.html")));
}

TEST_F(DvgwSeite, TrueFalseAndEmptyValues)
{
    struct SFall {
        const char* wert;
        const char* seite;
    } faelle[] = {
        {"true", "<td>X</td><td>ja</td>"},
        {"false", "<td>&nbsp;</td><td>nein</td>"},
        {"", "<td>&nbsp;</td><td></td>"},
    };
    for (const SFall& f : faelle) {
        // One field feeds two placeholders. The name with _X is a tick mark, the plain name shows
        // the value: "true" gives X and ja, "false" a blank and nein. An empty value leaves the
        // mark blank and the value cell empty, without the non-breaking space.
        const CQString seite = fuelle("<td>#A_B_X#</td><td>#A_B#</td>", 0, {{QStringLiteral("A_B"), QString::fromUtf8(f.wert)}});
        EXPECT_EQ(seite, QString::fromUtf8(f.seite)) << f.wert;
    }
}

TEST_F(DvgwSeite, EventDateTimeAndCodedFields)
{
    // Kind 6 takes the general date and time from its EHA_ fields and reformats them: 2021-05-17
    // becomes 17.05.2021 and 13:45:00 becomes 13:45. The field's own placeholder keeps the raw
    // text. A mark for a code is named by field, underscore and code, so just the one matching the
    // reply is ticked.
    const CQString seite = fuelle("<p>#E_DATUM# #E_ZEIT#</p><td>#EHA_DATUM#</td><td>#EHA_LA_DN#</td>"
                                  "<td>#EHA_LA_DN_DN_GT_0050MM_LE_0100MM#</td><td>#EHA_LA_DN_DN_LE_0025MM#</td>"
                                  "<td>#EHA_EM#</td>",
                                  6,
                                  {{QStringLiteral("EHA_DATUM"), QStringLiteral("2021-05-17")},
                                   {QStringLiteral("EHA_ZEIT"), QStringLiteral("13:45:00")},
                                   {QStringLiteral("EHA_LA_DN"), QStringLiteral("DN_GT_0050MM_LE_0100MM")}});
    EXPECT_EQ(seite, QStringLiteral("<p>17.05.2021 13:45</p><td>2021-05-17</td><td>&nbsp;</td>"
                                    "<td>X</td><td>&nbsp;</td><td>&nbsp;</td>"))
        << "a code whose key has no catalogue entry shows a blank, its mark is set";
    // A key with a catalogue entry shows the entry's text.
    EXPECT_EQ(gib_dvgw_anzeigewert(6, QStringLiteral("EHA_LA_DN"), CQString("DN_LE_0025MM")),
              QStringLiteral("Hausanschluss bis DN 25"));
    EXPECT_EQ(gib_dvgw_anzeigewert(7, QStringLiteral("EHA_LA_DN"), CQString("DN_LE_0025MM")),
              QStringLiteral("DN_LE_0025MM"))
        << "only kind 6 maps the house-connection codes";
}

TEST_F(DvgwSeite, MissingFieldsHeaderObligationAndEscaping)
{
    // The same missing field appears twice to show the difference: alone in its cell it turns into
    // a blank, after other text the placeholder stays as written. The header is inserted as
    // markup, whereas the field value is escaped, umlauts included.
    const CQString seite = fuelle_dvgw_seite(
        CQString("#PDF-HEADER#<b>#PFLICHT#</b><td>#FEHLT#</td><td>vor #FEHLT#</td><td>#NAME#</td>"),
        CQString("<i>Kopf</i>"), true, 6, {{QStringLiteral("NAME"), QStringLiteral("Müller & <Söhne>")}});
    EXPECT_EQ(QString(seite), QStringLiteral("<i>Kopf</i><b>Meldepflichtiges Ereignis</b><td>&nbsp;</td>"
                                    "<td>vor #FEHLT#</td><td>M&uuml;ller &amp; &lt;S&ouml;hne&gt;</td>"));
    EXPECT_EQ(fuelle("<b>#PFLICHT#</b>", 6, {}), QStringLiteral("<b>Jahresmeldung</b>"));
}

TEST_F(DvgwSeite, GoldenPageOfTheShippedCustomerTemplate)
{
    CQString vorlage;
    ASSERT_TRUE(lies_dvgw_vorlage(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/dvgw_export/ereignis_ku.html"), vorlage));
    // Kind 8 reads its date and time from the EKA_ fields. Few fields are given on purpose, so
    // most of the template's cells have to be blanked.
    const CQString seite = fuelle_dvgw_seite(vorlage, CQString(), false, 8,
                                             {{QStringLiteral("EKA_DATUM"), QStringLiteral("2023-02-01")},
                                              {QStringLiteral("EKA_ZEIT"), QStringLiteral("07:05:00")},
                                              {QStringLiteral("EKA_NAME"), QStringLiteral("Stadtwerke A&B")},
                                              {QStringLiteral("EKA_TOTE"), QStringLiteral("0")}});
    QStringList zeilen;
    // Keeps the lines with a data cell only, so changes to the layout around the table do not
    // affect the comparison.
    for (const QString& z : QString(seite).split(QLatin1Char('\n')))
        if (z.contains(QLatin1String("<td>"))) zeilen << z;
    ASSERT_GE(zeilen.size(), 6);
    EXPECT_EQ(zeilen.mid(0, 3), (QStringList{QStringLiteral("<tr><th>Meldung</th><td>Jahresmeldung</td></tr>"),
                                             QStringLiteral("<tr><th>Datum</th><td>01.02.2023</td></tr>"),
                                             QStringLiteral("<tr><th>Uhrzeit</th><td>07:05</td></tr>")}));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("<tr><th>EKA_NAME</th><td>Stadtwerke A&amp;B</td></tr>")));
    // A zero is a value and must not be treated like a missing field.
    EXPECT_TRUE(zeilen.contains(QStringLiteral("<tr><th>EKA_TOTE</th><td>0</td></tr>")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("<tr><th>EKA_GAS</th><td>&nbsp;</td></tr>")))
        << "a field missing from the reply leaves a blank cell";
    // No placeholder may be left on the finished page, whichever fields the reply lacked.
    EXPECT_FALSE(QString(seite).contains(QRegularExpression(QStringLiteral("#[A-Z_]+#"))));
}

TEST(DvgwVorlage, MissingTemplateGivesTheErrorPage)
{
    CQString text;
    // The result is false, yet the text is filled with an error page, so a caller has something to
    // display.
    EXPECT_FALSE(lies_dvgw_vorlage(QStringLiteral("/nicht/da.html"), text));
    EXPECT_EQ(text, QStringLiteral("ACHTUNG interner Fehler <br />\nDie Datei '/nicht/da.html' ist nicht vorhanden!"));
    QTemporaryDir ordner;
    QFile latin(ordner.filePath(QStringLiteral("l.html")));
    ASSERT_TRUE(latin.open(QIODevice::WriteOnly));
    // The bytes FC and DF are ü and ß in Latin-1 and do not form valid UTF-8 here. The literal is
    // split because the following e would otherwise be read as another hex digit of the escape.
    latin.write("<p>Gr\xfc\xdf" "e</p>");
    latin.close();
    // The variable still holds the error page from above and has to be replaced entirely.
    ASSERT_TRUE(lies_dvgw_vorlage(latin.fileName(), text));
    EXPECT_EQ(text, QStringLiteral("<p>Grüße</p>")) << "Latin-1 read when it is no UTF-8";
}

namespace {

// Builds a reply as the portal names it: the method with "Response" appended, in the opening and
// the closing tag alike, around the given fields.
QByteArray leseantwort(const QByteArray& methode, const QByteArray& felder)
{
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><ns:" + methode
           + "Response xmlns:ns=\"urn:dvgw:g410\"><return>" + felder + "</return></ns:" + methode
           + "Response></soap:Body></soap:Envelope>";
}
// A well-formed SOAP fault. Together with status 500 it separates a failed call from a reply that
// refuses the data.
const QByteArray kFehler =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Kein Zugriff</faultstring></soap:Fault>"
    "</soap:Body></soap:Envelope>";

// The shipped templates in the root's folder "dvgw_export". Test programs run
// in parallel share that folder: a template is replaced in one step (copy
// beside it, then rename) and only when it differs, and the folder stays.
class CExportOrdner {
public:
    CExportOrdner() : fpfad(QString(gib_dvgw_export_verzeichnis()))
    {
        QDir().mkpath(fpfad);
        const QDir quelle(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/dvgw_export"));
        for (const QString& name : quelle.entryList(QDir::Files)) {
            // The name is appended directly, so the folder path has to end with a separator.
            QFile ziel(fpfad + name);
            QFile vorlage(quelle.filePath(name));
            if (!vorlage.open(QIODevice::ReadOnly)) continue;
            const QByteArray inhalt = vorlage.readAll();
            // An identical template is left untouched, which keeps other running test programs
            // from seeing a needless exchange.
            if (ziel.open(QIODevice::ReadOnly) && ziel.readAll() == inhalt) continue;
            ziel.close();
            // The process id in the name keeps two programs from writing to the same temporary
            // copy.
            const QString neu = fpfad + name + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
            QFile kopie(neu);
            if (!kopie.open(QIODevice::WriteOnly | QIODevice::Truncate)) continue;
            kopie.write(inhalt);
            kopie.close();
            // On POSIX std::rename replaces an existing target in one step, while QFile::rename
            // refuses when the target exists. A reader thus sees the old or the new template, not
            // a partly written one.
            std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(fpfad + name).constData());
        }
    }
    QString pfad(const QString& name) const { return fpfad + name; }

private:
    QString fpfad;
};

struct SLeseFall {
    const char* name;
    int status;
    QByteArray rumpf;
    // Independent of the flag below: a failed transfer shows neither a page nor the message of the
    // reply check.
    bool gezeigt;
    bool abgelehnt;  // the reply check shows its message
};

class DvgwLesen : public ::testing::TestWithParam<SLeseFall> {
protected:
    // Each case has its own portal, so the request count and the list of refusals start from
    // nothing.
    CDvgwPortal fportal;
};

}  // namespace

TEST_P(DvgwLesen, APageIsShownOnlyForAnAcceptedReply)
{
    const SLeseFall& f = GetParam();
    // The templates have to be in place before the read, since the page is filled from one of
    // them.
    CExportOrdner vorlagen;
    fportal.starte([&](const SHttpAnfrage&) { return http_antwort(f.status, "X", f.rumpf); });
    CGasDVGWKonvert d(nullptr, CQString("CDVGWKonvert"), false, Qt::WindowFlags());
    // Sets the access values directly with the year 2022. The dialog is not opened here, so it has
    // no lists to take a year from.
    CDvgwPortal::melde_an("2022");
    QString seite;
    QString titel;
    // Must be set up before the read, as the report window opens during that call. The callback
    // copies the page and title while the window still exists, and both stay empty when none
    // appears.
    CFensterFaenger<CGBrowserDiag> faenger([&](CGBrowserDiag& fenster) {
        QFile datei(fenster.gib_browser()->gib_ausgabedatei());
        if (datei.open(QIODevice::ReadOnly)) seite = QString::fromUtf8(datei.readAll());
        titel = fenster.windowTitle();
        speichere_gas_bild(&fenster, "gasdvgw_lesen_bestand_ha.png");
    });
    EXPECT_EQ(d.lese_dvgw_daten(0, nullptr), f.gezeigt) << f.name;
    // Ends the test if there was no request, because first() on an empty list is not allowed.
    ASSERT_EQ(fportal.server().anzahl_anfragen(), 1);
    const QByteArray rumpf = fportal.server().anfragen().first().rumpf;
    EXPECT_TRUE(rumpf.contains("LeseBestandHALE5bar")) << rumpf.constData();
    EXPECT_TRUE(rumpf.contains("<jahr>2022</jahr>")) << rumpf.constData();
    // A stock read is identified by its year alone and carries no reference to a single event.
    EXPECT_FALSE(rumpf.contains("referenzNr"));
    EXPECT_EQ(!seite.isEmpty(), f.gezeigt) << f.name;
    EXPECT_EQ(fportal.abgelehnt().size(), f.abgelehnt ? 1 : 0) << f.name;
    if (f.gezeigt) {
        EXPECT_EQ(titel, QStringLiteral("Bestandsdaten für Hausanschlüsse (<= 5 bar)"));
        // The reply holds the angle brackets as entities. They are decoded when the XML is read
        // and escaped again for the page, so they must appear as entities once and not doubly.
        EXPECT_TRUE(seite.contains(QStringLiteral("<td>12,5 &lt;km&gt;</td>"))) << seite.toStdString();
        // The reply has no such field, so its cell shows a blank.
        EXPECT_TRUE(seite.contains(QStringLiteral("<tr><th>BHA_WS_PVC</th><td>&nbsp;</td></tr>")));
    }
}

// Status 200 is not enough for a page: the refusal and the broken body both come with it. Only the
// refusal reaches the message of the reply check, the other three failures end before that.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DvgwLesen,
    ::testing::Values(
        SLeseFall{"accepted", 200,
                  leseantwort("LeseBestandHALE5bar", "<BHA_JAHR>2022</BHA_JAHR><BHA_WS_ST>12,5 &lt;km&gt;</BHA_WS_ST>"),
                  true, false},
        SLeseFall{"refused", 200,
                  leseantwort("LeseBestandHALE5bar", "<accepted>false</accepted><errorCode>E1</errorCode>"), false,
                  true},
        SLeseFall{"SOAP fault", 500, kFehler, false, false},
        SLeseFall{"HTTP 500", 500, "Internal Server Error", false, false},
        SLeseFall{"not SOAP", 200, "<html>kaputt", false, false}));

TEST(DvgwLesenOhneStoerung, AnEventKindWithoutFaultSendsNothing)
{
    // Clears what earlier tests may have left in the transfer settings, so the outcome does not
    // depend on a portal configured by them.
    setze_transfer_zurueck();
    CDvgwOrdner ordner;
    CGasDVGWKonvert d(nullptr, CQString("CDVGWKonvert"), false, Qt::WindowFlags());
    // Events need a fault to name the one to read, so without it each of the six kinds fails, with
    // or without the page header. Kind 12, tried afterwards, is no known kind at all.
    for (int art : {6, 7, 8, 26, 27, 28}) EXPECT_FALSE(d.lese_dvgw_daten(art, nullptr)) << art;
    EXPECT_FALSE(d.lese_dvgw_daten(12, nullptr));
}
