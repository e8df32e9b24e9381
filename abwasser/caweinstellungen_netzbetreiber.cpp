// The sewage operator catalogue: "abwassernetzbetreiber.inf" and its
// look-ups.
#include "abwasser/caweinstellungen.h"

#include "abwasser/model/cawnetze.h"
#include "sektor/sektor_betreibernummer.h"
#include "zevav/model/netzbetreiber.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>


namespace {

const char* const DATEINAME = "abwassernetzbetreiber.inf";

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CAWEinstellungen", text)); }

CQString feld(const CQIOZeileExcel& felder, int index)
{
    // A column beyond the end of the row reads as empty, so the callers can ask for optional
    // columns without checking the row length first.
    return index < felder.gib_anzahl() ? felder.gib_element(static_cast<unsigned>(index)) : CQString("");
}

CQString wert(const AWTextTabelle& tabelle, const CQString& schluessel)
{
    // Uses find because operator[] would add an empty entry for each unknown key.
    const auto it = tabelle.find(schluessel);
    return it == tabelle.end() ? CQString("") : it->second;
}

CQString erster_schluessel(const AWTextTabelle& tabelle, const CQString& text)
{
    // The map is sorted by key, so the smallest key wins when a text occurs twice: with "0012" and
    // "0047" both named alike, the result is "0012".
    for (const auto& eintrag : tabelle)
        if (eintrag.second == text)
            return eintrag.first;
    return CQString("");
}

void lies_betreiberzeile(const CQIOZeileExcel& felder)
{
    // The first column decides the kind of row: "#reg#" and "#bl#" fill their own tables, anything
    // else is an operator. The bl values are copied into an operator while its row is read, so the
    // "#bl#" rows must stand above the operators that refer to them.
    const int n = felder.gib_anzahl();
    const CQString erstes = feld(felder, 0);
    if (erstes == QLatin1String("#reg#")) {
        // Marker, key and text are needed; a shorter row is skipped without a message.
        if (n > 2)
            gib_reg_tabelle()[feld(felder, 1)] = feld(felder, 2);
        return;
    }
    if (erstes == QLatin1String("#bl#")) {
        // Five columns are needed: marker, key, text and the two fax numbers.
        if (n > 4) {
            const CQString schluessel = feld(felder, 1);
            gib_bl_texte()[schluessel] = feld(felder, 2);
            gib_bl_fax_energieaufsicht()[schluessel] = feld(felder, 3);
            gib_bl_fax_dvgw()[schluessel] = feld(felder, 4);
        }
        return;
    }
    // The number is normalised before it becomes a key, so "12" and "0012" name the same operator
    // and a later row replaces the earlier one.
    const CQString nummer = normiere_betreibernummer(erstes);
    AWNetzbetreiber b;
    b.betreibernummer = nummer;
    // Two columns are the short form, number and name. From three columns on, the name moves to
    // the third column and the second holds text_1. A row with a single column still enters the
    // operator, with an empty name.
    if (n == 2) {
        b.betreibername = feld(felder, 1);
    } else if (n >= 3) {
        b.spalte_1 = feld(felder, 1);
        b.text_1 = b.spalte_1;
        b.betreibername = feld(felder, 2);
        b.text_3 = feld(felder, 3);
        b.bl_schluessel = feld(felder, 4);
        b.text_5 = feld(felder, 5);
        const CQString datum = feld(felder, 6);
        // A date that cannot be read is reported and costs just the date: the operator itself is
        // still entered, with betreiber_datum left at its default.
        if (n > 6 && !datum.isEmpty()) {
            try {
                CZeitVDN zeit;
                zeit.setze_text(datum);
                if (!zeit.ist_ungueltig())
                    b.betreiber_datum = zeit;
            } catch (CFehlerBasis& fehler) {
                fehler.melde(true);
            }
        }
        if (!b.bl_schluessel.isEmpty()) {
            const CQString bl_text = wert(gib_bl_texte(), b.bl_schluessel);
            // The row's own text has priority. With an empty second column and a bl text "Nord",
            // text_1 becomes "Nord" while spalte_1 stays empty, so the raw column can still be
            // told from the filled-in value.
            if (b.spalte_1.isEmpty() && !bl_text.isEmpty())
                b.text_1 = bl_text;
            const CQString fax_ea = wert(gib_bl_fax_energieaufsicht(), b.bl_schluessel);
            if (!fax_ea.isEmpty())
                b.fax_energieaufsicht = fax_ea;
            const CQString fax_dvgw = wert(gib_bl_fax_dvgw(), b.bl_schluessel);
            if (!fax_dvgw.isEmpty())
                b.fax_dvgw = fax_dvgw;
        }
        // Rows with fewer than three columns do not touch this table, so a text from an earlier
        // read remains for their number.
        gib_netzbetreiber_text1()[nummer] = b.text_1;
    }
    gib_netzbetreiber_namen()[nummer] = b.betreibername;
    gib_netzbetreiber_daten()[nummer] = b;
}

// The network collection's operator names become the names read.
void uebergib_netzbetreiber_an_netze()
{
    // Emptied first so that names missing from the table disappear from the collection as well.
    // The table adds up over several reads, so the names passed on can come from more than the
    // last file.
    CAWNetze::loesche_netzbetreiber();
    for (const auto& eintrag : gib_netzbetreiber_namen())
        CAWNetze::setze_netzbetreibername(eintrag.first, eintrag.second);
}

}  // namespace

CQString normiere_betreibernummer(const CQString& text) { return normiere_sektor_betreibernummer(text); }

// This table and the ones below live from first use until the program ends. The callers get a
// reference to the shared table itself, so a change made through it is seen by each later look-up.
AWTextTabelle& gib_netzbetreiber_namen()
{
    static AWTextTabelle t;
    return t;
}

AWNetzbetreiberTabelle& gib_netzbetreiber_daten()
{
    static AWNetzbetreiberTabelle t;
    return t;
}

AWTextTabelle& gib_netzbetreiber_text1()
{
    static AWTextTabelle t;
    return t;
}

AWTextTabelle& gib_reg_tabelle()
{
    static AWTextTabelle t;
    return t;
}

AWTextTabelle& gib_bl_texte()
{
    static AWTextTabelle t;
    return t;
}

AWTextTabelle& gib_bl_fax_energieaufsicht()
{
    static AWTextTabelle t;
    return t;
}

AWTextTabelle& gib_bl_fax_dvgw()
{
    static AWTextTabelle t;
    return t;
}

void lies_netzbetreiberdatei(const CQString& pfad)
{
    CQIODatei datei(pfad);
    // The file is opened before a table is touched, so a failure leaves them as they were. An
    // empty path counts as a failure without an attempt to open it.
    if (pfad.isEmpty() || !datei.oeffne(true, false, true, false, false))
        throw CQFehler(E_FATALER_FEHLER, KlassenId(), CQString("importiere_netzbetreiber"),
                       CQString(tr("Kann Datei %1 nicht zum Lesen oeffnen").arg(pfad)));
    lies_betreiberliste_zeilen(datei, "importiere_netzbetreiber", lies_betreiberzeile);
}

void importiere_netzbetreiber()
{
    QString pfad = suche_installationsdatei(QString::fromLatin1(DATEINAME), true, false);
    // When the search finds nothing, the bare name is tried, which is resolved against the current
    // directory; if that fails too, the exception carries this name.
    if (pfad.isEmpty())
        pfad = QString::fromLatin1(DATEINAME);
    // An exception here skips the next step, so the network collection keeps its previous operator
    // names.
    lies_netzbetreiberdatei(CQString(pfad));
    uebergib_netzbetreiber_an_netze();
}

CQString gib_name_des_betreibers(const CQString& nummer) { return wert(gib_netzbetreiber_namen(), nummer); }

CQString gib_nummer_des_betreibers(const CQString& name) { return erster_schluessel(gib_netzbetreiber_namen(), name); }

CQString gib_text1_des_betreibers(const CQString& nummer) { return wert(gib_netzbetreiber_text1(), nummer); }

CQString gib_bl_text(const CQString& schluessel) { return wert(gib_bl_texte(), schluessel); }

CQString gib_reg_text(const CQString& schluessel) { return wert(gib_reg_tabelle(), schluessel); }

CQString gib_reg_schluessel(const CQString& text) { return erster_schluessel(gib_reg_tabelle(), text); }

CQString gib_fax_energieaufsicht(const CQString& nummer)
{
    // Compares the number as given, without normalising it: an operator read as "12" is found as
    // "0012" but not as "12". An unknown number and an operator without a fax number both give an
    // empty text.
    for (const auto& eintrag : gib_netzbetreiber_daten())
        if (eintrag.second.betreibernummer == nummer)
            return eintrag.second.fax_energieaufsicht;
    return CQString("");
}

CQString gib_fax_dvgw(const CQString& nummer)
{
    // The same search for the other fax number, with the same need for a normalised number.
    for (const auto& eintrag : gib_netzbetreiber_daten())
        if (eintrag.second.betreibernummer == nummer)
            return eintrag.second.fax_dvgw;
    return CQString("");
}
