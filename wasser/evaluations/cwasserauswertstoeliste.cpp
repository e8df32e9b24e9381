/*
 * Builds a list with one row per selected water fault and lets the user open or delete the fault
 * behind a row. The constructor sets up the column catalogue and the filters from the settings;
 * auswerten then computes the cells of every matching fault and stores them in fzellenzeilen under
 * a key made of grouping, network number and fault number. erste_zeile and naechste_zeile walk
 * through that store, and baue_zeile copies the current row into value_vector. For opening and
 * deleting, the fault is looked up again from the row's identification. Deletion runs through
 * exchangeable services, so its dialogs and database steps can be replaced.
 */
#include "wasser/evaluations/cwasserauswertstoeliste.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "sektor/csektorsperren.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/wasser_formular_dienste.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/zeittexte.h"
#include "wasser/cux_wasser.h"
#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_auswertungstabellen.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

ORV_KLASSE_DEF(CWasserAuswertStoeliste, CWasserAuswertungen)

namespace {

constexpr unsigned int kOffen = 99999999u;

// Checks against the count and the list size, because the two are kept separately and the index
// must be valid for both.
bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

bool ist_kv40() { return gib_ovmisc_kundenversion() == 40; }

void haenge_an(std::vector<int>& s, std::initializer_list<int> ids) { s.insert(s.end(), ids.begin(), ids.end()); }

// Negative formats stand for columns that are not numbers; 0 is used for counts and 2 for the
// computed decimals. gib_zelle reads the sign to decide what an unset cell looks like, so a new
// computed column needs an entry here as well as a case there.
int spaltenformat(int id)
{
    if (id >= CWasserAuswertStoeliste::kErstePruefspalte) return -1;
    switch (id) {
    case 12: case 31: case 101: case 103: case 106: case 112: case 301: case 302: case 1356: case 1601: case 1602:
        return -1;
    case 104: case 107: case 1354: case 1355: return -2;
    case 1352: case 1353: case 1358: case 1458: return 0;
    case 1357: case 1359: return 2;
    default: return gib_wert_format(static_cast<unsigned int>(id));
    }
}

CQString klassenname(int klasse)
{
    switch (klasse) {
    case 0: return CQString(CWasserAuswertStoeliste::tr("Pflicht"));
    case 1: return CQString(CWasserAuswertStoeliste::tr("Meldung"));
    case 2: return CQString(CWasserAuswertStoeliste::tr("EVU"));
    default: return CQString(CWasserAuswertStoeliste::tr("Statistik"));
    }
}

CQString katalogtext(const char* katalog, const CQString& code)
{
    const CWasserInfoBasis* k = CWasserInfoBasis::finde_katalog(CQString(katalog));
    return k ? k->gib_text_zu_text1(code) : CQString();
}

}  // namespace

// Class 0 is always present and comes first; the setting can only add to it. Entries that are not
// numbers and repeated ones are dropped: "1;3;x;1" gives 0, 1, 3. The range is not limited here,
// the caller does that.
std::vector<int> CWasserAuswertStoeliste::gib_plausiklassen()
{
    std::vector<int> klassen = {0};
    const QStringList teile = QString(gib_sv_wasser_plausi_classes().gib_qwert()).split(QLatin1Char(';'));
    for (const QString& teil : teile) {
        bool ok = false;
        const int k = teil.trimmed().toInt(&ok);
        if (ok && std::find(klassen.begin(), klassen.end(), k) == klassen.end()) klassen.push_back(k);
    }
    return klassen;
}

// The order of the ids is the order of the catalogue. The extra ids of customer version 40 are
// slotted in between the others, which is why the list is put together in pieces and not sorted
// afterwards.
std::vector<int> CWasserAuswertStoeliste::gib_stoerungsspalten()
{
    const bool kv40 = ist_kv40();
    std::vector<int> s = {31, 12, 101, 103, 104, 105, 106, 107, 111, 110};
    if (kv40) haenge_an(s, {158, 1458, 160, 159});
    s.push_back(115);
    if (gib_sv_wasser_meldungen().gib_wert() == E_JA) {
        haenge_an(s, {114, 116, 117, 118, 119, 121, 120, 122, 123, 124, 125, 126, 127, 128, 129, 130, 139, 131, 140});
        if (kv40) s.push_back(152);
        haenge_an(s, {132, 141});
        if (kv40) s.push_back(153);
        haenge_an(s, {133, 142});
        if (kv40) s.push_back(154);
        haenge_an(s, {134, 143, 135, 144, 136, 145});
        if (kv40) s.push_back(155);
        haenge_an(s, {137, 147});
        if (kv40) s.push_back(156);
        haenge_an(s, {138, 170, 148});
        if (kv40) s.push_back(157);
        haenge_an(s, {150, 151, 149});
    }
    s.push_back(112);
    if (kv40) haenge_an(s, {161, 162, 163, 167, 164, 165, 168, 166, 169});
    haenge_an(s, {1352, 301, 1601, 302, 1602, 1353, 1354, 1355, 1356, 1357, 1358, 1359});
    for (int k : gib_plausiklassen())
        if (k >= 0 && k <= 3) s.push_back(kErstePruefspalte + k);
    return s;
}

// The columns depend on the settings at the time of construction. The catalogue has to be filled
// before the filters, because the search columns are picked from it.
CWasserAuswertStoeliste::CWasserAuswertStoeliste(QObject* parent, const CQString& name)
    : CWasserAuswertungen(parent, name)
{
    setze_methode(kMethode);
    fawmode = 0;
    erste_pruefspalte = kErstePruefspalte;
    ergall.clear();
    for (int id : gib_stoerungsspalten()) ergall.append(Ergebnis(id, id == 116 || id == 1352 || id == 1353));
    erg_all = ergall.size();
    ergall_base.clear();
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    if (ist_kv40()) {
        setze_auswahl_zwei(gib_einstellung_text(88), false, 88, 20, CQString(tr("nur Sparte")), CQString());
        setze_auswahl_zwei(gib_einstellung_text(82), false, 82, 17, CQString(tr("nur Anlage")), CQString());
    }
    if (gib_sv_wasser_meldungen().gib_wert() == E_JA)
        setze_auswahl_zwei(gib_einstellung_text(87), false, 87, 18, CQString(tr("nur Meldung")), CQString());
    setze_auswahl_zwei(CQString(tr("Suchen in:")), false, 48, 7, CQString(), CQString());
    const CDBDatenstruktur* struktur = gib_wasser_struktur();
    bool erste = true;
    for (const Ergebnis& e : ergall) {
        const int id = e.first;
        // Check columns and computed ones such as 1352 or 1601 are not offered for searching.
        if (id >= kErstePruefspalte || id > 1300) continue;
        const unsigned int typ = gib_wasser_datentyp(struktur, static_cast<unsigned int>(id));
        // Searchable are the types 1, 18 and 21, which gib_zelle shows as yes/no, text and time;
        // 112 is let in whatever its type.
        if (id != 112 && typ != 1 && typ != 18 && typ != 21) continue;
        // Headings may contain line breaks for the table; in the filter list the name has to stay
        // on one line.
        const CQString name = CQString(QString(gib_wasser_gui_name(struktur, static_cast<unsigned int>(id)))
                                           .replace(QLatin1Char('\n'), QLatin1Char(' ')));
        // The first searchable column opens the list 47, the rest are appended to it. A flag is
        // needed because the first catalogue column may itself have been skipped.
        if (erste) {
            setze_auswahl_zwei(name, true, 47, 10, CQString(), CQString());
            erste = false;
        } else {
            fuege_filtereintrag_an(name, 47);
        }
    }
    setze_auswahl_zwei(CQString(tr("Meldungseingang")), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(CQString(tr("von")), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(CQString(tr("bis")), false, 46, 9, CQString(), CQString());
    loesche_auswahl();
    setze_auswahl(gib_variation_ueberschrift(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variation_ueberschrift(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(gib_variation_ueberschrift(5), true, 5, 0, CQString(), CQString());
    markiere_variante(5);
    setze_auswahl(gib_variation_ueberschrift(6), true, 6, 0, CQString(), CQString());
    markiere_variante(6);
    loesche_zaehler();
    num_of_rows = 0;
    act_row = 0;
}

CWasserAuswertStoeliste::~CWasserAuswertStoeliste() = default;

// i counts the columns of the current result (erg_typ), not those of the catalogue (ergall).
int CWasserAuswertStoeliste::gib_aktives_format(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    return spaltenformat(erg_typ[i]);
}

CQString CWasserAuswertStoeliste::gib_ueberschrift(int id)
{
    // This test has to precede the one for ids above 1300, so that a check column gets its class
    // name: kErstePruefspalte + 1 becomes the class name for 1 followed by "-Status".
    if (id >= kErstePruefspalte) return CQString(klassenname(id - kErstePruefspalte) + QStringLiteral("-Status"));
    // The computed columns and the code texts have their own headings.
    if (id > 1300) return gib_wert_text(static_cast<unsigned int>(id));
    return gib_spaltentitel_zu(id);
}

CQString CWasserAuswertStoeliste::gib_aktive_ueberschrift(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return CQString("???");
    return gib_ueberschrift(erg_typ[i]);
}

// Here i is a position in the full catalogue, whereas gib_aktive_ueberschrift takes one in the
// current result; the same number can therefore mean different columns.
CQString CWasserAuswertStoeliste::gib_ergebnisueberschrift(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_ueberschrift(ergall[i].first);
}

CQString CWasserAuswertStoeliste::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    const int id = ergall[i].first;
    if (id >= kErstePruefspalte) return CQString();
    return gib_wert_kennung(static_cast<unsigned int>(id));
}

CQString CWasserAuswertStoeliste::lese_konfiguration() { return gib_sv_wasser_auswertkonf_stoeliste().gib_qwert(); }

void CWasserAuswertStoeliste::schreibe_konfiguration(CQString text)
{
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Stoerungsliste Mode =%1").arg(fawmode)));
    if (fawmode == 1)
        gib_sv_wasser_auswertkonf_stoeliste_hm().setze_qwert(text);
    else
        gib_sv_wasser_auswertkonf_stoeliste().setze_qwert(text);
}

CQString CWasserAuswertStoeliste::gib_titel()
{
    if (fawmode == 1) return gib_auswertungsname();
    return CWasserAuswertungen::gib_titel();
}

// For a single cell: looks up format, data type and settings on every call. Loops over many faults
// should determine them once and use the other overload, as auswerten does.
QVariant CWasserAuswertStoeliste::gib_zelle(CWasserStoerung& stoerung, int id)
{
    return gib_zelle(stoerung, id, spaltenformat(id),
                     gib_wasser_datentyp(gib_wasser_struktur(), static_cast<unsigned int>(id)), SWasserZellenvorgaben::lies());
}

// Decides in three steps: check columns first, then ids with a rule of their own, and last the
// data type. The format only settles whether an unset cell is an empty text or an invalid value,
// and typ matters just for ids that reach the last switch.
QVariant CWasserAuswertStoeliste::gib_zelle(CWasserStoerung& stoerung, int id, int format, unsigned int typ,
                                            const SWasserZellenvorgaben& vorgaben)
{
    QVariant zelle;
    if (format < 0) zelle = QString();
    if (id >= kErstePruefspalte) {
        const int klasse = id - kErstePruefspalte;
        bool ok = true;
        CQString meldung;
        if (klasse == 0) ok = stoerung.pruefe_schaeden(meldung);
        if (klasse == 1) ok = stoerung.pruefe_pflichtfelder(meldung);
        return ok ? tr("ok") : tr("Fehler");
    }
    const auto& schaeden = stoerung.gib_schaeden();
    // The location and cause columns show the first damage only; further ones are visible solely
    // in the count of column 1352. Without damages the pointer is null and those cells stay empty.
    CWasserSchaden* erster = schaeden.empty() ? nullptr : schaeden.front();
    // Length of the interruption in seconds. -1 means that begin or end is missing or that the end
    // lies before the begin; 0 is a valid length and is shown.
    const auto dauer = [&]() -> qint64 {
        const QDateTime b = stoerung.gib_vu_beginn(0).gib_qdatetime();
        const QDateTime e = stoerung.gib_vu_ende(0).gib_qdatetime();
        if (!b.isValid() || !e.isValid() || e < b) return -1;
        return b.secsTo(e);
    };
    switch (id) {
    case 31: {
        CWasserNetz* netz = stoerung.gib_netz();
        return netz ? QString(netz->gib_string(31)) : QString();
    }
    // Given as text to match format -1 of this column, so that the id is not treated as a
    // quantity.
    case 12: return QString::number(static_cast<unsigned int>(stoerung.gib_db_id()));
    case 101: return stoerung.gib_bool(101) ? tr("gelockt") : QString();
    // Shows the second part of the text block: from parts A, B and C it takes B. A block without
    // the separator has one part and gives an empty cell.
    case 112: {
        const QStringList teile = QString(stoerung.gib_textblock()).split(QString(CWasserStoerung::gib_textblock_trenner()));
        return teile.size() > 1 ? teile.at(1) : QString();
    }
    case 1458:
        return stoerung.gib_sparte() == 1   ? QString(gib_text_trinkwasser())
               : stoerung.gib_sparte() == 2 ? QString(gib_text_abwasser())
                                            : QString(gib_text_undefiniert());
    case 301: return erster ? QString(erster->gib_schadensort()) : QString();
    case 302: return erster ? QString(erster->gib_schadensursache()) : QString();
    // The same code can be listed in two location catalogues, so the fault's schema decides which
    // one is asked.
    case 1601:
        return QString(katalogtext(stoerung.ist_ab_schema_b() ? "Schadensort_13" : "Schadensort",
                                   erster ? erster->gib_schadensort_gespeichert() : CQString()));
    case 1602: return QString(katalogtext("Schadensursache", erster ? erster->gib_schadensursache() : CQString()));
    case 1352: return static_cast<int>(schaeden.size());
    case 1353: return static_cast<int>(stoerung.gib_versorgungsstufen().size());
    case 1354: return stoerung.gib_vu_beginn(0).gib_qdatetime();
    case 1355: return stoerung.gib_vu_ende(0).gib_qdatetime();
    case 1356: {
        const qint64 s = dauer();
        if (s < 0) return QString();
        return QString(formatiere_dauer_hhmm(static_cast<unsigned int>(s), vorgaben.dauer_mit_sekunden));
    }
    // The length in hours as a number, where 1356 gives it as text: 5400 seconds become 1.5. An
    // unknown length gives an invalid value and not 0, which would look like a real interruption
    // of no length.
    case 1357: {
        const qint64 s = dauer();
        return s < 0 ? QVariant() : QVariant(static_cast<double>(s) / 3600.0);
    }
    case 1358: {
        // The marker 99999999 fits into an int, so the cast keeps its value and the comparison
        // holds.
        const int lv = stoerung.gib_summe_lv(0);
        return lv == static_cast<int>(kOffen) ? QVariant() : QVariant(lv);
    }
    case 1359: {
        const double min = stoerung.gib_summe_lvmin(0);
        // Cuts off the fraction without rounding, 12.9 becomes 12. The detour through qint64
        // leaves room for sums beyond the int range.
        return min == 99999999.0 ? QVariant() : QVariant(static_cast<double>(static_cast<qint64>(min)));
    }
    default: break;
    }
    // By the column's data type; a number not set stays empty.
    switch (typ) {
    case 1: return stoerung.gib_bool(id) ? tr("ja") : tr("nein");
    case 4: {
        const double wert = stoerung.gib_double(id);
        // An exact comparison is enough, since 99999999 can be represented exactly as a double.
        return wert == 99999999.0 ? zelle : QVariant(wert);
    }
    case 5:
    case 8: {
        const unsigned int wert = stoerung.gib_uint(id);
        return wert == kOffen ? zelle : QVariant(wert);
    }
    case 18: return QString(stoerung.gib_string(id));
    case 21: return stoerung.gib_zeit(id).gib_qdatetime();
    default: return zelle;
    }
}

// Prepares the selection, then the columns, then the rows. The order matters: the selection key
// and the groupings must be final before baue_spalten and before the first row key is formed.
// Returns false only when the run is aborted.
bool CWasserAuswertStoeliste::auswerten()
{
    setze_jahresbindung(false);
    const bool mit_filter = lese_filter() != 0;
    // Position, column and the two numbers are neutralised, as this list does not select by them.
    // Network number and text get a placeholder here because every row key receives its own values
    // further down.
    fauswahl_schluessel = baue_auswahlschluessel(false);
    fauswahl_schluessel.fposition = fauswahl_schluessel.fspalte = 0;
    fauswahl_schluessel.fzahl3 = fauswahl_schluessel.fzahl4 = 0;
    fauswahl_schluessel.fnetznummer = CQString("?");
    fauswahl_schluessel.ftext = CQString("?");
    bool mit_betreiber = false;
    for (int i = 0; i < gib_anzahl_gruppierungen(); ++i) mit_betreiber = mit_betreiber || gib_gruppierung(i) == 1;
    // With the choice "Alle" and no grouping by operator (1), that grouping is added, so that the
    // rows still tell which operator a fault belongs to. If one operator is chosen, nothing is
    // added.
    if (!mit_betreiber && fauswahl_schluessel.fnetzbetreiber == QLatin1String("Alle")) {
        fauswahl_schluessel.fnetzbetreiber = CQString();
        fuege_gruppierung_ein(1, -1);
    }
    baue_spalten();
    fzellenzeilen.clear();
    num_of_rows = 0;
    CWasserDatenbankZugriff* zugriff = gib_wasser_datenbank_zugriff();
    // Format and data type once per column, the settings once per run, not
    // per cell.
    const SWasserZellenvorgaben vorgaben = SWasserZellenvorgaben::lies();
    const CDBDatenstruktur* struktur = gib_wasser_struktur();
    std::vector<int> formate;
    std::vector<unsigned int> typen;
    // The length of formate later sets the number of cells per row, so this double limit also
    // keeps the access to erg_typ within bounds.
    for (int j = 0; j < erg_col && j < erg_typ.size(); ++j) {
        formate.push_back(spaltenformat(erg_typ[j]));
        typen.push_back(gib_wasser_datentyp(struktur, static_cast<unsigned int>(erg_typ[j])));
    }
    for (CWasserStoerung* stoerung : CWasserStoerungen::gib_alle()) {
        // After an abort num_of_rows is still 0, even though some rows may already be stored.
        if (fabbruch.load()) return false;
        if (!stoerung) continue;
        bool gewaehlt = false;
        CWasserAuswertSchluessel k = gib_zeilenschluessel(stoerung->gib_schluessel(), gewaehlt);
        // Network and fault number make the key distinct within a group. Without them, faults of
        // the same group would share one key and overwrite each other in fzellenzeilen.
        k.fnetznummer = stoerung->gib_schluessel().gib_netz_nr();
        k.ftext = stoerung->gib_nummer();
        // The details must be loaded before the filter and the cells read them. A fault that
        // cannot be read is logged and left out, and the run goes on with the next one.
        if (!stoerung->ist_vollstaendig_gelesen() && zugriff) {
            const CQString fehler = zugriff->lese_stoerung(*stoerung);
            if (!fehler.isEmpty()) {
                CQCat::gib_instanz()->error(fehler);
                continue;
            }
        }
        if (!gewaehlt) continue;
        if (mit_filter && !passt_stoerung_zum_filter(stoerung, nullptr, nullptr)) continue;
        std::vector<QVariant> zellen;
        zellen.reserve(formate.size());
        for (size_t j = 0; j < formate.size(); ++j)
            zellen.push_back(gib_zelle(*stoerung, erg_typ[static_cast<int>(j)], formate[j], typen[j], vorgaben));
        fzellenzeilen[k] = std::move(zellen);
    }
    // Counts the stored keys, not the faults visited, so the number agrees with what the row
    // iteration delivers.
    num_of_rows = static_cast<int>(fzellenzeilen.size());
    return true;
}

bool CWasserAuswertStoeliste::erste_zeile()
{
    if (!erste_zellenzeile()) return false;
    baue_zeile();
    return true;
}

// At the end it returns false without building another row.
bool CWasserAuswertStoeliste::naechste_zeile()
{
    if (!naechste_zellenzeile()) return false;
    baue_zeile();
    return true;
}

// The key cells come first and the column cells after them, in the order of erg_typ. Behind the
// last row value_vector is left empty and the result is still true.
bool CWasserAuswertStoeliste::baue_zeile()
{
    value_vector.clear();
    if (fzellenzeile == fzellenzeilen.end()) return true;
    fuege_schluesselzellen_an(fzellenzeile->first, false);
    for (const QVariant& zelle : fzellenzeile->second) value_vector.append(zelle);
    return true;
}

// The services used when none have been set from outside. They look up the main window, the MDI
// area and the module at the moment of the call, so the struct may be created before these exist.
SWasserLoeschdienste gib_wasser_loesch_standarddienste()
{
    SWasserLoeschdienste d;
    d.frage = [](const CQString& text) {
        QMessageBox box(QMessageBox::Question, gib_programmname(), text, QMessageBox::NoButton, gib_hauptwidget());
        QPushButton* ja = box.addButton(CWasserAuswertStoeliste::tr("Ja"), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(CWasserAuswertStoeliste::tr("Nein"), QMessageBox::NoRole);
        // No is both the default and the Escape button: pressing Enter at once or closing the box
        // deletes nothing, just a click on Yes counts as consent.
        box.setDefaultButton(nein);
        box.setEscapeButton(nein);
        box.exec();
        return box.clickedButton() == ja;
    };
    d.schliesse_formular = [](CWasserStoerung* stoerung) {
        QMdiArea* mdi = gib_mdi_bereich();
        if (!mdi || !stoerung) return;
        for (QMdiSubWindow* fenster : mdi->subWindowList()) {
            CWasserFormular* formular = als_wasserformular(fenster->widget());
            // Other windows in the area may hold no water form or show another fault; both are
            // passed over.
            if (!formular || formular->gib_stoerung() != stoerung) continue;
            fenster->close();
            // Closing may merely hide the window or postpone its deletion. Deleting it here makes
            // sure that no form goes on pointing to a fault that is about to disappear. The search
            // ends right after, since the window must not be touched again.
            delete fenster;
            return;
        }
    };
    d.loesche = [](CWasserStoerung* stoerung) {
        CUX_Wasser* modul = CUX_Wasser::gib_instanz();
        // Without the module the deletion counts as failed, so the result is false and not a
        // silent success.
        return modul && modul->loesche_stoerung(stoerung);
    };
    d.baue_baum = [] {
        if (CUX_Wasser* modul = CUX_Wasser::gib_instanz()) modul->aktualisiere_datenbaum();
    };
    d.melde_fehler = [](const CQString& text) {
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
    };
    d.signalton = [] { signalton(); };
    return d;
}

// Tells whether somebody else is working on the fault. A fault without a database id, or a missing
// connection, leaves nothing to query, so the object's own write protection decides.
bool ist_wasser_stoerung_fremd_gesperrt(const CWasserStoerung& stoerung)
{
    CWasserDataBase* db = gib_wasser_datenbank();
    if (stoerung.gib_db_id() < 0 || !db || !db->gib_verbindung()) return stoerung.ist_schreibgeschuetzt();
    // The lock stored now, not the one read with the list.
    SSektorSperre sperre;
    sperre.tabelle = e_t_wasserstoerungen;
    sperre.id_spalte = e_ws_r_id;
    sperre.lock_spalte = e_ws_b_lock;
    sperre.benutzer_spalte = e_ws_s_aktuellanwender;
    sperre.zeit_spalte = e_ws_v_aktuelldatum;
    const CQString inhaber = gib_sektor_sperrinhaber(db->gib_verbindung(), db->gib_datenstruktur(), sperre,
                                                     stoerung.gib_db_id(), CQString("CWasserAuswertStoeliste"));
    // A lock held by the current user does not count as foreign; otherwise one could not delete a
    // fault opened by oneself.
    return !inhaber.isEmpty() && inhaber != CWasserDataBase::gib_anwender();
}

CQString CWasserAuswertStoeliste::gib_text_loeschen() { return CQString(tr("Lösche markierte Störung(en)")); }

CQString CWasserAuswertStoeliste::gib_tipp_loeschen() { return CQString(tr("Lösche markierte Störung(en)")); }

// Handles one row of a deletion; floeschlauf is a member and so lives on between the calls for the
// marked rows. This method supplies just the texts, the access functions and the services, while
// the sequence itself lies in schritt.
void CWasserAuswertStoeliste::loesche_zeile(int zeile)
{
    // The standard services are built only if none were set; in that case the empty struct is
    // never passed on.
    const SWasserLoeschdienste standard = floeschdienste ? SWasserLoeschdienste() : gib_wasser_loesch_standarddienste();
    SSektorLoeschtexte texte;
    texte.frage = CQString(tr("%1 markierte Wasser-Störungen löschen?") + QStringLiteral("\n") +
                           tr("ACHTUNG: Daten werden OHNE Sicherung in der Datenbank gelöscht !!!"));
    texte.ohne_recht = CQString(tr("Löschen Wasser-Störung '%1': keine Rechte"));
    texte.gesperrt = CQString(tr("Löschen Wasser-Störung '%1': wird gerade bearbeitet"));
    texte.status = CQString(tr("Lösche Wasser-Störung '%1'"));
    texte.fehler = CQString(tr("%1 Fehler beim Löschen der Wasser-Störungen"));
    SSektorLoeschzugriff<CWasserStoerung> zugriff;
    // The access functions keep the shared deletion free of water types: it gets faults by row
    // number and asks for name, write permission and foreign lock through them.
    zugriff.finde = [this](int z) { return finde_zeilenstoerung(z); };
    zugriff.name = [](const CWasserStoerung& s) { return s.gib_anzeigename(); };
    zugriff.darf_schreiben = [](const CWasserStoerung& s) { return s.hat_schreibrecht(); };
    zugriff.wird_bearbeitet = [](const CWasserStoerung& s) { return ist_wasser_stoerung_fremd_gesperrt(s); };
    floeschlauf.schritt(zeile, floeschdienste ? *floeschdienste : standard, texte, zugriff);
}

// Searches by network number, evu, year and fault number read from the row instead of keeping a
// pointer with it. Callers must expect null, for instance when the fault has been deleted since
// the list was computed.
CWasserStoerung* CWasserAuswertStoeliste::finde_zeilenstoerung(int zeile)
{
    const SSektorZeilenkennung k = lies_zeilenkennung(zeile, auswerteevu);
    return CWasserStoerungen::suche_stoerung(k.netznr, k.evu, static_cast<unsigned int>(k.jahr), k.nummer);
}

void CWasserAuswertStoeliste::zeige_maske(int zeile)
{
    CWasserStoerung* stoerung = finde_zeilenstoerung(zeile);
    CUX_Wasser* modul = CUX_Wasser::gib_instanz();
    // Both the fault and the module are needed; if either is missing, the user hears the tone and
    // no window opens.
    if (stoerung && modul)
        modul->oeffne_stoerungsfenster(stoerung, false);
    else
        signalton();
}
