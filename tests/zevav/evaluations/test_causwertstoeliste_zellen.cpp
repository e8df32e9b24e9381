// Cells of the fault list for a fixture fault: one table row per column
// family (fault texts and flags, check switches, fault location, first
// stage, status and fault-table columns), and free text escaped as HTML.
#include "zevav/evaluations/causwertstoeliste.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/registrierung_strom.h"
#include "foundation/steuer/einstellungswerte.h"

#include "zevav/model/schadencodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Gives a test customer version 0, mode 1 and time format 0 as a known start. Must be created
// before the list, and lives longer than it, because the cells depend on these settings.
class KundenversionNull {
public:
    KundenversionNull() : falt_modus(CSessionVars::gib_instanz().gib_modus()), falt_kv(gib_ovmisc_kundenversion())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_kundenversion(0);
        gib_sv_zeitformat().setze_wert(0u);
    }
    // Restores the version and the mode. Driver and time format are not saved here, so a test that
    // changes them has to set them back itself, as the milliseconds test does.
    ~KundenversionNull()
    {
        setze_kundenversion(falt_kv);
        CSessionVars::gib_instanz().setze_modus_wert(falt_modus);
    }
    // Switches the version in the middle of a test. The value saved by the constructor stays as it
    // is, so the destructor still returns to the version from before the test.
    void setze(unsigned kv) { setze_kundenversion(kv); }

private:
    int falt_modus;
    unsigned falt_kv;
};

// A medium-voltage fault of capture mode 1 without locations and stages.
std::unique_ptr<CStoerung> stoerung() { return std::make_unique<CStoerung>(1, 1); }

// Appends a new location to the fault and returns it for filling. Calling it twice gives two
// locations, and the order of the calls decides which one counts as the first.
CVDNFehlerort* fehlerort(CStoerung& st)
{
    auto* fe = new CVDNFehlerort(&st);
    st.gib_fehlerorte().push_back(fe);
    return fe;
}

// Appends a stage that begins on 10 March 2025 at 08:00 and lasts the given minutes; 30 minutes
// end at 08:30. Stages made here begin at the same moment, so the order of the calls, not the
// time, makes one of them the first.
CVersorgungsstufen* stufe(CStoerung& st, int minuten, double mva, int vutyp, const char* kennung)
{
    auto* vu = new CVersorgungsstufen(&st);
    CZeitVDN beginn(10, 3, 2025, 8, 0, 0, 0);
    vu->setze_beginn_direkt(beginn);
    CZeitVDN ende = beginn;
    // Moves the copy forward, so `beginn` keeps its value. The function adds seconds, hence the
    // factor 60.
    ende.addiere_sekunden(minuten * 60);
    vu->setze_ende_direkt(ende);
    vu->setze_unterbr_scheinleistung_direkt(mva);
    vu->setze_vutyp(vutyp);
    vu->setze_vdnrelevant(true);
    vu->setze_stkennung(CQString(kennung));
    st.gib_versorgungsstufen().push_back(vu);
    return vu;
}

// A text that is empty but not null. It differs from `QVariant()`, which stands for an empty cell,
// and `pruefe` treats mixing up the two as an error.
QVariant leerer_text() { return QVariant(QString(QLatin1String(""))); }

// One expected cell. `vorbereiten` changes the new fault before the cell is read; with nullptr the
// fault stays as `stoerung` made it.
struct SZellFall {
    const char* was;
    int32_t id;
    std::function<void(CStoerung&)> vorbereiten;
    QVariant erwartet;  // null: an empty cell
};

// Used in failure messages so that an empty cell and an empty text can be told apart in the
// output.
QString beschreibe(const QVariant& v) { return v.isNull() ? QStringLiteral("<leer>") : v.toString(); }

// Builds a new fault for each case, so no case sees the settings of another. It first compares
// whether the cell is null and then the text. The type is not compared: a number 90 and a text
// "90" would both pass, so tests that care about the type check it themselves.
void pruefe(CAuswertStoeliste& liste, const std::vector<SZellFall>& faelle, const SStoelisteLauf& lauf = {})
{
    for (const SZellFall& f : faelle) {
        auto st = stoerung();
        if (f.vorbereiten) f.vorbereiten(*st);
        const QVariant zelle = liste.gib_zelle(f.id, st.get(), CASchluessel(), lauf);
        EXPECT_EQ(zelle.isNull(), f.erwartet.isNull())
            << f.was << " (" << f.id << "): " << beschreibe(zelle).toStdString();
        if (!f.erwartet.isNull() && !zelle.isNull())
            EXPECT_EQ(zelle.toString(), f.erwartet.toString()) << f.was << " (" << f.id << ")";
    }
}

// Covers columns that read the fault itself. Missing data shows in two ways that must stay apart:
// the network name in column 93 is an empty cell without a network, while the operator name in
// column 414 is an empty text.
TEST(StoelisteZellen, TexteUndMerkerDerStoerung)
{
    KundenversionNull kv;
    CAuswertStoeliste liste;
    const QString J = QStringLiteral("J"), N = QStringLiteral("N");
    // The check switches are a text with one digit per check, read by columns 199, 200 and 201 in
    // that order, where 0 means off. "001" therefore gives N in 199 and "100" gives N in 200. If
    // the text is too short, as "1" is for column 201, the check counts as on.
    const std::vector<SZellFall> faelle = {
        {"Bemerkung", 125, [](CStoerung& s) { s.setze_bemerkung(CQString("Kabel <b>&</b> Muffe")); },
         QStringLiteral("Kabel <b>&</b> Muffe")},
        {"Meldestelle", 154, [](CStoerung& s) { s.setze_murvask_meldestelle(CQString("Leitwarte")); },
         QStringLiteral("Leitwarte")},
        {"Datenbank-Id", 84, [](CStoerung& s) { s.setze_iddatenbank(4711); }, 4711},
        {"abgeschlossen", 115, [](CStoerung& s) { s.setze_closed(true); }, J},
        {"offen", 115, nullptr, N},
        {"Status Fehler", 108, [](CStoerung& s) { s.setze_pruefstatus_vdn(2); }, QStringLiteral("Fehler")},
        {"Status ungeprueft", 108, [](CStoerung& s) { s.setze_pruefstatus_vdn(0); }, QStringLiteral("ungeprüft")},
        {"Status formal ok", 108, [](CStoerung& s) { s.setze_pruefstatus_vdn(1); }, QStringLiteral("formal ok")},
        {"Status ok", 108,
         [](CStoerung& s) {
             // Status 1 alone shows "formal ok". It takes the closed flag as well to turn the cell
             // into "ok", so both are set.
             s.setze_pruefstatus_vdn(1);
             s.setze_closed(true);
         },
         QStringLiteral("ok")},
        {"VU mit Code 1", 103, [](CStoerung& s) { s.setze_unterbrechung_code("1", true); }, J},
        {"VU ohne Code", 103, nullptr, N},
        {"VU Modus 0", 103, [](CStoerung& s) { s.setze_erfassungsmodus_nr(0); }, J},
        {"VU Modus 2", 103, [](CStoerung& s) { s.setze_erfassungsmodus_nr(2); }, J},
        {"Auswirkung Modus 0", 101, [](CStoerung& s) { s.setze_erfassungsmodus_nr(0); }, QVariant()},
        {"Fehlerart Modus 2", 102, [](CStoerung& s) { s.setze_erfassungsmodus_nr(2); }, QVariant()},
        {"Pruefung EVU aus", 199, [](CStoerung& s) { s.setze_keine_plausi(CQString("001")); }, N},
        {"Pruefung EVU an", 199, [](CStoerung& s) { s.setze_keine_plausi(CQString("110")); }, J},
        {"Pruefung Statistik aus", 200, [](CStoerung& s) { s.setze_keine_plausi(CQString("100")); }, N},
        {"Pruefung ZUVKENN aus", 201, [](CStoerung& s) { s.setze_keine_plausi(CQString("010")); }, N},
        {"Pruefschalter zu kurz", 201, [](CStoerung& s) { s.setze_keine_plausi(CQString("1")); }, J},
        {"Schutz L1", 136, [](CStoerung& s) { s.setze_vadrol1(true); }, J},
        {"Erdschluss L1 liest Schutz L1", 161, [](CStoerung& s) { s.setze_vadrol1(true); }, J},
        {"Schutz M", 139, nullptr, N},
        {"Fehlbedienung 1", 321, [](CStoerung& s) { s.setze_murvask_fehlbedienung_leitst(1); }, J},
        {"Fehlbedienung 0", 321, [](CStoerung& s) { s.setze_murvask_fehlbedienung_leitst(0); }, N},
        {"Fehlbedienung sonst", 321, [](CStoerung& s) { s.setze_murvask_fehlbedienung_leitst(7); },
         QStringLiteral(" ")},
        {"Kostenrechnungskreis", 459, [](CStoerung& s) { s.setze_kokrs_nr(CQString("KK7")); },
         QStringLiteral("KK7")},
        {"Kostenrechnungskreis statt Auftrag", 286, [](CStoerung& s) { s.setze_kokrs_nr(CQString("KK7")); },
         QStringLiteral("KK7")},
        {"Anzahl FE", 174,
         [](CStoerung& s) {
             fehlerort(s);
             fehlerort(s);
         },
         2},
        {"Beginn ungueltig", 99, nullptr, QVariant()},
        {"Wochentag ungueltig", 422, nullptr, QVariant()},
        {"Wochentag", 422, [](CStoerung& s) { s.setze_ta(CZeitVDN(29, 12, 2026, 4, 0, 0, 0)); },
         QStringLiteral("Dienstag")},
        {"Dokumente ohne Datenbank", 389, nullptr, N},
        {"Einspeisender NB ohne Namen", 491, [](CStoerung& s) { s.setze_hr_nb(CQString("NB-9"), true); },
         QStringLiteral("NB-9")},
        {"Einspeisender NB leer", 491, nullptr, leerer_text()},
        {"Netzbetreibername ohne Netz", 414, nullptr, leerer_text()},
        {"Netzname ohne Netz", 93, nullptr, QVariant()},
        {"Einsatz ohne Id", 127, nullptr, QVariant()},
        {"Erdschlussgebiet ist Betriebsstelle", 128,
         [](CStoerung& s) { s.setze_droenmel_betriebsstelle(CQString("BS Nord")); }, QStringLiteral("BS Nord")},
        {"unbekannte Spalte", 3, nullptr, QVariant()},
    };
    pruefe(liste, faelle);

    // Done outside the table because `pruefe` compares texts. Here the cell has to be a real
    // date-time, with the seconds kept.
    auto st = stoerung();
    st->setze_ta(CZeitVDN(29, 12, 2026, 4, 5, 6, 0));
    const QVariant beginn = liste.gib_zelle(99, st.get(), CASchluessel(), SStoelisteLauf());
    ASSERT_EQ(beginn.type(), QVariant::DateTime);
    EXPECT_EQ(beginn.toDateTime(), QDateTime(QDate(2026, 12, 29), QTime(4, 5, 6)));
}

// With the owners read once per run the cell looks them up.
TEST(StoelisteZellen, DokumenteAusDemLauf)
{
    KundenversionNull kv;
    CAuswertStoeliste liste;
    SStoelisteLauf lauf;
    // Tells the cell to use the ids read for the run. Id 9 is in the set and gives J, id 8 is not
    // and gives N, and a fault without an id gives N as well.
    lauf.mit_dokumenten = true;
    lauf.dokumente = {7, 9};
    pruefe(liste,
           {{"mit Dokument", 389, [](CStoerung& s) { s.setze_iddatenbank(9); }, QStringLiteral("J")},
            {"ohne Dokument", 389, [](CStoerung& s) { s.setze_iddatenbank(8); }, QStringLiteral("N")},
            {"ohne Id", 389, nullptr, QStringLiteral("N")}},
           lauf);
}

TEST(StoelisteZellen, FreitextWirdAlsHtmlMaskiert)
{
    // Covers the characters <, >, & and the double quote, and the values that are not text: an
    // empty cell becomes an empty string, a number its digits, and a date-time the form dd.MM.yyyy
    // hh:mm:ss.
    const std::pair<QVariant, QString> faelle[] = {
        {QStringLiteral("Kabel <b>&</b> \"Muffe\""),
         QStringLiteral("Kabel &lt;b&gt;&amp;&lt;/b&gt; &quot;Muffe&quot;")},
        {QStringLiteral("<script>alert(1)</script>"), QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")},
        {QVariant(), QString()},
        {QVariant(12), QStringLiteral("12")},
        {QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), QStringLiteral("02.01.2026 03:04:05")},
    };
    for (const auto& f : faelle) EXPECT_EQ(CAuswertStoeliste::gib_zelle_html(f.first), f.second);

    KundenversionNull kv;
    CAuswertStoeliste liste;
    auto st = stoerung();
    // Follows free text from the fault to the page. `gib_zelle` returns the text unchanged and
    // `gib_zelle_html` escapes it, so code that writes cells as HTML must go through the second
    // call, and once only: escaping twice would turn &lt; into &amp;lt;.
    st->setze_bemerkung(CQString("<img src=x onerror=alert(1)>"));
    const QString html =
        CAuswertStoeliste::gib_zelle_html(liste.gib_zelle(125, st.get(), CASchluessel(), SStoelisteLauf()));
    EXPECT_FALSE(html.contains(QLatin1Char('<')));
    EXPECT_EQ(html, QStringLiteral("&lt;img src=x onerror=alert(1)&gt;"));
}

TEST(StoelisteZellen, ErsterFehlerort)
{
    KundenversionNull kv;
    CAuswertStoeliste liste;
    // Without fault locations every location cell is empty.
    for (int id : {178, 565, 258, 179, 183, 180, 257, 405, 181, 184, 185, 186, 195, 346, 547}) {
        // A new fault has no location, and these cells have to cope with that without reading a
        // first entry that does not exist.
        auto st = stoerung();
        EXPECT_TRUE(liste.gib_zelle(id, st.get(), CASchluessel(), SStoelisteLauf()).isNull()) << id;
    }
    // The duration is held in hours: 1.5 shows as "1:30" in column 180 and as 90 minutes in column
    // 405. The value 99999999.0 means undetermined; column 180 leaves the cell empty for it, while
    // column 405 passes it on without multiplying by 60.
    const std::vector<SZellFall> faelle = {
        {"zweiter FE fehlt", 565, [](CStoerung& s) { fehlerort(s); }, QVariant()},
        {"Aus-Dauer Text", 180, [](CStoerung& s) { fehlerort(s)->setze_ausdauer_direkt(1.5); }, QStringLiteral("1:30")},
        {"Aus-Dauer unbestimmt", 180, [](CStoerung& s) { fehlerort(s)->setze_ausdauer_direkt(99999999.0); },
         QVariant()},
        {"Aus-Dauer Minuten", 405, [](CStoerung& s) { fehlerort(s)->setze_ausdauer_direkt(1.5); }, 90.0},
        {"Aus-Dauer Minuten unbestimmt", 405,
         [](CStoerung& s) { fehlerort(s)->setze_ausdauer_direkt(99999999.0); }, 99999999.0},
        {"Schaeden EI 0", 181, [](CStoerung& s) { fehlerort(s)->setze_schaden(0); }, QStringLiteral("N")},
        {"Schaeden EI 1", 181, [](CStoerung& s) { fehlerort(s)->setze_schaden(1); }, QStringLiteral("J")},
        {"Schaeden EI sonst", 181, [](CStoerung& s) { fehlerort(s)->setze_schaden(4); }, QStringLiteral("?")},
        {"Kennung", 184, [](CStoerung& s) { fehlerort(s)->setze_betriebsmittelkenn(CQString("K-1")); },
         QStringLiteral("K-1")},
        {"UW ohne Tab-Regel", 186, [](CStoerung& s) { fehlerort(s)->setze_uwsw(CQString("A\tB")); },
         QStringLiteral("A\tB")},
        {"Schadenliste leer", 195, [](CStoerung& s) { fehlerort(s); }, leerer_text()},
        // The damage code, not the kind's place in the code list.
        {"Schadenliste ein Slot", 195,
         [](CStoerung& s) {
             // A slot holds count, kind and year. Count 2 with code 101 gives "2 X 101", and a
             // year of 0 is left out of the text.
             CVDNFehlerort* fe = fehlerort(s);
             fe->setze_anzschaden_direkt(1, 2);
             fe->setze_schadenart_direkt(1, gib_schaeden_zu_code("101"));
             fe->setze_baujahrschaden_direkt(1, 0);
         },
         QStringLiteral("2 X 101")},
        {"Schadenliste zwei Slots", 195,
         [](CStoerung& s) {
             // Slot 2 stays unfilled and is skipped without leaving a separator behind. Slots 1
             // and 3 are joined by " | ", and the year value 3 of the last one follows in
             // brackets.
             CVDNFehlerort* fe = fehlerort(s);
             fe->setze_anzschaden_direkt(1, 2);
             fe->setze_schadenart_direkt(1, gib_schaeden_zu_code("101"));
             fe->setze_anzschaden_direkt(3, 1);
             fe->setze_schadenart_direkt(3, gib_schaeden_zu_code("005"));
             fe->setze_baujahrschaden_direkt(3, 3);
         },
         QStringLiteral("2 X 101 | 1 X 005 (3)")},
        {"Schadenliste ohne ersten Slot", 195,
         [](CStoerung& s) {
             // The list must not stop at an empty first slot. In the case after this one a kind
             // without a count adds nothing, so the count decides whether a slot is shown.
             CVDNFehlerort* fe = fehlerort(s);
             fe->setze_anzschaden_direkt(2, 1);
             fe->setze_schadenart_direkt(2, gib_schaeden_zu_code("005"));
         },
         QStringLiteral("1 X 005")},
        {"Schadenliste ohne Anzahl", 195,
         [](CStoerung& s) { fehlerort(s)->setze_schadenart_direkt(1, gib_schaeden_zu_code("101")); },
         leerer_text()},
    };
    pruefe(liste, faelle);

    // The version is switched before the second list is built, because the tab rule belongs to
    // version 1. Under version 0 column 186 shows the whole text "A\tB".
    kv.setze(1);
    CAuswertStoeliste pelmora;
    // Two columns share the field `zwischenstat`: of "NS\tMS", column 190 shows the part after the
    // tab and column 317 the part before it.
    const std::vector<SZellFall> tab = {
        {"UW nach Tab", 186, [](CStoerung& s) { fehlerort(s)->setze_uwsw(CQString("A\tB")); }, QStringLiteral("B")},
        {"Zw.-Station MS nach Tab", 190, [](CStoerung& s) { fehlerort(s)->setze_zwischenstat(CQString("NS\tMS")); },
         QStringLiteral("MS")},
        {"Zw.-Station Name vor Tab", 317,
         [](CStoerung& s) { fehlerort(s)->setze_zwischenstat(CQString("NS\tMS")); }, QStringLiteral("NS")},
    };
    pruefe(pelmora, tab);
}

TEST(StoelisteZellen, HuvantoZeigtIdsAlsZahlen)
{
    KundenversionNull kv;
    // Has to follow the guard, whose constructor sets version 0, and to precede the list.
    kv.setze(24);
    CAuswertStoeliste liste;
    // Under version 24 columns 127 and 128 show the stored ids as numbers, and -1 means no id and
    // gives an empty cell. Under version 0 column 128 shows the text of the operating site.
    const std::vector<SZellFall> faelle = {
        {"Einsatz-Id", 127, [](CStoerung& s) { s.setze_vadroideinsatz(17); }, 17},
        {"Einsatz ohne Id", 127, [](CStoerung& s) { s.setze_vadroideinsatz(-1); }, QVariant()},
        {"Gebiet-Id", 128, [](CStoerung& s) { s.setze_vadroidegebiet(5); }, 5},
        {"Gebiet ohne Id", 128, [](CStoerung& s) { s.setze_vadroidegebiet(-1); }, QVariant()},
        {"Auftragsbeschreibung", 286,
         [](CStoerung& s) {
             // Both fields are filled so that the result shows which one is read: version 24 takes
             // the description for column 286, while version 0 takes the number.
             s.setze_kokrs_bez(CQString("Kabel tauschen"));
             s.setze_kokrs_nr(CQString("KK1"));
         },
         QStringLiteral("Kabel tauschen")},
    };
    pruefe(liste, faelle);
}

TEST(StoelisteZellen, NurDieErsteStufe)
{
    KundenversionNull kv;
    CAuswertStoeliste liste;
    // The three stages differ in duration, power and name, and only the first has type 1. A cell
    // that read another stage would therefore show a different value.
    auto drei = [](CStoerung& s) {
        stufe(s, 30, 2.0, 1, "ST-1");
        stufe(s, 60, 4.0, 0, "ST-2");
        stufe(s, 90, 6.0, 0, "ST-3");
    };
    // Most columns read the first stage: 30 minutes appear as 0.5 hours, 30 minutes or "0:30".
    // Columns 206, 363 and 362 go over the stages and give the count 3, the longest "1:30" and the
    // shortest "0:30". Without stages the first-stage cells are empty, but the longest duration is
    // "0:00".
    const std::vector<SZellFall> faelle = {
        {"Station erste Stufe", 221, drei, QStringLiteral("ST-1")},
        {"Dauer in Stunden", 231, drei, 0.5},
        {"Dauer in Minuten", 402, drei, 30.0},
        {"MS-MS Trafo", 224, drei, QStringLiteral("J")},
        {"MVA der ersten Stufe", 214, drei, 2.0},
        {"ohne Stufen", 221, nullptr, QVariant()},
        {"ohne Stufen Dauer", 231, nullptr, QVariant()},
        {"Anzahl VU", 206, drei, 3},
        {"laengste Dauer", 363, drei, QStringLiteral("1:30")},
        {"kuerzeste Dauer", 362, drei, QStringLiteral("0:30")},
        {"Dauer ohne Stufen", 363, nullptr, QStringLiteral("0:00")},
        {"Stufendauer Text", 212, drei, QStringLiteral("0:30")},
        {"Stufenbeginn", 210, drei, QDateTime(QDate(2025, 3, 10), QTime(8, 0))},
        {"VU Beginn", 302, drei, QDateTime(QDate(2025, 3, 10), QTime(8, 0))},
        {"VU Beginn ohne Stufen", 302, nullptr, QVariant()},
    };
    pruefe(liste, faelle);
}

TEST(StoelisteZellen, StatusUndFehlertabellenspalten)
{
    KundenversionNull kv;
    CAuswertStoeliste liste;
    // Column 5001 knows two results: status 2 is an error, and 0 and 1 are both "ok". Column 108
    // is finer and shows "ungeprüft" for 0.
    const std::vector<SZellFall> faelle = {
        {"FNN Fehler", 5001, [](CStoerung& s) { s.setze_pruefstatus_vdn(2); }, QStringLiteral("Fehler")},
        {"FNN ungeprueft ist ok", 5001, [](CStoerung& s) { s.setze_pruefstatus_vdn(0); }, QStringLiteral("ok")},
        {"FNN formal", 5001, [](CStoerung& s) { s.setze_pruefstatus_vdn(1); }, QStringLiteral("ok")},
        {"andere eigene Spalte", 5010, nullptr, leerer_text()},
        {"Fehlertabelle ohne Beschreibung", 1313, nullptr, leerer_text()},
    };
    pruefe(liste, faelle);
    // An empty text, not an empty cell.
    auto st = stoerung();
    EXPECT_FALSE(liste.gib_zelle(1313, st.get(), CASchluessel(), SStoelisteLauf()).isNull());
    EXPECT_FALSE(liste.gib_zelle(5010, st.get(), CASchluessel(), SStoelisteLauf()).isNull());
    // A null fault is allowed and gives an empty cell.
    EXPECT_TRUE(liste.gib_zelle(99, nullptr, CASchluessel(), SStoelisteLauf()).isNull());
}

TEST(StoelisteZellen, NurFnnSpaltenSindNullBeiAndererNorm)
{
    KundenversionNull kv;
    CAuswertStoeliste liste;
    // A redistributor stage (type 2) of 10 minutes and 5 MVA.
    auto st = stoerung();
    // The ten-minute stage gives these columns something to count, so a zero further down comes
    // from the norm and not from missing data.
    stufe(*st, 10, 5.0, 2, "WV");
    SStoelisteLauf fnn;
    const double bei_fnn = liste.gib_zelle(424, st.get(), CASchluessel(), fnn).toDouble();
    // Guards the loop below: if column 424 were already 0 for the default run, the zeros under
    // norms 7 and 8 would prove nothing.
    EXPECT_GT(bei_fnn, 0.0);
    for (int norm : {7, 8}) {
        SStoelisteLauf lauf;
        lauf.kennzahl_norm = norm;
        for (int id : {424, 425, 427, 428})
            EXPECT_EQ(liste.gib_zelle(id, st.get(), CASchluessel(), lauf).toDouble(), 0.0)
                << "Norm " << norm << " Spalte " << id;
    }
}

TEST(StoelisteZellen, GewichteteSpaltenNachDerNorm)
{
    KundenversionNull kv;
    CAuswertStoeliste liste;
    // A planned fault (weighted 0.5 under the Q-Element) with one 10-minute
    // stage of type 0 and 4 MVA.
    auto st = stoerung();
    // The cause has to be set before the category check, since the factor 0.5 rests on it. If the
    // check fails the test stops here, because the weighted values would have no meaning.
    st->setze_anlass_nr(45);
    stufe(*st, 10, 4.0, 0, "ST");
    ASSERT_TRUE(st->pruefe_anlass_kategorie());
    SStoelisteLauf fnn;
    SStoelisteLauf q_element;
    q_element.kennzahl_norm = 8;
    // The unweighted value is the 4 MVA of the single stage. Norm 8 multiplies it by 0.5, which
    // gives 2.0.
    const double voll = liste.gib_zelle(306, st.get(), CASchluessel(), fnn).toDouble();
    EXPECT_DOUBLE_EQ(voll, 4.0);
    EXPECT_DOUBLE_EQ(liste.gib_zelle(306, st.get(), CASchluessel(), q_element).toDouble(), voll * 0.5);
    // Not weighted: the plain sum of the selection.
    EXPECT_DOUBLE_EQ(liste.gib_zelle(497, st.get(), CASchluessel(), q_element).toDouble(),
                     liste.gib_zelle(497, st.get(), CASchluessel(), fnn).toDouble());
}

TEST(StoelisteZellen, KundenklassenUeberDieStufen)
{
    KundenversionNull kv;
    CAuswertStoeliste liste;
    auto st = stoerung();
    CVersorgungsstufen* vu = stufe(*st, 10, 1.0, 0, "ST");
    // Both customer figures are set by hand, 7 customers and 70 customer minutes, which fits 7
    // times 10 minutes. The cells have to return them as sums over the one stage.
    vu->setze_rt_r_s(7);
    vu->setze_rt_r_s_min(70.0);
    SStoelisteLauf lauf;
    EXPECT_EQ(liste.gib_zelle(509, st.get(), CASchluessel(), lauf).toUInt(), 7u);
    EXPECT_DOUBLE_EQ(liste.gib_zelle(517, st.get(), CASchluessel(), lauf).toDouble(), 70.0);
    // Class 4 takes stages longer than 180 seconds, and this one has 600. Without a fault the
    // function returns 99999999 rather than 0, so a caller must not add that value to a sum.
    EXPECT_EQ(gib_stoerung_rt_r_s(st.get(), 4, 0), 7u);
    EXPECT_EQ(gib_stoerung_rt_r_i(nullptr, 4, 0), 99999999u);
    // A stage that fails the duration class (not more than 180 s) counts not.
    auto kurz = stoerung();
    // Two minutes are 120 seconds, which class 4 rejects and class 0 accepts. For class 4 the test
    // merely requires that the 5 is not returned; it does not fix what comes back instead.
    stufe(*kurz, 2, 1.0, 0, "K")->setze_rt_r_s(5);
    EXPECT_EQ(gib_stoerung_rt_r_s(kurz.get(), 4, 0) == 5u, false);
    EXPECT_EQ(gib_stoerung_rt_r_s(kurz.get(), 0, 0), 5u);
}

TEST(StoelisteZellen, MillisekundenNurBeiOracleUndZeitformatZwei)
{
    KundenversionNull kv;
    CAuswertStoeliste liste;
    gib_sv_database_db_treiber();
    // Kept here because the guard does not save the driver. It is written back after the loop.
    const CQString alt_treiber = gib_text_einstellung("/Database/DB-Treiber");
    struct SFall {
        const char* treiber;
        unsigned zeitformat;
        bool als_text;
    };
    // QOCI is Qt's name for its Oracle driver. The text form needs both conditions: Oracle with
    // time format 1 stays a date-time, and so does SQLite with format 2.
    const SFall faelle[] = {{"QOCI", 2, true}, {"QOCI", 1, false}, {"QSQLITE", 2, false}, {"QMYSQL", 0, false}};
    for (const SFall& f : faelle) {
        // The settings change after the list was built, so with a default run the rule has to be
        // looked up when the cell is read and must not be fixed in the list's constructor.
        setze_einstellung_wert("/Database/DB-Treiber", CQString(f.treiber));
        gib_sv_zeitformat().setze_wert(f.zeitformat);
        auto st = stoerung();
        CZeitVDN beginn(29, 12, 2026, 4, 5, 6, 0);
        beginn.setze_millisek(789);
        st->setze_ta(beginn);
        stufe(*st, 10, 1.0, 0, "ST");
        for (int id : {99, 210}) {
            const QVariant zelle = liste.gib_zelle(id, st.get(), CASchluessel(), SStoelisteLauf());
            // The fault start in column 99 and the stage start in column 210 have to follow the
            // same rule. The exact text with ".789" is checked for column 99 alone, since the
            // stage begins without milliseconds.
            EXPECT_EQ(zelle.type() == QVariant::String, f.als_text) << f.treiber << " " << f.zeitformat << " " << id;
            if (f.als_text && id == 99) EXPECT_TRUE(zelle.toString().endsWith(QStringLiteral("04:05:06.789")));
        }
        // Free of the rule: the change time stays a date-time.
        EXPECT_EQ(liste.gib_zelle(113, st.get(), CASchluessel(), SStoelisteLauf()).type(), QVariant::DateTime);
    }
    setze_einstellung_wert("/Database/DB-Treiber", alt_treiber);
    gib_sv_zeitformat().setze_wert(0u);
}

// A run that read the rule once keeps it, whatever the settings say now.
TEST(StoelisteZellen, MillisekundenregelAusDemLauf)
{
    KundenversionNull kv;
    CAuswertStoeliste liste;
    auto st = stoerung();
    CZeitVDN beginn(29, 12, 2026, 4, 5, 6, 0);
    beginn.setze_millisek(789);
    st->setze_ta(beginn);
    stufe(*st, 10, 1.0, 0, "ST");
    for (int als_text : {0, 1}) {
        // The settings stay the same in both passes, so a difference in the cell type can come
        // from the run alone: 0 gives a date-time and 1 gives text. The stage above is needed
        // because columns 210 and 211 would be empty without one.
        SStoelisteLauf lauf;
        lauf.zeit_als_text = als_text;
        for (int id : {99, 210, 211})
            EXPECT_EQ(liste.gib_zelle(id, st.get(), CASchluessel(), lauf).type() == QVariant::String, als_text == 1)
                << als_text << " " << id;
    }
}

TEST(StoelisteZellen, NetzspaltenNurAusDemNetzdatensatz)
{
    KundenversionNull kv;
    CAuswertStoeliste liste;
    // The stored schema numbers 0 to 4 appear in column 86 as A, B, OA, OB and I, in this order.
    const std::pair<uint32_t, const char*> schemata[] = {{0, "A"}, {1, "B"}, {2, "OA"}, {3, "OB"}, {4, "I"}};
    for (const auto& f : schemata) {
        auto netz = std::make_shared<CGGDatensatz>();
        // Number and name differ on purpose, so that a cell which took the number for the name
        // would fail.
        netz->schluessel.netz_nr = CQString("N-17");
        netz->fbeschr = CQString("Nordnetz");
        netz->setze_schema(f.first);
        auto st = stoerung();
        st->setze_gg(netz);
        EXPECT_EQ(liste.gib_zelle(86, st.get(), CASchluessel(), SStoelisteLauf()).toString(),
                  QString::fromLatin1(f.second));
        // "Netz Name": the network's name, not its number.
        EXPECT_EQ(liste.gib_zelle(93, st.get(), CASchluessel(), SStoelisteLauf()).toString(), QStringLiteral("Nordnetz"));
    }
    // A virtual network record is attached to the fault, yet both columns stay empty, just as
    // column 93 does without a network. The cells must therefore tell the two kinds of record
    // apart and not merely test for null.
    auto virtuell = std::make_shared<CGGDatensatzVirtuell>();
    auto st = stoerung();
    st->setze_gg(virtuell);
    for (int id : {86, 93})
        EXPECT_TRUE(liste.gib_zelle(id, st.get(), CASchluessel(), SStoelisteLauf()).isNull()) << id;
}

}  // namespace
