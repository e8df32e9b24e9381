// The web search field of the navigation bar: the recent list's rules, the
// search address, the menu and the list kept in the browser settings.
#include "browser/toolbarsearch.h"

#include "tests/browser/test_dialoge_hilfen.h"
#include "tests/browser/test_downloadhilfen.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

// Both ends are inclusive, so zahlen(1, 9) gives nine entries from "1" to "9". With von greater
// than bis the loop never runs and the list is empty.
QStringList zahlen(int von, int bis)
{
    QStringList liste;
    for (int i = von; i <= bis; ++i) liste << QString::number(i);
    return liste;
}

// Seeds the stored list. The field takes its list from the settings when it is constructed, so
// this has to run before the ToolbarSearch is created. An invalid maximum leaves the maximumSaved
// key untouched instead of writing an empty value.
void setze_liste(const QStringList& liste, const QVariant& maximum = QVariant())
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("toolbarsearch"));
    settings.setValue(QStringLiteral("recentSearches"), liste);
    if (maximum.isValid()) settings.setValue(QStringLiteral("maximumSaved"), maximum);
}

// Reads through a new QSettings object, so the result is what has been stored, not what a live
// field holds in memory. A missing key yields an empty list.
QStringList gespeicherte_liste()
{
    QSettings settings;
    return settings.value(QStringLiteral("toolbarsearch/recentSearches")).toStringList();
}

void suche(ToolbarSearch& feld, const QString& text)
{
    feld.gib_lineedit()->setText(text);
    // Keys reach the frame, which hands them to its line edit.
    QTest::keyClick(&feld, Qt::Key_Return);
}

}  // namespace

TEST(ToolbarSearch, ListenregelnNeuesteVornHoechstensMaximumMinusEins)
{
    struct Fall {
        QStringList vorher;
        QString text;
        int maximum;
        QStringList nachher;
    };
    // A maximum of 10 keeps nine entries: the new text goes in front and, once the length reaches
    // the maximum, one entry drops off the end. Nine numbers plus "x" make ten, so "9" goes. A
    // repeated "5" is first taken from its old place, which leaves nine and drops nothing.
    // Comparison is case sensitive, and an empty text counts as an entry. With maximum 0 exactly
    // one entry is dropped per call, so {"a", "b"} plus "c" ends as {"c", "a"}, not as an empty
    // list.
    const QList<Fall> faelle{
        {{}, QStringLiteral("a"), 10, {"a"}},
        {{"b", "a", "c"}, QStringLiteral("a"), 10, {"a", "b", "c"}},
        {{"A"}, QStringLiteral("a"), 10, {"a", "A"}},
        {zahlen(1, 9), QStringLiteral("x"), 10, QStringList{"x"} + zahlen(1, 8)},
        {zahlen(1, 9), QStringLiteral("5"), 10, QStringList{"5"} + zahlen(1, 4) + zahlen(6, 9)},
        {{"a"}, QString(), 10, {"", "a"}},
        {{}, QStringLiteral("a"), 0, {}},
        {{"a", "b"}, QStringLiteral("c"), 0, {"c", "a"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ToolbarSearch::neue_liste(f.vorher, f.text, f.maximum), f.nachher)
            << f.vorher.join(',').toStdString() << " + " << f.text.toStdString();
}

TEST(ToolbarSearch, SuchadresseMitDenVierFeldernUndDemTextWieGetippt)
{
    // The samples hold characters with a meaning of their own in a query. An unescaped & would
    // split the text into further fields, # would cut it off as a fragment, and %41 would come
    // back as "A".
    for (const QString& text : {QStringLiteral("qt widgets"), QStringLiteral("a&b=c+d#e"), QStringLiteral("%41 100%"),
                                QStringLiteral("Störung ü"), QString()}) {
        const QUrl url = ToolbarSearch::gib_such_url(text);
        EXPECT_EQ(url.scheme(), QStringLiteral("http"));
        EXPECT_EQ(url.host(), QStringLiteral("www.google.com"));
        EXPECT_EQ(url.path(), QStringLiteral("/search"));
        const QUrlQuery abfrage(url);
        const auto felder = abfrage.queryItems(QUrl::FullyDecoded);
        // Fatal on purpose, because the indexed accesses below need all four fields. The order of
        // the fields is checked as well.
        ASSERT_EQ(felder.size(), 4);
        EXPECT_EQ(felder[0], qMakePair(QStringLiteral("q"), text)) << text.toStdString();
        EXPECT_EQ(felder[1], qMakePair(QStringLiteral("ie"), QStringLiteral("UTF-8")));
        EXPECT_EQ(felder[2], qMakePair(QStringLiteral("oe"), QStringLiteral("UTF-8")));
        EXPECT_EQ(felder[3], qMakePair(QStringLiteral("client"), QStringLiteral("qtdemobrowser")));
        // What the server reads back is the text, too.
        EXPECT_EQ(QUrlQuery(QUrl(url.toString(QUrl::FullyEncoded))).queryItemValue(QStringLiteral("q"),
                                                                                     QUrl::FullyDecoded),
                  text);
    }
}

TEST(ToolbarSearch, EnterSuchtUndMerktSichDenText)
{
    // Declared before the field, so it is still in place when the field is destroyed and writes
    // its list.
    browsertest::EigeneEinstellungen einstellungen;
    setze_liste(zahlen(1, 9));
    // Held by pointer so that the field can be destroyed in the middle of the test, which triggers
    // the save.
    auto feld = std::make_unique<ToolbarSearch>();
    EXPECT_EQ(feld->inactiveText(), QStringLiteral("Google"));
    EXPECT_EQ(feld->gib_letzte_suchen(), zahlen(1, 9));
    QSignalSpy gesucht(feld.get(), &ToolbarSearch::search);

    suche(*feld, QStringLiteral("neu"));
    // An empty text is searched and remembered like any other, hence two signals.
    suche(*feld, QString());
    ASSERT_EQ(gesucht.count(), 2);
    EXPECT_EQ(QUrlQuery(gesucht.at(0).at(0).toUrl()).queryItemValue(QStringLiteral("q")), QStringLiteral("neu"));
    EXPECT_TRUE(QUrlQuery(gesucht.at(1).at(0).toUrl()).hasQueryItem(QStringLiteral("q")));
    // No maximum was stored, and the list stays at nine entries. "neu" pushes out "9", then the
    // empty text pushes out "8", which leaves 1 to 7 behind the two new ones.
    const QStringList erwartet = QStringList{"", "neu"} + zahlen(1, 7);
    EXPECT_EQ(feld->gib_letzte_suchen(), erwartet);

    // Saving is delayed, so right after the searches the settings still hold the seeded list.
    EXPECT_EQ(gespeicherte_liste(), zahlen(1, 9)) << "saved a few seconds later";
    feld.reset();
    EXPECT_EQ(gespeicherte_liste(), erwartet) << "saved when the field goes";
    EXPECT_EQ(ToolbarSearch().gib_letzte_suchen(), erwartet);
}

TEST(ToolbarSearch, MaximumOhneZahlLaesstDieListeNieWachsen)
{
    browsertest::EigeneEinstellungen einstellungen;
    // "viele" does not convert to a number, so the maximum becomes 0. Starting from an empty list,
    // the added "a" is itself the last entry and is dropped again at once.
    setze_liste({}, QStringLiteral("viele"));
    ToolbarSearch feld;
    EXPECT_EQ(feld.gib_maximum(), 0);
    suche(feld, QStringLiteral("a"));
    EXPECT_TRUE(feld.gib_letzte_suchen().isEmpty());
}

TEST(ToolbarSearch, MenueDerLetztenSuchen)
{
    browsertest::EigeneEinstellungen einstellungen;
    ToolbarSearch feld;
    QMenu* menu = feld.dropMenu();
    browser_test::oeffne(menu);
    EXPECT_EQ(browser_test::beschreibung(menu), QStringList{"No Recent Searches"});
    QSignalSpy gesucht(&feld, &ToolbarSearch::search);
    // The placeholder entry can be triggered but must not start a search.
    menu->actions().first()->trigger();
    EXPECT_EQ(gesucht.count(), 0);

    suche(feld, QStringLiteral("eins"));
    suche(feld, QStringLiteral("zwei"));
    // Drops the two signals of the typed searches, so the counts below cover only what the menu
    // does.
    gesucht.clear();
    // The menu reflects the list as of its last opening, so it is opened again after each change
    // before its entries are read.
    browser_test::oeffne(menu);
    EXPECT_EQ(browser_test::beschreibung(menu),
              (QStringList{"Recent Searches", "zwei", "eins", "|", "Clear Recent Searches"}));
    EXPECT_FALSE(menu->actions().first()->isEnabled());

    // Index 0 is the heading and 1 is "zwei", so 2 is "eins". Choosing it fills the line edit,
    // searches once and moves the entry to the front, as typing it again would.
    menu->actions().at(2)->trigger();
    ASSERT_EQ(gesucht.count(), 1);
    EXPECT_EQ(feld.gib_lineedit()->text(), QStringLiteral("eins"));
    EXPECT_EQ(feld.gib_letzte_suchen(), (QStringList{"eins", "zwei"}));

    browser_test::oeffne(menu);
    menu->actions().last()->trigger();
    EXPECT_TRUE(feld.gib_letzte_suchen().isEmpty());
    // Still the one signal from "eins": clearing the list does not search.
    EXPECT_EQ(gesucht.count(), 1);
}
