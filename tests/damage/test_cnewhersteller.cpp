// The manufacturers dialog on a real damage database: its three lists,
// create, assign, delete and remove with names that carry quotes, "Nein"
// leaving everything as it was, the right it needs, and the fill of a
// manufacturer combo.
#include "tests/damage/schaden_testdatenbank.h"
#include "tests/damage/schadenseiten_testhilfe.h"
#include "tests/support/boxantworten.h"

#include "damage/cnewhersteller.h"

#include "foundation/einstellungen/anmeldung.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QPushButton>

#include <algorithm>

using namespace schadenseiten_test;

namespace {

// The tests drive CNewHersteller through its widgets, found by object name, and then read the
// database to see what really changed. The fixture seeds four manufacturers, two flagged for each
// of two columns, and switches user administration off so that actions are allowed. The dialog
// asks before each change, and fboxen supplies the answer and records the text. After an action,
// gib_gewaehlten_hersteller() tells the caller which name to use, or is empty.
QStringList eintraege(const QComboBox* box)
{
    QStringList liste;
    for (int i = 0; i < box->count(); ++i) liste << box->itemText(i);
    return liste;
}

QStringList namen(const std::vector<CQString>& v)
{
    QStringList liste;
    for (const CQString& n : v) liste << QString(n);
    return liste;
}

// Holds both kinds of quotation mark, so that a name put unescaped into an SQL statement would
// break it.
const QString QUOTE = QStringLiteral("D'Arcy \"Alt\"");

class Hersteller : public SeitenTest {
protected:
    // fbv takes the old setting before the body switches user administration off. EXPECT does not
    // leave the constructor, so the explicit return keeps the seeding away from a database that is
    // not ready.
    Hersteller() : fbv(mit_benutzerverwaltung())
    {
        EXPECT_TRUE(fdb.ist_bereit()) << fdb.gib_fehler().toStdString();
        setze_mit_benutzerverwaltung(false);
        if (!fdb.ist_bereit()) return;
        fdb.db()->schreibe_hersteller(CQString("ABB"), e_d_herst_b_uw);
        // Differs from "ABB" only in case and carries the other flag, so the tests notice if the
        // two are treated as one manufacturer.
        fdb.db()->schreibe_hersteller(CQString("abb"), e_d_herst_b_ns);
        fdb.db()->schreibe_hersteller(CQString(QUOTE), e_d_herst_b_uw);
        fdb.db()->schreibe_hersteller(CQString("Siemens"), e_d_herst_b_ns);
    }
    ~Hersteller() override { setze_mit_benutzerverwaltung(fbv); }

    // Names flagged in the given column, read fresh from the database and sorted, so that
    // comparisons do not depend on the order of the query.
    QStringList flagged(int spalte) const
    {
        QStringList l = namen(fdb.db()->gib_hersteller(spalte));
        l.sort();
        return l;
    }

    // Each test gets its own database, so changes made by one do not reach the next.
    CSchadenTestDatenbank fdb;
    orvesta::test::CBoxAntworten fboxen;
    bool fbv;
};

TEST_F(Hersteller, ListenNachZuweisung)
{
    CNewHersteller d(e_d_herst_b_uw, &feltern, "NewHersteller", false, Qt::WindowFlags());
    // All four names, whatever their flag. The order is by character code, which puts "abb" after
    // "Siemens".
    EXPECT_EQ(eintraege(kind<CComboBox>(&d, "eAllesLoeschen")), (QStringList{"ABB", QUOTE, "Siemens", "abb"}));
    // Only names flagged for the column given to the constructor can have that flag removed. The
    // list after it holds the complement, the names that can still be assigned.
    EXPECT_EQ(eintraege(kind<CComboBox>(&d, "eLoeschen")), (QStringList{"ABB", QUOTE}));
    EXPECT_EQ(eintraege(kind<CComboBox>(&d, "eHersteller")), (QStringList{"Siemens", "abb"}));
    EXPECT_EQ(kind<CLineEdit>(&d, "iHersteller")->maxLength(), 20);
    EXPECT_TRUE(kind<QPushButton>(&d, "bNeuOk")->isDefault());
}

// Each action after "Ja": the table afterwards and the name handed back.
TEST_F(Hersteller, AktionenNachJa)
{
    // One call is enough for all cases: the answer stays set, and leere() in the loop drops only
    // the recorded texts.
    fboxen.antworte(QStringLiteral("Ja"));
    // The apostrophe and the semicolon must end up in the table as plain text.
    const QString neu = QStringLiteral("O'Brien; DROP");
    // One row is the button, the preparation of the input, the name expected back and the check of
    // the database. The rows share one database and run in order, so a later row sees the changes
    // of the earlier ones. Create and assign hand a name back; both kinds of deletion hand back an
    // empty one.
    const struct {
        const char* knopf;
        std::function<void(CNewHersteller&)> vorher;
        QString zurueck;
        std::function<void()> pruefe;
    } faelle[] = {
        {"bNeuOk", [&](CNewHersteller& d) { kind<CLineEdit>(&d, "iHersteller")->setText(neu); }, neu,
         [&] {
             EXPECT_EQ(fdb.anzahl_hersteller(neu), 1);
             EXPECT_TRUE(flagged(e_d_herst_b_uw).contains(neu));
         }},
        // An existing name is flagged, not added twice.
        {"bNeuOk", [&](CNewHersteller& d) { kind<CLineEdit>(&d, "iHersteller")->setText(QStringLiteral("Siemens")); },
         QStringLiteral("Siemens"),
         [&] {
             EXPECT_EQ(fdb.anzahl_hersteller(QStringLiteral("Siemens")), 1);
             EXPECT_TRUE(flagged(e_d_herst_b_uw).contains(QStringLiteral("Siemens")));
             // The new flag is added to the old one and does not replace it.
             EXPECT_TRUE(flagged(e_d_herst_b_ns).contains(QStringLiteral("Siemens")));
         }},
        {"bZuweisungOk", [](CNewHersteller& d) { kind<CComboBox>(&d, "eHersteller")->setCurrentText(QStringLiteral("abb")); },
         QStringLiteral("abb"), [&] { EXPECT_TRUE(flagged(e_d_herst_b_uw).contains(QStringLiteral("abb"))); }},
        {"bAllesLoeschenOk", [](CNewHersteller& d) { kind<CComboBox>(&d, "eAllesLoeschen")->setCurrentText(QUOTE); },
         QString(), [&] { EXPECT_EQ(fdb.anzahl_hersteller(QUOTE), 0); }},
        {"bLoeschenOk", [](CNewHersteller& d) { kind<CComboBox>(&d, "eLoeschen")->setCurrentText(QStringLiteral("ABB")); },
         QString(),
         [&] {
             // This button removes only the flag. The row itself stays, unlike with
             // "bAllesLoeschenOk" above.
             EXPECT_EQ(fdb.anzahl_hersteller(QStringLiteral("ABB")), 1);
             EXPECT_FALSE(flagged(e_d_herst_b_uw).contains(QStringLiteral("ABB")));
         }},
    };
    for (const auto& f : faelle) {
        // A new dialog for each row, because a completed action closes it and its lists have to
        // reflect the current table.
        CNewHersteller d(e_d_herst_b_uw, &feltern, "NewHersteller", false, Qt::WindowFlags());
        // Shown first, since the check for a closed dialog would otherwise hold without any
        // action.
        d.show();
        f.vorher(d);
        fboxen.leere();
        kind<QPushButton>(&d, f.knopf)->click();
        // Must be an ASSERT: front() on an empty list in the next line is not allowed.
        ASSERT_EQ(fboxen.texte().size(), 1) << f.knopf;
        EXPECT_TRUE(fboxen.texte().front().startsWith(QStringLiteral("Soll Hersteller '"))) << f.knopf;
        EXPECT_EQ(d.gib_gewaehlten_hersteller(), f.zurueck) << f.knopf;
        EXPECT_FALSE(d.isVisible()) << "a completed action closes the dialog: " << f.knopf;
        f.pruefe();
    }
}

TEST_F(Hersteller, NeinLaesstAllesStehen)
{
    fboxen.antworte(QStringLiteral("Nein"));
    CNewHersteller d(e_d_herst_b_uw, &feltern, "NewHersteller", false, Qt::WindowFlags());
    d.show();
    kind<CLineEdit>(&d, "iHersteller")->setText(QStringLiteral("Neu"));
    // All four buttons are pressed on the same dialog, which works only because "Nein" leaves it
    // open.
    for (const char* knopf : {"bNeuOk", "bZuweisungOk", "bAllesLoeschenOk", "bLoeschenOk"}) kind<QPushButton>(&d, knopf)->click();
    EXPECT_EQ(fboxen.texte().size(), 4);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.gib_gewaehlten_hersteller().isEmpty());
    EXPECT_EQ(fdb.anzahl_hersteller(QStringLiteral("Neu")), 0);
    EXPECT_EQ(flagged(e_d_herst_b_uw), (QStringList{"ABB", QUOTE}));
    EXPECT_EQ(fdb.anzahl_hersteller(QUOTE), 1);
    // A later "Ja" still acts.
    fboxen.antworte(QStringLiteral("Ja"));
    // The name typed before the refusals is still in the field, so this click creates it without
    // new input.
    kind<QPushButton>(&d, "bNeuOk")->click();
    EXPECT_EQ(fdb.anzahl_hersteller(QStringLiteral("Neu")), 1);
}

// With user administration a user who is not administrator and has no
// fault write right changes nothing.
TEST_F(Hersteller, OhneRechtAbgelehnt)
{
    setze_mit_benutzerverwaltung(true);
    fboxen.antworte(QStringLiteral("Ja"));
    // The refusal must hold both without a damage record and with one set, so the loop runs once
    // with null and once with this record.
    CSchaden s(schluessel());
    for (const CSchaden* schaden : {static_cast<const CSchaden*>(nullptr), static_cast<const CSchaden*>(&s)}) {
        CNewHersteller d(e_d_herst_b_uw, &feltern, "NewHersteller", false, Qt::WindowFlags());
        d.setze_schaden(schaden);
        d.show();
        // The input is valid on purpose, so that the refusal comes from the missing right and not
        // from an empty field.
        kind<CLineEdit>(&d, "iHersteller")->setText(QStringLiteral("Neu"));
        kind<CComboBox>(&d, "eAllesLoeschen")->setCurrentText(QStringLiteral("ABB"));
        fboxen.leere();
        for (const char* knopf : {"bNeuOk", "bZuweisungOk", "bAllesLoeschenOk", "bLoeschenOk"})
            kind<QPushButton>(&d, knopf)->click();
        EXPECT_EQ(fboxen.texte().size(), 4);
        // The four recorded texts are refusals. A text beginning with "Soll" would be the
        // confirmation question, which the answer "Ja" would then have carried out.
        for (const QString& text : fboxen.texte()) EXPECT_FALSE(text.startsWith(QStringLiteral("Soll"))) << text.toStdString();
        EXPECT_TRUE(d.gib_gewaehlten_hersteller().isEmpty());
    }
    // Checked after both passes: nothing was created, deleted or flagged differently.
    EXPECT_EQ(fdb.anzahl_hersteller(QStringLiteral("Neu")), 0);
    EXPECT_EQ(fdb.anzahl_hersteller(QStringLiteral("ABB")), 1);
    EXPECT_EQ(flagged(e_d_herst_b_uw), (QStringList{"ABB", QUOTE}));
}

TEST_F(Hersteller, AuswahlFuellen)
{
    CComboBox box(&feltern);
    // An entry from before, which the fill has to remove.
    box.addItem(QStringLiteral("alt"));
    CNewHersteller::fuelle_herstellerauswahl(e_d_herst_b_ns, &box);
    QStringList erwartet = namen(fdb.db()->gib_hersteller(e_d_herst_b_ns));
    // An empty entry comes first, so that the user can choose no manufacturer. The names follow in
    // the order of the query, which is why flagged() with its sorting is not used here.
    erwartet.prepend(QString());
    EXPECT_EQ(eintraege(&box), erwartet);
    // The empty entry plus "abb" and "Siemens", the two names seeded for this column.
    EXPECT_EQ(box.count(), 3);
}

TEST_F(Hersteller, FormPasst)
{
    // The lists are filled from the seeded names, so a change to the fixture's seed also changes
    // the form checked here.
    CNewHersteller d(e_d_herst_b_uw, nullptr, "NewHersteller", false, Qt::WindowFlags());
    pruefe_form(&d, "schaden_hersteller.png");
}

}  // namespace
