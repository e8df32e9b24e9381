/*
 * Implements the key that identifies a network by year, operator, network number, voltage group
 * and technical attributes. It offers three ways to relate two keys: exact equality over eight
 * values, a tolerant match in which unset values fit anything, and a descending sort order.
 * Further methods turn the enum values into codes and display texts and back, and copy the key to
 * and from a protocol message. The key also holds pointers to input fields, through which it
 * passes on a write protection; these pointers play no part in comparisons or messages.
 */
#include "zevav/model/cschluessel.h"

#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "o2_util.pb.h"

#include <QCoreApplication>

#include <ostream>
#include <tuple>

ORV_KLASSE_DEF(CSchluessel, CObjekt)

namespace {

// Marks a numeric part as not set; zahl_passt lets it match every number, so 99999999 fits 3,
// while 3 does not fit 4.
constexpr int NICHT_GESETZT = 99999999;

bool zahl_passt(int a, int b) { return a == NICHT_GESETZT || b == NICHT_GESETZT || a == b; }

bool text_passt(const CQString& a, const CQString& b) { return a.isEmpty() || b.isEmpty() || a == b; }

// Builds the tuple that operator== compares. It holds its own copies of the texts, so it does not
// depend on the key once returned. A value left out here no longer counts for equality.
auto teile(const CSchluessel& s)
{
    return std::make_tuple(s.jahr, QString(s.evunummer), QString(s.netz_nr), static_cast<int>(s.spgruppe),
                           static_cast<int>(s.sternpunkt), static_cast<int>(s.netzart),
                           static_cast<int>(s.erdseil), static_cast<int>(s.erdschluss));
}

}  // namespace

CSchluessel::CSchluessel() = default;

CSchluessel::CSchluessel(const CSchluessel& other) = default;

CSchluessel& CSchluessel::operator=(const CSchluessel& other) = default;

CSchluessel::~CSchluessel() = default;

void CSchluessel::ausgabe(std::ostream& os) const { schreibe(os); }

// Shared by ausgabe and operator<<, so both print the same short form: year, blank, network
// number.
void CSchluessel::schreibe(std::ostream& os) const { os << jahr << ' ' << netz_nr.toStdString(); }

// An unset value on either side matches, so this is not an equality: a key without network number
// fits both "1" and "2", which do not fit each other.
bool CSchluessel::passt_zu(const CSchluessel& other) const
{
    // The numbers first, then the network number, where keys of one
    // operator's year differ.
    return zahl_passt(spgruppe, other.spgruppe) && zahl_passt(sternpunkt, other.sternpunkt) &&
           zahl_passt(netzart, other.netzart) && zahl_passt(erdschluss, other.erdschluss) &&
           (jahr == 0 || other.jahr == 0 || jahr == other.jahr) && text_passt(netz_nr, other.netz_nr) &&
           text_passt(evunummer, other.evunummer);
}

// Unset values get no special treatment here: an empty network number equals only another empty
// one, unlike in passt_zu.
bool CSchluessel::operator==(const CSchluessel& other) const { return teile(*this) == teile(other); }

// The first differing value decides, in the order voltage group, operator, network number, year.
// With the rest equal, 2010 therefore sorts before 2006. Keys that differ only in other values,
// such as the neutral point, rank as equivalent although operator== tells them apart.
bool CSchluessel::operator<(const CSchluessel& other) const
{
    // The greater part first.
    if (spgruppe != other.spgruppe) return static_cast<int>(spgruppe) > static_cast<int>(other.spgruppe);
    if (evunummer != other.evunummer) return other.evunummer < evunummer;
    if (netz_nr != other.netz_nr) return other.netz_nr < netz_nr;
    return other.jahr < jahr;
}

// ---- VDN codes ----

std::string CSchluessel::gib_vdn_spannungsgruppe_text() const { return gib_vdn_spannungsgruppe_code(spgruppe); }

void CSchluessel::setze_vdn_spannungsgruppe(const std::string& code) { spgruppe = gib_vdn_spannungsgruppe(code); }

std::string CSchluessel::gib_netzart_text() const { return gib_vdn_netzart_code(netzart); }

void CSchluessel::setze_vdn_netzart(const std::string& code) { netzart = gib_vdn_netzart(code); }

std::string CSchluessel::gib_vdn_sternpunkt_text() const { return gib_vdn_sternpunkt_code(sternpunkt); }

void CSchluessel::setze_vdn_sternpunkt(const std::string& code) { sternpunkt = gib_vdn_sternpunkt(code); }

std::string CSchluessel::gib_vdn_erdschluss_text() const { return gib_vdn_erdschluss_code(erdschluss); }

void CSchluessel::setze_vdn_erdschluss(const std::string& code) { erdschluss = gib_vdn_erdschluss(code); }

// ---- texts ----

CQString CSchluessel::gib_spannung_sternpunkt_text() const
{
    return CQString(gib_spannung_text(spgruppe) + QLatin1Char(' ') + gib_sternpunkt_bezeichnung(sternpunkt));
}

CQString CSchluessel::gib_spannungsebene_text(bool uebersetzt) const
{
    // Stays in force for every voltage group without a case below.
    const char* ebene = "NS";
    switch (static_cast<int>(spgruppe)) {
    case 1: case 2: case 3: case 11: ebene = "MS"; break;
    // Group 4 depends on customer, country and year: outside Austria and for customers other than
    // 19 and 23, 2005 gives "HS" and 2006 gives "MS". An unset year 0 counts as before 2006.
    case 4: {
        const unsigned kunde = gib_kundenversion();
        ebene = (kunde == 19 || kunde == 23 || ist_oesterreich() || jahr < 2006) ? "HS" : "MS";
        break;
    }
    case 5: case 12: ebene = "HS"; break;
    case 6: case 7: case 13: ebene = gib_kundenversion() == 23 ? "HS" : "HoeS"; break;
    default: break;
    }
    return uebersetzt ? CQString(QCoreApplication::translate("QObject", ebene)) : CQString(ebene);
}

bool CSchluessel::ist_vollstaendig() const
{
    // Neutral point, network type and the earth values may be unset in a complete key.
    return !evunummer.isEmpty() && !netz_nr.isEmpty() && spgruppe != E_SPG_NICHT_GESETZT && jahr != 0;
}

// ---- bound input fields ----

CEingabeInterface* CSchluessel::gib_eingabe(int nummer) const
{
    // The range is tested before the cast, since a negative number would become a huge index.
    return nummer >= 0 && nummer < ANZAHL_EINGABEN ? feingaben[static_cast<size_t>(nummer)] : nullptr;
}

void CSchluessel::setze_eingabe(int nummer, CEingabeInterface* eingabe)
{
    if (nummer >= 0 && nummer < ANZAHL_EINGABEN) feingaben[static_cast<size_t>(nummer)] = eingabe;
}

void CSchluessel::melde_schreibschutz(bool schreibgeschuetzt) const
{
    try {
        for (CEingabeInterface* eingabe : feingaben)
            if (eingabe) eingabe->setze_schreibschutz(schreibgeschuetzt);
    } catch (...) {
        // A field that fails is left as it is, and so are those after it.
    }
}

// ---- protocol message ----

void CSchluessel::schreibe_in_nachricht(o2_zevav::MCSchluessel& nachricht) const
{
    nachricht.set_spgruppe(spgruppe);
    nachricht.set_sternpunkt(sternpunkt);
    nachricht.set_evunummer(evunummer.toStdString());
    nachricht.set_netz_nr(netz_nr.toStdString());
    nachricht.set_netzart(netzart);
    nachricht.set_erdseil(erdseil);
    nachricht.set_erdschluss(erdschluss);
    nachricht.set_jahr(jahr);
}

// Counterpart of schreibe_in_nachricht; both must cover the same eight fields for a key to survive
// the round trip. The enum numbers are cast as they arrive, and the bound input fields stay
// untouched.
void CSchluessel::lese_aus_nachricht(const o2_zevav::MCSchluessel& nachricht)
{
    spgruppe = static_cast<ESpannungsgruppe>(nachricht.spgruppe());
    sternpunkt = static_cast<ESternpunkt>(nachricht.sternpunkt());
    evunummer = CQString(QString::fromStdString(nachricht.evunummer()));
    netz_nr = CQString(QString::fromStdString(nachricht.netz_nr()));
    netzart = static_cast<ENetzart>(nachricht.netzart());
    erdseil = static_cast<EErdseil>(nachricht.erdseil());
    erdschluss = static_cast<EErdschlusserfassung>(nachricht.erdschluss());
    jahr = nachricht.jahr();
}

std::ostream& operator<<(std::ostream& os, const CSchluessel& schluessel)
{
    schluessel.schreibe(os);
    return os;
}
