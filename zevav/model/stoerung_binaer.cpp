// The fault record of the binary fault file and the file's import and
// export.
#include "zevav/model/stoerung_binaer.h"

#include "zevav/model/binaerdatei.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

const char* const LESEN = "CStoerung";
const char* const IMPORT = "importiere_binaer";
const char* const EXPORT = "exportiere";

constexpr int32_t MAX_TEXTLAENGE = 64999;
constexpr int32_t MAX_VERSIONSLAENGE = 255;
// The newest layout the import accepts. The digits of gib_version_stoerungsdatei must give the
// same number, because the export writes that text and lies_datei compares it with this limit.
constexpr unsigned VERSION = 15;
// Marks an unset number in the file. It is also compared as unsigned for durations and as double
// for sums; the value is exact in all three types.
constexpr int32_t NICHT_GESETZT = 99999999;
// No fault record of any version is shorter.
constexpr int64_t MIN_SATZLAENGE = 160;

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// Never returns, so a caller needs no return path after it.
[[noreturn]] void eingabefehler(const char* methode, const QString& text)
{
    throw CQFehler(E_EINGABEFEHLER, nullptr, CQString(methode), CQString(text));
}

CQString lies_text(QDataStream& datei) { return binaerdatei::lies_text(datei, MAX_TEXTLAENGE, LESEN); }

// Year, month, day, hour, minute, second.
CZeitVDN lies_zeit(QDataStream& datei)
{
    int32_t w[6];
    for (int32_t& x : w) x = binaerdatei::lies_int32(datei, LESEN);
    CZeitVDN zeit;
    // The file has the year first, but setze_werte takes day, month, year: 2006, 3, 14 is passed
    // on as 14, 3, 2006. The last argument has no counterpart in the file and is set to 0.
    zeit.setze_werte(w[2], w[1], w[0], w[3], w[4], w[5], 0);
    return zeit;
}

void schreibe_zeit(QDataStream& datei, const CZeitVDN& zeit)
{
    // Must keep the order in which lies_zeit reads the six numbers.
    for (int w : {zeit.gib_jahr(), zeit.gib_monat(), zeit.gib_tag(), zeit.gib_stunde(), zeit.gib_minute(),
                  zeit.gib_sekunde()})
        binaerdatei::schreibe_int32(datei, w);
}

// A count of records that each take at least one byte.
uint32_t lies_anzahl(QDataStream& datei)
{
    const uint32_t n = binaerdatei::lies_uint32(datei, LESEN);
    // Since a record takes at least one byte, a count above the remaining bytes can't be right.
    // With 200 bytes left, a count of 5000 is refused before the loop over the records starts.
    if (n > binaerdatei::rest(datei))
        eingabefehler(LESEN, QCoreApplication::translate("QObject", "Unzulässige Anzahl %1").arg(n));
    return n;
}

// Renumbering of the cause codes of files up to version 4.
int alter_anlass(int anlass)
{
    // The marker has to be tested first; as a number above 20 it would become 100000002 and no
    // longer count as unset.
    if (anlass == NICHT_GESETZT) return anlass;
    // The higher range comes first because its codes also satisfy the test below. 10 stays 10, 11
    // becomes 13, 20 becomes 22 and 21 becomes 24, which leaves 11, 12 and 23 without an old code.
    if (anlass > 20) return anlass + 3;
    if (anlass >= 11) return anlass + 2;
    return anlass;
}

// Leading decimal digits; 0 without any.
unsigned version_aus_text(const QByteArray& text)
{
    uint64_t wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        wert = wert * 10 + static_cast<unsigned>(c - '0');
        // Stops before the narrowing cast can wrap: 4294967311 would otherwise turn into 15 and
        // pass as a valid version. The capped value fails the caller's upper limit.
        if (wert > 0xFFFFFFFFu) return 0xFFFFFFFFu;
    }
    return static_cast<unsigned>(wert);
}

}  // namespace

// version_aus_text skips nothing but reads the leading zeros as digits, so this text comes back as
// 15.
CQString gib_version_stoerungsdatei() { return CQString(QStringLiteral("00015")); }

// ---- the record ----

CStoerung::CStoerung(QDataStream& datei, unsigned version) : CStoerung()
{
    using namespace binaerdatei;
    // The reads from here on must follow the order in which schreibe_binaer writes, with the
    // version tests leaving out what an older layout lacks. One read too many or too few shifts
    // every later field of the record and the records after it.
    vorbereite(datei);
    setze_o(CQString(QString(QLatin1String(""))));
    // Files before version 5 carry no text for this field, so the value set here stays for them.
    fnaturkatastrophe = fo;
    setze_hg(0);
    ferfassungsmodus = 1;

    // -1 stands for no database id, as in the anonymised export and in an import that doesn't keep
    // the ids.
    fiddatenbank = version >= 9 ? lies_int32(datei, LESEN) : -1;
    CSchluessel schluessel;
    schluessel.evunummer = lies_text(datei);
    schluessel.netz_nr = lies_text(datei);
    schluessel.netzart = static_cast<ENetzart>(lies_int32(datei, LESEN));
    schluessel.sternpunkt = static_cast<ESternpunkt>(lies_int32(datei, LESEN));
    schluessel.spgruppe = static_cast<ESpannungsgruppe>(lies_int32(datei, LESEN));
    schluessel.erdschluss = static_cast<EErdschlusserfassung>(lies_int32(datei, LESEN));
    schluessel.erdseil = static_cast<EErdseil>(lies_int32(datei, LESEN));
    schluessel.jahr = lies_uint32(datei, LESEN);
    fschluessel = schluessel;
    // Read and dropped: layouts up to version 7 have an extra number here that has to be passed
    // over.
    if (version <= 7) lies_int32(datei, LESEN);
    fbemerkung = lies_text(datei);
    fuserletzteaenderung = lies_text(datei);
    fuserersteaenderung = lies_text(datei);
    fzeitletzteaenderung = lies_zeit(datei);
    if (version >= 3) fzeitersteaenderung = lies_zeit(datei);
    // Has to be known before the interruption flag is settled below, since modes 0 and 2 decide
    // it.
    ferfassungsmodus = lies_int32(datei, LESEN);
    int anlass = lies_int32(datei, LESEN);
    if (version <= 4) anlass = alter_anlass(anlass);
    fanlass = anlass;
    // A number without code (a damaged file) leaves the entry's text empty.
    std::string anlass_code;
    try {
        anlass_code = gib_vdn_stoerungsanlass(anlass);
    } catch (const CFehler&) {
    }
    setze_anlass(anlass_code, true);
    fauswirkung = lies_int32(datei, LESEN);
    ffehlerart = lies_int32(datei, LESEN);
    // The number is read in any case to keep the position, even where the mode then overrides it.
    funterbrechung = lies_int32(datei, LESEN);
    // Modes 0 and 2 force the flag to 1 whatever the file says. In the other modes only an unset
    // flag is derived, from the category of the cause; a set one is kept.
    if (ferfassungsmodus == 0 || ferfassungsmodus == 2)
        funterbrechung = 1;
    else if (funterbrechung == NICHT_GESETZT)
        funterbrechung = pruefe_anlass_kategorie() ? 1 : 0;
    fursache = lies_int32(datei, LESEN);
    // The slot that schreibe_binaer fills with NICHT_GESETZT between the cause number and fhr; its
    // value is not used.
    lies_int32(datei, LESEN);
    setze_hr(lies_int32(datei, LESEN));
    setze_hg(lies_int32(datei, LESEN));
    setze_o(lies_text(datei));
    fta = lies_zeit(datei);

    const uint32_t orte = lies_anzahl(datei);
    for (uint32_t i = 0; i < orte; ++i) {
        std::unique_ptr<CVDNFehlerort> ort(new CVDNFehlerort(this, datei, version));
        ffehlerorte.push_back(ort.get());
        // Released only after the list has taken the pointer, so an exception from push_back still
        // frees the object. The stage loop below does the same.
        ort.release();
    }
    // Passes over the four numbers that schreibe_binaer writes as zeros.
    for (int i = 0; i < 4; ++i) lies_uint32(datei, LESEN);
    const uint32_t stufen = lies_anzahl(datei);
    for (uint32_t i = 0; i < stufen; ++i) {
        std::unique_ptr<CVersorgungsstufen> stufe(new CVersorgungsstufen(this, datei, version, true));
        fversorgungsstufen.push_back(stufe.get());
        stufe.release();
    }
    // The stages' check, once over all of them.
    if (stufen > 0) pruefe_nach_aenderung();
    lies_uint32(datei, LESEN);

    if (version >= 5) {
        fvdnrelevant = lies_byte(datei, LESEN) != 0;
        setze_naturkatastrophe(lies_text(datei));
        fleitsystem = lies_text(datei);
    }
    // Files before version 6 have no check status and get 0.
    setze_pruefstatus(version >= 6 ? lies_int32(datei, LESEN) : 0, false);
    if (version <= 6) {
        // Replaces the begin read from old files by the earliest begin of the stages, so it has to
        // stay after the stage loop.
        if (ferfassungsmodus == 0 || ferfassungsmodus == 2) {
            // Without a stage of valid times the begin read is kept.
            const CZeitVDN beginn = gib_vu_beginn(0, 0);
            if (!beginn.ist_ungueltig()) fta = beginn;
        }
        setze_schreibschutz(false);
    }
    // The byte is 0 for grouping 1 and otherwise means 2, matching the writer. For files before
    // version 12 the import works the value out with vu_gruppierung.
    if (version >= 12) fvu_gruppiert_nach_stationen = lies_byte(datei, LESEN) != 0 ? 2 : 1;
    if (version >= 13) setze_hoehere_gewalt_mod(lies_byte(datei, LESEN) != 0);
}

namespace {

// The stage layout's time slot: 8 bytes without meaning, then day, month,
// year, hour, minute.
void schreibe_stufenzeit(QDataStream& datei, const CZeitVDN& zeit)
{
    // The order differs from schreibe_zeit: day before year, and no seconds. An end at 01:30:30 is
    // therefore stored as 01:30.
    for (int i = 0; i < 8; ++i) binaerdatei::schreibe_byte(datei, 0);
    for (int w : {zeit.gib_tag(), zeit.gib_monat(), zeit.gib_jahr(), zeit.gib_stunde(), zeit.gib_minute()})
        binaerdatei::schreibe_int32(datei, w);
}

// One stage record of the fault's stage sums over the selection; the
// one-stage form (selection 0) also carries the customer and station minutes.
void schreibe_anonyme_stufe(const CStoerung& s, QDataStream& datei, int auswahl)
{
    using namespace binaerdatei;
    const bool einstufig = auswahl == 0;
    const int jahr = static_cast<int>(s.gib_jahr());
    // The real begin doesn't go into the record. The stage starts at midnight on 1 January of the
    // year and only its length is kept: 5400 seconds give an end at 01:30.
    CZeitVDN beginn(1, 1, jahr, 0, 0, 0, 0);
    // In the one-stage form, cause 49 starts on 31 December instead, so an end after a day or more
    // falls into the next year.
    if (einstufig && s.gib_anlass() == 49) beginn = CZeitVDN(31, 12, jahr, 0, 0, 0, 0);
    CZeitVDN ende = beginn;
    const unsigned dauer = s.gib_vu_gesamtdauer(0, auswahl);
    // An unset duration leaves the end equal to the begin; without the test the marker would be
    // added as some 1157 days. The cap to the largest int keeps the cast from turning a huge
    // duration negative.
    if (dauer != static_cast<unsigned>(NICHT_GESETZT))
        ende.addiere_sekunden(static_cast<int>(std::min<unsigned>(dauer, std::numeric_limits<int>::max())));
    schreibe_stufenzeit(datei, beginn);
    schreibe_stufenzeit(datei, ende);
    schreibe_double(datei, s.gib_vu_wirkleistung(0, auswahl));
    schreibe_double(datei, s.gib_vu_summe(0, auswahl));
    schreibe_uint32(datei, s.gib_vu_anzahl(0, auswahl));
    schreibe_uint32(datei, s.gib_vu_stationen(0, auswahl));
    schreibe_double(datei, s.gib_vu_mwmin(0, auswahl));
    schreibe_double(datei, s.gib_vu_wert(0, auswahl));
    // The layout has these two fields in either form, so the other selections fill them with 0.0
    // instead of leaving them out.
    schreibe_double(datei, einstufig ? s.gib_vu_wert_gefiltert(0, auswahl) : 0.0);
    schreibe_double(datei, einstufig ? s.gib_vu_stationenmin(0, auswahl) : 0.0);
    // The remaining slots of a stage record get empty or zero values, since a reader expects each
    // of them in its place.
    schreibe_text(datei, QString());
    schreibe_text(datei, QString());
    schreibe_int32(datei, 0);
    schreibe_byte(datei, 0);
    schreibe_byte(datei, s.ist_vdnrelevant() ? 1 : 0);
}

// The stage selections of the anonymised record: 0 alone for a fault before
// 2006 or of low voltage, else those of 1 and 2 whose sum is set.
std::vector<int> anonyme_stufenauswahl(const CStoerung& s)
{
    // Without stages the list is empty, and the record is written with a stage count of 0.
    if (s.gib_versorgungsstufen().empty()) return {};
    const int gruppe = static_cast<int>(s.gib_schluessel().spgruppe);
    if (s.gib_jahr() < 2006 || gruppe == 0) return {0};
    const bool mittelspannung = gruppe >= 1 && gruppe <= 4;
    std::vector<int> auswahl;
    for (int a : {1, 2}) {
        // Groups 1 to 4 are judged by gib_vu_summe, the higher ones by gib_vu_wirkleistung. If
        // only selection 2 has a value the result is {2}; if neither has, it is empty.
        const double wert = mittelspannung ? s.gib_vu_summe(0, a) : s.gib_vu_wirkleistung(0, a);
        if (wert != static_cast<double>(NICHT_GESETZT)) auswahl.push_back(a);
    }
    return auswahl;
}

}  // namespace

// Writes the layout that the reading constructor expects for version 15, so a change here needs
// the same change there and a new version number. laufnummer is used only when anonym is set.
void CStoerung::schreibe_binaer(QDataStream& datei, bool anonym, unsigned laufnummer) const
{
    using namespace binaerdatei;
    vorbereite(datei);
    // The anonymised record carries no database id and no login names.
    schreibe_int32(datei, anonym ? -1 : fiddatenbank);
    if (anonym) {
        // The network's aggregate; without a linked network one of the key.
        std::shared_ptr<const CGGDatensatzBasis> netz = gib_gg();
        // The two aggregate functions below need a network record, so one is built from the
        // fault's key and capture mode. It lives only for this call.
        if (!netz) {
            auto aus_schluessel = std::make_shared<CGGDatensatzBasis>();
            aus_schluessel->schluessel = fschluessel;
            aus_schluessel->fschema = static_cast<uint32_t>(ferfassungsmodus);
            netz = aus_schluessel;
        }
        schreibe_text(datei, CGGDatensatz::gib_summen_evu(*netz));
        schreibe_text(datei, CGGDatensatz::gib_summennetz_nummer(*netz));
    } else {
        schreibe_text(datei, fschluessel.evunummer);
        schreibe_text(datei, fschluessel.netz_nr);
    }
    schreibe_int32(datei, fschluessel.netzart);
    schreibe_int32(datei, fschluessel.sternpunkt);
    schreibe_int32(datei, fschluessel.spgruppe);
    schreibe_int32(datei, fschluessel.erdschluss);
    schreibe_int32(datei, fschluessel.erdseil);
    schreibe_uint32(datei, fschluessel.jahr);
    schreibe_text(datei, fbemerkung);
    schreibe_text(datei, anonym ? QString() : QString(fuserletzteaenderung));
    schreibe_text(datei, anonym ? QString() : QString(fuserersteaenderung));
    schreibe_zeit(datei, fzeitletzteaenderung);
    schreibe_zeit(datei, fzeitersteaenderung);
    // NICHT_GESETZT fills the slot that the constructor reads and drops.
    for (int w : {ferfassungsmodus, fanlass, fauswirkung, ffehlerart, funterbrechung, fursache, NICHT_GESETZT,
                  fhr, fhg})
        schreibe_int32(datei, w);
    // The running number takes the place of the fault number, and the begin is reduced to 1
    // January of the year.
    if (anonym) {
        schreibe_text(datei, QString::number(laufnummer));
        schreibe_zeit(datei, CZeitVDN(1, 1, static_cast<int>(fschluessel.jahr), 0, 0, 0, 0));
    } else {
        schreibe_text(datei, fo);
        schreibe_zeit(datei, fta);
    }
    schreibe_uint32(datei, static_cast<uint32_t>(ffehlerorte.size()));
    for (const CVDNFehlerort* ort : ffehlerorte) ort->schreibe_datei(datei);
    for (int i = 0; i < 4; ++i) schreibe_uint32(datei, 0);
    if (anonym) {
        const std::vector<int> auswahl = anonyme_stufenauswahl(*this);
        // The count must be that of the selected sums, not of the real stages: a fault with five
        // stages is condensed into at most two stage records.
        schreibe_uint32(datei, static_cast<uint32_t>(auswahl.size()));
        for (int a : auswahl) schreibe_anonyme_stufe(*this, datei, a);
    } else {
        schreibe_uint32(datei, static_cast<uint32_t>(fversorgungsstufen.size()));
        for (const CVersorgungsstufen* stufe : fversorgungsstufen) stufe->schreibe_binaer(datei);
    }
    schreibe_uint32(datei, 0);
    schreibe_byte(datei, fvdnrelevant ? 1 : 0);
    schreibe_text(datei, fnaturkatastrophe);
    schreibe_text(datei, fleitsystem);
    schreibe_int32(datei, fpruefstatus_vdn);
    // Only grouping 1 is written as 0; any other value comes back as 2.
    schreibe_byte(datei, fvu_gruppiert_nach_stationen == 1 ? 0 : 1);
    schreibe_byte(datei, fhoehere_gewalt ? 1 : 0);
}

// ---- import ----

namespace {

// Where the import's messages go: to the given log, which is not owned, or to the general message
// log when there is none.
struct SMeldungen {
    CQLogBase* ziel;

    void melde(const CQString& text, int level) const
    {
        if (ziel) {
            ziel->schreibe_zeile(text, level);
            return;
        }
        // The message log gets just two kinds here: level 0 is information, while levels 1 and 2
        // both become input errors.
        protokolliere_meldung(level == 0 ? E_INFO : E_EINGABEFEHLER, funktion_klasse(), CQString(IMPORT), text);
    }
};

// Client mode asks the server, server mode the key index; else none.
std::shared_ptr<CGGDatensatz> netz_zu(const CSchluessel& schluessel)
{
    const CSessionVars& sv = CSessionVars::gib_instanz();
    // Outside client and server mode no network is found, so the import skips each record as
    // having no network.
    if (!ist_client_modus(sv) && !ist_server_modus(sv)) return nullptr;
    return gib_netz_zu_schluessel(schluessel);
}

// A loaded fault of that network with that fault number (server mode only).
CStoerung* finde_vorhandene(const CStoerung& neu, const std::shared_ptr<CGGDatensatz>& netz)
{
    // In the other modes no duplicate is reported, and the import goes on as if the fault were
    // new.
    if (!ist_server_modus(CSessionVars::gib_instanz())) return nullptr;
    for (CStoerung* s : gib_alle_stoerungen()) {
        if (s == &neu || s->gib_o() != neu.gib_o()) continue;
        // The same network object or an equal key is enough, so a loaded fault linked to another
        // object of the same network is still found.
        if (s->gib_gg() == netz || s->gib_schluessel() == neu.gib_schluessel()) return s;
    }
    return nullptr;
}

// 2 when stages of valid times overlap in begin order, else 1.
unsigned vu_gruppierung(const CStoerung& s)
{
    if (s.gib_erfassungsmodus() == 2 || s.gib_erfassungsmodus() == 3) return 2;
    const std::vector<CVersorgungsstufen*>& stufen = s.gib_versorgungsstufen();
    // A single stage can't overlap with another, so the supply mode of the program decides.
    if (stufen.size() <= 1) return ist_versorgungsmodus_us() ? 2 : 1;
    std::vector<const CVersorgungsstufen*> gueltig;
    for (const CVersorgungsstufen* v : stufen)
        if (!v->gib_beginn_direkt().ist_ungueltig() && !v->gib_ende_direkt().ist_ungueltig()) gueltig.push_back(v);
    // After sorting by begin it is enough to compare neighbours: if a later stage starts before an
    // earlier one ends, so does the stage directly after that earlier one.
    std::stable_sort(gueltig.begin(), gueltig.end(), [](const CVersorgungsstufen* a, const CVersorgungsstufen* b) {
        return a->gib_beginn_direkt() < b->gib_beginn_direkt();
    });
    // 08:00 to 10:00 followed by a begin at 09:30 gives 2. A begin at exactly 10:00 only touches
    // the earlier stage and doesn't count as overlap.
    for (size_t i = 1; i < gueltig.size(); ++i)
        if (gueltig[i]->gib_beginn_direkt() < gueltig[i - 1]->gib_ende_direkt()) return 2;
    return 1;
}

using CSatzListe = std::vector<std::unique_ptr<CStoerung>>;

// The whole file, or an input error; cancellation keeps the records before.
CSatzListe lies_datei(QFile& datei, const CQString& pfad, unsigned& version, CQLogBase* fortschritt)
{
    using namespace binaerdatei;
    QDataStream ein(&datei);
    vorbereite(ein);
    int32_t laenge = lies_int32(ein, IMPORT);
    // A file of another kind can start with a huge number. Clipping it limits the read to 255
    // bytes, so the version test can then judge the text.
    if (laenge > MAX_VERSIONSLAENGE) laenge = MAX_VERSIONSLAENGE;
    const QByteArray text = lies_bytes(ein, laenge, MAX_VERSIONSLAENGE, IMPORT);
    version = version_aus_text(text);
    if (version < 2 || version > VERSION)
        eingabefehler(IMPORT, tr("Fehler beim Datenimport aus %1.").arg(pfad) + QStringLiteral("\n") +
                                  tr("Falsche Versionsnummer %2").arg(QString::fromLatin1(text)));
    const int32_t anzahl = lies_int32(ein, IMPORT);
    // Limits the count by the bytes left: 1600 bytes allow at most 10 records, so 11 are refused.
    // A negative count must also stop here, before it is cast to unsigned for the progress total.
    if (anzahl < 0 || anzahl > rest(ein) / MIN_SATZLAENGE)
        eingabefehler(IMPORT, QCoreApplication::translate("QObject", "Unzulässige Anzahl %1").arg(anzahl));
    if (fortschritt) fortschritt->setze_gesamtschritte(static_cast<unsigned>(anzahl));

    // The records are only collected here. An error in the fiftieth destroys the 49 before it, so
    // a damaged file is not imported in part.
    CSatzListe saetze;
    for (int32_t i = 1; i <= anzahl; ++i) {
        auto satz = std::make_unique<CStoerung>(ein, version);
        if (fortschritt) {
            fortschritt->setze_fortschritt(static_cast<unsigned>(i));
            // The record just read is dropped as well, because it would be appended only after
            // this test.
            if (fortschritt->ist_abgebrochen()) break;
        }
        // Checked on the first record only, as a sign that the content is not fault data at all.
        if (i == 1 && satz->gib_jahr() < 1900)
            eingabefehler(IMPORT, tr("Fehler beim Datenimport aus %1.").arg(pfad) + QStringLiteral("\n") +
                                      tr("Keine Störungsdaten !"));
        saetze.push_back(std::move(satz));
    }
    return saetze;
}

}  // namespace

// Reads the whole file with the import's own reader and discards the records. The result is empty
// for a readable file, else the text of the error.
CQString pruefe_stoerungsdatei(const CQString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return CQString(tr("Kann Datei '%1' nicht zum Lesen oeffnen!").arg(pfad));
    try {
        unsigned version = 0;
        lies_datei(datei, pfad, version, nullptr);
    } catch (const CQFehler& fehler) {
        return fehler.gib_text();
    }
    return CQString();
}

// Returns the numbers of imported and skipped records. A file that can't be opened is logged and
// gives {0, 0}, while bad content throws a CQFehler. The file is read completely before the first
// record is taken over.
std::pair<unsigned, unsigned> importiere_binaer(const CQString& pfad, bool einzeln_importieren, bool ids_behalten,
                                                CQLogBase* fortschritt, CQLogBase* meldungen)
{
    qDebug().noquote() << tr("Binaeres Importieren von %1 ...").arg(pfad);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        protokolliere_meldung(E_EINGABEFEHLER, funktion_klasse(), CQString(IMPORT),
                              tr("Kann Datei '%1' nicht zum Lesen oeffnen!").arg(pfad));
        return {0, 0};
    }
    unsigned version = 0;
    CSatzListe saetze;
    try {
        saetze = lies_datei(datei, pfad, version, fortschritt);
    } catch (const CQFehler& fehler) {
        // Version and year errors already begin with the line naming the file and pass unchanged.
        // Others, such as a bad count, get that line put in front, so it appears exactly once.
        if (fehler.gib_text().startsWith(tr("Fehler beim Datenimport aus %1.").arg(pfad))) throw;
        eingabefehler(IMPORT, tr("Fehler beim Datenimport aus %1.").arg(pfad) + QStringLiteral("\n") +
                                  fehler.gib_text());
    }
    datei.close();
    // A cancellation only ends the reading: the records read before it are still imported below,
    // and just the closing OK is left out.
    const bool abgebrochen = fortschritt && fortschritt->ist_abgebrochen();

    const SMeldungen melder{meldungen ? meldungen : fortschritt};
    const unsigned kunde = gib_kundenversion();
    const int importmodus = CSessionVars::gib_instanz().gib_int(QStringLiteral("CInfoBasis/mode_stoerungs_import"));
    unsigned gelesen = 0;
    unsigned ueberlesen = 0;
    for (std::unique_ptr<CStoerung>& satz : saetze) {
        if (!ids_behalten) satz->setze_iddatenbank(-1);
        // Kept before a possible renaming, so that later messages still name the number from the
        // file.
        const CQString nummer = satz->gib_o();
        const CQString netztext = satz->gib_netztext();
        std::shared_ptr<CGGDatensatz> netz = netz_zu(satz->gib_schluessel());
        if (!netz) {
            melder.melde(tr("Störung %1 überlesen: Netz %2 nicht vorhanden").arg(nummer, netztext), 2);
            ++ueberlesen;
            continue;
        }
        if (einzeln_importieren && !netz->ist_sschreibrechte()) {
            melder.melde(tr("Störung %1 überlesen: keine Schreibrechte im Netz %2").arg(nummer, netztext), 2);
            ++ueberlesen;
            continue;
        }
        // Faults taken over earlier in this loop are already in the list of loaded faults, so a
        // number that occurs twice in the file can be caught here too.
        if (CStoerung* alt = finde_vorhandene(*satz, netz)) {
            // Mode 1 imports the fault under a new number, mode 2 replaces the loaded one, and any
            // other mode skips the record.
            if (importmodus == 1) {
                melder.melde(tr("Störung %1  bereits vorhanden im Netz %2").arg(nummer, netztext), 1);
                const std::pair<CQString, bool> neu = erzeuge_eindeutige_nummer(netz.get(), *satz);
                // Without a usable new number the record is skipped rather than stored as a
                // duplicate.
                if (!neu.second || neu.first.isEmpty()) {
                    melder.melde(tr("Störung %1 überlesen: bereits vorhanden im Netz %2").arg(nummer, netztext), 2);
                    ++ueberlesen;
                    continue;
                }
                satz->setze_o(neu.first);
                melder.melde(tr("Störung umbenennen:: %1 -> %2").arg(nummer, neu.first), 0);
            } else if (importmodus == 2) {
                melder.melde(tr("Störung %1 überschreiben: bereits vorhanden im Netz %2").arg(nummer, netztext), 1);
                // The new record takes over the database id of the old one, which must be read
                // before the old one is deleted.
                satz->setze_iddatenbank(alt->gib_iddatenbank());
                delete alt;
            } else {
                melder.melde(tr("Störung %1 überlesen: bereits vorhanden im Netz %2").arg(nummer, netztext), 1);
                ++ueberlesen;
                continue;
            }
        }
        satz->setze_gg(netz);
        // The capture mode comes from the network found, not from the file. It must be set before
        // the next step, because vu_gruppierung looks at it first.
        satz->setze_erfassungsmodus_nr(static_cast<int>(netz->gib_schema()));
        if (version < 12) satz->setze_vu_gruppiert_nach_stationen(vu_gruppierung(*satz));
        if (einzeln_importieren && kunde != 90 && kunde != 91) {
            satz->setze_schreibstatus(true);
            melder.melde(tr("Störung %1 gelesen - Netz: %2").arg(nummer, netztext), 0);
        }
        // Customer versions 91 and 92 keep only a base record. The full fault stays with saetze
        // and is destroyed with it at the end.
        if (kunde == 91 || kunde == 92) {
            auto* basis = new CSt_base(*satz);
            basis->setze_gg(netz);
            gib_alle_stoerungsbasen().push_back(basis);
        } else {
            satz->verknuepfe();
            // Releasing empties the slot in saetze, so the fault now in the list outlives this
            // function.
            gib_alle_stoerungen().push_back(satz.release());
        }
        ++gelesen;
    }
    if (!abgebrochen) qDebug() << "OK";
    return {gelesen, ueberlesen};
}

// ---- export ----

namespace {

// Header and records to a temporary file renamed into place; anonymised
// with the running numbers 0, 1, ... when anonym.
void schreibe_datei(const CQString& pfad, const std::vector<const CStoerung*>& saetze, bool anonym)
{
    qDebug().noquote() << tr("Binaeres Exportieren von %1 ...").arg(pfad);
    // The target file is replaced only by the commit. Leaving earlier through an error keeps an
    // existing file as it was.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        eingabefehler(EXPORT, tr("Kann Datei '%1' nicht zum Schreiben oeffnen!").arg(pfad));
    QDataStream aus(&datei);
    binaerdatei::vorbereite(aus);
    const QByteArray version = gib_version_stoerungsdatei().toLatin1();
    // The header as lies_datei expects it: the length 5, the five digits without a terminator,
    // then the number of records.
    binaerdatei::schreibe_int32(aus, version.size());
    aus.writeRawData(version.constData(), version.size());
    binaerdatei::schreibe_int32(aus, static_cast<int32_t>(saetze.size()));
    unsigned laufnummer = 0;
    for (const CStoerung* s : saetze) s->schreibe_binaer(aus, anonym, laufnummer++);
    // A short write (a full disk, a size limit) shows only in the flush;
    // the commit would then rename the short file into place.
    if (aus.status() != QDataStream::Ok || !datei.flush() || !datei.commit())
        eingabefehler(EXPORT, tr("Fehler beim Schreiben in Datei '%1'!").arg(pfad));
    qDebug() << "OK";
}

}  // namespace

// Writes all loaded faults in full. The result is a constant 1, not a count; failures are thrown.
int exportiere(const CQString& pfad)
{
    const std::vector<CStoerung*>& alle = gib_alle_stoerungen();
    schreibe_datei(pfad, std::vector<const CStoerung*>(alle.begin(), alle.end()), false);
    return 1;
}

int exportiere(const CQString& pfad, unsigned jahr)
{
    std::vector<const CStoerung*> saetze;
    for (const CStoerung* s : gib_alle_stoerungen())
        if (s->gib_jahr() == jahr && s->ist_vdnrelevant(false) && s->gib_pruefstatus_vdn() != 2) saetze.push_back(s);
    schreibe_datei(pfad, saetze, true);
    return 1;
}
