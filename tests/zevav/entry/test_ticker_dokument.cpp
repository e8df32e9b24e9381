// The ticker document: item lists, the XML the template receives, the file
// name of a stored ticker, the DULVEM alarm rule, the undelivered power of
// a medium-voltage fault and the publishing command.
#include "zevav/entry/ticker_dokument.h"

#include "zevav/model/vdncodes.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QTemporaryDir>

#include <cmath>

namespace {

// text is the raw input as UTF-8, erwartet the exact markup that als_itemliste must return for it.
struct SItemfall {
    const char* text;
    const char* erwartet;
};

TEST(TickerDokument, ItemListeJeZeilenende)
{
    // The marker stands after the first entry and between the later ones. A text without a line
    // end still gets one, and an empty text gives the bare marker. The pairs CR LF and LF CR count
    // as one line end, while two LF in a row keep the empty line as an entry of its own: "a\n\nb"
    // has two markers. One trailing line end adds no entry, so "eins\n" and "eins" give the same
    // result.
    const SItemfall faelle[] = {
        {"", "<item>"},
        {"eins", "eins<item>"},
        {"eins\nzwei", "eins<item>zwei"},
        {"eins\r\nzwei", "eins<item>zwei"},
        {"eins\n\rzwei", "eins<item>zwei"},
        {"eins\n", "eins<item>"},
        {"a\n\nb", "a<item><item>b"},
    };
    for (const SItemfall& f : faelle)
        EXPECT_EQ(QString(als_itemliste(QString::fromUtf8(f.text))), f.erwartet) << f.text;
}

// The children of Stoerungsdaten: name -> text, or the item texts joined by "|".
std::vector<std::pair<QString, QString>> felder(const QByteArray& xml)
{
    // The XML is parsed again instead of being compared as text, so the checks below do not depend
    // on indentation or on how a character is escaped.
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(xml));
    std::vector<std::pair<QString, QString>> ergebnis;
    const QDomElement wurzel = doc.documentElement();
    EXPECT_EQ(wurzel.tagName(), QStringLiteral("VDN-Daten"));
    EXPECT_EQ(wurzel.firstChildElement(QStringLiteral("Version")).text(), QStringLiteral("VDN-2006-01-"));
    const QDomElement daten = wurzel.firstChildElement(QStringLiteral("Stoerungsdaten"));
    for (QDomElement e = daten.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The brackets keep an empty item apart from no item at all: an element holding one empty
        // item reads "[]", a plain empty element reads "".
        QStringList items;
        for (QDomElement i = e.firstChildElement(QStringLiteral("item")); !i.isNull();
             i = i.nextSiblingElement(QStringLiteral("item")))
            items << QStringLiteral("[") + i.text() + QStringLiteral("]");
        ergebnis.emplace_back(e.tagName(), items.isEmpty() ? e.text() : items.join(QLatin1Char('|')));
    }
    return ergebnis;
}

TEST(TickerDokument, ElementeInNamensfolgeMitItems)
{
    // The tags are put in with "von" first, but the elements are expected sorted by name. Capitals
    // and single letters decide the close cases: leistungMVA comes before leistungMW, and both
    // before leitung.
    CTickerTags tags;
    tags[CQString("von")] = CQString("9:05");
    tags[CQString("leitung")] = CQString("");
    tags[CQString("leistungMW")] = CQString("3.5507");
    tags[CQString("leistungMVA")] = CQString("12");
    tags[CQString("besonderheiten")] = als_itemliste(QStringLiteral("a\nb"));
    tags[CQString("fehlerort")] = als_itemliste(QString());
    tags[CQString("presseanfragen")] = als_itemliste(QStringLiteral("nur eine"));
    // The ampersand and the angle brackets must come back as plain text, whereas the item markers
    // of the list fields must become real elements. The writer has to treat the two kinds of value
    // differently.
    tags[CQString("bereich")] = CQString("Nord & <Süd>");
    const auto f = felder(schreibe_ticker_xml(tags, false));
    const std::vector<std::pair<QString, QString>> erwartet{{"bereich", "Nord & <Süd>"},
                                                            {"besonderheiten", "[a]|[b]"},
                                                            {"fehlerort", "[]"},
                                                            {"leistungMVA", "12"},
                                                            {"leistungMW", "3.5507"},
                                                            {"leitung", ""},
                                                            {"presseanfragen", "[nur eine]"},
                                                            {"von", "9:05"}};
    EXPECT_EQ(f, erwartet);
}

TEST(TickerDokument, StylesheetNurMitVorlage)
{
    const CTickerTags tags{{CQString("von"), CQString("1:00")}};
    const QByteArray mit = schreibe_ticker_xml(tags, true);
    // The declaration must be the first bytes of the output, since XML allows nothing in front of
    // it.
    EXPECT_TRUE(mit.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << mit.constData();
    EXPECT_TRUE(mit.contains("<?xml-stylesheet type=\"text/xsl\" href=\"./tickerbericht.xsl\"?>"));
    EXPECT_FALSE(schreibe_ticker_xml(tags, false).contains("xml-stylesheet"));
}

struct SNamensfall {
    const char* titel;
    const char* datei;
};

TEST(TickerDokument, DateinameOhneTrennerUndPunktpaare)
{
    // Separators of both kinds and pairs of dots are dropped, a single dot inside the title stays,
    // as in "Netz 1.2". The dot that ends "Ende." goes too, otherwise the suffix would make a new
    // pair. When nothing is left the result is empty and not a bare ".html", so callers have to
    // expect an empty name.
    const SNamensfall faelle[] = {
        {"17-03-2014 09 Uhr 05 20 kV Nord, Kabel", "17-03-2014 09 Uhr 05 20 kV Nord, Kabel.html"},
        {"../x/y", "xy.html"},
        {"..\\..\\etc\\passwd", "etcpasswd.html"},
        {"a/../b", "ab.html"},
        {"...", ""},
        {"Ende.", "Ende.html"},
        {"....//..", ""},
        {"/", ""},
        {"", ""},
        {"Netz 1.2, Kabel", "Netz 1.2, Kabel.html"},
    };
    for (const SNamensfall& f : faelle)
        EXPECT_EQ(gib_ticker_dateiname(QString::fromUtf8(f.titel)), QString::fromUtf8(f.datei)) << f.titel;
}

TEST(TickerDokument, PfadBleibtImTickerverzeichnis)
{
    QTemporaryDir ordner;
    const QDir dir(ordner.path());
    // Each title but the last would climb out of the folder if it were joined to the path as it
    // stands.
    for (const char* titel : {"../x/y", "..", "../../", "a/../../b", "x"}) {
        const QString pfad = gib_ticker_pfad(dir, QString::fromUtf8(titel));
        // A title that leaves no name gives an empty path, which has no folder to compare. The
        // check after the loop covers that result with "/".
        if (pfad.isEmpty()) continue;
        EXPECT_EQ(QFileInfo(pfad).absolutePath(), QFileInfo(ordner.path()).absoluteFilePath()) << titel;
        EXPECT_TRUE(pfad.endsWith(QStringLiteral(".html"))) << titel;
    }
    EXPECT_TRUE(gib_ticker_pfad(dir, QStringLiteral("/")).isEmpty());
}

struct SAlarmfall {
    double leistung, dauer, schwelle_leistung, schwelle_dauer;
    bool alarm;
};

TEST(TickerDokument, AlarmNurUeberBeidenSchwellenUndNieAufUngesetztem)
{
    // Both comparisons are strict, so a value equal to its threshold raises nothing. The unset
    // mark 99999999 is larger than the thresholds used here and would pass a plain comparison,
    // which is why it has to be ruled out separately, even against thresholds of 0.
    const SAlarmfall faelle[] = {
        {10, 30, 5, 20, true},
        {5, 30, 5, 20, false},   // power equal
        {10, 20, 5, 20, false},  // duration equal
        {4, 30, 5, 20, false},
        {10, 19, 5, 20, false},
        {0.1, 0.1, 0, 0, true},  // empty table: thresholds 0
        {0, 1, 0, 0, false},
        {99999999, 30, 5, 20, false},  // power not determinable
        {10, 99999999, 5, 20, false},  // duration not determinable
        {99999999, 99999999, 0, 0, false},
    };
    for (const SAlarmfall& f : faelle)
        EXPECT_EQ(ist_dulvem_alarm(f.leistung, f.dauer, f.schwelle_leistung, f.schwelle_dauer), f.alarm)
            << f.leistung << " " << f.dauer << " " << f.schwelle_leistung << " " << f.schwelle_dauer;
}

struct SLeistungsfall {
    int gruppe;
    double strom;
    double mw;
};

TEST(TickerDokument, LeistungAusStromJeSpannung)
{
    // The power is root 3 times current times voltage times 0.001. The 20 kV group is computed at
    // 20.5 kV: 1.73205 * 100 * 20.5 * 0.001 = 3.5507. The 10 kV group is computed at 10.3 kV,
    // giving 4.46003 for 250. A current of 0 is a real 0, and an unset current passes through as
    // unset.
    const SLeistungsfall faelle[] = {
        {E_SPG_10KV, 250, 4.46003},
        {E_SPG_20KV, 100, 3.5507},
        {E_SPG_30KV, 100, 1.73205 * 100 * 30 * 0.001},  // 30 kV is not computed at 20.5 kV
        {E_SPG_20KV, 0, 0},
        {E_SPG_10KV, 99999999, 99999999},
    };
    for (const SLeistungsfall& f : faelle) {
        const double mw = gib_leistung_mw(f.gruppe, f.strom);
        // Six significant digits are compared, because the expected numbers are written with no
        // more than that.
        EXPECT_EQ(QString::number(mw, 'g', 6), QString::number(f.mw, 'g', 6)) << f.gruppe << " " << f.strom;
    }
    EXPECT_NE(QString::number(gib_leistung_mw(E_SPG_30KV, 100), 'g', 6), QStringLiteral("3.5507"));
}

TEST(TickerDokument, SkriptBefehlIstArgumentliste)
{
    // The semicolon and the spaces in the folder name would start a second command in a shell
    // line. As a single list element they stay part of the name.
    const SBefehl b = gib_webscript_befehl(QStringLiteral("/opt/orvesta/support/webscript"),
                                           QDir(QStringLiteral("/srv/ticker; rm -rf x")));
#ifdef Q_OS_WIN
    EXPECT_EQ(b.programm, QStringLiteral("cmd.exe"));
#else
    EXPECT_EQ(b.programm, QStringLiteral("/opt/orvesta/support/webscript"));
    EXPECT_EQ(b.argumente, QStringList{QStringLiteral("/srv/ticker; rm -rf x")});
#endif
}

}  // namespace
