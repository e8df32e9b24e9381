// Control-file export and import.

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cinstream.h"
#include "foundation/core/io/coutstream.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/csteuerplausi.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/steuerdatei.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using orvesta::test::lese_datei;
using orvesta::test::lese_zeilen;
using orvesta::test::schreibe_datei;

namespace {

// Registered variables live until program end: every test takes its own
// section.
template <class T>
CVariableSteuer<T>& neu(const std::string& schluessel, const T& vorgabe)
{
    // Nothing deletes the object, so the reference stays valid after the test and the key stays
    // taken.
    return *new CVariableSteuer<T>(schluessel, vorgabe, "Hilfe", "");
}

template <class T>
CVariableSteuer<T>* gefunden(const std::string& schluessel)
{
    // The result is null for an unknown key and also for a variable of another value type, so
    // callers check it before use.
    return dynamic_cast<CVariableSteuer<T>*>(CVariableBasis::gib_steuervariable(schluessel));
}

// Collects log lines for later searching. No test hands the object to the import: constructing it
// is enough to receive the lines.
class Faenger : public CLogBase {
public:
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const std::string& text, const int&) override { fzeilen.push_back(text); }
    void setze_text(const std::string&) override {}
    void schreibe_titelzeile(const std::string&) override {}
    bool ist_bereit() const override { return true; }

    bool enthaelt(const std::string& teil) const
    {
        for (const auto& z : fzeilen)
            if (z.find(teil) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> fzeilen;
};

// The CFehler an import of the text raises; empty text when none.
std::string importfehler(const std::string& pfad, const std::string& inhalt, int modus = 0)
{
    schreibe_datei(pfad, inhalt);
    try {
        // EXPECT is needed here because the ASSERT macros return without a value and cannot be
        // used in a function returning a string.
        EXPECT_EQ(importiere_steuervariablen(pfad, modus), 0);
    } catch (const CFehler& f) {
        return f.gib_text();
    }
    return std::string();
}

// Stores "enc:" + the value reversed.
class Umkehrform : public CKennwortDateiform {
public:
    // Works on the plain value; escaping for the file happens afterwards in the export. "ab!"
    // becomes "enc:!ba" here.
    bool gib_dateitext(const std::string& wert, std::string& text) const override
    {
        text = "enc:" + std::string(wert.rbegin(), wert.rend());
        return true;
    }
    std::string gib_wert(const std::string& text) const override
    {
        // Comparing at position 0 is valid for texts shorter than four characters too. A text
        // without the prefix is reversed as it stands.
        const std::string rest = text.compare(0, 4, "enc:") == 0 ? text.substr(4) : text;
        return std::string(rest.rbegin(), rest.rend());
    }
};

// The registered form is a local object of the test. The destructor drops the pointer to it even
// when an assertion or an exception ends the test early.
struct FormZuruecksetzen {
    ~FormZuruecksetzen() { setze_kennwort_dateiform(nullptr); }
};

using Steuerdatei = orvesta::test::ImTempVerzeichnis;

}  // namespace

// Each record is set, exported, overwritten with other values and imported again, so a match can
// come only from the file.
TEST_F(Steuerdatei, ExportUndImportGebenJedenWertZurueck)
{
    auto& ganz = neu<int>("/Test/Rund/Ganz", 1);
    auto& ohne = neu<unsigned int>("/Test/Rund/Ohne", 2u);
    auto& komma = neu<double>("/Test/Rund/Komma", 0.5);
    auto& gross = neu<double>("/Test/Rund/Gross", 0.0);
    auto& text = neu<std::string>("/Test/Rund/Text", "v");
    auto& farbe = neu<std::string>("/Test/Rund/Farbe", "");
    auto& schalter = neu<EBool>("/Test/Rund/Schalter", E_NEIN);
    // The name itself contains the comment character, so the key part of a line must survive
    // export and import as well as the value.
    auto& ausruf = neu<std::string>("/Test/Rund/Achtung!", "");
    auto& leer = neu<int>("/Test/Rund/Leer", 7);

    struct Satz {
        int ganz;
        unsigned ohne;
        double komma, gross;
        std::string text, farbe;
        EBool schalter;
        std::string ausruf;
    };
    // The records aim at the file syntax: '!' starts a comment unless escaped, '#' may begin a
    // value such as a colour, '=' may occur inside a value, and a backslash may end it. 4000000000
    // exceeds the range of a 32-bit int, which shows that unsigned values are not read as signed.
    const Satz saetze[] = {
        {-42, 4000000000u, -1234.125, 1.0e12, "Hallo! Welt \\! und # und ! ! am Ende!", "#b20000",
         E_JA, "!"},
        {0, 0u, 0.000001, -0.5, "a=b = c\\", "# kein Kommentar", E_NEIN, "x\\!y"},
        // Doubles keep every digit, also beyond six decimals.
        {1, 1u, 1e-7, 0.1 + 0.2, "a", "b", E_JA, "c"},
        {2, 2u, 1.0 / 3.0, -1.5e300, "d", "e", E_NEIN, "f"},
    };
    for (const char trenner : {'.', ','}) {
        // The object lives for one pass of the outer loop, so export and import of a record run
        // under the same separator.
        CDezimaltrennzeichenWechsel wechsel(trenner);
        for (const Satz& s : saetze) {
            SCOPED_TRACE(std::string("Trennzeichen ") + trenner + ", Text " + s.text);
            ganz.setze_wert(s.ganz);
            ohne.setze_wert(s.ohne);
            komma.setze_wert(s.komma);
            gross.setze_wert(s.gross);
            text.setze_wert(s.text);
            farbe.setze_wert(s.farbe);
            schalter.setze_wert(s.schalter);
            ausruf.setze_wert(s.ausruf);
            // This value does not make the round trip: after the import the variable holds neither
            // 99999999 nor the 5 set in between, but its default 7.
            leer.setze_wert(99999999);
            exportiere_steuervariablen(fverz.pfad("rund.dat"), true, "/Test/Rund", 0);

            // 5 and "anders" occur in no record, so an import that skipped a variable would be
            // noticed. EBool offers no such spare value, which is why the switch is set to the
            // opposite of the record.
            ganz.setze_wert(5);
            ohne.setze_wert(5u);
            komma.setze_wert(5.0);
            gross.setze_wert(5.0);
            text.setze_wert("anders");
            farbe.setze_wert("anders");
            schalter.setze_wert(s.schalter == E_JA ? E_NEIN : E_JA);
            ausruf.setze_wert("anders");
            leer.setze_wert(5);
            EXPECT_EQ(importiere_steuervariablen(fverz.pfad("rund.dat"), 0), 0);

            EXPECT_EQ(ganz.gib_wert(), s.ganz);
            EXPECT_EQ(ohne.gib_wert(), s.ohne);
            // Compared exactly, not within a tolerance. 0.1 + 0.2 is stored as
            // 0.30000000000000004, so a text rounded to 0.3 would fail.
            EXPECT_EQ(komma.gib_wert(), s.komma);
            EXPECT_EQ(gross.gib_wert(), s.gross);
            EXPECT_EQ(text.gib_wert(), s.text);
            EXPECT_EQ(farbe.gib_wert(), s.farbe);
            EXPECT_EQ(schalter.gib_wert(), s.schalter);
            EXPECT_EQ(ausruf.gib_wert(), s.ausruf);
            // Written as its default; read back as the default.
            EXPECT_EQ(leer.gib_wert(), 7);
        }
    }
}

TEST_F(Steuerdatei, ExportZeilenform)
{
    neu<int>("/Test/Form/Kurz", 0).setze_wert(3);
    neu<double>("/Test/Form/Eins", 0.0).setze_wert(1.0);
    neu<EBool>("/Test/Form/Ja", E_NEIN).setze_wert(E_JA);
    // Shorter names are padded so that the '=' signs line up. This one is 35 characters long,
    // overruns the column and is followed by a single blank.
    neu<std::string>("/Test/Form/Ein sehr langer Name ueber dreissig", "").setze_wert("w");
    neu<double>("/Test/Form/Unter/Leer", 99999999.0);
    // The prefix matches although its case differs from the registered keys; the headers still
    // show the registered spelling.
    exportiere_steuervariablen(fverz.pfad("form.dat"), true, "/test/FORM", 0);

    // The order is that of the sorted keys, not of registration: Kurz was registered first but
    // comes last in its section. Ja/Nein values appear as words, and 99999999.0 leaves the text
    // after '=' empty.
    const std::vector<std::string> erwartet = {
        "[Test/Form]",
        "Ein sehr langer Name ueber dreissig = w",
        "Eins                           = 1",
        "Ja                             = Ja",
        "Kurz                           = 3",
        "[Test/Form/Unter]",
        "Leer                           = ",
    };
    EXPECT_EQ(lese_zeilen(fverz.pfad("form.dat")), erwartet);
    // Every line ends with CR LF.
    const std::string inhalt = lese_datei(fverz.pfad("form.dat"));
    // The lines compared above carry no CR, so the endings are counted in the raw bytes. Equal
    // counts mean that no LF stands without a CR before it.
    std::string::size_type lf = 0, crlf = 0;
    for (std::string::size_type i = 0; i < inhalt.size(); ++i) {
        if (inhalt[i] != '\n') continue;
        ++lf;
        if (i > 0 && inhalt[i - 1] == '\r') ++crlf;
    }
    EXPECT_EQ(lf, erwartet.size());
    EXPECT_EQ(crlf, lf);
    EXPECT_EQ(inhalt.back(), '\n');

    // Only values that differ from the default.
    exportiere_steuervariablen(fverz.pfad("geaendert.dat"), false, "/Test/Form/Unter", 0);
    // Leer still has its default, so the section has nothing to write and its header is left out
    // too.
    EXPECT_EQ(lese_datei(fverz.pfad("geaendert.dat")), "");
}

TEST_F(Steuerdatei, VorlagenErzeugenVariablenUndMarkeBleibt)
{
    const std::string pfad = fverz.pfad("vorlage.dat");
    // A type in parentheses before the name lets the import create a variable that is not
    // registered yet. The marker is not part of the key: "(int)Neu" is found as /Test/Marke/Neu.
    schreibe_datei(pfad,
                   "[Test/Marke]\n"
                   "(int)Neu = 12\n"
                   "(string)Wort = a b\n"
                   "[GrafikTest/Marke]\n"
                   "(int)Oberflaeche = 4\n");
    // ASSERT is used because the lines below dereference variables that exist only if this import
    // succeeded.
    ASSERT_EQ(importiere_steuervariablen(pfad, 1), 0);
    auto* neu_int = gefunden<int>("/Test/Marke/Neu");
    ASSERT_NE(neu_int, nullptr);
    EXPECT_EQ(neu_int->gib_wert(), 12);
    EXPECT_TRUE(neu_int->ist_steuervariable());
    EXPECT_EQ(gefunden<std::string>("/Test/Marke/Wort")->gib_wert(), "a b");
    // Mode 1 skips user-interface sections.
    EXPECT_EQ(CVariableBasis::gib_steuervariable("/GrafikTest/Marke/Oberflaeche"), nullptr);

    // Mode 0 takes the section that mode 1 left out. Neu exists by now, so the second import meets
    // a registered key and the pointer obtained earlier stays usable.
    ASSERT_EQ(importiere_steuervariablen(pfad, 0), 0);
    auto* ui = gefunden<int>("/GrafikTest/Marke/Oberflaeche");
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->ist_steuervariable());
    EXPECT_EQ(neu_int->gib_wert(), 12);

    // Variables created by an import are exported with their type marker, so the file can create
    // them again elsewhere. The marker counts towards the padded name width.
    exportiere_steuervariablen(fverz.pfad("zurueck.dat"), true, "/Test/Marke", 0);
    const std::vector<std::string> erwartet = {
        "[Test/Marke]",
        "(int)Neu                       = 12",
        "(string)Wort                   = a b",
    };
    EXPECT_EQ(lese_zeilen(fverz.pfad("zurueck.dat")), erwartet);
}

TEST_F(Steuerdatei, ImportZeilenregeln)
{
    auto& wert = neu<std::string>("/Test/Regeln/Wert", "vorgabe");
    auto& zahl = neu<int>("/Test/Regeln/Zahl", 3);
    const std::string pfad = fverz.pfad("regeln.dat");

    // A line is split at its first '=', so "Wert = a = b" gives "a = b". Blanks around the value
    // are dropped, as are a trailing CR and an unescaped '!' with all that follows. A leading tab
    // is kept, and an empty value selects the default.
    struct Fall {
        const char* inhalt;
        const char* wert;  // expected value of /Test/Regeln/Wert
    } faelle[] = {
        {"[Test/Regeln]\nWert = a = b\n", "a = b"},
        {"[Test/Regeln]\nWert =  x y   ! Kommentar\n", "x y"},
        {"[Test/Regeln]\nWert = Achtung\\! gut\n", "Achtung! gut"},
        {"[Test/Regeln]\r\nWert = mit CR \r\n", "mit CR"},
        {"[Test/Regeln]\nWert = \t tab\n", "\t tab"},
        {"[Test/Regeln]\nWert =\n", "vorgabe"},
        {"! nur\n# Kommentare\n\n", "vorgabe"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        // Removes what the previous case left behind, so one case cannot pass on the result of
        // another.
        wert.setze_wert("");
        EXPECT_EQ(importfehler(pfad, f.inhalt), "");
        EXPECT_EQ(wert.gib_wert(), f.wert);
    }

    const std::string keine_sektion = "Es wurde keine Sektion angegeben";
    // Headers, comments and empty lines are recognised only from the first column, and a header
    // must end the line. Anything else is taken as an assignment: before a section it raises the
    // section error, after one the missing '='. The reported number counts from 1 and includes
    // comments and empty lines; the quoted text is cut at '!' but keeps its blanks.
    struct Fehlerfall {
        const char* inhalt;
        std::string meldung;
    } fehlerfaelle[] = {
        {"Wert = 1\n", keine_sektion},
        {"[Test/Regeln] ! Kommentar\nWert = 1\n", keine_sektion},
        {" [Test/Regeln]\n", keine_sektion},
        {" ! eingerueckt\n", keine_sektion},
        {"   \n", keine_sektion},
        {"[]\n", keine_sektion},
        {"! eins\n\n[Test/Regeln]\nohne Gleich ! Rest\n", "Kein '=' in Zeile 4 gefunden: 'ohne Gleich '"},
        {"[Test/Regeln]\n [Test/Regeln]\n", "Kein '=' in Zeile 2 gefunden: ' [Test/Regeln]'"},
        {"[Test/Regeln]\n   \n", "Kein '=' in Zeile 2 gefunden: '   '"},
    };
    for (const Fehlerfall& f : fehlerfaelle) {
        SCOPED_TRACE(f.inhalt);
        EXPECT_EQ(importfehler(pfad, f.inhalt), f.meldung);
    }

    // Lines before the error stay set.
    zahl.setze_wert(1);
    // The import applies line by line without rollback. Zahl goes from 1 to 8, "kaputt" raises the
    // error, and the assignment to Wert after it is not reached.
    EXPECT_NE(importfehler(pfad, "[Test/Regeln]\nZahl = 8\nkaputt\nWert = nie\n"), "");
    EXPECT_EQ(zahl.gib_wert(), 8);
    EXPECT_NE(wert.gib_wert(), "nie");
}

TEST_F(Steuerdatei, UnbekannteSchluesselUndFehlerhafteWerteHaltenNichtAuf)
{
    auto& schalter = neu<EBool>("/Test/Weiter/Schalter", E_NEIN);
    auto& zahl = neu<int>("/Test/Weiter/Zahl", 0);
    // Set away from the default E_NEIN, so the check below can tell a kept value from one reset to
    // the default.
    schalter.setze_wert(E_JA);
    Faenger faenger;
    EXPECT_EQ(importfehler(fverz.pfad("weiter.dat"),
                           "[Test/Weiter]\nUnbekannt = 1\nSchalter = vielleicht\nZahl = 6\n"),
              "");
    EXPECT_EQ(schalter.gib_wert(), E_JA);
    // Zahl stands after both bad lines, so 6 shows that the import went on to the end.
    EXPECT_EQ(zahl.gib_wert(), 6);
    EXPECT_TRUE(faenger.enthaelt("Steuervariable '/Test/Weiter/Unbekannt' nicht in Liste"));
    EXPECT_TRUE(faenger.enthaelt("vielleicht ist unzulaessiger Wert fuer boolsche Variable"));
}

TEST_F(Steuerdatei, KennwoerterNurInGespeicherterForm)
{
    FormZuruecksetzen zuruecksetzen;
    // The last argument true makes this a password variable, whose value reaches the file only
    // through the registered form.
    auto* kennwort = new CQStringSteuer(CQString("/Test/Kennwort/Proxy"), "vorgabe!",
                                        CQString("Hilfe"), true);
    auto* leer = new CQStringSteuer(CQString("/Test/Kennwort/Zweites"), "", CQString("Hilfe"), true);
    kennwort->setze_wert("geheim!1");
    const std::string pfad = fverz.pfad("kennwort.dat");

    // Without a registered form the value is not written at all.
    exportiere_steuervariablen(pfad, true, "/Test/Kennwort", 0);
    const std::string ohne_form = lese_datei(pfad);
    EXPECT_EQ(ohne_form.find("geheim"), std::string::npos);
    EXPECT_EQ(ohne_form.find("vorgabe"), std::string::npos);
    // The whole entry is missing, name included, so a later import of this file cannot overwrite
    // the password. Zweites is empty, has nothing to hide and is still listed.
    EXPECT_EQ(ohne_form.find("Proxy"), std::string::npos);
    EXPECT_NE(ohne_form.find("Zweites"), std::string::npos);

    Umkehrform form;
    // Only the address is handed over, so the form must exist as long as exports and imports use
    // it.
    setze_kennwort_dateiform(&form);
    exportiere_steuervariablen(pfad, true, "/Test/Kennwort", 0);
    const std::string mit_form = lese_datei(pfad);
    EXPECT_EQ(mit_form.find("geheim"), std::string::npos);
    // "geheim!1" reversed is "1!mieheg". The export then escapes the '!', since otherwise the
    // import would cut the text there as a comment.
    EXPECT_NE(mit_form.find("= enc:1\\!mieheg\r\n"), std::string::npos);

    kennwort->setze_wert("anders");
    leer->setze_wert("anders");
    EXPECT_EQ(importiere_steuervariablen(pfad, 0), 0);
    EXPECT_EQ(kennwort->gib_wert(), "geheim!1");
    EXPECT_EQ(leer->gib_wert(), "");
}

TEST_F(Steuerdatei, DateiFehler)
{
    // The calls are stored as functions so that they run inside the try block below and not while
    // the table is being built.
    struct Fall {
        std::function<void()> aufruf;
        int typ;
        std::string meldung;
    } faelle[] = {
        {[&] { exportiere_steuervariablen(fverz.pfad("fehlt/x.dat"), true, "", 0); }, 0,
         "Kann Datei '" + fverz.pfad("fehlt/x.dat") + "' nicht zum Schreiben öffnen!"},
        {[&] {
             // An unopened stream is accepted here and refused by the export. That overload knows
             // no path, so its message names no file.
             COutStreamF zu(fverz.pfad("fehlt/y.dat"), false);
             exportiere_steuervariablen(zu, true, "", 0);
         },
         0, "Kann Datei nicht zum Schreiben von Steuerdaten öffnen!"},
        {[&] { importiere_steuervariablen(fverz.pfad("fehlt.dat"), 0); }, 0,
         "Kann Steuerdatei " + fverz.pfad("fehlt.dat") + " nicht zum Lesen oeffnen"},
    };
    for (const Fall& f : faelle) {
        try {
            f.aufruf();
            ADD_FAILURE() << "kein Fehler: " << f.meldung;
        } catch (const CFehler& fehler) {
            EXPECT_EQ(fehler.gib_typ(), f.typ);
            EXPECT_EQ(fehler.gib_text(), f.meldung);
            // The raising functions belong to no class, so the error carries the placeholder class
            // for free functions.
            EXPECT_EQ(fehler.gib_klasse(), funktion_klasse());
        }
    }
    // A failed export must not create the missing directory on the way.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(fverz.pfad("fehlt"))));
}

namespace {

// Records each call as "checker:section|name". Like the log catcher, it takes part in imports
// simply by being constructed. The trace is held by reference and must outlive the checker.
class Protokollant : public CSteuerPlausi {
public:
    Protokollant(char name, std::vector<std::string>& spur) : fname(name), fspur(spur) {}
    void pruefe_variable(const std::string& sektion, const std::string& name,
                         CVariableBasis* variable) override
    {
        // The run covers variables left registered by other tests in the same process, so all but
        // this test's sections are ignored. 12 is the length of "/Test/Plausi".
        if (sektion.compare(0, 12, "/Test/Plausi") != 0) return;
        EXPECT_EQ(variable, CVariableBasis::gib_steuervariable(sektion + "/" + name));
        fspur.push_back(std::string(1, fname) + ":" + sektion + "|" + name);
    }
    char fname;
    std::vector<std::string>& fspur;
};

}  // namespace

TEST_F(Steuerdatei, PlausibilitaetslaufNachJedemImport)
{
    neu<int>("/Test/Plausi/Geometrie/MainwindowX", 0);
    neu<int>("/Test/Plausi/y", 0);
    const std::string pfad = fverz.pfad("plausi.dat");
    // The file sets nothing, yet the checks run: they go over the registered variables, not over
    // the imported lines.
    schreibe_datei(pfad, "! leer\n");

    std::vector<std::string> spur;
    {
        // The inner block ends the life of both checkers before the second import below.
        Protokollant a('A', spur);
        Protokollant b('B', spur);
        ASSERT_EQ(importiere_steuervariablen(pfad, 0), 0);
    }
    // The outer order is that of the variables, the inner one that of the checkers' construction,
    // so A comes before B for each variable.
    const std::vector<std::string> erwartet = {
        "A:/Test/Plausi/Geometrie|MainwindowX",
        "B:/Test/Plausi/Geometrie|MainwindowX",
        "A:/Test/Plausi|y",
        "B:/Test/Plausi|y",
    };
    EXPECT_EQ(spur, erwartet);

    // Destroyed checkers are not called any more.
    spur.clear();
    ASSERT_EQ(importiere_steuervariablen(pfad, 0), 0);
    EXPECT_TRUE(spur.empty());
}
