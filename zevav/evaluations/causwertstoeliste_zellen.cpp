// Cell values of the fault list's columns: the fault, its first fault
// location, its first stage and customer classes, the status columns and
// the customer-class totals.
#include "zevav/evaluations/causwertstoeliste.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/causwertfortliste.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/meldungsdaten.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vutyptexte.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

// Mark for "no value" in whole numbers and in doubles. The double holds 99999999 exactly, so
// comparing with == is reliable as long as the value was not calculated with; hence the tests
// before weighting or converting.
constexpr unsigned kUnbestimmt = 99999999u;
constexpr double kUnbestimmtD = 99999999.0;

// Accepts times that are not marked invalid and have a year from 1 to 3000. Year 0 and far years
// are turned away, so they do not show up as dates in the list.
bool gueltig(const CZeitVDN& zeit)
{
    return !zeit.ist_ungueltig() && zeit.gib_jahr() > 0 && zeit.gib_jahr() <= 3000;
}

// The clock fields as one number; -1 outside the calendar's ranges.
qint64 zeitschluessel(const CZeitVDN& z)
{
    const int j = z.gib_jahr(), mo = z.gib_monat(), t = z.gib_tag();
    // Each field is checked against its range below, because a value beyond it would spill into
    // the next higher field and could give two times the same key.
    const int h = z.gib_stunde(), mi = z.gib_minute(), s = z.gib_sekunde(), ms = z.gib_millisek();
    if (j < 1 || j > 9999 || mo < 1 || mo > 12 || t < 1 || t > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 59 || ms < 0 || ms > 999)
        return -1;
    // Packs the fields like digits of a mixed base, with 31 days for every month. The key is
    // therefore unique but no span of time, and differences between keys mean nothing. Midnight on
    // 1 January of year 1 gives 12 * 31 * 86400000 = 32140800000, already beyond 32 bits, hence
    // qint64.
    return (((((qint64(j) * 12 + (mo - 1)) * 31 + (t - 1)) * 24 + h) * 60 + mi) * 60 + s) * 1000 + ms;
}

// Converts a time to a cell and keeps the result in the run's cache, so that equal times are
// converted once. The run is const, but its cache hangs on a pointer and can still be filled.
QVariant zeitzelle(const CZeitVDN& zeit, const SStoelisteLauf& lauf)
{
    const qint64 schluessel = lauf.zeiten ? zeitschluessel(zeit) : -1;
    // Without a cache, or with fields out of range, the time is converted directly and nothing is
    // stored; -1 must not serve as a key, since all such times would share one entry.
    if (schluessel < 0) return QVariant(zeit.gib_qdatetime());
    auto it = lauf.zeiten->constFind(schluessel);
    if (it != lauf.zeiten->constEnd()) return QVariant(*it);
    // Bounded: a long list keeps the times of its recent faults.
    if (lauf.zeiten->size() >= (1 << 16)) lauf.zeiten->clear();
    // Stores the converted time and returns it from the new entry. The cache was emptied above if
    // it already held 65536 times, so it does not grow past that size.
    return QVariant(*lauf.zeiten->insert(schluessel, zeit.gib_qdatetime()));
}

// Whether dates are shown as millisecond text: from the run when it holds it.
bool zeit_als_text(const SStoelisteLauf& lauf)
{
    // A negative value means the run has not settled the question; only then are database and time
    // format asked here.
    if (lauf.zeit_als_text >= 0) return lauf.zeit_als_text == 1;
    return ist_oracle() && gib_zeitformat() == 2;
}

// Date-time, empty when invalid; with the millisecond rule when asked.
QVariant zeit_geprueft(const CZeitVDN& zeit, bool millisekunden, const SStoelisteLauf& lauf)
{
    // An invalid time gives an empty cell. A valid one becomes text only if the column asks for
    // the millisecond rule and the rule is on; otherwise the cell holds a real date-time.
    if (!gueltig(zeit)) return {};
    if (millisekunden && zeit_als_text(lauf))
        return QVariant(QString::fromStdString(zeit.gib_datum_zeit_text(true, false, true)));
    return zeitzelle(zeit, lauf);
}

// A text cell; an empty text stays a text (not an empty cell).
QVariant text(const QString& t) { return QVariant(t.isNull() ? QString(QLatin1String("")) : t); }

QVariant zahl_oder_leer(double wert)
{
    // The mark for no value becomes an empty cell, so that 99999999 does not appear as a number.
    if (wert == kUnbestimmtD) return {};
    return QVariant(wert);
}

// Catalogue text of a code; empty when the catalogue has no entry.
QString katalogtext(const char* katalog, const std::string& code)
{
    // The order matters: an empty code ends before the catalogue is fetched, and the text is read
    // only after the code is known to exist.
    if (code.empty()) return QString();
    const CQString c = CQString(QString::fromLatin1(code.c_str()));
    CInfoBasis& basis = gib_eingebaute_infobasis(katalog);
    if (!basis.existiert_code(c, false)) return QString();
    return basis.gib_kurztext(c);
}

// "N" when the check-switch text has "1" at the position, else "J".
bool plausi_aus(const CQString& schalter, int position)
{
    // Returns true for "1" at the position. The length test covers positions 0 to 2, so no caller
    // may pass a larger one; a text shorter than three characters counts as nothing switched off.
    // "010" gives true for position 1 only.
    return schalter.size() >= 3 && schalter.at(position) == QLatin1Char('1');
}

CQString dauertext(unsigned sekunden) { return formatiere_dauer_hhmm(sekunden, gib_zeitformat() != 0); }

// Some texts carry two parts with a tab between them. "A\tB" gives "A" here and "B" below. Without
// a tab this returns the whole text and nach_tab() an empty one.
QString vor_tab(const QString& t) { return t.section(QLatin1Char('\t'), 0, 0); }
QString nach_tab(const QString& t)
{
    const int i = t.indexOf(QLatin1Char('\t'));
    // Cuts at the first tab only; further tabs stay in the second part.
    return i < 0 ? QString() : t.mid(i + 1);
}

// Stages of the fault that pass the duration class.
std::vector<CVersorgungsstufen*> stufen_in_klasse(CStoerung* stoerung, int dauerklasse, bool nur_relevant)
{
    // Null entries are skipped, so callers may use the returned pointers without a test. The
    // stages still belong to the fault.
    std::vector<CVersorgungsstufen*> stufen;
    for (CVersorgungsstufen* vu : stoerung->gib_versorgungsstufen())
        if (vu && (!nur_relevant || vu->ist_vdnrelevant()) && vu->ist_dauer_in_klasse(dauerklasse))
            stufen.push_back(vu);
    return stufen;
}

// Whole customers of a class over the stages: total plus 0.1, truncated.
unsigned int kunden_der_klasse(CStoerung* stoerung, int menge, int dauerklasse, int auswahl,
                               const StoerungsStufen& stufen)
{
    // A missing fault answers with the mark for no value, not with 0, which would read as "no
    // customers".
    if (!stoerung) return kUnbestimmt;
    const double wert = stoerung->gib_vu_summenwert(menge, stoerung->gib_unterbrechungspausen(dauerklasse, auswahl),
                                                    stoerung->ist_vu_gruppiert(), dauerklasse, auswahl, stufen);
    // Has to come before the cast: a negative double has no defined conversion to unsigned, and
    // the mark must pass on unchanged.
    if (wert == kUnbestimmtD || wert < 0) return kUnbestimmt;
    // The 0.1 makes up for sums that fall just short of a whole number: 2.9999 becomes 3.0999 and
    // then 3, while 2.5 becomes 2.6 and then 2.
    return static_cast<unsigned int>(wert + 0.1);
}

double minuten_der_klasse(CStoerung* stoerung, int menge, int dauerklasse, int auswahl, const StoerungsStufen& stufen)
{
    // Minutes are passed on as they come, neither rounded nor tested for a negative value, unlike
    // the customer counts above.
    if (!stoerung) return kUnbestimmtD;
    return stoerung->gib_vu_kundengruppe_minuten(menge, dauerklasse, auswahl, stufen);
}

}  // namespace

// ---- customer-class totals ----

unsigned int gib_stoerung_rt_r_s(CStoerung* s, int d, int a, StoerungsStufen l)
{
    // The number is the customer class quantity, 5 to 12 over the eight functions. The count and
    // the _min function of a class must use the same number, as 5 here and in
    // gib_stoerung_rt_r_s_min().
    return kunden_der_klasse(s, 5, d, a, l);
}
unsigned int gib_stoerung_rt_r_i(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return kunden_der_klasse(s, 6, d, a, l);
}
unsigned int gib_stoerung_rt_r_l(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return kunden_der_klasse(s, 7, d, a, l);
}
unsigned int gib_stoerung_rt_k_e(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return kunden_der_klasse(s, 8, d, a, l);
}
unsigned int gib_stoerung_rt_k_h(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return kunden_der_klasse(s, 9, d, a, l);
}
unsigned int gib_stoerung_rt_k_g(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return kunden_der_klasse(s, 10, d, a, l);
}
unsigned int gib_stoerung_rt_k_l(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return kunden_der_klasse(s, 11, d, a, l);
}
unsigned int gib_stoerung_rt_k_s(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return kunden_der_klasse(s, 12, d, a, l);
}
double gib_stoerung_rt_r_s_min(CStoerung* s, int d, int a, StoerungsStufen l)
{
    // From here on the same eight numbers, 5 to 12, are used for the customer minutes.
    return minuten_der_klasse(s, 5, d, a, l);
}
double gib_stoerung_rt_r_i_min(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return minuten_der_klasse(s, 6, d, a, l);
}
double gib_stoerung_rt_r_l_min(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return minuten_der_klasse(s, 7, d, a, l);
}
double gib_stoerung_rt_k_e_min(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return minuten_der_klasse(s, 8, d, a, l);
}
double gib_stoerung_rt_k_h_min(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return minuten_der_klasse(s, 9, d, a, l);
}
double gib_stoerung_rt_k_g_min(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return minuten_der_klasse(s, 10, d, a, l);
}
double gib_stoerung_rt_k_l_min(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return minuten_der_klasse(s, 11, d, a, l);
}
double gib_stoerung_rt_k_s_min(CStoerung* s, int d, int a, StoerungsStufen l)
{
    return minuten_der_klasse(s, 12, d, a, l);
}

// ---- dispatch ----

SStoelisteTexte CAuswertStoeliste::gib_texte() const
{
    // Collects the translated texts that cells need again and again. A run can hold one such set
    // in lauf.texte; cells without it call this function each time and translate afresh.
    SStoelisteTexte t;
    t.ok = tr("ok");
    t.formal_ok = tr("formal ok");
    t.fehler = tr("Fehler");
    t.ungeprueft = tr("ungeprüft");
    // QT_TR_NOOP only marks the names for translation; tr() below looks them up at each call, so
    // the static array does not pin a language. Monday stands at index 0, which matches Qt's
    // dayOfWeek() minus 1 in column 422.
    static const char* const tage[] = {QT_TR_NOOP("Montag"),  QT_TR_NOOP("Dienstag"), QT_TR_NOOP("Mittwoch"),
                                       QT_TR_NOOP("Donnerstag"), QT_TR_NOOP("Freitag"), QT_TR_NOOP("Samstag"),
                                       QT_TR_NOOP("Sonntag")};
    for (int i = 0; i < 7; ++i) t.tage[i] = tr(tage[i]);
    return t;
}

// Finds the method that answers for a column. High ids are the status columns and the extra fault
// table; for the rest gib_datensatzebene() tells whether the fault, its first location or its
// first stage holds the value. A missing fault, a negative id or an unknown level gives an empty
// cell.
QVariant CAuswertStoeliste::gib_zelle(int32_t id, CStoerung* stoerung, const CASchluessel& zeile,
                                      const SStoelisteLauf& lauf)
{
    if (!stoerung || id < 0) return {};
    // Must stay ahead of the next test: both only check a lower bound, so a status id that also
    // lies above ioff_meld would otherwise be looked up in the extra table.
    if (id >= u_plausi_start) return gib_zelle_status(id, stoerung, lauf);
    if (id >= ioff_meld) return gib_zelle_zusatz(id, stoerung);
    switch (gib_datensatzebene(id)) {
    case 0: return gib_zelle_stoerung(id, stoerung, zeile, lauf);
    case 1: return gib_zelle_fehlerort(id, stoerung, lauf);
    case 2: return gib_zelle_stufe(id, stoerung, lauf);
    default: return {};
    }
}

// Makes the display text of a cell. A date-time gets a fixed form without milliseconds; other
// values go through toHtmlEscaped(), so that a "<" in a remark does not act as markup.
QString CAuswertStoeliste::gib_zelle_html(const QVariant& zelle)
{
    if (zelle.isNull()) return QString();
    if (zelle.type() == QVariant::DateTime)
        return zelle.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    return zelle.toString().toHtmlEscaped();
}

// ---- the fault ----

QVariant CAuswertStoeliste::gib_zelle_stoerung(int32_t id, CStoerung* st, const CASchluessel& zeile,
                                               const SStoelisteLauf& lauf)
{
    // The run's duration class and norm apply to the whole row; the cells below pass them on or
    // replace the norm with a fixed 1 to 4.
    const int dk = lauf.dauerklasse;
    const int norm = lauf.kennzahl_norm;
    // Modes 2 and 3 record less: some cells below stay empty for them or take another quantity.
    const bool modus_2_3 = st->gib_erfassungsmodus() == 2 || st->gib_erfassungsmodus() == 3;
    auto jn = [this](bool b) { return QVariant(QString(b ? fsja : fsnein)); };
    // Applies the weight of the run's norm but leaves the mark for no value alone; weighted by 0.5
    // it would turn into 49999999.5 and pass for a real value.
    auto gewichtet = [st, norm](double wert) { return wert == kUnbestimmtD ? wert : wert * st->gib_gewichtung(norm); };
    // Gives the value only while the run uses norm 0; under another norm the cell shows 0, not an
    // empty cell.
    auto nur_fnn = [norm](double wert) { return norm != 0 ? 0.0 : wert; };
    // Only a plain network data record names the network; other records
    // leave those cells empty. Looked up by the cells that need it.
    auto netzsatz = [st] { return std::dynamic_pointer_cast<CGGDatensatz>(st->gib_netz()); };

    // Each case returns by itself, so their order is free. Ids that share a case differ only by
    // customer version or by the small test inside it.
    switch (id) {
    // interruption quantities
    case 116: return st->gib_vu_wirkleistung(dk, norm);
    case 304: return st->gib_vu_wirkleistung(dk, 1);
    case 305: return st->gib_vu_wirkleistung(dk, 2);
    case 423: return st->gib_vu_wirkleistung(dk, 3);
    case 495: return st->gib_vu_wirkleistung(dk, 4);
    case 117: return st->gib_vu_summe(dk, norm);
    // Quantity by the fixed norm 1, but weighted by the norm of the run; 306 and 307 differ only
    // in that fixed number.
    case 306: return gewichtet(st->gib_vu_summe(dk, 1));
    case 307: return gewichtet(st->gib_vu_summe(dk, 2));
    case 424: return nur_fnn(st->gib_vu_summe(dk, 3));
    case 497: return st->gib_vu_summe(dk, 4);
    case 118: {
        // Modes 2 and 3 take variant 0 as it is. Other modes take variant 1, weight it and cut off
        // the fraction, so 7 with weight 0.5 gives 3. The mark is returned before the weighting.
        const unsigned wert = st->gib_vu_anzahl(dk, modus_2_3 ? 0 : 1);
        if (modus_2_3 || wert == kUnbestimmt) return QVariant(wert);
        return QVariant(static_cast<unsigned>(wert * st->gib_gewichtung(norm)));
    }
    // The count passes through nur_fnn() as a double and is cast back; whole numbers of this size,
    // the mark included, survive that unchanged.
    case 425: return QVariant(static_cast<unsigned>(nur_fnn(st->gib_vu_anzahl(dk, 3))));
    case 429: return QVariant(st->gib_vu_anzahl(dk, norm));
    case 493: return QVariant(st->gib_vu_anzahl(dk, 4));
    case 119: {
        const unsigned wert = st->gib_vu_stationen(dk, 0);
        // Only version 1 has a fallback: if the count is missing, the stations are counted from
        // the stages. Other versions show the mark as it comes.
        if (fkundenversion != 1 || wert != kUnbestimmt) return QVariant(wert);
        QSet<QString> namen;
        for (CVersorgungsstufen* vu : stufen_in_klasse(st, dk, true))
            namen.insert(vu->gib_sttext() + vu->gib_stkennung());
        // The set holds text and id joined together, so two relevant stages of the same station
        // count once. A fault without a matching stage gives 0.
        return QVariant(static_cast<unsigned>(namen.size()));
    }
    case 120: return st->gib_vu_mwmin(dk, norm);
    case 308: return gewichtet(st->gib_vu_mwmin(dk, 1));
    case 309: return gewichtet(st->gib_vu_mwmin(dk, 2));
    case 426: return st->gib_vu_mwmin(dk, 3);
    case 496: return st->gib_vu_mwmin(dk, 4);
    case 121: return st->gib_vu_wert(dk, norm);
    case 310: return gewichtet(st->gib_vu_wert(dk, 1));
    case 311: return gewichtet(st->gib_vu_wert(dk, 2));
    case 427: return nur_fnn(st->gib_vu_wert(dk, 3));
    case 498: return st->gib_vu_wert(dk, 4);
    case 122: return gewichtet(st->gib_vu_wert_gefiltert(dk, 1));
    case 428: return nur_fnn(st->gib_vu_wert_gefiltert(dk, 3));
    case 430: return st->gib_vu_wert_gefiltert(dk, norm);
    case 494: return st->gib_vu_wert_gefiltert(dk, 4);
    case 123: return st->gib_vu_stationenmin(dk, 0);

    // record, network and key
    case 84: return QVariant(st->gib_iddatenbank());
    // A letter code for the schema of the network record. Without a plain network record the cell
    // stays empty, while an unknown schema is shown as an error text.
    case 86: {
        const std::shared_ptr<CGGDatensatz> netz = netzsatz();
        if (!netz) return {};
        switch (netz->gib_schema()) {
        case 0: return text(QStringLiteral("A"));
        case 1: return text(QStringLiteral("B"));
        case 4: return text(QStringLiteral("I"));
        case 2: return text(QStringLiteral("OA"));
        case 3: return text(QStringLiteral("OB"));
        default: return text(QStringLiteral("Fehlerhafter EModus für Erfassungsmodus!"));
        }
    }
    case 93: {
        const std::shared_ptr<CGGDatensatz> netz = netzsatz();
        return netz ? text(netz->gib_beschreibung()) : QVariant();
    }
    case 95: {
        // The base record is enough here, so this cell is filled even for records that are no
        // plain network data record and leave column 93 empty.
        std::shared_ptr<CGGDatensatzBasis> basis = st->gib_netz();
        return basis ? text(gib_spannungsgruppe_text(basis->gib_schluessel_wert().spgruppe)) : QVariant();
    }
    // Columns 96 to 98 read the key of the list row, while 462 to 464 read the key of the fault
    // itself. The two groups must not be merged, as the row may carry other values than the fault.
    case 96: return text(gib_netzart_bezeichnung(static_cast<ENetzart>(zeile.netzart)));
    case 97: return text(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(zeile.sternpunkt)));
    case 98: return text(gib_erdschluss_bezeichnung(static_cast<EErdschlusserfassung>(zeile.erdschluss)));
    case 462: return text(gib_netzart_bezeichnung(st->schluessel().netzart));
    case 463: return text(gib_sternpunkt_bezeichnung(st->schluessel().sternpunkt));
    case 464: return text(gib_erdschluss_bezeichnung(st->schluessel().erdschluss));
    // The cause is looked up in the fault's own catalogue, so katalogtext() with its fixed
    // catalogue name does not fit. A missing catalogue, code or entry gives an empty text.
    case 100: {
        CInfoBasis* katalog = st->gib_anlasskatalog();
        const CQString code = CQString(QString::fromLatin1(st->gib_anlass_text().c_str()));
        if (!katalog || code.isEmpty() || !katalog->existiert_code(code, false)) return text(QString());
        return text(katalog->gib_kurztext(code));
    }
    case 567: return text(katalogtext("Stoerungsanlass EDFS", st->gib_anlass_edfs()));
    case 104:
        // Tested before the cast to the enum, so that the mark is not looked up as a voltage
        // group.
        if (static_cast<unsigned>(st->gib_hr()) == kUnbestimmt) return {};
        return text(katalogtext("Spannungsgruppe_DE",
                                gib_vdn_spannungsgruppe_code(static_cast<ESpannungsgruppe>(st->gib_hr()))));
    case 238:
    case 239: {
        const int wert = id == 238 ? st->gib_anzahl_awe() : st->gib_anzahl_ausloesungen();
        // Both the mark and negative numbers count as not recorded; 0 is a real value and is
        // shown.
        if (static_cast<unsigned>(wert) == kUnbestimmt || wert < 0) return {};
        return QVariant(wert);
    }
    case 99: return zeit_geprueft(st->gib_ta(), true, lauf);
    // Weekday of the start. The date is used only if the clock fields are valid; Qt gives 0 for a
    // date that does not exist, such as 31 February, and the range test then leaves the cell
    // empty.
    case 422: {
        if (!gueltig(st->gib_ta())) return {};
        const CZeitVDN& ta = st->gib_ta();
        const bool uhr = QTime::isValid(ta.gib_stunde(), ta.gib_minute(), ta.gib_sekunde(), ta.gib_millisek());
        const int tag = uhr ? QDate(ta.gib_jahr(), ta.gib_monat(), ta.gib_tag()).dayOfWeek() : 0;
        if (tag < 1 || tag > 7) return {};
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so Wednesday, 3, reads index 2.
        return text(lauf.texte ? lauf.texte->tage[tag - 1] : gib_texte().tage[tag - 1]);
    }
    case 319: return zeit_geprueft(st->gib_te(), false, lauf);
    // Modes 0, 2 and 3 leave effect and fault type empty, which differs from the empty text that a
    // missing code gives in the other modes.
    case 101: return modus_2_3 || st->gib_erfassungsmodus() == 0
                         ? QVariant()
                         : text(katalogtext("Stoerungsauswirkung", st->gib_auswirkung_code()));
    case 102: return modus_2_3 || st->gib_erfassungsmodus() == 0
                         ? QVariant()
                         : text(katalogtext("Fehlerart", st->gib_fehlerart_code()));
    case 103:
        // In modes 0 and 2 the answer is yes without looking at the code; mode 3 is not included
        // and goes by the code.
        if (st->gib_erfassungsmodus() == 0 || st->gib_erfassungsmodus() == 2) return jn(true);
        return jn(st->gib_unterbrechung_code() == "1");
    case 492: return jn(st->gib_spannungseinbruch_code() == "1");
    case 259: return jn(st->pruefe_anlass_kategorie());
    case 301:
        // Where the mode rule holds, yes is replaced by the catalogue text of the code; otherwise
        // the cell shows a plain yes or no.
        if (st->gilt_modusregel(true))
            return st->ist_hoehere_gewalt() ? text(katalogtext("Hoehere Gewalt", st->gib_hg_code())) : jn(false);
        return jn(st->ist_hoehere_gewalt());
    case 164: return text(st->gib_naturkatastrophe());
    case 108: {
        const int status = st->gib_pruefstatus_vdn();
        // Holds its own texts only if the run brings none. It must be a named variable of this
        // block, because t below may refer to it until the return.
        const SStoelisteTexte eigene = lauf.texte ? SStoelisteTexte() : gib_texte();
        const SStoelisteTexte& t = lauf.texte ? *lauf.texte : eigene;
        if (status == 2) return text(t.fehler);
        if (status == 0) return text(t.ungeprueft);
        // Reached for a status other than 0 and 2: a closed fault is "ok", an open one only
        // "formal ok".
        return text(st->ist_geschlossen() ? t.ok : t.formal_ok);
    }
    case 109: return text(st->gib_userersteaenderung());
    // The change times and the check time go straight to zeitzelle(): they skip the year limit of
    // gueltig() and are never turned into millisecond text.
    case 110: return zeitzelle(st->gib_zeitersteaenderung(), lauf);
    case 112: return text(st->gib_userletzteaenderung());
    case 113: return zeitzelle(st->gib_zeitletzteaenderung(), lauf);
    case 400: return text(st->gib_userpruefung());
    case 401: return zeitzelle(st->gib_zeitpruefung(), lauf);
    case 114: return jn(st->ist_vdnrelevant(false));
    case 115: return jn(st->ist_geschlossen());
    // The answer is turned round: a "1" in the switch text means the check is off, so the column
    // shows no. Columns 199, 200 and 201 read positions 2, 0 and 1, not 0, 1 and 2.
    case 199: return jn(!plausi_aus(st->gib_keine_plausi(), 2));
    case 200: return jn(!plausi_aus(st->gib_keine_plausi(), 0));
    case 201: return jn(!plausi_aus(st->gib_keine_plausi(), 1));
    case 111:
    case 124:
    case 157:
    case 160:
    case 230:
    case 406: {
        // These values are asked from the data interface of the evaluation by column id; without
        // an interface the cells stay empty.
        CDatenInterface* daten = gib_auswertungs_daten_interface();
        return daten ? daten->gib_stoerungswert(id) : QVariant();
    }
    case 125: return text(st->gib_bemerkung());
    case 337: return text(st->gib_bemerkung2());
    case 126: return text(st->gib_leitsystem());
    case 127: {
        // -1 stands for no entry. Version 24 shows the number itself, the others the text that
        // belongs to it.
        const int einsatz = st->gib_vadroideinsatz();
        if (einsatz == -1) return {};
        return fkundenversion == 24 ? QVariant(einsatz) : text(gib_schluesseltext(einsatz));
    }
    case 128:
        // The column has two meanings: a number for version 24, with -1 left empty, and for the
        // others the same text as column 169.
        if (fkundenversion != 24) return text(st->gib_droenmel_betriebsstelle());
        return st->gib_vadroidegebiet() == -1 ? QVariant() : QVariant(st->gib_vadroidegebiet());
    case 130: return text(st->gib_verantwortlicher_bez());
    case 131: return text(st->gib_verantwortlicher_tel());
    case 135: return QVariant(st->gib_vadroausfall());
    // Paired ids read the same field; the catalogue offers 136 to 138 to versions 1 and 29 and 161
    // to 163 to version 2.
    case 136: case 161: return jn(st->ist_vadrol1());
    case 137: case 162: return jn(st->ist_vadrol2());
    case 138: case 163: return jn(st->ist_vadrol3());
    case 139: return jn(st->ist_vadrom());
    case 140: return jn(st->ist_vadroaus());
    case 141: return jn(st->ist_vadrot1());
    case 142: return jn(st->ist_vadrozwang());
    case 143: return jn(st->ist_vadroueber());
    case 144: return jn(st->ist_vadrousausl());
    case 145: return jn(st->ist_vadroerflprobesch());
    case 146: return jn(st->ist_vadrokutastung());
    case 147: return jn(st->ist_vadrodiffschutz());
    case 148: return jn(st->ist_vadrobuchholz());
    case 149: return jn(st->ist_vadrossschutz());
    case 150: return jn(st->ist_vadroueberstrtrafo());
    case 151: return text(st->gib_vadromitarbeiter());
    case 152: return text(st->gib_vadrofomess());
    case 153: return text(st->gib_vadrouebergriff());
    case 154: return text(st->gib_murvask_meldestelle());
    case 155: return zeit_geprueft(st->gib_murvask_eintreffen(), false, lauf);
    case 156: return zeit_geprueft(st->gib_murvask_bekanntgabe(), false, lauf);
    case 158: return text(st->gib_murvask_kuppel());
    case 159: return text(st->gib_murvask_ortung());
    case 169: return text(st->gib_droenmel_betriebsstelle());
    case 171: return text(st->gib_mostatus());
    case 172: return text(st->gib_motext());
    case 173: return text(st->gib_moart());
    // Version 24 sees the description here, the others the number, which column 459 shows in each
    // version.
    case 286: return text(fkundenversion == 24 ? st->gib_kokrs_bez() : st->gib_kokrs_nr());
    case 459: return text(st->gib_kokrs_nr());
    case 297: return text(st->gib_morbrinkeyleitung());
    case 298: return text(st->gib_morbrinleitung());
    case 299: return text(st->gib_suldrakkeyuw());
    case 300: return text(st->gib_suldrakuw());
    case 313: return text(st->gib_netzbereich());
    case 294: return jn(st->gib_murvask_zwangslage() != 0);
    case 295: return jn(st->gib_murvask_meldung() != 0);
    case 320: return jn(st->ist_murvask_eintreffen_vor_vu());
    case 321:
    case 322: {
        const int wert = id == 321 ? st->gib_murvask_fehlbedienung_leitst() : st->gib_murvask_fehlbedienung_kunde();
        // Three answers: 1 is yes, 0 is no, and any other value gives fspace, so an open question
        // does not look like a no.
        return text(wert == 1 ? fsja : wert == 0 ? fsnein : fspace);
    }
    case 323: return text(st->gib_murvask_fehlbedienung_text());
    case 174: return QVariant(static_cast<int>(st->gib_fehlerorte().size()));
    // Counts the relevant stages. If the run's duration filter holds the mark, no filter is set
    // and the duration class is not tested.
    case 206: {
        int anzahl = 0;
        for (CVersorgungsstufen* vu : st->gib_versorgungsstufen())
            if (vu && vu->ist_vdnrelevant() &&
                (lauf.vu_dauerfilter == static_cast<int>(kUnbestimmt) || vu->ist_dauer_in_klasse(dk)))
                ++anzahl;
        return QVariant(anzahl);
    }
    case 302: return zeit_geprueft(st->gib_vu_beginn(dk, 0), false, lauf);
    case 303: return zeit_geprueft(st->gib_vu_ende(dk, 0), false, lauf);
    case 362:
    case 363: {
        // Starts at the mark so that the first shorter duration replaces it, and lang starts at 0
        // for the same reason. Stages of 600 and 5400 seconds give ten minutes in column 362 and
        // ninety in 363; relevance and duration class play no part.
        unsigned kurz = kUnbestimmt;
        unsigned lang = 0;
        for (CVersorgungsstufen* vu : st->gib_versorgungsstufen()) {
            if (!vu) continue;
            kurz = std::min(kurz, vu->gib_dauer_sekunden());
            lang = std::max(lang, vu->gib_dauer_sekunden());
        }
        // Without a stage the mark is still there; it becomes 0, so both columns show a zero
        // duration.
        if (kurz == kUnbestimmt) kurz = 0;
        return text(dauertext(id == 362 ? kurz : lang));
    }
    case 240: return zahl_oder_leer(st->gib_fortimpedanz());
    case 384: return zahl_oder_leer(st->gib_ausgef_zevav());
    case 417: return QVariant(st->gib_c40_dauer_e());
    case 418: return QVariant(st->gib_c40_dauer_de());
    case 419: return QVariant(st->gib_c40_zevav_de());
    case 467:
        // The amount is shown only for relevant faults whose check did not end in error; otherwise
        // the cell is empty rather than 0.
        if (!st->ist_vdnrelevant(false) || st->gib_pruefstatus_vdn() == 2) return {};
        return QVariant(st->gib_netzentgeltverlust());
    case 389: {
        // If the run has loaded the faults with documents beforehand, a lookup in that set is
        // enough; otherwise each cell asks the database.
        if (lauf.mit_dokumenten) return jn(lauf.dokumente.contains(st->gib_iddatenbank()));
        CIDataBase* db = gib_zevav_datenbank();
        if (!db) return jn(false);
        bool hat = false;
        const CQString fehler = db->read_from_db(st, hat);
        // A failed read is logged and the cell says no, so one unreadable fault does not stop the
        // list.
        if (!fehler.isEmpty()) CQCat::gib_instanz()->error(fehler);
        return jn(fehler.isEmpty() && hat);
    }
    case 414: {
        const std::shared_ptr<CGGDatensatz> netz = netzsatz();
        // The name only decides whether something is shown; the text itself comes from the number
        // in the network's key.
        if (!netz || netz->gib_name().isEmpty()) return text(QString());
        return text(CVDNmisc::gib_instanz()->gib_text(netz->gib_schluessel_wert().evunummer, true));
    }
    case 491: {
        const CQString nummer = st->gib_hr_NB();
        // An empty number is not looked up. If the number has no name it is shown alone, otherwise
        // as number, blank and name.
        const CQString name = nummer.isEmpty() ? CQString() : CVDNmisc::gib_instanz()->gib_text(nummer, true);
        return text(name.isEmpty() ? QString(nummer) : nummer + QStringLiteral(" ") + name);
    }
    case 561: return QVariant(gib_monetarisierungsfaktor(static_cast<int>(st->gib_jahr())));
    case 411: {
        const int auswahl = static_cast<int>(kUnbestimmt);
        // With preloaded repercussions they are handed in, otherwise the fault finds them itself.
        // Either way the mark means that there are none.
        const int gruppe = lauf.mit_rueckwirkungen ? st->gib_rueckwirkung_spannungsgruppe(auswahl, lauf.rueckwirkungen)
                                                   : st->gib_rueckwirkung_spannungsgruppe(auswahl);
        return jn(static_cast<unsigned>(gruppe) != kUnbestimmt);
    }
    case 412: return jn(st->hat_initiierende_stoerung());
    case 468: return jn(st->ist_aggregateinsatz());
    case 544: return jn(st->ist_hg_verwendet());
    case 566: return text(st->gib_verursacher());
    default: return {};
    }
}

// ---- the first fault location ----

QVariant CAuswertStoeliste::gib_zelle_fehlerort(int32_t id, CStoerung* st, const SStoelisteLauf&)
{
    CVDNFehlerort* fe = st->gib_erster_fehlerort();
    // A fault without a location leaves all columns of this level empty.
    if (!fe) return {};
    auto jn = [this](bool b) { return QVariant(QString(b ? fsja : fsnein)); };
    const bool pelmora = fkundenversion == 1;
    switch (id) {
    case 178:
    case 565: {
        // 178 describes the first location and 565 the second. The size is tested before the
        // second is fetched; with a single location 565 stays empty.
        CVDNFehlerort* ort = id == 178 ? fe : (st->gib_fehlerorte().size() >= 2 ? st->gib_fehlerort_nr(1) : nullptr);
        if (!ort) return {};
        CInfoBasis* katalog = ort->gib_fehlerort_katalog();
        const CQString code = CQString(QString::fromLatin1(ort->gib_vdn_code().c_str()));
        if (!katalog || !katalog->existiert_code(code, false)) return text(QString());
        return text(katalog->gib_kurztext(code));
    }
    case 258: return text(QString::fromLatin1(fe->gib_vdn_code().c_str()));
    case 568: return text(QString::fromLatin1(fe->gib_edfs_code().c_str()));
    case 179: return text(katalogtext("Ausfallart", fe->gib_ausfallart_code()));
    case 183: return text(katalogtext("Fehlerursache", fe->gib_ursache_code()));
    case 180: {
        const double stunden = fe->gib_ausdauer();
        if (stunden == kUnbestimmtD) return {};
        // Hours become whole seconds, so 0.25 gives 900. Rounding matters because a product
        // slightly below a whole second would lose that second in the cast.
        return text(dauertext(static_cast<unsigned>(std::llround(stunden * 3600.0))));
    }
    case 257: return QVariant(fe->gib_ausdauer());
    // The mark is kept as it is, not multiplied by 60; real values become minutes, 1.5 giving 90.
    // Unlike 180, columns 257 and 405 pass the mark on as a number.
    case 405: return QVariant(fe->gib_ausdauer() == kUnbestimmtD ? kUnbestimmtD : fe->gib_ausdauer() * 60.0);
    case 181: {
        const unsigned n = fe->gib_schaden();
        // A value other than 0 and 1 shows "?", so damage that was not recorded is not taken for
        // none.
        return text(n == 0 ? QStringLiteral("N") : n == 1 ? QStringLiteral("J") : QStringLiteral("?"));
    }
    case 184: return text(fe->gib_betriebsmittelkenn());
    case 185: return text(fe->gib_betriebsmittelname());
    // Version 1 keeps two parts in this field and shows the second; the others show the field
    // whole.
    case 186: return text(pelmora ? nach_tab(fe->gib_uwsw()) : QString(fe->gib_uwsw()));
    case 187: return text(fe->gib_netzgrp());
    case 188: return text(fe->gib_stkabk());
    case 189: return text(fe->gib_stknam());
    case 190:
    case 191: {
        const QString t = id == 190 ? fe->gib_zwischenstat() : fe->gib_undstat();
        if (!pelmora) return text(t);
        // For version 1 the part depends on the voltage: low voltage reads before the tab, the
        // rest after it. Columns 317 and 318 below take the part before the tab in both cases.
        return text(st->ist_niederspannung() ? vor_tab(t) : nach_tab(t));
    }
    case 317:
    case 318: {
        const QString t = id == 317 ? fe->gib_zwischenstat() : fe->gib_undstat();
        return text(pelmora ? vor_tab(t) : t);
    }
    case 192: return text(fe->gib_ort());
    case 193: return text(fe->gib_strasse());
    case 194: return jn(fe->ist_strategie());
    case 195:
    case 346:
        // The damage list is built only if a number of damages is recorded; 346 differs from 195
        // in the last argument alone.
        return text(fe->hat_schadenanzahl() ? CAuswertFortliste::gib_schadenliste(*fe, id == 346) : QString());
    case 526: return text(fe->gib_meldnum());
    case 538: return text(fe->gib_schutz_fehlerorter());
    case 539: return text(fe->gib_schutz_uebergriff());
    case 545: return text(fe->gib_plz());
    case 546: return text(fe->gib_gemeindeschluessel());
    case 547: {
        // For version 1 at low voltage the first part of gib_zwischenstat() takes precedence; if
        // it is empty, the usual field answers as for the others.
        if (pelmora && st->ist_niederspannung()) {
            const QString vor = vor_tab(fe->gib_zwischenstat());
            if (!vor.isEmpty()) return text(vor);
        }
        return text(fe->gib_gemeinde());
    }
    default: return {};
    }
}

// ---- customer classes and the first stage ----

QVariant CAuswertStoeliste::gib_zelle_stufe(int32_t id, CStoerung* st, const SStoelisteLauf& lauf)
{
    // The customer class columns are answered first, since they sum over the whole fault and must
    // not depend on a first stage being there.
    const int dk = lauf.dauerklasse;
    switch (id) {
    case 509: return QVariant(gib_stoerung_rt_r_s(st, dk, 0));
    case 510: return QVariant(gib_stoerung_rt_r_i(st, dk, 0));
    case 511: return QVariant(gib_stoerung_rt_r_l(st, dk, 0));
    case 512: return QVariant(gib_stoerung_rt_k_e(st, dk, 0));
    case 513: return QVariant(gib_stoerung_rt_k_h(st, dk, 0));
    case 514: return QVariant(gib_stoerung_rt_k_g(st, dk, 0));
    case 515: return QVariant(gib_stoerung_rt_k_l(st, dk, 0));
    case 516: return QVariant(gib_stoerung_rt_k_s(st, dk, 0));
    case 517: return QVariant(gib_stoerung_rt_r_s_min(st, dk, 0));
    case 518: return QVariant(gib_stoerung_rt_r_i_min(st, dk, 0));
    case 519: return QVariant(gib_stoerung_rt_r_l_min(st, dk, 0));
    case 520: return QVariant(gib_stoerung_rt_k_e_min(st, dk, 0));
    case 521: return QVariant(gib_stoerung_rt_k_h_min(st, dk, 0));
    case 522: return QVariant(gib_stoerung_rt_k_g_min(st, dk, 0));
    case 523: return QVariant(gib_stoerung_rt_k_l_min(st, dk, 0));
    case 524: return QVariant(gib_stoerung_rt_k_s_min(st, dk, 0));
    case 525: return text(st->gib_vu_betroffene_nb(dk, 0));
    // Other ids need the first stage and go on below.
    default: break;
    }

    // The order of the two tests matters: front() may be called only on a list that is not empty,
    // and its entry may still be null.
    if (st->gib_versorgungsstufen().empty() || !st->gib_versorgungsstufen().front()) return {};
    CVersorgungsstufen* vu = st->gib_versorgungsstufen().front();
    auto jn = [this](bool b) { return QVariant(QString(b ? fsja : fsnein)); };
    const bool modus_2_3 = st->gib_erfassungsmodus() == 2 || st->gib_erfassungsmodus() == 3;
    switch (id) {
    case 210: return zeit_geprueft(vu->gib_beginn_direkt(), true, lauf);
    case 211: return zeit_geprueft(vu->gib_ende_direkt(), true, lauf);
    case 212: {
        // With millisecond text the duration is worked out from start and end, as the stored one
        // is in whole seconds: 10:00:00.250 to 10:00:01.750 gives 1500 ms, so 1.5. If either time
        // is invalid, the cell is an empty text.
        if (zeit_als_text(lauf)) {
            const CZeitVDN& b = vu->gib_beginn_direkt();
            const CZeitVDN& e = vu->gib_ende_direkt();
            if (!gueltig(b) || !gueltig(e)) return text(QString());
            const double sekunden =
                b.gib_qdatetime().msecsTo(e.gib_qdatetime()) / 1000.0;
            return text(formatiere_dauer_sekunden(sekunden, true, true));
        }
        return text(dauertext(vu->gib_dauer_sekunden()));
    }
    // The decimal divisor avoids whole-number division: 5400 seconds give 1.5 hours here and 90
    // minutes in column 402.
    case 231: return QVariant(vu->gib_dauer_sekunden() / 3600.0);
    case 402: return QVariant(vu->gib_dauer_sekunden() / 60.0);
    case 213: return QVariant(vu->gib_unterbr_wirkleistung_direkt());
    case 214: return QVariant(vu->gib_unterbr_scheinleistung());
    case 215: return QVariant(vu->gib_anz_unterbr_kunden_geregelt());
    case 216: return QVariant(vu->gib_anz_unterbr_stationen_direkt());
    case 217: return QVariant(vu->gib_ausgef_mwmin());
    case 218: return QVariant(vu->gib_ausgef_mvamin());
    case 219: return QVariant(vu->gib_ausgef_kundenmin());
    case 220: return QVariant(vu->gib_ausgef_stationenmin());
    case 221: return text(vu->gib_stkennung());
    case 222: return text(vu->gib_sttext());
    case 223:
    case 404: return text(vu->gib_droenmel_station_text());
    case 314: return text(vu->gib_uw());
    case 315: return text(vu->gib_abgang());
    case 316: return text(vu->gib_gemeinde());
    case 338: return text(vu->gib_kundenname());
    case 388: return text(vu->gib_gemeindeschluessel());
    case 454: return text(vu->gib_ts_nummer());
    case 455: return text(vu->gib_ts_name());
    case 224: return jn(vu->gib_vutyp() == 1);
    case 312:
        // Modes 2 and 3 get yes or no for type 1, as column 224 does; the others get the name of
        // the type, which also depends on voltage level and mode.
        if (modus_2_3) return jn(vu->gib_vutyp() == 1);
        return text(gib_vutyp_name(vu->gib_vutyp(), st->gib_spannungsebene(), st->gib_erfassungsmodus()));
    default: return {};
    }
}

// ---- own columns ----

QVariant CAuswertStoeliste::gib_zelle_status(int32_t id, CStoerung* st, const SStoelisteLauf& lauf)
{
    // Status columns are told apart by their distance from u_plausi_start.
    const int n = id - u_plausi_start;
    switch (n) {
    case 0: {
        const SStoelisteTexte eigene = lauf.texte ? SStoelisteTexte() : gib_texte();
        const SStoelisteTexte& t = lauf.texte ? *lauf.texte : eigene;
        // Every check status but 2 counts as ok here, even 0, which column 108 shows as unchecked.
        return text(st->gib_pruefstatus_vdn() != 2 ? t.ok : t.fehler);
    }
    case 469:
    case 470:
    case 471: {
        // The distances 469 to 471 become the last argument 0 to 2, so the three cases must stay
        // consecutive.
        const double wert = st->gib_vu_energie({}, lauf.dauerklasse, n - 469);
        if (wert == kUnbestimmtD) return text(QString());
        return QVariant(wert);
    }
    default: return text(QString());
    }
}

// ---- columns of the extra fault table ----

QVariant CAuswertStoeliste::gib_zelle_zusatz(int32_t id, CStoerung* st)
{
    // Without the table description or a report on this fault there is nothing to read. Testing
    // hat_meldung() first also protects the pointer used two lines below.
    if (!fstoer_tabelle || !st->hat_meldung()) return text(QString());
    // The column number is the id less ioff_meld, so the ids of this block follow the column order
    // of the table; a column moved there shifts what an id shows.
    const unsigned int spalte = static_cast<unsigned int>(id - ioff_meld);
    const CDBDaten& daten = st->gib_meldung()->gib_daten();
    // The stored type decides how the field is read: 21 as a time, 18 as text. Other types give an
    // empty text, so a new type needs its own case here.
    switch (fstoer_tabelle->gib_datentyp(spalte)) {
    case 21: {
        const CZeitVDN zeit = daten.gib_zeit(spalte);
        // An invalid time gives an empty text here, where zeit_geprueft() gives an empty cell;
        // valid times are converted without the run's cache.
        return gueltig(zeit) ? QVariant(zeit.gib_qdatetime()) : text(QString());
    }
    case 18: return text(daten.gib_string(spalte));
    default: return text(QString());
    }
}
