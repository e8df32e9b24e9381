// The fault-level interruption values of the FNN/VDN form, written into
// "Versorgungsunterbrechungen" in place of the stage elements.
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerung_xmlelement.h"
#include "zevav/model/stoerung_xmlwerte.h"

#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/czeitvdn.h"

#include <functional>

namespace {

// The mark for "no value" is compared exactly, so a figure has to be tested with bekannt before
// anything is calculated from it; after a division or sum the mark passes for a real number.
constexpr double KEIN_DOUBLE = 99999999.0;
constexpr unsigned KEIN_UINT = 99999999u;
// Duration class: more than one second.
constexpr int DK = 0;
// Stage selections: every type, type 0, type 1, type 2.
constexpr int ALLE = 0;
constexpr int TYP_0 = 1;
constexpr int TYP_1 = 2;
constexpr int TYP_2 = 3;

// Both overloads must stand ahead of plus_bekannt, since for the built-in types the template finds
// just the names declared before it.
bool bekannt(double wert) { return wert != KEIN_DOUBLE; }
bool bekannt(unsigned wert) { return wert != KEIN_UINT; }

// a plus b where b is known; an unset value is no term of the sum.
template <class T>
T plus_bekannt(T a, T b)
{
    // With a = 5 and b unset the result is 5, with a unset and b = 3 it is 3. When both are unset,
    // a comes back and the mark survives for the caller's own test.
    if (!bekannt(b)) return a;
    return bekannt(a) ? a + b : b;
}

// Serves one fault for one call: the constructor settles mode, year and scheme once, and the
// writing methods read them from the constant fields.
class CWerteSchreiber {
public:
    // Later initialisers read earlier members: fs needs foe, fpelmora_2012 needs fjahr, and foe
    // needs fst. C++ initialises in the order of the declarations at the end of the class, so that
    // order must stay as it is.
    explicit CWerteSchreiber(SStoerungXml& x)
        : fx(x), fw(x.schreiber), fst(x.stoerung), foe(fst.ist_erfassungsmodus_2_oder_3()), fs(foe ? TYP_0 : ALLE),
          fjahr(static_cast<int>(fst.gib_jahr())), fpelmora_2012(fjahr == 2012 && gib_kundenversion() == 1),
          fschema_2013(fst.gilt_modusregel(true))
    {
    }

    void schreibe()
    {
        if (fst.ist_schema_2006())
            schema_2006();
        else
            vor_2006();
        // Follows either scheme as an addition, which is why vor_2006 leaves the customer elements
        // to it in these modes.
        if (foe) oesterreich();
    }

private:
    void d(const char* name, double wert) { fw.schreibe_element_double(CQString(name), wert); }
    // The unset mark fits into int, so the cast hands it on unchanged to the writer.
    void z(const char* name, unsigned wert) { fw.schreibe_element_int_wenn_wert(CQString(name), static_cast<int>(wert)); }
    // By the double rule, or the text "0,0" when the test value is unset.
    void d_oder_null(const char* name, double wert, double test)
    {
        // The tested value may differ from the written one: with minutes of 12 and an unknown
        // power as test, the element gets "0,0" and not 12.
        if (bekannt(test))
            d(name, wert);
        else
            fw.schreibe_element(CQString(name), CQString("0,0"));
    }
    void d_oder_null(const char* name, double wert) { d_oder_null(name, wert, wert); }
    void z_oder_null(const char* name, unsigned wert)
    {
        if (bekannt(wert))
            z(name, wert);
        else
            fw.schreibe_element(CQString(name), CQString("0"));
    }
    CZeitVDN jahresanfang() const { return CZeitVDN(1, 1, fjahr, 0, 0, 0, 0); }

    // Power and minutes of the stage types 0, 1 and 2 under scheme 2006;
    // the redistributors count into type 0 for pelmora in 2012 and have
    // elements of their own from 2013. nach_leistung: an unknown power also
    // gives "0,0" for its minutes.
    void trafowerte(const char* const namen[6], const std::function<double(int)>& leistung,
                    const std::function<double(int)>& minuten, bool nach_leistung)
    {
        // The first pair is not const because the third may be added to it below.
        double p1 = leistung(TYP_0);
        double m1 = minuten(TYP_0);
        const double p2 = leistung(TYP_1);
        const double m2 = minuten(TYP_1);
        const double p3 = leistung(TYP_2);
        const double m3 = minuten(TYP_2);
        // A power of 2.5 for type 0 and 1.5 for type 2 gives 4.0. The sum has to be ready before
        // the first element is written, and p1 also serves as the test for its minutes.
        if (fpelmora_2012) {
            p1 = plus_bekannt(p1, p3);
            m1 = plus_bekannt(m1, m3);
        }
        d_oder_null(namen[0], p1);
        // The test uses p1 after the addition, so a known type 2 power is enough to have the
        // minutes written by their own value.
        d_oder_null(namen[1], m1, nach_leistung ? p1 : m1);
        d_oder_null(namen[2], p2);
        d_oder_null(namen[3], m2, nach_leistung ? p2 : m2);
        if (fschema_2013) {
            d_oder_null(namen[4], p3);
            d_oder_null(namen[5], m3);
        }
    }

    void schema_2006()
    {
        const CQString beginn("VU_Beginn_TVA");
        // Cause 49 is tested first and so gets the last day of the year even when the export is
        // anonymised.
        if (fst.gib_anlass_nr() == 49)
            fw.schreibe_element_zeit(beginn, CZeitVDN(31, 12, fjahr, 0, 0, 0, 0));
        else
            fw.schreibe_element_zeit(beginn, fx.anonymisieren ? jahresanfang() : fst.gib_vu_beginn(DK, fs));
        // The span is in seconds: 90 gives 1.5 minutes, where an integer 60 would cut it to 1. The
        // test comes before the division because the divided mark would look like 1666666.65
        // minutes.
        const unsigned spanne = fst.gib_vu_gesamtdauer(DK, fs);
        if (bekannt(spanne)) d("VU_Dauer_TVU", spanne / 60.0);

        if (fst.ist_hochspannung()) {
            // trafowerte picks the names by position: power and minutes alternate for types 0, 1
            // and 2. A changed order would put values under wrong elements without any error.
            static const char* const NAMEN[6] = {
                "Unterbrochene_Wirkleistung_Netzkuppeltransformatoren_RN1",
                "Unterbrochene_MWmin_Netzkuppeltransformatoren_RO1",
                "Unterbrochene_Wirkleistung_Letztverbrauchertransformatoren_RN5",
                "Unterbrochene_MWmin_Letztverbrauchertransformatoren_RO5",
                "Unterbrochene_Wirkleistung_Weiterverteiler_RN8",
                "Unterbrochene_MWmin_Weiterverteiler_RO8"};
            trafowerte(
                NAMEN, [this](int s) { return fst.gib_vu_wirkleistung(DK, s); },
                [this](int s) { return fst.gib_vu_mwmin(DK, s); }, true);
        } else if (fst.ist_mittelspannung()) {
            static const char* const NAMEN[6] = {
                "Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_RN2",
                "Unterbrochene_MVAmin_Ortsnetztransformatoren_RO2",
                "Unterbrochene_Bemessungsscheinleistung_Letztverbrauchertransformatoren_RN4",
                "Unterbrochene_MVAmin_Letztverbrauchertransformatoren_RO4",
                "Unterbrochene_Bemessungsscheinleistung_Weiterverteiler_RN7",
                "Unterbrochene_MVAmin_Weiterverteiler_RO7"};
            // The last argument false lets each minutes value decide by itself about "0,0",
            // whatever its power is.
            trafowerte(
                NAMEN, [this](int s) { return fst.gib_vu_summe(DK, s); },
                [this](int s) { return fst.gib_vu_wert(DK, s); }, false);
        } else if (fschema_2013) {
            // Unset figures become zeros here, whereas the branch below hands them on unset.
            z_oder_null("Unterbrochene_Letztverbraucher_RT", fst.gib_vu_anzahl(DK, TYP_0));
            d_oder_null("Unterbrochene_LetztverbraucherMinuten_RO3", fst.gib_vu_wert_gefiltert(DK, TYP_0));
            z_oder_null("Unterbrochene_Letztverbraucher_Weiterverteiler_RN6", fst.gib_vu_anzahl(DK, TYP_2));
            d_oder_null("Unterbrochene_LetztverbraucherMinuten_Weiterverteiler_RO6",
                        fst.gib_vu_wert_gefiltert(DK, TYP_2));
        } else {
            unsigned kunden = fst.gib_vu_anzahl(DK, TYP_0);
            double minuten = fst.gib_vu_wert_gefiltert(DK, TYP_0);
            // With 120 customers of type 0 and 30 of type 2 the count becomes 150; if one of them
            // is unset, the other stands alone.
            if (fpelmora_2012) {
                kunden = plus_bekannt(kunden, fst.gib_vu_anzahl(DK, TYP_2));
                minuten = plus_bekannt(minuten, fst.gib_vu_wert_gefiltert(DK, TYP_2));
            }
            z("Unterbrochene_Letztverbraucher_RT", kunden);
            d("Unterbrochene_LetztverbraucherMinuten_RO3", minuten);
        }
    }

    void vor_2006()
    {
        // The real date is hidden while the duration is kept: a span of 5400 seconds gives 1
        // January 00:00 to 01:30.
        if (fx.anonymisieren) {
            const CZeitVDN beginn = jahresanfang();
            fw.schreibe_element_zeit(CQString("VU_Beginn_TVA"), beginn);
            const unsigned spanne = fst.gib_vu_gesamtdauer(DK, ALLE);
            // Without this test the unset mark would be added as seconds and move the end by more
            // than three years.
            if (bekannt(spanne)) {
                CZeitVDN ende = beginn;
                ende.addiere_sekunden(static_cast<int>(spanne));
                fw.schreibe_element_zeit(CQString("VU_Ende_TVE"), ende);
            }
        } else {
            const CZeitVDN beginn = fst.gib_vu_beginn(DK, fs);
            // Begin and end go together, so an invalid begin leaves out the end as well.
            if (!beginn.ist_ungueltig()) {
                fw.schreibe_element_zeit(CQString("VU_Beginn_TVA"), beginn);
                fw.schreibe_element_zeit(CQString("VU_Ende_TVE"), fst.gib_vu_ende_netto(DK, ALLE));
            }
        }
        if (fst.ist_hochspannung()) {
            d("Unterbrochene_Wirkleistung_RN1", fst.gib_vu_wirkleistung(DK, ALLE));
            d("Unterbrochene_MWmin_RO1", fst.gib_vu_mwmin(DK, ALLE));
        } else if (fst.ist_mittelspannung()) {
            d("Unterbrochene_Bemessungsscheinleistung_RN2", fst.gib_vu_summe(DK, fs));
            d("Unterbrochene_MVAmin_RO2", fst.gib_vu_wert(DK, fs));
        } else if (!foe) {
            z("Unterbrochene_Kunden_RT", fst.gib_vu_anzahl(DK, ALLE));
            d("Unterbrochene_KundenMinuten_RO3", fst.gib_vu_wert_gefiltert(DK, ALLE));
        }
    }

    // Runs only with foe set, so fs equals TYP_0 throughout.
    void oesterreich()
    {
        z("Unterbrochene_Stationen_RN4", fst.gib_vu_stationen(DK, fs));
        d("Unterbrochene_StationsMinuten_RO4", fst.gib_vu_stationenmin(DK, fs));
        fw.schreibe_element_int(CQString("Unterbrochene_Kunden_RT"), static_cast<int>(fst.gib_vu_anzahl(DK, fs)),
                                CXmlAttribute(), true);
        const double minuten = fst.gib_vu_wert_gefiltert(DK, fs);
        // The yes/no element hangs on the minutes too and is missing when they are unset.
        if (bekannt(minuten)) {
            d("Unterbrochene_KundenMinuten_RO3", minuten);
            fw.schreibe_element_ja_nein(CQString("MS_MS_Transformator_MST"), false);
        }
        d("Unterbrochene_Energie", fst.gib_vu_energie({}, DK, fs));
        // The loops shift the index by 5: k = 0 asks for class 5 and k = 7 for class 12, while the
        // element name is taken by k itself.
        if (!ist_netz_hoechstspannung(fst)) {
            // Customer classes 5 to 12 of the fault record; this sum takes
            // no empty list for the own stages.
            for (int k = 0; k < 8; ++k)
                schreibe_zahl_immer(fw, CQString(gib_kundengruppe_element(k)),
                                    fst.gib_unterbrochene_kunden(k + 5, DK, fs, fst.gib_versorgungsstufen()));
            // A second loop keeps the eight counts together ahead of the eight minutes; one joint
            // loop would alternate them in the XML.
            for (int k = 0; k < 8; ++k)
                schreibe_kommazahl(fw, CQString(QString::fromLatin1(gib_kundengruppe_element(k)) + QStringLiteral("_minuten")),
                                   fst.gib_vu_kundengruppe_minuten(k + 5, DK, fs));
        }
        fw.schreibe_element_wenn_text(CQString("betroffene_netzbetreiber"), fst.gib_vu_betroffene_nb(DK, TYP_0));
    }

    SStoerungXml& fx;
    CXmlSchreiber& fw;
    const CStoerung& fst;
    const bool foe;
    const int fs;
    const int fjahr;
    const bool fpelmora_2012;
    const bool fschema_2013;
};

}  // namespace

void schreibe_stoerung_unterbrechungswerte(SStoerungXml& x)
{
    // Repeats the choice made by the frame, so a direct call for the own format writes nothing.
    if (x.eigenformat) return;
    const CStoerung& st = x.stoerung;
    if (st.gib_versorgungsstufen().empty()) return;
    // The fault element has ended with the Austrian transformer block when
    // no other stage has a valid begin.
    if (st.ist_erfassungsmodus_2_oder_3() && st.hat_vutyp_1() && st.gib_vu_beginn(DK, TYP_0).ist_ungueltig()) return;
    // The FNN/VDN form leaves values without a number out.
    const CAlleWerteSchreiben ohne_leere(false);
    // The guard above needs its name: a nameless temporary would be destroyed at its semicolon,
    // before this call writes anything.
    CWerteSchreiber(x).schreibe();
}
