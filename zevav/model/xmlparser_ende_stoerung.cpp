// The end elements of a fault file: the network lookup at the end of the
// network description, the decision on a finished fault and the closing of
// its sub-records and texts.
#include "zevav/model/xmlparser.h"

#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/plausi_vdn.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stoerungsnummer_vorschlag.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <tuple>
#include <unordered_set>

// Reacts to closing elements while a fault is read. ende_stoerungsdaten routes by element name:
// the end of the network description looks up the network and, in modes 3 and 4, may swap the
// fault being read for the stored one. The end of the fault runs the checks, lets
// entscheide_und_uebergib decide between new, overwriting and supplementing, calls the data
// service and resets the per-fault members. The parser owns fstoerung until fuebergeben is set;
// from then on the static list of imported faults owns it. Other ends store text lines, split
// stages or close the open sub-record.
QT_WARNING_DISABLE_DEPRECATED

namespace {

// Value of fvariante that means no variant was given; empty supply stages are removed only when
// fvariante differs from it.
constexpr int NICHT_GESETZT = 99999999;
const char* const METHODE = "ende_stoerungsdaten";

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CXmlParser", text)); }

// Faults of the server's answer belong to the caller; inside the server the
// lookup gives a fault of the loaded list.
bool ist_antwort_eigen() { return CSessionVars::gib_instanz().ist_client_modus(); }

// A looked-up fault, destroyed with the holder when it is the caller's.
class CVorhanden {
public:
    explicit CVorhanden(CStoerung* s = nullptr) { setze(s); }
    // Not copyable, because two holders of one owned fault would both delete it.
    CVorhanden(const CVorhanden&) = delete;
    CVorhanden& operator=(const CVorhanden&) = delete;
    ~CVorhanden()
    {
        if (feigen) delete fs;
    }
    // Meant for an empty holder: a fault held before is not destroyed here, its pointer is just
    // replaced. Null is allowed and leaves nothing to delete.
    void setze(CStoerung* s)
    {
        fs = s;
        feigen = s != nullptr && ist_antwort_eigen();
    }
    CStoerung* get() const { return fs; }
    explicit operator bool() const { return fs != nullptr; }
    // Takes it out of the loaded list; the holder destroys it then.
    void entferne_aus_liste()
    {
        if (!fs) return;
        entferne_aus_stoerungsliste(fs);
        feigen = true;
    }
    // Gives up the duty to delete, so the caller has to own the fault or know who does. The
    // pointer stays readable through get().
    CStoerung* uebergib()
    {
        feigen = false;
        return fs;
    }

private:
    CStoerung* fs = nullptr;
    // True when the destructor has to delete fs: for a looked-up fault in client mode, and after
    // entferne_aus_liste in both modes.
    bool feigen = false;
};

// The callers pass the fault being read as ausser, since it carries the same number and must not
// be found as its own duplicate.
CStoerung* suche_vorhandene_stoerung(const CQString& nummer, const CNetzZeiger& netz, const CStoerung* ausser)
{
    return finde_stoerung_mit_nummer(nummer, netz.get(), ausser);
}

// name == text with the lengths compared in place first: every element end
// meets a dozen of these.
inline bool ist_name(const QString& name, QLatin1String text)
{
    return name.size() == text.size() && name == text;
}

// A client asks the server; else the loaded list, then the key index.
CNetzZeiger lade_datensatz_basis(const CSchluessel& k)
{
    CNetzZeiger netz = gib_netzdaten_zu_schluessel(k);
    if (netz || CSessionVars::gib_instanz().ist_client_modus()) return netz;
    return gib_netz_zu_schluessel(k);
}

// A result from 0 up is a database row, a negative one a status. Without a data interface it is
// -99, which ende_netzbeschreibung turns into -1 when no stored fault has the number.
int gib_iddatenbank_oder_status(CStoerung& s)
{
    if (s.gib_iddatenbank() >= 0) return s.gib_iddatenbank();
    // The data service gives a new fault its row only when it is handed on.
    if (gib_xml_import_dienste().import_init_stoerung) return -1;
    CDatenInterface* di = gib_auswertungs_daten_interface();
    return di != nullptr ? di->gib_Dbid(&s) : -99;
}

// The faults the import created and handed on: the list owns them until
// the next import starts.
std::vector<std::unique_ptr<CStoerung>>& eigene_stoerungen()
{
    // gimportierte_stoerungen holds raw pointers to the same faults, so code that removes a fault
    // has to treat both lists. A fault may stand in the raw list alone when the loaded list still
    // owns it.
    static std::vector<std::unique_ptr<CStoerung>> l;
    return l;
}

// Takes the fault out of the imported ones; the caller owns it then.
void nimm_aus_importierten(CStoerung* stoerung)
{
    auto& liste = CXmlParser::gimportierte_stoerungen;
    liste.erase(std::remove(liste.begin(), liste.end(), stoerung), liste.end());
    auto& eigene = eigene_stoerungen();
    for (auto it = eigene.begin(); it != eigene.end(); ++it) {
        if (it->get() != stoerung) continue;
        // Released before the erase, which would otherwise destroy a fault that ende_stoerung
        // still holds in fstoerung and deletes itself.
        it->release();
        eigene.erase(it);
        break;
    }
}

}  // namespace

void CXmlParser::leere_importierte_stoerungen()
{
    // The raw pointers go first, then the second clear destroys the faults. Pointers kept from the
    // previous import are invalid afterwards.
    gimportierte_stoerungen.clear();
    eigene_stoerungen().clear();
}

void CXmlParser::gib_importierte_frei(const std::vector<CStoerung*>& stoerungen)
{
    if (stoerungen.empty()) return;
    // The set is filled before either list changes, so the argument may even be
    // gimportierte_stoerungen itself.
    const std::unordered_set<const CStoerung*> frei(stoerungen.begin(), stoerungen.end());
    auto& liste = gimportierte_stoerungen;
    liste.erase(std::remove_if(liste.begin(), liste.end(), [&](CStoerung* s) { return frei.count(s) != 0; }),
                liste.end());
    // Destroyed once out of both lists.
    std::vector<std::unique_ptr<CStoerung>> weg;
    auto& eigene = eigene_stoerungen();
    for (auto& s : eigene)
        if (frei.count(s.get()) != 0) weg.push_back(std::move(s));
    // Moving the owners out left null entries behind. They are removed here, before weg goes out
    // of scope and destroys the faults.
    eigene.erase(std::remove(eigene.begin(), eigene.end(), nullptr), eigene.end());
}

// Offers the imported faults to gstapel_senke once enough have gathered, or whatever is left when
// rest is true. Nothing is removed here: faults the sink does not release, for instance through
// gib_importierte_frei, are offered again with the next batch.
void CXmlParser::reiche_stapel_weiter(bool rest)
{
    if (!gstapel_senke || gimportierte_stoerungen.empty()) return;
    // A batch size of 0 counts as 1, so each fault is handed on at once. With a size of 50, 49
    // waiting faults stay until another arrives or rest is true.
    if (!rest && gimportierte_stoerungen.size() < std::max<std::size_t>(gstapel_groesse, 1)) return;
    // A copy, because the sink may release faults and so change gimportierte_stoerungen while it
    // still walks through the batch.
    const std::vector<CStoerung*> stapel = gimportierte_stoerungen;
    gstapel_senke(stapel);
}

// Derives an unused number from the fault's present one without changing the fault. The result may
// be used only when frei comes back true; a number is returned in the other case too.
CQString CXmlParser::gib_neue_stoerungsnummer(bool& frei, const CNetzZeiger& netz, const CStoerung& stoerung)
{
    frei = false;
    const auto ist_frei = [&](const CQString& n) { return ist_nummer_eindeutig(n, netz.get(), &stoerung); };
    if (gib_kundenversion() == 29) {
        CQString n = stoerung.gib_o();
        // A number whose third character from the end is V already has its suffix and is kept:
        // 123V07 stays, while 123 becomes 123V00. The size test keeps the index from going below
        // 0.
        if (n.size() < 3 || n.at(n.size() - 3) != QLatin1Char('V')) n += QStringLiteral("V00");
        // The callback answers whether a number is taken, the reverse of ist_frei. An empty
        // proposal means that none was found.
        n = CQString(schlage_nummer_vor(n, [&](const QString& k) { return !ist_frei(CQString(k)); }));
        frei = !n.isEmpty();
        return n;
    }
    CQString n(stoerung.gib_o() + QLatin1Char('Z'));
    // One more Z is added until the number is free: 4711Z, then 4711ZZ. The length limit ends the
    // search; a number that already has 100 characters grows to 101 and is given up without a
    // test.
    while (n.size() <= 100) {
        if (ist_frei(n)) {
            frei = true;
            return n;
        }
        n += QLatin1Char('Z');
    }
    return n;
}

// Fills the first text with number and network when a network is known, else the second with
// number and year. fstoerung must be set, and the number is the one it has at the time of the
// call.
CQString CXmlParser::gib_kopf(const char* stoerung_text, const char* meldung_text) const
{
    const QString nummer = fstoerung->gib_o();
    if (fstoerungsnetz)
        return CQString(fuelle_platzhalter(tr(stoerung_text), {nummer, fstoerungsnetz->gib_text(3, false)}));
    return CQString(fuelle_platzhalter(tr(meldung_text), {nummer, QString::number(fstoerung->gib_jahr())}));
}

void CXmlParser::melde_datendienst(const CQString& zeile) const
{
    CDatenInterface* di = gib_auswertungs_daten_interface();
    // Without a fault nothing is logged, so callers log first and call verwerfe_stoerung
    // afterwards.
    if (di == nullptr || fstoerung == nullptr) return;
    di->setze_stoerung(fstoerung);
    const CQString netztext = fstoerungsnetz ? fstoerungsnetz->gib_text(3, false) : CQString();
    di->protokolliere_stoerung(4, zeile, fstoerung,
                               QVariant(QStringList{gib_bezeichnung(), QString(netztext)}));
}

// Returns true on every path, also for names it does not know. The names in the first block are
// looked at only while a fault is open.
bool CXmlParser::ende_stoerungsdaten(const QString& name)
{
    if (fstoerung != nullptr) {
        if (ist_name(name, QLatin1String("Netzbeschreibung"))) {
            ende_netzbeschreibung();
            return true;
        }
        if (ist_name(name, QLatin1String("Stoerung"))) {
            ende_stoerung();
            // Offered after ende_stoerung has cleared fstoerung and the sub-record pointers, so
            // the sink can destroy the finished fault without leaving the parser a dangling
            // pointer.
            reiche_stapel_weiter(false);
            return true;
        }
        // Counted before the limit is tested: the line that brings fzeile to MAX_TEXTZEILEN is
        // still stored, the next one is dropped. itemp and url add text without counting as lines.
        if (ist_name(name, QLatin1String("item")) || ist_name(name, QLatin1String("zeile"))) ++fzeile;
        if (ist_name(name, QLatin1String("item")) || ist_name(name, QLatin1String("itemp")) ||
            ist_name(name, QLatin1String("url"))) {
            if (fzeile > MAX_TEXTZEILEN) {
                // The flag limits this to one message, however many further lines are dropped.
                if (!fzu_lang_gemeldet)
                    melde(E_EINGABEFEHLER, METHODE,
                          CQString(tr("Störung %1: Text zu lang, der Rest wird überlesen").arg(gib_bezeichnung())));
                fzu_lang_gemeldet = true;
            } else {
                haenge_an_text(ftextart, fitem_text);
            }
            // Emptied for dropped lines too, or their text would run into the next item.
            fitem_text = CQString();
            return true;
        }
        if (ist_name(name, QLatin1String("Organisationsinformationen"))) return true;
    }
    // The pointers below only mark which sub-record is open, and nothing is deleted here. Once
    // ffehlerort is null, lese_fehlerortdaten ignores further values until another location is
    // opened.
    if (ist_name(name, QLatin1String("Fehlerort")) && ffehlerort) {
        ffehlerort = nullptr;
    } else if (ist_name(name, QLatin1String("Schutz")) && fschutz) {
        fschutz = nullptr;
    } else if (ist_name(name, QLatin1String("Spannungseinbruch")) && fspannungseinbruch) {
        fspannungseinbruch = nullptr;
    } else if (ist_name(name, QLatin1String("Meldung")) && fmeldung) {
        fmeldung = nullptr;
    } else if (ist_name(name, QLatin1String("Versorgungsunterbrechungen")) && fvu) {
        // Has to run before fvu is cleared, as the removal is given the open stage.
        if (fnetz && fvariante != NICHT_GESETZT) entferne_leere_vu_stufen(fstoerung, fvu);
        fvu = fvu_kundentrafo = fvu_weiterverteiler = nullptr;
    } else if (ist_name(name, QLatin1String("Versorgungsstufe")) && fvu) {
        teile_stufe();
    }
    return true;
}

// Turns one stage of the file that carries two power values into two stages: fvu keeps the first
// value, a new stage gets the second. With fsn_ortsnetz 400 and fsn_kundentrafo 250, fvu holds 400
// and the added stage 250.
void CXmlParser::teile_stufe()
{
    const auto neue = [&]() -> CVersorgungsstufen* {
        CVersorgungsstufen* v = neue_stufe();
        if (v == nullptr) return nullptr;
        int hoechste = 0;
        // The new stage may already be in the list and is left out, so that its own number cannot
        // raise the maximum. Stages 1 and 2 give the new one number 3.
        for (const CVersorgungsstufen* s : fstoerung->gib_versorgungsstufen())
            if (s != v) hoechste = std::max(hoechste, static_cast<int>(s->gib_nr()));
        v->setze_nr(hoechste + 1);
        return v;
    };
    // A value at or below 0 is "not set".
    const auto wert = [](double w) { return w > 0.0 ? w : 99999999.0; };
    bool geteilt = false;
    // Both values of a pair must be above 0. The apparent power pair comes first; the active power
    // pair is looked at only when the first is incomplete.
    if (fstoerung != nullptr && fsn_ortsnetz > 0.0 && fsn_kundentrafo > 0.0) {
        fvu->setze_unterbr_scheinleistung_direkt(wert(fsn_ortsnetz));
        fvu->setze_vutyp(0);
        // When no stage can be added, fvu still keeps the first value and the second is not
        // stored.
        if (CVersorgungsstufen* v = neue()) v->setze_unterbr_scheinleistung_direkt(wert(fsn_kundentrafo));
        geteilt = true;
    } else if (fstoerung != nullptr && fp_netzkuppel > 0.0 && fp_kundentrafo > 0.0) {
        fvu->setze_unterbr_wirkleistung_direkt(wert(fp_netzkuppel));
        fvu->setze_vutyp(0);
        if (CVersorgungsstufen* v = neue()) v->setze_unterbr_wirkleistung_direkt(wert(fp_kundentrafo));
        geteilt = true;
    }
    if (geteilt) fvu_kundentrafo = fvu_weiterverteiler = nullptr;
    // Done without a split as well, so that the values of this stage cannot pair up with those of
    // the next.
    setze_stufenpuffer_zurueck();
}

// Looks up the network from the key read so far and links the fault to it. In modes 3 and 4 it
// then searches for a stored fault of the same number, so that the rest of the file can be read
// straight into that one.
void CXmlParser::ende_netzbeschreibung()
{
    CStoerung& st = *fstoerung;
    const unsigned kv = gib_kundenversion();
    // Only the four fields that identify the network are copied. Network type, neutral point and
    // earth fault handling from the file take no part in the lookup.
    CSchluessel k;
    k.jahr = st.schluessel().jahr;
    k.evunummer = st.schluessel().evunummer;
    k.netz_nr = st.schluessel().netz_nr;
    k.spgruppe = st.schluessel().spgruppe;

    bool gesperrt = false;
    if (kv == 2 && ist_berichtsjahr_gesperrt(static_cast<int>(k.jahr))) {
        gesperrt = true;
        melde(E_WARNUNG, METHODE,
              CQString(tr("Eingabesperre! Das Jahr %1 ist gesperrt.\nBitte wenden Sie sich an den "
                          "Orvesta-Administrator !")
                           .arg(k.jahr)));
    }
    // With an incomplete key or a locked year no lookup is made and the network members stay as
    // they are. ende_stoerung decides later what happens to a fault without a network.
    if (k.ist_vollstaendig() && !gesperrt) {
        fnetz = lade_datensatz_basis(k);
        fstoerungsnetz = fnetz;
        fvirtuelles_netz.reset();
        if (fnetz) {
            st.setze_erfassungsmodus_nr(static_cast<int>(fnetz->gib_schema()));
            // The network is set before verknuepfe, so that the fault is linked with its network
            // already known.
            st.setze_gg(fnetz);
            st.verknuepfe();
        } else {
            fnetz.reset();
            fstoerungsnetz.reset();
            fvirtuelles_netz.reset();
        }
    }

    const int modus = gib_reduzierter_modus();
    if (!fstoerungsnetz || !fstoerungsnetz->ist_sschreibrechte()) return;
    if (st.gib_o().isEmpty() && !gimport_flag) return;
    // In the other modes the number is compared only at the end of the fault, in
    // entscheide_und_uebergib.
    if (modus != 3 && modus != 4) return;

    int id = gib_iddatenbank_oder_status(st);
    CVorhanden vorhanden(suche_vorhandene_stoerung(st.gib_o(), fstoerungsnetz, &st));
    if (!vorhanden) {
        if (id >= 0) {
            CVorhanden zweiter(suche_vorhandene_stoerung(st.gib_o(), fstoerungsnetz, &st));
            if (zweiter) {
                zweiter.entferne_aus_liste();
                mische_mit(zweiter.uebergib());
                return;
            }
        } else if (id == -2 || id < -10) {
            // No stored fault has the number, so these statuses just mean a new one, and -1 passes
            // the test below. The missing interface's -99 ends up here, while -3 and -9 stay and
            // reject the fault.
            id = -1;
        }
    }
    if (id < -2) {
        const CQString h = gib_kopf("Störung %1  %2", "Meldung %1  %2");
        const char* zeile = id == -3   ? "%1 überlesen: wird gerade bearbeitet"
                            : id == -9 ? "Meldung %1 überlesen: Fehler beim Lesen aus DB"
                                       : "Meldung %1 überlesen: interner Fehler";
        melde(E_SYNTAXFEHLER, METHODE, CQString(tr(zeile).arg(h)));
        // Reading goes on to the end of the fault; the flag makes ende_stoerung discard it there.
        ffehler_in_stoerung = true;
        return;
    }
    if (vorhanden) {
        // The order matters: taking it out of the list makes the holder the owner, and uebergib
        // then passes that on. The other way round the holder would delete the fault that
        // mische_mit has just installed.
        vorhanden.entferne_aus_liste();
        mische_mit(vorhanden.uebergib());
    }
}

// Takes ownership of alt and makes it the current fault, so that the elements still to come change
// the stored record. alt must not be fstoerung itself, which is deleted here; the search excludes
// it.
void CXmlParser::mische_mit(CStoerung* alt)
{
    // Tells entscheide_und_uebergib to skip the search for a duplicate and to count the fault as
    // overwritten.
    fmischen = true;
    // The sub-records opened so far belong to the new fault.
    ffehlerort = nullptr;
    fschutz = nullptr;
    fspannungseinbruch = nullptr;
    fmeldung = nullptr;
    fvu = fvu_kundentrafo = fvu_weiterverteiler = nullptr;
    delete fstoerung;
    fstoerung = alt;
    // The file's users and times are not taken over: the merge is a change
    // by the importing user now.
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    fstoerung->setze_userletzteaenderung(gib_infobasis_anwender());
    fstoerung->setze_zeitletzteaenderung(jetzt);
    // These values were read before the swap and went into the deleted fault, so they are applied
    // again from their text buffers. An empty buffer leaves the stored value alone.
    if (!fvdnrelevant.isEmpty()) fstoerung->setze_vdnrelevant(ist_ja(fvdnrelevant));
    if (!fabgeschlossen.isEmpty()) fstoerung->setze_closed(ist_ja(fabgeschlossen));
    if (!fnetzart_xl.isEmpty()) fstoerung->schluessel().netzart = gib_vdn_netzart(fnetzart_xl.toStdString());
    if (!fsternpunktbehandlung_xs.isEmpty())
        fstoerung->schluessel().sternpunkt = gib_vdn_sternpunkt(fsternpunktbehandlung_xs.toStdString());
    if (!fes_erfassung_xe.isEmpty()) {
        fstoerung->schluessel().erdschluss = gib_vdn_erdschluss(fes_erfassung_xe.toStdString());
        // The earth fault code is kept in two places, in the key and as the fault's own member,
        // and both have to agree.
        fstoerung->setze_eserfassung(static_cast<int>(fstoerung->schluessel().erdschluss));
    }
    fstoerung->setze_schreibschutz(false);
}

// Runs the checks in order; weiter turns false at the first one that discards the fault. The
// counting and the reset at the end run for discarded faults as well, so there is no early return.
void CXmlParser::ende_stoerung()
{
    const unsigned kv = gib_kundenversion();
    const int modus = gib_import_modus();
    bool weiter = true;

    // 1. and 2.: network and rights.
    if (!fstoerungsnetz) {
        if (kv != 27) {
            melde(E_WARNUNG, METHODE,
                  CQString(tr("Störung %2: Netz %1 nicht vorhanden ! Störung wird nicht importiert")
                               .arg(gib_bezeichnung(), fstoerung->gib_o())));
            verwerfe_stoerung();
            weiter = false;
        } else {
            // Customer version 27 goes on without a network; the messages then name the year
            // instead.
            fstoerung->schluessel().spgruppe = static_cast<ESpannungsgruppe>(20);
        }
    } else if (ffehler_in_stoerung && kv == 2) {
        // Only logs the reason: weiter stays true, and the test of ffehler_in_stoerung further
        // down discards the fault.
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(METHODE),
                              CQString(tr("Störung %2 für Netz %1: Der Beginn der Versorgungsunterbrechung "
                                          "(Datenfeld TVA) darf nicht vor dem Zeitpunkt des Störungsbeginns "
                                          "(Datenfeld TA) liegen. ! Störung wird nicht importiert")
                                           .arg(gib_bezeichnung(), fstoerung->gib_o())));
    } else if (!fstoerungsnetz->ist_sschreibrechte()) {
        melde(E_WARNUNG, METHODE,
              CQString(tr("Störung %2: keine Schreibrechte im Netz %1 ! Störung wird nicht importiert")
                           .arg(gib_bezeichnung(), fstoerung->gib_o())));
        verwerfe_stoerung();
        weiter = false;
    }

    // 3.: stages, control-system text, deletion right, cause rule.
    if (weiter) {
        if (fstoerungsnetz && fvariante != NICHT_GESETZT) entferne_leere_vu_stufen(fstoerung, fvu);
        if (kv == 41)
            fstoerung->setze_bemerkung(
                CQString(fstoerung->gib_bemerkung() + QLatin1Char('\n') + fstoerung->gib_leitsystem()));
        // In import modes below 10 a delete mark ends the import of the fault.
        if (fstoerung->ist_b_delete() && modus < 10) {
            melde(E_WARNUNG, METHODE,
                  CQString(tr("Störung %1 übergehen: Löschen in der Datenbank ist nicht zugelassen")
                               .arg(fstoerung->gib_schluessel_text())));
            verwerfe_stoerung();
            weiter = false;
        } else if (kv == 2 && fstoerung->gilt_modusregel(true) && fstoerung->gib_anlass_text() == "60") {
            fstoerung->setze_anlass("64", true);
        }
    }
    // 4.: a problem found while reading.
    if (weiter && ffehler_in_stoerung) {
        verwerfe_stoerung();
        weiter = false;
    }
    // What the decision counts, taken back when the data service refuses.
    const auto zaehler = [] {
        // A tuple of references to the counters, so that assigning to it writes all five back at
        // once.
        return std::tie(fanz_importiert, fanz_umbenannt, fanz_ueberschrieben, fanz_pruefung_ok, fanz_pruefung_fehler);
    };
    // The int types are spelled out to get copies. With plain auto it would hold references, and
    // restoring would change nothing.
    const auto zaehler_vorher = std::tuple<int, int, int, int, int>(zaehler());
    if (weiter) entscheide_und_uebergib();

    // 8. to 10.
    if (fimportiert && fstoerung != nullptr) {
        CQString befunde;
        // The result only feeds the two counters; a fault with findings stays imported.
        if (plausi_vdn(*fstoerung, befunde, true))
            ++fanz_pruefung_ok;
        else
            ++fanz_pruefung_fehler;
    }
    // Counts discarded faults too, so that the progress moves with each fault read.
    ++fzaehler;
    if (ffortschritt != nullptr) ffortschritt->setze_fortschritt(static_cast<unsigned>(std::max(fzaehler, 0)));
    // Null when the fault was discarded above; then there is nothing to store or delete.
    if (fstoerung != nullptr) {
        const CNetzZeiger halter = fnetz ? fnetz : fstoerungsnetz;
        const SXmlImportDienste& dienste = gib_xml_import_dienste();
        if (halter && dienste.import_stoerung) {
            // Only a new fault gets a row of its own; one that overwrites, is
            // merged into or supplements a stored fault goes into that one's.
            fdbid = fstoerung->gib_iddatenbank();
            CQString fehler;
            // The first step stores the whole fault with its stages as a new
            // row; the second then only completes that row.
            bool gespeichert = false;
            if (fdbid < 0 && fuebergeben && dienste.import_init_stoerung) {
                const auto antwort = dienste.import_init_stoerung(*fstoerung, fdbid);
                fdbid = antwort.first;
                fehler = antwort.second;
                // No error text but also no row id is treated as a failure, which keeps
                // import_stoerung from being called without a row.
                if (fehler.isEmpty() && fdbid < 0)
                    fehler = CQString(tr("Störung %1: keine Datenbank-Id vom Server").arg(fstoerung->gib_o()));
                gespeichert = fehler.isEmpty();
                if (gespeichert) fstoerung->setze_iddatenbank(fdbid);
            }
            // A fault kept out of the imported ones has no row to go to.
            if (fehler.isEmpty() && (fdbid >= 0 || fuebergeben))
                fehler = dienste.import_stoerung(fdbid, *fstoerung, halter);
            if (!fehler.isEmpty()) {
                protokolliere_meldung(E_FATALER_FEHLER, kurzausgabe_klasse(), CQString(METHODE), fehler);
                // Refused: skipped, not imported. Stored by the first step
                // all the same: counted as imported, as it is in the database.
                if (fimportiert && !gespeichert) {
                    // Takes back the rename, overwrite and check counts as well: 8 imported and 4
                    // overwritten return to 7 and 3, and the fault counts as skipped instead.
                    zaehler() = zaehler_vorher;
                    ++fanz_ueberlesen;
                    // Both lists have to let go of the fault first, since the delete below
                    // destroys it once fuebergeben is false.
                    if (fuebergeben) nimm_aus_importierten(fstoerung);
                    fuebergeben = false;
                }
            }
        }
        // Handed on: the fault lives on in the list of imported faults.
        if (!fuebergeben) delete fstoerung;
    }
    fuebergeben = false;
    fdbid = -1;
    fstoerung = nullptr;
    ffehlerort = nullptr;
    fschutz = nullptr;
    fspannungseinbruch = nullptr;
    fmeldung = nullptr;
    fvu = fvu_kundentrafo = fvu_weiterverteiler = nullptr;
    fimportiert = false;
    fvu_fnn_werte = false;
}

// Decides by the reduced mode what happens when the number is already stored, then puts the fault
// into the list of imported ones. art stays NEU when no stored fault was found and also after a
// rename. The stored fault in vorhanden lives until this method returns.
void CXmlParser::entscheide_und_uebergib()
{
    CStoerung& st = *fstoerung;
    const int r = gib_reduzierter_modus();
    enum { NEU, UEBERSCHREIBEN, ERGAENZEN } art = NEU;
    CVorhanden vorhanden;

    if (!fmischen) st.verknuepfe();
    if (st.gib_o().isEmpty() && !gimport_flag) {
        melde(E_SYNTAXFEHLER, METHODE,
              fstoerungsnetz ? CQString(tr("Störung überlesen da Störungsnummer fehlt im Netz %1")
                                            .arg(fstoerungsnetz->gib_text(3, false)))
                             : CQString(tr("Meldung überlesen da Störungsnummer fehlt im Jahr %1").arg(st.gib_jahr())));
        verwerfe_stoerung();
        return;
    }
    if (fmischen) {
        melde(E_INFO, METHODE,
              gib_kopf("Störung %1 mischen: bereits vorhanden im Netz %2",
                       "Meldung %1 mischen: bereits vorhanden im Netz %2"));
        ++fanz_ueberschrieben;
        // vorhanden stays empty here, so the branches below that copy an id are passed over and
        // the merged fault keeps its own.
        art = UEBERSCHREIBEN;
    } else {
        vorhanden.setze(suche_vorhandene_stoerung(st.gib_o(), fstoerungsnetz, &st));
    }

    // Callers return right after it, because st refers to the fault that verwerfe_stoerung has
    // just discarded.
    const auto ueberlesen = [&](const CQString& zeile, bool direkt, int typ) {
        if (direkt)
            melde_direkt(METHODE, zeile);
        else
            melde(typ, METHODE, zeile);
        melde_datendienst(zeile);
        verwerfe_stoerung();
    };

    if (vorhanden) {
        CStoerung& alt = *vorhanden.get();
        const CQString identisch = gib_kopf("Störung %1 überlesen: Störung identisch im Netz %2",
                                            "Meldung %1 überlesen: Meldung identisch im Jahr %2");
        const CQString schon = gib_kopf("Störung %1 überlesen: bereits vorhanden im Netz %2",
                                        "Meldung %1 überlesen: bereits vorhanden im Jahr %2");
        // Identical faults are skipped in every mode. A delete mark gets past this test, as such a
        // fault may well equal the stored one.
        if (!st.ist_b_delete() && st.ist_identisch(alt, true)) {
            ueberlesen(identisch, true, E_INFO);
            return;
        }
        if (r == 1) {
            melde(E_WARNUNG, METHODE,
                  gib_kopf("Störung %1 bereits vorhanden im Netz %2", "Meldung %1 bereits vorhanden im Jahr %2"));
            bool frei = false;
            const CQString neu = gib_neue_stoerungsnummer(frei, fstoerungsnetz, st);
            if (!frei) {
                ueberlesen(schon, false, E_SYNTAXFEHLER);
                return;
            }
            melde_direkt(METHODE, CQString(tr("Störung umbenennen:: %1 -> %2").arg(st.gib_o(), neu)));
            // Both faults stay: the stored one keeps 4711, the imported one becomes for instance
            // 4711Z and is saved as new.
            st.setze_o(neu);
            ++fanz_umbenannt;
        } else if (r == 2) {
            // Identity was tested above unless a delete mark was set.
            if (st.ist_identisch(alt, true)) {
                ueberlesen(identisch, true, E_INFO);
                return;
            }
            melde(E_WARNUNG, METHODE,
                  gib_kopf("Störung %1 überschreiben: bereits vorhanden im Netz %2",
                           "Meldung %1 überschreiben: bereits vorhanden im Netz %2"));
            ++fanz_ueberschrieben;
            art = UEBERSCHREIBEN;
        } else if (r == 3) {
            melde(E_WARNUNG, METHODE,
                  gib_kopf("Störung %1 mischen: bereits vorhanden im Netz %2",
                           "Meldung %1 mischen: bereits vorhanden im Netz %2"));
            ++fanz_ueberschrieben;
            art = UEBERSCHREIBEN;
        } else if (r == 5) {
            melde(E_WARNUNG, METHODE,
                  gib_kopf("Störung %1 ergänzen: bereits vorhanden im Netz %2",
                           "Meldung %1 ergänzen: bereits vorhanden im Netz %2"));
            art = ERGAENZEN;
        } else if (st.ist_b_delete()) {
            melde(E_WARNUNG, METHODE, gib_kopf("Störung %1 soll gelöscht werden", "Meldung %1 soll gelöscht werden"));
            fimportiert = false;
        } else {
            ueberlesen(schon, false, E_SYNTAXFEHLER);
            return;
        }
    }

    // 7.: handing on.
    bool in_liste = true;
    // Overwriting, or merging a fault whose number came after the network
    // description (so it was not loaded there): the stored fault's id, or
    // saving would add a second fault of the number.
    if (art == UEBERSCHREIBEN && (r == 2 || r == 3) && vorhanden) {
        st.setze_iddatenbank(vorhanden.get()->gib_iddatenbank());
        vorhanden.entferne_aus_liste();
    } else if (art == ERGAENZEN && fkunde2_modus5) {
        // Here only the stored fault is completed. The one from the file is not listed,
        // fuebergeben stays false, and ende_stoerung deletes it.
        in_liste = false;
        CVorhanden nochmal(suche_vorhandene_stoerung(st.gib_o(), fstoerungsnetz, &st));
        if (nochmal) {
            CStoerung& alt = *nochmal.get();
            alt.setze_schreibschutz(false);
            bool uebernommen = false;
            // Locations are paired by number from 1 on and the loop ends at the first number
            // either side lacks: with 3 stored and 2 read, just 1 and 2 are compared.
            for (int n = 1;; ++n) {
                CVDNFehlerort* a = alt.gib_fehlerort_nr(n);
                CVDNFehlerort* b = st.gib_fehlerort_nr(n);
                if (a == nullptr || b == nullptr) break;
                // An equipment id already stored is not overwritten, only reported.
                if (a->gib_betriebsmittelkenn().isEmpty()) {
                    a->setze_betriebsmittelkenn(b->gib_betriebsmittelkenn());
                    melde(E_WARNUNG, METHODE,
                          CQString(tr("Störung %1 ergänzt mit SAP-Nr. %2").arg(st.gib_o(), b->gib_betriebsmittelkenn())));
                    uebernommen = true;
                } else {
                    melde(E_WARNUNG, METHODE,
                          CQString(tr("Störung %1 mit SAP-Nr. %2 bereits vorhanden")
                                       .arg(st.gib_o(), a->gib_betriebsmittelkenn())));
                }
            }
            if (uebernommen) {
                CStoerung* behalten = nochmal.uebergib();
                gimportierte_stoerungen.push_back(behalten);
                // Outside client mode the loaded list still owns this fault; a second owner would
                // destroy it twice.
                if (ist_antwort_eigen()) eigene_stoerungen().emplace_back(behalten);
                behalten->setze_schreibschutz(false);
            }
        }
    } else if (art == ERGAENZEN && vorhanden) {
        st.setze_schreibschutz(false);
        st.setze_iddatenbank(vorhanden.get()->gib_iddatenbank());
        vorhanden.entferne_aus_liste();
        // Already out of the loaded list but still alive, since vorhanden destroys it only on
        // return.
        st.ergaenze_stoerung(*vorhanden.get(), false);
        st.setze_b_delete(true);
    } else if (art == NEU) {
        // A negative id makes ende_stoerung ask the data service for a row of its own.
        st.setze_iddatenbank(-1);
    }
    if (in_liste) {
        gimportierte_stoerungen.push_back(&st);
        eigene_stoerungen().emplace_back(&st);
        // From here the list owns the fault and ende_stoerung must not delete it, unless the data
        // service refuses it.
        fuebergeben = true;
        st.setze_protokollaktion(4);
    }
    melde_direkt(METHODE, fstoerungsnetz ? CQString(tr("Störung %1 importiert - Netz: %2")
                                                       .arg(st.gib_o(), fstoerungsnetz->gib_text(3, false)))
                                         : CQString(tr("Meldung %1 importiert - Jahr %2")
                                                       .arg(st.gib_o(), QString::number(st.gib_jahr()))));
    ++fanz_importiert;
    fimportiert = true;
    loesche_VU_bei_Grenzunterschreitung(&st);

    if (fstoerungsnetz) {
        CSchluessel& k = st.schluessel();
        CSchluessel& nk = *fstoerungsnetz->gib_schluessel();
        // Values the file left open are filled from the network.
        if (k.netzart == E_NETZART_NICHT_GESETZT) k.netzart = nk.netzart;
        if (!st.ist_erfassungsmodus_passend()) {
            if (k.sternpunkt == E_STERNPUNKT_NICHT_GESETZT) k.sternpunkt = nk.sternpunkt;
            if (k.erdschluss == E_ERDSCHLUSS_NICHT_GESETZT) k.erdschluss = nk.erdschluss;
        }
        // Here the direction turns and the network's key takes the fault's values, so the gaps
        // have to be filled before.
        nk.sternpunkt = k.sternpunkt;
        nk.erdschluss = k.erdschluss;
    }
}
