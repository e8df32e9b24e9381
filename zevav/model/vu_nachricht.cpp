// Supply stages to and from the protocol messages MCVu_base and
// MCVersorgungsstufen, and the stage record of the binary fault file.
#include "zevav/model/cversorgungsstufen.h"

#include "zevav/model/binaerdatei.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"

#include "foundation/widgets/czeitvdn_protokoll.h"

#include "zevav/model/nachrichtentext.h"

#include "o2_zevav.pb.h"

#include <QDataStream>

namespace {

// Passed as the last argument to each read helper called here, so the reads of this stage record
// carry one common label.
const char* const LESEN = "CVersorgungsstufen";

// 8 reserved bytes, then day, month, year, hour, minute.
void schreibe_zeit(QDataStream& datei, const CZeitVDN& zeit)
{
    // lies_zeit skips the same 8 bytes, so a change to this layout must be made in both functions.
    // Seconds and milliseconds are not written: a time of 10:15:42 comes back as 10:15:00.
    for (int i = 0; i < 8; ++i) binaerdatei::schreibe_byte(datei, 0);
    binaerdatei::schreibe_int32(datei, zeit.gib_tag());
    binaerdatei::schreibe_int32(datei, zeit.gib_monat());
    binaerdatei::schreibe_int32(datei, zeit.gib_jahr());
    binaerdatei::schreibe_int32(datei, zeit.gib_stunde());
    binaerdatei::schreibe_int32(datei, zeit.gib_minute());
}

// Reads the parts in the order in which schreibe_zeit puts them: day, month, year, hour, minute.
// Each read is a statement of its own because C++ leaves the evaluation order of call arguments
// open; reads placed inside the setze_werte call could swap the parts.
CZeitVDN lies_zeit(QDataStream& datei)
{
    binaerdatei::lies_bytes(datei, 8, 8, LESEN);
    const int tag = binaerdatei::lies_int32(datei, LESEN);
    const int monat = binaerdatei::lies_int32(datei, LESEN);
    const int jahr = binaerdatei::lies_int32(datei, LESEN);
    const int stunde = binaerdatei::lies_int32(datei, LESEN);
    const int minute = binaerdatei::lies_int32(datei, LESEN);
    CZeitVDN zeit;
    zeit.setze_werte(tag, monat, jahr, stunde, minute, 0, 0);
    return zeit;
}

// Byte count, then UTF-8 up to the first zero byte.
CQString lies_stationstext(QDataStream& datei)
{
    // The count comes from the stream, so it is handed on together with MAX_TEXTLAENGE as the
    // limit for the read.
    const int32_t n = binaerdatei::lies_int32(datei, LESEN);
    return CQString(binaerdatei::lies_bytes(datei, n, CVersorgungsstufen::MAX_TEXTLAENGE, LESEN));
}

// A nonzero byte counts as set; schreibe_binaer itself writes just 1 or 0.
bool lies_flag(QDataStream& datei) { return binaerdatei::lies_byte(datei, LESEN) != 0; }


}  // namespace

// ---- messages ----

void CVu_base::nach_message(o2_zevav::MCVu_base& n) const
{
    // The mutable_ calls create the two time submessages, which are then filled in place. The
    // remaining values are copied as they stand, the mark 99999999 for a missing value included.
    // The fields of CVersorgungsstufen are not covered: its own nach_message fills a separate
    // message and does not call this one, so a whole stage needs both.
    fbeginn->schreibe_message(*n.mutable_fbeginn());
    fende->schreibe_message(*n.mutable_fende());
    n.set_funterbr_wirkleistung(funterbr_wirkleistung);
    n.set_fausgef_mwmin(fausgef_mwmin);
    n.set_funterbr_scheinleistung(funterbr_scheinleistung);
    n.set_fausgef_mvamin(fausgef_mvamin);
    n.set_fanz_unterbr_kunden(fanz_unterbr_kunden);
    n.set_fausgef_kundenmin(fausgef_kundenmin);
    n.set_fanz_unterbr_stationen(fanz_unterbr_stationen);
    n.set_fausgef_stationenmin(fausgef_stationenmin);
    n.set_fvutyp(fvutyp);
    n.set_fvdnrelevant(fvdnrelevant);
}

void CVu_base::von_message(const o2_zevav::MCVu_base& n)
{
    // The quantities are assigned straight to the fields. The setters which the binary constructor
    // uses are not involved, nor is a check of the fault started from here.
    CZeitVDN zeit;
    zeit.lese_message(n.fbeginn());
    fbeginn = zeit;
    // Starts from a fresh time so that nothing of the begin can remain in the end.
    zeit = CZeitVDN();
    zeit.lese_message(n.fende());
    fende = zeit;
    funterbr_wirkleistung = n.funterbr_wirkleistung();
    fausgef_mwmin = n.fausgef_mwmin();
    funterbr_scheinleistung = n.funterbr_scheinleistung();
    fausgef_mvamin = n.fausgef_mvamin();
    fanz_unterbr_kunden = n.fanz_unterbr_kunden();
    fausgef_kundenmin = n.fausgef_kundenmin();
    fanz_unterbr_stationen = n.fanz_unterbr_stationen();
    fausgef_stationenmin = n.fausgef_stationenmin();
    fvutyp = n.fvutyp();
    fvdnrelevant = n.fvdnrelevant();
}

// Covers the fields this class adds to CVu_base. A new field needs a line here and one in
// von_message, or it is lost on the way through the protocol. Texts go through nachricht_utf8 here
// and come back through nachricht_text; numbers are copied unchanged.
void CVersorgungsstufen::nach_message(o2_zevav::MCVersorgungsstufen& n) const
{
    n.set_fnr(fnr);
    n.set_fanz_unterbr_kunden_berechnet(fanz_unterbr_kunden_berechnet);
    n.set_fsttext(nachricht_utf8(fsttext));
    n.set_fstkennung(nachricht_utf8(fstkennung));
    n.set_fdroenmel_station_text(nachricht_utf8(fdroenmel_station_text));
    n.set_fuw(nachricht_utf8(fuw));
    n.set_fabgang(nachricht_utf8(fabgang));
    n.set_fgemeinde(nachricht_utf8(fgemeinde));
    n.set_fkundenname(nachricht_utf8(fkundenname));
    n.set_fgemeindeschluessel(nachricht_utf8(fgemeindeschluessel));
    n.set_fstatus(fstatus);
    n.set_fint0(fint0);
    n.set_fint1(fint1);
    n.set_fint2(fint2);
    n.set_fdouble0(fdouble0);
    n.set_farea(farea);
    n.set_fenergie(fenergie);
    n.set_fwerkslast(fwerkslast);
    n.set_fbetroffene_nb(nachricht_utf8(fbetroffene_nb));
    // Eight customer class values, followed in the same order by their eight _min counterparts.
    n.set_frt_r_s(frt_r_s);
    n.set_frt_r_i(frt_r_i);
    n.set_frt_r_l(frt_r_l);
    n.set_frt_k_e(frt_k_e);
    n.set_frt_k_h(frt_k_h);
    n.set_frt_k_g(frt_k_g);
    n.set_frt_k_l(frt_k_l);
    n.set_frt_k_s(frt_k_s);
    n.set_frt_r_s_min(frt_r_s_min);
    n.set_frt_r_i_min(frt_r_i_min);
    n.set_frt_r_l_min(frt_r_l_min);
    n.set_frt_k_e_min(frt_k_e_min);
    n.set_frt_k_h_min(frt_k_h_min);
    n.set_frt_k_g_min(frt_k_g_min);
    n.set_frt_k_l_min(frt_k_l_min);
    n.set_frt_k_s_min(frt_k_s_min);
}

// Each field written by nach_message is overwritten, so a stage that was filled before keeps none
// of those values: a field absent from the message yields its protobuf default. The part held by
// CVu_base has to be loaded with its own von_message.
void CVersorgungsstufen::von_message(const o2_zevav::MCVersorgungsstufen& n)
{
    fnr = n.fnr();
    fanz_unterbr_kunden_berechnet = n.fanz_unterbr_kunden_berechnet();
    fsttext = nachricht_text(n.fsttext());
    fstkennung = nachricht_text(n.fstkennung());
    fdroenmel_station_text = nachricht_text(n.fdroenmel_station_text());
    fuw = nachricht_text(n.fuw());
    fabgang = nachricht_text(n.fabgang());
    fgemeinde = nachricht_text(n.fgemeinde());
    fkundenname = nachricht_text(n.fkundenname());
    fgemeindeschluessel = nachricht_text(n.fgemeindeschluessel());
    fstatus = n.fstatus();
    fint0 = n.fint0();
    fint1 = n.fint1();
    fint2 = n.fint2();
    fdouble0 = n.fdouble0();
    farea = n.farea();
    fenergie = n.fenergie();
    fwerkslast = n.fwerkslast();
    fbetroffene_nb = nachricht_text(n.fbetroffene_nb());
    frt_r_s = n.frt_r_s();
    frt_r_i = n.frt_r_i();
    frt_r_l = n.frt_r_l();
    frt_k_e = n.frt_k_e();
    frt_k_h = n.frt_k_h();
    frt_k_g = n.frt_k_g();
    frt_k_l = n.frt_k_l();
    frt_k_s = n.frt_k_s();
    frt_r_s_min = n.frt_r_s_min();
    frt_r_i_min = n.frt_r_i_min();
    frt_r_l_min = n.frt_r_l_min();
    frt_k_e_min = n.frt_k_e_min();
    frt_k_h_min = n.frt_k_h_min();
    frt_k_g_min = n.frt_k_g_min();
    frt_k_l_min = n.frt_k_l_min();
    frt_k_s_min = n.frt_k_s_min();
}

// ---- binary stage record ----

void CVu_base::schreibe_binaer(QDataStream& datei) const
{
    using namespace binaerdatei;
    // Called before the first value is written, as the reading constructor does before its first
    // read; both sides have to treat the stream alike.
    vorbereite(datei);
    // Null when the object is some other kind of CVu_base. The record then still gets all its
    // fields, with empty texts and the calculated flag set to 1, because the reader expects a
    // fixed sequence.
    const auto* stufe = dynamic_cast<const CVersorgungsstufen*>(this);
    schreibe_zeit(datei, fbeginn);
    schreibe_zeit(datei, fende);
    schreibe_double(datei, funterbr_wirkleistung);
    // Taken from the getter and not from the field, unlike the real power before it.
    schreibe_double(datei, gib_unterbr_scheinleistung());
    schreibe_uint32(datei, fanz_unterbr_kunden);
    schreibe_uint32(datei, fanz_unterbr_stationen);
    schreibe_double(datei, fausgef_mwmin);
    schreibe_double(datei, fausgef_mvamin);
    schreibe_double(datei, fausgef_kundenmin);
    schreibe_double(datei, fausgef_stationenmin);
    schreibe_text(datei, stufe ? QString(stufe->gib_sttext()) : QString());
    schreibe_text(datei, stufe ? QString(stufe->gib_stkennung()) : QString());
    // This and the two flags after it form the newest layout: the constructor expects the number
    // as an int32 for versions above 14 only. Data written here therefore has to be read back with
    // such a version.
    schreibe_int32(datei, fvutyp);
    schreibe_byte(datei, !stufe || stufe->ist_anz_unterbr_kunden_berechnet() ? 1 : 0);
    schreibe_byte(datei, fvdnrelevant ? 1 : 0);
}

// Reads the record in exactly the order of schreibe_binaer; one read too many or too few shifts
// everything behind it. The nine texts start out as copies of fsttext, which works only while
// fsttext is declared before the others, since members are initialised in declaration order. Just
// the first two of them are then read from the record.
CVersorgungsstufen::CVersorgungsstufen(CSt_base* eigentuemer, QDataStream& datei, unsigned version,
                                       bool ohne_pruefung)
    : CVu_base(eigentuemer),
      fsttext(CQString(QString(QLatin1String("")))),
      fstkennung(fsttext),
      fdroenmel_station_text(fsttext),
      fuw(fsttext),
      fabgang(fsttext),
      fgemeinde(fsttext),
      fkundenname(fsttext),
      fgemeindeschluessel(fsttext),
      fbetroffene_nb(fsttext)
{
    using namespace binaerdatei;
    vorbereite(datei);
    // Through the stage's setters so that their rules apply; the fault's
    // check runs once when the whole record is read.
    const CZeitVDN beginn = lies_zeit(datei);
    setze_beginn(beginn, true, false);
    const CZeitVDN ende = lies_zeit(datei);
    setze_ende(ende, true);
    setze_unterbr_wirkleistung(lies_double(datei, LESEN), true);
    setze_unterbr_scheinleistung(lies_double(datei, LESEN), true);
    setze_anz_unterbr_kunden(lies_uint32(datei, LESEN), true);
    setze_anz_unterbr_stationen(lies_uint32(datei, LESEN), true);
    // The four minute sums go directly into the fields and come after the setters, so the stored
    // values replace whatever those setters left there.
    fausgef_mwmin = lies_double(datei, LESEN);
    fausgef_mvamin = lies_double(datei, LESEN);
    fausgef_kundenmin = lies_double(datei, LESEN);
    fausgef_stationenmin = lies_double(datei, LESEN);
    fsttext = lies_stationstext(datei);
    fstkennung = lies_stationstext(datei);

    // Without customer-exact capture only low-voltage faults keep their
    // customer counts.
    if (eigentuemer && !ist_kundengenaue_erfassung() && !eigentuemer->ist_erfassungsmodus_2_oder_3() &&
        eigentuemer->schluessel().gib_vdn_spannungsgruppe_text() != "0")
        setze_anz_unterbr_kunden(99999999, true);

    // Above version 14 the kind is a full number, from 5 to 14 a flag byte that becomes 1 or 0,
    // and before that it is not in the record. Version 12, for example, reads a flag here, reads
    // the calculated flag next because 12 > 10, and takes the VDN flag as true without reading
    // because 12 is not above 13.
    if (version > 14)
        fvutyp = lies_int32(datei, LESEN);
    else if (version >= 5)
        fvutyp = lies_flag(datei) ? 1 : 0;
    else
        fvutyp = 0;
    // Data that predates one of these flags counts as calculated and as VDN-relevant, and no byte
    // may be consumed for it.
    fanz_unterbr_kunden_berechnet = version > 10 ? lies_flag(datei) : true;
    fvdnrelevant = version > 13 ? lies_flag(datei) : true;
    // Skips the fault's check for this record; a caller passing true has to start the check itself
    // once its stages are read.
    if (ohne_pruefung) return;
    // A stage that belongs to no fault has nothing to check.
    if (CStoerung* st = gib_stoerung()) st->pruefe_nach_aenderung();
}
