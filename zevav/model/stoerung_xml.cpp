/*
 * Writes faults to XML files, as a selection of networks, as an anonymised year or as a single
 * fault, and counts in advance what an export would report. Each export sets the decimal comma,
 * opens the file, creates the writer in an inner block, opens the year element and lets the faults
 * write themselves. The faults are not handed the writer, so it has to exist around those calls.
 * Open elements are closed inside the block and the file after it. The switch for empty values is
 * static in the writer class and is set anew by each export.
 */
#include "zevav/model/stoerung_xml.h"

#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/netzxml_datei.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <optional>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

const CQString STOERUNGSDATEN("Stoerungsdaten");
// Log entries of the network export and of the anonymised one both appear under this name; the
// local METHODE is what the file functions receive.
const char* const LOGMETHODE = "exportiere_stoerungen_xml";

// Without a log there is no way to cancel, so null means carry on.
bool abgebrochen(CCBaseLog* log) { return log && log->gib_abbruch(); }

bool ist_oe(const CGGDatensatzBasis& netz) { return netz.ist_oe_schema(); }

// Modes 0, 10 and 20 take the networks outside OA and OB, every other mode
// those in OA or OB.
bool in_gruppe(unsigned modus, const CGGDatensatzBasis& netz)
{
    return (modus == 0 || modus == 10 || modus == 20) ? !ist_oe(netz) : ist_oe(netz);
}

// A schema other than A or B, the empty text included, does not restrict the networks.
bool im_schema(const CQString& schema, const CGGDatensatzBasis& netz)
{
    if (schema == QLatin1String("A")) return netz.ist_schema_a();
    if (schema == QLatin1String("B")) return netz.ist_schema_b();
    return true;
}

// Leaves the element open so that the faults end up inside it. The callers finish with
// schliesse_alle.
void schreibe_berichtsjahr(CXmlSchreiber& x, unsigned jahr, const CXmlAttribute& attribute = CXmlAttribute())
{
    x.oeffne_element(STOERUNGSDATEN, CQString());
    x.schreibe_element(CQString("Berichtsjahr"), CQString(QString::number(jahr)), attribute);
}

// The wildcards depend on the form. The full form takes year 0 and an empty number as "all" and
// ignores the network group; the other form needs the exact year, knows "0000" as "all" and lets
// modus choose the group.
bool ist_gewaehlt(const CGGDatensatz& netz, unsigned jahr, const CQString& evunummer, unsigned modus,
                  const CQString& schema, bool voll, bool ns_melden)
{
    if (!im_schema(schema, netz)) return false;
    const CSchluessel& k = netz.schluessel;
    if (voll) return (jahr == 0 || k.jahr == jahr) && (evunummer.isEmpty() || k.evunummer == evunummer);
    if (k.jahr != jahr || (k.evunummer != evunummer && evunummer != QLatin1String("0000"))) return false;
    if (modus == 0) return !ist_oe(netz);
    // Networks with spgruppe 0 take part just when ns_melden is set.
    return ist_oe(netz) && (k.spgruppe != 0 || ns_melden);
}

// A statid/statnam setting counts when it is neither empty nor begins with
// "<" (the "<n.a.>" default).
CQString gib_stationstext(const char* stamm, int ebene)
{
    // Registration comes before the read below, so that the settings are known when they are
    // queried.
    registriere_anwendung_einstellungen();
    // Level 0 reads the "_ns" entry, level 1 "_ms" and every other level "_hs"; "statid" at level
    // 1 becomes "statid_ms".
    const char* endung = ebene == 0 ? "_ns" : ebene == 1 ? "_ms" : "_hs";
    const CQString text = gib_text_einstellung(std::string("/Orvesta/Zevav/VU/") + stamm + endung);
    if (text.isEmpty() || text.startsWith(QLatin1Char('<'))) return CQString();
    return text;
}

}  // namespace

CXmlAttribute gib_attribut_text(const CQString& name, const CQString& text) { return CXmlAttribute{{name, text}}; }

CXmlAttribute gib_attribut_ja_nein(const CQString& name, bool wert)
{
    return gib_attribut_text(name, CQString(wert ? "Ja" : "Nein"));
}

// Returns the number of faults written. A cancelled run returns the count reached so far and still
// closes elements and file.
int exportiere_stoerungen_xml(const CQString& dateiname, unsigned jahr, const CQString& evunummer, unsigned modus,
                              const CQString& schema, CCBaseLog* log)
{
    static const char* const METHODE = "exportiere_stoerungen_xml";
    // Must happen before the first number is written. The function does not set the separator
    // back.
    setze_dezimal_trennzeichen(',');
    protokolliere_meldung(E_INFO, funktion_klasse(), CQString(LOGMETHODE),
                          CQString(tr("Exportieren in Datei %1").arg(dateiname)));
    // Modes from 10 up write the full form, and from 20 up empty values as well: 1 is neither, 11
    // is full, 20 is both.
    const bool voll = modus >= 10;

    // Stands before the file is opened, so a run that ends here with 0 leaves an existing file
    // untouched.
    const std::optional<CQString> kopf = waehle_kopfbuchstabe(schema, modus, jahr, evunummer, log, in_gruppe);
    if (!kopf) return 0;
    const CQString& kopfbuchstabe = *kopf;

    CQIODatei datei(dateiname);
    oeffne_netz_schreibdatei(datei, METHODE);
    int anzahl = 0;
    {
        // Declared before the writer and therefore destroyed after it. The block ends both before
        // the file is closed.
        CLeereWerteDanach danach;
        CXmlSchreiber x(datei, nullptr, modus, jahr, CQString(), STOERUNGSDATEN, 0,
                        static_cast<int>(gib_kundenversion()), kopfbuchstabe);
        CXmlSchreiber::setze_leere_werte_schreiben(modus > 19);
        const bool ns_melden = melde_ns_stoerungen();

        const CNetzVektor netze = gib_netze_nach_jahr();
        if (log) log->setze_gesamtschritte(static_cast<unsigned>(netze.size()));
        // Optional, so that the first selected network opens a year element whatever its year is,
        // even 0.
        std::optional<uint32_t> letztes_jahr;
        unsigned schritt = 0;
        bool abbruch = false;
        for (const CNetzZeiger& eintrag : netze) {
            if (log) log->setze_fortschritt(++schritt);
            // Cancelling is checked per network and again per fault, because one network can hold
            // many faults. The flag carries the break out of the inner loop.
            if (abgebrochen(log)) {
                abbruch = true;
                break;
            }
            auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag);
            if (!netz || netz->ist_virtuell()) continue;
            if (!ist_gewaehlt(*netz, jahr, evunummer, modus, schema, voll, ns_melden)) continue;
            // Compares with the previous selected network only, so networks of one year must be
            // adjacent in the list; otherwise that year would be opened twice. The year is written
            // even if none of the network's faults follows.
            if (!letztes_jahr || *letztes_jahr != netz->schluessel.jahr) {
                schreibe_berichtsjahr(x, netz->schluessel.jahr);
                letztes_jahr = netz->schluessel.jahr;
            }
            for (CStoerung* stoerung : netz->gib_stoerungen(58)) {
                if (abgebrochen(log)) {
                    abbruch = true;
                    break;
                }
                if (!stoerung || !stoerung->wird_xml_geschrieben(voll)) continue;
                stoerung->schreibe_stoerung_xml(voll, false, 0);
                ++anzahl;
            }
            if (abbruch) break;
        }
        // Faults without a network are not reached by the loop above. Customer version 27 adds
        // them in the brief form, for the modes that in_gruppe assigns to OA and OB, with year 0
        // and an empty number meaning "all".
        if (!abbruch && gib_kundenversion() == 27 && modus != 0 && modus != 10 && modus != 20) {
            const std::vector<CStoerung*> alle = gib_alle_stoerungen();
            for (CStoerung* stoerung : alle) {
                if (!stoerung || stoerung->gib_gg()) continue;
                const CSchluessel& k = stoerung->schluessel();
                if ((jahr != 0 && k.jahr != jahr) || (!evunummer.isEmpty() && k.evunummer != evunummer)) continue;
                stoerung->schreibe_stoerung_xml_kurz();
                ++anzahl;
            }
        }
        // Needs the file still open, so it stays inside the block.
        x.schliesse_alle();
    }
    schliesse_netz_schreibdatei(datei, METHODE);
    return anzahl;
}

// Has neither log nor filter by operator, and cannot be cancelled. The year element is written
// even when no fault follows.
int exportiere_anonym_xml(const CQString& dateiname, unsigned jahr)
{
    static const char* const METHODE = "exportiere_anonym_xml";
    setze_dezimal_trennzeichen(',');
    protokolliere_meldung(E_INFO, funktion_klasse(), CQString(LOGMETHODE),
                          CQString(tr("Exportieren in Datei %1").arg(dateiname)));
    CQIODatei datei(dateiname);
    oeffne_netz_schreibdatei(datei, METHODE);
    int anzahl = 0;
    {
        CLeereWerteDanach danach;
        CXmlSchreiber x(datei, nullptr, 0, jahr, CQString(), STOERUNGSDATEN, 0, 0, CQString());
        CXmlSchreiber::setze_leere_werte_schreiben(false);
        schreibe_berichtsjahr(x, jahr);
        // The counter runs on across the networks, so a number does not repeat within the file.
        for (const std::shared_ptr<CGGDatensatz>& netz : gib_netze_des_jahres(jahr)) {
            if (!netz || netz->ist_virtuell()) continue;
            for (CStoerung* stoerung : netz->gib_stoerungen(58)) {
                if (!stoerung || !stoerung->wird_xml_geschrieben(false)) continue;
                // The anonymised FNN/VDN form, numbered from 1.
                ++anzahl;
                stoerung->schreibe_stoerung_xml(false, true, static_cast<unsigned>(anzahl));
            }
        }
        x.schliesse_alle();
    }
    schliesse_netz_schreibdatei(datei, METHODE);
    return anzahl;
}

// Returns the number of faults to report, or -1 as soon as one of them has check status 2,
// whatever was counted before. An empty netzbetreiber takes all operators.
int zaehle_exportstoerungen(unsigned berichtsjahr, const CQString& netzbetreiber, int modus)
{
    // Set before the loop, so that the relevance tests below run with the current setting.
    setze_vuv_melde_ns(melde_ns_stoerungen());
    int anzahl = 0;
    for (const CNetzZeiger& eintrag : gib_netze_nach_jahr()) {
        if (!eintrag || eintrag->schluessel.jahr != berichtsjahr) continue;
        if (!netzbetreiber.isEmpty() && eintrag->schluessel.evunummer != netzbetreiber) continue;
        const bool oe = ist_oe(*eintrag);
        // A negative mode takes all networks, 0 those outside the oe schema, 1 and 10 those within
        // it. Another mode selects nothing and leads to 0.
        const bool gewaehlt = modus < 0 || (modus == 0 && !oe) || ((modus == 1 || modus == 10) && oe);
        if (!gewaehlt) continue;
        for (CStoerung* stoerung : eintrag->gib_eigene_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN)) {
            if (!stoerung) continue;
            bool melden = false;
            if (stoerung->ist_erfassungsmodus_2_oder_3())
                melden = stoerung->ist_vuv_relevant(false) && (modus != 10 || stoerung->ist_rae());
            else
                melden = stoerung->ist_vdnrelevant(true);
            if (!melden) continue;
            // Comes after the relevance test, so a fault that is not reported cannot block the
            // count.
            if (stoerung->gib_pruefstatus_vdn() == 2) return -1;
            ++anzahl;
        }
    }
    return anzahl;
}

// Writes this one fault without testing whether it is relevant for an export, and returns 1 once
// the file is closed.
int CStoerung::exportiere_stoerung_xml(const CQString& dateiname, const CQString& stylesheet, bool kurz)
{
    static const char* const METHODE = "exportiere_stoerung_xml";
    setze_dezimal_trennzeichen(',');
    CQIODatei datei(dateiname);
    oeffne_netz_schreibdatei(datei, METHODE);
    {
        CLeereWerteDanach danach;
        // Gives 0 or 1 by the recording mode, plus 10 for kurz: a fault in mode 2 with kurz is
        // written under mode 11.
        const unsigned modus = (ist_erfassungsmodus_2_oder_3() ? 1u : 0u) + (kurz ? 10u : 0u);
        CXmlSchreiber x(datei, nullptr, modus, gib_jahr(), stylesheet, STOERUNGSDATEN, 0,
                        static_cast<int>(gib_kundenversion()), CQString());
        CXmlSchreiber::setze_leere_werte_schreiben(false);
        const QString jahrtext = QString::number(gib_jahr());
        // With kurz the year element also carries the year without its first two digits: 2023
        // gives "23".
        schreibe_berichtsjahr(x, gib_jahr(),
                              kurz ? gib_attribut_text(CQString("kurz"), CQString(jahrtext.mid(2))) : CXmlAttribute());
        CDatenInterface* daten = gib_auswertungs_daten_interface();
        if (kurz && daten && daten->unterstuetzt(1)) {
            x.schreibe_element(CQString("VU_Stationserfassung"), CQString("Ja"));
            const int ebene = gib_spannungsebene();
            x.schreibe_element_wenn_text(CQString("VU_statid"), gib_stationstext("statid", ebene));
            // Like the line above, leaves the element out when the setting is empty or still has
            // its default.
            x.schreibe_element_wenn_text(CQString("VU_statnam"), gib_stationstext("statnam", ebene));
        }
        // kurz stands where the other exports pass voll, so it selects the same form as their
        // modes from 10 up.
        schreibe_stoerung_xml(kurz, false, 0);
        x.schliesse_alle();
    }
    schliesse_netz_schreibdatei(datei, METHODE);
    return 1;
}
