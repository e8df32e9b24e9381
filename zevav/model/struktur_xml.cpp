// Writing the structure-data exchange file.
#include "zevav/model/struktur.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzxml_datei.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QCoreApplication>

namespace {

const char* const METHODE = "exportiere_xml";
const CQString STRUKTURDATEN("Strukturdaten");
const CQString NETZGEBIET("Netzgebiet");

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// Throws instead of returning a result, so both exports can go on to write without a test of their
// own.
void oeffne_schreibdatei(CQIODatei& datei, const CQString& name)
{
    if (!datei.oeffne(false, true, true, false, true))
        throw CQFehler(E_FATALER_FEHLER, kurzausgabe_klasse(), CQString(METHODE),
                       CQString(tr("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(name)));
}

// Lines of the remarks: CR LF, LF CR and LF all end a line; empty lines
// stay.
QStringList bemerkungszeilen(QString text)
{
    // Both pairs must shrink to one CR before single LFs are replaced. Otherwise "a", CR LF, "b"
    // would become "a", CR, CR, "b" and gain an empty line. As it stands, "a", CR LF, CR LF, "b"
    // gives three lines, the middle one empty. A lone CR splits too.
    text.replace(QLatin1String("\n\r"), QLatin1String("\r"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text.split(QLatin1Char('\r'), Qt::KeepEmptyParts);
}

}  // namespace

// Writes one record to the current writer, so an export has to create its CXmlSchreiber first.
// Without one nothing is written, and the result is still true. Elements are only opened here; the
// export calls schliesse_alle after its last record.
bool CStruktur::schreibe_xml(bool tausch) const
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (!x) return true;
    const CQString allgemein("Allgemeine_Angaben");
    x->oeffne_element(STRUKTURDATEN, NETZGEBIET);
    x->oeffne_element(NETZGEBIET, allgemein);
    x->schreibe_element_wenn_text(CQString("Netzbetreibernummer"), fschluessel.evunummer);
    x->schreibe_element_wenn_text(CQString("Netzbetreibername"), gib_vdnmisc_text(fschluessel.evunummer, false));
    x->schreibe_element_wenn_text(CQString("Netzgebietsnummer"), fschluessel.netz_nr);
    // These fields go only into an exchange. In the other case CStrukturen::exportiere_xml writes
    // the year once, ahead of the records.
    if (tausch) {
        x->schreibe_element_int(CQString("Berichtsjahr"), gib_uint(edbk_i_jahr, true), CXmlAttribute(), false);
        x->schreibe_element_int(CQString("DatenbankID"), fiddatenbank, CXmlAttribute(), false);
        x->schreibe_element_int(CQString("Status"), gib_uint(edbk_i_status, true), CXmlAttribute(), false);
        x->schreibe_element_wenn_text(CQString("Userersteaenderung"), gib_string(edbk_s_crenam));
        x->schreibe_element_zeit(CQString("Zeitersteaenderung"), gib_zeit(edbk_v_credat));
        x->schreibe_element_wenn_text(CQString("Userletzteaenderung"), gib_string(edbk_s_user_letzte_aenderung));
        x->schreibe_element_zeit(CQString("Zeitletzteaenderung"), gib_zeit(edbk_v_aenderung));
        x->schreibe_element_wenn_text(CQString("Netzname"), gib_string(edbk_s_netz_name));
        x->schreibe_element_wenn_text(CQString("BNANetzbetreibernummer"), fbnanummer);
    }

    // A record of 2015 still gets the blocks whose names begin with Abgabe or Aufnahme; one of
    // 2016 leaves them out.
    const bool mit_ab_auf = fschluessel.jahr < 2016;
    QString block;
    for (const SStrukturFeld& feld : gib_struktur_felder()) {
        const QString name = QLatin1String(feld.block);
        const bool ab_auf = name.startsWith(QLatin1String("Abgabe")) || name.startsWith(QLatin1String("Aufnahme"));
        if (ab_auf && !mit_ab_auf) continue;
        // A block is opened when its name differs from that of the last field written. The field
        // table must therefore keep the fields of a block together, or the same block would be
        // opened twice.
        if (name != block) {
            block = name;
            x->oeffne_element(NETZGEBIET, CQString(block));
        }
        const CQString element(feld.name);
        if (feld.dezimal)
            x->schreibe_element_double(element, gib_double(feld.spalte, true));
        else
            x->schreibe_element_int(element, gib_uint(feld.spalte, true), CXmlAttribute(), false);
    }

    const CQString bemerkungen = gib_string(edbk_s_kommentar);
    // Remarks are written only in an exchange, with one item element for each line.
    if (tausch && !bemerkungen.isEmpty()) {
        x->oeffne_element(NETZGEBIET, CQString("Bemerkungen"));
        for (const QString& zeile : bemerkungszeilen(bemerkungen)) x->schreibe_element(CQString("item"), CQString(zeile));
    }
    return true;
}

bool CStruktur::exportiere_xml(const CQString& datei, const CQString& stylesheet, bool tausch) const
{
    // Set before the writer exists, so that the decimal numbers written by schreibe_xml come under
    // it.
    CDezimaltrennzeichenWechsel komma(',');
    CQIODatei f(datei);
    oeffne_schreibdatei(f, datei);
    {
        // Objects are destroyed in reverse order, so danach goes after the writer. The block ends
        // the writer's life before the file, to which it was given, is closed below.
        CLeereWerteDanach danach;
        CXmlSchreiber x(f, nullptr, tausch ? 10u : 1u, fschluessel.jahr, stylesheet, STRUKTURDATEN, 0,
                        static_cast<int>(gib_kundenversion()), CQString("A"));
        CXmlSchreiber::setze_leere_werte_schreiben(false);
        schreibe_xml(tausch);
        x.schliesse_alle();
    }
    schliesse_netz_schreibdatei(f, METHODE);
    return true;
}

// Returns the number of records written. With tausch the records of all years go out, and jahr is
// only handed to the writer. For jahr 2018 and records of 2017, 2018 and 2018 the result is 3 with
// tausch and 2 without. With no matching record the file is still written.
int CStrukturen::exportiere_xml(const CQString& datei, uint32_t jahr, bool tausch)
{
    CDezimaltrennzeichenWechsel komma(',');
    CQIODatei f(datei);
    oeffne_schreibdatei(f, datei);
    int anzahl = 0;
    {
        CLeereWerteDanach danach;
        CXmlSchreiber x(f, nullptr, tausch ? 10u : 0u, jahr, CQString(), STRUKTURDATEN, 0,
                        static_cast<int>(gib_kundenversion()), CQString("A"));
        CXmlSchreiber::setze_leere_werte_schreiben(false);
        if (!tausch)
            x.schreibe_element_int(CQString("Berichtsjahr"), static_cast<int>(jahr), CXmlAttribute(), false);
        for (const CStruktur* s : gib_strukturen()) {
            // The year comes from the column, which neueStruktur fills from the key. Widening both
            // sides to 64 bits keeps a negative value such as -1 from equalling 4294967295.
            if (!tausch && static_cast<int64_t>(s->gib_uint(edbk_i_jahr, true)) != static_cast<int64_t>(jahr))
                continue;
            s->schreibe_xml(tausch);
            ++anzahl;
        }
        x.schliesse_alle();
    }
    schliesse_netz_schreibdatei(f, METHODE);
    return anzahl;
}
