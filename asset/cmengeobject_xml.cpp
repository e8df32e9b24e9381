// The XML export of the quantity inventory with its code legend.
#include "asset/asset_wechsel.h"
#include "asset/cmengeobject.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The text is looked up under the context CMengeObject. A lookup under another context finds no
// entry, and Qt then hands back the German source text unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("CMengeObject", text);
}

// 99999999 gives an empty text and other numbers give their decimal digits: 0 becomes "0", 12
// becomes "12".
CQString zahl_text(uint32_t zahl)
{
    return zahl == 99999999u ? CQString() : CQString(QString::number(zahl));
}

// Codes of a list in list order, without "999" and without empty ones.
std::vector<CQString> codes_von(const CInfoBasisInterface* liste)
{
    // The result is a copy of the codes. The callers below change the key and refresh the lists
    // while they loop, so they run over this copy and not over the list itself. A null list gives
    // an empty vector, and the loop of the caller then does nothing.
    std::vector<CQString> codes;
    if (!liste) return codes;
    for (const CInfoPaar& p : liste->gib_alle_langtext(false))
        if (!p.first.isEmpty() && p.first != QLatin1String("999")) codes.push_back(p.first);
    return codes;
}

}  // namespace

bool CMengeObject::exportiere_xml(CCBaseLog* log, const CQString& dateiname, bool kopfdaten)
{
    if (log) log->schreibe_zeile(CQString(tr("-- Export Mengengerüst in Datei %1 --\n").arg(dateiname)), 0);
    // Emptied first, so that a text found here after a return of false belongs to this run.
    ffehlertext.clear();
    const CQString methode("exportiere_xml");
    if (!db_pruefe_verbindung()) {
        protokolliere_meldung(E_EINGABEFEHLER, CBasisMengeObject::klassen_id(), methode, ffehlertext);
        return false;
    }
    // Both process-wide settings come back when the export ends.
    const CAusgabeDezimalzeichenWechsel komma(QLatin1Char(','));
    CQIODatei datei(dateiname);
    if (!datei.oeffne(false, true, false, false, true)) {
        ffehlertext = CQString(tr("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(dateiname));
        protokolliere_meldung(E_EINGABEFEHLER, CBasisMengeObject::klassen_id(), methode, ffehlertext);
        return false;
    }
    const CWartecursor warten;
    // kv38 decides three things further down: the wording of the Info element, whether the voltage
    // levels are listed, and whether the first type is called "Typ" or "Typ1".
    const bool kv38 = ist_menge_kundenversion38();
    const int kundenversion = static_cast<int>(gib_ovmisc_kundenversion());
    CXmlSchreiber xml(datei, nullptr, kopfdaten ? 10u : 1u, 0u, CQString(), CQString("Mengengerueste"), 99999999,
                      kundenversion, CQString("-2015-11-Menge"));
    const CLeerwerteWechsel leerwerte(false);

    // The year and operator asked for are copied out before the loops write each year and operator
    // into the same key. Without the copy, "alle" would already be overwritten by an operator
    // number when the second year is reached.
    const uint32_t jahr_gemerkt = fschluessel.fnetzschluessel.jahr;
    const CQString evu_gemerkt = fschluessel.fnetzschluessel.evunummer;
    const CQString wurzel("Mengengerueste");
    // The column name serves twice: as the tag in the XML and as the column in the SELECT below. A
    // renamed column therefore changes the export format as well.
    auto s = [this](unsigned int spalte) { return spalte_name(spalte); };

    // Voltage legend.
    xml.oeffne_element(wurzel, s(e_smenge_e_XU));
    xml.schreibe_element_wenn_text(CQString("Info"), CQString(kv38 ? QStringLiteral("Spannungsebene")
                                                                  : QStringLiteral("Spannungsgruppe")));
    // This loop does not use codes_von, because it also needs the long text of the pair. The same
    // entries are skipped: empty codes and "999".
    if (kv38 && fSpannungsebene)
        for (const CInfoPaar& p : fSpannungsebene->gib_alle_langtext(false)) {
            if (p.first.isEmpty() || p.first == QLatin1String("999")) continue;
            xml.oeffne_element(s(e_smenge_e_XU), CQString("spg"));
            xml.schreibe_element(CQString("Code"), p.first);
            xml.schreibe_element_wenn_text(CQString("Text"), p.second);
        }
    xml.oeffne_element(wurzel, CQString());

    // Code legend: per voltage and class its subclasses and types; the key's
    // codes are set one after another and not reset between classes.
    xml.oeffne_element(wurzel, CQString("Objektliste"));
    const CQString objektliste("Objektliste");
    const CQString objekt("Objekt");
    // Writes one child of Objekt with its code and text. The last call goes back to the level of
    // Objekt, so that the next part becomes a sibling and not a child of this one.
    auto teil = [&](const char* name, uint32_t code, const CQString& text) {
        xml.oeffne_element(objekt, CQString(name));
        xml.schreibe_element(CQString("Code"), zahl_text(code));
        xml.schreibe_element_wenn_text(CQString("Text"), text);
        xml.oeffne_element(objekt, CQString());
    };
    for (const CQString& spg : codes_von(fspannungsgruppen)) {
        bool zahl = false;
        const int spannung = spg.toInt(&zahl);
        // A code that is no number is skipped. toInt would return 0 for it, and the legend would
        // then list the classes under group 0.
        if (!zahl) continue;
        fschluessel.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(spannung);
        // The order is the same at each step of the legend: set one code in the key, refresh with
        // setze_beschriftungen, then read the texts and the next list. Read before the refresh,
        // they could still belong to the previous code.
        setze_beschriftungen();
        for (const CQString& klasse : codes_von(fklassenliste)) {
            fschluessel.fclass = klasse.toUInt();
            setze_beschriftungen();
            // One Objekt for each pair of voltage and class: two voltages with three classes each
            // give six.
            xml.oeffne_element(objektliste, objekt);
            teil("Spannungsgruppe", static_cast<uint32_t>(fschluessel.fnetzschluessel.spgruppe),
                 gib_spannungsgruppe_text(fschluessel.fnetzschluessel.spgruppe));
            teil("Klasse", fschluessel.fclass, gib_klassentext());
            // The three loops stand side by side and are not nested. Four subclasses and three
            // first types give seven entries, not twelve, and the type lists are read while the
            // last subclass is still set in the key.
            if (fmit_subclass)
                for (const CQString& u : codes_von(gib_unterklassenliste())) {
                    fschluessel.fsubclass = u.toUInt();
                    setze_beschriftungen();
                    teil("Komponente", fschluessel.fsubclass, gib_unterklassentext());
                }
            if (fmit_typ1)
                for (const CQString& t : codes_von(ftyp1_liste)) {
                    fschluessel.ftyp1 = t.toUInt();
                    setze_beschriftungen();
                    teil(kv38 ? "Typ" : "Typ1", fschluessel.ftyp1, gib_typ1text());
                }
            if (fmit_typ2)
                for (const CQString& t : codes_von(ftyp2_liste)) {
                    fschluessel.ftyp2 = t.toUInt();
                    setze_beschriftungen();
                    teil("Typ2", fschluessel.ftyp2, gib_typ2text());
                }
            xml.oeffne_element(objektliste, CQString());
        }
    }
    xml.oeffne_element(wurzel, CQString());

    // Per report year and operator their kinds with the records.
    std::vector<int32_t> jahre;
    // A year above 0 is exported alone; 0, which the wizard hands over for all years, leads to the
    // years found in the database. So 2015 gives one pass of the loop below.
    if (static_cast<int32_t>(jahr_gemerkt) > 0)
        jahre.push_back(static_cast<int32_t>(jahr_gemerkt));
    else
        for (int32_t j : db_gib_erfassungsjahre()) jahre.push_back(j);
    const CQString evu_jahr("EVU_Jahr");
    const CQString betriebsmittel("Betriebsmittel");
    for (int32_t jahr : jahre) {
        std::vector<CQString> evus;
        // "alle" is compared exactly, since the wizard stores this very word. Another text, even
        // an empty one, counts as a single operator.
        if (evu_gemerkt == QLatin1String("alle"))
            for (const CQString& e : db_gib_evus(static_cast<unsigned>(jahr))) evus.push_back(e);
        else
            evus.push_back(evu_gemerkt);
        for (const CQString& evu : evus) {
            fschluessel.fnetzschluessel.jahr = static_cast<uint32_t>(jahr);
            fschluessel.fnetzschluessel.evunummer = evu;
            xml.oeffne_element(wurzel, evu_jahr);
            xml.schreibe_element(s(e_smenge_i_jahr), CQString(QString::number(jahr)));
            xml.schreibe_element_wenn_text(s(e_smenge_s_evunr), evu);
            for (const CBasisMengeKey& key : gib_objekte(evu, static_cast<unsigned>(jahr))) {
                // The kind becomes the current key of the object, because the conditions for the
                // query are built from fschluessel and not from key.
                setze_schluessel(key);
                setze_beschriftungen();
                xml.oeffne_element(evu_jahr, betriebsmittel);
                xml.schreibe_element(s(e_smenge_e_XU),
                                     CQString(QString::number(static_cast<int>(key.fnetzschluessel.spgruppe))));
                xml.schreibe_element(s(e_smenge_e_class), zahl_text(key.fclass));
                xml.schreibe_element(s(e_smenge_e_subclass), zahl_text(key.fsubclass));
                xml.schreibe_element(s(e_smenge_e_typ1), zahl_text(key.ftyp1));
                xml.schreibe_element(s(e_smenge_e_typ2), zahl_text(key.ftyp2));
                // This tag occurs on two levels: here with a fixed text for the unit, and inside
                // each record with the number itself.
                xml.schreibe_element(s(e_smenge_d_dwert), CQString("Einheit km"));

                // Declared inside the loop, so the values of one kind do not pile up on those of
                // the one before. werte and the conditions come from one call and go into one
                // query; they must stay together.
                CSqlFelder werte;
                const QStringList b = bedingungen_der_art(werte, static_cast<uint32_t>(jahr), fschluessel,
                                                          fmit_subclass, fmit_typ1, fmit_typ2);
                // The order of the eight columns fixes the indices of abfrage.value below, from 0
                // for the id to 7 for the date of the last change. A column put in between shifts
                // the ones after it. The conditions are appended after arg has run, so a percent
                // sign in them is not taken for a placeholder.
                const CQString sql(
                    QStringLiteral("SELECT %1,%2,%3,%4,%5,%6,%7,%8 FROM %9")
                        .arg(s(e_smenge_i_id), s(e_smenge_i_bjahr), s(e_smenge_i_anzahl), s(e_smenge_d_dwert),
                             s(e_smenge_s_ersteller), s(e_smenge_v_erstelldatum), s(e_smenge_s_aktuellanwender),
                             s(e_smenge_v_aktuelldatum), ftabellenname) +
                    QStringLiteral(" WHERE (") + b.join(QStringLiteral(" AND ")) +
                    QStringLiteral(") ORDER BY %1 ASC;").arg(s(e_smenge_i_bjahr)));
                CSqlAbfrage abfrage(sql, werte, fverbindung, true);
                if (!abfrage.isActive()) {
                    melde_abfragefehler(abfrage, sql, werte, "exportiere_xml");
                    // Leaves the loop over the kinds of this operator; the export goes on with the
                    // next operator or year.
                    break;
                }
                const CQString mengengeruest("Mengengeruest");
                while (abfrage.next()) {
                    xml.oeffne_element(betriebsmittel, mengengeruest);
                    xml.schreibe_element_int(s(e_smenge_i_id), fverbindung->gib_int(abfrage.value(0)), CXmlAttribute(),
                                             false);
                    xml.schreibe_element_int(s(e_smenge_i_bjahr), fverbindung->gib_int(abfrage.value(1)),
                                             CXmlAttribute(), false);
                    // A null count still writes its element, with empty text, and a count of 0
                    // writes "0". A null dwert writes no element at all, and neither does
                    // 99999999.
                    const QVariant anzahl = abfrage.value(2);
                    xml.schreibe_element(s(e_smenge_i_anzahl),
                                         anzahl.isNull() ? CQString() : CQString(QString::number(anzahl.toLongLong())));
                    const QVariant dwert = abfrage.value(3);
                    if (!dwert.isNull()) {
                        const double d = dwert.toDouble();
                        if (d != 99999999.0) xml.schreibe_element_double(s(e_smenge_d_dwert), d);
                    }
                    xml.schreibe_element_wenn_text(s(e_smenge_s_ersteller), CQString(abfrage.value(4).toString()));
                    const QDateTime erstellt = fverbindung->gib_datum_zeit(abfrage.value(5));
                    if (erstellt.isValid()) xml.schreibe_element_datumzeit(s(e_smenge_v_erstelldatum), erstellt);
                    xml.schreibe_element_wenn_text(s(e_smenge_s_aktuellanwender),
                                                   CQString(abfrage.value(6).toString()));
                    const QDateTime aktuell = fverbindung->gib_datum_zeit(abfrage.value(7));
                    if (aktuell.isValid()) xml.schreibe_element_datumzeit(s(e_smenge_v_aktuelldatum), aktuell);
                }
                xml.oeffne_element(evu_jahr, CQString());
            }
        }
    }
    // The closing tags still have to go into the file, so this comes before the file is closed.
    xml.schliesse_alle();
    datei.schliesse();
    return true;
}
