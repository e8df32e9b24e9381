// The cost model XML file: written with the program's XML writer, read as
// a DOM document after a first pass has checked it against the limits.
#include "asset/kostenmodell_xml.h"

#include "asset/asset_bezeichner.h"
#include "asset/asset_datenbank.h"
#include "asset/asset_wechsel.h"
#include "asset/ckostenmodell.h"

#include "foundation/core/fangen.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/registrierung.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QMessageBox>
#include <QXmlStreamReader>

#include <algorithm>

// Handed to the XML writer by the export. The reader below goes by element names and text alone
// and does not compare it.
const char* const KOSTENMODELL_XML_VERSION = "-2016-01-asset_simulation";

namespace {

// Preset for key codes, so that a code the file leaves out differs from one given as 0.
constexpr uint32_t NICHT_GESETZT = 99999999;

QString tr(const char* text) { return QCoreApplication::translate("CKostenModell", text); }

// The fixed element names, shared by writer and reader. The names of the fields inside them come
// from the database description through CKostenXmlNamen.
const QString KOSTENMODELLE = QStringLiteral("Kostenmodelle");
const QString KOSTENMODELL = QStringLiteral("Kostenmodell");
const QString KOSTENDATEN = QStringLiteral("Kostendaten");
const QString ERSATZOBJEKT = QStringLiteral("Ersatzobjekt");

// Text that is no number gives 0.
uint32_t als_code(const QString& text) { return static_cast<uint32_t>(text.trimmed().toInt()); }
int32_t als_int(const QString& text) { return text.trimmed().toInt(); }
double als_zahl(const QString& text) { return text.trimmed().toDouble(); }

// Puts the readable text beside a code, for people who open the file; the import ignores it.
CXmlAttribute text_attribut(const CQString& text)
{
    CXmlAttribute a;
    a[CQString("text")] = text;
    return a;
}

}  // namespace

// ---------------------------------------------------------------------------
// Names

CKostenXmlNamen CKostenXmlNamen::aus_beschreibung(const CDBDatenstruktur* beschreibung)
{
    // Without a given description the one of the asset database is used. If there is none either,
    // the names stay empty instead of the call failing, which ist_vollstaendig then reports.
    if (!beschreibung) {
        const CAssetDatenbank* db = gib_asset_datenbank();
        beschreibung = db ? db->gib_datenstruktur() : nullptr;
    }
    CKostenXmlNamen n;
    const CDBTabelle* km = beschreibung ? beschreibung->finde_tabelle(e_t_kostenmodelle) : nullptr;
    const CDBTabelle* kd = beschreibung ? beschreibung->finde_tabelle(e_t_kostendaten) : nullptr;
    // A missing table gives empty names for its own columns only; the other table's names are
    // still filled.
    auto m = [km](unsigned int spalte) { return km ? QString(km->gib_spaltenname(spalte)) : QString(); };
    auto d = [kd](unsigned int spalte) { return kd ? QString(kd->gib_spaltenname(spalte)) : QString(); };
    n.km_r_id = m(e_km_r_id);
    n.km_s_evunr = m(e_km_s_evunr);
    n.km_s_nummer = m(e_km_s_nummer);
    n.km_s_name = m(e_km_s_name);
    n.km_s_ersteller = m(e_km_s_ersteller);
    n.km_v_erstelldatum = m(e_km_v_erstelldatum);
    n.km_s_aktuellanwender = m(e_km_s_aktuellanwender);
    n.km_v_aktuelldatum = m(e_km_v_aktuelldatum);
    n.kd_r_id = d(e_kd_r_id);
    n.kd_e_spggrp = d(e_kd_e_spggrp);
    n.kd_e_class = d(e_kd_e_class);
    n.kd_e_subclass = d(e_kd_e_subclass);
    n.kd_e_typ1 = d(e_kd_e_typ1);
    n.kd_e_typ2 = d(e_kd_e_typ2);
    n.kd_d_reparatur_schad = d(e_kd_d_reparatur_schad);
    n.kd_d_reparatur_stoe = d(e_kd_d_reparatur_stoe);
    n.kd_d_erneuerung = d(e_kd_d_erneuerung);
    n.kd_i_nutzungsdauer = d(e_kd_i_nutzungsdauer);
    n.kd_d_maxstrate = d(e_kd_d_maxstrate);
    n.kd_d_anteilbudget = d(e_kd_d_anteilbudget);
    n.kd_d_umwegfaktor = d(e_kd_d_umwegfaktor);
    n.kd_g_ersatz = d(e_kd_g_ersatz);
    return n;
}

bool CKostenXmlNamen::ist_vollstaendig() const
{
    // One unusable name is enough for false. Empty means that the table was not found, and a
    // leading '?' counts as missing too. A new name in the struct has to be added to this list as
    // well, or its absence goes unnoticed.
    for (const QString* s :
         {&km_r_id, &km_s_evunr, &km_s_nummer, &km_s_name, &km_s_ersteller, &km_v_erstelldatum, &km_s_aktuellanwender,
          &km_v_aktuelldatum, &kd_r_id, &kd_e_spggrp, &kd_e_class, &kd_e_subclass, &kd_e_typ1, &kd_e_typ2,
          &kd_d_reparatur_schad, &kd_d_reparatur_stoe, &kd_d_erneuerung, &kd_i_nutzungsdauer, &kd_d_maxstrate,
          &kd_d_anteilbudget, &kd_d_umwegfaktor, &kd_g_ersatz})
        if (s->isEmpty() || s->startsWith(QLatin1Char('?'))) return false;
    return true;
}

// ---------------------------------------------------------------------------
// Writing

bool CKostenModell::schreibe_xml(const CQString& dateiname, const CQString&, bool)
{
    // The decimal point of the numbers; the program's own comes back after.
    const CAusgabeDezimalzeichenWechsel punkt(QLatin1Char('.'));
    CQIODatei datei(dateiname);
    if (!datei.oeffne(false, true, true, false, true)) {
        QMessageBox::critical(nullptr, gib_programmname(),
                              tr("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(dateiname), QMessageBox::Ok);
        return false;
    }
    const CWartecursor warten;
    const CKostenXmlNamen n = CKostenXmlNamen::aus_beschreibung();
    auto q = [](const QString& s) { return CQString(s); };
    CXmlSchreiber xml(datei, nullptr, 10u, 0u, CQString(), CQString(KOSTENMODELLE), 99999999,
                      static_cast<int>(gib_ovmisc_kundenversion()), CQString(KOSTENMODELL_XML_VERSION));
    // Fields without a value are left out; the switch comes back after the
    // export, so that later exports of the program keep theirs.
    const CLeerwerteWechsel leerwerte(false);

    xml.oeffne_element(CQString(KOSTENMODELLE), CQString(KOSTENMODELL));
    // Of the head fields the import takes back only the network number and the name; the ids,
    // users and times are written but not read.
    xml.schreibe_element_int(q(n.km_r_id), fid, CXmlAttribute(), false);
    xml.schreibe_element_wenn_text(q(n.km_s_evunr), fschluessel.fnetzschluessel.evunummer);
    xml.schreibe_element_wenn_text(q(n.km_s_nummer), fschluessel.fnetzschluessel.netz_nr);
    xml.schreibe_element_wenn_text(q(n.km_s_name), fname);
    xml.schreibe_element_wenn_text(q(n.km_s_ersteller), fersteller);
    xml.schreibe_element_zeit(q(n.km_v_erstelldatum), ferstelldatum);
    xml.schreibe_element_wenn_text(q(n.km_s_aktuellanwender), faktuellanwender);
    xml.schreibe_element_zeit(q(n.km_v_aktuelldatum), faktuelldatum);

    // Writes the codes of one key, for a row and for its replacement object alike. The replacement
    // goes without the voltage group, because lese_ersatz takes that from the row it belongs to.
    auto schreibe_teile = [&](const CBasisMengeObject& o, bool mit_spannung) {
        const CBasisMengeKey& k = o.fschluessel;
        auto code = [&](const QString& name, uint32_t wert, const CQString& text) {
            xml.schreibe_element_int(q(name), static_cast<int>(wert), text_attribut(text), false);
        };
        if (mit_spannung)
            code(n.kd_e_spggrp, static_cast<uint32_t>(k.fnetzschluessel.spgruppe),
                 gib_spannungsgruppe_text(k.fnetzschluessel.spgruppe));
        code(n.kd_e_class, k.fclass, o.gib_klassentext());
        // Subclass and types appear only where the object has them. The import fills a row's
        // missing ones with its preset, so the flags decide what a reader gets to see.
        if (o.fmit_subclass) code(n.kd_e_subclass, k.fsubclass, o.gib_unterklassentext());
        if (o.fmit_typ1) code(n.kd_e_typ1, k.ftyp1, o.gib_typ1text());
        if (o.fmit_typ2) code(n.kd_e_typ2, k.ftyp2, o.gib_typ2text());
    };
    // A model without a table still gives a valid file, with the head fields alone.
    const int anzahl = ftabelle ? ftabelle->gib_anzahl_zeilen() : 0;
    for (int i = 0; i < anzahl; ++i) {
        const CKostenZeile* z = ftabelle->gib_zeile(i);
        if (!z) continue;
        xml.oeffne_element(CQString(KOSTENMODELL), CQString(KOSTENDATEN));
        xml.schreibe_element_int(q(n.kd_r_id), z->fid, CXmlAttribute(), false);
        // The codes must come before the numbers: lese_zeile looks up the row at the first element
        // after them and needs the complete key by then.
        schreibe_teile(z->fart, true);
        xml.schreibe_element_double(q(n.kd_d_reparatur_schad), z->freparatur_schaden);
        xml.schreibe_element_double(q(n.kd_d_reparatur_stoe), z->freparatur_stoerung);
        xml.schreibe_element_double(q(n.kd_d_erneuerung), z->ferneuerung);
        xml.schreibe_element_int(q(n.kd_i_nutzungsdauer), z->fnutzungsdauer, CXmlAttribute(), false);
        xml.schreibe_element_double(q(n.kd_d_maxstrate), z->fmax_stoerungsrate);
        xml.schreibe_element_double(q(n.kd_d_anteilbudget), z->fanteil_budget);
        xml.schreibe_element_double(q(n.kd_d_umwegfaktor), z->fumwegfaktor);
        // A detour factor of 0 means that no replacement is written. On import such a row gets no
        // Ersatzobjekt and its replacement key is left alone.
        if (z->fumwegfaktor > 0.0) {
            xml.oeffne_element(CQString(KOSTENDATEN), CQString(ERSATZOBJEKT));
            xml.schreibe_element_int(q(n.kd_g_ersatz), z->fersatz_id, CXmlAttribute(), false);
            CBasisMengeObject ersatz;
            // schreibe_teile reads the flags and texts of the object, so the key and the labels
            // have to be set first.
            ersatz.fschluessel = z->fersatzkey;
            ersatz.setze_beschriftungen();
            schreibe_teile(ersatz, false);
            xml.oeffne_element(CQString(KOSTENDATEN), CQString());
        }
        // Back to the level of the model, since the import looks for Kostendaten directly below
        // Kostenmodell.
        xml.oeffne_element(CQString(KOSTENMODELL), CQString());
    }
    // The open elements are closed while the file is still open to take their end tags.
    xml.schliesse_alle();
    datei.schliesse();
    return true;
}

// ---------------------------------------------------------------------------
// Reading

namespace {

// First pass: well-formed and within the limits.
bool pruefe_dokument(const QByteArray& inhalt, const CKostenXmlGrenzen& grenzen)
{
    if (inhalt.size() > grenzen.max_groesse) return false;
    // A limit above 0 in grenzen wins. Otherwise the program's setting applies, capped at 4096: a
    // setting of 200 gives 200, one of 10000 gives 4096.
    const int max_tiefe = grenzen.max_tiefe > 0 ? grenzen.max_tiefe
                                                : static_cast<int>(std::min(gib_sv_limit_xml_tiefe().gib_wert(), 4096u));
    QXmlStreamReader leser(inhalt);
    int tiefe = 0, elemente = 0, modelle = 0;
    while (!leser.atEnd()) {
        const QXmlStreamReader::TokenType art = leser.readNext();
        if (art == QXmlStreamReader::StartElement) {
            // The root counts as depth 1, and a value equal to the limit still passes: with a
            // limit of 4 the fourth level is accepted and the fifth ends the check.
            if (++tiefe > max_tiefe || ++elemente > grenzen.max_elemente) return false;
            if (leser.name() == KOSTENMODELL && ++modelle > grenzen.max_modelle) return false;
        } else if (art == QXmlStreamReader::EndElement) {
            --tiefe;
        }
    }
    // atEnd also becomes true after an error, so a malformed or cut-off document leaves the loop
    // normally and is caught only here.
    return !leser.hasError();
}

// Transfers the elements of the file into an existing cost model. It keeps references to the model
// and the names, so both must outlive it.
class CKostenXmlLeser {
public:
    CKostenXmlLeser(CKostenModell& modell, const CKostenXmlNamen& namen) : fmodell(modell), fn(namen) {}

    void lese_modell(const QDomElement& element)
    {
        // The old costs go first, then the rows are created anew, so that lese_zeile finds rows to
        // fill. Rows the file does not mention keep the values they were created with. All this
        // happens per Kostenmodell element and on the same model, so a second element replaces the
        // rows of the first.
        fmodell.db_loesche_kosten();
        if (CKostenTableModel* alt = fmodell.gib_kostentabelle()) alt->loesche_zeilen();
        fmodell.erzeuge_kostenzeilen();
        for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString tag = e.tagName();
            if (tag == fn.km_s_nummer) {
                // A model with an id of 0 or more keeps its own network number; the name is taken
                // over in either case.
                if (fmodell.gib_id() < 0) fmodell.fschluessel.fnetzschluessel.netz_nr = CQString(e.text());
            } else if (tag == fn.km_s_name) {
                fmodell.setze_name(CQString(e.text()));
            } else if (tag == KOSTENDATEN) {
                lese_zeile(e);
            }
        }
    }

private:
    void lese_zeile(const QDomElement& element)
    {
        // The preset for subclass and types that the file leaves out: 0 in customer version 38,
        // otherwise the unset code. It has to match the keys of the created rows, or the lookup
        // misses them.
        const uint32_t leer = ist_menge_kundenversion38() ? 0 : NICHT_GESETZT;
        CBasisMengeObject arbeit;
        CBasisMengeKey& k = arbeit.fschluessel;
        k.fnetzschluessel.spgruppe = E_SPG_NICHT_GESETZT;
        k.fclass = NICHT_GESETZT;
        k.fsubclass = k.ftyp1 = k.ftyp2 = leer;
        CKostenZeile* zeile = nullptr;
        // True from the class code until the row has been looked up. With class 5, subclass 2 and
        // then a repair cost, the repair cost triggers one lookup with the key 5/2, and the
        // numbers after it go to the same row. Without a class no lookup takes place.
        bool suchen = false;
        for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString tag = e.tagName();
            const QString text = e.text();
            if (tag == fn.kd_r_id) {
                suchen = false;
            } else if (tag == fn.kd_e_spggrp) {
                k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(als_code(text));
            } else if (tag == fn.kd_e_class) {
                k.fclass = als_code(text);
                suchen = true;
            } else if (tag == fn.kd_e_subclass) {
                k.fsubclass = als_code(text);
            } else if (tag == fn.kd_e_typ1) {
                k.ftyp1 = als_code(text);
            } else if (tag == fn.kd_e_typ2) {
                k.ftyp2 = als_code(text);
            } else {
                if (suchen) {
                    suchen = false;
                    zeile = fmodell.gib_kostenzeile(arbeit);
                }
                // Values with no row to go to are logged and skipped; the import goes on with the
                // next element.
                if (!zeile) {
                    qDebug() << tag;
                    continue;
                }
                if (tag == fn.kd_d_reparatur_schad)
                    zeile->freparatur_schaden = als_zahl(text);
                else if (tag == fn.kd_d_reparatur_stoe)
                    zeile->freparatur_stoerung = als_zahl(text);
                else if (tag == fn.kd_d_erneuerung)
                    zeile->ferneuerung = als_zahl(text);
                else if (tag == fn.kd_d_maxstrate)
                    zeile->fmax_stoerungsrate = als_zahl(text);
                else if (tag == fn.kd_d_anteilbudget)
                    zeile->fanteil_budget = als_zahl(text);
                else if (tag == fn.kd_d_umwegfaktor)
                    zeile->fumwegfaktor = als_zahl(text);
                else if (tag == fn.kd_i_nutzungsdauer)
                    zeile->fnutzungsdauer = als_int(text);
                else if (tag == ERSATZOBJEKT)
                    lese_ersatz(e, *zeile);
                else
                    qDebug() << tag;
            }
        }
    }

    void lese_ersatz(const QDomElement& element, CKostenZeile& zeile)
    {
        // Starts from the row's own key because the file gives no voltage group for the
        // replacement. The class is unset so that the row's class is not taken for the
        // replacement's; other codes missing in the element stay those of the row.
        zeile.fersatzkey = zeile.fart.fschluessel;
        zeile.fersatzkey.fclass = NICHT_GESETZT;
        for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString tag = e.tagName();
            qDebug() << tag;
            if (tag == fn.kd_e_class)
                zeile.fersatzkey.fclass = als_code(e.text());
            else if (tag == fn.kd_e_subclass)
                zeile.fersatzkey.fsubclass = als_code(e.text());
            else if (tag == fn.kd_e_typ1)
                zeile.fersatzkey.ftyp1 = als_code(e.text());
            else if (tag == fn.kd_e_typ2)
                zeile.fersatzkey.ftyp2 = als_code(e.text());
        }
    }

    CKostenModell& fmodell;
    const CKostenXmlNamen& fn;
};

}  // namespace

// False means that the content was refused and the model is untouched. True means that the
// document could be read, even if it held no Kostenmodell.
bool lese_kostenmodell_xml(CKostenModell& modell, const QByteArray& inhalt, const CKostenXmlNamen& namen,
                           const CKostenXmlGrenzen& grenzen)
{
    // The whole file is checked before anything is deleted.
    if (!pruefe_dokument(inhalt, grenzen)) return false;
    QDomDocument dokument;
    // A new reader, since the one of the first pass has already run to the end of the content.
    QXmlStreamReader leser(inhalt);
    if (!dokument.setContent(&leser, false)) return false;
    CKostenXmlLeser lesen(modell, namen);
    // The root may have any name. Models are found only as root, Kostenmodelle, Kostenmodell;
    // elements elsewhere are passed over.
    const QDomElement wurzel = dokument.documentElement();
    for (QDomElement e = wurzel.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != KOSTENMODELLE) continue;
        for (QDomElement m = e.firstChildElement(); !m.isNull(); m = m.nextSiblingElement())
            if (m.tagName() == KOSTENMODELL) lesen.lese_modell(m);
    }
    return true;
}

bool CKostenModell::lese_xml(const CQString& dateiname)
{
    QFile datei(dateiname);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    const CKostenXmlGrenzen grenzen;
    // Checked before readAll so that an oversized file is not loaded into memory. The same limit
    // is tested again in pruefe_dokument for callers that hand over the bytes directly.
    if (datei.size() > grenzen.max_groesse) return false;
    const QByteArray inhalt = datei.readAll();
    datei.close();
    const CWartecursor warten;
    return lese_kostenmodell_xml(*this, inhalt, CKostenXmlNamen::aus_beschreibung(), grenzen);
}
