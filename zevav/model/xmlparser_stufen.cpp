// Supply-interruption stage values of the exchange XML import: the
// character data of the stage elements go into the main stage and the
// customer-transformer and redistributor stages of the FNN/VDN formats.
#include "zevav/model/xmlparser.h"
#include "zevav/model/xmlparser_werte.h"

#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>
#include <initializer_list>

using xmlparser_werte::CElementwert;
using xmlparser_werte::ist_positiv;
using xmlparser_werte::NICHT_GESETZT;

namespace {

// Names the bare true passed to the stage setters for times, interrupted power, stations and
// customers. The setters for energy, minute values and customer classes are called without it.
constexpr bool OHNE_PRUEFUNG = true;

// Stage type n; type 3 (generation) also ends the VDN relevance.
void setze_typ(CVersorgungsstufen* v, int typ)
{
    // A number outside 0 to 3 ends up as type 4; the callers here pass 0 to 4.
    switch (typ) {
    case 0: v->setze_vutyp_0(); break;
    case 1: v->setze_vutyp_1(); break;
    case 2: v->setze_vutyp_2(); break;
    case 3: v->setze_vutyp_3(); break;
    default: v->setze_vutyp_4(); break;
    }
}

// The customer classes of a stage by element name (prefix
// "unterbrochene_kunden_"), in the order of the stage's classes.
const char* const KUNDENKLASSEN[CVersorgungsstufen::ANZAHL_KLASSEN] = {
    "staedtisch", "intermediaer", "laendlich", "lastgang", "haushalt", "gewerbe", "landwirtschaft", "sonstige"};

// The index is the position in KUNDENKLASSEN, so both orders must change together: "lastgang" is
// index 3 and goes to setze_rt_k_e. If only the array were reordered, counts would land in the
// wrong class without a message. Index 7 takes the default branch.
void setze_klasse(CVersorgungsstufen* v, int klasse, int32_t anzahl)
{
    switch (klasse) {
    case 0: v->setze_rt_r_s(anzahl); break;
    case 1: v->setze_rt_r_i(anzahl); break;
    case 2: v->setze_rt_r_l(anzahl); break;
    case 3: v->setze_rt_k_e(anzahl); break;
    case 4: v->setze_rt_k_h(anzahl); break;
    case 5: v->setze_rt_k_g(anzahl); break;
    case 6: v->setze_rt_k_l(anzahl); break;
    default: v->setze_rt_k_s(anzahl); break;
    }
}

}  // namespace

// Handles the text of one element per call. ftag selects the row; the main, customer-transformer
// and redistributor stages are the possible targets, and with none of them there is nothing to do.
// Four groups run one after another. Inside a group the first matching row wins, but a match does
// not stop the later groups, so one element can be stored in two stages or written twice. A new
// row therefore has to be checked against all four groups.
void CXmlParser::lese_vu_daten(const CQString& text)
{
    // Names are compared as numbers, with the constants fixed at compile time through the template
    // argument. The name itself is needed just for the customer classes in group 3, which are
    // found by prefix.
    const int tagnr = ftag.nummer();
    static const char* const METHODE = "lese_vu_daten";
    if (ftag.isEmpty() || (fvu == nullptr && fvu_kundentrafo == nullptr && fvu_weiterverteiler == nullptr)) return;
    // Complaints about the text go through this callback, so they are reported as input errors
    // under this method's name.
    CElementwert wert(*this, text, [this](const CQString& zeile) { melde(E_EINGABEFEHLER, METHODE, zeile); });
    // Asked where a row needs it, once: it is a settings lookup.
    unsigned kunde_wert = 0;
    bool kunde_gelesen = false;
    const auto kunde = [&] {
        if (!kunde_gelesen) kunde_wert = gib_kundenversion();
        kunde_gelesen = true;
        return kunde_wert;
    };
    // Guards the mvamin and mwmin rows and the minute rows apart from those of the customer
    // classes. Without it such an element stores nothing. It also decides whether a duration is
    // copied to the extra stages.
    const bool fnn = fvariante != 99999999 || fvu_fnn_werte;
    CVersorgungsstufen* const vu = fvu;
    CVersorgungsstufen* const kt = fvu_kundentrafo;
    CVersorgungsstufen* const wv = fvu_weiterverteiler;
    const CElementname& t = ftag;
    // The ">0" rows: the value and type go to the stage, and to a buffer
    // when one is given.
    const auto schein = [&](CVersorgungsstufen* v, int typ, double* puffer) {
        const double w = wert.zahl();
        // A value that is not positive leaves power, type and buffer alone. A generation element
        // with 0 thus does not turn the stage into type 3.
        if (!ist_positiv(w)) return;
        // The buffers passed in are parser members, so the value outlasts this call.
        if (puffer) *puffer = w;
        v->setze_unterbr_scheinleistung(w, OHNE_PRUEFUNG);
        setze_typ(v, typ);
    };
    // Works like schein, with the same gate, but for active power.
    const auto wirk = [&](CVersorgungsstufen* v, int typ, double* puffer) {
        const double w = wert.zahl();
        if (!ist_positiv(w)) return;
        if (puffer) *puffer = w;
        v->setze_unterbr_wirkleistung(w, OHNE_PRUEFUNG);
        setze_typ(v, typ);
    };
    // Same gate as schein, without a buffer: a value that is not positive changes neither the
    // amount nor the type.
    const auto mvamin = [&](CVersorgungsstufen* v, int typ) {
        const double w = wert.zahl();
        if (!ist_positiv(w)) return;
        v->setze_ausgef_mvamin(w);
        setze_typ(v, typ);
    };
    const auto mwmin = [&](CVersorgungsstufen* v, int typ) {
        const double w = wert.zahl();
        if (!ist_positiv(w)) return;
        v->setze_ausgef_mwmin(w);
        setze_typ(v, typ);
    };
    // Has no gate for positive values, so a count of 0 is stored too. The type is left to the
    // calling row.
    const auto stationen = [&](CVersorgungsstufen* v) {
        v->setze_anz_unterbr_stationen(static_cast<uint32_t>(wert.anzahl()), OHNE_PRUEFUNG);
    };
    // fnn is tested first, so the settings lookup is spared when the row is closed anyway.
    // Customer version 41 takes none of the mvamin rows.
    const auto mva_erlaubt = [&] { return fnn && kunde() != 41; };

    try {
        // ---- group 1: each row with its own guard ----
        if (tagnr == kXml<xn("vu_beginn_tva")> && vu) {
            vu->setze_beginn(wert.zeit(), OHNE_PRUEFUNG, false);
            if (kunde() == 2 && fstoerung) {
                const int32_t d = CZeitVDN::gib_differenz_sekunden(vu->gib_beginn_direkt(), fstoerung->gib_ta());
                // The start has been stored by now and stays; a negative difference just marks the
                // fault. The flag is set here and not cleared, so one such stage is enough to mark
                // the whole fault.
                if (d < 0) ffehler_in_stoerung = true;
            }
        } else if (tagnr == kXml<xn("vu_ende_tve")> && vu) {
            vu->setze_ende(wert.zeit(), OHNE_PRUEFUNG);
        } else if (tagnr == kXml<xn("vu_dauer_tvu")> && vu) {
            const double minuten = wert.zahl();
            // The end is computed from the start, so the start has to be in the stage before the
            // duration arrives. A duration without a valid start is passed over without a message.
            if (!vu->gib_beginn_direkt().ist_ungueltig() && minuten != xmlparser_werte::NICHT_GESETZT_D) {
                // Rounds up to whole seconds: 2.51 minutes are 150.6 seconds and give 151.
                const double sekunden = std::ceil(minuten * 60.0);
                // The range is tested before the cast, because converting a double beyond int is
                // undefined. 35791395 minutes would be 2147483700 seconds, more than INT_MAX, and
                // are reported as unreadable.
                if (sekunden < 0.0 || sekunden > static_cast<double>(INT_MAX)) {
                    wert.melde_unlesbar();
                } else {
                    // Works on a copy, so the start in the stage stays as it is.
                    CZeitVDN ende = vu->gib_beginn_direkt();
                    ende.addiere_sekunden(static_cast<int>(sekunden));
                    vu->setze_ende(ende, OHNE_PRUEFUNG);
                    if (fnn) {
                        // The extra stages get their times at no other place in this method; the
                        // start and end rows above serve just the main stage. Their types 1 and 2
                        // are set here as well, even if no power value for them follows.
                        for (auto [v, typ] : {std::pair<CVersorgungsstufen*, int>{kt, 1}, {wv, 2}}) {
                            if (v == nullptr) continue;
                            v->setze_beginn(vu->gib_beginn_direkt(), OHNE_PRUEFUNG, false);
                            v->setze_ende(vu->gib_ende_direkt(), OHNE_PRUEFUNG);
                            setze_typ(v, typ);
                        }
                    }
                }
            }
        } else if (tagnr == kXml<xn("unterbrochene_bemessungsscheinleistung_rn2")> && vu) {
            // The total is stored without a gate and leaves the type alone, since it belongs to no
            // single kind of transformer.
            vu->setze_unterbr_scheinleistung(wert.zahl(), OHNE_PRUEFUNG);
        } else if (tagnr == kXml<xn("unterbrochene_energie")> && vu) {
            vu->setze_energie(wert.zahl());
        } else if (tagnr == kXml<xn("unterbrochene_bemessungsscheinleistung_ortsnetztransformatoren_rn2")> && vu) {
            // Sets type 0 before the value is looked at, so the type holds even when the value is
            // 0 and schein does nothing.
            vu->setze_vutyp_0();
            schein(vu, 0, &fsn_ortsnetz);
        } else if (tagnr == kXml<xn("unterbrochene_bemessungsscheinleistung_sonstige_rnx")> && vu) {
            vu->setze_vutyp_0();
            // Ends the VDN relevance whatever the value is. An element that sets the relevance
            // itself counts by its position: the later one wins.
            vu->setze_vdnrelevant(false);
            schein(vu, 0, &fsn_ortsnetz);
        } else if (tagnr == kXml<xn("unterbrochene_bemessungsscheinleistung_erzeugung_rna")> && vu) {
            // Shares the buffer fsn_ortsnetz with the two rows above, so the last positive value
            // of the three remains in it.
            schein(vu, 3, &fsn_ortsnetz);
        } else if ((tagnr == kXml<xn("unterbrochene_bemessungsscheinleistung_kundentransformatoren_rn4")> ||
                    tagnr ==
                        kXml<xn("unterbrochene_bemessungsscheinleistung_letztverbrauchertransformatoren_rn4")>) && kt) {
            // This row has to stand before the main stage's row for the same element names. With a
            // customer-transformer stage the value goes there and no buffer is written; without
            // one the chain runs on and the main stage takes it as type 1, with fsn_kundentrafo.
            schein(kt, 1, nullptr);
        } else if (tagnr == kXml<xn("unterbrochene_bemessungsscheinleistung_weiterverteiler_rn7")> && wv) {
            // The same precedence for the redistributor: its own stage first, otherwise the main
            // stage as type 2.
            schein(wv, 2, nullptr);
        } else if ((tagnr == kXml<xn("unterbrochene_bemessungsscheinleistung_kundentransformatoren_rn4")> ||
                    tagnr ==
                        kXml<xn("unterbrochene_bemessungsscheinleistung_letztverbrauchertransformatoren_rn4")>) && vu) {
            schein(vu, 1, &fsn_kundentrafo);
        } else if (tagnr == kXml<xn("unterbrochene_bemessungsscheinleistung_weiterverteiler_rn7")> && vu) {
            schein(vu, 2, &fsn_weiterverteiler);
        } else if ((tagnr == kXml<xn("unterbrochene_mvamin_ro2")> ||
                    tagnr == kXml<xn("ausgefallene_mvamin_ro2")>) && vu &&
                   mva_erlaubt()) {
            // The total again: stored ungated and without a type, unlike the rows for the single
            // kinds below.
            vu->setze_ausgef_mvamin(wert.zahl());
        } else if (tagnr == kXml<xn("unterbrochene_mvamin_ortsnetztransformatoren_ro2")> && vu && mva_erlaubt()) {
            mvamin(vu, 0);
        } else if (tagnr == kXml<xn("unterbrochene_mvamin_sonstige_rox")> && vu && mva_erlaubt()) {
            vu->setze_vdnrelevant(false);
            mvamin(vu, 0);
        } else if (tagnr == kXml<xn("unterbrochene_mvamin_erzeugung_roa")> && vu && mva_erlaubt()) {
            mvamin(vu, 3);
        } else if ((tagnr == kXml<xn("unterbrochene_mvamin_kundentransformatoren_ro4")> ||
                    tagnr == kXml<xn("unterbrochene_mvamin_letztverbrauchertransformatoren_ro4")>) && kt &&
                   mva_erlaubt()) {
            // As with the apparent power, the extra stage goes first and the main stage's row
            // further down is the fallback.
            mvamin(kt, 1);
        } else if (tagnr == kXml<xn("unterbrochene_mvamin_weiterverteiler_ro7")> && wv && mva_erlaubt()) {
            mvamin(wv, 2);
        } else if ((tagnr == kXml<xn("unterbrochene_mvamin_kundentransformatoren_ro4")> ||
                    tagnr == kXml<xn("unterbrochene_mvamin_letztverbrauchertransformatoren_ro4")>) && vu &&
                   mva_erlaubt()) {
            mvamin(vu, 1);
        } else if (tagnr == kXml<xn("unterbrochene_mvamin_weiterverteiler_ro7")> && vu && mva_erlaubt()) {
            mvamin(vu, 2);
        } else if ((tagnr == kXml<xn("anzahl_unterbrochner_stationen")> ||
                    tagnr == kXml<xn("anzahl_unterbrochener_stationen")> ||
                    tagnr == kXml<xn("unterbrochene_stationen_rn4")>) && vu) {
            stationen(vu);
        } else if (tagnr == kXml<xn("unterbrochene_stationen_ortsnetztransformatoren_rn6")> && vu) {
            stationen(vu);
            // Set regardless of the count, so a count of 0 also makes the stage type 0.
            setze_typ(vu, 0);
        } else if (tagnr == kXml<xn("unterbrochene_stationen_kundentransformatoren_rn7")> && (vu || kt)) {
            // Here the main stage goes first and the extra stage is the fallback, the reverse of
            // the apparent power rows.
            CVersorgungsstufen* v = vu ? vu : kt;
            stationen(v);
            setze_typ(v, 1);
        } else if ((tagnr == kXml<xn("unterbrochene_stationenminuten")> ||
                    tagnr == kXml<xn("unterbrochene_stationsminuten_ro4")>) && vu &&
                   fnn) {
            vu->setze_ausgef_stationenmin(wert.zahl());
        } else if (tagnr == kXml<xn("unterbrochene_stationsminuten_ortsnetztransformatoren_ro6")> && vu && fnn) {
            vu->setze_ausgef_stationenmin(wert.zahl());
            setze_typ(vu, 0);
        } else if (tagnr == kXml<xn("unterbrochene_stationsminuten_kundentransformatoren_ro7")> && fnn && (vu || kt)) {
            // The main stage has precedence here too, so station minutes and station count end up
            // in the same stage.
            CVersorgungsstufen* v = vu ? vu : kt;
            v->setze_ausgef_stationenmin(wert.zahl());
            setze_typ(v, 1);
        } else if ((tagnr == kXml<xn("unterbrochene_kunden_rt")> ||
                    tagnr == kXml<xn("unterbrochene_letztverbraucher_rt")>) && vu) {
            const int n = wert.ganz();
            // Keeps negative numbers from the unsigned cast, where -1 would become 4294967295. A
            // count of 0 is valid and is stored, both in the stage and in fanz_kunden.
            if (n >= 0) {
                fanz_kunden = n;
                vu->setze_anz_unterbr_kunden(static_cast<uint32_t>(n), OHNE_PRUEFUNG);
            }
        } else if (tagnr == kXml<xn("unterbrochene_letztverbraucherabgaenge_rna")> && vu) {
            const int n = wert.ganz();
            if (n >= 0) {
                fanz_kunden = n;
                vu->setze_anz_unterbr_kunden(static_cast<uint32_t>(n), OHNE_PRUEFUNG);
                // Belongs inside the test: an unusable count must not change the type.
                setze_typ(vu, 4);
            }
        } else if (tagnr == kXml<xn("unterbrochene_letztverbraucher_weiterverteiler_rn6")> && (vu || wv)) {
            const int n = wert.ganz();
            // Stricter than the customer rows above: 0 and "not set" are also passed over, and
            // fanz_kunden stays untouched because these are the redistributor's customers.
            if (n > 0 && n != NICHT_GESETZT) {
                CVersorgungsstufen* v = vu ? vu : wv;
                v->setze_anz_unterbr_kunden(static_cast<uint32_t>(n), OHNE_PRUEFUNG);
                setze_typ(v, 2);
            }
        } else if (tagnr == kXml<xn("unterbrochene_wirkleistung_weiterverteiler_rn8")> && wv) {
            // With a main stage present, group 2 sends this element to the same stage again and
            // also fills the buffer. This row covers the case without a main stage.
            wirk(wv, 2, nullptr);
        } else if (tagnr == kXml<xn("unterbrochene_letztverbraucherminuten_weiterverteiler_ro6")> && wv && fnn) {
            // Not exclusive: when a main stage exists as well, group 2 stores the same minutes
            // there, so both stages carry them.
            const double w = wert.zahl();
            if (ist_positiv(w)) {
                wv->setze_ausgef_kundenmin(w);
                setze_typ(wv, 2);
            }
        }

        // ---- group 2: main stage ----
        if (vu) {
            // Starts a new chain, so an element that matched in group 1 is tested again here.
            if ((tagnr == kXml<xn("unterbrochene_kundenminuten_ro3")> ||
                 tagnr == kXml<xn("unterbrochene_letztverbraucherminuten_ro3")>) && fnn) {
                vu->setze_ausgef_kundenmin(wert.zahl());
            } else if (tagnr == kXml<xn("unterbrochene_letztverbraucherabgaengeminuten_roa")> && fnn) {
                vu->setze_ausgef_kundenmin(wert.zahl());
                // The minutes are stored ungated and the type follows at once, so a value of 0
                // also gives type 4.
                setze_typ(vu, 4);
            } else if (tagnr == kXml<xn("unterbrochene_letztverbraucherminuten_weiterverteiler_ro6")> && fnn) {
                const double w = wert.zahl();
                if (ist_positiv(w)) {
                    vu->setze_ausgef_kundenmin(w);
                    setze_typ(vu, 2);
                }
            } else if (tagnr == kXml<xn("unterbrochene_wirkleistung_rn1")>) {
                vu->setze_unterbr_wirkleistung(wert.zahl(), OHNE_PRUEFUNG);
            } else if (tagnr == kXml<xn("unterbrochene_wirkleistung_netzkuppeltransformatoren_rn1")>) {
                wirk(vu, 0, &fp_netzkuppel);
            } else if ((tagnr == kXml<xn("unterbrochene_wirkleistung_kundentransformatoren_rn5")> ||
                        tagnr == kXml<xn("unterbrochene_wirkleistung_letztverbrauchertransformatoren_rn5")>)) {
                // The block needs a main stage even when the target is the customer-transformer
                // stage; group 4 covers the case without one. The buffer is filled whichever stage
                // is chosen.
                wirk(kt ? kt : vu, 1, &fp_kundentrafo);
            } else if (tagnr == kXml<xn("unterbrochene_wirkleistung_weiterverteiler_rn8")>) {
                wirk(wv ? wv : vu, 2, &fsn_weiterverteiler);
            } else if (tagnr == kXml<xn("unterbrochene_wirkleistung_erzeugung_rn6")>) {
                wirk(vu, 3, &fp_netzkuppel);
            } else if (tagnr == kXml<xn("werkslast_vor_stoerung_rw0")>) {
                const double w = wert.zahl();
                // Leaves the type alone, unlike the redistributor's row for the same element in
                // group 4.
                if (ist_positiv(w)) vu->setze_werkslast(w);
            }
        }

        // ---- group 3: main stage ----
        if (vu) {
            // Static, so the two strings are built once and not for each element.
            static const QString PRAEFIX = QStringLiteral("unterbrochene_kunden_");
            static const QString MINUTEN = QStringLiteral("_minuten");
            int klasse = -1;
            bool minuten = false;
            const CQString& name = t;
            if (name.startsWith(PRAEFIX)) {
                // A view into the element name, so cutting off prefix and suffix copies nothing.
                QStringView rest = QStringView(static_cast<const QString&>(name)).mid(PRAEFIX.size());
                minuten = rest.endsWith(MINUTEN);
                // "unterbrochene_kunden_gewerbe_minuten" leaves "gewerbe_minuten", then "gewerbe",
                // which is class 5 with minutes. "unterbrochene_kunden_rt" has the prefix too, but
                // "rt" is no class: klasse stays -1 and the chain below goes on to the other
                // names.
                if (minuten) rest.chop(MINUTEN.size());
                for (int k = 0; k < CVersorgungsstufen::ANZAHL_KLASSEN; ++k)
                    if (rest == QLatin1String(KUNDENKLASSEN[k])) klasse = k;
            }
            if (klasse >= 0 && !minuten) {
                setze_klasse(vu, klasse, wert.anzahl());
            } else if (klasse >= 0) {
                // Uses the same class index as the counts. These minutes do not depend on fnn.
                vu->setze_kundenklasse_min(klasse, wert.zahl());
            } else if (tagnr == kXml<xn("betroffene_netzbetreiber")>) {
                vu->setze_betroffene_nb(text);
            } else if (tagnr == kXml<xn("unterbrochene_mwmin_ro1")> && fnn) {
                vu->setze_ausgef_mwmin(wert.zahl());
            } else if (tagnr == kXml<xn("unterbrochene_mwmin_netzkuppeltransformatoren_ro1")> && fnn) {
                mwmin(vu, 0);
            } else if (tagnr == kXml<xn("unterbrochene_mwmin_erzeugung_ro6")> && fnn) {
                mwmin(vu, 3);
            } else if ((tagnr == kXml<xn("unterbrochene_mwmin_kundentransformatoren_ro5")> ||
                        tagnr == kXml<xn("unterbrochene_mwmin_letztverbrauchertransformatoren_ro5")>) && fnn) {
                // Just the customer-transformer stage takes this value; there is no fallback to
                // the main stage as in the mvamin rows.
                if (kt) mwmin(kt, 1);
            } else if (tagnr == kXml<xn("name_stationen")> && kunde() == 41) {
                // name_stationen has two rows. Version 41 ends here and stores the identifier; the
                // other versions reach the second row, where 28 does the same and the rest store
                // the station text. The tag is compared before kunde(), so other elements cause no
                // lookup.
                vu->setze_stkennung(text);
            } else if (tagnr == kXml<xn("kennung_stationen")>) {
                vu->setze_stkennung(text);
            } else if (tagnr == kXml<xn("sap_techn_platz")>) {
                vu->setze_sttext(text);
            } else if (tagnr == kXml<xn("name_stationen")>) {
                if (kunde() == 28)
                    vu->setze_stkennung(text);
                else
                    vu->setze_sttext(text);
            } else if (tagnr == kXml<xn("droenmel_stationtext")>) {
                if (kunde() == 1) {
                    // For version 1 the text goes through the data interface instead of the
                    // stage's own setter. The interface is given the fault and the stage first, so
                    // that the value set last has its target. Without an interface the text is not
                    // stored.
                    if (CDatenInterface* di = gib_auswertungs_daten_interface()) {
                        di->setze_stoerung(fstoerung);
                        di->setze_stufe(vu);
                        di->setze_stufenwert(404, QVariant(QString(text)));
                    }
                } else {
                    vu->setze_droenmel_station_text(text);
                }
            } else if (tagnr == kXml<xn("tp_sap_pm")> || tagnr == kXml<xn("zusatzid2")>) {
                // Fills the same station text as the row above. For version 2, a text stored here
                // keeps zusatzid from supplying one later.
                vu->setze_droenmel_station_text(text);
            } else if ((tagnr == kXml<xn("msms-trafo")> || tagnr == kXml<xn("msms_transformator_mst")> ||
                        tagnr == kXml<xn("ms_ms_transformator_mst")>)) {
                vu->setze_vutyp_standard(ist_ja(text));
            } else if (tagnr == kXml<xn("anz_unterbrochene_kunden_berechnet")>) {
                vu->setze_anz_unterbr_kunden_berechnet(ist_ja(text));
            } else if (tagnr == kXml<xn("vu_gemeinde")> || tagnr == kXml<xn("installierte_sn")>) {
                vu->setze_gemeinde(text);
            } else if (tagnr == kXml<xn("vu_uw")>) {
                vu->setze_uw(text);
            } else if (tagnr == kXml<xn("vu_abgang")>) {
                vu->setze_abgang(text);
            } else if (tagnr == kXml<xn("vu_vdnrelevant")>) {
                // The file's own statement on relevance. It and the rows that end the relevance
                // write the same flag, so the order of the elements decides.
                vu->setze_vdnrelevant(ist_ja(text));
            } else if (tagnr == kXml<xn("kundenname")>) {
                vu->setze_kundenname(text);
            } else if (tagnr == kXml<xn("vu_g3e_fid")>) {
                vu->setze_int0(wert.ganz());
            } else if (tagnr == kXml<xn("vu_schaltnr")>) {
                vu->setze_int1(wert.ganz());
            } else if (tagnr == kXml<xn("vu_nls_vuid")>) {
                vu->setze_int2(wert.ganz());
            } else if (tagnr == kXml<xn("vu_tyvok_area")>) {
                vu->setze_area_code(text);
            } else if (tagnr == kXml<xn("vu_spg")>) {
                const double w = wert.zahl();
                if (ist_positiv(w)) vu->setze_double0(w);
            } else if (tagnr == kXml<xn("vu_gemeindeschluessel")> || tagnr == kXml<xn("kennung_trafo")>) {
                vu->setze_gemeindeschluessel(text);
            } else if (tagnr == kXml<xn("kennung_sap_trafo")>) {
                // The transformer part of the tab-separated station text.
                vu->setze_trafoname(text);
            } else if (tagnr == kXml<xn("vu_typ")>) {
                // Outside version 1 the type text goes into the customer name, which the element
                // kundenname sets as well; the later element counts.
                if (kunde() == 1)
                    vu->setze_trafotyp(text);
                else
                    vu->setze_kundenname(text);
                // Applies to every customer version, whichever field took the text.
                if (text == "EST" || text == "EBT") vu->setze_vdnrelevant(false);
                // For version 2 the type element counts the stage as one station. It writes the
                // same count as the station rows in group 1, so again the later element decides.
                if (kunde() == 2) vu->setze_anz_unterbr_stationen(1, OHNE_PRUEFUNG);
            } else if (tagnr == kXml<xn("zusatzid")>) {
                vu->setze_abgang(text);
                // Fills the station text just while it is empty, so text from an earlier element
                // is not replaced.
                if (kunde() == 2 && vu->gib_droenmel_station_text().isEmpty()) {
                    bool ok = false;
                    const int nr = text.trimmed().toInt(&ok);
                    // The text must be a whole number other than 0 and "not set": " 17 " passes
                    // because it is trimmed for the test, while "A12" and "0" are left out. The
                    // feeder above keeps the text in each case.
                    if (ok && nr != 0 && nr != NICHT_GESETZT)
                        vu->setze_droenmel_station_text(gib_vdnmisc_text(text, true));
                }
            }
        }

        // ---- group 4: the extra stages, also without a main stage ----
        if ((tagnr == kXml<xn("unterbrochene_wirkleistung_kundentransformatoren_rn5")> ||
             tagnr == kXml<xn("unterbrochene_wirkleistung_letztverbrauchertransformatoren_rn5")>) && kt) {
            // Needed when there is no main stage, since group 2 is then skipped. With one, it
            // repeats the write to the same stage, without a buffer.
            wirk(kt, 1, nullptr);
        } else if (tagnr == kXml<xn("unterbrochene_wirkleistung_weiterverteiler_rn8")> && wv && !kt) {
            // The redistributor rows of this chain apply just when there is no
            // customer-transformer stage. Where one exists, group 1 has already stored this
            // element's value.
            wirk(wv, 2, nullptr);
        } else if (tagnr == kXml<xn("werkslast_vor_stoerung_rw0")> && wv && !kt) {
            const double w = wert.zahl();
            if (ist_positiv(w)) {
                wv->setze_werkslast(w);
                // The type changes together with a positive load; a load of 0 leaves the stage as
                // it was.
                setze_typ(wv, 4);
            }
        } else if (tagnr == kXml<xn("unterbrochene_mwmin_weiterverteiler_ro8")> && wv && !kt && fnn) {
            mwmin(wv, 2);
        }
    } catch (CFehlerBasis& f) {
        // The member keeps its value; the other records still see the element.
        f.melde(true);
    }
}
