// The fault rules of this library's own: statistics of the supply stages
// against the net, the fault location against the event kind, and the
// framework that stores outcomes and empties input links.
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_hilfen.h"

#include "tests/gas/plausi/gas_plausi_testumgebung.h"
#include "tests/support/logmitschnitt.h"

#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerungen.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

using orvesta::test::CPlausiZuhoerer;
using orvesta::test::CTestEingabe;
using orvesta::test::GasPlausiTest;
using orvesta::test::regelcodes;

// ---- rule entries

TEST(GasPlausiHilfen, PlatzhalterInEinemDurchgang)
{
    using gas_plausi::fuelle_platzhalter;
    // The last group of cases shows how numbers are read and that inserted text is final. "Wert
    // %1" with the value "%2" stays "Wert %2", because a value is not searched for placeholders
    // again. "%10" with one value stays as it is, since both digits belong to the number; reading
    // only "%1" would give "a0".
    const struct {
        const char* vorlage;
        QStringList werte;
        const char* erwartet;
    } faelle[] = {
        {"Netz %1 (%2)", {"7", "> 1 <= 5 bar"}, "Netz 7 (> 1 <= 5 bar)"},
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"Wert %1", {"%2"}, "Wert %2"},
        {"ohne Wert %3", {"a"}, "ohne Wert %3"},
        {"100% sicher, %1", {"ja"}, "100% sicher, ja"},
        {"%10", {"a"}, "%10"},
        {"kein Platzhalter", {}, "kein Platzhalter"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(fuelle_platzhalter(QString::fromUtf8(fall.vorlage), fall.werte), QString::fromUtf8(fall.erwartet))
            << fall.vorlage;
}

// Adds nothing to the base fixture; it gives the framework tests a suite name of their own.
class GasPlausiRahmen : public GasPlausiTest {};

TEST_F(GasPlausiRahmen, FehlenderCodeGibtNurCodeUndWirdProtokolliert)
{
    // Created before the two calls, so that their log lines are in zeilen when it is read below.
    orvesta::test::CLogMitschnitt log;
    CQString text;
    gas_plausi::melde_stoerungsregel(text, gas_plausi::katalog_b, CQString("XY99"));
    gas_plausi::melde_netzregel(text, gas_plausi::katalog_a, CQString("BNA2"));
    // The "\\n" here is a backslash followed by an n, two characters in the text and not a line
    // break. Both calls append to the same text, and a missing code leaves the part after the
    // colon empty.
    EXPECT_EQ(QString(text), QString("XY99 : \\n\\nBNA2 : \\n\\n"));
    const QString zeilen = log.zeilen.join('\n');
    EXPECT_TRUE(zeilen.contains("Störungsprüfregel B mit Nummer XY99 nicht vorhanden!")) << zeilen;
    EXPECT_TRUE(zeilen.contains("Netzprüfregel A mit Nummer BNA2 nicht vorhanden!")) << zeilen;
}

namespace {

// A rule file of the given lines in dir; its path.
QString schreibe_regeldatei(const QTemporaryDir& dir, const QString& name, const QByteArray& zeilen)
{
    // The path is empty if the file can't be opened. Otherwise datei closes and flushes when the
    // function returns, so the content is on disk before an import reads it.
    const QString pfad = dir.filePath(name);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return QString();
    datei.write(zeilen);
    return pfad;
}

}  // namespace

// Entries named by a code text are made once; reading the rule files again
// must show the new texts, and a missing code is logged at every use.
TEST_F(GasPlausiRahmen, EintraegeFolgenNeuGelesenenRegeldateien)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto lies = [&](const QByteArray& a, const QByteArray& b) {
        // Fault and net rules are loaded from the same two contents. Opening for writing
        // truncates, so every call replaces the files of the call before under the same names.
        CGasStoerungen::importiere_regeln(schreibe_regeldatei(dir, "a.inf", a), schreibe_regeldatei(dir, "b.inf", b));
        CGasNetze::importiere_netzregel(CQString(schreibe_regeldatei(dir, "na.inf", a)),
                                        CQString(schreibe_regeldatei(dir, "nb.inf", b)));
    };
    const auto eintraege = [] {
        CQString text;
        // The literals keep their addresses from one call of the lambda to the next. A later call
        // therefore meets any entry kept from the earlier files, which is the situation this test
        // is after.
        gas_plausi::melde_stoerungsregel(text, gas_plausi::katalog_a, "BNA30");
        gas_plausi::melde_stoerungsregel(text, gas_plausi::katalog_b, "Stat01", {"7"});
        gas_plausi::melde_netzregel(text, gas_plausi::katalog_a, "BNA30");
        gas_plausi::melde_netzregel(text, gas_plausi::katalog_b, "Stat01", {"8"});
        return QString(text);
    };
    lies("BNA30;Alt\nBNA32;Zwei\n", "Stat01;Wert %1 alt\n");
    // Stat01 is stored as "Wert %1 alt", so the fault rule with {"7"} gives "Wert 7 alt" and the
    // net rule with {"8"} gives "Wert 8 alt". The differing values tell the two kinds of rule
    // apart in one string.
    const QString alt = "BNA30 : Alt\\n\\nStat01 : Wert 7 alt\\n\\nBNA30 : Alt\\n\\nStat01 : Wert 8 alt\\n\\n";
    EXPECT_EQ(eintraege(), alt);
    // The same call again without a new import: the kept template must still contain its
    // placeholder and not the value filled in before.
    EXPECT_EQ(eintraege(), alt);
    // Entries by code text and by program string agree.
    CQString text;
    gas_plausi::melde_stoerungsregel(text, gas_plausi::katalog_a, CQString("BNA30"));
    EXPECT_EQ(QString(text), QString("BNA30 : Alt\\n\\n"));
    // A code in a buffer that changes its text at the same place.
    char code[8] = "BNA30";
    text.clear();
    // The buffer has one address for both calls while its content goes from BNA30 to BNA32.
    // Looking entries up by address alone would return "Alt" twice; the expected second entry is
    // "Zwei".
    gas_plausi::melde_stoerungsregel(text, gas_plausi::katalog_a, code);
    std::strcpy(code, "BNA32");
    gas_plausi::melde_stoerungsregel(text, gas_plausi::katalog_a, code);
    EXPECT_EQ(QString(text), QString("BNA30 : Alt\\n\\nBNA32 : Zwei\\n\\n"));

    // The texts change from "alt" to "neu" under unchanged codes, so an entry that survived the
    // import would show up here at once.
    lies("BNA30;Neu\n", "Stat01;Wert %1 neu\n");
    EXPECT_EQ(eintraege(), QString("BNA30 : Neu\\n\\nStat01 : Wert 7 neu\\n\\nBNA30 : Neu\\n\\nStat01 : Wert 8 neu\\n\\n"));

    // Empty files leave no rules behind. The codes used before must now count as missing instead
    // of showing their last known text.
    lies("", "");
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(eintraege(), QString("BNA30 : \\n\\nStat01 : \\n\\nBNA30 : \\n\\nStat01 : \\n\\n"));
    EXPECT_EQ(eintraege(), QString("BNA30 : \\n\\nStat01 : \\n\\nBNA30 : \\n\\nStat01 : \\n\\n"));
    // Each of the two calls asks once for fault rule BNA30 in catalogue A, which makes two lines.
    // The net rule of the same code is logged as "Netzprüfregel" and is not caught by this filter.
    EXPECT_EQ(log.zeilen.filter("Störungsprüfregel A mit Nummer BNA30 nicht vorhanden!").size(), 2) << log.zeilen.join('\n').toStdString();
}

TEST_F(GasPlausiRahmen, StatusBeiSchreibschutzNurGemeldet)
{
    // Two listeners stand for the form and the tree entry, so that what the fault stores can be
    // compared with what is reported.
    CPlausiZuhoerer formular, baum;
    auto s = stoerung(2011);
    s->setze_formular_beobachter(&formular);
    s->flistitem = &baum;
    setze_plausi_status(*s, {{0, true}}, false);
    setze_globalen_schreibschutz(true);
    // Under the global write protection a call with false as its last argument reports {0: false,
    // 4: true} to both listeners, while the fault keeps {0: true} from the first call.
    setze_plausi_status(*s, {{0, false}, {4, true}}, false);
    EXPECT_EQ(s->gib_plausi_ergebnisse(), (std::map<int, bool>{{0, true}}));
    ASSERT_EQ(formular.fkarten.size(), 2u);
    EXPECT_EQ(formular.fkarten.back(), (std::map<int, bool>{{0, false}, {4, true}}));
    EXPECT_EQ(baum.fkarten.back(), formular.fkarten.back());
    // With true as the last argument the results are stored in spite of the protection. They
    // replace the old map and are not merged into it: key 0 is gone afterwards.
    setze_plausi_status(*s, {{1, false}}, true);
    EXPECT_EQ(s->gib_plausi_ergebnisse(), (std::map<int, bool>{{1, false}}));
    // The fault holds plain pointers to the local listeners, so both are taken off before the
    // listeners end.
    s->setze_formular_beobachter(nullptr);
    s->flistitem = nullptr;
}

TEST_F(GasPlausiRahmen, FeldmarkierungenBeiSchemaABleibenTeilweise)
{
    // Schema 0 keeps the markings of the fields in bleibend; schema 1 clears them like the others.
    for (int schema : {0, 1}) {
        auto n = netz(2010, 2, schema);
        auto s = stoerung(2010, n.get());
        const std::vector<int> bleibend = {e_gs_s_b,   e_gs_s_re,  e_gs_s_us, e_gs_s_uo,
                                           e_gs_s_uar, e_gs_s_urm, e_gs_s_unw};
        std::map<int, CTestEingabe> eingaben;
        // Indexing creates the input in place. Nodes of a std::map don't move, so the addresses
        // handed to the fault below stay valid while further columns are added.
        for (int spalte : bleibend) eingaben[spalte];
        eingaben[e_gs_s_a];
        eingaben[e_gs_s_ua];
        for (auto& [spalte, eingabe] : eingaben) {
            // Every input starts out marked, otherwise an empty one at the end would prove
            // nothing.
            eingabe.setze_sperre(7);
            s->setze_eingabe(spalte, &eingabe);
        }
        CGasSchaden* erster = s->neuer_schaden(true);
        CGasSchaden* zweiter = s->neuer_schaden(true);
        CTestEingabe ursache1, ort1, ursache2;
        for (CTestEingabe* e : {&ursache1, &ort1, &ursache2}) e->setze_pflichteintrag(3, CQString("x"));
        erster->setze_eingabe_schadensursache(&ursache1);
        erster->setze_eingabe_schadensort(&ort1);
        zweiter->setze_eingabe_schadensursache(&ursache2);

        loesche_feldmarkierungen(*s);
        const bool a = schema == 0;
        // In schema 0 the variable a is true, so ist_leer() must be false and the marking is still
        // there; in schema 1 it must be true.
        for (int spalte : bleibend) EXPECT_EQ(eingaben[spalte].ist_leer(), !a) << spalte << " Schema " << schema;
        EXPECT_TRUE(eingaben[e_gs_s_a].ist_leer());
        EXPECT_TRUE(eingaben[e_gs_s_ua].ist_leer());
        // Of the damage inputs only the cause of the first damage keeps its marking in schema 0.
        // Its location and the cause of the second damage are cleared in both schemas.
        EXPECT_EQ(ursache1.ist_leer(), !a);
        EXPECT_TRUE(ort1.ist_leer());
        EXPECT_TRUE(ursache2.ist_leer());
        // The inputs were declared after the fault and are destroyed before it, so they have to be
        // detached here or the fault would be left with dangling pointers.
        for (auto& [spalte, eingabe] : eingaben) s->entferne_eingabe(spalte, &eingabe);
        erster->setze_eingabe_schadensursache(nullptr);
        erster->setze_eingabe_schadensort(nullptr);
        zweiter->setze_eingabe_schadensursache(nullptr);
    }
}

// ---- statistics rules of a fault

CGasVersorgungsstufen* stufe(CGasStoerung& s, int kg, int lv_leistung, int nb_leistung, const char* eic = "",
                             bool relevant = true)
{
        CGasVersorgungsstufen* st = s.neue_versorgungsstufe(true);
        st->setze_bool(e_gv_b_relevant, relevant);
        st->setze_uint(e_gv_i_kg, kg);
        // A negative argument leaves the column unset, which is not the same as storing 0.
        if (lv_leistung >= 0) st->setze_uint(e_gv_i_leistung_lv, lv_leistung);
        if (nb_leistung >= 0) st->setze_uint(e_gv_i_leistung_nb, nb_leistung);
        st->setze_string(e_gv_s_ETSO_EIC, CQString(eic));
        return st;
}

class GasStoerungStatistik : public GasPlausiTest {};

TEST_F(GasStoerungStatistik, StufenGegenNetz)
{
    struct SFall {
        const char* name;
        double leistung;
        double kapazitaet;
        std::function<void(CGasStoerung&)> stufen;
        QStringList codes;
    };
    const std::vector<SFall> faelle = {
        {"Netzleistung ungesetzt zählt 0", 99999999, 0, [](CGasStoerung& s) { stufe(s, 2, 10, -1); },
         {"Stat01"}},
        {"Kundengruppe 1 und nicht relevant ohne Regel", 5, 5,
         [](CGasStoerung& s) {
             // Both stages exceed the net's 5 with their 10 and have no EIC, yet neither gives a
             // code: one is in customer group 1, the other is not relevant.
             stufe(s, 1, 10, 10);
             stufe(s, 2, 10, 10, "", false);
         },
         {}},
        {"Leistung an NB 0 ohne EIC", 5, 5, [](CGasStoerung& s) { stufe(s, 2, 5, 0); }, {}},
        {"Kapazität genau erreicht", 5, 50, [](CGasStoerung& s) { stufe(s, 2, 0, 50, "10X"); }, {}},
        {"Kapazität überschritten, EIC fehlt", 5, 50, [](CGasStoerung& s) { stufe(s, 2, 0, 51); },
         {"Stat02", "Stat03"}},
        {"zwei Stufen über der Netzleistung", 5, 0,
         [](CGasStoerung& s) {
             // Stages are compared one by one, 6 > 5 and 7 > 5, and each adds its own Stat01. A
             // check of the sum 13 would report only once.
             stufe(s, 2, 6, -1);
             stufe(s, 2, 7, -1);
         },
         {"Stat01", "Stat01"}},
    };
    for (const SFall& fall : faelle) {
        // The net is declared before the fault that is given its pointer, so it is destroyed after
        // it.
        auto n = netz(2012, 2, 1);
        n->setze_double(e_gn_d_leistung, fall.leistung);
        n->setze_double(e_gn_d_kapa_nachgel_nb, fall.kapazitaet);
        auto s = stoerung(2012, n.get());
        fall.stufen(*s);
        CQString text;
        // The result is true exactly when no code was written. Limits may be reached but not
        // passed: 50 against 50 gives nothing, 51 gives Stat02, and Stat03 joins it because the
        // EIC is empty.
        EXPECT_EQ(plausi_statistik(*s, text), fall.codes.isEmpty()) << fall.name;
        EXPECT_EQ(regelcodes(text), fall.codes) << fall.name;
        EXPECT_TRUE(s->gib_plausi_ergebnisse().empty()) << fall.name;
    }
}

TEST_F(GasStoerungStatistik, OhneNetzOderAbgeschaltet)
{
    // Without a net there is nothing to compare the stage with, and the check passes without text.
    auto ohne = stoerung(2012);
    stufe(*ohne, 2, 10, 10);
    CQString text;
    EXPECT_TRUE(plausi_statistik(*ohne, text));
    EXPECT_TRUE(text.isEmpty());

    auto n = netz(2012, 2, 1);
    auto s = stoerung(2012, n.get());
    stufe(*s, 2, 10, 10);
    s->setze_string(e_gs_s_keine_plausi, CQString("0001"));
    EXPECT_TRUE(plausi_statistik(*s, text));
    EXPECT_TRUE(text.isEmpty());
    // When switched off, the check itself stores a passed result under key 4, whereas the runs in
    // StufenGegenNetz leave the map empty.
    EXPECT_EQ(s->gib_plausi_ergebnisse(), (std::map<int, bool>{{4, true}}));
}

// ---- fault location and event kind

class GasStoerortPruefung : public GasPlausiTest {};

TEST_F(GasStoerortPruefung, Paare)
{
    const QString kunde = QStringLiteral(
        "Störungsort 'Kundenanlage bis Hauptabsperreinrichtung' darf nicht für Ereignis 'Gasaustritt ohne Zündung' "
        "(10) ausgewählt werden.\nErlaubt ist hier nur der Störungsort 'Gastechn. Anlage' und 'Leitungen und "
        "Hausanschlussleitungen'!\nDie Störung wird zu NICHT DVGW relevant gesetzt!");
    // Messages are compared to the character. This one runs its sentences together, while the one
    // for event 10 has line breaks between them.
    const QString leitung = QStringLiteral(
        "Störungsort 'Versorgungsleitung' darf nicht für Ereignis 'Gasgeruch in Kundenanlage' (30) ausgewählt "
        "werden.Erlaubt ist hier nur der Störungsort 'Kundenanlage'!Die Störung wird zu NICHT DVGW relevant "
        "gesetzt!");
    // An empty event is still refused for location 5; its name and key simply appear as '' and ().
    const QString ohne_ereignis = QStringLiteral(
        "Störungsort 'Kundenanlage hinter Hauptabsperreinrichtung' darf nicht für Ereignis '' () ausgewählt "
        "werden.\nErlaubt ist hier nur der Störungsort 'Gastechn. Anlage' und 'Leitungen und "
        "Hausanschlussleitungen'!\nDie Störung wird zu NICHT DVGW relevant gesetzt!");
    // A fault that is not relevant is not checked: 4 with 10 passes there and is refused once
    // relevant is true. An empty location passes with any event listed here.
    const struct {
        bool relevant;
        const char* ort;
        const char* ereignis;
        QString erwartet;
    } faelle[] = {
        {false, "4", "10", QString()}, {true, "4", "10", kunde},    {true, "4", "20", QString()},
        {true, "1", "30", leitung},    {true, "1", "10", QString()}, {true, "5", "", ohne_ereignis},
        {true, "", "30", QString()},   {true, "", "", QString()},
    };
    for (const auto& fall : faelle) {
        auto s = stoerung(2012);
        s->setze_bool(e_gs_b_DVGWrelevant, fall.relevant);
        s->setze_string(e_gs_s_stoerort, CQString(fall.ort));
        CTestEingabe ereignisfeld;
        ereignisfeld.setze_sperre(1);
        s->setze_eingabe(e_gs_s_ua, &ereignisfeld);
        EXPECT_EQ(QString(pruefe_stoerort_fuer_ereignis(*s, CQString(fall.ereignis))), fall.erwartet)
            << fall.ort << "/" << fall.ereignis;
        // A refusal also clears the block set on the event field; an allowed pair leaves it in
        // place.
        EXPECT_EQ(ereignisfeld.ist_leer(), !fall.erwartet.isEmpty()) << fall.ort << "/" << fall.ereignis;
        // The function only announces the change of relevance in its text and leaves the flag as
        // it was.
        EXPECT_TRUE(s->gib_bool(e_gs_b_DVGWrelevant) == fall.relevant);
        s->entferne_eingabe(e_gs_s_ua, &ereignisfeld);
    }
}

TEST_F(GasStoerortPruefung, OesterreichNimmtDenEigenenKatalog)
{
    // The pair 4 and 10 is refused here too, but the event name now comes from the other
    // catalogue: 'Gasaustritt' instead of 'Gasaustritt ohne Zündung'.
    setze_kundenversion(4);
    auto s = stoerung(2012);
    s->setze_bool(e_gs_b_DVGWrelevant, true);
    s->setze_string(e_gs_s_stoerort, CQString("4"));
    EXPECT_TRUE(QString(pruefe_stoerort_fuer_ereignis(*s, CQString("10"))).contains("Ereignis 'Gasaustritt' (10)"));
}

} // namespace
