// The electricity part of the evaluation state in the evaluation service's
// request and answer: filters, keys, result maps and search fields.
#include "zevav/evaluations/causwertungen.h"

#include "evaluations/auswertungswert_nachricht.h"

#include "o2_zevav_auswertung.pb.h"

#include <algorithm>

namespace {

std::string utf8(const QString& text) { return text.toStdString(); }
CQString text(const std::string& utf8_text) { return CQString(QString::fromStdString(utf8_text)); }

CASchluessel schluessel_aus(const o2_zevav::MCASchluessel& nachricht)
{
    CASchluessel k;
    k.rpcDeserialize(nachricht);
    return k;
}

CZeitVDN zeit_aus(const o2_zevav::MCZeitVDN& nachricht)
{
    CZeitVDN z;
    z.lese_message(nachricht);
    return z;
}

bool ist_disqualifikationsmethode(int32_t m) { return m == 122 || m == 123 || m == 124; }

}  // namespace

void CAuswertungen::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage)
{
    if (!anfrage) return;
    o2_zevav::MAuswertungen* a = anfrage->mutable_auswertung();
    // A request written before must not keep its old rows.
    a->Clear();
    a->set_b_spannungs_gruppe(b_spannungs_gruppe);
    a->set_b_nurrelevant(b_nurrelevant);
    a->set_b_nurnichtrelevant(b_nurnichtrelevant);
    a->set_b_filter_sbegvon(b_filter_sbegvon);
    a->set_b_filter_sbegbis(b_filter_sbegbis);
    a->set_b_filter_intervall(b_filter_intervall);
    a->set_anlass_typ(anlass_typ);
    filter_sbegvon.schreibe_message(*a->mutable_filter_sbegvon());
    filter_sbegbis.schreibe_message(*a->mutable_filter_sbegbis());
    fawschluessel.rpcSerialize(*a->mutable_fawschluessel());
    filterschluessel.rpcSerialize(*a->mutable_filterschluessel());
    for (const auto& [k, werte] : erg) {
        o2_zevav::MCASchluesselVectorDoubleMapEntry* e = a->add_erg();
        k.rpcSerialize(*e->mutable_schluessel());
        for (double w : werte) e->add_values(w);
    }
    for (const auto& [k, werte] : farb) {
        o2_zevav::MCASchluesselVectorInt32MapEntry* e = a->add_farb();
        k.rpcSerialize(*e->mutable_schluessel());
        for (int32_t w : werte) e->add_values(w);
    }
    if (!ergv.empty()) {
        o2_zevav::MErgebnisZeilen* zeilen = a->mutable_ergv();
        zeilen->mutable_schluessel()->Reserve(static_cast<int>(ergv.size()));
        CErgebnisZeilenSchreiber schreiber(*zeilen);
        for (const auto& [k, werte] : ergv) {
            k.rpcSerialize(*zeilen->add_schluessel());
            schreiber.schreibe_zeile(werte);
        }
        schreiber.schliesse();
    }
    a->set_b_filter_stoerung(b_filter_stoerung);
    a->set_schwelle_stoerung(schwelle_stoerung);
    a->set_schwelle_vu(schwelle_vu);
    a->set_disqual_methode_in_ms(disqual_methode_in_ms);
    a->set_s_filter(s_filter);
    a->set_suchin(utf8(suchin));
    a->set_i_filter(i_filter);
    a->set_suchbegriff(utf8(suchbegriff));
    a->set_suchanlass(utf8(suchAnlass));
    a->set_suchhr(utf8(suchHR));
    a->set_suchgemeinde(utf8(suchGemeinde));
    a->set_suchamt(utf8(suchAmt));
    a->set_suchkreis(utf8(suchKreis));
    a->set_suchegebiet(utf8(suchEGebiet));
    a->set_suchuw(utf8(suchUW));
    a->set_suchabzweig(utf8(suchAbzweig));
    CBasisAuswertungen::rpcSerialize(anfrage);
}

void CAuswertungen::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    // An absent part reads as the empty default message.
    const o2_zevav::MAuswertungen& a = antwort.anfrage().auswertung();
    b_spannungs_gruppe = a.b_spannungs_gruppe();
    b_nurrelevant = a.b_nurrelevant();
    b_nurnichtrelevant = a.b_nurnichtrelevant();
    b_filter_sbegvon = a.b_filter_sbegvon();
    b_filter_sbegbis = a.b_filter_sbegbis();
    b_filter_intervall = a.b_filter_intervall();
    anlass_typ = a.anlass_typ();
    filter_sbegvon = zeit_aus(a.filter_sbegvon());
    filter_sbegbis = zeit_aus(a.filter_sbegbis());
    // An absent key is the empty key (all fields unset), not one of zeros.
    fawschluessel = a.has_fawschluessel() ? schluessel_aus(a.fawschluessel()) : CASchluessel();
    filterschluessel = a.has_filterschluessel() ? schluessel_aus(a.filterschluessel()) : CASchluessel();

    // Equal keys: the first entry stays.
    erg.clear();
    for (const o2_zevav::MCASchluesselVectorDoubleMapEntry& e : a.erg())
        erg.emplace(schluessel_aus(e.schluessel()), std::vector<double>(e.values().begin(), e.values().end()));
    farb.clear();
    for (const o2_zevav::MCASchluesselVectorInt32MapEntry& e : a.farb())
        farb.emplace(schluessel_aus(e.schluessel()), std::vector<int32_t>(e.values().begin(), e.values().end()));
    ergv.clear();
    {
        // A value that does not convert keeps its column as an empty value.
        CErgebnisZeilenLeser leser(a.ergv());
        for (const o2_zevav::MCASchluessel& k : a.ergv().schluessel())
            ergv.emplace_hint(ergv.end(), schluessel_aus(k), leser.lies_zeile());
    }
    // The row cursors pointed into the old maps.
    erg_it = erg.end();
    farb_it = farb.end();
    ergv_it = ergv.end();

    b_filter_stoerung = a.b_filter_stoerung();
    schwelle_stoerung = a.schwelle_stoerung();
    schwelle_vu = a.schwelle_vu();
    // An unknown method is refused; the default method stays in force.
    disqual_methode_in_ms = ist_disqualifikationsmethode(a.disqual_methode_in_ms()) ? a.disqual_methode_in_ms() : 123;
    s_filter = a.s_filter();
    suchin = text(a.suchin());
    i_filter = a.i_filter();
    suchbegriff = text(a.suchbegriff());
    suchAnlass = text(a.suchanlass());
    suchHR = text(a.suchhr());
    suchGemeinde = text(a.suchgemeinde());
    suchAmt = text(a.suchamt());
    suchKreis = text(a.suchkreis());
    suchEGebiet = text(a.suchegebiet());
    suchUW = text(a.suchuw());
    suchAbzweig = text(a.suchabzweig());

    CBasisAuswertungen::rpcDeserialize(antwort);
    // The row count of the message never exceeds the rows it carries.
    const int zeilen = static_cast<int>(std::max({erg.size(), farb.size(), ergv.size()}));
    num_of_rows = std::min(num_of_rows, zeilen);
}
