/*
 * Implements how keys are matched, ordered, compared and transported. Two relations stand side by
 * side: passt_zu lets an unset field match whatever the other side holds, while operator< and
 * operator== take unset values literally. Ordering runs through vergleiche and equality through
 * reihung, so both must cover the same fields. A field added to the key therefore has to be
 * entered in reihung, vergleiche, passt_zu and the two rpc methods alike. The functions at the end
 * forward the network selection to the store kept with the network list.
 */
#include "zevav/evaluations/caschluessel.h"

#include "zevav/model/netzliste.h"
#include "zevav/model/cschluessel.h"

#include "o2_zevav_auswertung.pb.h"

#include <tuple>

ORV_KLASSE_DEF(CASchluessel, CObjekt)

namespace {

// Only 99999999 is a wildcard here; 0 is an ordinary value. 0 against 5 fails, 99999999 against 5
// matches.
bool zahl_passt(int32_t a, int32_t b)
{
    return a == CASchluessel::NICHT_GESETZT || b == CASchluessel::NICHT_GESETZT || a == b;
}

// For fields whose unset value is 0. The 64-bit parameters take seq as well as the 32-bit jahr and
// modus without loss.
bool null_passt(int64_t a, int64_t b)
{
    return a == 0 || b == 0 || a == b;
}

bool text_passt(const QString& a, const QString& b)
{
    return a.isEmpty() || b.isEmpty() || a == b;
}

std::string utf8(const QString& text)
{
    // The length is passed along explicitly, so a zero character inside the text does not cut it
    // short.
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

CQString aus_utf8(const std::string& text)
{
    return CQString(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

}  // namespace

CASchluessel::CASchluessel() = default;

// Region and standort stay empty and so match any text in passt_zu. Setting stime to NICHT_GESETZT
// matters: the member default 0 would match only stime 0 or an unset one, whereas this key also
// matches a row with stime 5.
CASchluessel::CASchluessel(const CSchluessel& netzschluessel)
    : spgruppe(static_cast<int32_t>(netzschluessel.spgruppe)),
      sternpunkt(static_cast<int32_t>(netzschluessel.sternpunkt)),
      erdschluss(static_cast<int32_t>(netzschluessel.erdschluss)),
      evunummer(netzschluessel.evunummer),
      netz_nr(netzschluessel.netz_nr),
      netzart(static_cast<int32_t>(netzschluessel.netzart)),
      jahr(netzschluessel.jahr),
      stime(NICHT_GESETZT)
{
}

CASchluessel::CASchluessel(const CASchluessel& other) = default;
CASchluessel& CASchluessel::operator=(const CASchluessel& other) = default;
CASchluessel::~CASchluessel() = default;

void CASchluessel::ausgabe(std::ostream&) const {}

// Symmetric but not transitive: a key with unset spgruppe matches both spgruppe 1 and spgruppe 2,
// which do not match each other. It therefore cannot serve as the order or equality of a map.
bool CASchluessel::passt_zu(const CASchluessel& o) const
{
    return null_passt(seq, o.seq) && zahl_passt(spgruppe, o.spgruppe)
        && zahl_passt(sternpunkt, o.sternpunkt) && zahl_passt(erdschluss, o.erdschluss)
        && zahl_passt(netzart, o.netzart) && zahl_passt(stime, o.stime)
        && zahl_passt(upar, o.upar) && zahl_passt(upar1, o.upar1)
        && zahl_passt(upar2, o.upar2) && zahl_passt(upar3, o.upar3)
        && null_passt(jahr, o.jahr) && null_passt(modus, o.modus)
        && text_passt(evunummer, o.evunummer) && text_passt(region, o.region)
        && text_passt(standort, o.standort) && text_passt(netz_nr, o.netz_nr)
        && text_passt(spar, o.spar);
}

namespace {

// The fields in the order of comparison; texts as QString so that Qt's
// operator< and operator== on QString decide.
auto reihung(const CASchluessel& s)
{
    // The tuple holds references into the key, not copies, so it must not outlive the key it was
    // built from.
    return std::tie(s.seq, s.jahr, s.stime, static_cast<const QString&>(s.evunummer),
                    static_cast<const QString&>(s.region), static_cast<const QString&>(s.standort),
                    static_cast<const QString&>(s.netz_nr), s.spgruppe, s.netzart, s.sternpunkt,
                    s.erdschluss, s.modus, static_cast<const QString&>(s.spar), s.upar, s.upar1,
                    s.upar2, s.upar3);
}

template <typename T>
int drei(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// One comparison per text, the order of QString's operator<. Texts copied
// from one network key share their data: equal without reading them.
int drei(const CQString& a, const CQString& b)
{
    if (a.size() == b.size() && (a.size() == 0 || a.constData() == b.constData())) return 0;
    return QString::compare(a, b, Qt::CaseSensitive);
}

// Three-way comparison in the order of reihung.
int vergleiche(const CASchluessel& a, const CASchluessel& b)
{
    // Each step stores its result in r, and the chain stops at the first non-zero one. With equal
    // seq and jahr 2019 against 2020, r is -1 and no later field is read.
    int r;
    if ((r = drei(a.seq, b.seq)) || (r = drei(a.jahr, b.jahr)) || (r = drei(a.stime, b.stime)) ||
        (r = drei(a.evunummer, b.evunummer)) || (r = drei(a.region, b.region)) ||
        (r = drei(a.standort, b.standort)) || (r = drei(a.netz_nr, b.netz_nr)) ||
        (r = drei(a.spgruppe, b.spgruppe)) || (r = drei(a.netzart, b.netzart)) ||
        (r = drei(a.sternpunkt, b.sternpunkt)) || (r = drei(a.erdschluss, b.erdschluss)) ||
        (r = drei(a.modus, b.modus)) || (r = drei(a.spar, b.spar)) || (r = drei(a.upar, b.upar)) ||
        (r = drei(a.upar1, b.upar1)) || (r = drei(a.upar2, b.upar2)))
        return r;
    return drei(a.upar3, b.upar3);
}

}  // namespace

bool CASchluessel::operator<(const CASchluessel& other) const
{
    return vergleiche(*this, other) < 0;
}

bool CASchluessel::operator==(const CASchluessel& other) const
{
    return reihung(*this) == reihung(other);
}

void CASchluessel::rpcSerialize(o2_zevav::MCASchluessel& n) const
{
    // Unset numbers travel as 99999999, so the receiver gets the same wildcards back.
    n.set_spgruppe(spgruppe);
    n.set_sternpunkt(sternpunkt);
    n.set_erdschluss(erdschluss);
    n.set_evunummer(utf8(evunummer));
    n.set_region(utf8(region));
    n.set_standort(utf8(standort));
    n.set_netz_nr(utf8(netz_nr));
    n.set_netzart(netzart);
    n.set_jahr(jahr);
    // The cast keeps the bits: -1 is sent as the largest 64-bit value and becomes -1 again in
    // rpcDeserialize.
    n.set_seq(static_cast<uint64_t>(seq));
    n.set_stime(stime);
    n.set_modus(modus);
    n.set_upar(upar);
    n.set_upar1(upar1);
    n.set_upar2(upar2);
    n.set_upar3(upar3);
    n.set_spar(utf8(spar));
}

void CASchluessel::rpcDeserialize(const o2_zevav::MCASchluessel& n)
{
    spgruppe = n.spgruppe();
    sternpunkt = n.sternpunkt();
    erdschluss = n.erdschluss();
    evunummer = aus_utf8(n.evunummer());
    region = aus_utf8(n.region());
    standort = aus_utf8(n.standort());
    netz_nr = aus_utf8(n.netz_nr());
    netzart = n.netzart();
    jahr = n.jahr();
    seq = static_cast<int64_t>(n.seq());
    stime = n.stime();
    modus = n.modus();
    upar = n.upar();
    upar1 = n.upar1();
    upar2 = n.upar2();
    upar3 = n.upar3();
    spar = aus_utf8(n.spar());
}

// The network selection lives with the network records that read it.
void setze_netzauswahl(const std::vector<std::shared_ptr<CGGDatensatzBasis>>& netze, bool keine_auswahl)
{
    setze_auswertungsnetze(netze, keine_auswahl);
}

const std::vector<std::shared_ptr<CGGDatensatzBasis>>& gib_netzauswahl() { return gib_auswertungsnetze(); }

bool ist_keine_netzauswahl() { return gib_auswertungsnetze_merker(); }
