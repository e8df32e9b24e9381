// The record filters of the water evaluations: the filter settings read into
// time window, month, plant, sector, message content and search, and the
// test of a fault against them.
#include "evaluations/cfunktionenkastuv.h"
#include "evaluations/zeitfilter.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/cdatumvalidator.h"
#include "sektor/csektordatensatz.h"
#include "sektor/sektor_suche.h"
#include "users/rechte/cmitarbeiter.h"
#include "wasser/evaluations/cwasserauswertungen.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/wasser_auswertungstabellen.h"
#include "wasser/wasser_verbindung.h"

#include <algorithm>
#include <memory>

namespace {

// Identifiers of the filter settings read here.
enum : unsigned int {
    KL_VON = 45,
    KL_BIS = 46,
    KL_SUCHEN = 47,
    KL_MONAT = 69,
    KL_ANLAGE = 82,
    KL_MELDUNGSINHALT = 87,
    KL_SPARTE = 88
};
// Fault and network columns the filters read.
enum : int { SP_NETZNAME = 31, SP_KOMMENTAR = 112, SP_MELD_INHALT = 116, SP_SPARTE = 158, SP_ANLAGE = 160,
              SP_SCHADENSORT = 301, SP_SCHADENSURSACHE = 302 };

// Copies the plant names of the given sector into the QStringList form that the combo vector of
// the settings needs.
QStringList anlagen(const CQString& sparte)
{
    QStringList liste;
    for (const CQString& anlage : CFunktionenKastuv::gib_anlagen(gib_wasser_verbindung(), sparte, CQString()))
        liste.append(anlage);
    return liste;
}

}  // namespace

// Lets the base enter the setting first, then overwrites the slots it filled. Kinds other than 17,
// 18, 20 and 21, and kinds whose list turns out empty, stay exactly as the base made them.
void CWasserAuswertungen::setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                                             CQString tooltip)
{
    CBasisAuswertungen::setze_auswahl_zwei(name, gewaehlt, kennung, art, label, tooltip);
    QStringList liste;
    // The kind stored at the end differs from the one requested: 17 and 21 become 22, while 18 and
    // 20 become 4. A caller that passes 17 must therefore not expect to read 17 back from
    // type_settings_vector.
    int art_danach = art;
    switch (art) {
    case 17: liste = anlagen(CQString()); art_danach = 22; break;
    case 21: liste = anlagen(CQString("AW")); art_danach = 22; break;
    case 20: liste = QStringList{tr("Trinkwasser"), tr("Abwasser")}; art_danach = 4; break;
    case 18: liste = gib_meldungsinhalte(); art_danach = 4; break;
    default: return;
    }
    // Must come before the loop, because first() may not be called on an empty list.
    if (liste.isEmpty()) return;
    // There is no break after a match, so each setting carrying this identifier gets the list,
    // with the first entry as its preset value. The vectors can differ in length, hence a separate
    // bounds check before each write.
    for (int i = 0; i < num_of_settings; ++i) {
        if (gib_filterkennung(i) != static_cast<unsigned int>(kennung)) continue;
        if (i < name_settings_vector.size()) name_settings_vector[i] = CQString(liste.first());
        if (zeigt_filter_wert(i) && i < buttname_settings_vector.size())
            buttname_settings_vector[i] = CQString(liste.first());
        if (i < label_settings_vector.size()) label_settings_vector[i] = label;
        if (i < type_settings_vector.size()) type_settings_vector[i] = art_danach;
        if (i < combo_settings_vector.size()) combo_settings_vector[i] = liste;
    }
}

// Clears the flags and texts first, because an evaluation object is kept between runs and would
// otherwise go on filtering by earlier settings. The dates fvon and fbis are not cleared; the two
// active flags decide whether passt_stoerung_zum_filter looks at them.
int CWasserAuswertungen::lese_filter()
{
    ffilter_aktiv = false;
    b_filter = false;
    fsuchwert = CQString();
    fanlage = CQString();
    fsparte = CQString();
    fmeldungsinhalt = CQString();
    fvon_aktiv = false;
    fbis_aktiv = false;
    // No parent: the run may be on the worker thread.
    const auto pruefer = std::make_unique<CDatumValidator>(nullptr, QStringLiteral("CDatumValidator"));

    // Rows are taken in the order of the settings, and a later row of the same kind replaces the
    // value of an earlier one.
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned int kennung = gib_filterkennung(i);
        switch (kennung) {
        case KL_VON:
        case KL_BIS: {
            const bool ist_von = kennung == KL_VON;
            if (lies_zeitfilterzeile(*this, i, ist_von, *pruefer, ist_von ? fvon : fbis, klassen_id(),
                                     "CWasserAuswertungen"))
                (ist_von ? fvon_aktiv : fbis_aktiv) = true;
            break;
        }
        case KL_SUCHEN: {
            // The search text is the first combo entry, while the filter value of the same row
            // names the column to search. value(0) yields an empty text for an empty list, which
            // leaves b_filter off.
            const QString text = i < combo_settings_vector.size() ? combo_settings_vector[i].value(0) : QString();
            if (!text.isEmpty()) {
                fsuchwert = CQString(text);
                // Cuts off a prefix of one character and a colon: "x:Rohr" becomes "Rohr". A colon
                // anywhere else stays part of the search text.
                if (text.size() >= 2 && text.at(1) == QLatin1Char(':')) fsuchwert = CQString(text.mid(2));
                b_filter = true;
            }
            fsuchspalte = gib_suchspalte(gib_filterwert(i));
            break;
        }
        case KL_MONAT: {
            if (!ist_filter_gewaehlt(i)) break;
            // The month has no year of its own and borrows that of fvon, so the result depends on
            // a start row having been read before this one. Year 0 means no usable start, and the
            // month is then ignored. Otherwise the month's limits replace both dates and switch
            // both on.
            const int jahr = fvon.gib_jahr();
            if (jahr == 0) break;
            if (gib_monatsgrenzen(gib_filterwert(i), jahr, fvon, fbis)) {
                fvon_aktiv = true;
                fbis_aktiv = true;
                CQCat::gib_instanz()->info(CQString(gib_zeitfilter_zeile(true, fvon) + QStringLiteral(" ") +
                                                    gib_zeitfilter_zeile(false, fbis)));
            }
            break;
        }
        case KL_ANLAGE:
        case KL_MELDUNGSINHALT:
        case KL_SPARTE: {
            if (!ist_filter_gewaehlt(i)) break;
            const CQString wert = gib_filterwert(i);
            (kennung == KL_ANLAGE ? fanlage : kennung == KL_SPARTE ? fsparte : fmeldungsinhalt) = wert;
            ffilter_aktiv = true;
            break;
        }
        default: break;
        }
    }
    // Folds search and time window into the one flag, so that ffilter_aktiv alone tells whether
    // this run filters at all.
    if (b_filter || fvon_aktiv || fbis_aktiv) ffilter_aktiv = true;
    return ffilter_aktiv ? 1 : 0;
}

// The conditions are joined by AND: each one that is set and not met rejects the fault at once.
// The search comes last, so by then the time, plant, sector and content conditions have been
// passed.
bool CWasserAuswertungen::passt_stoerung_zum_filter(CWasserStoerung* stoerung, const CWasserSchaden* schaden,
                                                    const CWasserVersorgungsstufen* stufe)
{
    if (!stoerung) return false;
    // Without an active filter every fault counts.
    if (!ffilter_aktiv && !b_filter && !fvon_aktiv && !fbis_aktiv) return true;
    // Turns true with the first condition that is set and met; it is also the answer when the
    // search cannot decide.
    bool ergebnis = false;
    if (fvon_aktiv || fbis_aktiv) {
        const CZeitVDN& t = stoerung->gib_meldezeit();
        // Both limits are inclusive: a fault reported exactly at fvon or exactly at fbis passes.
        if (fvon_aktiv && !(t >= fvon)) return false;
        if (fbis_aktiv && !(fbis >= t)) return false;
        ergebnis = true;
    }
    if (!fanlage.isEmpty()) {
        if (stoerung->gib_string(SP_ANLAGE) != fanlage) return false;
        ergebnis = true;
    }
    if (!fsparte.isEmpty()) {
        const int sparte = stoerung->gib_int(SP_SPARTE);
        // fsparte holds the translated text offered by setze_auswahl_zwei, so the comparison has
        // to go through tr() as well.
        if (sparte == 1 && fsparte != tr("Trinkwasser")) return false;
        if (sparte == 2 && fsparte != tr("Abwasser")) return false;
        ergebnis = true;
    }
    if (!fmeldungsinhalt.isEmpty()) {
        if (stoerung->gib_string(SP_MELD_INHALT) != fmeldungsinhalt) return false;
        ergebnis = true;
    }
    if (!b_filter) return ergebnis;

    const int spalte = fsuchspalte;
    // The class of the column tells which record holds it: 1 the network, 2 the fault itself, 3 a
    // damage, 4 a supply stage.
    const unsigned int klasse = gib_wert_klasse(static_cast<unsigned int>(spalte));
    if (klasse == 1) {
        // The name is the only network column searched; for another one the earlier conditions
        // decide.
        if (spalte != SP_NETZNAME) return ergebnis;
        CWasserNetz* netz = stoerung->gib_netz();
        return passt_muster(fsuchwert, netz ? netz->gib_string(SP_NETZNAME) : CQString());
    }
    const unsigned int typ = gib_wasser_datentyp(gib_wasser_struktur(), static_cast<unsigned int>(spalte));
    if (klasse == 2) {
        // The remark as the fault list shows it.
        if (spalte == SP_KOMMENTAR) return passt_muster(fsuchwert, stoerung->gib_bemerkung());
        // Whole numbers are compared as their decimal text.
        bool entschieden = false;
        const bool passt = passt_sektor_suchwert(*this, fsuchwert, *stoerung, spalte, typ, &entschieden);
        // A search value that cannot be decided for this column leaves the result of the earlier
        // conditions standing.
        return entschieden ? passt : ergebnis;
    }
    if (klasse == 3 || klasse == 4) {
        // Unlike for fault columns, an undecided comparison counts as no match here, so an any_of
        // below cannot succeed through it.
        const auto passt = [&](const CSektorDatensatz& satz) {
            bool entschieden = false;
            const bool ja = passt_sektor_suchwert(*this, fsuchwert, satz, spalte, typ, &entschieden);
            return entschieden && ja;
        };
        // Location and cause as the lists show them.
        const auto passt_schaden = [&](const CWasserSchaden& s) {
            if (spalte == SP_SCHADENSORT) return passt_muster(fsuchwert, s.gib_schadensort());
            if (spalte == SP_SCHADENSURSACHE) return passt_muster(fsuchwert, s.gib_schadensursache());
            return passt(s);
        };
        if (klasse == 3 && schaden) return passt_schaden(*schaden);
        if (klasse == 4 && stufe) return passt(*stufe);
        // One matching record is enough. A fault without damages or stages fails the search, since
        // any_of over an empty range is false; null entries are skipped.
        if (klasse == 3)
            return std::any_of(stoerung->gib_schaeden().begin(), stoerung->gib_schaeden().end(),
                               [&](const CWasserSchaden* s) { return s && passt_schaden(*s); });
        return std::any_of(stoerung->gib_versorgungsstufen().begin(), stoerung->gib_versorgungsstufen().end(),
                           [&](const CWasserVersorgungsstufen* s) { return s && passt(*s); });
    }
    return ergebnis;
}
