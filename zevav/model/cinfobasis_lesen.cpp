/*
 * Reads a statistics definition file and turns its sections into catalogues. CKatalogleser
 * delivers one classified line at a time, and SLauf gathers the entries of the open section and
 * hands them over when another section begins or the file ends. lese_alle then derives, modifies
 * and links the catalogues in that order, because each step works on the entries left by the one
 * before. The cell and group helpers also serve the reading of a single catalogue, so a change to
 * them affects both ways.
 */
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cinfobasis_intern.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"
#include "zevav/model/registrierung_strom.h"

#include <QObject>

namespace infobasis_intern {

// "10110AB+X" splits into the flags "10110" and the marks "AB+X". A shorter cell such as "101"
// gives the flags "101" and empty marks; a null target is skipped.
void teile_modusfeld(const CQString& zelle, CQString* modusflags, CQString* kennung)
{
    if (modusflags != nullptr) *modusflags = zelle.mid(0, 5);
    if (kennung != nullptr) *kennung = zelle.size() > 5 ? zelle.mid(5) : CQString();
}

CQString zelle(const CQIOZeileExcel& zeile, int index)
{
    // The range is checked before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= zeile.gib_anzahl()) return CQString();
    return zeile.gib_element(static_cast<unsigned>(index));
}

CQString zelle_oder(const CQIOZeileExcel& zeile, int index, const CQString& ersatz)
{
    const CQString wert = zelle(zeile, index);
    return wert.isEmpty() ? ersatz : wert;
}

CQString mit_code(const CQString& text, const CQString& code)
{
    // The linking step searches for one blank before the bracket, so this form must keep at least
    // that blank or codes in long texts would no longer be found.
    return CQString(text + QStringLiteral("  (") + code + QLatin1Char(')'));
}

CQString naechster_gruppencode(int& n)
{
    // Counts after use: n = 0 gives "#0" and leaves 1.
    return CQString(QLatin1Char('#') + QString::number(n++));
}

CInfoEintrag neuer_eintrag(const CQIOZeileExcel& zeile)
{
    CInfoEintrag e;
    e.flangtext = zelle(zeile, 0);
    // Each of the three texts falls back on its own, so the long text must be set first.
    e.fkurztext = zelle_oder(zeile, 3, e.flangtext);
    e.fhtmltext = zelle_oder(zeile, 4, e.flangtext);
    e.fzusatztext = zelle_oder(zeile, 5, e.flangtext);
    return e;
}

CInfoEintrag neue_gruppe(const CQIOZeileExcel& zeile, const CInfoEintraege& eintraege, const CQString& gruppe,
                         bool zuletzt_daten, int& n)
{
    CInfoEintrag e = neuer_eintrag(zeile);
    // Consecutive group lines nest, each below the one before. A group line after data goes back
    // to the level of the catalogue's first entry.
    if (!zuletzt_daten)
        e.fvater = gruppe;
    else if (!eintraege.empty())
        e.fvater = eintraege.front().fvater;
    const CQString code = zelle(zeile, 1);
    // A line of three cells with an empty code is numbered too, and a code in a line of only two
    // cells is ignored.
    if (zeile.gib_anzahl() >= 3 && !code.isEmpty()) {
        e.fcode = code;
        e.flangtext = mit_code(e.flangtext, code);
    } else {
        e.fcode = naechster_gruppencode(n);
    }
    return e;
}

void melde_fehlerhafte_zeile(const char* methode, int zeilennummer, const CQString& pfad, KlassenId klasse)
{
    protokolliere_meldung(E_WARNUNG, klasse, CQString(methode),
                          CQString(QObject::tr("Fehlerhafte Zeile (%1) in Datei %2").arg(zeilennummer).arg(pfad)));
}

CKatalogleser::CKatalogleser(const CQString& pfad, const char* methode, KlassenId klasse) : fdatei(pfad)
{
    if (!fdatei.oeffne(true, false, true, false, false)) {
        throw CFehler(E_FATALER_FEHLER, klasse, methode,
                      QObject::tr("Kann Datei %1 nicht zum Lesen oeffnen").arg(pfad).toStdString());
    }
    fdatei.setze_sprache_codec(true);
    // Needed before naechste splits a line. The setting is shared by all readers and stays in
    // force after this one is gone.
    CQIOZeileExcel::setze_trennzeichen(';');
}

bool CKatalogleser::naechste(SKatalogzeile& zeile)
{
    CQString roh;
    while (fdatei.lese_zeile(roh, fnummer, true)) {
        CQString text = roh.trimmed();
        if (text.isEmpty()) continue;
        zeile.nummer = fnummer;
        zeile.gruppe = text.startsWith(QLatin1Char('+'));
        // The "+" goes before the test for "[", so a line can be marked as group and header at
        // once; callers therefore have to test kopf first.
        if (zeile.gruppe) text = text.mid(1);
        // The name lies between the first and the last character.
        zeile.kopf = text.startsWith(QLatin1Char('['));
        // "[Abc]" gives "Abc", and a lone "[" an empty name. Since callers reuse zeile, name and
        // zellen may still hold values of an earlier line and are to be read only for the matching
        // kind.
        if (zeile.kopf)
            zeile.name = text.size() < 2 ? CQString() : text.mid(1, text.size() - 2);
        else
            zeile.zellen.lese_zeile(text, true);
        return true;
    }
    fdatei.schliesse();
    return false;
}

}  // namespace infobasis_intern

using namespace infobasis_intern;

namespace {

// State of one run over the whole file.
struct SLauf {
    // Null until the first header; lese_alle skips lines until then.
    CInfoBasis* offen = nullptr;
    CInfoEintraege gesammelt;
    CQString gruppe;
    bool zuletzt_daten = false;
    // Runs on across sections, so generated codes do not repeat within one run. lese starts again
    // at 0 for its catalogue.
    int n = 0;

    void schliesse_offenen()
    {
        if (offen == nullptr) return;
        offen->setze_eintraege(gesammelt);
        offen->setze_geladen();
        offen = nullptr;
    }

    void kopf(CQString name)
    {
        // The header's umlaut spelling is mapped before the comparison, so the catalogue is found
        // and created under the one ASCII name.
        if (name == QStringLiteral("Rückwirkung aus nicht betrachtetem Netz"))
            name = CQString("Rueckwirkung aus nicht betrachtetem Netz");
        if (offen != nullptr && offen->gib_name() != name) schliesse_offenen();
        // A catalogue that already exists is reused. If its section comes up again after another
        // one, the new entries replace the earlier ones, because gesammelt starts empty.
        if (offen == nullptr) {
            gesammelt.clear();
            offen = finde_infobasis(name);
            if (offen == nullptr) offen = new CInfoBasis(name);
        }
        gruppe.clear();
    }

    void gruppenzeile(const CQIOZeileExcel& z)
    {
        const CQString text = zelle(z, 0);
        const CQString code = zelle(z, 1);
        // A line with a code re-opens the entry of that code, one without goes by the short text.
        // The first match decides, unlike in lese.
        for (const CInfoEintrag& e : gesammelt) {
            if (code.isEmpty() ? e.fkurztext == text : e.fcode == code) {
                gruppe = e.fcode;
                zuletzt_daten = false;
                return;
            }
        }
        CInfoEintrag neu = neue_gruppe(z, gesammelt, gruppe, zuletzt_daten, n);
        // Flags are stored here without being judged, whereas lese drops entries by them while
        // reading.
        if (z.gib_anzahl() >= 3) teile_modusfeld(zelle(z, 2), &neu.fmodusflags, &neu.fkennung);
        gruppe = neu.fcode;
        gesammelt.push_back(neu);
        zuletzt_daten = false;
    }

    void datenzeile(const CQIOZeileExcel& z, int zeilennummer, const CQString& pfad)
    {
        zuletzt_daten = true;
        if (z.gib_anzahl() < 3) {
            melde_fehlerhafte_zeile("lese_alle", zeilennummer, pfad);
            return;
        }
        CInfoEintrag neu = neuer_eintrag(z);
        neu.fvater = gruppe;
        neu.fcode = zelle(z, 1);
        teile_modusfeld(zelle(z, 2), &neu.fmodusflags, &neu.fkennung);
        neu.flangtext = mit_code(neu.flangtext, neu.fcode);
        gesammelt.push_back(neu);
    }
};

}  // namespace

void lese_alle(const CQString& pfad)
{
    {
        // The block ends the reader before the post-processing, in which the linking step may open
        // a definition file again through lese.
        CKatalogleser leser(pfad, "lese_alle");
        SLauf lauf;
        SKatalogzeile zeile;
        while (leser.naechste(zeile)) {
            if (zeile.kopf)
                lauf.kopf(zeile.name);
            else if (lauf.offen == nullptr)
                continue;
            else if (zeile.gruppe)
                lauf.gruppenzeile(zeile.zellen);
            else
                lauf.datenzeile(zeile.zellen, zeile.nummer, pfad);
        }
        // No header follows the last section, so without this call its entries would be lost.
        lauf.schliesse_offenen();
    }

    // Post-processing by position; catalogues created by the linking step
    // are appended and visited by the same loop.
    std::vector<CInfoBasis*>& liste = gib_infobasis_liste();
    // Each pass finishes for all catalogues before the next begins, since linking copies entries
    // of other catalogues. Indices are used because growth of the list would invalidate iterators.
    for (size_t i = 0; i < liste.size(); ++i) leite_de_klasse_ab(*liste[i]);
    for (size_t i = 0; i < liste.size(); ++i) modifiziere_klasse(*liste[i]);
    const CQString red_datei = CInfoBasis::gib_statistik_red_datei();
    // One allowance for the whole run: each linked catalogue lowers what is left for those after
    // it.
    std::size_t rest = gib_sv_orvesta_limit_katalogeintraege().gib_wert();
    for (size_t i = 0; i < liste.size(); ++i) {
        verknuepfe_unterkataloge(*liste[i], rest);
        lese_reduzierte_codes(*liste[i], red_datei);
    }
}

void lade_infobasen()
{
    lese_alle(CInfoBasis::gib_statistik_datei());
}
