// The fault list's column catalogue, its filter and variation settings.
#include "zevav/evaluations/causwertstoeliste.h"

#include "foundation/steuer/einstellungswerte.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/stromglobal.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Says how a catalogue row is tied to the customer version. gilt() evaluates it; the version list
// of a row counts only for nur and alle_ausser, the other rules ignore it.
enum class Fuer {
    alle,
    nur,                 // only the listed versions
    alle_ausser,         // every version but the listed ones
    oesterreich,         // the Austrian variants
    ohne_oesterreich_25  // every version but the Austrian ones other than 25
};

// One row of the column catalogue: the column id, whether the column is shown from the start, and
// the rule with its versions. An id may stand in several rows, as 154 does for versions 39, 2, 20,
// 36, 24 and 29, each with its own place and its own shown flag.
struct SZeile {
    int32_t id;
    bool gezeigt;
    Fuer fuer;
    std::vector<int> versionen;
};

// The one list behind ist_oesterreich_kv(), and so behind the catalogue rules as well as the
// filter entries. A version added here gains the o() columns and loses the w() columns at once.
const std::vector<int>& oesterreich_versionen()
{
    // Static, so the list is built on the first call and the returned reference stays valid.
    static const std::vector<int> liste{4, 5, 6, 7, 14, 15, 16, 22, 24, 25, 29, 79};
    return liste;
}

bool enthaelt(const std::vector<int>& liste, int wert)
{
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

bool ist_oesterreich_kv(int kv) { return enthaelt(oesterreich_versionen(), kv); }

// Decides whether a catalogue row is offered to customer version kv.
bool gilt(const SZeile& z, int kv)
{
    switch (z.fuer) {
    case Fuer::alle: return true;
    case Fuer::nur: return enthaelt(z.versionen, kv);
    case Fuer::alle_ausser: return !enthaelt(z.versionen, kv);
    case Fuer::oesterreich: return ist_oesterreich_kv(kv);
    // Version 25 is itself in the Austrian list, so it needs the explicit exception: 24 gives
    // false, 25 gives true by the second test, and 1 gives true by the first.
    case Fuer::ohne_oesterreich_25: return !ist_oesterreich_kv(kv) || kv == 25;
    }
    // Reached only by a value outside the enumerators; such a row is not offered.
    return false;
}

// One-letter builders that keep the catalogue readable as a table: a for all versions, n for only
// the listed ones, x for all but the listed ones, o for the Austrian variants, w for all but
// these, with 25 let in. Only a and n can mark a column as shown from the start.
SZeile a(int32_t id, bool gezeigt = false) { return {id, gezeigt, Fuer::alle, {}}; }
SZeile n(int32_t id, std::initializer_list<int> kv, bool gezeigt = false) { return {id, gezeigt, Fuer::nur, kv}; }
SZeile x(int32_t id, std::initializer_list<int> kv) { return {id, false, Fuer::alle_ausser, kv}; }
SZeile o(int32_t id) { return {id, false, Fuer::oesterreich, {}}; }
SZeile w(int32_t id) { return {id, false, Fuer::ohne_oesterreich_25, {}}; }

// Offer order of the columns.
const std::vector<SZeile>& katalog()
{
    // The lambda runs once, on the first call, and later calls share the finished vector. The
    // order of the push_back calls is the order in which columns are offered, so moving a block
    // moves its columns in the list.
    static const std::vector<SZeile> zeilen = [] {
        std::vector<SZeile> z{
            a(414), a(93), a(84), a(86), n(459, {33}, true), n(154, {39}, true), n(158, {39}, true),
            n(159, {39}, true), a(95), a(96), a(97), a(98), a(462), a(463), a(464), a(99), a(422),
            n(319, {1}), n(108, {1}), a(100), n(567, {33}), a(101), a(102), a(103), a(492), a(104),
            a(259), a(301), a(164), a(389), a(109), a(110), a(111), a(112), a(113), n(400, {1, 5}),
            n(401, {1, 5}), a(114), a(115), o(417), o(418), o(419), a(491), a(566), a(302), a(303),
            a(124), a(230, true), a(406), a(467), n(561, {1, 2}), a(460), a(461), a(390), a(391),
            a(446), a(447), a(304), a(305), w(423), a(495), a(116), a(306), a(307), w(424), a(497),
            a(117), a(118), w(425), w(429), a(493), a(119), a(308), a(309), a(426), a(496), a(120),
            a(310), a(311), w(427), a(498), a(121), a(122), w(428), w(430), a(494), a(123), o(5470),
            o(5471), o(5472), o(509), o(510), o(511), o(512), o(513), o(514), o(515), o(516), o(517),
            o(518), o(519), o(520), o(521), o(522), o(523), o(524), o(525), a(362), a(363), a(411),
            a(412), a(199), a(200), a(201), a(125), n(126, {1, 2, 3, 10, 17})};
        // pelmora
        for (int32_t id : {127, 128, 129, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147,
                           148, 149, 150, 151, 152, 153})
            z.push_back(n(id, {1}, true));
        // Offered to the same version as the block above, but not shown from the start.
        for (int32_t id : {337, 468, 544}) z.push_back(n(id, {1}));
        // Murvask
        for (int32_t id : {154, 320, 155, 156, 157, 158, 159, 160, 161, 162, 163, 294, 295, 321, 322, 323})
            z.push_back(n(id, {2}));
        // RUSKEL
        for (int32_t id : {154, 313, 155, 156, 157}) z.push_back(n(id, {20}));
        // PLONDREK
        for (int32_t id : {154, 313, 155, 158, 159, 156, 151, 169, 130}) z.push_back(n(id, {36}));
        // HUVANTO
        for (int32_t id : {154, 130, 131, 297, 298, 299, 300, 319, 127, 128, 313, 173, 172, 171, 286, 151,
                           152, 153, 169})
            z.push_back(n(id, {24}));
        // Quessa
        for (int32_t id : {300, 298, 154, 158, 153, 152, 420, 421, 136, 137, 138, 139}) z.push_back(n(id, {29}));
        // Version 11 picks ids that other versions also use; the row for 126 near the top does not
        // list 11, so the column is not offered twice.
        for (int32_t id : {152, 173, 126, 155, 319}) z.push_back(n(id, {11}));
        // Trasvel
        for (int32_t id : {171, 172, 173}) z.push_back(n(id, {10}));
        // Droenmel
        for (int32_t id : {374, 169, 238, 239, 240, 384}) z.push_back(n(id, {3}));
        // Kastuv: columns of the fault table (id - 600)
        std::vector<int32_t> tabelle{1314, 1315, 1313, 1316, 1317, 1318, 1319, 1321, 1320};
        // Adds the 24 consecutive ids 1322 to 1345. With the 9 before and the 5 after them the
        // table has 38 columns; 1346 is left out of the run.
        for (int32_t id = 1322; id <= 1345; ++id) tabelle.push_back(id);
        for (int32_t id : {1347, 1348, 1350, 1351, 1349}) tabelle.push_back(id);
        // Version 27 alone gets these columns, in the order collected above and hidden at first.
        for (int32_t id : tabelle) z.push_back(n(id, {27}));

        // Common columns continue here, after the version blocks, so that they follow them in the
        // offer. The x() rows leave 184 and 185 out for version 24.
        for (const SZeile& s : {a(174, true), a(178), n(568, {33}), a(258), a(179), a(180), a(257), a(405),
                                a(181), a(565), a(183), x(184, {24}), x(185, {24})})
            z.push_back(s);
        // pelmora
        for (int32_t id : {188, 186, 451, 190, 317, 191, 318, 187, 545, 546, 547}) z.push_back(n(id, {1}));
        // Murvask
        for (int32_t id : {186, 190, 317, 191, 318, 187, 188, 189, 192, 546, 547, 193, 194}) z.push_back(n(id, {2}));
        // RUSKEL
        for (int32_t id : {186, 190, 191, 187, 188, 189, 192, 193}) z.push_back(n(id, {20}));
        // HUVANTO
        for (int32_t id : {186, 187, 188, 189, 190}) z.push_back(n(id, {24}));
        // MORBRIN
        z.push_back(n(298, {5}));
        // SULDRAK
        for (int32_t id : {286, 297, 298, 299, 300}) z.push_back(n(id, {6}));
        // vadrogrev
        for (int32_t id : {188, 526, 189, 192, 193, 190, 191, 545, 546, 547, 538, 539}) z.push_back(n(id, {17}));
        // Wintrosk
        z.push_back(n(187, {43}));

        // Column 223 is listed here for versions 3, 8 and 17 only; versions 20 and 24 get it from
        // their own blocks below, at another place in the order.
        for (const SZeile& s : {a(195), a(346), a(206, true), a(210), a(211), a(212), a(231), a(402), a(213),
                                a(214), a(215), a(216), a(217), a(218), a(219), a(220), a(312), n(454, {1}),
                                n(455, {1}), x(221, {1}), x(222, {1, 41}), n(223, {3, 8, 17})})
            z.push_back(s);
        // RUSKEL
        for (int32_t id : {314, 315, 316, 223}) z.push_back(n(id, {20}));
        // pelmora
        for (int32_t id : {314, 315, 388, 316, 403, 404, 338}) z.push_back(n(id, {1}));
        // HUVANTO
        for (int32_t id : {314, 316, 315, 223}) z.push_back(n(id, {24}));
        // Wintrosk, pravoly
        for (int32_t id : {388, 316}) z.push_back(n(id, {43}));
        for (int32_t id : {388, 316}) z.push_back(n(id, {44}));
        // Comes last, so the Austrian variants see 224 at the end of their list.
        z.push_back(o(224));
        return z;
    }();
    return zeilen;
}

// Filter texts (they follow the Austrian variants themselves).
CQString ft(unsigned int id) { return gib_einstellungs_text(id); }

}  // namespace

// Filters the catalogue for one version and keeps its order. Nothing here removes duplicates: if
// two rows with the same id both apply to a version, the column is offered twice. So a new row
// must not overlap an older row of that id; 154, for example, has one row for each of its
// versions.
std::vector<CAuswertStoeliste::SAngebot> CAuswertStoeliste::gib_angebotene_spalten(int kundenversion)
{
    std::vector<SAngebot> angebot;
    for (const SZeile& z : katalog())
        if (gilt(z, kundenversion)) angebot.push_back({z.id, z.gezeigt});
    return angebot;
}

// Turns the setting, a list of numbers separated by semicolons, into status column ids in the
// order of the setting. "2; 1;x;2;7" gives U_PLAUSI_START + 2 and U_PLAUSI_START + 1: x is no
// number, the second 2 is a repeat and 7 is out of range.
std::vector<int32_t> CAuswertStoeliste::gib_statusspalten()
{
    std::vector<int32_t> spalten;
    std::vector<int> arten;
    const QStringList teile = gib_text_einstellung("/Orvesta/plausi_classes").split(QLatin1Char(';'));
    for (const QString& teil : teile) {
        bool ok = false;
        const int art = teil.trimmed().toInt(&ok);
        // An empty setting splits into one empty part, which fails the conversion here, so the
        // result is an empty list.
        if (!ok || enthaelt(arten, art)) continue;
        arten.push_back(art);
        // Only 0 to 2 become columns; other numbers are remembered as seen but add nothing.
        if (art >= 0 && art <= 2) spalten.push_back(U_PLAUSI_START + art);
    }
    return spalten;
}

// Builds the filter groups for the current customer version. Each group is set up under a number,
// and its entries are then added under that same number, so the two must be changed together. The
// order of the calls gives the order of the groups.
void CAuswertStoeliste::baue_filtereinstellungen()
{
    const int kv = fkundenversion;
    const bool oesterreich = ist_oesterreich_kv(kv);
    // Comes before the first group, so that a repeated call starts afresh and does not add to the
    // groups of the last one.
    loesche_auswahl_zwei();

    // Adds entries to the group with the given number, in the order of the ids. The ids are text
    // ids and need not equal the group number.
    auto werte = [this](std::initializer_list<unsigned int> ids, int kennung) {
        for (unsigned int id : ids) fuege_filtereintrag_an(ft(id), kennung);
    };

    setze_auswahl_zwei(ft(114), true, 114, 4, tr("nur"), CQString());
    werte({115, 154}, 114);

    setze_auswahl_zwei(ft(1), false, 1, 4, CQString(), CQString());
    werte({2}, 1);

    setze_auswahl_zwei(ft(17), false, 17, 4, CQString(), CQString());
    werte({18, 28, 118, 119, 120}, 17);
    // Entry 125 is for version 25 alone, not for the other Austrian variants.
    if (kv == 25) werte({125}, 17);

    setze_auswahl_zwei(ft(144), false, 144, 12, tr("nur Anlass"), CQString());

    setze_auswahl_zwei(ft(53), false, 53, 4, tr("nur"), CQString());
    werte({64, 65, 66, 54, 67, 68}, 53);

    setze_auswahl_zwei(ft(148), true, 148, 5, tr("Disqual nach"),
                       tr("FNN: Qu, Hu nach FNN\n§ 52:Qu, Hu nach BNA, keine Berücksichtigung von "
                          "Weiterverteilern\nQ-Element:Qu, Hu nach BNA, ohne Rückw., ohne HG, ohne "
                          "Zählerwechsel, GVU mit 50%, keine Berücksichtigung von Weiterverteilern"));
    werte({149, 150}, 148);

    // Uses the same heading and entry texts as group 53 but the number 15. The number keeps the
    // two apart, so the text id must not be taken for the group number here.
    setze_auswahl_zwei(ft(53), true, 15, 5, tr("Sum. Unterbr."), CQString());
    werte({64, 65, 66, 54, 67, 68}, 15);

    setze_auswahl_zwei(ft(51), false, 51, 5, CQString(), CQString());
    werte({52, 143}, 51);
    // The same rule as ohne_oesterreich_25 in the catalogue: version 25 gets these entries
    // although it counts as Austrian.
    if (!oesterreich || kv == 25) werte({155, 156, 157, 160}, 51);

    setze_auswahl_zwei(ft(48), false, 48, 7, CQString(), CQString());

    // Search columns: the first gives the name, the fault number follows,
    // then every further searchable column the list offers.
    const std::vector<int> such = gib_suchspalten(0);
    const std::vector<SAngebot> angebot = gib_angebotene_spalten(kv);
    // Asks whether the list offers a column to this version, whether or not it is shown from the
    // start.
    auto angeboten = [&angebot](int id) {
        return std::any_of(angebot.begin(), angebot.end(), [id](const SAngebot& s) { return s.id == id; });
    };
    // Without search columns there is no group 47; the test also guards front(), which must not be
    // called on an empty vector.
    if (!such.empty()) {
        setze_auswahl_zwei(gib_spalten_ueberschrift(such.front()), true, 47, 10, CQString(), CQString());
        fuege_filtereintrag_an(gib_spalten_ueberschrift(90), 47);
        // Starts at 1 because column 0 already names the group. If the search columns were 93, 86
        // and 451, version 2 would get 93 as the name, then 90, then 86; 451 is offered to version
        // 1 only and drops out.
        for (size_t i = 1; i < such.size(); ++i)
            if (angeboten(such[i])) fuege_filtereintrag_an(gib_spalten_ueberschrift(such[i]), 47);
    }

    setze_auswahl_zwei(ft(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(ft(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(ft(46), false, 46, 9, CQString(), CQString());

    // Only version 43 gets this group.
    if (kv == 43) setze_auswahl_zwei(ft(145), false, 145, 13, tr("nur Gemeinde"), CQString());
}

// Builds the variation settings. As with the filters, the number passed to setze_auswahl() is the
// one later used to add entries, values and marks, so each selection is set up before the calls
// that refer to it.
void CAuswertStoeliste::baue_variationseinstellungen()
{
    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), true, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(26), false, 26, 4, CQString(), CQString());
    // The four entries belong to selection 26, set up just above.
    for (unsigned int id : {27u, 28u, 29u, 39u}) fuege_variationseintrag_an(gib_variablen_text(id), 26);
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    // Site takes precedence: with a site only 41 is offered, with a region but no site both 40 and
    // 41, and with neither none of them.
    if (verwendet_standort()) {
        setze_auswahl(gib_variablen_text(41), false, 41, 0, CQString(), CQString());
    } else if (verwendet_region()) {
        setze_auswahl(gib_variablen_text(40), false, 40, 0, CQString(), CQString());
        setze_auswahl(gib_variablen_text(41), false, 41, 0, CQString(), CQString());
    }
    setze_auswahl(gib_variablen_text(5), true, 5, 0, CQString(), CQString());
    markiere_variante(5);
    setze_auswahl(gib_variablen_text(3), true, 3, 2, CQString(), CQString());
    // Variable 4 is no selection of its own; it becomes a value inside selection 3.
    setze_variationswert(gib_variablen_text(4), true, 3);
    markiere_variante(3);
    // The catalogue names variable 9 after Ledravon's numbers.
    const CQString nummer = fkundenversion == 33 ? gib_variablen_text(9) : CQString(QObject::tr("Störungs-\nNummer"));
    setze_auswahl(nummer, true, 9, 0, CQString(), CQString());
    markiere_variante(9);
}
