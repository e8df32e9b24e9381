/*
 * Appends the fault-location entries that depend on the customer version to the catalogue classes
 * A, B and I. The three functions at the end choose the code lists; the helpers combine each pair
 * of code and text with its parent into a full entry with long, short, HTML and additional text.
 * The order of the calls matters: some blocks hang under entries appended just before, and
 * haenge_unter_kindern_an sees only the children the class already has. Station groups draw the
 * numbers of their intermediate nodes from a counter that the caller owns and that runs on from
 * group to group.
 */
#include "zevav/model/infobasis_unterkataloge.h"

#include "zevav/model/infobasis_einstellungen.h"

#include <QDebug>
#include <QObject>

#include <initializer_list>

namespace {

// Literals only, so the tables can be written in braces; liste() converts them to Qt strings when
// a block is built.
struct SPaar {
    const char* code;
    const char* text;
};

using CPaare = std::initializer_list<SPaar>;

// The translation is looked up at each call, so entries get the language in force when the class
// is filled; the literals themselves are UTF-8.
CQString text_von(const char* text, bool uebersetzt)
{
    return CQString(uebersetzt ? QObject::tr(text) : QString::fromUtf8(text));
}

// The parameter refers to an array that may live only as long as the calling expression, so each
// pair is copied into the result.
CInfoPaarListe liste(CPaare paare, bool uebersetzt)
{
    CInfoPaarListe ergebnis;
    for (const SPaar& p : paare) ergebnis.emplace_back(CQString(QString::fromUtf8(p.code)), text_von(p.text, uebersetzt));
    return ergebnis;
}

// Works on a copy and leaves the passed text unchanged.
CQString mit_nbsp(const QString& text) { return CQString(QString(text).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"))); }

// "text&nbsp;(<b>code</b>)<br>" with the blanks of the text as "&nbsp;".
CQString html_zeile(const QString& text, const QString& code)
{
    return CQString(mit_nbsp(text) + QStringLiteral("&nbsp;(<b>") + code + QStringLiteral("</b>)<br>"));
}

// Two blanks stand before the parenthesis: "Mast" with "012" gives "Mast  (012)". The code comes
// last, which schneide uses to cut it off again.
CQString mit_code(const QString& text, const QString& code)
{
    return CQString(text + QStringLiteral("  (") + code + QLatin1Char(')'));
}

// A new entry; each carries its own plain text as additional text (as the
// file reader does for lines without one).
void haenge_an(CInfoBasis& klasse, const QString& vater, const QString& code, const QString& lang,
               const QString& kurz, const QString& html, const QString& zusatz)
{
    CInfoEintrag e;
    e.fvater = CQString(vater);
    e.fcode = CQString(code);
    e.flangtext = CQString(lang);
    e.fkurztext = CQString(kurz);
    e.fhtmltext = CQString(html);
    e.fzusatztext = CQString(zusatz);
    klasse.fuege_eintrag_an(e);
}

// A block with a fixed parent: fcode = vor + code + nach.
struct SBlock {
    const char* vater;
    const char* vor;
    const char* nach;
    // Put in front of the pair's text to form the short text, separator included.
    const char* kurz_vor;
    const char* html_vater;
    // Applies to kurz_vor and html_vater only. The pair texts are already translated or not by
    // liste(), so both flags should agree, or an entry mixes two languages.
    bool uebersetzt;
};

void haenge_block_an(CInfoBasis& klasse, const SBlock& block, const CInfoPaarListe& paare)
{
    const CQString kurz_vor = text_von(block.kurz_vor, block.uebersetzt);
    const CQString html_vater = text_von(block.html_vater, block.uebersetzt);
    for (const CInfoPaar& p : paare) {
        // With parent "010", vor "01" and an empty nach, the pair "2", "Mast" gives code "012" and
        // the short text "Freileitung , Mast". With vor "3" and nach "0", "V" gives "3V0", a node
        // that can take children of its own. The HTML line shows just the pair's own code, "2" or
        // "V".
        const QString code = QString::fromUtf8(block.vor) + p.first + QString::fromUtf8(block.nach);
        haenge_an(klasse, QString::fromUtf8(block.vater), code, mit_code(p.second, code), kurz_vor + p.second,
                  html_vater + html_zeile(p.second, p.first), p.second);
    }
}

// Text before the first or the last "(" (whole text without one).
enum class ESchnitt { Erste, Letzte };
QString schneide(const QString& text, ESchnitt schnitt)
{
    // The two cuts differ when a name has parentheses itself: "NYY (VL)  (310)" becomes "NYY " at
    // the first and "NYY (VL)  " at the last. The blanks before the parenthesis stay.
    const int pos = schnitt == ESchnitt::Erste ? text.indexOf(QLatin1Char('(')) : text.lastIndexOf(QLatin1Char('('));
    return pos < 0 ? text : text.left(pos);
}

// The parts under every child of vater (children as they stand when the
// block starts); the part code is the child's code cut by code_von + p.
enum class EKindcode { ErsteZwei, ZweiNachErstem };
void haenge_unter_kindern_an(CInfoBasis& klasse, const QString& vater, const CInfoPaarListe& teile,
                             EKindcode kindcode, ESchnitt schnitt)
{
    // The children are copied into a list of their own before anything is appended, so the new
    // entries cannot disturb the loop.
    const CInfoPaarListe kinder = klasse.gib_kinder_langtext(CQString(vater));
    for (const CInfoPaar& kind : kinder) {
        // A part code must stay three characters long, so two characters of the child are kept.
        // ErsteZwei turns "310" with part "E" into "31E"; ZweiNachErstem drops the leading
        // character and turns "031" with part "6" into "316".
        const QString stamm = kindcode == EKindcode::ErsteZwei ? kind.first.left(2) : kind.first.mid(1, 2);
        const QString kurz_vor = schneide(kind.second, schnitt) + QStringLiteral(", ");
        for (const CInfoPaar& teil : teile) {
            const QString code = stamm + teil.first;
            haenge_an(klasse, kind.first, code, mit_code(teil.second, code), kurz_vor + teil.second,
                      html_zeile(teil.second, teil.first), teil.second);
        }
    }
}

// Cable type x part: parent "3" + type + "0", code "3" + type + part.
void haenge_kabeltypteile_an(CInfoBasis& klasse, const CInfoPaarListe& typen, const CInfoPaarListe& teile)
{
    // Takes the types from the caller instead of reading them from the class; the type nodes
    // themselves must be appended separately with the same list, or the parents named here do not
    // exist. Type "K" with part "E" gives "3KE" under "3K0".
    for (const CInfoPaar& typ : typen) {
        // Type texts without a parenthesis stay whole, as in "PVC, Muffe".
        const QString kurz_vor = schneide(typ.second, ESchnitt::Letzte) + QStringLiteral(", ");
        for (const CInfoPaar& teil : teile) {
            const QString code = QStringLiteral("3") + typ.first + teil.first;
            haenge_an(klasse, QStringLiteral("3") + typ.first + QStringLiteral("0"), code, mit_code(teil.second, code),
                      kurz_vor + teil.second, html_zeile(teil.second, teil.first), teil.second);
        }
    }
}

void melde_fehlerorte(const CInfoBasis& klasse)
{
    qDebug().noquote() << QStringLiteral("Klasse '%1': modifiziere Fehlerorte").arg(klasse.gib_name());
}

// ---- shared vocabulary ----

const CPaare freileitung_teile_2 = {{"1", "Leiterseil"}, {"2", "Mast"}, {"3", "Schalter"},
                                    {"4", "Überspannungsableiter"}, {"5", "Sonstiges"}};
const CPaare kabel_teile_2 = {{"6", "Endverschluss"}, {"7", "Leiter"}, {"8", "Muffe"}};
// Letters instead of digits, used for customers 17 and 43, whose cable types occupy the second
// character.
const CPaare kabel_teile_elm = {{"E", "Endverschluss"}, {"L", "Leiter"}, {"M", "Muffe"}};

// Shared by customers 2, 16, 17 and 20 in class B. Class A has the same block with untranslated
// texts.
const SBlock freileitung_01 = {"010", "01", "", "Freileitung , ", "Freileitung&nbsp;(<b>01</b>)<br>", true};

// ---- class A ----

void klasse_a_2_20(CInfoBasis& klasse, bool mit_20)
{
    haenge_block_an(klasse, {"010", "01", "", "Freileitung , ", "Freileitung&nbsp;(<b>01</b>)<br>", false},
                    liste(freileitung_teile_2, false));
    // Creates "306", "307" and "308"; the last two are the parents of the blocks that follow for
    // customer 20.
    haenge_block_an(klasse, {"030", "30", "", "Kabel , ", "Kabel&nbsp;(<b>30</b>)<br>", false},
                    liste(kabel_teile_2, false));
    // Customer 2 ends here, with the cable parts as the lowest level.
    if (!mit_20) return;
    // Codes are "37" plus the type, such as "372" for NAYY under the conductor entry "307".
    haenge_block_an(klasse, {"307", "37", "", "Kabel, Leiter , ", "Kabel,Leiter&nbsp;(<b>37</b>)<br>", false},
                    liste({{"1", "NAKLEY"}, {"2", "NAYY"}, {"3", "NKBA"}, {"4", "NAKBA"}, {"5", "NYCWY"},
                           {"7", "NAYCWY"}, {"8", "NYY"}},
                          false));
    haenge_block_an(klasse, {"308", "38", "", "Kabel, Muffe , ", "Kabel,Muffe&nbsp;(<b>37</b>)<br>", false},
                    liste({{"A", "Guss"}, {"B", "Giesharz"}}, false));
}

void klasse_a_17(CInfoBasis& klasse)
{
    // The first of three cable levels: "3V0" and "3H0" under "030", then the cable types, then the
    // parts of each type.
    haenge_block_an(klasse, {"030", "3", "0", "Kabel , ", "Kabel&nbsp;(<b>3</b>)<br>", false},
                    liste({{"V", "VL"}, {"H", "HAL"}}, false));
    const SBlock typen_vl = {"3V0", "3", "0", "Kabel, Leiter , ", "Kabel,Leiter&nbsp;(<b>37</b>)<br>", false};
    haenge_block_an(klasse, typen_vl,
                    liste({{"1", "NYY (VL)"}, {"2", "NAYY (VL)"}, {"3", "NYCWY (VL)"}, {"4", "NAYCWY (VL)"},
                           {"5", "NKLEY (VL)"}, {"6", "NAKLEY (VL)"}, {"7", "NAKBA (VL)"}, {"8", "NKBA (VL)"},
                           {"9", "Sonstige Kabel (VL)"}},
                          false));
    // The same block under the other parent. Both lists share the code form "3" + type + "0", so
    // their type codes must differ: digits for VL, letters for HAL. A type coded "H" or "V" would
    // collide with the nodes "3H0" and "3V0" themselves.
    SBlock typen_hal = typen_vl;
    typen_hal.vater = "3H0";
    haenge_block_an(klasse, typen_hal,
                    liste({{"A", "NYY (HAL)"}, {"B", "NAYY (HAL)"}, {"C", "NYCWY (HAL)"}, {"D", "NAYCWY (HAL)"},
                           {"E", "NKLEY (HAL)"}, {"F", "NAKLEY (HAL)"}, {"G", "NAKBA (HAL)"}, {"I", "NKBA (HAL)"},
                           {"S", "Sonstige Kabel (HAL)"}},
                          false));
    const CInfoPaarListe teile = liste(kabel_teile_elm, false);
    // Must follow the type blocks, because the parents are read from the class. The cut at the
    // last parenthesis keeps "(VL)" in the short text and removes only the code; type "310" gets
    // "31E", "31L" and "31M".
    haenge_unter_kindern_an(klasse, QStringLiteral("3V0"), teile, EKindcode::ErsteZwei, ESchnitt::Letzte);
    haenge_unter_kindern_an(klasse, QStringLiteral("3H0"), teile, EKindcode::ErsteZwei, ESchnitt::Letzte);
}

void klasse_a_43(CInfoBasis& klasse)
{
    // Used twice: for the nodes "1V0" and "1H0", and again to build the parts below them, so that
    // parents and children stay in step.
    const CInfoPaarListe arten = liste({{"V", "VL"}, {"H", "HAL"}}, false);
    haenge_block_an(klasse, {"010", "1", "0", "Freileitung , ", "Freileitung&nbsp;(<b>3</b>)<br>", false}, arten);
    const CInfoPaarListe teile =
        liste({{"1", "Al-Seil"}, {"2", "Cu-Seil"}, {"3", "Isolator"}, {"4", "Mast"}, {"5", "Schalter"},
               {"6", "Überspannungsableiter"}, {"7", "Sonstiges"}},
              false);
    for (const CInfoPaar& art : arten) {
        for (const CInfoPaar& teil : teile) {
            const QString code = QStringLiteral("1") + art.first + teil.first;
            // The copper conductor is offered under VL as "1V2" but not under HAL; the remaining
            // parts exist under both.
            if (code == QLatin1String("1H2")) continue;
            haenge_an(klasse, QStringLiteral("1") + art.first + QStringLiteral("0"), code, mit_code(teil.second, code),
                      QStringLiteral("Freileitung , ") + teil.second,
                      QStringLiteral("Freileitung&nbsp;(<b>01</b>)<br>") + html_zeile(teil.second, teil.first),
                      teil.second);
        }
    }
    // Voltage level and insulation share one letter here, so the same code can differ between
    // customers: "3V0" is HAL-PVC for 43 but the VL node for 17.
    const CInfoPaarListe isolationen =
        liste({{"K", "VL-Kunststoff"}, {"P", "VL-PVC"}, {"M", "VL-Massekabel/Ölkabel"}, {"U", "HAL-Kunststoff"},
               {"V", "HAL-PVC"}, {"W", "HAL-Massekabel/Ölkabel"}},
              false);
    haenge_block_an(klasse, {"030", "3", "0", "Kabel , ", "Kabel&nbsp;(<b>3</b>)<br>", false}, isolationen);
    // Needs the block above, which creates the parents "3K0" to "3W0" from the same list.
    haenge_kabeltypteile_an(klasse, isolationen, liste(kabel_teile_elm, false));
}

// ---- station groups ----

CInfoPaarListe schaltanlagen(bool mit_ringkabelfeld)
{
    CInfoPaarListe arten = liste({{"1", "Sonstige Schaltanlage"},
                                  {"2", "Freiluftschaltanlage"},
                                  {"5", "Innenraumschaltanlage offen"},
                                  {"6", "Innenraumschaltanlage metallgekapselt"},
                                  {"7", "Gasisolierte Schaltanlage"}},
                                 true);
    if (mit_ringkabelfeld) arten.emplace_back(CQString("8"), text_von("Ringkabelfeld", true));
    return arten;
}

CInfoPaarListe stationsarten()
{
    return liste({{"E", "Einbaustation"},
                  {"G", "Gebäudestation"},
                  {"K", "Kompaktstation"},
                  {"M", "Maststation"},
                  {"T", "Sonstige Ortsnetzstation"}},
                 true);
}

// The second character of a station code. Which kinds an insulation goes with is decided by the
// allowed pairs, not here. Adding or removing a line also shifts the numbers of later "#" nodes,
// because each insulation consumes one.
CInfoPaarListe isolationsarten()
{
    return liste({{"0", "Luft"},
                  {"3", "Gas"},
                  {"7", "Sonstige Isolierung"},
                  {"8", "Geschirmter Feststoff"},
                  {"9", "Ungeschirmter Feststoff"}},
                 true);
}

// kurz is an abbreviated form for the short text, which already carries the station kind and the
// insulation in front.
struct STeil {
    const char* code;
    const char* text;
    const char* kurz;
};

const STeil stationsteile[] = {
    {"0", "Überspannungsableiter", "Überspg.ableiter"},
    {"F", "Durchführung", "Durchführung"},
    {"G", "Gebäudeschaden", "Gebäudeschaden"},
    {"1", "Sammelschiene", "Sammelschiene"},
    {"3", "Transformator", "Transformator"},
    {"7", "Kabel/Freileitung innerhalb Station", "KB/FL innerhalb Station"},
    {"5", "Muffe innerhalb der Station", "Muffe"},
    {"6", "Endverschluss innerhalb der Station", "Endverschluss"},
    {"8", "Fahrwagenanlage", "Fahrwagenanlage"},
    {"9", "Sonstiges", "Sonstiges"},
    {"A", "Feld Leistungsschalter", "Feld Leistungsschalter"},
    {"B", "Feld Trennschalter/Lasttrennschalter, abgangsseitig", "Feld Trenner, abgangss."},
    {"C", "Feld Trennschalter/Lasttrennschalter, sammelschienenseitig", "Feld Trenner, sammelschienens."},
    {"D", "Feld Sonstiges (Wandler usw.), abgangsseitig", "Feld Sonstiges, abgangs."},
    {"E", "Feld Sonstiges (Wandler usw.), sammelschienenseitig", "Feld Sonstiges, sammelschienens."},
};

// The parts with the given codes, in the order of the codes.
void stationsteile_nach(const QString& codes, CInfoPaarListe& teile, QStringList& kurz)
{
    for (const QChar c : codes) {
        for (const STeil& t : stationsteile) {
            // A code that is not in the table adds nothing. Both lists grow together, so the same
            // index gives a part and its abbreviation.
            if (QString::fromUtf8(t.code) != QString(c)) continue;
            teile.emplace_back(CQString(QString(c)), text_von(t.text, true));
            kurz.append(text_von(t.kurz, true));
        }
    }
}

// Each pair is the code of a station kind followed by that of an insulation: "73" is gas-insulated
// switchgear with gas.
std::set<CQString> paare(std::initializer_list<const char*> liste)
{
    std::set<CQString> ergebnis;
    for (const char* p : liste) ergebnis.insert(CQString(p));
    return ergebnis;
}

// ---- overhead-line and cable parts of classes B and I ----

void klasse_b_leitungen(CInfoBasis& klasse, unsigned kunde)
{
    // Customer versions that are not named in this chain get no line or cable parts in class B.
    if (kunde == 2 || kunde == 20) {
        haenge_block_an(klasse, freileitung_01, liste(freileitung_teile_2, true));
        // The parts go under every cable kind the class holds at this moment, so the kinds under
        // "030" must be in place before.
        haenge_unter_kindern_an(klasse, QStringLiteral("030"), liste(kabel_teile_2, true), EKindcode::ZweiNachErstem,
                                ESchnitt::Erste);
    } else if (kunde == 16) {
        haenge_block_an(klasse, freileitung_01,
                        liste({{"5", "MO-Ableiter"},
                               {"4", "Ventil-Ableiter"},
                               {"D", "Betonmastfuß"},
                               {"B", "Betonmast"},
                               {"E", "Erdung"},
                               {"J", "HSP-Leiterseil"},
                               {"I", "MSP-Freileitung blank"},
                               {"K", "Freileitung isoliert"},
                               {"A", "Gittermast"},
                               {"C", "Holzmast"},
                               {"P", "HSP-Armaturen"},
                               {"Q", "MSP-Mastkopfausrüstung"},
                               {"1", "MSP-Schalter (MTR,MLATS,MLATSP,.."},
                               {"L", "Erdseil"},
                               {"G", "Isolatoren"},
                               {"M", "LWL"}},
                              true));
        // These entries hang directly under "030" with codes "031" to "039"; they are not repeated
        // for each cable type.
        haenge_block_an(klasse, {"030", "03", "", "Kabel , ", "Kabel&nbsp;(<b>03</b>)<br>", true},
                        liste({{"1", "Muffe Papierisol."},
                               {"2", "Muffe Kunststoff"},
                               {"3", "Übergangsmuffe"},
                               {"4", "Muffe allg."},
                               {"5", "Kabelendverschluss:Innenraum"},
                               {"6", "Kabelendverschluss:Freiluft"},
                               {"7", "Kabelendverschluss:Einführungs-EV"},
                               {"8", "Kabelsteckverbindung"},
                               {"9", "Kabelendverschl. allg./Sonstige"}},
                              true));
    } else if (kunde == 43) {
        // Unlike class A for this customer, there is no level for VL and HAL: the entries go
        // straight under "010" as "100", "130" to "170".
        haenge_block_an(klasse, {"010", "1", "0", "Freileitung , ", "Freileitung&nbsp;(<b>3</b>)<br>", false},
                        liste({{"0", "Al/St-Seil"},
                               {"3", "Isolator"},
                               {"4", "Mast"},
                               {"5", "Schalter"},
                               {"6", "Überspannungsableiter"},
                               {"7", "Sonstiges"}},
                              false));
        const CInfoPaarListe typen =
            liste({{"K", "Kunststoff"}, {"P", "PVC"}, {"M", "Massekabel/Ölkabel"}, {"G", "Gasinnendruckkabel"}}, false);
        haenge_block_an(klasse, {"030", "3", "0", "Kabel , ", "Kabel&nbsp;(<b>3</b>)<br>", false}, typen);
        // The same list as in the block before, so each parent exists: "G" has "3GE", "3GL" and
        // "3GM" under "3G0".
        haenge_kabeltypteile_an(klasse, typen, liste(kabel_teile_elm, false));
    } else if (kunde == 17) {
        haenge_block_an(klasse, freileitung_01,
                        liste({{"L", "Leiterseil"},
                               {"I", "Isolator"},
                               {"M", "Mast"},
                               {"S", "Schalter"},
                               {"U", "Überspannungsableiter"},
                               {"R", "Sonstiges"}},
                              true));
        // A cable kind "031" gets "31E", "31L" and "31M". These part names are not translated,
        // although the overhead-line names above are.
        haenge_unter_kindern_an(klasse, QStringLiteral("030"), liste(kabel_teile_elm, false),
                                EKindcode::ZweiNachErstem, ESchnitt::Erste);
    }
}

}  // namespace

// Builds a tree of four levels: group, station kind, insulation and part. Parts carry real
// fault-location codes, while kinds and insulations get codes with "#" that just link the levels.
// With schema B those are consecutive numbers; otherwise the kind's own code is used, followed by
// the counter for an insulation.
void haenge_stationsgruppe_an(CInfoBasis& klasse, const CQString& gruppencode, const CQString& oberster_text,
                              const CInfoPaarListe& arten, const CInfoPaarListe& isolationen,
                              const CInfoPaarListe& teile, const QStringList& teile_kurz,
                              const std::set<CQString>& erlaubte_paare, EStationsSchema schema,
                              int& gruppenzaehler)
{
    const QString isolation = QObject::tr("Isolation:&nbsp;");
    // The caller passes the same counter on to its next group, so node codes are not used twice.
    // From 0 with five kinds and five insulations it ends at 31, and the next group's first kind
    // in schema B is "#32".
    ++gruppenzaehler;
    // An empty parent makes the group a top node, and one text serves all four text fields.
    haenge_an(klasse, QString(), gruppencode, oberster_text, oberster_text, oberster_text, oberster_text);
    for (const CInfoPaar& art : arten) {
        QString artcode;
        if (schema == EStationsSchema::B)
            artcode = QStringLiteral("#%1").arg(gruppenzaehler++);
        else
            artcode = QStringLiteral("#") + art.first;
        const QString art_html = html_zeile(art.second, art.first);
        haenge_an(klasse, gruppencode, artcode, art.second, art.second, art_html, art.second);
        for (const CInfoPaar& iso : isolationen) {
            const QString isocode = schema == EStationsSchema::B
                                        ? QStringLiteral("#%1").arg(gruppenzaehler)
                                        : QStringLiteral("#") + art.first + QString::number(gruppenzaehler);
            // Counts before the test of the pair, so the numbers of later nodes do not depend on
            // which pairs are allowed.
            ++gruppenzaehler;
            // The kind node has already been appended and stays, even if none of its pairs is
            // allowed.
            if (erlaubte_paare.count(CQString(art.first + iso.first)) == 0) continue;
            const QString iso_kurz = art.second + QStringLiteral(", ") + iso.second;
            const QString iso_html = art_html + isolation + html_zeile(iso.second, iso.first);
            haenge_an(klasse, artcode, isocode, iso.second, iso_kurz, iso_html, iso.second);
            for (int t = 0; t < static_cast<int>(teile.size()); ++t) {
                const CInfoPaar& teil = teile[t];
                // Kind, insulation and part, one character each: "7", "3" and "1" give "731", the
                // busbar of gas-insulated switchgear with gas.
                const QString code = art.first + iso.first + teil.first;
                // A short list with fewer names, even an empty one, is accepted; the remaining
                // parts then use their full text.
                const QString kurz = t < teile_kurz.size() ? teile_kurz.at(t) : teil.second;
                haenge_an(klasse, isocode, code, mit_code(teil.second, code), iso_kurz + QStringLiteral(", ") + kurz,
                          iso_html + teil.second + QStringLiteral("&nbsp;(<b>") + mit_nbsp(teil.second) +
                              QStringLiteral("</b>)"),
                          teil.second);
            }
        }
    }
}

void haenge_fehlerorte_klasse_a_an(CInfoBasis& klasse)
{
    melde_fehlerorte(klasse);
    // Versions other than 2, 17, 20 and 43 leave class A as it is.
    const unsigned kunde = gib_kundenversion();
    if (kunde == 2 || kunde == 20)
        klasse_a_2_20(klasse, kunde == 20);
    else if (kunde == 17)
        klasse_a_17(klasse);
    else if (kunde == 43)
        klasse_a_43(klasse);
}

void haenge_fehlerorte_klasse_b_an(CInfoBasis& klasse, int& gruppenzaehler)
{
    melde_fehlerorte(klasse);
    // For customer version 23 class B gets neither station groups nor line parts, and the counter
    // is left unchanged.
    if (!ist_nicht_variante_23()) return;
    const unsigned kunde = gib_kundenversion();
    QString codes;
    // The order of the characters is the order of the entries, so the customer's extra parts come
    // first: version 20 gets "01379ABCDE", version 1 "FG1379ABCDE" and the others "1379ABCDE".
    if (kunde == 2 || kunde == 20) codes += QLatin1Char('0');
    if (kunde == 1) codes += QStringLiteral("FG");
    codes += QStringLiteral("1379ABCDE");
    CInfoPaarListe teile;
    QStringList kurz;
    stationsteile_nach(codes, teile, kurz);
    const CInfoPaarListe isolationen = isolationsarten();
    haenge_stationsgruppe_an(klasse, CQString(QObject::tr("Stationsfehler")),
                             CQString(QObject::tr("Umspannwerk/Schaltanlage")), schaltanlagen(false), isolationen,
                             teile, kurz, paare({"20", "50", "60", "73", "17"}), EStationsSchema::B, gruppenzaehler);
    // A second top node with a group code of its own, since the station kinds find their parent by
    // that code. Parts and insulations are those of the first group; kinds and allowed pairs
    // differ.
    haenge_stationsgruppe_an(klasse, CQString(QObject::tr("Stationsfehler2")), CQString(QObject::tr("Netzstation")),
                             stationsarten(), isolationen, teile, kurz,
                             paare({"M0", "K0", "K3", "G0", "G3", "E0", "E3", "T7"}), EStationsSchema::B,
                             gruppenzaehler);
    klasse_b_leitungen(klasse, kunde);
}

void haenge_fehlerorte_klasse_i_an(CInfoBasis& klasse, int& gruppenzaehler)
{
    melde_fehlerorte(klasse);
    CInfoPaarListe arten = schaltanlagen(true);
    for (const CInfoPaar& art : stationsarten()) arten.push_back(art);
    CInfoPaarListe teile;
    QStringList kurz;
    // The same for every customer version. Compared with class B, the sleeve "5", the termination
    // "6" and the truck "8" are added, and the customer-specific parts "0", "F" and "G" do not
    // occur.
    stationsteile_nach(QStringLiteral("1375689ABCDE"), teile, kurz);
    haenge_stationsgruppe_an(klasse, CQString(QObject::tr("Stationsfehler")), CQString(QObject::tr("Stationsfehler")),
                             arten, isolationsarten(), teile, kurz,
                             paare({"20", "50", "60", "73", "87", "17", "M0", "K0", "K3", "G0", "G3", "E0", "E3", "T7"}),
                             EStationsSchema::I, gruppenzaehler);
    // Reads the cable kinds under "030" from the class, so they must be there already. A kind
    // "031" gets "311", "312" and "313"; the digits differ from class B, where "6" is the
    // termination, "7" the conductor and "8" the sleeve for customers 2 and 20.
    haenge_unter_kindern_an(klasse, QStringLiteral("030"), liste({{"1", "Leiter"}, {"2", "Muffe"}, {"3", "Endverschluss"}}, true),
                            EKindcode::ZweiNachErstem, ESchnitt::Erste);
}
