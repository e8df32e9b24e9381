/*
 * Holds one structure record as a key plus a table row and gives typed access to its columns,
 * together with the ordered list that maps exchange-file elements to those columns. The
 * constructors set up the key and then the row through richte_daten_ein; afterwards the getters
 * and setters pass column numbers straight to the row. Id and status are kept twice, in a member
 * and in a row column, and have setters of their own that write both. A key change is reported to
 * CStrukturen, whose list also serves the uniqueness test.
 */
#include "zevav/model/struktur.h"
#include "zevav/model/strom_datenstruktur.h"

#include "zevav/model/netzxml_element.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbdatenstruktur.h"

namespace {

// Looked up on each call instead of being cached in a static, so a table registered later during
// start-up is still found by the records built after it.
const CDBTabelle* struktur_tabelle() { return gib_db_tabelle(STRUKTUR_TABELLE); }

}  // namespace

// The list is built on the first call and lives until the program ends, so references and pointers
// to its entries stay valid. Entries of one block stand next to each other; keep a new entry
// inside its block, because the order here is the file order. The decimal flag has to agree with
// the column: true for the edbk_d_ columns, false for the edbk_i_ ones.
const std::vector<SStrukturFeld>& gib_struktur_felder()
{
    static const char* const BN = "Betrachtetes_Netzgebiet";
    static const char* const NB = "Nachgelagerte_NB";
    static const char* const AB_MS = "Abgabe_MS";
    static const char* const AUF_MS = "Aufnahme_MS";
    static const char* const AB_NS = "Abgabe_NS";
    static const char* const AUF_NS = "Aufnahme_NS";
    static const std::vector<SStrukturFeld> felder = {
        {"Geografische_Flaeche_MS", edbk_d_flaeche_ms, true, BN},
        {"Versorgte_Flaeche_NS", edbk_d_flaeche_ns, true, BN},
        {"JHL_HS_MS", edbk_d_hoechstlast_hsms, true, BN},
        {"JHL_MS", edbk_d_hoechstlast_ms, true, BN},
        {"JHL_MS_NS", edbk_d_hoechstlast_msns, true, BN},
        {"JHL_NS", edbk_d_hoechstlast_ns, true, BN},
        {"Eigene_MS-Letztverbraucher", edbk_i_lv_ms, false, BN},
        {"Anschlusspunkte_NS", edbk_i_anschlusspkt_ns, false, BN},
        {"Anschlusspunkte_MS", edbk_i_anschlusspkt_ms, false, BN},
        {"SKL_Hausanschluss_Kabel_NS", edbk_d_skl_haus_kabel, true, BN},
        {"SKL_Hausanschluss_Freileitung_NS", edbk_d_skl_haus_freil, true, BN},
        {"SKL_Kabel_offen_betriebene_MS-Abgaenge", edbk_d_skl_ms_kabel, true, BN},
        {"SKL_Freileitung_offen_betriebene_MS-Abgaenge", edbk_d_skl_ms_freil, true, BN},
        {"Anzahl_offen_betriebene_MS-Abgaenge", edbk_i_ms_abgaenge, false, BN},
        {"Anteil_fernsteuerbare_MS-Stationen", edbk_d_anteil_fern, true, BN},
        {"Nachgelagerte_MS-Letztverbraucher", edbk_i_lv_ms_nach_nb, false, NB},
        {"Nachgelagerte_NS-Letztverbraucher", edbk_i_lv_ns_nach_nb, false, NB},
        {"Ortsnetztransformatoren_Bemessungsscheinleistung_AbMS", edbk_d_ab_inst_sr_on_nt_ms, true, AB_MS},
        {"Letztverbrauchertransformatoren_Bemessungsscheinleistung_AbMS", edbk_d_ab_inst_sr_lv_nt_ms, true, AB_MS},
        {"Weiterverteiler_Bemessungsscheinleistung_AbMS", edbk_d_ab_inst_sr_wv_nt_ms, true, AB_MS},
        {"Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_AbMS", edbk_d_ab_sr_on_nt_ms, true, AB_MS},
        {"Unterbrochene_MVAmin_Ortsnetztransformatoren_AbMS", edbk_d_ab_mvamin_on_nt_ms, true, AB_MS},
        {"Unterbrochene_Bemessungsscheinleistung_Letztverbrauchertransformatoren_AbMS", edbk_d_ab_sr_lt_nt_ms, true,
         AB_MS},
        {"Unterbrochene_MVAmin_Letztverbrauchertransformatoren_AbMS", edbk_d_ab_mvamin_lv_nt_ms, true, AB_MS},
        {"Unterbrochene_Bemessungsscheinleistung_Weiterverteiler_AbMS", edbk_d_ab_sr_wv_nt_ms, true, AB_MS},
        {"Unterbrochene_MVAmin_Weiterverteiler_AbMS", edbk_d_ab_mvamin_wv_nt_ms, true, AB_MS},
        {"Geografische_Flaeche_MS_AbMS", edbk_d_ab_flaeche_nt_ms, true, AB_MS},
        {"Letztverbraucher_AbMS", edbk_i_ab_lv_nt_ms, false, AB_MS},
        {"Nachgelagerte_MS-Letztverbraucher_AbMS", edbk_i_ab_lv_d_nt_ms, false, AB_MS},
        {"JHL_MS_AbMS", edbk_d_ab_hoechstlast_nt_ms, true, AB_MS},
        {"Ortsnetztransformatoren_Bemessungsscheinleistung_AufMS", edbk_d_auf_inst_sr_on_nt_ms, true, AUF_MS},
        {"Letztverbrauchertransformatoren_Bemessungsscheinleistung_AufMS", edbk_d_auf_inst_sr_lv_nt_ms, true, AUF_MS},
        {"Weiterverteiler_Bemessungsscheinleistung_AufMS", edbk_d_auf_inst_sr_wv_nt_ms, true, AUF_MS},
        {"Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_AufMS", edbk_d_auf_sr_on_nt_ms, true, AUF_MS},
        {"Unterbrochene_MVAmin_Ortsnetztransformatoren_AufMS", edbk_d_auf_mvamin_on_nt_ms, true, AUF_MS},
        {"Unterbrochene_Bemessungsscheinleistung_Letztverbrauchertransformatoren_AufMS", edbk_d_auf_sr_lt_nt_ms, true,
         AUF_MS},
        {"Unterbrochene_MVAmin_Letztverbrauchertransformatoren_AufMS", edbk_d_auf_mvamin_lv_nt_ms, true, AUF_MS},
        {"Unterbrochene_Bemessungsscheinleistung_Weiterverteiler_AufMS", edbk_d_auf_sr_wv_nt_ms, true, AUF_MS},
        {"Unterbrochene_MVAmin_Weiterverteiler_AufMS", edbk_d_auf_mvamin_wv_nt_ms, true, AUF_MS},
        {"Geografische_Flaeche_MS_AufMS", edbk_d_auf_flaeche_nt_ms, true, AUF_MS},
        {"Letztverbraucher_AufMS", edbk_i_auf_lv_nt_ms, false, AUF_MS},
        {"Nachgelagerte_MS-Letztverbraucher_AufMS", edbk_i_auf_lv_d_nt_ms, false, AUF_MS},
        {"JHL_MS_AufMS", edbk_d_auf_hoechstlast_nt_ms, true, AUF_MS},
        {"Letztverbraucher_AbNS", edbk_i_ab_lv_nt_ns, false, AB_NS},
        {"Letztverbraucher_Weiterverteiler_AbNS", edbk_i_ab_lv_d_nt_ns, false, AB_NS},
        {"Unterbrochene_Letztverbraucher_AbNS", edbk_i_ab_unterbr_lv_nt_ns, false, AB_NS},
        {"Unterbrochene_LetztverbraucherMinuten_AbNS", edbk_d_ab_lvmin_nt_ns, true, AB_NS},
        {"Unterbrochene_Letztverbraucher_Weiterverteiler_AbNS", edbk_i_ab_unterbr_wv_nt_ns, false, AB_NS},
        {"Unterbrochene_LetztverbraucherMinuten_Weiterverteiler_AbNS", edbk_d_ab_wvmin_nt_ns, true, AB_NS},
        {"Versorgte_Flaeche_NS_AbNS", edbk_d_ab_flaeche_nt_ns, true, AB_NS},
        {"JHL_NS_AbNS", edbk_d_ab_hoechstlast_nt_ns, true, AB_NS},
        {"Letztverbraucher_AufNS", edbk_i_auf_lv_nt_ns, false, AUF_NS},
        {"Letztverbraucher_Weiterverteiler_AufNS", edbk_i_auf_lv_d_nt_ns, false, AUF_NS},
        {"Unterbrochene_Letztverbraucher_AufNS", edbk_i_auf_unterbr_lv_nt_ns, false, AUF_NS},
        {"Unterbrochene_LetztverbraucherMinuten_AufNS", edbk_d_auf_lvmin_nt_ns, true, AUF_NS},
        {"Unterbrochene_Letztverbraucher_Weiterverteiler_AufNS", edbk_i_auf_unterbr_wv_nt_ns, false, AUF_NS},
        {"Unterbrochene_LetztverbraucherMinuten_Weiterverteiler_AufNS", edbk_d_auf_wvmin_nt_ns, true, AUF_NS},
        {"Versorgte_Flaeche_NS_AufNS", edbk_d_auf_flaeche_nt_ns, true, AUF_NS},
        {"JHL_NS_AufNS", edbk_d_auf_hoechstlast_nt_ns, true, AUF_NS},
    };
    return felder;
}

CQString gib_struktur_schluessel_text(const CSchluessel& schluessel, const CQString& zusatz)
{
    // Both separators are written even when a part is empty. Year 2014, operator "0815", area "3"
    // and the addition "neu" give "2014 0815  3 neu"; with an empty area and no addition the text
    // ends in the two blanks.
    QString text = QString::number(schluessel.jahr) + QLatin1Char(' ') + schluessel.evunummer +
                   QLatin1String("  ") + schluessel.netz_nr;
    if (!zusatz.isEmpty()) text += QLatin1Char(' ') + zusatz;
    return CQString(text);
}

// ---- CStruktur ----

CStruktur::CStruktur() : fpruefergebnisse{{0, false}}
{
    fschluessel.spgruppe = E_SPG_ALLE;
    richte_daten_ein(nullptr);
}

CStruktur::CStruktur(const CSchluessel& schluessel) : fpruefergebnisse{{0, false}}, fschluessel(schluessel)
{
    // Overrides whatever voltage group the caller's key carried. setze_schluessel does not do this
    // and stores the group it is given.
    fschluessel.spgruppe = E_SPG_ALLE;
    richte_daten_ein(nullptr);
}

// The check results, the BNetzA number, the mark and the addition text are not taken over and
// start at their defaults, so gib_pruefergebnis gives false for each kind until a check has run on
// the copy. The key is identical to the original's, and nothing here enters the copy in
// CStrukturen.
CStruktur::CStruktur(const CStruktur& andere)
    : CItemInterface(andere),
      fungesichert(true),
      fschalter(andere.fschalter),
      fstatus(andere.fstatus),
      fschluessel(andere.fschluessel)
{
    richte_daten_ein(andere.fdaten.get());
    // The copy is a new record: its row must not carry the original's id.
    fdaten->setze_int(edbk_r_rid, -1);
}

// Defined here because the header only forward-declares CDBDaten, and the unique_ptr needs the
// complete type to delete the row.
CStruktur::~CStruktur() = default;

void CStruktur::richte_daten_ein(const CDBDaten* vorlage)
{
    // With a template the row is a deep copy, so two records never share one; without it a new row
    // is laid out from the table description.
    fdaten = vorlage ? std::make_unique<CDBDaten>(*vorlage) : std::make_unique<CDBDaten>(struktur_tabelle());
    // Resets only the member. A copied row still holds the template's id column, which is why the
    // copy constructor overwrites it afterwards.
    fiddatenbank = -1;
}

void CStruktur::setze_schluessel(const CSchluessel& schluessel)
{
    // The old key must be saved before the assignment, since the collection needs it to find the
    // index entries that belonged to this record.
    const CSchluessel alt = fschluessel;
    fschluessel = schluessel;
    CStrukturen::schluessel_geaendert(this, alt);
}

CQString CStruktur::gib_schluessel_text(const CQString& zusatz) const
{
    return gib_struktur_schluessel_text(fschluessel, zusatz);
}

// Despite the name the value is signed, so the id -1 of an unsaved record comes back unchanged.
int CStruktur::gib_uint(unsigned spalte, bool roh) const { return fdaten->gib_int(spalte, roh); }

double CStruktur::gib_double(unsigned spalte, bool roh) const { return fdaten->gib_double(spalte, roh); }

CQString CStruktur::gib_string(unsigned spalte) const { return fdaten->gib_string(spalte); }

CZeitVDN CStruktur::gib_zeit(unsigned spalte) const { return fdaten->gib_zeit(spalte); }

// Like the other column setters, this writes the row only and leaves the unsaved flag alone. Use
// setze_iddatenbank and setze_status for the id and status columns, otherwise the members behind
// gib_iddatenbank and gib_status keep their old values.
void CStruktur::setze_uint(unsigned spalte, int wert) { fdaten->setze_int(spalte, wert); }

void CStruktur::setze_double(unsigned spalte, double wert) { fdaten->setze_double(spalte, wert); }

void CStruktur::setze_string(unsigned spalte, const CQString& wert) { fdaten->setze_string(spalte, wert); }

void CStruktur::setze_zeit(unsigned spalte, const CZeitVDN& wert) { fdaten->setze_zeit(spalte, wert); }

bool CStruktur::gib_bool(unsigned spalte) const { return fdaten->gib_bool(spalte); }

void CStruktur::setze_bool(unsigned spalte, bool wert) { fdaten->setze_bool(spalte, wert); }

void CStruktur::setze_enum(unsigned spalte, unsigned wert) { fdaten->setze_enum(spalte, wert); }

void CStruktur::setze_iddatenbank(int id)
{
    fiddatenbank = id;
    fdaten->setze_int(edbk_r_rid, id);
}

void CStruktur::setze_status(int status, bool setzen)
{
    if (!setzen) return;
    fstatus = status;
    fdaten->setze_int(edbk_i_status, status);
}

bool CStruktur::gib_pruefergebnis(int art) const
{
    // Uses find because operator[] would insert an entry and is not available on a const map. A
    // false result does not tell a missing entry from a stored false.
    const auto it = fpruefergebnisse.find(art);
    return it != fpruefergebnisse.end() && it->second;
}

// The area number comes from netz_nr; the one inside schluessel is ignored, as is the voltage
// group. This lets a caller test a new number before changing the key. With 2014, "0815", "3" in
// the list, asking for "3" under 2014 and "0815" gives false, unless that record is passed as
// ausser. An empty list gives true.
bool CStruktur::ist_eindeutig(const CQString& netz_nr, const CSchluessel& schluessel, const CStruktur* ausser)
{
    for (const CStruktur* s : CStrukturen::gib_strukturen()) {
        // Compared by address, so a second record with an equal key still counts as a duplicate.
        if (s == ausser) continue;
        const CSchluessel& k = s->gib_schluessel();
        if (k.jahr == schluessel.jahr && k.evunummer == schluessel.evunummer && k.netz_nr == netz_nr) return false;
    }
    return true;
}
