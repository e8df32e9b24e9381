// The fault record to and from its protocol message pair MCSt_base and
// MCStoerung.
#include "zevav/model/auftrag.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/stoerungszeile_nachricht.h"
#include "zevav/model/strom_datenstruktur.h"

#include "foundation/steuer/cqcat.h"

#include "foundation/widgets/czeitvdn_protokoll.h"

#include "zevav/model/nachrichtentext.h"

#include "o2_zevav.pb.h"

// ---- base record ----

void CSt_base::schreibe_in_nachricht(o2_zevav::MCSt_base& n) const
{
    // Writes only the base part; the fields of CStoerung go into MCStoerung through its own
    // overload, so a complete fault needs both messages. Each field set here has its counterpart
    // in lese_aus_nachricht() below, and a new field has to be added to both or it is lost on the
    // way.
    fschluessel.schreibe_in_nachricht(*n.mutable_fschluessel());
    fta.schreibe_message(*n.mutable_fta());
    n.set_feserfassung(feserfassung);
    n.set_fanlass(fanlass);
    n.set_fauswirkung(fauswirkung);
    n.set_ffehlerart(ffehlerart);
    n.set_funterbrechung(funterbrechung);
    // Unset marks such as 99999999 travel as ordinary numbers, so the receiver can still tell an
    // unset field from a real value.
    n.set_fspannungseinbruch(fspannungseinbruch);
    n.set_fursache(fursache);
    n.set_fhr(fhr);
    n.set_fhg(fhg);
    n.set_fhoehere_gewalt(fhoehere_gewalt);
    n.set_ferfassungsmodus(ferfassungsmodus);
    n.set_fpruefstatus_vdn(fpruefstatus_vdn);
    n.set_fes(fes);
    n.set_fo(nachricht_utf8(fo));
    n.set_fnaturkatastrophe(nachricht_utf8(fnaturkatastrophe));
    // The entries are appended, so n should be a fresh message: writing twice into the same one
    // would double them. Null entries are not skipped here, so the lists must not contain any.
    for (const CVu_base* vu : fbasevu) vu->schreibe_in_nachricht(*n.add_fbasevu());
    for (const CFe_base* fe : fbasefe) fe->schreibe_in_nachricht(*n.add_fbasefe());
    n.set_netzid(netzid);
}

void CSt_base::lese_aus_nachricht(const o2_zevav::MCSt_base& n)
{
    // Reads the fields whether or not the sender set them: for an absent field the getter returns
    // the field's default, which then overwrites the member. A partly filled message therefore
    // does not work as an update of single fields.
    fschluessel.lese_aus_nachricht(n.fschluessel());
    fta.lese_message(n.fta());
    feserfassung = n.feserfassung();
    fanlass = n.fanlass();
    fauswirkung = n.fauswirkung();
    ffehlerart = n.ffehlerart();
    funterbrechung = n.funterbrechung();
    fspannungseinbruch = n.fspannungseinbruch();
    fursache = n.fursache();
    fhr = n.fhr();
    fhg = n.fhg();
    fhoehere_gewalt = n.fhoehere_gewalt();
    ferfassungsmodus = n.ferfassungsmodus();
    fpruefstatus_vdn = n.fpruefstatus_vdn();
    fes = n.fes();
    // The one text here that goes through a setter instead of a plain assignment.
    setze_o(nachricht_text(n.fo()));
    fnaturkatastrophe = nachricht_text(n.fnaturkatastrophe());

    // The old entries are moved out before they are deleted, so fbasevu is already empty while
    // their destructors run and shows no half-destroyed list.
    std::vector<CVu_base*> alte_vu;
    alte_vu.swap(fbasevu);
    for (CVu_base* vu : alte_vu) delete vu;
    // Room is reserved first, so the push_back below does not reallocate and cannot fail between
    // the new and the moment the list owns the entry.
    fbasevu.reserve(static_cast<size_t>(n.fbasevu_size()));
    for (const o2_zevav::MCVu_base& m : n.fbasevu()) {
        // The new entry belongs to this record and enters the list before it is read, so it
        // already has an owner if reading throws.
        auto* vu = new CVu_base(this);
        fbasevu.push_back(vu);
        vu->lese_aus_nachricht(m);
    }
    // The same exchange as for fbasevu: empty the member, delete the old entries, then rebuild in
    // message order.
    std::vector<CFe_base*> alte_fe;
    alte_fe.swap(fbasefe);
    for (CFe_base* fe : alte_fe) delete fe;
    fbasefe.reserve(static_cast<size_t>(n.fbasefe_size()));
    for (const o2_zevav::MCFe_base& m : n.fbasefe()) {
        auto* fe = new CFe_base(this);
        fbasefe.push_back(fe);
        fe->lese_aus_nachricht(m);
    }
    netzid = n.netzid();
}

// ---- fault record ----

void CStoerung::schreibe_in_nachricht(o2_zevav::MCStoerung& n) const
{
    // Writes the part that CStoerung adds to the base record. The order of the locations is kept
    // and carries meaning, because the first location decides queries such as
    // ist_rueckwirkungsstoerung(). As in the base part, the lists must not contain null.
    for (const CVDNFehlerort* fe : ffehlerorte) {
        o2_zevav::MFehlerort* m = n.add_ffehlerorte();
        // A location travels in two halves, base part and own part. The qualified call selects the
        // base version; without it the method of the derived class would be meant.
        fe->CFe_base::schreibe_in_nachricht(*m->mutable_b());
        fe->schreibe_in_nachricht(*m->mutable_fe());
    }
    for (const CVersorgungsstufen* vs : fversorgungsstufen) {
        o2_zevav::MVersorgungsstufen* m = n.add_fversorgungsstufen();
        // The same two halves as for a location: b for the base part, vs for the stage's own
        // fields.
        vs->CVu_base::schreibe_in_nachricht(*m->mutable_b());
        vs->schreibe_in_nachricht(*m->mutable_vs());
    }
    // fanlass1 is dereferenced without a test, here and when reading, so the fault must have its
    // cause object by then.
    fanlass1->schreibe_nachricht(*n.mutable_fanlass1());
    fte.schreibe_message(*n.mutable_fte());
    n.set_ftexthg_mod(ftexthg_mod);
    n.set_fb_delete(fb_delete);
    // These three texts use the Latin-1 conversion, while the other texts go through
    // nachricht_utf8(). The reader has to use the matching counterpart for each field, or
    // characters outside ASCII would be garbled.
    n.set_fereignisart(latin1_in_nachricht(fereignisart));
    n.set_feinsatz(latin1_in_nachricht(feinsatz));
    n.set_fanlass_edfs(latin1_in_nachricht(fanlass_edfs));
    n.set_fbemerkung(nachricht_utf8(fbemerkung));
    // A negative id is sent as it is; the receiver's gib_datenbank_id() then asks its own data
    // interface.
    n.set_fiddatenbank(fiddatenbank);
    n.set_fprotokollaktion(fprotokollaktion);
    n.set_fvu_gruppiert_nach_stationen(fvu_gruppiert_nach_stationen);
    n.set_fkeine_plausi(nachricht_utf8(fkeine_plausi));
    n.set_fdatengelesen(fdatengelesen);
    n.set_fschreibstatus(fschreibstatus);
    n.set_fschreibrechte(fschreibrechte);
    n.set_fvdnrelevant(fvdnrelevant);
    n.set_fclosed(fclosed);
    n.set_fstart_mit_vu(fstart_mit_VU);
    // The entries are set key by key in the message's map, which is not cleared before. This is
    // another reason to start with a fresh message.
    auto& pruefstatus = *n.mutable_fpruefstatus_vek();
    for (const auto& [schluessel, status] : fpruefstatus_vek) pruefstatus[schluessel] = status;
    fzeitletzteaenderung.schreibe_message(*n.mutable_fzeitletzteaenderung());
    fzeitersteaenderung.schreibe_message(*n.mutable_fzeitersteaenderung());
    fzeitpruefung.schreibe_message(*n.mutable_fzeitpruefung());
    n.set_fuserletzteaenderung(nachricht_utf8(fuserletzteaenderung));
    n.set_fuserersteaenderung(nachricht_utf8(fuserersteaenderung));
    n.set_fuserpruefung(nachricht_utf8(fuserpruefung));
    n.set_fverursacher(nachricht_utf8(fverursacher));
    // Documents are sent only once they have been read. The flag separates a fault known to have
    // no documents from one whose documents were not loaded; both would otherwise arrive as two
    // empty lists.
    if (ist_dokumente_gelesen()) {
        n.set_fdokumente_gesendet(true);
        for (const QString& dokument : fdokumente.first) n.add_fdokumente_first(nachricht_utf8(dokument));
        for (const QString& dokument : fdokumente.second) n.add_fdokumente_second(nachricht_utf8(dokument));
    }
    n.set_fbemerkung2(nachricht_utf8(fbemerkung2));
    n.set_fbemerkung3(nachricht_utf8(fbemerkung3));
    n.set_fmorbrinleitung(nachricht_utf8(fmorbrinleitung));
    n.set_fmorbrinkeyleitung(nachricht_utf8(fmorbrinkeyleitung));
    n.set_fsuldrakuw(nachricht_utf8(fsuldrakuw));
    n.set_fsuldrakkeyuw(nachricht_utf8(fsuldrakkeyuw));
    n.set_fleitsystem(nachricht_utf8(fleitsystem));
    n.set_fvadromitarbeiter(nachricht_utf8(fvadromitarbeiter));
    n.set_fvadrofomess(nachricht_utf8(fvadrofomess));
    n.set_fvadrouebergriff(nachricht_utf8(fvadrouebergriff));
    // These three ids have -1 as their unset mark, which is sent unchanged.
    n.set_fvadroideinsatz(fvadroideinsatz);
    n.set_fvadroidegebiet(fvadroidegebiet);
    n.set_fvadroidgservice(fvadroidgservice);
    n.set_fvadrol1(fvadrol1);
    n.set_fvadrol2(fvadrol2);
    n.set_fvadrol3(fvadrol3);
    n.set_fvadrom(fvadrom);
    n.set_fvadroaus(fvadroaus);
    n.set_fvadrot1(fvadrot1);
    n.set_fvadrozwang(fvadrozwang);
    n.set_fvadroueber(fvadroueber);
    n.set_fvadroausfall(fvadroausfall);
    n.set_fvadrousausl(fvadrousausl);
    n.set_fvadroerflprobesch(fvadroerflprobesch);
    n.set_fvadrokutastung(fvadrokutastung);
    n.set_fvadrodiffschutz(fvadrodiffschutz);
    n.set_fvadrobuchholz(fvadrobuchholz);
    n.set_fvadrossschutz(fvadrossschutz);
    n.set_fvadroueberstrtrafo(fvadroueberstrtrafo);
    n.set_faggregateinsatz(faggregateinsatz);
    n.set_fmurvask_meldestelle(nachricht_utf8(fmurvask_meldestelle));
    n.set_fmurvask_kuppel(nachricht_utf8(fmurvask_kuppel));
    n.set_fmurvask_ortung(nachricht_utf8(fmurvask_ortung));
    fmurvask_eintreffen.schreibe_message(*n.mutable_fmurvask_eintreffen());
    n.set_fmurvask_eintreffen_vor_vu(fmurvask_eintreffen_vor_vu);
    fmurvask_bekanntgabe.schreibe_message(*n.mutable_fmurvask_bekanntgabe());
    n.set_fmurvask_cbekanntgabe(fmurvask_cbekanntgabe);
    n.set_fmurvask_erddauer(nachricht_utf8(fmurvask_erddauer));
    n.set_fkokrs_nr(nachricht_utf8(fkokrs_nr));
    n.set_fkokrs_bez(nachricht_utf8(fkokrs_bez));
    n.set_fverantwortlicher_bez(nachricht_utf8(fverantwortlicher_bez));
    n.set_fverantwortlicher_tel(nachricht_utf8(fverantwortlicher_tel));
    n.set_fschaltversager(fschaltversager);
    // These four codes carry 99999999 when unset, unlike the flag fschaltversager before them.
    n.set_fmurvask_zwangslage(fmurvask_zwangslage);
    n.set_fmurvask_meldung(fmurvask_meldung);
    n.set_fmurvask_fehlbedienung_leitst(fmurvask_fehlbedienung_leitst);
    n.set_fmurvask_fehlbedienung_kunde(fmurvask_fehlbedienung_kunde);
    n.set_fmurvask_fehlbedienung_text(nachricht_utf8(fmurvask_fehlbedienung_text));
    fkm_vubeginn.schreibe_message(*n.mutable_fkm_vubeginn());
    fkm_vuende1.schreibe_message(*n.mutable_fkm_vuende1());
    fkm_vuende2.schreibe_message(*n.mutable_fkm_vuende2());
    fkm_vuende3.schreibe_message(*n.mutable_fkm_vuende3());
    fkm_vuende.schreibe_message(*n.mutable_fkm_vuende());
    n.set_fkm_vudauer(fkm_vudauer);
    n.set_fdroenmel_betriebsstelle(nachricht_utf8(fdroenmel_betriebsstelle));
    n.set_fhr_nb(nachricht_utf8(fhr_NB));
    n.set_fanzahl_awe(fanzahl_awe);
    n.set_fanzahl_ausloesungen(fanzahl_ausloesungen);
    n.set_ffortimpedanz(ffortimpedanz);
    n.set_fausgef_zevav(fausgef_zevav);
    n.set_fc40_dauer_e(fc40_dauer_e);
    n.set_fc40_dauer_de(fc40_dauer_de);
    n.set_fc40_zevav_de(fc40_zevav_de);
    n.set_fmoausgefmw(fmoausgefmw);
    n.set_fmoart(nachricht_utf8(fmoart));
    n.set_fmotext(nachricht_utf8(fmotext));
    n.set_fmostatus(nachricht_utf8(fmostatus));
    n.set_freduzierte_auswahlliste(freduzierte_auswahlliste);
    n.set_fnetzbereich(nachricht_utf8(fnetzbereich));
    n.set_fhg_verwendet(fhg_verwendet);
    // The rows travel only where the table is described: a receiver keeps
    // its own rows otherwise.
    if (gib_db_tabelle(CSchutz::TABELLE)) {
        // The flag is set even when there are no rows: a receiver then empties its list, whereas
        // without the flag it keeps what it has.
        n.set_fschutz_gesendet(true);
        for (const CSchutz* z : fschutz)
            schreibe_zeile_in_nachricht(z->gib_daten(), CSchutz::TABELLE, *n.add_fschutz());
    }
    // Each of the three tables is tested by itself, so one message can carry the rows of some
    // tables and leave out the others.
    if (gib_db_tabelle(CSpannungseinbruch::TABELLE)) {
        n.set_fspannungseinbrueche_gesendet(true);
        for (const CSpannungseinbruch* e : fspannungseinbrueche)
            schreibe_zeile_in_nachricht(e->gib_daten(), CSpannungseinbruch::TABELLE, *n.add_fspannungseinbrueche());
    }
    if (gib_db_tabelle(CAuftrag::TABELLE)) {
        n.set_fauftraege_gesendet(true);
        for (const CAuftrag* a : fauftraege)
            schreibe_zeile_in_nachricht(a->gib_daten(), CAuftrag::TABELLE, *n.add_fauftraege());
    }
}

namespace {

// The message's rows as new records of the fault, in place of the old ones.
template <class T>
void ersetze_zeilen(CStoerung* stoerung, std::vector<T*>& ziel,
                    const google::protobuf::RepeatedPtrField<o2_zevav::MStoerungsZeile>& zeilen)
{
    // The new rows are built in a separate list, so ziel keeps its old rows until the whole
    // message part has been read.
    std::vector<T*> neu;
    for (const o2_zevav::MStoerungsZeile& z : zeilen) {
        auto* zeile = new T(stoerung);
        neu.push_back(zeile);
        // T::TABELLE names the table description by which the row is decoded; it has to be the one
        // the sender used for the same list.
        lies_zeile_aus_nachricht(z, T::TABELLE, zeile->gib_daten());
    }
    // After the swap, neu holds the old rows, and the loop deletes these and not the ones just
    // read. Pointers to the old rows held elsewhere are invalid from here on.
    neu.swap(ziel);
    for (T* alt : neu) delete alt;
}

}  // namespace

void CStoerung::lese_aus_nachricht(const o2_zevav::MCStoerung& n)
{
    // Replaces the content of this fault with that of the message. Apart from the objects rebuilt
    // here, the members are assigned directly and not through the setters of the fault, so none of
    // their checks run. The old locations are deleted, and pointers to them become invalid.
    std::vector<CVDNFehlerort*> alte_fe;
    alte_fe.swap(ffehlerorte);
    for (CVDNFehlerort* fe : alte_fe) delete fe;
    ffehlerorte.reserve(static_cast<size_t>(n.ffehlerorte_size()));
    for (const o2_zevav::MFehlerort& m : n.ffehlerorte()) {
        // The location gets this fault as its owner, since the message carries no such link.
        auto* fe = new CVDNFehlerort(this);
        ffehlerorte.push_back(fe);
        // Base half first, then the own half, in the same order as they were written.
        fe->CFe_base::lese_aus_nachricht(m.b());
        fe->lese_aus_nachricht(m.fe());
    }
    // The same exchange for the supply stages: detach the old list, delete its entries, then
    // rebuild it in message order.
    std::vector<CVersorgungsstufen*> alte_vs;
    alte_vs.swap(fversorgungsstufen);
    for (CVersorgungsstufen* vs : alte_vs) delete vs;
    fversorgungsstufen.reserve(static_cast<size_t>(n.fversorgungsstufen_size()));
    for (const o2_zevav::MVersorgungsstufen& m : n.fversorgungsstufen()) {
        auto* vs = new CVersorgungsstufen(this);
        fversorgungsstufen.push_back(vs);
        vs->CVu_base::lese_aus_nachricht(m.b());
        vs->lese_aus_nachricht(m.vs());
    }
    fanlass1->lese_nachricht(n.fanlass1());
    // Set after reading, so the cause object belongs to this fault whatever the reading did to it.
    fanlass1->setze_eigentuemer(this);
    fte.lese_message(n.fte());
    ftexthg_mod = n.ftexthg_mod();
    fb_delete = n.fb_delete();
    fereignisart = latin1_aus_nachricht(n.fereignisart());
    feinsatz = latin1_aus_nachricht(n.feinsatz());
    fanlass_edfs = latin1_aus_nachricht(n.fanlass_edfs());
    fbemerkung = nachricht_text(n.fbemerkung());
    fiddatenbank = n.fiddatenbank();
    fprotokollaktion = n.fprotokollaktion();
    fvu_gruppiert_nach_stationen = n.fvu_gruppiert_nach_stationen();
    fkeine_plausi = nachricht_text(n.fkeine_plausi());
    fdatengelesen = n.fdatengelesen();
    // Only provisional: a failed row check at the end sets it to false again.
    fschreibstatus = n.fschreibstatus();
    fschreibrechte = n.fschreibrechte();
    fvdnrelevant = n.fvdnrelevant();
    fclosed = n.fclosed();
    fstart_mit_VU = n.fstart_mit_vu();
    // Cleared first because the loop only sets the keys in the message; keys the sender no longer
    // has would otherwise survive.
    fpruefstatus_vek.clear();
    for (const auto& [schluessel, status] : n.fpruefstatus_vek()) fpruefstatus_vek[schluessel] = status;
    fzeitletzteaenderung.lese_message(n.fzeitletzteaenderung());
    fzeitersteaenderung.lese_message(n.fzeitersteaenderung());
    fzeitpruefung.lese_message(n.fzeitpruefung());
    fuserletzteaenderung = nachricht_text(n.fuserletzteaenderung());
    fuserersteaenderung = nachricht_text(n.fuserersteaenderung());
    fuserpruefung = nachricht_text(n.fuserpruefung());
    fverursacher = nachricht_text(n.fverursacher());
    // Without the flag the own documents and their read state stay as they are, since the sender
    // did not know the documents.
    if (n.fdokumente_gesendet()) {
        QStringList erste;
        QStringList zweite;
        for (const std::string& dokument : n.fdokumente_first()) erste.append(QString::fromStdString(dokument));
        for (const std::string& dokument : n.fdokumente_second()) zweite.append(QString::fromStdString(dokument));
        fdokumente = {erste, zweite};
        // Set for two empty lists as well: the sender had read them, so there being no documents
        // is a known result.
        fdokumente_gelesen = true;
    }
    fbemerkung2 = nachricht_text(n.fbemerkung2());
    fbemerkung3 = nachricht_text(n.fbemerkung3());
    fmorbrinleitung = nachricht_text(n.fmorbrinleitung());
    fmorbrinkeyleitung = nachricht_text(n.fmorbrinkeyleitung());
    fsuldrakuw = nachricht_text(n.fsuldrakuw());
    fsuldrakkeyuw = nachricht_text(n.fsuldrakkeyuw());
    fleitsystem = nachricht_text(n.fleitsystem());
    fvadromitarbeiter = nachricht_text(n.fvadromitarbeiter());
    fvadrofomess = nachricht_text(n.fvadrofomess());
    fvadrouebergriff = nachricht_text(n.fvadrouebergriff());
    fvadroideinsatz = n.fvadroideinsatz();
    fvadroidegebiet = n.fvadroidegebiet();
    fvadroidgservice = n.fvadroidgservice();
    fvadrol1 = n.fvadrol1();
    fvadrol2 = n.fvadrol2();
    fvadrol3 = n.fvadrol3();
    fvadrom = n.fvadrom();
    fvadroaus = n.fvadroaus();
    fvadrot1 = n.fvadrot1();
    fvadrozwang = n.fvadrozwang();
    fvadroueber = n.fvadroueber();
    fvadroausfall = n.fvadroausfall();
    fvadrousausl = n.fvadrousausl();
    fvadroerflprobesch = n.fvadroerflprobesch();
    fvadrokutastung = n.fvadrokutastung();
    fvadrodiffschutz = n.fvadrodiffschutz();
    fvadrobuchholz = n.fvadrobuchholz();
    fvadrossschutz = n.fvadrossschutz();
    fvadroueberstrtrafo = n.fvadroueberstrtrafo();
    faggregateinsatz = n.faggregateinsatz();
    fmurvask_meldestelle = nachricht_text(n.fmurvask_meldestelle());
    fmurvask_kuppel = nachricht_text(n.fmurvask_kuppel());
    fmurvask_ortung = nachricht_text(n.fmurvask_ortung());
    fmurvask_eintreffen.lese_message(n.fmurvask_eintreffen());
    fmurvask_eintreffen_vor_vu = n.fmurvask_eintreffen_vor_vu();
    fmurvask_bekanntgabe.lese_message(n.fmurvask_bekanntgabe());
    fmurvask_cbekanntgabe = n.fmurvask_cbekanntgabe();
    fmurvask_erddauer = nachricht_text(n.fmurvask_erddauer());
    fkokrs_nr = nachricht_text(n.fkokrs_nr());
    fkokrs_bez = nachricht_text(n.fkokrs_bez());
    fverantwortlicher_bez = nachricht_text(n.fverantwortlicher_bez());
    fverantwortlicher_tel = nachricht_text(n.fverantwortlicher_tel());
    fschaltversager = n.fschaltversager();
    fmurvask_zwangslage = n.fmurvask_zwangslage();
    fmurvask_meldung = n.fmurvask_meldung();
    fmurvask_fehlbedienung_leitst = n.fmurvask_fehlbedienung_leitst();
    fmurvask_fehlbedienung_kunde = n.fmurvask_fehlbedienung_kunde();
    fmurvask_fehlbedienung_text = nachricht_text(n.fmurvask_fehlbedienung_text());
    fkm_vubeginn.lese_message(n.fkm_vubeginn());
    fkm_vuende1.lese_message(n.fkm_vuende1());
    fkm_vuende2.lese_message(n.fkm_vuende2());
    fkm_vuende3.lese_message(n.fkm_vuende3());
    fkm_vuende.lese_message(n.fkm_vuende());
    fkm_vudauer = n.fkm_vudauer();
    fdroenmel_betriebsstelle = nachricht_text(n.fdroenmel_betriebsstelle());
    // Assigned directly, so the text arrives as the sender stored it. setze_hr_nb() could shorten
    // it by this program's catalogue and would run a check.
    fhr_NB = nachricht_text(n.fhr_nb());
    fanzahl_awe = n.fanzahl_awe();
    fanzahl_ausloesungen = n.fanzahl_ausloesungen();
    ffortimpedanz = n.ffortimpedanz();
    fausgef_zevav = n.fausgef_zevav();
    fc40_dauer_e = n.fc40_dauer_e();
    fc40_dauer_de = n.fc40_dauer_de();
    fc40_zevav_de = n.fc40_zevav_de();
    fmoausgefmw = n.fmoausgefmw();
    fmoart = nachricht_text(n.fmoart());
    fmotext = nachricht_text(n.fmotext());
    fmostatus = nachricht_text(n.fmostatus());
    freduzierte_auswahlliste = n.freduzierte_auswahlliste();
    fnetzbereich = nachricht_text(n.fnetzbereich());
    fhg_verwendet = n.fhg_verwendet();
    // The rows are checked before the first list is replaced, so an error leaves all three lists
    // as they were instead of a mix of old and new. The fields above have already been taken over
    // at this point.
    const CQString zeilenfehler = pruefe_stoerungszeilen(n);
    if (!zeilenfehler.isEmpty()) {
        // A later save would lose the rows not taken: the fault stays
        // read-only.
        CQCat::gib_instanz()->error(zeilenfehler);
        // Must come after fschreibstatus has been read from the message, which would otherwise
        // overwrite it.
        fschreibstatus = false;
        return;
    }
    // Each list follows its own flag: sent with no rows empties the list, not sent keeps the
    // present rows.
    if (n.fschutz_gesendet()) ersetze_zeilen(this, fschutz, n.fschutz());
    if (n.fspannungseinbrueche_gesendet()) ersetze_zeilen(this, fspannungseinbrueche, n.fspannungseinbrueche());
    if (n.fauftraege_gesendet()) ersetze_zeilen(this, fauftraege, n.fauftraege());
}
