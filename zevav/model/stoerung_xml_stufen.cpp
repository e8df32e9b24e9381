// The stage elements "Versorgungsstufe" of the own exchange format and the
// elements that close every fault element.
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/stoerung_xmlelement.h"
#include "zevav/model/stoerung_xmlwerte.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vutyptexte.h"

#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

#include <QStringList>

namespace {

constexpr uint32_t KEIN_UINT = 99999999u;
constexpr double KEIN_DOUBLE = 99999999.0;

int32_t als_int(uint32_t wert) { return static_cast<int32_t>(wert); }
double als_double(uint32_t wert) { return wert == KEIN_UINT ? KEIN_DOUBLE : static_cast<double>(wert); }

// Fault-level facts, the same for every stage.
struct SStufenRahmen {
    explicit SStufenRahmen(const CStoerung& st)
        : oe(st.ist_erfassungsmodus_2_oder_3()), ns(st.ist_niederspannung()), ms(st.ist_mittelspannung()),
          schema_2013(st.gilt_modusregel(false)), schema_2006(st.ist_schema_2006()), modus_4(st.ist_schema_i()),
          ohne_stationen(st.ist_mva_erfassung()), kundenversion(gib_kundenversion()),
          hoechstspannung(ist_netz_hoechstspannung(st)), daten(gib_auswertungs_daten_interface())
    {
    }

    const bool oe;
    const bool ns;
    const bool ms;
    const bool schema_2013;
    const bool schema_2006;
    const bool modus_4;
    const bool ohne_stationen;
    const unsigned kundenversion;
    const bool hoechstspannung;
    CDatenInterface* const daten;
};

class CStufenSchreiber {
public:
    CStufenSchreiber(SStoerungXml& x, const SStufenRahmen& r, const CVersorgungsstufen& vu)
        : fx(x), fw(x.schreiber), fr(r), fvu(vu)
    {
    }

    void schreibe(int nummer)
    {
        fw.oeffne_element(CQString("Versorgungsunterbrechungen"), CQString("Versorgungsstufe"));
        fw.schreibe_element_int_wenn_wert(CQString("Nummer"), nummer);
        if (fr.daten) fr.daten->setze_stufe(const_cast<CVersorgungsstufen*>(&fvu));
        zeiten();
        if (fr.oe)
            oe_werte();
        else
            fw.schreibe_element_int_wenn_wert(
                CQString("VUTyp"), fvu.gib_vutyp(),
                CXmlAttribute{{CQString("text"), gib_vutyp_name(fvu.gib_vutyp(), fx.stoerung.gib_spannungsebene(),
                                                                fx.stoerung.gib_erfassungsmodus())}});
        if (fr.ns)
            werte_ns();
        else if (fr.ms)
            werte_ms();
        else
            werte_hs();
        stationen();
        kundenkennung();
        if (fr.kundenversion == 23) {
            const int32_t area = fvu.gib_area();
            fw.schreibe_element_wenn_text(
                CQString("vu_tyvok_area"), CVersorgungsstufen::gib_area_code(area),
                CXmlAttribute{{CQString("text"), CVersorgungsstufen::gib_area_text(area)}});
        }
        schreibe_ja_nein_mit_text(fw, CQString("vu_vdnrelevant"), fvu.ist_vdnrelevant());
    }

private:
    void t(const char* name, const CQString& text) { fw.schreibe_element_wenn_text(CQString(name), text); }
    void z(const char* name, int32_t wert) { fw.schreibe_element_int_wenn_wert(CQString(name), wert); }
    void d(const char* name, double wert) { fw.schreibe_element_double(CQString(name), wert); }

    uint32_t kunden() const { return fvu.gib_anz_unterbr_kunden_geregelt(); }

    void zeiten()
    {
        const bool millisek = ist_zeitformat_millisek();
        const bool sekunden = !ist_zeitformat_standard();
        fw.schreibe_element_zeit(CQString("VU_Beginn_TVA"), fvu.gib_beginn_direkt(), CXmlAttribute(), millisek);
        fw.schreibe_element_zeit(CQString("VU_Ende_TVE"), fvu.gib_ende_direkt(), CXmlAttribute(), millisek);
        fw.schreibe_element_wenn_text(CQString("vu_beginn"), fvu.gib_beginn_direkt().gib_zeit_text_std(sekunden, false, false));
        fw.schreibe_element_wenn_text(CQString("vu_ende"), fvu.gib_ende_direkt().gib_zeit_text_std(sekunden, false, false));
        const uint32_t dauer = fvu.gib_dauer_sekunden();
        CXmlAttribute attribute;
        if (fr.daten) attribute[CQString("text")] = fr.daten->gib_stufentext(124);
        schreibe_kommazahl(fw, CQString("vu_dauer"), dauer / 3600.0, attribute);
        const CQString minuten =
            sekunden ? CQString(QString::asprintf("%u:%02u", dauer / 60, dauer % 60))
                     : CQString(QString::number(sekunden_zu_minuten(dauer)));
        t("vu_dauer_in_min", minuten);
    }

    void oe_werte()
    {
        d("Unterbrochene_Energie", fvu.gib_energie());
        if (!fr.hoechstspannung && fvu.gib_vutyp() != 1) {
            for (int k = 0; k < CVersorgungsstufen::ANZAHL_KLASSEN; ++k)
                schreibe_zahl_immer(fw, CQString(gib_kundengruppe_element(k)), fvu.gib_kundenklasse(k));
            for (int k = 0; k < CVersorgungsstufen::ANZAHL_KLASSEN; ++k)
                schreibe_kommazahl(fw, CQString(QString::fromLatin1(gib_kundengruppe_element(k)) + QStringLiteral("_minuten")),
                                   fvu.gib_kundenklasse_min(k));
        }
        const CQString& nb = fvu.gib_betroffene_nb();
        if (nb.isEmpty()) return;
        QStringList texte;
        for (const QString& teil : nb.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            texte << gib_vdnmisc_text(CQString(teil), false);
        fw.schreibe_element(CQString("betroffene_netzbetreiber"), nb,
                            CXmlAttribute{{CQString("text"), CQString(texte.join(QStringLiteral("; ")))}});
    }

    void kunden_rt()
    {
        z("Unterbrochene_Kunden_RT", als_int(kunden()));
        d("Unterbrochene_KundenMinuten_RO3", fvu.gib_ausgef_kundenmin());
    }
    void letztverbraucher_rt()
    {
        z("Unterbrochene_Letztverbraucher_RT", als_int(kunden()));
        d("Unterbrochene_LetztverbraucherMinuten_RO3", fvu.gib_ausgef_kundenmin());
    }
    void stationen_rn4()
    {
        z("Unterbrochene_Stationen_RN4", als_int(fvu.gib_anz_unterbr_stationen_direkt()));
        d("Unterbrochene_StationsMinuten_RO4", fvu.gib_ausgef_stationenmin());
    }

    void werte_ns()
    {
        if (fr.oe) {
            kunden_rt();
        } else if (fr.schema_2013) {
            if (fvu.ist_netztrafo_stufe()) {
                letztverbraucher_rt();
            } else if (fvu.ist_weiterverteiler()) {
                z("Unterbrochene_Letztverbraucher_Weiterverteiler_RN6", als_int(kunden()));
                d("Unterbrochene_LetztverbraucherMinuten_Weiterverteiler_RO6", fvu.gib_ausgef_kundenmin());
            }
        } else if (fr.schema_2006) {
            letztverbraucher_rt();
        } else {
            kunden_rt();
        }
        if (fvu.ist_lv_abgang()) {
            z("Unterbrochene_Letztverbraucherabgaenge_RNA", als_int(kunden()));
            d("Unterbrochene_LetztverbraucherabgaengeMinuten_ROA", fvu.gib_ausgef_kundenmin());
        }
    }

    // The transformer rows of schemes 2006 and 2013; false for another
    // stage type.
    bool ms_trafo()
    {
        const double stationen = als_double(fvu.gib_anz_unterbr_stationen_direkt());
        if (fvu.ist_netztrafo_stufe()) {
            d("Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_RN2", fvu.gib_unterbr_scheinleistung());
            d("Unterbrochene_MVAmin_Ortsnetztransformatoren_RO2", fvu.gib_ausgef_mvamin());
            if (!fr.ohne_stationen) {
                d("Unterbrochene_Stationen_Ortsnetztransformatoren_RN6", stationen);
                d("Unterbrochene_StationsMinuten_Ortsnetztransformatoren_RO6", fvu.gib_ausgef_stationenmin());
            }
            return true;
        }
        if (fvu.ist_letztverbraucher_trafo()) {
            d("Unterbrochene_Bemessungsscheinleistung_Letztverbrauchertransformatoren_RN4",
              fvu.gib_unterbr_scheinleistung());
            d("Unterbrochene_MVAmin_Letztverbrauchertransformatoren_RO4", fvu.gib_ausgef_mvamin());
            if (!fr.ohne_stationen) {
                d("Unterbrochene_Stationen_Kundentransformatoren_RN7", stationen);
                d("Unterbrochene_StationsMinuten_Kundentransformatoren_RO7", fvu.gib_ausgef_stationenmin());
            }
            return true;
        }
        return false;
    }

    void werte_ms()
    {
        bool mit_rn4 = false;
        if (fr.schema_2013) {
            if (!ms_trafo() && fvu.ist_weiterverteiler()) {
                d("Unterbrochene_Bemessungsscheinleistung_Weiterverteiler_RN7", fvu.gib_unterbr_scheinleistung());
                d("Unterbrochene_MVAmin_Weiterverteiler_RO7", fvu.gib_ausgef_mvamin());
            }
            if (ist_kundengenaue_erfassung()) kunden_rt();
        } else if (fr.schema_2006) {
            ms_trafo();
            letztverbraucher_rt();
        } else {
            d("Unterbrochene_Bemessungsscheinleistung_RN2", fvu.gib_unterbr_scheinleistung());
            d("Unterbrochene_MVAmin_RO2", fvu.gib_ausgef_mvamin());
            stationen_rn4();
            kunden_rt();
            mit_rn4 = true;
        }
        // Once per stage, also when the row above has written it.
        if (fr.kundenversion == 2 && !mit_rn4)
            z("Unterbrochene_Stationen_RN4", als_int(fvu.gib_anz_unterbr_stationen_direkt()));
        if (fr.modus_4 && fvu.gib_vutyp() == 3) {
            d("Unterbrochene_Bemessungsscheinleistung_Erzeugung_RNA", fvu.gib_unterbr_scheinleistung());
            d("Unterbrochene_MVAmin_Erzeugung_ROA", fvu.gib_ausgef_mvamin());
        }
    }

    void werte_hs()
    {
        const double leistung = fvu.gib_unterbr_wirkleistung_direkt();
        const double mwmin = fvu.gib_ausgef_mwmin();
        if (fr.schema_2013 || fr.schema_2006) {
            if (fvu.ist_netztrafo_stufe()) {
                d("Unterbrochene_Wirkleistung_Netzkuppeltransformatoren_RN1", leistung);
                d("Unterbrochene_MWmin_Netzkuppeltransformatoren_RO1", mwmin);
            } else if (fvu.ist_letztverbraucher_trafo()) {
                d("Unterbrochene_Wirkleistung_Letztverbrauchertransformatoren_RN5", leistung);
                d("Unterbrochene_MWmin_Letztverbrauchertransformatoren_RO5", mwmin);
            } else if (fr.schema_2013 && fvu.ist_weiterverteiler()) {
                d("Unterbrochene_Wirkleistung_Weiterverteiler_RN8", leistung);
                d("Unterbrochene_MWmin_Weiterverteiler_RO8", mwmin);
            }
        } else {
            d("Unterbrochene_Wirkleistung_RN1", leistung);
            d("Unterbrochene_MWmin_RO1", mwmin);
            if (fr.oe) {
                stationen_rn4();
                kunden_rt();
            }
        }
        if (fr.modus_4) {
            if (fvu.gib_vutyp() == 3) {
                d("Unterbrochene_Wirkleistung_Erzeugung_RN6", leistung);
                d("Unterbrochene_MWmin_Erzeugung_RO6", mwmin);
            }
            d("Werkslast_vor_Stoerung_RW0", fvu.gib_werkslast());
        }
    }

    void stationen()
    {
        const unsigned kv = fr.kundenversion;
        if (kv == 28) {
            t("sap_techn_platz", fvu.gib_sttext());
            t("Name_Stationen", fvu.gib_stkennung());
        } else {
            t("Kennung_Stationen", fvu.gib_stkennung());
            t("Name_Stationen", fvu.gib_sttext());
        }
        const char* station_text = kv == 8 ? "statbwnr" : kv == 17 ? "tp_sap_pm" : kv == 2 ? "zusatzid2"
                                                                                        : "droenmel_stationtext";
        t(station_text, fvu.gib_droenmel_station_text());
        t("vu_gemeinde", fvu.gib_gemeinde());
        t("vu_uw", fvu.gib_uw());
        t(kv == 2 ? "zusatzid" : "vu_abgang", fvu.gib_abgang());
        t(kv == 2 ? "vu_typ" : "kundenname", fvu.gib_kundenname());
        if (fr.oe) {
            if (fr.ms) fw.schreibe_element_ja_nein(CQString("MS_MS_Transformator_MST"), fvu.gib_vutyp() == 1);
            if (fr.ms || fx.stoerung.ist_hochspannung())
                fw.schreibe_element_ja_nein(CQString("Anz_Unterbrochene_Kunden_berechnet"),
                                            fvu.ist_anz_unterbr_kunden_berechnet());
        }
    }

    void kundenkennung()
    {
        const unsigned kv = fr.kundenversion;
        if ((kv == 16 || kv == 22) && fr.daten) {
            CXmlAttribute attribute{{CQString("uwid"), fr.daten->gib_stufentext(226)},
                                    {CQString("uwnam"), fr.daten->gib_stufentext(228)},
                                    {CQString("abgid"), fr.daten->gib_stufentext(227)},
                                    {CQString("abgnam"), fr.daten->gib_stufentext(229)}};
            fw.schreibe_element_wenn_text(CQString("Ext_Stationen"), fr.daten->gib_stufentext(225), attribute);
            return;
        }
        switch (kv) {
        case 24:
            z("vu_g3e_fid", fvu.gib_int0());
            z("vu_nls_vuid", fvu.gib_int2());
            z("vu_schaltnr", fvu.gib_int1());
            break;
        case 1:
            t("vu_gemeindeschluessel", fvu.gib_gemeindeschluessel());
            schreibe_kommazahl(fw, CQString("vu_spg"), fvu.gib_double0());
            break;
        case 2: t("kennung_trafo", fvu.gib_gemeindeschluessel()); break;
        case 43: t("vu_gemeindeschluessel", fvu.gib_gemeindeschluessel()); break;
        // Customer version 3 has its station text as "droenmel_stationtext"
        // already.
        default: break;
        }
    }

    SStoerungXml& fx;
    CXmlSchreiber& fw;
    const SStufenRahmen& fr;
    const CVersorgungsstufen& fvu;
};

}  // namespace

void schreibe_stoerung_versorgungsstufen(SStoerungXml& x)
{
    if (!x.eigenformat) return;
    const std::vector<CVersorgungsstufen*> stufen = x.stoerung.gib_versorgungsstufen_sortiert();
    if (stufen.empty()) return;
    // Every value of the stages is written, empty when it has none.
    const CAlleWerteSchreiben alle(true);
    const SStufenRahmen rahmen(x.stoerung);
    int nummer = 1;
    for (const CVersorgungsstufen* vu : stufen) {
        if (!vu) continue;
        CStufenSchreiber(x, rahmen, *vu).schreibe(nummer++);
    }
}

// The elements that end every fault element, in both forms.
void schreibe_stoerung_stationen(SStoerungXml& x)
{
    CXmlSchreiber& w = x.schreiber;
    const CStoerung& st = x.stoerung;
    const CQString stoerung("Stoerung");
    w.oeffne_element(stoerung, CQString());
    if (x.eigenformat && gib_kundenversion() == 33) {
        w.oeffne_element(stoerung, CQString("Schutzdaten"));
        for (const CSchutz* schutz : st.gib_schutz_sortiert())
            if (schutz) schreibe_schutzdaten_xml(*schutz);
    }
    w.oeffne_element(stoerung, CQString("Spannungseinbrueche"));
    for (const CSpannungseinbruch* einbruch : st.gib_spgeinbrueche_sortiert())
        if (einbruch) einbruch->schreibe_xml();
    if (!x.eigenformat) return;
    // Read only; the list has no const accessor.
    const std::pair<QStringList, QStringList>& dokumente = const_cast<CStoerung&>(st).gib_dokumente();
    const CQString ordner = CInfoBasis::gib_dokumentenordner();
    // Without a documents folder no path can be shown to lie inside it.
    if (dokumente.first.isEmpty() || ordner.trimmed().isEmpty()) return;
    w.schreibe_dokumente(ordner, const_cast<CStoerung&>(st).gib_schluessel_kennung(), dokumente.first,
                         dokumente.second);
}
