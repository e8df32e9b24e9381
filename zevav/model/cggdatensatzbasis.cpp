/*
 * Holds what identifies and classifies a network record: key, schema, site and change data, with
 * the questions about voltage level and year that calculations build on. The classification is
 * worked out on each call from voltage group, year, schema and customer version, so it follows a
 * changed key at once. Copying and assigning treat the key specially, because it carries pointers
 * to input fields bound to one record. Master values are reached through gib_wertedatensatz() and
 * its changeable counterpart, whose results are tested for null.
 */
#include "zevav/model/cggdatensatzbasis.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/standorte.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>

ORV_KLASSE_DEF(CGGDatensatzBasis, CObjekt)

namespace {

// The text is both lookup key and fallback: Qt returns it unchanged when no translation is found
// in the "QObject" context.
CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

bool ist_kunde_19_oder_23()
{
    const unsigned k = gib_kundenversion();
    return k == 19 || k == 23;
}

}  // namespace

// The schema names are fixed text; only the entry for a schema that is not set is translated. An
// unknown number gives "?" instead of failing.
CQString gib_schema_text(uint32_t schema)
{
    switch (schema) {
    case 0: return CQString("FNN Schema A");
    case 1: return CQString("FNN Schema B");
    case 2: return CQString("OE Schema A");
    case 3: return CQString("OE Schema B");
    case 4: return CQString("Schema I");
    case E_SCHEMA_NICHT_GESETZT: return tr("keine Angabe");
    default: return CQString("?");
    }
}

// Each mode from 0 to 2 drops one more leading part: 0 starts with the year, 1 with the operator,
// 2 with the voltage. Any mode above 3 leaves number and description.
CQString gib_netztext(const CSchluessel& s, const CQString& beschreibung, int modus, bool kv)
{
    // Mode 3 is mode 0 without the description, which is why the description test further down
    // asks modus and not m.
    const int m = modus == 3 ? 0 : modus;
    QString text;
    if (m == 0) text += QString::number(s.jahr) + QLatin1Char(' ');
    if (m == 0 || m == 1) text += s.evunummer + QLatin1Char(' ');
    if (m == 0 || m == 1 || m == 2) {
        if (kv) {
            text += gib_spannung_text(s.spgruppe) + QStringLiteral(" kV ") + gib_sternpunkt_kurztext(s.sternpunkt);
        } else {
            const std::string code = gib_vdn_spannungsgruppe_code(s.spgruppe);
            text += code.empty() ? QString(tr("'keine Angabe zur Spannung'")) : QString::fromStdString(code);
        }
    }
    text += QLatin1Char(' ') + s.netz_nr;
    if (!beschreibung.isEmpty() && modus != 3) text += QLatin1Char(' ') + beschreibung;
    return CQString(text);
}

// ---- record ----

CGGDatensatzBasis::CGGDatensatzBasis() : fbeschr(""), fbetriebsstuetzpunkt(""), fBNA_EVUNr(""), fBNA_NetzNr(""),
    fuserletzteaenderung(""), fuserersteaenderung("")
{
}

// Members are listed by hand here and again in operator=, so a new field has to be added in both
// places. The kind of record is copied here, but kept by assignment.
CGGDatensatzBasis::CGGDatensatzBasis(const CGGDatensatzBasis& other)
    : CItemInterface(other), CObjekt(other), schluessel(other.schluessel), fschema(other.fschema),
      fstandort(other.fstandort), fiddatenbank(other.fiddatenbank), fidmutternetz(other.fidmutternetz),
      fprotokollaktion(other.fprotokollaktion), fnschreibrechte(other.fnschreibrechte),
      fsschreibrechte(other.fsschreibrechte), fschreibstatus(other.fschreibstatus),
      fpruefstatus(other.fpruefstatus), fbeschr(other.fbeschr), fbetriebsstuetzpunkt(other.fbetriebsstuetzpunkt),
      fBNA_EVUNr(other.fBNA_EVUNr), fBNA_NetzNr(other.fBNA_NetzNr),
      fzeitletzteaenderung(other.fzeitletzteaenderung), fzeitersteaenderung(other.fzeitersteaenderung),
      fuserletzteaenderung(other.fuserletzteaenderung), fuserersteaenderung(other.fuserersteaenderung),
      fdatensatzart(other.fdatensatzart)
{
    // The copied key would otherwise still point to the input fields bound to the source record.
    for (int i = 0; i < CSchluessel::ANZAHL_EINGABEN; ++i) schluessel.setze_eingabe(i, nullptr);
}

CGGDatensatzBasis& CGGDatensatzBasis::operator=(const CGGDatensatzBasis& other)
{
    // The base-class parts are not assigned below; only the fields of this class change.
    if (this == &other) return *this;
    // The kind and the bound input fields belong to this object.
    const int32_t art = fdatensatzart;
    CEingabeInterface* eingaben[CSchluessel::ANZAHL_EINGABEN];
    // Set aside before the key is overwritten and put back right after it, so this record stays
    // bound to its own input fields.
    for (int i = 0; i < CSchluessel::ANZAHL_EINGABEN; ++i) eingaben[i] = schluessel.gib_eingabe(i);
    schluessel = other.schluessel;
    for (int i = 0; i < CSchluessel::ANZAHL_EINGABEN; ++i) schluessel.setze_eingabe(i, eingaben[i]);
    fschema = other.fschema;
    fstandort = other.fstandort;
    fiddatenbank = other.fiddatenbank;
    fidmutternetz = other.fidmutternetz;
    fprotokollaktion = other.fprotokollaktion;
    fnschreibrechte = other.fnschreibrechte;
    fsschreibrechte = other.fsschreibrechte;
    fschreibstatus = other.fschreibstatus;
    fpruefstatus = other.fpruefstatus;
    fbeschr = other.fbeschr;
    fbetriebsstuetzpunkt = other.fbetriebsstuetzpunkt;
    fBNA_EVUNr = other.fBNA_EVUNr;
    fBNA_NetzNr = other.fBNA_NetzNr;
    fzeitletzteaenderung = other.fzeitletzteaenderung;
    fzeitersteaenderung = other.fzeitersteaenderung;
    fuserletzteaenderung = other.fuserletzteaenderung;
    fuserersteaenderung = other.fuserersteaenderung;
    fdatensatzart = art;
    return *this;
}

CGGDatensatzBasis::~CGGDatensatzBasis() = default;

CQString CGGDatensatzBasis::gib_text(int modus, bool kv) const { return gib_netztext(schluessel, fbeschr, modus, kv); }

void CGGDatensatzBasis::ausgabe(std::ostream&) const {}

// ---- classification ----

bool CGGDatensatzBasis::ist_niederspannung() const { return schluessel.spgruppe == E_SPG_0_4KV; }

// Group 4 is the moving border: medium voltage from 2006 on, unless the schema is Austrian or the
// customer version is 19 or 23. Thus it is high voltage in 2005 and medium voltage in 2006.
bool CGGDatensatzBasis::ist_mittelspannung() const
{
    const int g = schluessel.spgruppe;
    if (g == 1 || g == 2 || g == 3) return true;
    return g == 4 && !ist_kunde_19_oder_23() && !ist_oe_schema() && schluessel.jahr > 2005;
}

bool CGGDatensatzBasis::ist_hochspannung() const
{
    const int g = schluessel.spgruppe;
    if (g == 5) return true;
    // The exact opposite of the group 4 condition in ist_mittelspannung(). Both have to change
    // together, or a group 4 network would be in both levels or in neither.
    return g == 4 && (ist_kunde_19_oder_23() || ist_oe_schema() || schluessel.jahr < 2006);
}

bool CGGDatensatzBasis::ist_hoechstspannung() const
{
    return schluessel.spgruppe == E_SPG_220KV || schluessel.spgruppe == E_SPG_380KV;
}

bool CGGDatensatzBasis::ist_sternpunkt_1_2_4() const
{
    const int s = schluessel.sternpunkt;
    return s == 1 || s == 2 || s == 4;
}

bool CGGDatensatzBasis::ist_xuev_ns_netz() const
{
    // The prefix is matched with case, so a name starting with "xuev_ns" does not count.
    return ist_niederspannung() && ist_oe_schema() && gib_name().startsWith(QStringLiteral("XUEV_NS"), Qt::CaseSensitive);
}

// Asks the real type of the object, so the answer is false while a base constructor or destructor
// is running.
bool CGGDatensatzBasis::ist_virtuell() const { return dynamic_cast<const CGGDatensatzVirtuell*>(this) != nullptr; }

bool CGGDatensatzBasis::ist_jahr_gesperrt() const
{
    // The lock applies to customer version 2 alone; with others the year is not even looked up.
    return gib_kundenversion() == 2 && ist_berichtsjahr_gesperrt(static_cast<int>(schluessel.jahr));
}

// ---- year gates ----

bool CGGDatensatzBasis::gilt_ab_2006() const
{
    // Pattern of the year gates: when ist_nicht_variante_23() is false the gate is open for any
    // year and schema; otherwise the year must be reached and the schema must not be Austrian.
    return !ist_nicht_variante_23() || (schluessel.jahr > 2005 && !ist_oe_schema());
}

bool CGGDatensatzBasis::gilt_ab_2012() const
{
    return !ist_nicht_variante_23() || (schluessel.jahr > 2011 && !ist_oe_schema());
}

bool CGGDatensatzBasis::gilt_ab_2013(bool streng) const
{
    if (!ist_nicht_variante_23()) return true;
    if (schluessel.jahr > 2012 && !ist_oe_schema()) return true;
    // The lenient form opens the gate one year early for customer version 1, and does so whatever
    // the schema. The rating sums in CGGDatensatz use this form.
    return !streng && gib_kundenversion() == 1 && schluessel.jahr == 2012;
}

bool CGGDatensatzBasis::gilt_ab_2014() const
{
    return !ist_nicht_variante_23() || (schluessel.jahr > 2013 && !ist_oe_schema());
}

bool CGGDatensatzBasis::gilt_ab_2020() const
{
    return !ist_nicht_variante_23() || (schluessel.jahr > 2019 && !ist_oe_schema());
}

bool CGGDatensatzBasis::gilt_ab_2024() const
{
    return !ist_nicht_variante_23() || (schluessel.jahr > 2023 && !ist_oe_schema());
}

// ---- number of networks ----

bool CGGDatensatzBasis::ist_anzahl_netze_null() const
{
    const CGGDatensatz* werte = gib_wertedatensatz();
    // A record without master values answers false, so unknown is not taken for zero.
    if (!werte) return false;
    return werte->gib_vdn_schutzwert(E_VDN_SCHUTZ_ANZAHL_NETZE) == 0.0;
}

void CGGDatensatzBasis::setze_anzahl_netze_null(bool null)
{
    // Clearing the flag writes 1.0, whatever count stood there before. Without a changeable value
    // record nothing happens.
    if (CGGDatensatz* werte = gib_wertedatensatz_aenderbar())
        werte->setze_vdn_schutzwert(E_VDN_SCHUTZ_ANZAHL_NETZE, null ? 0.0 : 1.0);
}

// ---- site and region ----

CQString CGGDatensatzBasis::gib_standortname() const { return fstandort ? fstandort->gib_name() : CQString(""); }

CQString CGGDatensatzBasis::gib_standortkey() const { return fstandort ? fstandort->gib_kennung() : CQString(""); }

// Both the site and its region may be missing; the region name and key then come back as empty
// text.
CRegion* CGGDatensatzBasis::gib_region() const { return fstandort ? fstandort->gib_region() : nullptr; }

CQString CGGDatensatzBasis::gib_regionname() const
{
    const CRegion* region = gib_region();
    return region ? region->gib_name() : CQString("");
}

CQString CGGDatensatzBasis::gib_regionkey() const
{
    const CRegion* region = gib_region();
    return region ? region->gib_kennung() : CQString("");
}

CQString CGGDatensatzBasis::gib_ms_obergrenze_text(bool bemessung) const
{
    ESpannungsgruppe gruppe = E_SPG_60KV;
    // Order matters: a customer version 23 network that is Austrian or older than 2006 gets 30 kV,
    // and only its other networks get 20 kV. Remaining customers get 60 kV from 2006 on.
    if (gib_kundenversion() == 19 || ist_oe_schema() || schluessel.jahr < 2006)
        gruppe = E_SPG_30KV;
    else if (gib_kundenversion() == 23)
        gruppe = E_SPG_20KV;
    if (bemessung) return gib_bemessungsspannung_text(gruppe);
    return CQString(gib_spannung_text(gruppe) + QStringLiteral(" kV"));
}

// ---- changes ----

void CGGDatensatzBasis::setze_schluessel(const CSchluessel& neu)
{
    schluessel = neu;
    // Called after the assignment, so whatever it reads from this record is the new key.
    CGGDatensaetze::aktualisiere_felder();
}

void CGGDatensatzBasis::setze_schreibschutz(bool schreibschutz)
{
    // The stored flag means writable, the opposite of the parameter, while the key is told the
    // parameter as it is.
    fschreibstatus = !schreibschutz;
    schluessel.melde_schreibschutz(schreibschutz);
}

// Any status other than 1 reads as an error, not just one particular failure value.
CQString CGGDatensatzBasis::gib_pruefstatus_text() const { return fpruefstatus == 1 ? tr("Ok") : tr("Fehler"); }
